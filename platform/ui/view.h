#pragma once

// The retained view tree. A `View` is a QWidget whose geometry is kept in points as doubles:
// `bounds` (its own coordinate system), `center` (where its anchor point sits in the superview)
// and the layer's transform; `frame` is derived from them. Subviews are child widgets, owned by
// their superview through Qt parenting; `removeFromSuperview` hands ownership back to the caller.
//
// Drawing is our own (see layer.h): the superview paints each subview's shadow, the view paints
// its background, gradients, content (`draw`) and border. Qt clips a child widget to its parent's
// rectangle, so subviews that reach outside their superview are cut there even without clipping.
// Qt places child widgets by rectangles only, so a view scaled or rotated by its transform draws
// its whole subtree itself through that transform, and the widgets inside stay hidden; hit
// testing and coordinate conversion follow the transforms of every ancestor.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include <QWidget>

#include "platform/graphics/color.h"
#include "platform/graphics/geometry.h"
#include "platform/ui/animator.h"
#include "platform/ui/forward.h"
#include "platform/ui/gesture_recognizer.h"
#include "platform/ui/layer.h"
#include "platform/ui/layout_anchor.h"
#include "platform/ui/touch.h"

namespace platform::ui {

/// The view's bounds inset by its layout margins, as anchors for constraints.
class LayoutMarginsGuide {
public:
  explicit LayoutMarginsGuide(View* view) : view_(view) {}
  LayoutAnchor leadingAnchor() const { return {view_, LayoutAttribute::leading, true}; }
  LayoutAnchor trailingAnchor() const { return {view_, LayoutAttribute::trailing, true}; }
  LayoutAnchor topAnchor() const { return {view_, LayoutAttribute::top, true}; }
  LayoutAnchor bottomAnchor() const { return {view_, LayoutAttribute::bottom, true}; }
  LayoutAnchor widthAnchor() const { return {view_, LayoutAttribute::width, true}; }
  LayoutAnchor heightAnchor() const { return {view_, LayoutAttribute::height, true}; }
  LayoutAnchor centerXAnchor() const { return {view_, LayoutAttribute::centerX, true}; }
  LayoutAnchor centerYAnchor() const { return {view_, LayoutAttribute::centerY, true}; }

private:
  View* view_;
};

class View : public QWidget {
public:
  /// A component of `intrinsicContentSize` that the view does not have.
  static constexpr double noIntrinsicMetric = -1;

  explicit View(graphics::Rect frame = {});
  ~View() override;
  View(const View&) = delete;
  View& operator=(const View&) = delete;

  // Geometry, in points.
  graphics::Rect frame() const;
  /// Sets the bounds size and moves the center so that the frame is `frame` (with the identity
  /// transform; under another transform only the center and size follow).
  void setFrame(graphics::Rect frame);
  graphics::Rect bounds() const { return bounds_; }
  void setBounds(graphics::Rect bounds);
  graphics::Point center() const { return center_; }
  void setCenter(graphics::Point center);

  // Appearance.
  double alpha() const { return alpha_; }
  void setAlpha(double alpha);
  bool isHidden() const { return hidden_; }
  /// Hiding ends text editing inside, as `endEditing` does.
  void setHidden(bool hidden);
  /// While hidden, the widget stays shown by Qt, moved far out of its superview's area, so that
  /// showing the view again only moves it back: Qt shows and hides every widget below one, and a
  /// table's pooled rows are hidden and shown on every reload. Everything else takes the view as
  /// hidden: nothing of it is drawn, touched or read aloud.
  void setKeepsWidgetShownWhileHidden(bool keeps);
  std::int64_t tag() const { return tag_; }
  void setTag(std::int64_t tag) { tag_ = tag; }
  std::optional<graphics::Color> backgroundColor() const { return backgroundColor_; }
  void setBackgroundColor(std::optional<graphics::Color> color);
  /// Shortcut for the layer's `masksToBounds`.
  bool clipsToBounds() const { return layer_.masksToBounds(); }
  void setClipsToBounds(bool clips) { layer_.setMasksToBounds(clips); }
  /// The colour that template images and controls of this view take: its own, else the
  /// superview's, else the default blue.
  graphics::Color tintColor() const;
  void setTintColor(std::optional<graphics::Color> color);
  Layer& layer() { return layer_; }
  const Layer& layer() const { return layer_; }

