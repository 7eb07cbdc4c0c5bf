/*
 * Builds the card, passes its button presses on to the delegate and places the parts by hand.
 * `show` stores the terms, colours the band and both buttons, lays the card out and then draws the
 * accordion. `layoutSubviews` works from the view's bounds inwards, with later frames resting on
 * earlier ones, and whether the edit button is hidden decides how wide the button group is.
 */
#include "app/dm_screens/tiles/ndm_screen_dropdown_view.h"

#include "framework/kit/kit_colors.h"
#include "framework/ui/gradiant_view.h"
#include "framework/ui/viewers/vl_table_alert_view.h"
#include "framework/utility/quorin.h"
#include "platform/ui/font_library.h"
#include "platform/ui/label.h"

#include <algorithm>
#include <utility>

namespace velmora {

using platform::graphics::Color;
using platform::graphics::Rect;
using quorin::QuorinButton;

NDMScreenDropdownView::NDMScreenDropdownView(Rect frame) : View(frame) {
  contentView = &add<quorin::QuorinSoftRoundView>();
  // Clips the band's square corners to the card's rounded ones.
  contentView->setClipsToBounds(true);
  backer = &contentView->add<quorin::GradiantView>();
  title = &backer->add<platform::ui::Label>();
  title->setFont(
      platform::ui::FontLibrary::font("Montserrat-Bold", quorin::VLTableAlertView::metrics().titleSize));
  title->setTextColor(Color::white());
  title->setNumberOfLines(2);
  buttonBacker = &backer->add<quorin::QuorinView>();
  actionStack = &buttonBacker->add<platform::ui::View>();
  editButton = &addButton(quorin::ZiVUzeri::pencil);
  editButton->setHidden(true);
  // The delegate is looked up at each press, so it can be set after construction; with none the
  // press does nothing.
  editButton->addTarget(this, platform::ui::ControlEvent::touchUpInside, [this](platform::ui::Control&) {
    if (delegate != nullptr) delegate->NDMScreenDropdownViewEditPressed();
  });
  cancelButton = &addButton(quorin::ZiVUzeri::cancel);
  cancelButton->addTarget(this, platform::ui::ControlEvent::touchUpInside, [this](platform::ui::Control&) {
    if (delegate != nullptr) delegate->NDMScreenDropdownViewCancelPressed();
  });
  dropdown = &contentView->add<quorin::DropDownView>();
  setUpColors();
}

QuorinButton& NDMScreenDropdownView::addButton(quorin::ZiVUzeri::Case icon) {
  auto& button = actionStack->add<QuorinButton>(Rect{0, 0, kButtonSide, kButtonSide});
  button.setImage(quorin::ZiVUzeri(icon).template_());
  button.setTintColor(Color::white());
  return button;
}

// Runs from the constructor alone, so a view keeps the light or dark colours it was built with.
void NDMScreenDropdownView::setUpColors() {
  const bool dark = quorin::Quorin::actions().isDarkMode();
  const Color surface = dark ? quorin::kDarkSurfaceColor : Color::white();
  buttonBacker->setBackgroundColor(dark ? quorin::darkPanelColor() : quorin::kLightPanelColor);
  dropdown->setBackgroundColor(surface);
  contentView->setBackgroundColor(surface);
  setBackgroundColor(Color::clear());
}

void NDMScreenDropdownView::show(const std::string& name, const std::vector<Color>& colors,
                                 std::vector<std::string> terms,
                                 std::vector<std::vector<std::string>> texts) {
  // No colours give the default tag colour twice, and a single colour fills both ends of the band.
  const Color first = colors.empty() ? quorin::kDefaultTagColor : colors.front();
  const Color second = colors.size() > 1 ? colors[1] : first;
  title->setText(name);
  backer->set(first, second);
  cancelButton->setBackgroundColor(first);
  editButton->setBackgroundColor(first);
  titles = std::move(terms);
  content = std::move(texts);
  dropdown->colors = {first, second};
  dropdown->shouldAllowContentPresses = false;
  // Laid out at once, not on the next pass, so that the dropdown has its frame when it is drawn.
  layoutSubviews();
  dropdown->draw(titles, content);
}

bool NDMScreenDropdownView::pointInside(platform::graphics::Point point) const {
  return contentView->frame().contains(point);
}

void NDMScreenDropdownView::layoutSubviews() {
  View::layoutSubviews();
  const auto& m = quorin::VLTableAlertView::metrics();
  const double width = std::min(bounds().width() - 2 * m.side, m.maxWidth);
  // A view shorter than its margins gets a card of height 0, never a negative one.
  const double height = std::max(0.0, bounds().height() - m.top - m.bottom);
  contentView->setFrame(Rect{(bounds().width() - width) / 2, m.top, width, height});
  backer->setFrame(Rect{0, 0, width, kBandHeight});
  // Close button alone: 40. With the edit button: 2 * 40 + 8 = 88, which puts the close button at
  // x = 48.
  const double buttons = editButton->isHidden() ? kButtonSide : 2 * kButtonSide + kPadding;
  // Padding of 8 surrounds the buttons, so their backer is 56 high, starts at y = 8 and ends 8
  // before the card's edge; its corner radius of 28 is half that height.
  buttonBacker->setFrame(Rect{width - buttons - 3 * kPadding, (kBandHeight - kButtonSide) / 2 - kPadding,
                              buttons + 2 * kPadding, kButtonSide + 2 * kPadding});
  buttonBacker->layer().setCornerRadius(kButtonSide / 2 + kPadding);
  actionStack->setFrame(Rect{kPadding, kPadding, buttons, kButtonSide});
  cancelButton->setFrame(Rect{buttons - kButtonSide, 0, kButtonSide, kButtonSide});
  editButton->setFrame(Rect{0, 0, kButtonSide, kButtonSide});
  title->setFrame(Rect{m.inset + 4, 0, buttonBacker->frame().minX() - m.inset - 4 - kPadding, kBandHeight});
  dropdown->setFrame(Rect{0, kBandHeight, width, std::max(0.0, height - kBandHeight)});
}

} // namespace velmora
