/*
 * Builds a keypad from a table of grid places and turns touches into delegate calls. The
 * constructor loads the nib, whose builder makes the grid view, adds the keys, wires their
 * handlers and fills the pad's outlets; colouring comes after, because it walks those outlets. A
 * touch then goes from the key to a pad method and on to the delegate, and is dropped when there
 * is none. Layout is shared: the pad sizes the grid and gives the shadows their style, while the
 * grid places keys and shadows.
 */
#include "kit/number_pad/quorin_alert_number_pad.h"

#include <array>
#include <string>

#include "kit/dark_appearance.h"
#include "kit/kit_style.h"
#include "kit/library_nib.h"
#include "platform/foundation/assert.h"
#include "platform/ui/font_library.h"

namespace VELMORA_KIT_NAMESPACE {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::Button;
using platform::ui::ImageView;
using platform::ui::View;

namespace {

constexpr std::string_view kNibName = "QuorinAlertNumberPad";
constexpr double kKeyCornerRadius = 10;
constexpr double kKeyGap = 6;
constexpr double kKeyFontSize = 24;
constexpr double kDisabledKeyAlpha = 0.4;
constexpr int kGridColumns = 4;
constexpr int kGridRows = 4;

// Display-P3 and sRGB share white point and transfer curve, so equal-component greys are equal.
Color darkKeyColour() {
  static const Color colour = Color::fromRgb255(55, 55, 55);
  return colour;
}
Color darkPadColour() {
  static const Color colour = Color::fromRgb255(25, 25, 25);
  return colour;
}
const Color kLightPadColour = Color::fromRgb255(192, 192, 192);

enum class Key : std::uint8_t { digit, plusMinus, decimal, backspace };

// Where each key sits on the 4 × 4 grid; the digit 0 spans three columns, backspace two rows.
struct KeyPlace {
  Key key;
  // Meaningful only for `Key::digit`; the other keys carry 0 as a filler.
  int digit;
  int column;
  int row;
  int columnSpan;
  int rowSpan;
};

// Columns and rows count from 0. The entries fill the sixteen cells without overlap: eleven single
// keys, three cells for the digit 0 and two for backspace.
constexpr std::array<KeyPlace, 13> kKeyPlaces{{
    {Key::digit, 1, 0, 0, 1, 1},
    {Key::digit, 2, 1, 0, 1, 1},
    {Key::digit, 3, 2, 0, 1, 1},
    {Key::plusMinus, 0, 3, 0, 1, 1},
    {Key::digit, 4, 0, 1, 1, 1},
    {Key::digit, 5, 1, 1, 1, 1},
    {Key::digit, 6, 2, 1, 1, 1},
    {Key::decimal, 0, 3, 1, 1, 1},
    {Key::digit, 7, 0, 2, 1, 1},
    {Key::digit, 8, 1, 2, 1, 1},
    {Key::digit, 9, 2, 2, 1, 1},
    {Key::backspace, 0, 3, 2, 1, 2},
    {Key::digit, 0, 0, 3, 3, 1},
}};

// A gap runs along each edge and between cells, five per direction. Bounds of 390 × 270 give cells
// of (390 − 30) / 4 = 90 by (270 − 30) / 4 = 60. The digit 0 then lies at (6, 204), 3 × 90 + 2 × 6
// = 282 wide; backspace lies at (294, 138), 2 × 60 + 6 = 126 high.
Rect gridCell(const Rect& bounds, const KeyPlace& place) {
  const double width = (bounds.size.width - kKeyGap * (kGridColumns + 1)) / kGridColumns;
  const double height = (bounds.size.height - kKeyGap * (kGridRows + 1)) / kGridRows;
  const double x = kKeyGap + place.column * (width + kKeyGap);
  const double y = kKeyGap + place.row * (height + kKeyGap);
  // Bounds smaller than the gaps make a cell negative, such as (0 − 30) / 4 = −7.5 for an empty
  // pad; the clamp turns that into size 0.
  return Rect{{x, y},
              {std::max(0.0, width * place.columnSpan + kKeyGap * (place.columnSpan - 1)),
               std::max(0.0, height * place.rowSpan + kKeyGap * (place.rowSpan - 1))}};
}

// The pad's root view: lays its keys (and the shadows under the digits) on the grid.
class NumberPadKeyGrid : public View {
public:
  using View::View;

