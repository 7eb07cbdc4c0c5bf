#pragma once

// What a controller shows in the navigation bar while it is on top of a navigation controller:
// a title (or a custom title view), bar button items on either side, and the back item that the
// next controller's back button takes its text from. Changes reach the bar at once.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QPointer>

#include "platform/ui/forward.h"
#include "platform/ui/search_bar.h"
#include "platform/ui/view.h"

namespace platform::ui {

class NavigationItem {
public:
  using Items = std::vector<std::shared_ptr<BarButtonItem>>;

  NavigationItem() = default;
  ~NavigationItem();
  NavigationItem(const NavigationItem&) = delete;
  NavigationItem& operator=(const NavigationItem&) = delete;

  const std::string& title() const { return title_; }
  void setTitle(std::string title);
  /// Shown in place of the title; the item owns it until a bar shows it.
  View* titleView() const { return titleView_; }
  void setTitleView(View* view);

  /// The search field shown under the bar's title row while the item is on top; the item owns it
  /// until a bar shows it (a new one deletes the old).
  SearchBar* searchBar() const { return searchBar_; }
  void setSearchBar(std::unique_ptr<SearchBar> searchBar);
  /// Left items from the leading edge inwards.
  const Items& leftBarButtonItems() const { return left_; }
  void setLeftBarButtonItems(Items items);
  std::shared_ptr<BarButtonItem> leftBarButtonItem() const { return left_.empty() ? nullptr : left_.front(); }
  void setLeftBarButtonItem(std::shared_ptr<BarButtonItem> item);
  /// Right items from the trailing edge inwards.
  const Items& rightBarButtonItems() const { return right_; }
  void setRightBarButtonItems(Items items);
  std::shared_ptr<BarButtonItem> rightBarButtonItem() const {
    return right_.empty() ? nullptr : right_.front();
  }
  void setRightBarButtonItem(std::shared_ptr<BarButtonItem> item);

  /// The back button that the controller pushed after this one shows; none gives a back button
  /// titled with this item's title ("Back" when that is empty).
  std::shared_ptr<BarButtonItem> backBarButtonItem() const { return back_; }
  void setBackBarButtonItem(std::shared_ptr<BarButtonItem> item);
  bool hidesBackButton() const { return hidesBackButton_; }
  void setHidesBackButton(bool hides);
  /// Whether left items stand beside the back button rather than replace it.
  bool leftItemsSupplementBackButton() const { return supplementBack_; }
  void setLeftItemsSupplementBackButton(bool supplements);

  /// The bar that shows the item hears of every change through this.
  void setChangeHandler(std::function<void()> handler) { changed_ = std::move(handler); }

private:
  void changed();

  std::string title_;
  QPointer<View> titleView_;
  QPointer<SearchBar> searchBar_;
  Items left_;
  Items right_;
  std::shared_ptr<BarButtonItem> back_;
  bool hidesBackButton_ = false;
  bool supplementBack_ = false;
  std::function<void()> changed_;
};

} // namespace platform::ui
