#include "platform/ui/navigation_item.h"

#include "platform/ui/bar_button_item.h"
#include "platform/ui/view.h"

namespace platform::ui {

NavigationItem::~NavigationItem() {
  if (titleView_ && !titleView_->superview()) delete titleView_.data();
}

void NavigationItem::setTitle(std::string title) {
  title_ = std::move(title);
  changed();
}

void NavigationItem::setTitleView(View* view) {
  if (titleView_ && titleView_ != view && !titleView_->superview()) delete titleView_.data();
  titleView_ = view;
  changed();
}

void NavigationItem::setLeftBarButtonItems(Items items) {
  left_ = std::move(items);
  changed();
}

void NavigationItem::setLeftBarButtonItem(std::shared_ptr<BarButtonItem> item) {
  setLeftBarButtonItems(item ? Items{std::move(item)} : Items{});
}

void NavigationItem::setRightBarButtonItems(Items items) {
  right_ = std::move(items);
  changed();
}

void NavigationItem::setRightBarButtonItem(std::shared_ptr<BarButtonItem> item) {
  setRightBarButtonItems(item ? Items{std::move(item)} : Items{});
}

void NavigationItem::setBackBarButtonItem(std::shared_ptr<BarButtonItem> item) {
  back_ = std::move(item);
  changed();
}

void NavigationItem::setHidesBackButton(bool hides) {
  hidesBackButton_ = hides;
  changed();
}

void NavigationItem::setLeftItemsSupplementBackButton(bool supplements) {
  supplementBack_ = supplements;
  changed();
}

void NavigationItem::changed() {
  if (changed_) changed_();
}

} // namespace platform::ui
