#pragma once

// Modal presentation. A presented controller's view is laid over the top of the view tree of its
// presenter: full screen covers all of it, a sheet is a card over a dimmed backdrop. Animated
// presentations slide the view up from the bottom edge and dismissals slide it back down
// (animator.h, so a test clock steps them); completions run once the view is in place or gone.
// The presenter is always a root-most controller (a child presents through its top ancestor),
// and the chain root → presented → presented … ends at the top-most controller, the host that
// modal views put themselves on.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QPointer>

#include "platform/graphics/geometry.h"
#include "platform/ui/forward.h"
#include "platform/ui/view.h"

namespace platform::ui {

enum class ModalPresentationStyle : std::uint8_t {
  /// The platform's choice: a sheet.
  automatic,
  fullScreen,
  pageSheet,
  /// A box beside its anchor on a tablet; a sheet on a phone.
  popover,
};

/// Where a popover's arrow points from the box: up to an anchor above it, down to one below.
/// `unknown` until shown as a popover, and when shown as a sheet.
enum class PopoverArrowDirection : std::uint8_t { unknown, up, down };

/// How far a sheet rises: half the container's height, or all of it below a top margin.
enum class SheetDetent : std::uint8_t { medium, large };

/// The settings of a sheet presentation.
class SheetPresentationController {
public:
  /// The heights the sheet may take; it rests at the largest. Never empty: an empty list keeps
  /// the large detent.
  const std::vector<SheetDetent>& detents() const { return detents_; }
  void setDetents(std::vector<SheetDetent> detents);
  /// The sheet's frame inside a container of `container` size.
  graphics::Rect frameInContainer(graphics::Size container) const;

  /// Space left above a large sheet; a sheet is at most this wide, centred, on a wide container.
  static constexpr double topMargin = 40;
  static constexpr double maximumWidth = 704;
  /// Opacity of the black backdrop behind a sheet.
  static constexpr double dimmingAlpha = 0.4;

private:
  std::vector<SheetDetent> detents_{SheetDetent::large};
};

/// The anchor of a popover: a bar button item, or a rectangle of a view. The box stands under the
/// anchor when it fits there, else above it, kept inside the container.
class PopoverPresentationController {
public:
  std::shared_ptr<BarButtonItem> barButtonItem() const { return barButtonItem_; }
  void setBarButtonItem(std::shared_ptr<BarButtonItem> item) { barButtonItem_ = std::move(item); }
  View* sourceView() const { return sourceView_; }
  /// Observed, not owned.
  void setSourceView(View* view) { sourceView_ = view; }
  /// In the source view's bounds coordinates; none means all its bounds.
  std::optional<graphics::Rect> sourceRect() const { return sourceRect_; }
  void setSourceRect(std::optional<graphics::Rect> rect) { sourceRect_ = rect; }
  PopoverArrowDirection arrowDirection() const { return arrowDirection_; }

  /// The box's size, and the room between it and the anchor or the container's edges.
  static constexpr graphics::Size contentSize{320, 480};
  static constexpr double margin = 10;

private:
  friend class PresentationController;
  /// The anchor in `container`'s coordinates: the item's view in a navigation bar there, else
  /// the source rectangle; none without either.
  std::optional<graphics::Rect> anchorIn(View& container) const;
  /// Places the box for the anchor and sets the arrow; centred without an anchor.
  graphics::Rect frameIn(View& container);

  std::shared_ptr<BarButtonItem> barButtonItem_;
  QPointer<View> sourceView_;
  std::optional<graphics::Rect> sourceRect_;
  PopoverArrowDirection arrowDirection_ = PopoverArrowDirection::unknown;
};

/// One modal presentation: what is presented, by whom, and the views that show it. Owned by the
/// presenter for as long as the presentation lasts. A sheet follows a finger that drags it down
/// and is dismissed when let go far enough or fast enough; a popover goes when the user taps
/// outside it.
class PresentationController {
public:
  using Completion = std::function<void()>;
  /// Seconds that the slide in or out takes.
  static constexpr double transitionDuration = 0.3;

  /// Starts presenting `presented` over `presenter` (a root-most controller presenting nothing).
  static void present(ViewController& presenter, std::shared_ptr<ViewController> presented, bool animated,
                      Completion completion);
  ~PresentationController();
  PresentationController(const PresentationController&) = delete;
  PresentationController& operator=(const PresentationController&) = delete;

  ViewController& presented() const { return *presented_; }
  bool isFullScreen() const { return fullScreen_; }
  bool isPopover() const { return popover_; }
  /// Of the sheet's height: a drag let go further down dismisses it.
  static constexpr double dismissalFraction = 0.3;
  /// Points per second downward: a drag let go faster dismisses it however far it went.
  static constexpr double dismissalSpeed = 1000;
  /// Takes the presented controller (and everything above it) off screen, then ends the
  /// presentation: the presenter drops this object, and `completion` runs last.
  void dismiss(bool animated, Completion completion);
  /// Re-places the views for a container that takes `size`.
  void containerDidResize(graphics::Size size);

private:
  friend View* topMostPresentedView(const View& root);
  PresentationController(ViewController& presenter, std::shared_ptr<ViewController> presented);
  /// Where the presented view rests in a container of `container` size.
  graphics::Rect presentedFrame(graphics::Size container) const;
  graphics::Size containerSize() const;
  void show(bool animated, Completion completion);
  void finishPresenting(bool animated, const Completion& completion);
  void finishDismissing(bool animated, const Completion& completion);
  void slide(bool in, const std::function<void()>& done);
  void fade(bool in, const std::function<void()>& done);
  /// Runs `body` only while this presentation is still its presenter's.
  std::function<void()> guarded(std::function<void()> body);
  void attachDismissGestures();
  void sheetDragged(PanGestureRecognizer& pan);

  ViewController* presenter_;
  std::shared_ptr<ViewController> presented_;
  bool fullScreen_ = false;
  bool popover_ = false;
  bool transitioning_ = false;
  QPointer<View> container_;
  QPointer<View> dimming_;
  std::shared_ptr<PanGestureRecognizer> sheetDrag_;
};

/// The top-most controller from `root`: `root`, then what it presents, and so on to the last.
/// Null for a null root.
ViewController* topMostViewController(ViewController* root);
/// The view of the last controller presented over the tree of `root` that is still on screen
/// there (the screen the user works in); null when nothing is presented there.
View* topMostPresentedView(const View& root);

} // namespace platform::ui
