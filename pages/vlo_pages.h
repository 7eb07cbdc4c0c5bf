#pragma once

// The paged form on which the app's creators and editors are built: a row of pages side by side
// in a horizontally scrolling view, one page per window width, with a page control and menu and
// back buttons in the host's navigation bar. The host (`VLOPagesDelegate`) says how many pages
// there are, builds each page and pane, answers the colour questions and hears every press.
// While the user swipes, the form blends the colours of the two pages in view by the scroll
// fraction and cross-fades them.
//
// Positions: the visible position counts shown pages from 0 (hidden pages take no room); the page
// of a visible position is the host's index of that shown page.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <QPointer>

#include "pages/vlo_page_control_delegate.h"
#include "pages/vlo_page_delegate.h"
#include "platform/foundation/notification_center.h"
#include "platform/graphics/color.h"
#include "platform/graphics/image.h"
#include "platform/ui/forward.h"
#include "platform/ui/nib.h"
#include "platform/ui/scroll_view_delegate.h"
#include "platform/ui/view.h"

namespace platform::ui {
class BarButtonItem;
class LayoutConstraint;
class ScrollView;
class StackView;
} // namespace platform::ui

namespace vlo {

class VLOPage;
class VLOPageControl;
class VLOPagesDelegate;

class VLOPages : public platform::ui::View,
                 public platform::ui::ScrollViewDelegate,
                 public VLOPageDelegate,
                 public VLOPageControlDelegate {
public:
  /// How long after a pane move the new page's text or number pane takes the keyboard.
  static constexpr double focusDelay = 0.375;

  explicit VLOPages(platform::graphics::Rect frame = {});
  ~VLOPages() override;

  /// The "VLOPages" nib: the scroll view with its stack, and the page control.
  static std::unique_ptr<platform::ui::View> nib(const platform::ui::NibOwner& owner);

  // Outlets, owned by the view tree under `contentView`.
  platform::ui::View* contentView = nullptr;
  platform::ui::ScrollView* scrollview = nullptr;
  /// The pages in index order, after one leading element of no width.
  platform::ui::StackView* stack = nullptr;
  VLOPageControl* slider = nullptr;

  /// The bar buttons the form installs on its host.
  std::shared_ptr<platform::ui::BarButtonItem> menu;
  std::shared_ptr<platform::ui::BarButtonItem> back;
  /// The width constraints of the pages currently placed.
  std::vector<std::shared_ptr<platform::ui::LayoutConstraint>> constraintsBox;
  /// One flag per page index, true when the page is shown; read and written by the host, which
  /// then calls `updateColor()` and `updatePageVisibility()`.
  std::vector<bool> visibility;

  VLOPagesDelegate* delegate() const { return delegate_; }
  /// Observed, never owned. Every assignment builds all pages anew; none logs "delegate is nil"
  /// and leaves the pages as they are.
  void setDelegate(VLOPagesDelegate* delegate);
  /// Set before the delegate: a page and its pane are then made when first reached (shown, or
  /// asked for by `getPageAt`) instead of all at once; until then a blank of the page's width
  /// holds its place. The shown pages not reached are made on later idle turns of the main queue
  /// (`whenIdle`), a share of a turn each (`BesideTurn`), so that the form is whole soon without
  /// holding up its first page or a gesture; a hidden page waits until it is shown. The host hears
  /// `VLOPagesDidBuildPage` after each.
  bool buildsPagesWhenReached = false;

  /// Which pages `getPageAt` hands out when pages are built when reached.
  struct Reach {
    /// False: only pages built already; none is made.
    bool builds = true;
    /// Only this page index; none: every index.
    std::optional<std::int64_t> only;
  };
  /// Sets what `getPageAt` hands out and returns what it was. The form itself still builds every
  /// page it shows.
  Reach setReach(Reach reach);
  /// True while a page and its pane are being made, and while the host hears of it.
  bool isBuildingPage() const { return building_ > 0; }

  void shouldShowPageControl(bool show);
  /// Scrolls, animated, to visible position `page`; none logs "goTo(page:) guard".
  void goTo(std::optional<std::int64_t> page);
  /// Shows visible position `page` at once, as a form coming back shows the page it was left on;
  /// none logs "goTo(page:) guard".
  void showAtOnce(std::optional<std::int64_t> page);
  /// The page of host index `index`; none outside the pages built. With pages built when reached,
  /// a page not made yet is made now (as `setReach` allows).
  VLOPage* getPageAt(std::int64_t index);
  /// Hides and shows the pages by `visibility`, then lays the form out at once.
  void updatePageVisibility();
  /// Colours the host's navigation bar and installs the menu and back buttons on it.
  void setUpPagesOn(platform::ui::ViewController* controller);
  void setLeftButtonToCancel();
  void setLeftButtonToBack();
  void hideEditingBanners();
  /// Hands what is being typed in a made page's pane to the pane's delegate, as the end of its
  /// editing would, without ending it.
  void handOverTyping();
  /// Brings the page control and every colour up to date for the current scroll position.
  void updateColor();

  void menuPressed();
  void backPressed();
  /// Pins every page to the window's width again after a size change.
  void ViewDidTransitionRectToSize();
  /// Follows a turn of the device: pins the pages again and returns to the same visible position.
  void rotated();

  // Position terms, read from the scroll view.
  std::int64_t visiblePosition() const;
  /// The visible position the form rests at, or is on its way to while a turn still scrolls: a
  /// second turn goes on from there.
  std::int64_t headingPosition() const;
  double scrollFraction() const;
  std::int64_t visiblePageCount() const;
  /// The host index of the shown page at visible position `position`; the last index when there
  /// is none (−1 without pages).
  std::int64_t pageOfVisiblePosition(std::int64_t position) const;
  std::int64_t currentPage() const;

  void layoutSubviews() override;
  void scrollViewDidScroll(platform::ui::ScrollView& scrollView) override;

  // The pages' side (VLOPageDelegate).
  void pageButtonPressedWith(VLOPage& page, VLOPageButton type) override;
  void titleSubtitlePressedwith(VLOPage& page) override;
  void statusPressedFor(VLOPage& pane) override;
  void VLOPaneMoveLeft() override;
  void VLOPaneMoveRight() override;

  // The page control's side (VLOPageControlDelegate).
  void VLOPageControlMoveLeft() override;
  void VLOPageControlMoveRight() override;
  void VLOPageControlThumbPressed() override;
  void VLOPageControlTotalPagesPressed() override;

private:
  void buildPages();
  /// The page of that index with its pane, pinned to the window's width; none when the host makes
  /// none.
  VLOPage* makePage(std::int64_t index, double width);
  void placePane(std::int64_t index, VLOPage& page);
  /// The page of that index, made now when it is not yet.
  VLOPage* reachPage(std::int64_t index);
  /// Makes the next pages not made yet on a later idle turn of the main queue.
  void scheduleIdleBuild();
  void buildNextPage();
  /// Whether the page at that index is shown and not made yet: one the turns beside the user make.
  bool isMadeAheadOfReach(std::size_t index) const;
  /// The row index of the page the form rests at or heads to, by the rows as they are shown.
  std::optional<std::size_t> rowOnView() const;
  /// Shows the page of that row index at once at its visible position, once rows came or went.
  void keepOnView(std::size_t row);
  /// The page or the blank in the row at that index.
  platform::ui::View* rowView(std::size_t index) const;
  void pinPageWidths();
  void scrollToVisiblePosition(std::int64_t position, bool animated = true);
  void movePaneFocus(std::int64_t position, const char* name);
  void setLeftButton(platform::graphics::Image image, const char* guardLine);
  std::shared_ptr<platform::ui::BarButtonItem> barButton(platform::graphics::Image image,
                                                         void (VLOPages::*action)());
  void colorPage(std::int64_t index, const platform::graphics::Color& titleColor,
                 const std::pair<platform::graphics::Color, platform::graphics::Color>& buttonColors);
  void crossFade(std::int64_t current, std::int64_t next, double fraction);

  VLOPagesDelegate* delegate_ = nullptr;
  std::vector<QPointer<VLOPage>> pages_;
  /// Pages built when reached: the blank holding the place of each page not made yet.
  std::vector<QPointer<platform::ui::View>> blanks_;
  Reach reach_;
  int building_ = 0;
  /// Counts the builds of the form: a turn queued for an earlier one makes nothing.
  std::uint64_t generation_ = 0;
  std::size_t nextIdlePage_ = 0;
  bool idleBuildQueued_ = false;
  platform::ui::ViewController* host_ = nullptr;
  bool showsPageControl_ = false;
  platform::foundation::Observation transitionObserver_;
  platform::foundation::Observation rotationObserver_;
};

} // namespace vlo
