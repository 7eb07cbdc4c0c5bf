/*
 * Fills an alert's bottom row with buttons, driven by one table that ties a button to its layout,
 * its kind of content and its place in the caller's lists. Layouts are made lazily: asking for a
 * container or a button, or filling a style, ends in `built`, which makes the whole layout at
 * once. Callers may colour, hide or show before a layout exists, so those calls change what is
 * already made and also leave a record that `built` replays on new containers. Presses come back
 * through the same table, matched by button address.
 */
#include "alert/quorin_alert_button_view.h"

#include <algorithm>

#include "alert/kit/library_nib.h"
#include "platform/foundation/log.h"
#include "platform/ui/font_library.h"

namespace quorin_alert {

namespace {

using platform::graphics::Color;
using platform::graphics::Image;
using platform::graphics::Rect;
using platform::graphics::RenderingMode;
using platform::ui::View;

// Both icon kinds draw on the icons list; a template icon is painted in the tint, a drawn one
// keeps its own colours.
enum class Content : std::uint8_t { title, templateIcon, drawnIcon };

// One row per button, in the order the press is matched: what it reports, the layout it sits in
// (left to right within it), what it receives and at which list position.
struct ButtonSlot {
  QuorinAlertButton reports;
  QuorinAlertButtonStyle style;
  Content content;
  // Titles and icons are counted separately: in doubleTextRightIcon the texts take titles 0 and 1,
  // while the icon, third in the row, takes icon 0.
  std::size_t position;
};

// Within a style the rows must stay in left-to-right order, since `built` adds the buttons in
// table order and `place` lays them out in that order. Each button needs exactly one row, which
// `button` uses to find the layout to build.
constexpr std::array<ButtonSlot, 18> kSlots{{
    {QuorinAlertButton::singleText, QuorinAlertButtonStyle::singleText, Content::title, 0},
    {QuorinAlertButton::doubleTextLeft, QuorinAlertButtonStyle::doubleText, Content::title, 0},
    {QuorinAlertButton::doubleTextRight, QuorinAlertButtonStyle::doubleText, Content::title, 1},
    {QuorinAlertButton::singleIcon, QuorinAlertButtonStyle::singleIcon, Content::templateIcon, 0},
    {QuorinAlertButton::singleTextRightIconText, QuorinAlertButtonStyle::singleTextRightIcon, Content::title,
     0},
    {QuorinAlertButton::singleTextRightIconIcon, QuorinAlertButtonStyle::singleTextRightIcon,
     Content::drawnIcon, 0},
    {QuorinAlertButton::threeIconsLeft, QuorinAlertButtonStyle::threeIcon, Content::templateIcon, 0},
    {QuorinAlertButton::threeIconsCenter, QuorinAlertButtonStyle::threeIcon, Content::templateIcon, 1},
    {QuorinAlertButton::threeIconsRight, QuorinAlertButtonStyle::threeIcon, Content::templateIcon, 2},
    {QuorinAlertButton::doubleIconLeft, QuorinAlertButtonStyle::doubleIcon, Content::templateIcon, 0},
    {QuorinAlertButton::doubleIconRight, QuorinAlertButtonStyle::doubleIcon, Content::templateIcon, 1},
    {QuorinAlertButton::fourIconOne, QuorinAlertButtonStyle::fourIcon, Content::templateIcon, 0},
    {QuorinAlertButton::fourIconTwo, QuorinAlertButtonStyle::fourIcon, Content::templateIcon, 1},
    {QuorinAlertButton::fourIconThree, QuorinAlertButtonStyle::fourIcon, Content::templateIcon, 2},
    {QuorinAlertButton::fourIconFour, QuorinAlertButtonStyle::fourIcon, Content::templateIcon, 3},
    {QuorinAlertButton::doubleTextRightIconLeftText, QuorinAlertButtonStyle::doubleTextRightIcon,
     Content::title, 0},
    {QuorinAlertButton::doubleTextRightIconRightText, QuorinAlertButtonStyle::doubleTextRightIcon,
     Content::title, 1},
    {QuorinAlertButton::doubleTextRightIconIcon, QuorinAlertButtonStyle::doubleTextRightIcon,
     Content::templateIcon, 0},
}};

constexpr Color kLightButtonColor = Color::fromRgb255(241, 242, 246);
constexpr double kButtonSpacing = 8;
constexpr double kTitleSize = 16;

// The value goes unchecked into `containers_`, so a style that has a layout must have a value
// below kStyleCount; `container` turns `none` away beforehand.
std::size_t index(QuorinAlertButtonStyle style) {
  return static_cast<std::size_t>(style);
}

std::size_t index(QuorinAlertButton button) {
  return static_cast<std::size_t>(button);
}

// The plain text buttons of the two text layouts take no tint in the dark theme; every other
// button may carry an icon there.
bool takesDarkTint(QuorinAlertButton button) {
  return button != QuorinAlertButton::singleText && button != QuorinAlertButton::singleTextRightIconText &&
         button != QuorinAlertButton::doubleTextLeft && button != QuorinAlertButton::doubleTextRight;
}

// Styles whose icons are tinted only when icons were given.
bool tintsOnlyWithIcons(QuorinAlertButtonStyle style) {
  return style == QuorinAlertButtonStyle::singleIcon || style == QuorinAlertButtonStyle::doubleTextRightIcon;
}

void colour(QuorinAlertRoundShadowButton& target, const ButtonSlot& slot, QuorinAlertTheme newTheme,
            std::optional<Color> newColor) {
  if (newTheme == QuorinAlertTheme::dark) {
    target.setTitleColor(Color::black());
    target.setBackgroundColor(Color::white());
    if (takesDarkTint(slot.reports)) target.setTintColor(Color::black());
    return;
  }
  // Without a colour the light theme puts black text on the pale default; with blue, say, it puts
  // white text on blue. The dark theme above ignores the colour.
  target.setTitleColor(newColor ? Color::white() : Color::black());
  target.setBackgroundColor(newColor.value_or(kLightButtonColor));
  if (slot.content != Content::title) target.setTintColor(Color::white());
}

} // namespace

QuorinAlertButtonView::QuorinAlertButtonView(Rect frame) : View(frame) {
  contentView = &loadContentView(*this, "QuorinAlertButtonView", &QuorinAlertButtonView::nib);
}

std::unique_ptr<View> QuorinAlertButtonView::nib(const platform::ui::NibOwner&) {
  // The containers and their buttons are made when a style is first asked for (`built`).
  return std::make_unique<View>();
}

View* QuorinAlertButtonView::container(QuorinAlertButtonStyle style) {
  if (style == QuorinAlertButtonStyle::none) return nullptr;
  return &built(style);
}

QuorinAlertRoundShadowButton& QuorinAlertButtonView::button(QuorinAlertButton button) {
  // Asking for a button builds its whole layout if needed, which is what makes the pointer below
  // non-null.
  for (const ButtonSlot& slot : kSlots)
    if (slot.reports == button) built(slot.style);
  return *buttons_[index(button)];
}

// An alert shows one of the nine layouts: each is made when first asked for, in its place among
// the others, coloured and shown as the calls before it left every container.
View& QuorinAlertButtonView::built(QuorinAlertButtonStyle forStyle) {
  if (View* made = containers_[index(forStyle)]) return *made;
  // Counts the containers already made for lower styles, which is the insertion index that keeps
  // style order. If only fourIcon exists when doubleText is asked for, the count is 0 and
  // doubleText goes beneath it.
  const std::size_t below = static_cast<std::size_t>(std::ranges::count_if(
      containers_.begin(), containers_.begin() + static_cast<std::ptrdiff_t>(index(forStyle)),
      [](const View* each) { return each != nullptr; }));
  auto* container = new View();
  contentView->insertSubview(container, below);
  containers_[index(forStyle)] = container;
  for (const ButtonSlot& slot : kSlots) {
    if (slot.style != forStyle) continue;
    auto& button = container->add<QuorinAlertRoundShadowButton>();
    button.titleLabel()->setFont(platform::ui::FontLibrary::font("Montserrat-SemiBold", kTitleSize));
    buttons_[index(slot.reports)] = &button;
    button.addTarget(this, platform::ui::ControlEvent::touchUpInside,
                     [this](platform::ui::Control& sender) { buttonPressed(sender); });
    if (colouring_) colour(button, slot, colouring_->first, colouring_->second);
  }
  // An empty `shownStyle_` differs from every style, so after `hideAllContainers` alone a new
  // container starts hidden. Before any hiding call it starts visible.
  container->setHidden(containersHidden_ && forStyle != shownStyle_);
  // Comes after the buttons are in, as their number sets the widths.
  place(*container);
  return *container;
}

void QuorinAlertButtonView::set(QuorinAlertTheme newTheme, std::optional<Color> newColor) {
  color = newColor;
  theme = newTheme;
  // Kept apart from the public `theme`, which filling a layout may default to light; that default
  // alone does not recolour containers made later.
  colouring_.emplace(newTheme, newColor);
  for (const ButtonSlot& slot : kSlots)
    if (auto* made = buttons_[index(slot.reports)]) colour(*made, slot, newTheme, newColor);
}

void QuorinAlertButtonView::set(QuorinAlertButtonStyle newStyle) {
  style = newStyle;
  hideAllContainers();
  // Has to stand between the two calls: `hideAllContainers` clears it, and `container` may build
  // the layout, which reads it to decide on hiding.
  shownStyle_ = newStyle;
  if (View* shown = container(newStyle)) shown->setHidden(false);
}

void QuorinAlertButtonView::hideAllContainers() {
  // Covers the containers not made yet; the loop can reach only those that exist.
  containersHidden_ = true;
  shownStyle_.reset();
  for (View* each : containers_) {
    if (each != nullptr) each->setHidden(true);
  }
}

void QuorinAlertButtonView::buttonPressed(const View& sender) {
  if (delegate == nullptr) platform::foundation::log("delegate is empty");
  for (const ButtonSlot& slot : kSlots) {
    if (buttons_[index(slot.reports)] != &sender) continue;
    if (completion) completion(slot.reports);
    // Read again after the completion has run, so a delegate that the completion sets or clears
    // counts for this same press.
    if (delegate != nullptr) delegate->pressed(slot.reports);
    return;
  }
}

void QuorinAlertButtonView::set(QuorinAlertButtonStyle forStyle, const std::vector<std::string>& titles,
                                const std::vector<Image>& icons) {
  if (forStyle == QuorinAlertButtonStyle::none) return;
  // singleTextRightIcon is left out because its icon keeps its own colours. singleIcon with an
  // empty icon list gives false, so neither tint nor `theme` is touched, while threeIcon gives
  // true even without icons.
  bool tints = !(tintsOnlyWithIcons(forStyle) && icons.empty()) &&
               forStyle != QuorinAlertButtonStyle::singleTextRightIcon;
  // Text-only styles get here too: filling doubleText with no theme set makes `theme` light
  // although no button is tinted.
  if (tints && !theme) theme = QuorinAlertTheme::light;
  for (const ButtonSlot& slot : kSlots) {
    if (slot.style != forStyle) continue;
    auto& target = button(slot.reports);
    if (slot.content == Content::title) {
      if (slot.position < titles.size()) target.setTitle(titles[slot.position]);
      continue;
    }
    if (slot.position < icons.size()) {
      const auto mode = slot.content == Content::templateIcon ? RenderingMode::alwaysTemplate
                                                              : RenderingMode::alwaysOriginal;
      target.setImage(icons[slot.position].withRenderingMode(mode));
    }
    // Stands outside the size check above, so a button whose icon is missing is tinted as well.
    if (tints && slot.content == Content::templateIcon) {
      target.setTintColor(theme == QuorinAlertTheme::dark ? Color::black() : Color::white());
    }
  }
}

void QuorinAlertButtonView::layoutSubviews() {
  View::layoutSubviews();
  if (contentView == nullptr) return;
  contentView->setFrame(bounds());
  for (View* each : containers_) {
    if (each != nullptr) place(*each);
  }
}

void QuorinAlertButtonView::place(View& container) const {
  container.setFrame(bounds());
  const auto& row = container.subviews();
  if (row.empty()) return;
  const double count = static_cast<double>(row.size());
  // A row 308 wide with four buttons gives (308 - 24) / 4 = 71 each, and the fourth starts at 3 *
  // 79 = 237. At width 0 the result would be (0 - 24) / 4 = -6, so it is held at zero.
  const double width = std::max(0.0, (bounds().width() - kButtonSpacing * (count - 1)) / count);
  for (std::size_t position = 0; position < row.size(); ++position) {
    row[position]->setFrame(
        Rect(static_cast<double>(position) * (width + kButtonSpacing), 0, width, bounds().height()));
  }
}

} // namespace quorin_alert
