/*
 * Draws one row of an alert's button list and keeps its shadow in step with its look. `setUp`
 * turns the state, theme and row colour into a `RowLook`, applies it to the button and the count
 * label, and asks for a new layout. Hiding or showing the label also makes `ButtonCellContent`
 * divide the width again. `layoutSubviews` then reads the button's background and final frame to
 * decide on the shadow, so the shadow is right only after a layout that follows `setUp`.
 */
#include "alert/quorin_alert_button_cell.h"

#include <string>

#include "alert/alert_app_base_color.h"
#include "alert/kit/dark_appearance.h"
#include "alert/kit/kit_style.h"
#include "alert/kit/library_nib.h"
#include "alert/quorin_alert_round_buttons.h"
#include "platform/foundation/assert.h"
#include "platform/ui/font_library.h"

namespace quorin_alert {

using platform::graphics::Color;
using platform::graphics::Rect;

namespace {

constexpr std::string_view kButtonCellNibName = "QuorinAlertButtonCell";
constexpr double kBorderWidth = 2;
constexpr double kMinimumContrastWithWhite = 2;
constexpr std::int64_t kSmallestShownCount = 2;
constexpr double kRowInset = 5;
constexpr double kSideInset = 16;
constexpr double kMultiplierWidth = 44;
constexpr double kButtonCellTitleFontSize = 16;
constexpr double kMultiplierFontSize = 14;
const Color kLightGrey = Color(2.0 / 3, 2.0 / 3, 2.0 / 3);

// The look of a row in one state.
struct RowLook {
  Color background;
  Color title;
  Color border;
  double borderWidth = 0;
  Color multiplierText;
  bool showsCount = false;
};

// In the light theme the title depends on the row colour: dark blue gets a white title, pale
// yellow a black one. In the dark theme the row colour is ignored.
RowLook chosenLook(bool isDarkTheme, const Color& rowColour) {
  // A dark body is filled with the alert's colour, so a chosen row turns white on it.
  if (isDarkTheme) return {Color::white(), Color::black(), Color::clear(), 0, Color::black(), true};
  return {rowColour, contrastColor(rowColour), Color::clear(), 0, Color::white(), true};
}

RowLook lookFor(QuorinAlertButtonCellState state, bool isDarkTheme, const Color& rowColour) {
  switch (state) {
  case QuorinAlertButtonCellState::selected:
  case QuorinAlertButtonCellState::constant:
    return chosenLook(isDarkTheme, rowColour);
  case QuorinAlertButtonCellState::deselected: {
    // The ink is white if either the alert's theme or the app's appearance is dark; it is black
    // only when both are light.
    const Color ink = isDarkTheme || usesDarkAppearance() ? Color::white() : Color::black();
    return {Color::clear(), ink, ink, kBorderWidth, ink, false};
  }
  case QuorinAlertButtonCellState::disabled:
    return {Color::clear(), kLightGrey, kLightGrey, kBorderWidth, kLightGrey, false};
  }
  // Reached only by a value outside the enum. The switch has no default, so compilers can warn
  // when a new state lacks a look.
  platform::foundation::unreachable("every row state has a look");
}

// Lays the button and the count label side by side inside the cell's content view; without a
// count shown the button takes the whole row, so that it stands centred.
class ButtonCellContent : public platform::ui::View {
public:
  // Keeps references without owning the views, so both must exist before this view is built and
  // must live as long as it lays out.
  ButtonCellContent(platform::ui::View& button, platform::ui::View& multiplier)
      : button_(button), multiplier_(multiplier) {}