  // The tree.
  View* superview() const { return superview_; }
  /// Subviews from back to front, in the order they were added.
  const std::vector<View*>& subviews() const { return subviews_; }
  /// Adds `view` at the front; a view in another superview moves here (text editing inside it
  /// ends first).
  void addSubview(View* view);
  /// Adds `view` at the front as `addSubview` does, where its window keeps its pixels: its first
  /// frame lays what it draws over the pixels the last frame showed where it stands, and paints
  /// nothing below it again (a card fading in over a whole window repainted the list below it).
  /// What changed below since that frame is drawn first, so that those pixels are what is below.
  void addSubviewOverLastFrame(View* view);
  /// Makes a `T` from `arguments`, adds it at the front and gives it; this view owns it.
  template <class T, class... Arguments>
  T& add(Arguments&&... arguments) {
    static_assert(std::is_base_of_v<View, T>, "add makes views only");
    auto* view = new T(std::forward<Arguments>(arguments)...);
    addSubview(view);
    return *view;
  }
  void insertSubview(View* view, std::size_t index);
  void insertSubviewBelow(View* view, View* sibling);
  void insertSubviewAbove(View* view, View* sibling);
  void bringSubviewToFront(View* view);
  void sendSubviewToBack(View* view);
  /// Leaves the superview; the caller owns the view from then on (re-add it or delete it). Text
  /// editing inside ends first, without asking, as `endEditing` ends it.
  void removeFromSuperview();
  bool isDescendantOf(const View* view) const;
  /// This view or the first descendant, depth first, whose tag is `tag`.
  View* viewWithTag(std::int64_t tag);
  /// The view at the top of the tree.
  View* rootView();

  // Layout.
  /// Marks the view for layout at the next turn of the event loop.
  void setNeedsLayout();
  bool needsLayout() const { return needsLayout_; }
  /// Runs pending constraint solving and layout for this view's subtree now, until the views
  /// whose intrinsic size depends on their width were measured at the widths they got.
  void layoutIfNeeded();
  /// Places the subviews. The base version sets the frames of subviews laid out by constraints;
  /// overrides call it first.
  virtual void layoutSubviews();

  /// The size the view's content wants; `noIntrinsicMetric` for a component it does not have.
  virtual graphics::Size intrinsicContentSize() const { return {noIntrinsicMetric, noIntrinsicMetric}; }
  /// Whether `intrinsicContentSize` is measured at the current width (wrapping text): a layout
  /// pass that gives the view a new width measures it again and solves again.
  virtual bool intrinsicContentSizeDependsOnWidth() const { return false; }
  /// Tells constraint layout that the intrinsic size changed.
  void invalidateIntrinsicContentSize();
  /// The size that best fits `size`; the base view keeps its current size.
  virtual graphics::Size sizeThatFits(graphics::Size size) const;
  /// Resizes the view to `sizeThatFits` of its current size, keeping its origin.
  void sizeToFit();
  /// Whether constraints of this view place it (false) or its frame is fixed by code (true).
  bool translatesAutoresizingMaskIntoConstraints() const { return translatesFrame_; }
  void setTranslatesAutoresizingMaskIntoConstraints(bool translates);

  // Constraint layout (see layout_engine.h).
  LayoutAnchor leadingAnchor() { return {this, LayoutAttribute::leading}; }
  LayoutAnchor trailingAnchor() { return {this, LayoutAttribute::trailing}; }
  LayoutAnchor topAnchor() { return {this, LayoutAttribute::top}; }
  LayoutAnchor bottomAnchor() { return {this, LayoutAttribute::bottom}; }
  LayoutAnchor widthAnchor() { return {this, LayoutAttribute::width}; }
  LayoutAnchor heightAnchor() { return {this, LayoutAttribute::height}; }
  LayoutAnchor centerXAnchor() { return {this, LayoutAttribute::centerX}; }
  LayoutAnchor centerYAnchor() { return {this, LayoutAttribute::centerY}; }
  LayoutMarginsGuide layoutMarginsGuide() { return LayoutMarginsGuide(this); }
  /// 8 points on every side by default.
  graphics::EdgeInsets layoutMargins() const { return layoutMargins_; }
  void setLayoutMargins(graphics::EdgeInsets margins);
  /// How strongly the view resists growing beyond its intrinsic size (250 by default).
  double contentHuggingPriority(LayoutAxis axis) const { return hugging_[axisIndex(axis)]; }
  void setContentHuggingPriority(double priority, LayoutAxis axis);
  /// How strongly the view resists shrinking below its intrinsic size (750 by default).
  double contentCompressionResistancePriority(LayoutAxis axis) const { return compression_[axisIndex(axis)]; }
  void setContentCompressionResistancePriority(double priority, LayoutAxis axis);
  /// Asks for `updateConstraints` before the next solve.
  void setNeedsUpdateConstraints();
  /// Makes or remakes constraints the view manages itself; runs before the next solve after
  /// `setNeedsUpdateConstraints`.
  virtual void updateConstraints() {}
  /// The size the view's constraints give it at `target`'s width (kept when above 0; a wish at
  /// priority 50 otherwise, as the height always is): the smallest height the content needs with
  /// a height of 0, the largest it allows with a large one. Wrapping text is measured at the
  /// width it gets. The view keeps its frame; its subviews are laid out again at the next pass.
  graphics::Size systemLayoutSizeFitting(graphics::Size target);