  // Keeps a plain pointer and has no way to remove it, so a placed view must live as long as the
  // grid lays out. `connectKey` places only the grid's own subviews.
  void place(View& view, const KeyPlace& where) { places_.push_back({&view, where}); }

  void layoutSubviews() override {
    View::layoutSubviews();
    for (const auto& [view, where] : places_)
      view->setFrame(gridCell(bounds(), where));
  }

private:
  std::vector<std::pair<View*, KeyPlace>> places_;
};

std::string keyTitle(const KeyPlace& place) {
  switch (place.key) {
  case Key::digit:
    return std::to_string(place.digit);
  case Key::plusMinus:
    return "±";
  case Key::decimal:
    return ".";
  case Key::backspace:
    return "⌫";
  }
  platform::foundation::unreachable("every key has a title");
}

// Gives a reference to the pad's own pointer, so assigning to the result sets the outlet; the
// local array holds only addresses. `at` throws for a digit outside 0 to 9, including a negative
// one, which the cast makes very large.
Button*& digitOutlet(QuorinAlertNumberPad& pad, int digit) {
  const std::array<Button**, 10> outlets{&pad.button0, &pad.button1, &pad.button2, &pad.button3,
                                         &pad.button4, &pad.button5, &pad.button6, &pad.button7,
                                         &pad.button8, &pad.button9};
  return *outlets.at(static_cast<std::size_t>(digit));
}

ImageView*& shadowOutlet(QuorinAlertNumberPad& pad, int digit) {
  const std::array<ImageView**, 10> outlets{&pad.shadow0, &pad.shadow1, &pad.shadow2, &pad.shadow3,
                                            &pad.shadow4, &pad.shadow5, &pad.shadow6, &pad.shadow7,
                                            &pad.shadow8, &pad.shadow9};
  return *outlets.at(static_cast<std::size_t>(digit));
}

void connectKey(QuorinAlertNumberPad& pad, NumberPadKeyGrid& grid, const KeyPlace& place) {
  if (place.key == Key::digit) {
    // Added before its key and given the same place, so the shadow view lies exactly beneath the
    // key.
    auto* shadow = &grid.add<ImageView>();
    shadow->layer().setCornerRadius(kKeyCornerRadius);
    grid.place(*shadow, place);
    shadowOutlet(pad, place.digit) = shadow;
  }
  auto* key = &grid.add<Button>();
  key->setTitle(keyTitle(place));
  key->titleLabel()->setFont(platform::ui::FontLibrary::font("Montserrat-Medium", kKeyFontSize));
  grid.place(*key, place);
  const auto up = platform::ui::ControlEvent::touchUpInside;
  switch (place.key) {
  case Key::digit:
    // The tag carries the digit to `numberPressed`, which passes it on: the key 7 reports 7.
    key->setTag(place.digit);
    key->addTarget(&pad, up, [&pad](platform::ui::Control& sender) { pad.numberPressed(sender); });
    digitOutlet(pad, place.digit) = key;
    return;
  case Key::plusMinus:
    key->addTarget(&pad, up, [&pad](platform::ui::Control&) { pad.plusMinusButtonPressed(); });
    pad.plusMinusButton = key;
    return;
  case Key::decimal:
    key->addTarget(&pad, up, [&pad](platform::ui::Control&) { pad.sendDecimalButtonPressedWith(); });
    pad.decimalButton = key;
    return;
  case Key::backspace:
    key->addTarget(&pad, up, [&pad](platform::ui::Control&) { pad.backspaceButtonPressed(); });
    pad.backspaceButton = key;
    return;
  }
}

std::unique_ptr<View> buildNumberPadNib(const platform::ui::NibOwner& owner) {
  auto* pad = owner.as<QuorinAlertNumberPad>();
  auto owned = std::make_unique<NumberPadKeyGrid>();
  auto* grid = owned.get();
  // An owner of another type gets the grid back without keys, and no outlet is set.
  if (!platform::foundation::check(pad != nullptr, "the number pad's nib is loaded for a number pad"))
    return owned;
  for (const auto& place : kKeyPlaces)
    connectKey(*pad, *grid, place);
  pad->contentView = grid;
  return owned;
}

} // namespace

QuorinAlertNumberPad::QuorinAlertNumberPad(Rect frame) : View(frame) {
  commonInit();
}

QuorinAlertNumberPad::~QuorinAlertNumberPad() = default;

void QuorinAlertNumberPad::commonInit() {
  // Must come before `applyColours`, which uses the outlets without testing them for null.
  loadContentView(*this, kNibName, buildNumberPadNib);
  applyColours();
}

std::vector<Button*> QuorinAlertNumberPad::numberButtons() const {
  return {button1, button2, button3, button4, button5, button6, button7, button8, button9, button0};
}

std::vector<ImageView*> QuorinAlertNumberPad::shadowViews() const {
  return {shadow1, shadow2, shadow3, shadow4, shadow5, shadow6, shadow7, shadow8, shadow9, shadow0};
}

// Runs once, from `commonInit`, so a pad keeps the appearance it was made under.
void QuorinAlertNumberPad::applyColours() {
  const bool dark = usesDarkAppearance();
  const Color keyColour = dark ? darkKeyColour() : Color::white();
  const Color titleColour = dark ? Color::white() : Color::black();
  for (auto* key : numberButtons()) {
    key->setBackgroundColor(keyColour);
    key->setTitleColor(titleColour);
    key->layer().setCornerRadius(kKeyCornerRadius);
    key->setClipsToBounds(true);
  }
  // The shadows draw only where something is painted: the key's own colour, under the key.
  for (auto* shadow : shadowViews())
    shadow->setBackgroundColor(keyColour);
  contentView->setBackgroundColor(dark ? darkPadColour() : kLightPadColour);
  // These three get a title colour only; their background and corners stay as they were built.
  for (auto* key : {plusMinusButton, decimalButton, backspaceButton})
    key->setTitleColor(titleColour);
}

void QuorinAlertNumberPad::layoutSubviews() {
  View::layoutSubviews();
  // The new frame reaches the keys through the grid's own `layoutSubviews`, which works out each
  // cell from its bounds.
  if (contentView) contentView->setFrame(bounds());
  for (auto* shadow : shadowViews())
    applyStandardShadow(shadow->layer());
}

// Sets both the enabled state and the alpha either way, so a later call fully replaces an earlier
// one. Before the first call both keys stay as the nib built them.
void QuorinAlertNumberPad::setNumberPad(bool decimals, bool negatives) {
  decimalButton->setEnabled(decimals);
  decimalButton->setAlpha(decimals ? 1.0 : kDisabledKeyAlpha);
  plusMinusButton->setEnabled(negatives);
  plusMinusButton->setAlpha(negatives ? 1.0 : kDisabledKeyAlpha);
}

void QuorinAlertNumberPad::numberPressed(platform::ui::Control& sender) {
  // The test and the arrow read the same for a plain pointer and a `shared_ptr`, so the key
  // actions serve both kinds of `DelegateReference`.
  if (delegate) delegate->numberPadPressed(sender.tag());
}

void QuorinAlertNumberPad::plusMinusButtonPressed() {
  if (delegate) delegate->sendPlusMinusButtonPressed();
}

void QuorinAlertNumberPad::backspaceButtonPressed() {
  if (delegate) delegate->sendDeleteButtonPressed();
}

void QuorinAlertNumberPad::sendDecimalButtonPressedWith() {
  if (delegate) delegate->sendDecimalButtonPressed();
}

} // namespace VELMORA_KIT_NAMESPACE
