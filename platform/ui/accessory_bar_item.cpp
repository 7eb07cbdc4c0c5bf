/*
 * Builds the items of an accessory bar: the kind is fixed at construction, and a factory fills in
 * just the fields that kind uses, leaving the others at their defaults.
 */
#include "platform/ui/accessory_bar_item.h"

namespace platform::ui {

AccessoryBarItem AccessoryBarItem::titled(std::string title, Style style, Action action) {
  AccessoryBarItem item(Kind::button);
  item.title_ = std::move(title);
  item.style_ = style;
  item.action_ = std::move(action);
  return item;
}

// Shares Kind::button with titled items, so a filled image() and an empty title() tell the two
// apart.
AccessoryBarItem AccessoryBarItem::image(graphics::Image image, Action action) {
  AccessoryBarItem item(Kind::button);
  item.image_ = std::move(image);
  item.action_ = std::move(action);
  return item;
}

AccessoryBarItem AccessoryBarItem::custom(View* view) {
  AccessoryBarItem item(Kind::customView);
  item.customView_ = view;
  return item;
}

AccessoryBarItem AccessoryBarItem::fixedSpace(double width) {
  AccessoryBarItem item(Kind::fixedSpace);
  item.width_ = width;
  return item;
}

AccessoryBarItem AccessoryBarItem::flexibleSpace() {
  return AccessoryBarItem(Kind::flexibleSpace);
}

} // namespace platform::ui
