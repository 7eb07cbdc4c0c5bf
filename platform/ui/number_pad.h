#pragma once

// The on-screen keys of the number keyboards: digits 1 to 9 and 0, the decimal point (decimal
// pad only) and delete backward, in a 4 × 3 grid. Each key types into the text input it serves.
// A text input whose keyboard type is a number pad shows one in its input panel.

#include <array>

#include "platform/ui/button.h"
#include "platform/ui/text_input_delegate.h"
#include "platform/ui/view.h"

namespace platform::ui {

class NumberPad : public View {
public:
  /// The text a key types, or the delete key.
  static constexpr const char* kDeleteKey = "⌫";

  explicit NumberPad(KeyboardType type = KeyboardType::numberPad, graphics::Rect frame = {0, 0, 320, 216});

  KeyboardType keyboardType() const { return type_; }
  /// Where the keys type; observed, not owned.
  void setTextInput(TextInput* input) { input_ = input; }
  TextInput* textInput() const { return input_; }

  /// The key labelled `title` ("0" to "9", ".", `kDeleteKey`); null when the pad has no such key.
  Button* key(std::string_view title) const;

  void layoutSubviews() override;

private:
  void pressed(const std::string& title);

  KeyboardType type_;
  TextInput* input_ = nullptr;
  std::array<Button*, 12> keys_{}; // grid order, left to right, top to bottom; owned by the pad
};

} // namespace platform::ui