  // Events.
  bool isUserInteractionEnabled() const { return userInteractionEnabled_; }
  void setUserInteractionEnabled(bool enabled);
  /// A modal view on its way out (an alert, a card, a sheet closing): until it is gone it takes
  /// every press inside it, as drawn or not, and nothing of it or behind it answers. A second click
  /// a moment after the one that closed it stays on it, even one handled after it has gone, and the
  /// second click of a double click whose first closed it reaches nothing at all (`ExitPresses`).
  void setLeaving(bool leaving);
  bool isLeaving() const { return leaving_; }
  /// Whether `point` (in this view's bounds coordinates) lies inside the view.
  virtual bool pointInside(graphics::Point point) const;
  /// The front-most visible, interactive view at `point` (bounds coordinates) in this subtree.
  View* hitTest(graphics::Point point);
  /// Attaches a recognizer; the view owns it from then on.
  void addGestureRecognizer(std::shared_ptr<GestureRecognizer> recognizer);
  void removeGestureRecognizer(GestureRecognizer* recognizer);
  const std::vector<std::shared_ptr<GestureRecognizer>>& gestureRecognizers() const { return recognizers_; }
  /// The view's own touch handlers, for the touches that start on it (window coordinates).
  /// Cancelled comes with no touches when a gesture recognizer took the sequence over.
  virtual void touchesBegan(const std::vector<Touch>& touches);
  virtual void touchesMoved(const std::vector<Touch>& touches);
  virtual void touchesEnded(const std::vector<Touch>& touches);
  virtual void touchesCancelled(const std::vector<Touch>& touches);

  /// Answers a request for a context menu at `location` (bounds coordinates of the view that holds
  /// the handler) by showing one, opening a row's actions or the like; false passes the request on.
  using ContextMenuHandler = std::function<bool(View& view, graphics::Point location)>;
  /// A right click, the menu key or a long press over this view or over a subview that does
  /// not answer comes here. The view keeps a long-press recognizer while it has a handler.
  void setContextMenuHandler(ContextMenuHandler handler);
  /// Asks this view's handler, then its superviews' in turn; true when one answered.
  bool requestContextMenu(graphics::Point location);

  /// Ends text editing in this subtree by taking keyboard focus away, without asking the input's
  /// delegate (it is still told); true when nothing was editing or editing ended. Destroying a
  /// view stops editing inside it without telling the delegate.
  bool endEditing();

  // Coordinates. A null view stands for the window: the coordinates of the root's superview.
  graphics::Point convertPoint(graphics::Point point, const View* to) const;
  graphics::Point convertPointFrom(graphics::Point point, const View* from) const;
  graphics::Rect convertRect(graphics::Rect rect, const View* to) const;
  /// Bounds coordinates (as shown, animations included) to this widget's pixel coordinates.
  QTransform toWidget() const;

  // Animation (see animator.h). The getters above give the view's own values; while an
  // animation runs, the presented ones are what is on screen.
  static void animate(double duration, const std::function<void()>& animations,
                      Animator::Completion completion = {});
  static void animate(double duration, double delay, AnimationOptions options,
                      const std::function<void()>& animations, Animator::Completion completion = {});
  static void animateSpring(double duration, double delay, double damping, double initialVelocity,
                            AnimationOptions options, const std::function<void()>& animations,
                            Animator::Completion completion = {});
  graphics::Point presentedCenter() const;
  graphics::Rect presentedBounds() const;
  graphics::Rect presentedFrame() const;
  double presentedAlpha() const;
  const QTransform& presentedTransform() const;
  AnimatedValue animatedValue(AnimatedProperty property, bool presented) const;

