/*
 * Shows twelve keys in a grid and passes each tap to the text input. The constructor creates the
 * keys in `kTitles` order, and that index links a title to its entry in `keys_` and, in
 * `layoutSubviews`, to its place.
 */
#include "platform/ui/number_pad.h"

#include <string>

namespace platform::ui {

namespace {

constexpr int kColumns = 3;
constexpr int kRows = 4;
constexpr double kGap = 6;
constexpr double kKeyFontSize = 24;
constexpr double kKeyCornerRadius = 8;
// Listed row by row; the count must equal `kColumns * kRows`.
constexpr std::array<const char*, 12> kTitles{"1", "2", "3", "4", "5", "6",
                                              "7", "8", "9", ".", "0", NumberPad::kDeleteKey};
constexpr graphics::Color kPadBackground = graphics::Color::fromRgb255(209, 212, 217);

} // namespace

NumberPad::NumberPad(KeyboardType type, graphics::Rect frame) : View(frame), type_(type) {
  setBackgroundColor(kPadBackground);
  for (std::size_t i = 0; i < kTitles.size(); ++i) {
    const std::string title = kTitles[i];
    auto* key = new Button(ButtonType::custom);
    key->setTitle(title);
    key->setTitleColor(graphics::Color::black());
    key->titleLabel()->setFont(graphics::Font::system(kKeyFontSize));
    key->setBackgroundColor(graphics::Color::white());
    key->layer().setCornerRadius(kKeyCornerRadius);
    // The handler keeps its own copy of the title, as the loop's local is gone by the time of a
    // tap.
    key->addTarget(this, ControlEvent::touchUpInside, [this, title](Control&) { pressed(title); });
    // Only the decimal pad has a decimal point; its place stays empty on the number pad.
    key->setHidden(title == "." && type != KeyboardType::decimalPad);
    addSubview(key);
    keys_[i] = key;
  }
}

// A hidden key counts as absent, so "." gives null on the number pad.
Button* NumberPad::key(std::string_view title) const {
  for (std::size_t i = 0; i < kTitles.size(); ++i)
    if (title == kTitles[i] && !keys_[i]->isHidden()) return keys_[i];
  return nullptr;
}

void NumberPad::pressed(const std::string& title) {
  // Without an input, taps are ignored.
  if (!input_) return;
  if (title == kDeleteKey)
    input_->deleteBackward();
  else
    input_->insertText(title);
}

void NumberPad::layoutSubviews() {
  View::layoutSubviews();
  const graphics::Rect area = bounds().insetBy({kGap, kGap, kGap, kGap});
  // Three columns have two gaps between them: a pad 300 wide leaves 288 inside the margins, so
  // keys are (288 - 12) / 3 = 92 wide.
  const double width = (area.width() - kGap * (kColumns - 1)) / kColumns;
  const double height = (area.height() - kGap * (kRows - 1)) / kRows;
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    const auto column = static_cast<double>(i % kColumns);
    // Integer division comes before the cast: "0" at index 10 lands in column 1, row 3.
    const auto row = static_cast<double>(i / kColumns);
    keys_[i]->setFrame(
        {area.minX() + column * (width + kGap), area.minY() + row * (height + kGap), width, height});
  }
}

} // namespace platform::ui
