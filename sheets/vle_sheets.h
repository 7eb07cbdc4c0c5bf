#pragma once

// Several sheets side by side as horizontally scrolling pages under an optional header. The
// container dresses its host's navigation bar (menu or cancel on the left, previous and next page
// on the right, a character-name button as the title), pulls page colours and the content of every
// section from its delegate, blends the page colour while the user scrolls, treats scrolling past
// either end as a request for the menu, hides the pages while the app is in the background and
// shows a loading cover on request.
//
// Invariants: page i is the i-th arranged subview of `stack`, tagged i, as wide as `mainScroll`
// and at horizontal offset i × that width; every page sits five superviews below the container
// (page, `stack`, `mainScroll`, the page area, `contentView`), where a sheet looks for its pager.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QPointer>

#include "platform/foundation/notification_center.h"
#include "platform/graphics/color.h"
#include "platform/ui/appearance_observation.h"
#include "platform/ui/forward.h"
#include "platform/ui/scroll_view_delegate.h"
#include "platform/ui/view.h"
#include "sheets/vle_content.h"
#include "sheets/vle_delegate.h"
#include "sheets/vle_sheet.h"
#include "sheets/vle_sheets_delegate.h"

namespace vle {

class VLEButton;
class VLELoading;

class VLESheets : public platform::ui::View, public platform::ui::ScrollViewDelegate, public VLESheetPager {
public:
  explicit VLESheets(platform::graphics::Rect frame = {});
  ~VLESheets() override;

  /// False while the app is in the background.
  bool isActive = true;
  WeakDelegate<VLESheetsDelegate> delegate;
  /// Scroll events recolour the pages only while true.
  bool shouldUpdateColor = true;
  /// Scrolling more than 30 points past either end asks for the menu only while true.
  bool shouldNotifyOnBump = true;

  // Parts of the nib "VLESheets"; the content view owns them (Qt parenting).
  platform::ui::View* contentView = nullptr;
  platform::ui::ScrollView* mainScroll = nullptr;
  platform::ui::StackView* stack = nullptr;
  platform::ui::View* cover = nullptr;
  /// Holds at most one header view above the pages.
  platform::ui::StackView* header = nullptr;
  std::shared_ptr<platform::ui::LayoutConstraint> headerHeight;
  VLELoading* loader = nullptr;
  /// The navigation bar's title button; the host's navigation item owns it once shown.
  QPointer<VLEButton> characterName;
  /// The left bar button made by `setUpSheetOn`; the host's navigation item owns it.
  std::weak_ptr<platform::ui::BarButtonItem> menuBarButton;

  /// The last header height set.
  double headerHeightConstant() const override { return headerHeightConstant_; }

  // Navigation bar.

  /// Colours the controller's navigation bar (the initial colour, else the delegate's primary
  /// colour, else the default accent) and installs the menu (or cancel) button, the page arrows
  /// and a new character-name title button. Nothing happens outside a navigation controller.
  virtual void setUpSheetOn(platform::ui::ViewController* controller, bool isCancel,
                            std::optional<platform::graphics::Color> initialColor);
  /// Shows the name ("Loading..." when none) on the title button and makes it report presses;
  /// scrolling does not recolour for the next 0.7 s, after which every page reloads.
  virtual void setUp(const std::optional<std::string>& name);
  /// On the main queue: the title button's title.
  virtual void setTitle(const std::string& title);

  // Pages.

  /// Appends a page, which the container owns from then on.
  virtual VLESheet& add(std::unique_ptr<VLESheet> sheet, bool shouldReload);
  /// Takes every page away.
  virtual void flush();
  /// The page at `index`; none for no index, one out of range, or a page that is not a sheet.
  virtual VLESheet* getSheetFor(std::optional<std::int64_t> index) const;
  std::int64_t pageCount() const;
  /// The page the scroll view shows at its left edge; 0 while the scroll view has no width.
  virtual std::int64_t currentPage() const;
  /// On the main queue, scrolls to the page (clamped to the pages there are; nothing without
  /// pages): at once when `blink`, else animated.
  virtual void goTo(std::int64_t page, bool blink);
  /// `goTo(page, blink)`, then at once the sheet's own `goTo(section, element, false)`.
  virtual void goTo(std::int64_t page, std::int64_t section, std::int64_t element, bool blink);