  /// Schedules a repaint of what shows this view: its widget, or the ancestor that draws it.
  void update();
  /// Qt's repaint of a part of the widget; like `update`, it tells the views above of the change.
  void update(const QRect& rect);
  void update(const QRegion& region);
  void update(int x, int y, int width, int height) { update(QRect(x, y, width, height)); }

  /// Called once on every view a nib made, after the nib's builder has made them all and connected
  /// their outlets.
  virtual void awakeFromNib() {}

  /// Paints the whole subtree into an image of its bounds size (for tests and snapshots).
  QImage renderedImage(double scale = 1.0);
  /// The same into `image`, whose pixels are kept where it has that size already: a picture drawn
  /// again and again maps no new memory each time, as a window's backing store does not.
  void renderInto(QImage& image, double scale = 1.0);

protected:
  /// Called when a subview was hidden or shown.
  virtual void didChangeHiddenOfSubview(View& subview);
  /// Called before a subview leaves, also when it is being destroyed.
  virtual void willRemoveSubview(View& subview);
  /// Called when `tintColor()` may have changed: this view's or an ancestor's tint was set, or the
  /// view moved to another superview. Views that keep a colour made from the tint refresh it here.
  virtual void tintColorDidChange() {}
  /// Draws the view's own content between its gradients and its border, in bounds coordinates.
  virtual void draw(QPainter& painter, const graphics::Rect& rect);
  void paintEvent(QPaintEvent* event) override;
  /// The one entry for input: mouse and touch events become touches for the dispatcher.
  bool event(QEvent* event) override;

private:
  friend class Animator;
  friend class Layer;
  friend class LayoutEngine;
  friend class LastFrameStand;
  class FadeEffect;
  struct Presentation {
    std::optional<graphics::Point> center;
    std::optional<graphics::Rect> bounds;
    std::optional<double> alpha;
    std::optional<std::optional<graphics::Color>> backgroundColor;
    std::optional<QTransform> transform;
  };
  void setPresentation(AnimatedProperty property, const std::optional<AnimatedValue>& value);
  /// Places the widget; `subviewsMoved` places the subviews' widgets too, as a change of the bounds
  /// origin or of the transform moves them. A new center or size leaves them where they are.
  /// `pictureChanged`: what the view paints in its widget changed too, not only where it stands.
  void showGeometry(bool subviewsMoved = true, bool pictureChanged = true);
  void placeSubviewWidgets();
  /// Raises the change count of this view and of every view above it: what their widgets paint
  /// may have changed.
  void subtreeChanged();
  /// The repaint `update` schedules, without raising the change count (the view only moved or faded).
  void requestRepaint();
  /// Raises the change counts that a Qt event tells of: a change of the widget's look (palette,
  /// font, style, focus, children) changes its picture; one of its place, its superview's.
  void noteQtChange(const QEvent& event);
  graphics::Point windowPoint(QPointF widgetPoint) const;
  bool pointerZoomEvent(QEvent* event);
  /// A right click or the menu key: a context-menu request from the front-most view there.
  bool contextMenuRequestEvent(QEvent* event);
  QTransform mapping(graphics::Point center, const graphics::Rect& bounds, const QTransform& transform) const;
  QTransform presentedToSuperview() const;
  /// Shows the new geometry and repaints the superview where the view showed before (`shownBefore`,
  /// its `footprint` then) and shows now; all of it when that is not known.
  void geometryChanged(bool sizeChanged, bool subviewsMoved = true,
                       std::optional<QRectF> shownBefore = std::nullopt);
  /// Repaints the superview where the view showed before (`shownBefore`) and shows now; all of it
  /// when either is not known.
  void updateSuperviewWhereShown(std::optional<QRectF> shownBefore);
  /// Where this view and what it draws of its subtree may paint, in its bounds coordinates (as
  /// shown): its bounds, as Qt cuts a widget's painting at its rectangle; a subtree an ancestor
  /// draws through a transform reaches as far as its subviews. None when a shape sublayer's
  /// drawing cannot be bounded so.
  std::optional<QRectF> drawnArea() const;
  /// The same with the view's shadow, in the superview's bounds coordinates.
  std::optional<QRectF> footprint() const;
  /// Schedules a repaint of `area` (bounds coordinates) of what shows this view: mapped to the
  /// widget that paints it while the transforms in between are scales at most, else all of it.
  void updateArea(const QRectF& area);
  void restack();
  /// Puts `view`'s widget at its place in drawing order after it came to `subviews_[index]`.
  void stackSubview(View* view, std::size_t index, bool newlyParented);
  /// Subviews back to front as drawn and hit: by z position, then in subview order.
  std::vector<View*> subviewsInDrawingOrder() const;
  /// The same without a copy while no subview has a z position; `sorted` holds the copy otherwise.
  const std::vector<View*>& subviewsInDrawingOrder(std::vector<View*>& sorted) const;
  void subviewZPositionChanged(double from, double to);
  void detachFromSuperview();
  /// The superview's side of `detachFromSuperview`, for a view being destroyed: Qt takes the
  /// widget out of its parent as it deletes it.
  void leaveSuperviewForGood();
  /// The subview drawn right above `view` (at `index` of the subviews); null when it is on top.
  View* drawnAbove(const View& view, std::size_t index) const;
  void scheduleLayoutPass();
  void layoutSubtree();
  /// Moves the subviews placed by constraints, and theirs, to their solved frames.
  void placeSubviewsAtSolvedFrames();
  /// Repaints this view and tells it and the subviews that take its tint of the change.
  void inheritedTintChanged();
  void applyAlpha();
  void applyClip();
  /// Whether this view draws its subviews itself (Qt cannot place them under its transform).
  bool drawsSubviews() const;
  void setDrawnBySuperview(bool drawn);
  void showWidget();
  /// Hidden, with its widget kept shown out of sight (`setKeepsWidgetShownWhileHidden`).
  bool widgetWaitsOutOfSight() const;
  /// Where the widget stands in its superview's widget, whose subviews are offset by `superviewOffset`.
  QRect widgetGeometry(QPointF superviewOffset) const;
  /// Whether this view's widget and those below it can be painted in the superview's paint pass:
  /// views only, shown by Qt at their rectangles, without an effect. A widget Qt takes as opaque
  /// cannot (Qt leaves its rectangle out of the superview's pass) unless `evenIfOpaque`.
  bool paintableInSuperview(bool evenIfOpaque = false) const;
  /// The same but for an effect on this view itself: what a fade draws of it is its own paint pass.
  bool paintsItsSubtreeAlone(bool evenIfOpaque = false) const;
  /// Hidden, or faded out wholly: it and all below it show nothing, whatever paints them.
  bool showsNothing() const;
  /// Keeps Qt from painting the widget (its superview's pass paints it), or lets it again.
  void setPaintedBySuperview(bool painted);
  /// Tells whether the superview's pass leaves this widget to Qt for more than its being opaque.
  void setLeftToQt(bool left);
  /// Whether Qt may take the widget as opaque: painted in a pass of its own, its background
  /// covers every pixel of its rectangle at full strength, and no effect draws it.
  bool opaqueToQt() const;
  /// Tells Qt whether the widget is opaque, so that a repaint of it alone paints no widget below.
  void refreshOpacity();
  /// The same for every widget of the subtree, with `leftToQt` set on each first when given.
  void refreshOpacityOfSubtree(std::optional<bool> leftToQt = std::nullopt);
  /// The subviews this view's paint pass paints in place of Qt, in drawing order.
  std::vector<View*> subviewsPaintedHere();
  /// Paints this view's widget and those below it as Qt would, each clipped to its part of `clip`
  /// (the painter's coordinates; the superview's widget at `superviewOrigin`). `paintersLook`:
  /// the painter's pen, background and font are those of the superview's widget.
  void paintWidgetInPlace(QPainter& painter, QPoint superviewOrigin, const QRegion& clip, bool paintersLook);
  /// This widget's paint pass over `region`, with `inPlace` its subviews painted here.
  void paintPass(QPainter& painter, const QRegion& region, const std::vector<View*>& inPlace);
  /// Whether the view's layer shows anything (its fill, sublayers, border, its subviews' shadows).
  bool showsLayer() const;
  void pinScreenWhileOffscreen();
  /// `coveredLater`: pixels of this widget that views painted after it in the same pass fill
  /// opaquely, which a square background on whole pixels leaves out.
  void paintLayer(QPainter& painter, const QRegion& coveredLater = QRegion());
  /// The pixels of this widget that the views painted in place (`inPlace`, within `region`) fill
  /// opaquely; the painter in this view's bounds coordinates.
  QRegion coverOfPass(const QPainter& painter, const QRegion& region,
                      const std::vector<View*>& inPlace) const;
  /// Adds to `cover` what this view and those below it, painted in place within `clip` with the
  /// painting view's widget at `painting`'s origin and this view's superview widget at
  /// `superviewOrigin`, fill opaquely.
  void addOpaqueCover(const QPainter& painter, const View& painting, QPoint superviewOrigin,
                      const QRegion& clip, QRegion& cover) const;
  /// Clips to the outline; `onPixels` when it is a rectangle on whole device pixels.
  void clipToOutline(QPainter& painter, bool onPixels) const;
  void paintSubviews(QPainter& painter, const QRegion& visible, bool whole);
  /// Whether `subview`, drawn with `toDevice` mapping this view's bounds coordinates, may paint
  /// within `visible`.
  static bool mayShowIn(const View& subview, const QTransform& toDevice, const QRegion& visible);
  void paintTree(QPainter& painter, const QRegion& visible);
  void paintChildWidgets(QPainter& painter);
  /// Paints the shadow of `subview`, with `toDevice` mapping this view's bounds coordinates.
  void paintShadow(QPainter& painter, const View& subview, const QTransform& toDevice,
                   const QRegion& visible);
  /// Bounds coordinates to the superview's bounds coordinates.
  QTransform toSuperview() const;
  /// Where the origin of this view's untransformed bounds space lies in its widget.
  QPointF subviewOffset() const;

