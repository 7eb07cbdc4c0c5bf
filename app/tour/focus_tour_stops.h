#pragma once

// The tour's stops of the keyboard's focus: keys handed to the window as the keyboard hands them
// over, each given a moment, until the ring shows on a screen's first control, a list's row, an
// alert's first button or a form's field.

namespace platform::ui {
class Window;
namespace input {
class VirtualTime;
} // namespace input
} // namespace platform::ui

namespace velmora {

/// Tab once: the ring on the screen's first control.
bool focusFirstControl(platform::ui::Window& window, platform::ui::input::VirtualTime& clock);
/// Tab to the screen's list, then Down twice: the ring on its second row.
bool focusListRow(platform::ui::Window& window, platform::ui::input::VirtualTime& clock);
/// Tab to the screen's first control and Space: the alert it opens takes the ring to its first
/// button.
bool focusIntoAlert(platform::ui::Window& window, platform::ui::input::VirtualTime& clock);
/// Tab round to a text input: the ring on the input, which edits.
bool focusFormField(platform::ui::Window& window, platform::ui::input::VirtualTime& clock);

} // namespace velmora
