/*
 * Holds what one controller shows in the bar and reports each setter's change through `changed()`,
 * which does nothing without a handler. Bar button items are shared, but the title view and search
 * bar change owner: the item deletes them only while they have no superview. Their `QPointer`s
 * turn null if a view is deleted elsewhere.
 */
#include "platform/ui/navigation_item.h"

#include "platform/ui/bar_button_item.h"
#include "platform/ui/view.h"

namespace platform::ui {

namespace {

/// Deletes `view` unless a bar shows it (then its superview owns it).
void dropUnshown(const QPointer<View>& view) {
  if (view && !view->superview()) delete view.data();
}

} // namespace

NavigationItem::~NavigationItem() {
  dropUnshown(titleView_);
  dropUnshown(searchBar_.data());
}

void NavigationItem::setSearchBar(std::unique_ptr<SearchBar> searchBar) {
  // Detached first, so that `dropUnshown` finds no superview and deletes the old search bar even
  // if it was showing.
  if (searchBar_ && searchBar_->superview()) searchBar_->removeFromSuperview();
  dropUnshown(searchBar_.data());
  searchBar_ = searchBar.release();
  changed();
}

void NavigationItem::setTitle(std::string title) {
  title_ = std::move(title);
  changed();
}

void NavigationItem::setTitleView(View* view) {
  // Setting the same view again must not delete it.
  if (titleView_ != view) dropUnshown(titleView_);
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
