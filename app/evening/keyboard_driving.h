#pragma once

// How the keyboard evening drives the real program with the keys alone, as a desktop user without
// the mouse would: each key handed to the window as the window system hands it over, at a user's
// pace (a key, then what the program answers it with). The user looks at the ring: Tab moves the
// focus on until the ring is round what the user means, the arrows move in a list until its ring is
// on the row. Each fails (`EveningStepFailure`) naming what the keys reached instead.

#include "app/evening/first_evening.h"

#include <Qt>

#include <string>
#include <string_view>

namespace platform::ui {
class View;
} // namespace platform::ui

namespace velmora::evening {

/// One key pressed and released, then what the program answers it with.
void key(EveningProgram& program, int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
/// Tab (Shift+Tab when `forward` is false) until the ring is round `target`.
void tabTo(EveningProgram& program, platform::ui::View& target, const std::string& what, bool forward = true);
/// Tab until the ring is round the control a tap on `view`'s middle reaches (a cover laid over it).
void tabToWhatATapReaches(EveningProgram& program, platform::ui::View& view, const std::string& what);
/// Tab until the ring is round a control that shows `text`.
void tabToText(EveningProgram& program, std::string_view text);
/// With the ring on a list, Down until it is on the row that shows `text`.
void arrowToRow(EveningProgram& program, std::string_view text);
/// Tab to what shows `text` and press it by Return; in a list, Down to its row first.
void choose(EveningProgram& program, std::string_view text);
/// What each stop of the screen on top shows, for a failure to say what Tab reached.
std::string stopsOnScreen(EveningProgram& program);

} // namespace velmora::evening
