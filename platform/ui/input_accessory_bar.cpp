/*
 * Builds one view per button or custom item and lays the items out from left to right, with
 * flexible spaces taking the width left over. `setItems` fills `items_` and `views_` in step, and
 * sizing and layout then walk both by the same index. `contentWidth` supplies the item widths to
 * `sizeThatFits` and `layoutSubviews`, so both count margins and gaps alike.
 */
#include "platform/ui/input_accessory_bar.h"

#include <algorithm>

#include "platform/ui/accessibility.h"

namespace platform::ui {

using graphics::Rect;
using graphics::Size;

namespace {

constexpr double kBarSideMargin = 16;
constexpr double kItemGap = 8;
constexpr double kItemFontSize = 17;
constexpr graphics::Color kBarBackground = graphics::Color::fromRgb255(247, 247, 247, 0.94);

Button* makeButton(const AccessoryBarItem& item) {
  auto* button = new Button(ButtonType::system);
  if (item.title()) button->setTitle(*item.title());
  if (item.spokenName()) setAccessibility(*button, {.label = *item.spokenName()});
  if (item.image()) button->setImage(*item.image());
  button->titleLabel()->setFont(graphics::Font::system(
      kItemFontSize, item.style() == AccessoryBarItem::Style::done ? graphics::FontWeight::semibold
                                                                   : graphics::FontWeight::regular));
  if (item.tintColor()) button->setTintColor(*item.tintColor());
  button->setEnabled(item.isEnabled());
  if (item.action()) {
    // The handler holds its own copy of the action, so it does not depend on the item it was built
    // from.
    const AccessoryBarItem::Action action = item.action();
    button->addTarget(nullptr, ControlEvent::touchUpInside, [action](Control&) { action(); });
  }
  return button;
}

} // namespace

InputAccessoryBar::InputAccessoryBar(Rect frame) : View(frame) {
  setBackgroundColor(kBarBackground);
}

void InputAccessoryBar::setItems(std::vector<AccessoryBarItem> items) {
  // Earlier views go before the new items are stored, custom views included: a caller's pointer to
  // an earlier custom view is dangling after this call.
  for (View* view : views_) {
    if (!view) continue;
    view->removeFromSuperview();
    delete view;
  }
  views_.clear();
  items_ = std::move(items);
  for (const AccessoryBarItem& item : items_) {
    View* view = nullptr;
    if (item.kind() == AccessoryBarItem::Kind::button) view = makeButton(item);
    if (item.kind() == AccessoryBarItem::Kind::customView) view = item.customView();
    if (view) addSubview(view);
    // Spaces push a null too; skipping them would shift each later view away from its item.
    views_.push_back(view);
  }
  setNeedsLayout();
}

View* InputAccessoryBar::viewForItem(std::size_t index) const {
  return index < views_.size() ? views_[index] : nullptr;
}

double InputAccessoryBar::contentWidth(std::size_t index) const {
  const AccessoryBarItem& item = items_[index];
  if (item.kind() == AccessoryBarItem::Kind::flexibleSpace) return 0;
  // A set width wins over the content, and a negative one pulls the following items left. Fixed
  // spaces must return here even at width 0, because they have no view to measure below.
  if (item.width() != 0 || item.kind() == AccessoryBarItem::Kind::fixedSpace) return item.width();
  // A custom view keeps the width it was given; buttons take their content's width.
  View* view = views_[index];
  if (item.kind() == AccessoryBarItem::Kind::customView && view->bounds().width() > 0)
    return view->bounds().width();
  return std::max(0.0, view->intrinsicContentSize().width);
}

Size InputAccessoryBar::sizeThatFits(Size) const {
  if (bounds().width() > 0) return {bounds().width(), kHeight};
  double total = 2 * kBarSideMargin;
  for (std::size_t i = 0; i < items_.size(); ++i)
    total += contentWidth(i) + (i > 0 ? kItemGap : 0);
  return {total, kHeight};
}

void InputAccessoryBar::layoutSubviews() {
  View::layoutSubviews();
  const auto flexible = std::count_if(items_.begin(), items_.end(), [](const AccessoryBarItem& item) {
    return item.kind() == AccessoryBarItem::Kind::flexibleSpace;
  });
  double used = 2 * kBarSideMargin;
  for (std::size_t i = 0; i < items_.size(); ++i)
    used += contentWidth(i) + (i > 0 ? kItemGap : 0);
  // In a 400 point bar with items of -10, 40, flexible, 30 and 50, `used` is 32 + 110 + 32 = 174,
  // so the flexible space gets 226. When the items need more than the bar has, the share is 0 and
  // they run on past the right edge unshrunk.
  const double share =
      flexible > 0 ? std::max(0.0, bounds().width() - used) / static_cast<double>(flexible) : 0;
  double x = kBarSideMargin;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (i > 0) x += kItemGap;
    const double width = items_[i].kind() == AccessoryBarItem::Kind::flexibleSpace ? share : contentWidth(i);
    if (View* view = views_[i]) {
      const double barHeight = bounds().height();
      const double ownHeight = view->bounds().height();
      // A custom view with a height of its own keeps it, up to the bar's, and is centred: 30 in a
      // bar of 44 starts at 7. Other views fill the bar's height.
      const double height = items_[i].kind() == AccessoryBarItem::Kind::customView && ownHeight > 0
                                ? std::min(ownHeight, barHeight)
                                : barHeight;
      view->setFrame({x, (barHeight - height) / 2, width, height});
    }
    x += width;
  }
}

} // namespace platform::ui