  // Content.

  /// Asks the delegate for every section of every page.
  void refreshSheets();
  /// Asks the delegate for every section of one page; out of range does nothing.
  void refreshSheet(std::optional<std::int64_t> index);
  /// Asks the delegate for the listed sections of one page. Once every section answered, the
  /// table reloads those sections (all of it when its sections changed) and `completion` runs.
  /// A bad index logs and runs `completion` at once; an empty list does nothing.
  void refreshSheet(std::optional<std::int64_t> index, const std::vector<std::int64_t>& sections,
                    std::function<void()> completion);
  void refreshCurrentSheet();
  /// Reloads one row of one page; a bad index does nothing.
  void reloadSheet(std::optional<std::int64_t> index, std::int64_t section, std::int64_t element);
  /// Replaces or merges one element's content, then recolours; a bad index does nothing.
  void updateSheet(std::optional<std::int64_t> index, std::int64_t section, std::int64_t element,
                   const std::optional<VLEContent>& keys, bool shouldReplace, bool shouldReload);
  void updateSheetKeyContent(std::int64_t index, std::int64_t section, std::int64_t element,
                             const VLEKeyContent& contentKeys, bool shouldReplace, bool shouldReload);

  // Appearance.

  /// On the main queue: blends the two page colours by the scroll fraction (or `percent`) for the
  /// current page (or `pageInt`) and paints the container, its pages and its header with it.
  void updateColor(std::optional<double> percent, std::optional<std::int64_t> pageInt,
                   bool includeNavigationBar);
  /// Fades the cover in (`isHiding`) or, after `delay`, out; then recolours.
  virtual void showCover(double delay, bool isHiding, bool includeNavigationBar);
  virtual void configureDarkMode();
  /// On the main queue: the loading cover ("Loading...", "One moment please...") and no touches.
  void startLoader();
  /// On the main queue: fades the loading cover out and takes touches again.
  void stopLoader();

  // Header.

  /// Makes the view the header's only view; the header owns it.
  void setSheetHeader(std::unique_ptr<platform::ui::View> view);
  void setSheetHeaderHeight(double height);
  platform::ui::View* getSheetHeaderView() const;

  // Actions of the bar buttons.

  void menuPressed();
  void characterNamePressed(platform::ui::Control& sender);
  void previousPressed();
  void forwardPressed();
  void backPressed();

  void applicationDidEnterBackground();
  void applicationDidBecomeActive();

  void scrollViewDidScroll(platform::ui::ScrollView& scrollView) override;
  void scrollViewDidEndDecelerating(platform::ui::ScrollView& scrollView) override;
  void layoutSubviews() override;

private:
  void commonInit();
  /// Sizes the stack and the scroll view's content to the pages, one scroll-view width each.
  void placeStack();
  void observeApplication();
  /// The page under the offset; 0 while the scroll view has no width.
  std::int64_t pageAt(double offset) const;
  double fractionScrolled() const;
  void applyColor(const platform::graphics::Color& color, bool includeNavigationBar);
  void requestSections(std::int64_t index, VLESheet& sheet, const std::vector<std::int64_t>& sections,
                       std::function<void()> completion);
  void styleCharacterName(VLEButton& button) const;
  void fadeCoverOut(double delay, bool includeNavigationBar);
  std::vector<std::int64_t> allSections(const VLESheet& sheet) const;

  double headerHeightConstant_ = 0;
  /// The title button before a navigation bar takes one.
  std::unique_ptr<VLEButton> unplacedCharacterName_;
  std::vector<platform::foundation::Observation> applicationObservers_;
  platform::ui::AppearanceObservation appearance_;
};

} // namespace vle