  void layoutSubviews() override {
    View::layoutSubviews();
    const auto size = bounds().size;
    // In a 320 by 50 view with a count, the button is 320 - 32 - 44 = 244 wide and spans 16 to
    // 260, where the label begins. With the label hidden it is 288 wide and spans 16 to 304,
    // centred on 160. The clamps below keep sizes from going negative in a view narrower than the
    // insets.
    const double countWidth = multiplier_.isHidden() ? 0 : kMultiplierWidth;
    const double buttonWidth = std::max(0.0, size.width - 2 * kSideInset - countWidth);
    const double height = std::max(0.0, size.height - 2 * kRowInset);
    button_.setFrame(Rect{{kSideInset, kRowInset}, {buttonWidth, height}});
    multiplier_.setFrame(Rect{{std::max(0.0, size.width - kSideInset - kMultiplierWidth), kRowInset},
                              {kMultiplierWidth, height}});
  }

protected:
  // The button's width depends on whether the label is hidden, so a reused row would keep its old
  // width without this request.
  void didChangeHiddenOfSubview(View&) override { setNeedsLayout(); }

private:
  platform::ui::View& button_;
  platform::ui::View& multiplier_;
};

std::unique_ptr<platform::ui::View> buildCellNib(const platform::ui::NibOwner&) {
  auto cell = std::make_unique<QuorinAlertButtonCell>();
  auto* button = new QuorinAlertRoundButton();
  button->titleLabel()->setFont(
      platform::ui::FontLibrary::font("Montserrat-SemiBold", kButtonCellTitleFontSize));
  auto* multiplier = new platform::ui::Label();
  multiplier->setFont(platform::ui::FontLibrary::font("Montserrat-SemiBold", kMultiplierFontSize));
  multiplier->setTextAlignment(platform::ui::TextAlignment::center);
  auto* content = &cell->contentView()->add<ButtonCellContent>(*button, *multiplier);
  // From here the content view owns the button and the label created with `new`; the cell's
  // outlets set below are plain pointers to them.
  content->addSubview(button);
  content->addSubview(multiplier);
  content->setFrame(cell->contentView()->bounds());
  cell->button = button;
  cell->multiplier = multiplier;
  return cell;
}

} // namespace

Color contrastColor(const Color& color) {
  // White is preferred rather than the better of the two: the alert's orange keeps a white title
  // because white reaches the minimum on it. White on white has a ratio of 1 and so turns black.
  return Color::contrastRatio(Color::white(), color) < kMinimumContrastWithWhite ? Color::black()
                                                                                 : Color::white();
}

QuorinAlertButtonCell::QuorinAlertButtonCell(std::string reuseIdentifier)
    : TableViewCell(std::move(reuseIdentifier)) {}

QuorinAlertButtonCell::~QuorinAlertButtonCell() = default;

platform::ui::Nib QuorinAlertButtonCell::nib() {
  return libraryNib(kButtonCellNibName, buildCellNib);
}

void QuorinAlertButtonCell::awakeFromNib() {
  TableViewCell::awakeFromNib();
  // The look of a row comes from `setUp` alone, so the table's own selection highlight is switched
  // off.
  setSelectionStyle(SelectionStyle::none);
}

void QuorinAlertButtonCell::layoutSubviews() {
  TableViewCell::layoutSubviews();
  for (auto* child : contentView()->subviews()) {
    child->setFrame(contentView()->bounds());
    // Forces the button to its final frame now, because `buttonOutline` reads that frame further
    // down.
    child->layoutIfNeeded();
  }
  const auto background = button->backgroundColor();
  // The clear background stands for the outlined looks, deselected and disabled. Each shadow
  // property is reset because a reused row may still carry the shadow of a filled look.
  if (background && *background == Color::clear()) {
    layer().setShadowColor(Color::clear());
    layer().setShadowOffset({0, 0});
    layer().setShadowRadius(0);
    layer().setShadowOpacity(0);
    layer().setShadowPath(std::nullopt);
  } else {
    applyStandardShadow(layer());
    layer().setShadowPath(buttonOutline());
  }
  // A masked layer would cut off the part of the shadow that falls outside the row.
  layer().setMasksToBounds(false);
}

QPainterPath QuorinAlertButtonCell::buttonOutline() const {
  // The row itself is transparent: only the capsule may cast its shadow, not the whole row.
  const platform::graphics::Point origin = button->convertRect(button->bounds(), this).origin;
  return button->layer().outline().translated(origin.x, origin.y);
}

void QuorinAlertButtonCell::setUp(QuorinAlertButtonCellState state, bool isDarkTheme, std::int64_t count,
                                  bool hidesMultiplier, std::optional<Color> color) {
  const Color rowColour = color ? *color : alertAppBaseColor().value_or(kAlertDefaultColor);
  const RowLook look = lookFor(state, isDarkTheme, rowColour);
  // Disabled in every state, chosen rows included, so the button's enabled flag says nothing about
  // the row's state.
  button->setEnabled(false);
  button->setBackgroundColor(look.background);
  button->setTitleColor(look.title);
  button->layer().setBorderColor(look.border);
  button->layer().setBorderWidth(look.borderWidth);
  multiplier->setTextColor(look.multiplierText);
  // All three conditions must hold: a chosen look, a caller that allows the count, and a count of
  // at least 2. A count of 1 therefore shows nothing.
  const bool showsCount = look.showsCount && !hidesMultiplier && count >= kSmallestShownCount;
  multiplier->setHidden(!showsCount);
  // A hidden label keeps its previous text, so read the text only while the label is visible.
  if (showsCount) multiplier->setText(std::to_string(count) + "X");
  setNeedsLayout(); // the shadow follows the new background
}

} // namespace quorin_alert
