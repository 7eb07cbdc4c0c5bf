/*
 * Assembles the bar from a set of callbacks. One tint is looked up and given to both the bar and
 * its arrow buttons. The items are gathered from left to right, handed over together, and only
 * then is the bar sized to fit them.
 */
#include "pages/pane_keyboard_toolbar.h"

#include <utility>

#include "pages/kit/kit_colors.h"
#include "pages/vlo.h"
#include "pages/vlo_icons.h"
#include "platform/ui/button.h"

namespace vlo {

using platform::ui::AccessoryBarItem;
using platform::ui::Button;

namespace {

// Negative, so it draws the left arrow towards the edge instead of adding space.
constexpr double kEdgeSpace = -10;
constexpr double kArrowWidth = 40;
constexpr double kSymbolWidth = 30;
constexpr double kDoneWidth = 50;

AccessoryBarItem arrow(VLOIcons icon, const platform::graphics::Color& tint, std::function<void()> action) {
  auto* button = new Button();
  // A template image takes its colour from the tint set next.
  button->setImage(icon.template_());
  button->setTintColor(tint);
  button->addTarget(button, platform::ui::ControlEvent::touchUpInside,
                    [action = std::move(action)](platform::ui::Control&) { action(); });
  return AccessoryBarItem::custom(button).setWidth(kArrowWidth);
}

} // namespace

std::unique_ptr<platform::ui::InputAccessoryBar> makePaneToolbar(const PaneToolbarActions& actions) {
  auto bar = std::make_unique<platform::ui::InputAccessoryBar>();
  const auto tint = VLO::actions{}.getAppBaseColor().value_or(kDefaultTagColor);
  bar->setTintColor(tint);
  std::vector<AccessoryBarItem> items;
  items.push_back(AccessoryBarItem::fixedSpace(kEdgeSpace));
  items.push_back(arrow(VLOIcons::leftArrow, tint, actions.moveLeft));
  items.push_back(arrow(VLOIcons::rightArrow, tint, actions.moveRight));
  // Takes up the spare width, which pushes the remaining keys to the right.
  items.push_back(AccessoryBarItem::flexibleSpace());
  items.push_back(AccessoryBarItem::titled("\U0001F5D1", AccessoryBarItem::Style::plain, actions.clear)
                      .setWidth(kSymbolWidth)
                      .setSpokenName("Clear"));
  // An empty `std::function` tests false; calling one would throw, so no key is made for it.
  if (actions.paste)
    items.push_back(AccessoryBarItem::titled("\U0001F4CB", AccessoryBarItem::Style::plain, actions.paste)
                        .setWidth(kSymbolWidth)
                        .setSpokenName("Paste"));
  items.push_back(
      AccessoryBarItem::titled("Done", AccessoryBarItem::Style::done, actions.done).setWidth(kDoneWidth));
  bar->setItems(std::move(items));
  bar->setUserInteractionEnabled(true);
  bar->sizeToFit();
  return bar;
}

} // namespace vlo