  static constexpr std::size_t axisIndex(LayoutAxis axis) { return axis == LayoutAxis::horizontal ? 0 : 1; }

  /// Kept beside the Qt parent, which may be a widget that is no view: layout walks up often.
  View* superview_ = nullptr;
  /// The number of the layout engine's record of this view, which layout reads at every step.
  mutable std::uint32_t layoutRecord_ = UINT32_MAX;
  graphics::Rect bounds_;
  graphics::Point center_;
  graphics::EdgeInsets layoutMargins_{8, 8, 8, 8};
  double hugging_[2] = {250, 250};
  double compression_[2] = {750, 750};
  double alpha_ = 1;
  bool hidden_ = false;
  bool keepsWidgetShownWhileHidden_ = false;
  bool userInteractionEnabled_ = true;
  bool leaving_ = false;
  double leavingSince_ = 0; // on the animator's clock
  bool needsLayout_ = true;
  /// This view or one below it needs layout; every view above such a view has it too, so that a
  /// layout pass walks down only where there is work (a collection's waiting cells have none).
  bool subtreeNeedsLayout_ = true;
  bool layoutScheduled_ = false;
  bool translatesFrame_ = true;
  /// Under a scale or rotation of an ancestor: the widget stays hidden and the nearest ancestor
  /// shown by Qt draws this view.
  bool drawnBySuperview_ = false;
  /// The widget is shown, but the superview's paint pass paints it: Qt's painting of it is off.
  bool paintedBySuperview_ = false;
  /// The superview's last pass left the widget to Qt, as a widget it cannot paint in place (one
  /// drawn above such a widget, or one with a text editor or fade inside): only such a widget
  /// may be opaque to Qt, which then paints its rectangle in no pass below.
  bool leftToQt_ = false;
  /// Added over the window's last frame, whose pixels it is drawn on until that window's next frame
  /// (see last_frame_stand.h).
  bool standsOnLastFrame_ = false;
  /// A window without a native window keeps the screen its first paint found (see paintEvent).
  bool screenPinned_ = false;
  /// Raised by every change of what this view's widget paints, its subviews' included (see
  /// `subtreeChanged`): a fading view keeps the picture it painted while the count stands.
  std::uint64_t changes_ = 0;
  std::int64_t tag_ = 0;
  std::optional<graphics::Color> backgroundColor_;
  std::optional<graphics::Color> tintColor_;
  Layer layer_;
  Presentation presentation_;
  std::vector<View*> subviews_;
  /// How many subviews have a z position other than 0; while none do, drawing order is subview
  /// order and insertion needs no sorting.
  std::size_t subviewsOffZeroZ_ = 0;
  std::vector<std::shared_ptr<GestureRecognizer>> recognizers_;
  ContextMenuHandler contextMenuHandler_;
  std::shared_ptr<GestureRecognizer> contextMenuPress_;
};

} // namespace platform::ui
