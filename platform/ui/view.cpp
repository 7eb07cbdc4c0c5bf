#include "platform/ui/view.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include <QApplication>
#include <QContextMenuEvent>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QScreen>
#include <QTabletEvent>
#include <QThreadPool>
#include <QTouchEvent>
#include <QVector2D>
#include <QWheelEvent>

#include "platform/foundation/assert.h"
#include "platform/foundation/log.h"
#include "platform/ui/accessible_view.h"
#include "platform/ui/animator.h"
#include "platform/ui/appearance.h"
#include "platform/ui/exit_presses.h"
#include "platform/ui/fade_picture_memory.h"
#include "platform/ui/gradient_layer.h"
#include "platform/ui/kept_edge.h"
#include "platform/ui/last_frame_stand.h"
#include "platform/ui/layer_only_classes.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/layout_engine.h"
#include "platform/ui/long_press_gesture_recognizer.h"
#include "platform/ui/shadow_cache.h"
#include "platform/ui/text_input_session.h"
#include "platform/ui/touch_dispatcher.h"
#include "platform/ui/whole_pixels.h"
#include "platform/ui/widget_clip.h"

namespace platform::ui {

using graphics::Point;
using graphics::Rect;
using graphics::Size;

namespace {

struct DueLayoutPasses {
  std::vector<QPointer<View>> roots;
  bool posted = false;
};

DueLayoutPasses& dueLayoutPasses() {
  static DueLayoutPasses due;
  return due;
}

constexpr graphics::Color kDefaultTint = graphics::Color::fromRgb255(0, 122, 255);
// Views fainter than this are treated as invisible for touches.
constexpr double kMinimumHitAlpha = 0.01;
// How much one notch of the wheel with Ctrl zooms in.
constexpr double kWheelZoomPerNotch = 1.1;
// Where a hidden view's widget kept shown waits: far out of any superview's area, so that Qt
// neither paints it nor finds it under a pointer.
constexpr int kOutOfSight = -1'000'000;

// Qt places a child widget by a rectangle only: under a scale or rotation the subviews' widgets
// cannot show where the views are.
bool placesByRectangle(const QTransform& transform) {
  return transform.type() <= QTransform::TxTranslate;
}

// Pixels per point of a mapping, for images drawn through it.
double pixelsPerPoint(const QTransform& transform) {
  return std::max(1.0, std::sqrt(std::abs(transform.determinant())));
}

bool isWhole(qreal ratio) {
  return ratio == std::round(ratio);
}

// Whether the widget's device pixel ratio is whole. Qt takes the ratio of a widget in no shown
// window from the screen it would show on, found by searching every screen for its place: a view
// given its background before it joins a superview asks that much. When every screen's ratio is
// whole, so is the one Qt would find.
bool onWholeDevicePixelRatio(const QWidget& widget) {
  if (!widget.window()->windowHandle()) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (std::all_of(screens.cbegin(), screens.cend(),
                    [](const QScreen* screen) { return isWhole(screen->devicePixelRatio()); }))
      return true;
  }
  return isWhole(widget.devicePixelRatioF());
}

bool hasOpaqueBackground(const View& view) {
  const auto background =
      std::get<std::optional<graphics::Color>>(view.animatedValue(AnimatedProperty::backgroundColor, true));
  return background && background->alpha() >= 1;
}

// Whether the view's fill replaces every pixel within its outline: an opaque background, or an
// opaque gradient over all of it.
bool fillsOpaquely(const View& view) {
  if (hasOpaqueBackground(view)) return true;
  const Rect bounds = view.presentedBounds();
  return std::any_of(
      view.layer().sublayers().begin(), view.layer().sublayers().end(), [&](const auto& sublayer) {
        const auto* gradient = dynamic_cast<const GradientLayer*>(sublayer.get());
        return gradient && !gradient->colors().empty() && gradient->frame().toQt().contains(bounds.toQt()) &&
               std::all_of(gradient->colors().begin(), gradient->colors().end(),
                           [](const graphics::Color& color) { return color.alpha() >= 1; });
      });
}

// The pixels of an image that a view (the caster) paints over with its opaque fill after: its
// bounds within the rounded corners, less a pixel for a smoothed edge, as a cross of a tall and a
// wide rectangle that leave the corners out. Drawing the image there changes no pixel: a tile's
// shadow is mostly under its caster, and the look of its lower layer under the upper one. Empty
// unless the image lies on whole pixels and nothing shows through the view.
struct HiddenCross {
  QRect tall;
  QRect wide;
};

// Whether the caster's straight edges are filled wholly: an opaque background filled on its
// outline (no mask cuts it) whose edges lie on whole device pixels leaves no smoothed pixel there.
bool fillsToItsEdges(const View& caster, const QTransform& casterToDevice) {
  return hasOpaqueBackground(caster) && !caster.layer().masksToBounds() &&
         onWholePixels(casterToDevice, caster.presentedBounds());
}

HiddenCross hiddenUnderCaster(const QPainter& painter, const View& caster, const QTransform& casterToPainter,
                              const QTransform& imageToPainter, const QRect& image) {
  const QTransform painterToDevice = painter.transform().inverted() * painter.deviceTransform();
  const QTransform casterToDevice = casterToPainter * painterToDevice;
  const QTransform imageToDevice = imageToPainter * painterToDevice;
  const auto whole = [](double value) { return value == std::round(value); };
  if (!fillsOpaquely(caster) || caster.presentedAlpha() < 1 || painter.opacity() < 1 ||
      painter.compositionMode() != QPainter::CompositionMode_SourceOver || caster.layer().shadowPath() ||
      imageToDevice.type() > QTransform::TxTranslate || casterToDevice.type() > QTransform::TxScale ||
      !whole(imageToDevice.dx()) || !whole(imageToDevice.dy()))
    return {};
  const auto pixelsWithin = [&](double insetX, double insetY) {
    const Rect inner = caster.presentedBounds().insetBy({insetY, insetX, insetY, insetX});
    if (inner.width() <= 0 || inner.height() <= 0) return QRect();
    const QRectF device =
        casterToDevice.mapRect(inner.toQt()).translated(-imageToDevice.dx(), -imageToDevice.dy());
    const QRect pixels(
        QPoint(static_cast<int>(std::ceil(device.left())), static_cast<int>(std::ceil(device.top()))),
        QPoint(static_cast<int>(std::floor(device.right())) - 1,
               static_cast<int>(std::floor(device.bottom())) - 1));
    return pixels.intersected(image);
  };
  const double corner = caster.layer().cornerRadius() + 1;
  const double edge = fillsToItsEdges(caster, casterToDevice) ? 0 : 1;
  return {pixelsWithin(corner, edge), pixelsWithin(edge, corner)};
}

// Shown by Qt where it stands: not hidden, nor kept shown out of sight while hidden.
bool shownByQt(const View& view) {
  return !view.QWidget::isHidden() && !view.isHidden();
}

// The pixels of `view`'s look image (drawn at its bounds origin) that a subview of the same
// superview stacked above it covers with its opaque fill: Qt paints that one later.
HiddenCross coveredByLaterSibling(const QPainter& painter, const View& view, const QRect& image) {
  const View* superview = view.superview();
  if (!superview || !shownByQt(view) || !view.presentedTransform().isIdentity()) return {};
  const std::vector<View*>& siblings = superview->subviews();
  if (std::any_of(siblings.begin(), siblings.end(),
                  [](const View* sibling) { return sibling->layer().zPosition() != 0; }))
    return {};
  // Bounds coordinates to the superview's.
  const auto toSuperview = [](const View& each) {
    const Rect frame = each.presentedFrame();
    const Rect bounds = each.presentedBounds();
    return QTransform::fromTranslate(frame.minX() - bounds.minX(), frame.minY() - bounds.minY());
  };
  const QTransform superviewToPainter = toSuperview(view).inverted() * painter.transform();
  const Rect bounds = view.presentedBounds();
  const QTransform imageToPainter =
      QTransform::fromTranslate(bounds.minX(), bounds.minY()) * painter.transform();
  for (auto it = std::find(siblings.begin(), siblings.end(), &view); it != siblings.end(); ++it) {
    const View& sibling = **it;
    if (&sibling == &view || !shownByQt(sibling) || !sibling.presentedTransform().isIdentity()) continue;
    const HiddenCross covered =
        hiddenUnderCaster(painter, sibling, toSuperview(sibling) * superviewToPainter, imageToPainter, image);
    if (!covered.tall.isEmpty() || !covered.wide.isEmpty()) return covered;
  }
  return {};
}

// The parts of `image` outside `hidden` (not empty), row band by row band.
std::vector<QRect> partsAround(const QRect& image, const HiddenCross& hidden) {
  std::vector<QRect> parts;
  const auto add = [&](int left, int top, int right, int bottom) {
    const QRect part = QRect(QPoint(left, top), QPoint(right, bottom)).intersected(image);
    if (!part.isEmpty()) parts.push_back(part);
  };
  // Row bands from top to bottom, each with the span of columns it hides.
  struct Band {
    int top, bottom;
    const QRect* span;
  };
  const QRect& tall = hidden.tall;
  const QRect& wide = hidden.wide;
  const QRect outer = tall.isEmpty() ? wide : wide.isEmpty() ? tall : tall.united(wide);
  add(image.left(), image.top(), image.right(), outer.top() - 1);
  const std::vector<Band> bands = tall.isEmpty() || wide.isEmpty()
                                      ? std::vector<Band>{{outer.top(), outer.bottom(), &outer}}
                                      : std::vector<Band>{{tall.top(), wide.top() - 1, &tall},
                                                          {wide.top(), wide.bottom(), &wide},
                                                          {wide.bottom() + 1, tall.bottom(), &tall}};
  for (const Band& band : bands) {
    add(image.left(), band.top, band.span->left() - 1, band.bottom);
    add(band.span->right() + 1, band.top, image.right(), band.bottom);
  }
  add(image.left(), outer.bottom() + 1, image.right(), image.bottom());
  return parts;
}

// A fill of `rect` (bounds coordinates on whole pixels, `toWidget` a translation to the widget's)
// but for the widget's pixels `leftOut`: the same pixels where it fills.
void fillAround(QPainter& painter, const QRectF& rect, const QTransform& toWidget, const QRegion& leftOut,
                const QColor& color) {
  if (leftOut.isEmpty()) return painter.fillRect(rect, color);
  const QRegion parts = QRegion(toWidget.mapRect(rect).toRect()) - leftOut;
  // On whole pixels smoothing changes nothing, and Qt fills many rectangles at once without it.
  painter.save();
  painter.setWorldTransform(toWidget.inverted() * painter.worldTransform());
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(Qt::NoPen);
  painter.setBrush(color);
  painter.drawRects(parts.begin(), int(parts.end() - parts.begin()));
  painter.restore();
}

// The look of a plain view (its one fill: a background or a gradient, on its rounded outline)
// drawn once into an image and copied after: the tiles of a grid repeat a few looks at a
// few sizes, and filling a rounded outline costs far more than copying it. Over what is there the
// copy blends the very pixels the fill blends (the colour scaled by its coverage, and the rest
// kept by its alpha), as long as it lands on whole pixels and nothing else is drawn in between.
// A clipping view filled by one gradient is copied where its widget's mask clips the paint
// (`masked`): the look is drawn into the image through the same mask, which cuts the smoothed edge
// as on the screen, and the edge is kept apart (see kept_edge.h).
// The key holds what the look is made from; none where it cannot be copied.
std::optional<std::vector<double>> lookKey(const QPainter& painter, const Layer& layer, const Rect& bounds,
                                           const std::optional<graphics::Color>& background, bool masked) {
  const QTransform& device = painter.deviceTransform();
  const QPointF origin = device.map(bounds.origin.toQt());
  const auto whole = [](double value) { return value == std::round(value); };
  if (device.type() > QTransform::TxTranslate || !whole(origin.x()) || !whole(origin.y()) ||
      WidgetClip::clipsWithin(painter) || painter.opacity() < 1 ||
      painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
      layer.sublayers().size() + (background ? 1 : 0) != 1 || bounds.width() <= 0 || bounds.height() <= 0 ||
      layer.masksToBounds() != masked)
    return std::nullopt;
  std::vector<double> key{layer.cornerRadius(), double(layer.maskedCorners()), double(masked)};
  const auto add = [&key](std::initializer_list<double> values) { key.insert(key.end(), values); };
  // Both halves, as a double holds 53 bits only.
  const auto addColor = [&add](const graphics::Color& color) {
    const quint64 rgba = color.toQColor().rgba64();
    add({double(rgba >> 32), double(rgba & 0xffffffffU)});
  };
  add({bounds.minX(), bounds.minY(), bounds.width(), bounds.height()});
  // A square fill on whole pixels is one rectangle fill, cheaper than the copy; its image would
  // hold a screen-sized picture for a screen's background.
  if (background && layer.hasSquareCorners() && onWholePixels(painter, bounds)) return std::nullopt;
  if (background) {
    addColor(*background);
    return key;
  }
  // A gradient's pixels are copied alike where it covers them whole.
  const auto* gradient = dynamic_cast<const GradientLayer*>(layer.sublayers().front().get());
  if (!gradient || !onWholePixels(painter, gradient->frame())) return std::nullopt;
  const Rect frame = gradient->frame();
  add({frame.minX(), frame.minY(), frame.width(), frame.height(), gradient->startPoint().x,
       gradient->startPoint().y, gradient->endPoint().x, gradient->endPoint().y,
       double(gradient->colors().size())});
  for (const graphics::Color& color : gradient->colors())
    addColor(color);
  key.insert(key.end(), gradient->locations().begin(), gradient->locations().end());
  return key;
}

struct LookHash {
  std::size_t operator()(const std::vector<double>& key) const {
    std::size_t hash = key.size();
    for (double value : key)
      hash = hash * 31 + std::hash<double>()(value);
    return hash;
  }
};

struct Look {
  QImage pixels;
  /// Empty unless the look was masked.
  KeptEdge edge;
  /// The longest band of whole rows that are opaque: copying them gives what blending them gives.
  QRect opaqueRows;
};

QRect opaqueRowsOf(const QImage& image) {
  const auto opaque = [&image](int y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    return std::all_of(row, row + image.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; });
  };
  QRect longest;
  for (int y = 0; y < image.height();) {
    if (!opaque(y)) {
      ++y;
      continue;
    }
    const int first = y;
    while (y < image.height() && opaque(y))
      ++y;
    if (y - first > longest.height()) longest = QRect(0, first, image.width(), y - first);
  }
  return longest;
}

// Qt cuts a fill or a picture of about a hundred spans or more (a line is a span for each piece of
// the painted region it crosses) into pieces for its thread pool and waits for them all. Handing
// over a window-sized fill at each frame of a fade costs more than it saves on a busy or single
// core, so it goes in bands, each filled on this thread alone. A pool of one thread (a single
// processor) draws the pieces one after another while this thread waits, and the processor may go to
// another thread meanwhile: then what a frame draws large (a row's shadow, a kept look) goes in
// bands too, of fewer spans than Qt cuts. A pool of several draws a large picture sooner than this
// thread would, and keeps it.
constexpr int kLinesFilledAlone = 64;
constexpr int kSpansDrawnAlone = 95;

bool poolOfOneThread() {
  return QThreadPool::globalInstance()->maxThreadCount() <= 1;
}

/// How many lines a band may hold: a line crosses at most every piece of the painted region.
int linesDrawnAlone(QPainter& painter) {
  const QPaintEngine* engine = painter.paintEngine();
  const int pieces = engine ? std::max(1, static_cast<int>(engine->systemClip().rectCount())) : 1;
  return std::max(1, kSpansDrawnAlone / pieces);
}

void fillOnThisThread(QPainter& painter, const QRect& rect, const QBrush& brush) {
  const int lines = poolOfOneThread() ? linesDrawnAlone(painter) : kLinesFilledAlone;
  for (int top = rect.top(); top <= rect.bottom(); top += lines)
    painter.fillRect(QRect(rect.left(), top, rect.width(), std::min(lines, rect.bottom() + 1 - top)), brush);
}

/// The lines a band of a picture may hold, on a painter whose pictures this thread draws; none where
/// Qt's pool draws them.
std::optional<int> linesOfAPictureDrawnAlone(QPainter& painter) {
  if (!poolOfOneThread()) return std::nullopt;
  return linesDrawnAlone(painter);
}

/// The part `source` of `image` drawn with its top-left at `at`, as `QPainter::drawImage` draws it,
/// in bands of `alone` lines.
void drawImageInBands(QPainter& painter, QPointF at, const QImage& image, const QRect& source,
                      std::optional<int> alone) {
  if (!alone) return painter.drawImage(at, image, source);
  const int lines = *alone;
  // Bands meet pixel for pixel only where the picture lands unscaled on whole device pixels.
  const QTransform& device = painter.deviceTransform();
  const QPointF landed = device.map(at);
  if (source.height() <= lines || device.type() > QTransform::TxTranslate ||
      landed.x() != std::round(landed.x()) || landed.y() != std::round(landed.y()))
    return painter.drawImage(at, image, source);
  for (int top = source.top(); top <= source.bottom(); top += lines) {
    const QRect band(source.left(), top, source.width(), std::min(lines, source.bottom() + 1 - top));
    painter.drawImage(at + QPointF(0, top - source.top()), image, band);
  }
}

void drawImageOnThisThread(QPainter& painter, QPointF at, const QImage& image, const QRect& source) {
  drawImageInBands(painter, at, image, source, linesOfAPictureDrawnAlone(painter));
}

void drawImageOnThisThread(QPainter& painter, QPointF at, const QImage& image) {
  drawImageOnThisThread(painter, at, image, image.rect());
}

// The parts `parts` of a shadow kept with its alike runs in part, its top-left at the painter's
// origin: piece by piece where the pieces meet pixel for pixel, moved on the device or scaled by
// whole pixels onto whole pixels; elsewhere from its whole image.
void drawKeptInPart(QPainter& painter, const ShadowCache::Shadow& shadow, const std::vector<QRect>& parts) {
  const QTransform& device = painter.deviceTransform();
  const auto whole = [](double value) { return value == std::round(value); };
  const bool meet = device.type() <= QTransform::TxTranslate ||
                    (device.type() == QTransform::TxScale && whole(device.m11()) && whole(device.m22()) &&
                     whole(device.dx()) && whole(device.dy()));
  if (!meet) {
    const QImage image = shadow.whole();
    if (parts.size() == 1 && parts.front() == image.rect())
      return drawImageOnThisThread(painter, QPointF(0, 0), image);
    for (const QRect& part : parts)
      drawImageOnThisThread(painter, part.topLeft(), image, part);
    return;
  }
  // The pool and the pass's clip stay as they are for all the pieces.
  const std::optional<int> lines = linesOfAPictureDrawnAlone(painter);
  for (const QRect& part : parts)
    shadow.forEachPiece(part, [&](QPoint at, const QRect& piece) {
      drawImageInBands(painter, at, shadow.image, piece, lines);
    });
}

// The opaque rows through the engine's plain copy, the others blended.
void drawLook(QPainter& painter, QPointF at, const Look& look) {
  const QRect& opaque = look.opaqueRows;
  const QRect whole = look.pixels.rect();
  // Copying gives the pixels of blending only where the painter blends over.
  if (opaque.isEmpty() || painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
      !painter.paintEngine()->hasFeature(QPaintEngine::PorterDuff))
    return drawImageOnThisThread(painter, at, look.pixels);
  for (const QRect& blended : {QRect(QPoint(0, 0), QPoint(whole.right(), opaque.top() - 1)),
                               QRect(QPoint(0, opaque.bottom() + 1), whole.bottomRight())})
    if (!blended.isEmpty()) drawImageOnThisThread(painter, at + blended.topLeft(), look.pixels, blended);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  drawImageOnThisThread(painter, at + opaque.topLeft(), look.pixels, opaque);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// Pictures kept by a key of their drawing: bounded (emptied whole when full) and never torn down, as
// their images must not outlive the application.
template <typename Picture>
using KeptPictures = std::unordered_map<std::vector<double>, Picture, LookHash>;

template <typename Picture, typename Make>
Picture& keptFor(KeptPictures<Picture>& kept, const std::vector<double>& key, const Make& make) {
  constexpr std::size_t kMostKept = 64;
  if (const auto found = kept.find(key); found != kept.end()) return found->second;
  if (kept.size() >= kMostKept) kept.clear();
  return kept.emplace(key, make()).first->second;
}

// A `mask` (image pixels) clips the drawing as Qt clips a masked widget's paint: through the paint
// engine's system clip, so that the drawing takes the very path it takes on the screen; a masked
// look keeps its edge apart.
Look lookOf(const Rect& bounds, const QRegion& mask, const std::function<void(QPainter&)>& paint) {
  QImage image(static_cast<int>(std::ceil(bounds.width())), static_cast<int>(std::ceil(bounds.height())),
               QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  image.paintEngine()->setSystemClip(mask);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-bounds.minX(), -bounds.minY());
    paint(painter);
  }
  image.paintEngine()->setSystemClip(QRegion());
  KeptEdge edge = mask.isEmpty() ? KeptEdge() : KeptEdge(image);
  const QRect opaqueRows = opaqueRowsOf(image);
  return Look{std::move(image), std::move(edge), opaqueRows};
}

Look& cachedLook(const std::vector<double>& key, const Rect& bounds, const QRegion& mask,
                 const std::function<void(QPainter&)>& paint) {
  static auto* kept = new KeptPictures<Look>;
  return keptFor(*kept, key, [&] { return lookOf(bounds, mask, paint); });
}

// Where each corner's square (`corner` pixels) lies in an outline's box of `width` by `height`, and
// in the picture of the four, twice `corner` wide and high.
struct CornerPlace {
  QPoint inBox;
  QPoint inPicture;
};
std::array<CornerPlace, 4> cornerPlaces(int width, int height, int corner) {
  const int right = width - corner;
  const int bottom = height - corner;
  return {CornerPlace{{0, 0}, {0, 0}}, CornerPlace{{right, 0}, {corner, 0}},
          CornerPlace{{0, bottom}, {0, corner}}, CornerPlace{{right, bottom}, {corner, corner}}};
}

QImage cornersOf(const QPainterPath& outline, const QRect& box, int corner, const QColor& color) {
  QImage corners(2 * corner, 2 * corner, QImage::Format_ARGB32_Premultiplied);
  corners.fill(Qt::transparent);
  QPainter painter(&corners);
  painter.setRenderHint(QPainter::Antialiasing);
  for (const CornerPlace& place : cornerPlaces(box.width(), box.height(), corner)) {
    painter.resetTransform();
    painter.setClipRect(QRect(place.inPicture, QSize(corner, corner)));
    const QPoint shift = place.inPicture - place.inBox - box.topLeft();
    painter.setTransform(QTransform::fromTranslate(shift.x(), shift.y()));
    painter.fillPath(outline, color);
  }
  return corners;
}

// An opaque rounded outline on whole pixels, filled as rectangles but for its corners' squares,
// which are copied from a picture of the four kept for the outline's radius, corners and colour: every
// pixel outside them is wholly covered, and the rasterizer walks the whole outline at each fill (a
// row's backer took 20 us so against 13.5). Over what is there the copy blends the very pixels the
// fill blends, as a look's copy does. False where it cannot.
bool fillRoundedByCorners(QPainter& painter, const Layer& layer, const Rect& bounds, const QColor& color) {
  const auto whole = [](double value) { return value == std::round(value); };
  const QTransform& device = painter.deviceTransform();
  const QPointF origin = device.map(bounds.origin.toQt());
  const double radius = std::clamp(layer.cornerRadius(), 0.0, std::min(bounds.width(), bounds.height()) / 2);
  const int corner = static_cast<int>(std::ceil(radius));
  if (color.alpha() != 255 || corner <= 0 || 2 * corner > bounds.width() || 2 * corner > bounds.height() ||
      device.type() > QTransform::TxTranslate || !whole(origin.x()) || !whole(origin.y()) ||
      !whole(bounds.minX()) || !whole(bounds.minY()) || !whole(bounds.width()) || !whole(bounds.height()) ||
      WidgetClip::clipsWithin(painter) || painter.opacity() < 1 ||
      painter.compositionMode() != QPainter::CompositionMode_SourceOver || !painter.paintEngine() ||
      painter.paintEngine()->type() != QPaintEngine::Raster)
    return false;
  const QRect box = bounds.toQt().toRect();
  static auto* kept = new KeptPictures<QImage>;
  const quint64 rgba = color.rgba64();
  // A corner's square holds its arc and its two edges at the same places in any box it fits: rows
  // of another height (a guide's and a search's) share the picture.
  const std::vector<double> key{radius, double(layer.maskedCorners()), double(rgba >> 32),
                                double(rgba & 0xffffffffU)};
  const QImage& corners = keptFor(*kept, key, [&] { return cornersOf(layer.outline(), box, corner, color); });
  const int middle = box.height() - 2 * corner;
  fillOnThisThread(painter, box.adjusted(corner, 0, -corner, 0), color);
  if (middle > 0) {
    fillOnThisThread(painter, QRect(box.left(), box.top() + corner, corner, middle), color);
    fillOnThisThread(painter, QRect(box.right() + 1 - corner, box.top() + corner, corner, middle), color);
  }
  for (const CornerPlace& place : cornerPlaces(box.width(), box.height(), corner))
    painter.drawImage(box.topLeft() + place.inBox, corners, QRect(place.inPicture, QSize(corner, corner)));
  return true;
}

// The whole pixels that `rect` touches and `edge` more around it, as far as they lie within
// `within` (a huge view's box would not fit in a rectangle of whole pixels).
QRect pixelsAround(const QRectF& rect, const QRect& within, int edge) {
  const QRectF reach = QRectF(within).adjusted(-edge, -edge, edge, edge);
  const QRectF near = rect.adjusted(-edge, -edge, edge, edge) & reach;
  return near.isEmpty() ? QRect() : near.toAlignedRect();
}

// Exactly, not as QRectF's fuzzy comparison: a move by a sliver may still change a smoothed edge.
bool sameRectangle(const std::optional<QRectF>& one, const std::optional<QRectF>& other) {
  return one && other && one->x() == other->x() && one->y() == other->y() && one->width() == other->width() &&
         one->height() == other->height();
}

// Qt events that tell of a change Qt made to a widget itself, which our setters do not see: those
// of its look change what it paints, those of its place what its superview paints.
constexpr QEvent::Type kLookEvents[] = {QEvent::PaletteChange,
                                        QEvent::ApplicationPaletteChange,
                                        QEvent::FontChange,
                                        QEvent::ApplicationFontChange,
                                        QEvent::StyleChange,
                                        QEvent::ThemeChange,
                                        QEvent::LayoutDirectionChange,
                                        QEvent::LocaleChange,
                                        QEvent::LanguageChange,
                                        QEvent::EnabledChange,
                                        QEvent::ActivationChange,
                                        QEvent::FocusIn,
                                        QEvent::FocusOut,
                                        QEvent::Polish,
                                        QEvent::ChildAdded,
                                        QEvent::ChildRemoved,
                                        QEvent::ScreenChangeInternal};
constexpr QEvent::Type kPlaceEvents[] = {QEvent::Move, QEvent::Resize,       QEvent::Show,
                                         QEvent::Hide, QEvent::ZOrderChange, QEvent::ParentChange};

QRect roundedToPixels(const QRectF& rect) {
  const int left = static_cast<int>(std::lround(rect.left()));
  const int top = static_cast<int>(std::lround(rect.top()));
  return QRect(left, top, static_cast<int>(std::lround(rect.right())) - left,
               static_cast<int>(std::lround(rect.bottom())) - top);
}

// Qt paints an opaque widget that changed alone, without the effect of an ancestor drawing it.
bool drawnThroughAnEffect(const QWidget& view) {
  for (const QWidget* widget = &view; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget())
    if (widget->graphicsEffect()) return true;
  return false;
}

// As Qt lets a widget and those below it paint again, less its repaint of them all.
void letQtPaintAgain(QWidget& widget) {
  if (!widget.isWindow() && widget.parentWidget() && !widget.parentWidget()->updatesEnabled()) return;
  if (!widget.testAttribute(Qt::WA_UpdatesDisabled)) return;
  widget.setAttribute(Qt::WA_UpdatesDisabled, false);
  for (QObject* child : widget.children())
    if (auto* below = qobject_cast<QWidget*>(child);
        below && !below->isWindow() && !below->testAttribute(Qt::WA_ForceUpdatesDisabled))
      letQtPaintAgain(*below);
}

} // namespace

View::View(Rect frame) : layer_(*this) {
  setAttribute(Qt::WA_NoSystemBackground);
  setAttribute(Qt::WA_AcceptTouchEvents);
  setFrame(frame);
}

View::~View() {
  // Editing inside a tree being destroyed stops without telling delegates: they are often part of
  // what is going away.
  if (View* editing = TextInputSession::current(); editing && editing->isDescendantOf(this))
    TextInputSession::abandonCurrent();
  Animator::shared().removeAllAnimations(*this);
  for (const auto& recognizer : recognizers_)
    recognizer->view_ = nullptr;
  leaveSuperviewForGood();
  LayoutEngine::shared().viewDestroyed(this);
  // QWidget deletes the subviews after this body, as Qt deletes child widgets: all at once, without
  // walking the window's focus chain for each (unparenting them one by one would). Their
  // `superview()` is null by then, so they leave nothing to tidy here.
  for (View* subview : subviews_)
    subview->superview_ = nullptr;
  subviews_.clear();
}

QTransform View::mapping(Point center, const Rect& bounds, const QTransform& transform) const {
  const Point anchor{layer_.anchorPoint().x * bounds.width(), layer_.anchorPoint().y * bounds.height()};
  const double dx = -bounds.minX() - anchor.x;
  const double dy = -bounds.minY() - anchor.y;
  // Most views are not turned or scaled: the two moves add up as Qt's product would add them, without
  // building and multiplying three matrices (a layout pass maps every view many times).
  if (transform.type() == QTransform::TxNone) return QTransform::fromTranslate(dx + center.x, dy + center.y);
  return QTransform::fromTranslate(dx, dy) * transform * QTransform::fromTranslate(center.x, center.y);
}

QTransform View::toSuperview() const {
  return mapping(center_, bounds_, layer_.transform());
}

QTransform View::presentedToSuperview() const {
  return mapping(presentedCenter(), presentedBounds(), presentedTransform());
}

Point View::presentedCenter() const {
  return presentation_.center.value_or(center_);
}
Rect View::presentedBounds() const {
  return presentation_.bounds.value_or(bounds_);
}
double View::presentedAlpha() const {
  return presentation_.alpha.value_or(alpha_);
}
const QTransform& View::presentedTransform() const {
  return presentation_.transform ? *presentation_.transform : layer_.transform();
}
Rect View::presentedFrame() const {
  const Rect bounds = presentedBounds();
  return Rect::fromQt(presentedToSuperview().mapRect(bounds.toQt()));
}

AnimatedValue View::animatedValue(AnimatedProperty property, bool presented) const {
  switch (property) {
  case AnimatedProperty::center:
    return presented ? presentedCenter() : center_;
  case AnimatedProperty::bounds:
    return presented ? presentedBounds() : bounds_;
  case AnimatedProperty::alpha:
    return presented ? presentedAlpha() : alpha_;
  case AnimatedProperty::backgroundColor:
    return presented && presentation_.backgroundColor ? *presentation_.backgroundColor : backgroundColor_;
  case AnimatedProperty::transform:
    return presented ? presentedTransform() : layer_.transform();
  }
  foundation::unreachable("unknown animated property");
}

void View::setPresentation(AnimatedProperty property, const std::optional<AnimatedValue>& value) {
  const std::optional<QRectF> shownBefore = footprint();
  switch (property) {
  case AnimatedProperty::center:
    presentation_.center = value ? std::optional(std::get<Point>(*value)) : std::nullopt;
    break;
  case AnimatedProperty::bounds:
    presentation_.bounds = value ? std::optional(std::get<Rect>(*value)) : std::nullopt;
    break;
  case AnimatedProperty::alpha:
    presentation_.alpha = value ? std::optional(std::get<double>(*value)) : std::nullopt;
    applyAlpha();
    break;
  case AnimatedProperty::backgroundColor:
    presentation_.backgroundColor.reset();
    if (value) presentation_.backgroundColor.emplace(std::get<std::optional<graphics::Color>>(*value));
    break;
  case AnimatedProperty::transform:
    presentation_.transform = value ? std::optional(std::get<QTransform>(*value)) : std::nullopt;
    break;
  }
  // A move or a fade shows the same picture elsewhere or fainter; the superview's changes.
  showGeometry(true, property != AnimatedProperty::center && property != AnimatedProperty::alpha);
  if (View* superview = this->superview()) superview->subtreeChanged();
  updateSuperviewWhereShown(shownBefore);
}

Rect View::frame() const {
  return Rect::fromQt(toSuperview().mapRect(
      QRectF(0, 0, bounds_.width(), bounds_.height()).translated(bounds_.minX(), bounds_.minY())));
}

void View::setFrame(Rect frame) {
  Animator::shared().willChange(*this, AnimatedProperty::center);
  Animator::shared().willChange(*this, AnimatedProperty::bounds);
  const std::optional<QRectF> before = footprint();
  const bool sizeChanged = frame.size != bounds_.size;
  bounds_.size = frame.size;
  center_ = {frame.minX() + layer_.anchorPoint().x * frame.width(),
             frame.minY() + layer_.anchorPoint().y * frame.height()};
  geometryChanged(sizeChanged, false, before);
}

void View::setBounds(Rect bounds) {
  Animator::shared().willChange(*this, AnimatedProperty::bounds);
  const std::optional<QRectF> before = footprint();
  const bool sizeChanged = bounds.size != bounds_.size;
  const bool originChanged = bounds.origin != bounds_.origin;
  bounds_ = bounds;
  geometryChanged(sizeChanged, true, before);
  // Showing this view's geometry placed the subviews' widgets at the new origin already (a
  // scroll step would otherwise place every subtree twice); the layout still hears of each.
  if (originChanged)
    for (View* subview : subviews_)
      LayoutEngine::shared().viewGeometryChanged(subview);
}

void View::setCenter(Point center) {
  Animator::shared().willChange(*this, AnimatedProperty::center);
  const std::optional<QRectF> before = footprint();
  center_ = center;
  geometryChanged(false, false, before);
}

QPointF View::subviewOffset() const {
  const Rect box = presentedFrame();
  const Rect bounds = presentedBounds();
  const Point center = presentedCenter();
  const Point anchor{layer_.anchorPoint().x * bounds.width(), layer_.anchorPoint().y * bounds.height()};
  return {center.x - anchor.x - box.minX() - bounds.minX(), center.y - anchor.y - box.minY() - bounds.minY()};
}

QTransform View::toWidget() const {
  const QPointF offset = superview() ? superview()->subviewOffset() : QPointF(0, 0);
  return presentedToSuperview() *
         QTransform::fromTranslate(offset.x() - geometry().left(), offset.y() - geometry().top());
}

// A subview's widget is placed from this view's bounds origin and transform, and its own subviews'
// widgets from the subview's alone: when this view scrolls, only its direct subviews' widgets move
// (a scroll step would otherwise place every widget of every cell), and when it moves or resizes,
// none do (a layout pass would otherwise place each subview's widget twice).
void View::showGeometry(bool subviewsMoved, bool pictureChanged) {
  const QPointF offset = superview() ? superview()->subviewOffset() : QPointF(0, 0);
  setGeometry(widgetGeometry(offset));
  if (subviewsMoved) placeSubviewWidgets();
  applyClip();
  refreshOpacity();
  if (pictureChanged) subtreeChanged();
  if (!hidden_) requestRepaint(); // a hidden view shows nothing where it stood nor where it goes
}

void View::placeSubviewWidgets() {
  const bool subviewsPlacedByQt = !drawsSubviews();
  const QPointF subviewsOffset = subviewOffset();
  for (View* subview : subviews_) {
    subview->setDrawnBySuperview(!subviewsPlacedByQt);
    if (subviewsPlacedByQt) {
      subview->setGeometry(subview->widgetGeometry(subviewsOffset));
      subview->refreshOpacity(); // its fill may lie off whole pixels now
    }
  }
}

bool View::drawsSubviews() const {
  return drawnBySuperview_ || !placesByRectangle(presentedTransform());
}

void View::setDrawnBySuperview(bool drawn) {
  if (drawnBySuperview_ == drawn) return;
  drawnBySuperview_ = drawn;
  showWidget();
  if (!drawn) return showGeometry(); // places the subviews' widgets again, or hands them on
  for (View* subview : subviews_)
    subview->setDrawnBySuperview(true);
}

void View::showWidget() {
  if (widgetWaitsOutOfSight())
    showGeometry(false, false);
  else if (parentWidget())
    QWidget::setVisible(!hidden_ && !drawnBySuperview_);
  refreshOpacity();
}

QRect View::widgetGeometry(QPointF superviewOffset) const {
  QRect placed = roundedToPixels(presentedFrame().toQt().translated(superviewOffset));
  if (widgetWaitsOutOfSight()) placed.moveTo(kOutOfSight, kOutOfSight);
  return placed;
}

bool View::widgetWaitsOutOfSight() const {
  return keepsWidgetShownWhileHidden_ && hidden_ && !drawnBySuperview_ && parentWidget() &&
         !QWidget::isHidden();
}

void View::setKeepsWidgetShownWhileHidden(bool keeps) {
  keepsWidgetShownWhileHidden_ = keeps;
}

void View::update() {
  subtreeChanged();
  requestRepaint();
}

void View::update(const QRect& rect) {
  subtreeChanged();
  QWidget::update(rect);
}

void View::update(const QRegion& region) {
  subtreeChanged();
  QWidget::update(region);
}

void View::subtreeChanged() {
  for (View* view = this; view; view = view->superview_)
    ++view->changes_;
}

void View::requestRepaint() {
  View* painted = this;
  bool placed = true; // the widgets in between stand where their views show
  // Qt paints no widget below one whose updates are off, also one added since the last paint.
  while (painted->superview() && (painted->drawnBySuperview_ || painted->paintedBySuperview_ ||
                                  painted->superview()->paintedBySuperview_)) {
    placed = placed && !painted->drawnBySuperview_;
    painted = painted->superview();
  }
  if (painted == this) return painted->QWidget::update();
  if (placed) return painted->QWidget::update(QRect(mapTo(painted, QPoint(0, 0)), size()));
  // Drawn by an ancestor through its transform: the part of it that shows this view (its box in
  // the superview, as it may be turned itself).
  if (const std::optional<QRectF> area = footprint()) return superview()->updateArea(*area);
  painted->QWidget::update();
}

void View::updateArea(const QRectF& area) {
  View* painted = this;
  QTransform toPainted; // bounds coordinates to those of the painting view
  while (painted->superview() && (painted->drawnBySuperview_ || painted->paintedBySuperview_ ||
                                  painted->superview()->paintedBySuperview_)) {
    toPainted *= painted->presentedToSuperview();
    painted = painted->superview();
  }
  const QTransform toPixels = toPainted * painted->toWidget();
  // A rotation's box would be larger than what changed; and pixels beside the edges may take a
  // smoothed edge, or a widget's rounding to whole pixels.
  if (toPixels.type() > QTransform::TxScale) return painted->QWidget::update();
  constexpr int kEdge = 2;
  painted->QWidget::update(pixelsAround(toPixels.mapRect(area), painted->rect(), kEdge));
}

std::optional<QRectF> View::drawnArea() const {
  QRectF area = presentedBounds().toQt();
  if (!drawnBySuperview_ || layer_.masksToBounds()) return area;
  for (const auto& sublayer : layer_.sublayers()) {
    if (!dynamic_cast<const GradientLayer*>(sublayer.get())) return std::nullopt;
    area |= sublayer->frame().toQt();
  }
  for (const View* subview : subviews_) {
    if (subview->hidden_) continue;
    const std::optional<QRectF> shown = subview->footprint();
    if (!shown) return std::nullopt;
    area |= *shown;
  }
  return area;
}

// As `paintShadow` places the shadow's image.
std::optional<QRectF> View::footprint() const {
  const std::optional<QRectF> drawn = drawnArea();
  if (!drawn) return std::nullopt;
  const QTransform toSuperview = presentedToSuperview();
  QRectF area = toSuperview.mapRect(*drawn);
  if (!layer_.castsShadow()) return area;
  const QRectF box = layer_.shadowPath() ? layer_.shadowPath()->boundingRect() : presentedBounds().toQt();
  const double margin = std::ceil(layer_.shadowRadius() * 2) + 1;
  const QTransform shapeToSuperview =
      toSuperview * QTransform::fromTranslate(layer_.shadowOffset().width, layer_.shadowOffset().height);
  return area | shapeToSuperview.mapRect(box.adjusted(-margin, -margin, margin, margin));
}

void View::geometryChanged(bool sizeChanged, bool subviewsMoved, std::optional<QRectF> shownBefore) {
  const bool pictureChanged = sizeChanged || subviewsMoved;
  showGeometry(subviewsMoved, pictureChanged);
  // A layout pass sets many frames to what they were: those change no picture above.
  if (View* superview = this->superview();
      superview && (pictureChanged || !sameRectangle(footprint(), shownBefore)))
    superview->subtreeChanged();
  if (!hidden_) updateSuperviewWhereShown(shownBefore);
  if (sizeChanged) setNeedsLayout();
  LayoutEngine::shared().viewGeometryChanged(this);
}

void View::updateSuperviewWhereShown(std::optional<QRectF> shownBefore) {
  View* superview = this->superview();
  if (!superview) return;
  const std::optional<QRectF> shown = footprint();
  if (!shownBefore || !shown) return superview->update();
  // Apart: a line's box before and after may be far apart, and the box around both large.
  superview->updateArea(*shownBefore);
  if (*shown != *shownBefore) superview->updateArea(*shown);
}

void View::setAlpha(double alpha) {
  Animator::shared().willChange(*this, AnimatedProperty::alpha);
  alpha_ = std::clamp(alpha, 0.0, 1.0);
  applyAlpha();
  if (View* superview = this->superview()) superview->subtreeChanged();
  // A fade (a pulsing button, a row fading out) changes the pixels of this view and its shadow only.
  updateSuperviewWhereShown(footprint());
}

// Qt's opacity effect renders the view into a new pixmap at every paint through QWidget::render,
// which first walks every widget of the window (the pooled cells too) for pending move and resize
// events. A view whose own paint pass paints its whole subtree is drawn by that pass into an image
// instead: the pixels Qt's render gives, without the walk or a new image per frame. A row fading
// for 0.3 s looks the same at every frame but for its opacity: its picture is kept and only
// composited again while nothing it was painted from changed (see `Stamp`).
// A card sliding in as it fades stands a sliver of a pixel elsewhere in its widget at each frame:
// while it is animated its kept picture moves with it, and once it rests it is painted again where
// it stands.
class View::FadeEffect final : public QGraphicsOpacityEffect {
public:
  explicit FadeEffect(View& view) : QGraphicsOpacityEffect(&view), view_(view) {}
  ~FadeEffect() override { releasePicture(); }
  FadeEffect(const FadeEffect&) = delete;
  FadeEffect& operator=(const FadeEffect&) = delete;

  /// Frees the kept picture (the view is gone from sight).
  void releasePicture() {
    if (!kept_) return;
    kept_->image = QImage(); // before its pixels go
    FadePictureMemory::shared().giveBack(kept_->pixels, kept_->bytes, kept_->resting);
    kept_.reset();
  }

protected:
  void draw(QPainter* painter) override {
    const QTransform world = painter->worldTransform(); // a copy: the painter is saved and reset below
    const auto whole = [](double value) { return value == std::round(value); };
    // Gone, Qt's effect draws nothing (a view shown fully has no effect); other cases stay Qt's.
    if (qFuzzyIsNull(opacity()) || world.type() > QTransform::TxTranslate || !whole(world.dx()) ||
        !whole(world.dy()) || painter->device()->devicePixelRatio() != 1 || !view_.paintsItsSubtreeAlone()) {
      releasePicture();
      return QGraphicsOpacityEffect::draw(painter);
    }
    if (const std::optional<QColor> fill = soleFill()) {
      releasePicture();
      painter->save();
      painter->setOpacity(1);
      fillOnThisThread(*painter, QRect(QPoint(0, 0), view_.size()), QBrush(laidAt(*fill, opacity())));
      painter->restore();
      return;
    }
    const QImage& image = picture();
    noteWhetherItRests();
    painter->save();
    painter->setOpacity(opacity());
    painter->setWorldTransform(QTransform());
    drawImageOnThisThread(*painter, QPoint(static_cast<int>(world.dx()), static_cast<int>(world.dy())),
                          image);
    painter->restore();
  }

private:
  // What a picture is painted from besides the views' own state, whose every change raises the
  // view's change count: where the view stands in its widget (to the sliver of a pixel), Qt's clip
  // of the widget, the painter's look, and the light or dark style that views read as they draw.
  struct Stamp {
    std::uint64_t changes = 0;
    QSize size;
    std::array<qreal, 4> turnToWidget{};
    QRegion shown;
    qint64 palette = 0;
    QFont font;
    InterfaceStyle style = InterfaceStyle::light;
    QPointF placeInWidget;
    bool operator==(const Stamp&) const = default;
    bool differsInPlaceOnly(const Stamp& other) const {
      Stamp samePlace = other;
      samePlace.placeInWidget = placeInWidget;
      return samePlace == *this;
    }
  };
  struct Picture {
    void* pixels;
    std::size_t bytes;
    QImage image; // on `pixels`
    Stamp stamp;
    bool resting = false; // as noted with the memory
  };

  // A view left translucent once its fade is over, or pulsing without end, keeps its picture for as
  // long as it shows, which must not keep the pixels that other fades gave back mapped.
  void noteWhetherItRests() {
    if (!kept_) return;
    const bool resting = !Animator::shared().animatesToAnEnd(view_);
    if (std::exchange(kept_->resting, resting) != resting)
      FadePictureMemory::shared().setResting(kept_->bytes, resting);
  }

  Stamp stampNow() const {
    const QTransform toWidget = view_.toWidget();
    return {view_.changes_,
            view_.size(),
            {toWidget.m11(), toWidget.m12(), toWidget.m21(), toWidget.m22()},
            view_.mask().isEmpty() ? QRegion(view_.rect()) : view_.mask() & view_.rect(),
            view_.palette().cacheKey(),
            view_.font(),
            Appearance::current().style(),
            {toWidget.dx(), toWidget.dy()}};
  }

  // A plain view that shows one colour on whole pixels and nothing else (a dimming backdrop) is
  // filled at its opacity, the pixels of its picture composited: a window-sized picture painted at
  // every frame of a fade cost three passes over it.
  std::optional<QColor> soleFill() const {
    const Layer& layer = view_.layer_;
    if (typeid(view_) != typeid(View) || !view_.mask().isEmpty() || !layer.sublayers().empty() ||
        layer.borderWidth() > 0 || !layer.hasSquareCorners() || !view_.toWidget().isIdentity() ||
        view_.presentedBounds().toQt() != QRectF(view_.rect())) // its edges on whole pixels too
      return std::nullopt;
    const QObjectList& children = view_.children();
    if (std::any_of(children.begin(), children.end(), [](const QObject* child) {
          const auto* widget = qobject_cast<const QWidget*>(child);
          return widget && !widget->isHidden();
        }))
      return std::nullopt;
    const auto background = std::get<std::optional<graphics::Color>>(
        view_.animatedValue(AnimatedProperty::backgroundColor, true));
    if (!background) return std::nullopt;
    return background->toQColor();
  }

  // The colour whose plain fill gives the pixels of the picture composited at `opacity`. Qt
  // composites a picture, as any texture, at the painter's opacity, where a plain colour's alpha it
  // rounds otherwise: the colour is the pixel a texture of `color` painted over nothing lays at
  // `opacity`. Both then lay that pixel and keep of the ground what its alpha leaves, and a plain
  // colour fills in less than half the time.
  static QColor laidAt(const QColor& color, double opacity) {
    QImage tile(1, 1, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::transparent);
    QPainter(&tile).fillRect(tile.rect(), color);
    QImage laid(1, 1, QImage::Format_ARGB32_Premultiplied);
    laid.fill(Qt::transparent);
    {
      QPainter painter(&laid);
      painter.setOpacity(opacity);
      painter.fillRect(laid.rect(), QBrush(tile));
    }
    return QColor::fromRgba(qUnpremultiply(reinterpret_cast<const QRgb*>(laid.constScanLine(0))[0]));
  }

  // A plain view's fill leaves out what a later sibling covers (see `coveredByLaterSibling`): its
  // picture follows its siblings too, whose changes do not reach its count.
  bool keepable() const {
    const View* superview = view_.superview();
    return typeid(view_) != typeid(View) || !superview || superview->subviews().back() == &view_;
  }

  const QImage& picture() {
    const Stamp stamp = stampNow(); // before painting: a change made by the paint paints again next time
    if (kept_ && (kept_->stamp == stamp ||
                  (kept_->stamp.differsInPlaceOnly(stamp) && Animator::shared().isAnimating(view_))))
      return kept_->image;
    if (kept_ && (kept_->image.size() != stamp.size || !keepable())) releasePicture();
    const int width = std::max(0, stamp.size.width());
    const std::size_t bytes = FadePictureMemory::bytesFor(stamp.size);
    bool transparent = false;
    if (!kept_ && keepable())
      if (const FadePictureMemory::Taken taken = FadePictureMemory::shared().take(bytes); taken.pixels) {
        kept_.emplace(Picture{taken.pixels,
                              bytes,
                              QImage(static_cast<uchar*>(taken.pixels), width, stamp.size.height(), width * 4,
                                     QImage::Format_ARGB32_Premultiplied),
                              {},
                              false});
        transparent = taken.transparent;
      }
    QImage& image = kept_ ? kept_->image : sharedImage(stamp.size);
    // Pixels just mapped or made ready are transparent already: a card's first frame fills none.
    if (!transparent) image.fill(Qt::transparent);
    paint(image, stamp.shown);
    if (kept_) kept_->stamp = stamp;
    return image;
  }

  // As Qt renders the widget, onto a transparent image: under a system clip of its rectangle within
  // its mask, its painter started as a painter on the widget starts.
  void paint(QImage& image, const QRegion& shown) {
    image.paintEngine()->setSystemClip(shown);
    {
      QPainter own(&image);
      own.setRenderHint(QPainter::Antialiasing);
      own.setPen(QPen(view_.palette().brush(view_.foregroundRole()), 1));
      own.setBackground(view_.palette().brush(view_.backgroundRole()));
      own.setFont(QFont(view_.font(), &view_));
      view_.paintPass(own, shown, view_.subviewsPaintedHere());
    }
    image.paintEngine()->setSystemClip(QRegion());
  }

  // For fades whose pictures are not kept: one image per size, shared, as a fade paints its view
  // alone, with no other fade inside it. Bounded (emptied whole when full) and never torn down, as
  // its images must not outlive the application.
  static QImage& sharedImage(QSize size) {
    constexpr std::size_t kMostKept = 8;
    static auto* kept = new std::vector<QImage>;
    for (QImage& image : *kept)
      if (image.size() == size) return image;
    if (kept->size() >= kMostKept) kept->clear();
    return kept->emplace_back(size, QImage::Format_ARGB32_Premultiplied);
  }

  View& view_;
  std::optional<Picture> kept_;
};

void View::applyAlpha() {
  // Qt draws an effect within a hair of opaque (a fade's last frames can leave one) as its source
  // alone, moved twice by the view's place when drawn through a painter: such a view has none.
  if (qFuzzyIsNull(presentedAlpha() - 1) || presentedAlpha() >= 1) {
    if (!graphicsEffect()) return;
    setGraphicsEffect(nullptr);
    return refreshOpacityOfSubtree();
  }
  auto* effect = qobject_cast<QGraphicsOpacityEffect*>(graphicsEffect());
  if (!effect) {
    effect = new FadeEffect(*this); // owned by this widget
    setGraphicsEffect(effect);
    refreshOpacityOfSubtree();
  }
  effect->setOpacity(presentedAlpha());
  // Faded out, the view shows nothing until it fades in again, whose picture may differ.
  if (auto* fade = dynamic_cast<FadeEffect*>(effect); fade && presentedAlpha() <= 0) fade->releasePicture();
}

void View::setHidden(bool hidden) {
  // Rows and stacks set every part's visibility on each fill: only a change re-arranges them.
  if (hidden == hidden_) return;
  if (hidden) {
    // A hidden input cannot be typed into: editing inside ends as a resign would.
    QPointer<View> alive(this);
    endEditing();
    if (!alive) return;
  }
  const bool waitedOutOfSight = widgetWaitsOutOfSight();
  hidden_ = hidden;
  showWidget();
  if (waitedOutOfSight) showGeometry(false, false); // back from where it waited
  if (View* superview = this->superview()) {
    superview->update();
    superview->didChangeHiddenOfSubview(*this);
  }
  LayoutEngine::shared().viewGeometryChanged(this);
  LayoutEngine::shared().updateSolvedApart(this);
  announceAccessibleChange(*this, hidden ? AccessibleChange::hidden : AccessibleChange::shown);
}

void View::setBackgroundColor(std::optional<graphics::Color> color) {
  Animator::shared().willChange(*this, AnimatedProperty::backgroundColor);
  backgroundColor_ = color;
  update();
  refreshOpacity();
}

graphics::Color View::tintColor() const {
  for (const View* view = this; view; view = view->superview())
    if (view->tintColor_) return *view->tintColor_;
  return kDefaultTint;
}

void View::setTintColor(std::optional<graphics::Color> color) {
  tintColor_ = color;
  inheritedTintChanged();
}

void View::inheritedTintChanged() {
  update();
  tintColorDidChange();
  for (View* subview : subviews_)
    if (!subview->tintColor_) subview->inheritedTintChanged();
}

void View::addSubview(View* view) {
  insertSubview(view, subviews_.size());
}

void View::addSubviewOverLastFrame(View* view) {
  QWidget& shown = *window();
  // Out of any tree and not a window shown apart: nothing of it is in that frame.
  const bool overLastFrame = view != nullptr && view->superview() == nullptr && !view->isVisible() &&
                             !view->hidden_ && LastFrameStand::windowKeepsPixels(shown);
  if (overLastFrame) {
    QEvent drawChangesBelow(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&shown, &drawChangesBelow);
  }
  addSubview(view);
  if (overLastFrame && view->superview() == this) new LastFrameStand(*view);
}

void View::insertSubview(View* view, std::size_t index) {
  if (!view || view == this || isDescendantOf(view)) return;
  const bool newlyParented = view->superview() != this;
  if (!newlyParented) {
    subviews_.erase(std::find(subviews_.begin(), subviews_.end(), view));
  } else {
    // Editing inside a view that moves ends first, while both trees are whole.
    QPointer<View> alive(view);
    view->endEditing();
    if (!alive || isDescendantOf(view)) return; // a delegate changed the tree meanwhile
    view->detachFromSuperview();
    view->setParent(this); // Qt parenting: this view owns `view` from now on
    view->superview_ = this;
    if (view->layer_.zPosition() != 0) ++subviewsOffZeroZ_;
    LayoutEngine::shared().viewChangedTree(view);
    LayoutEngine::shared().updateSolvedApart(view);
    if (!view->tintColor_) view->inheritedTintChanged();
  }
  index = std::min(index, subviews_.size());
  subviews_.insert(subviews_.begin() + static_cast<std::ptrdiff_t>(index), view);
  view->setDrawnBySuperview(drawsSubviews());
  view->geometryChanged(false);
  view->showWidget();
  view->setNeedsLayout();
  stackSubview(view, index, newlyParented);
  LayoutEngine::shared().treeChanged(view);
  if (newlyParented) announceAccessibleChange(*view, AccessibleChange::shown);
}

void View::insertSubviewBelow(View* view, View* sibling) {
  auto found = std::find(subviews_.begin(), subviews_.end(), sibling);
  if (found == subviews_.end() || view == sibling) return addSubview(view);
  std::size_t index = static_cast<std::size_t>(found - subviews_.begin());
  if (view && view->superview() == this && std::find(subviews_.begin(), subviews_.end(), view) < found)
    --index;
  insertSubview(view, index);
}

void View::insertSubviewAbove(View* view, View* sibling) {
  auto found = std::find(subviews_.begin(), subviews_.end(), sibling);
  if (found == subviews_.end() || view == sibling) return addSubview(view);
  std::size_t index = static_cast<std::size_t>(found - subviews_.begin()) + 1;
  if (view && view->superview() == this && std::find(subviews_.begin(), subviews_.end(), view) < found)
    --index;
  insertSubview(view, index);
}

void View::bringSubviewToFront(View* view) {
  if (view && view->superview() == this) insertSubview(view, subviews_.size());
}

void View::sendSubviewToBack(View* view) {
  if (view && view->superview() == this) insertSubview(view, 0);
}

void View::removeFromSuperview() {
  const QPointer<View> from = superview();
  if (!from) return;
  // Editing inside ends first, as a resign would, while the tree is still whole.
  QPointer<View> alive(this);
  endEditing();
  if (!alive || superview() != from) return; // a delegate moved or deleted this view meanwhile
  // Presses made on it while it left, handled only now, are still its own.
  if (leaving_) ExitPresses::noteGone(*this, leavingSince_);
  announceAccessibleChange(*this, AccessibleChange::hidden);
  detachFromSuperview();
}

void View::leaveSuperviewForGood() {
  View* superview = this->superview();
  if (!superview) return;
  superview->willRemoveSubview(*this);
  LayoutEngine::shared().viewLeavingSuperview(this);
  // Sought from the last: views made last leave first (a table's headers dropped last to first).
  std::vector<View*>& siblings = superview->subviews_;
  if (const auto found = std::find(siblings.rbegin(), siblings.rend(), this); found != siblings.rend())
    siblings.erase(std::next(found).base());
  if (layer_.zPosition() != 0) --superview->subviewsOffZeroZ_;
  superview->update();
}

void View::detachFromSuperview() {
  if (!superview()) return;
  leaveSuperviewForGood();
  setParent(nullptr);
  superview_ = nullptr;
  leftToQt_ = false; // the next superview's pass tells
  setDrawnBySuperview(false);
  setPaintedBySuperview(false);
  LayoutEngine::shared().viewChangedTree(this);
}

std::vector<View*> View::subviewsInDrawingOrder() const {
  std::vector<View*> order = subviews_;
  if (subviewsOffZeroZ_ == 0) return order;
  std::stable_sort(order.begin(), order.end(), [](const View* a, const View* b) {
    return a->layer_.zPosition() < b->layer_.zPosition();
  });
  return order;
}

const std::vector<View*>& View::subviewsInDrawingOrder(std::vector<View*>& sorted) const {
  if (subviewsOffZeroZ_ == 0) return subviews_;
  sorted = subviewsInDrawingOrder();
  return sorted;
}

void View::restack() {
  for (View* subview : subviewsInDrawingOrder())
    subview->raise();
  update();
}

// Qt stacks a newly parented widget on top, so the usual append costs no reordering at all. With
// z positions about, the view goes under the one that follows it in drawing order; the others
// keep their places.
void View::stackSubview(View* view, std::size_t index, bool newlyParented) {
  View* above = index + 1 < subviews_.size() ? subviews_[index + 1] : nullptr;
  if (subviewsOffZeroZ_ != 0) above = drawnAbove(*view, index);
  if (above) {
    view->stackUnder(above);
  } else if (!newlyParented || subviewsOffZeroZ_ != 0) {
    view->raise();
  }
  update();
}

View* View::drawnAbove(const View& view, std::size_t index) const {
  // Drawing order is by z position, then subview order: the least of those after the view.
  const double z = view.layer_.zPosition();
  View* above = nullptr;
  double aboveZ = 0;
  for (std::size_t at = 0; at < subviews_.size(); ++at) {
    const double otherZ = subviews_[at]->layer_.zPosition();
    const bool after = otherZ > z || (otherZ == z && at > index);
    if (after && (!above || otherZ < aboveZ)) above = subviews_[at], aboveZ = otherZ;
  }
  return above;
}

void View::subviewZPositionChanged(double from, double to) {
  if (from != 0) --subviewsOffZeroZ_;
  if (to != 0) ++subviewsOffZeroZ_;
  restack();
}

bool View::isDescendantOf(const View* view) const {
  for (const View* current = this; current; current = current->superview())
    if (current == view) return true;
  return false;
}

View* View::viewWithTag(std::int64_t tag) {
  if (tag_ == tag) return this;
  for (View* subview : subviews_)
    if (View* found = subview->viewWithTag(tag)) return found;
  return nullptr;
}

View* View::rootView() {
  View* root = this;
  while (View* superview = root->superview())
    root = superview;
  return root;
}

void View::setNeedsLayout() {
  needsLayout_ = true;
  subtreeNeedsLayout_ = true;
  for (View* above = superview(); above && !above->subtreeNeedsLayout_; above = above->superview())
    above->subtreeNeedsLayout_ = true;
  scheduleLayoutPass();
}

// One posted call runs every pass due: a call posted per root would stay in Qt's queue with the
// view as its receiver, and Qt searches the whole queue each time such a view is destroyed.
void View::scheduleLayoutPass() {
  View* root = rootView();
  if (root->layoutScheduled_) return;
  root->layoutScheduled_ = true;
  DueLayoutPasses& due = dueLayoutPasses();
  due.roots.emplace_back(root);
  QCoreApplication* application = QCoreApplication::instance();
  if (due.posted || !application) return;
  due.posted = true;
  QMetaObject::invokeMethod(
      application,
      [] {
        DueLayoutPasses& due = dueLayoutPasses();
        due.posted = false;
        // A root deleted meanwhile is skipped; passes asked for during these run at the next turn.
        for (const QPointer<View>& root : std::exchange(due.roots, {})) {
          if (!root) continue;
          root->layoutScheduled_ = false;
          root->layoutIfNeeded();
        }
      },
      Qt::QueuedConnection);
}

// A wrapping view is measured at its current width, which the solve may then change: such a
// view that got a new width is measured again at it and the layout solved again, a bounded
// number of times in case its size and width keep moving each other.
void View::layoutIfNeeded() {
  LayoutEngine& engine = LayoutEngine::shared();
  std::uint64_t widthChanges = engine.widthChanges();
  engine.solveIfNeeded(this);
  layoutSubtree();
  for (int pass = 0; engine.widthChanges() != widthChanges; ++pass) {
    if (pass == LayoutEngine::extraWidthPasses) {
      foundation::log(
          "Layout did not settle: views whose size depends on their width still changed width after " +
          std::to_string(LayoutEngine::extraWidthPasses) + " more passes");
      return;
    }
    widthChanges = engine.widthChanges();
    engine.measureAtNewWidths(this);
    engine.solveIfNeeded(this);
    layoutSubtree();
  }
}

void View::layoutSubtree() {
  if (!subtreeNeedsLayout_) return;
  subtreeNeedsLayout_ = false;
  if (needsLayout_) {
    needsLayout_ = false;
    LayoutEngine::shared().solveIfNeeded(this);
    layoutSubviews();
  }
  const std::vector<QPointer<View>> subviews(subviews_.begin(), subviews_.end());
  for (const QPointer<View>& subview : subviews)
    if (subview && subview->parentWidget() == this) subview->layoutSubtree();
}

void View::layoutSubviews() {
  LayoutEngine::shared().solveIfNeeded(this); // an override may have changed constraints first
  for (View* subview : subviews_) {
    if (subview->translatesFrame_) continue;
    const std::optional<Rect> frame = LayoutEngine::shared().solvedFrame(subview);
    if (!frame) continue;
    // Most frames of a pass are what they were (the size and center setFrame would give): setting
    // them again would repaint them and have the layout look at them once more.
    const Point center{frame->minX() + subview->layer_.anchorPoint().x * frame->width(),
                       frame->minY() + subview->layer_.anchorPoint().y * frame->height()};
    if (frame->size != subview->bounds_.size || center != subview->center_) subview->setFrame(*frame);
  }
}

void View::invalidateIntrinsicContentSize() {
  LayoutEngine::shared().intrinsicSizeChanged(this);
}

Size View::sizeThatFits(Size) const {
  return bounds_.size;
}

void View::sizeToFit() {
  const Rect current = frame();
  setFrame({current.origin, sizeThatFits(current.size)});
}

void View::setTranslatesAutoresizingMaskIntoConstraints(bool translates) {
  translatesFrame_ = translates;
  LayoutEngine::shared().treeChanged(this);
  LayoutEngine::shared().updateSolvedApart(this);
}

void View::setUserInteractionEnabled(bool enabled) {
  userInteractionEnabled_ = enabled;
  setAttribute(Qt::WA_TransparentForMouseEvents, !enabled);
}

void View::setLeaving(bool leaving) {
  if (leaving && !leaving_) {
    leavingSince_ = Animator::shared().now();
    ExitPresses::noteLeaving(*this);
  }
  leaving_ = leaving;
  // The window gives a press to the widget under it: a control inside (a line editor) would take
  // it itself, so the press comes to this view instead.
  for (View* subview : subviews_)
    subview->setAttribute(Qt::WA_TransparentForMouseEvents, leaving || !subview->userInteractionEnabled_);
}

void View::setLayoutMargins(graphics::EdgeInsets margins) {
  layoutMargins_ = margins;
  LayoutEngine::shared().marginsChanged(this);
}

void View::setContentHuggingPriority(double priority, LayoutAxis axis) {
  hugging_[axisIndex(axis)] = priority;
  LayoutEngine::shared().intrinsicSizeChanged(this);
}

void View::setContentCompressionResistancePriority(double priority, LayoutAxis axis) {
  compression_[axisIndex(axis)] = priority;
  LayoutEngine::shared().intrinsicSizeChanged(this);
}

void View::setNeedsUpdateConstraints() {
  LayoutEngine::shared().setNeedsUpdateConstraints(this);
  setNeedsLayout();
}

// A given width is kept (a card or cell is as wide as the screen or table that asks), and views
// whose height depends on their width are measured again at the widths the solve gives them, as a
// layout pass does; the height is what the content needs.
Size View::systemLayoutSizeFitting(Size target) {
  constexpr double kFittingPriority = 50;
  constexpr double kGivenWidthPriority = 999; // under required, so content that cannot fit only logs
  LayoutEngine& engine = LayoutEngine::shared();
  const bool translates = translatesFrame_;
  translatesFrame_ = false;
  auto width = widthAnchor().constraintEqualToConstant(target.width);
  auto height = heightAnchor().constraintEqualToConstant(target.height);
  width->setPriority(target.width > 0 ? kGivenWidthPriority : kFittingPriority);
  height->setPriority(kFittingPriority);
  LayoutConstraint::activate({width, height});
  engine.treeChanged(this);
  std::uint64_t widthChanges = engine.widthChanges();
  engine.solveIfNeeded(this);
  placeSubviewsAtSolvedFrames();
  for (int pass = 0; engine.widthChanges() != widthChanges && pass < LayoutEngine::extraWidthPasses; ++pass) {
    widthChanges = engine.widthChanges();
    engine.measureAtNewWidths(this);
    engine.solveIfNeeded(this);
    placeSubviewsAtSolvedFrames();
  }
  const Size fitting = engine.solvedFrame(this).value_or(Rect{}).size;
  LayoutConstraint::deactivate({width, height});
  translatesFrame_ = translates;
  engine.treeChanged(this);
  setNeedsLayout(); // the subviews stand where the measuring put them
  return fitting;
}

void View::placeSubviewsAtSolvedFrames() {
  for (View* subview : subviews_) {
    if (auto frame = LayoutEngine::shared().solvedFrame(subview); frame && !subview->translatesFrame_)
      subview->setFrame(*frame);
    subview->placeSubviewsAtSolvedFrames();
  }
}

void View::didChangeHiddenOfSubview(View&) {}

void View::willRemoveSubview(View&) {}

bool View::pointInside(Point point) const {
  return bounds_.contains(point);
}

View* View::hitTest(Point point) {
  if (hidden_ || !userInteractionEnabled_ || !pointInside(point)) return nullptr;
  // Faded out at the start of its exit, it is still drawn while it leaves.
  if (leaving_) return this;
  if (alpha_ < kMinimumHitAlpha) return nullptr;
  const std::vector<View*> order = subviewsInDrawingOrder();
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    if (View* hit = (*it)->hitTest((*it)->convertPointFrom(point, this))) return hit;
  }
  return this;
}

void View::addGestureRecognizer(std::shared_ptr<GestureRecognizer> recognizer) {
  if (!recognizer) return;
  if (View* previous = recognizer->view_) previous->removeGestureRecognizer(recognizer.get());
  recognizer->view_ = this;
  recognizers_.push_back(std::move(recognizer));
}

void View::removeGestureRecognizer(GestureRecognizer* recognizer) {
  auto found = std::find_if(recognizers_.begin(), recognizers_.end(),
                            [&](const auto& r) { return r.get() == recognizer; });
  if (found == recognizers_.end()) return;
  (*found)->view_ = nullptr;
  recognizers_.erase(found);
}

void View::touchesBegan(const std::vector<Touch>&) {}
void View::touchesMoved(const std::vector<Touch>&) {}
void View::touchesEnded(const std::vector<Touch>&) {}
void View::touchesCancelled(const std::vector<Touch>&) {}

Point View::windowPoint(QPointF widgetPoint) const {
  return convertPoint(Point::fromQt(toWidget().inverted().map(widgetPoint)), nullptr);
}

void View::noteQtChange(const QEvent& event) {
  const QEvent::Type type = event.type();
  const auto among = [type](const auto& types) {
    return std::find(std::begin(types), std::end(types), type) != std::end(types);
  };
  if (among(kLookEvents))
    subtreeChanged();
  else if (superview_ && among(kPlaceEvents))
    superview_->subtreeChanged();
  // Gone from sight, a fading view needs its picture no more.
  if (type != QEvent::Hide) return;
  if (auto* fade = dynamic_cast<FadeEffect*>(graphicsEffect())) fade->releasePicture();
}

bool View::event(QEvent* event) {
  noteQtChange(*event);
  const auto touchAt = [this](const QEventPoint& point, QPointF position, int identifier) {
    constexpr double kFrame = 1.0 / 60;
    // Each finger's last location, kept here since events sent by hand carry none.
    static std::map<int, Point> lastLocations;
    Touch touch{identifier, windowPoint(position), Animator::shared().now()};
    const auto last = lastLocations.find(identifier);
    const bool fresh = point.state() == QEventPoint::Pressed || last == lastLocations.end();
    touch.previousWindowLocation = fresh ? touch.windowLocation : last->second;
    lastLocations[identifier] = touch.windowLocation;
    touch.coalesced = {touch};
    if (const QVector2D velocity = point.velocity(); !velocity.isNull()) {
      Touch next(identifier, windowPoint(position + velocity.toPointF() * kFrame), touch.timestamp + kFrame);
      next.previousWindowLocation = touch.windowLocation;
      touch.predicted = {next};
    }
    return touch;
  };
  struct PointerRow {
    QEvent::Type type;
    TouchPhase phase;
  };
  // Qt sends a second press soon after the first at the same spot as a double click instead: a
  // finger going down all the same. A Qt control inside a view (a line editor) takes its own
  // double click before it gets here.
  static constexpr PointerRow kPointer[] = {
      {QEvent::MouseButtonPress, TouchPhase::began}, {QEvent::MouseButtonDblClick, TouchPhase::began},
      {QEvent::MouseMove, TouchPhase::moved},        {QEvent::MouseButtonRelease, TouchPhase::ended},
      {QEvent::TabletPress, TouchPhase::began},      {QEvent::TabletMove, TouchPhase::moved},
      {QEvent::TabletRelease, TouchPhase::ended}};
  for (const PointerRow& row : kPointer) {
    if (event->type() != row.type) continue;
    auto* pointer = static_cast<QSinglePointEvent*>(event);
    // The left button is the finger, and so is a pen's tip on the surface; moves without it are
    // hovering. A pen event taken here is accepted, so Qt makes no mouse event of it as well.
    const bool finger = row.phase == TouchPhase::moved ? (pointer->buttons() & Qt::LeftButton) != 0
                                                       : pointer->button() == Qt::LeftButton;
    if (!finger) break;
    const Touch touch = touchAt(pointer->point(0), pointer->position(), 0);
    TouchDispatcher::shared().handle(*this, row.phase, {touch});
    event->accept();
    return true;
  }
  if (contextMenuRequestEvent(event)) return true;
  if (pointerZoomEvent(event)) {
    event->accept(); // not on to the superview's widget as well
    return true;
  }
  if (auto* touchEvent = dynamic_cast<QTouchEvent*>(event)) {
    // Several fingers: each point goes through in its own phase. A point's position is relative to
    // the widget Qt first gave the event to (and unset in an event sent by hand); its global
    // position holds for every widget.
    for (const QEventPoint& point : touchEvent->points()) {
      const Touch touch = touchAt(point, mapFromGlobal(point.globalPosition()), point.id());
      switch (point.state()) {
      case QEventPoint::Pressed:
        TouchDispatcher::shared().handle(*this, TouchPhase::began, {touch});
        break;
      case QEventPoint::Updated:
        TouchDispatcher::shared().handle(*this, TouchPhase::moved, {touch});
        break;
      case QEventPoint::Released:
        TouchDispatcher::shared().handle(
            *this, event->type() == QEvent::TouchCancel ? TouchPhase::cancelled : TouchPhase::ended, {touch});
        break;
      case QEventPoint::Stationary:
      case QEventPoint::Unknown:
        break;
      }
    }
    return true;
  }
  return QWidget::event(event);
}

// A trackpad's pinch and Ctrl with the wheel zoom as two fingers would: through the pinch
// recognizers under the pointer. A wheel notch is one whole pinch.
bool View::pointerZoomEvent(QEvent* event) {
  TouchDispatcher& dispatcher = TouchDispatcher::shared();
  const double now = Animator::shared().now();
  if (event->type() == QEvent::NativeGesture) {
    auto* gesture = static_cast<QNativeGestureEvent*>(event);
    switch (gesture->gestureType()) {
    case Qt::ZoomNativeGesture:
      return dispatcher.pointerZoom(*this, 1 + gesture->value(), windowPoint(gesture->position()), now);
    case Qt::EndNativeGesture:
      dispatcher.endPointerPinch();
      return true;
    default:
      return false;
    }
  }
  if (event->type() != QEvent::Wheel) return false;
  auto* wheel = static_cast<QWheelEvent*>(event);
  if (!(wheel->modifiers() & Qt::ControlModifier) || wheel->angleDelta().y() == 0) return false;
  const double factor = std::pow(kWheelZoomPerNotch, wheel->angleDelta().y() / 120.0);
  const bool taken = dispatcher.pointerZoom(*this, factor, windowPoint(wheel->position()), now);
  dispatcher.endPointerPinch();
  return taken;
}

void View::setContextMenuHandler(ContextMenuHandler handler) {
  contextMenuHandler_ = std::move(handler);
  if (contextMenuPress_) removeGestureRecognizer(contextMenuPress_.get());
  contextMenuPress_ = nullptr;
  if (!contextMenuHandler_) return;
  contextMenuPress_ = std::make_shared<LongPressGestureRecognizer>([this](GestureRecognizer& press) {
    if (press.state() == GestureRecognizer::State::began) requestContextMenu(press.locationIn(this));
  });
  addGestureRecognizer(contextMenuPress_);
}

bool View::requestContextMenu(Point location) {
  for (View* view = this; view; view = view->superview()) {
    // A copy: the handler may replace itself.
    if (const ContextMenuHandler handler = view->contextMenuHandler_;
        handler && handler(*view, view->convertPointFrom(location, this)))
      return true;
  }
  return false;
}

bool View::contextMenuRequestEvent(QEvent* event) {
  if (event->type() != QEvent::ContextMenu) return false;
  // The event comes to the widget under the pointer (or with the focus, for the menu key): the
  // request starts at the view there that touches would reach.
  const Point at = windowPoint(static_cast<QContextMenuEvent*>(event)->pos());
  View& root = *rootView();
  if (View* target = root.hitTest(root.convertPointFrom(at, nullptr)))
    target->requestContextMenu(target->convertPointFrom(at, nullptr));
  event->accept();
  return true;
}

bool View::endEditing() {
  // Our text inputs end without asking their delegates, also in a window without the focus.
  QPointer<View> alive(this);
  if (View* editing = TextInputSession::current(); editing && editing->isDescendantOf(this))
    TextInputSession::endCurrent(true);
  if (!alive) return true; // a delegate deleted this view on hearing of the end
  QWidget* focused = QApplication::focusWidget();
  if (focused && (focused == this || isAncestorOf(focused))) focused->clearFocus();
  return true;
}

Point View::convertPoint(Point point, const View* to) const {
  QPointF inWindow = point.toQt();
  for (const View* view = this; view; view = view->superview())
    inWindow = view->toSuperview().map(inWindow);
  QPointF result = inWindow;
  if (to) {
    std::vector<const View*> chain;
    for (const View* view = to; view; view = view->superview())
      chain.push_back(view);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
      result = (*it)->toSuperview().inverted().map(result);
  }
  return Point::fromQt(result);
}

Point View::convertPointFrom(Point point, const View* from) const {
  if (from) return from->convertPoint(point, this);
  // From window coordinates: the window is the superview space of this view's root.
  const Point origin = convertPoint({0, 0}, nullptr);
  const Point unitX = convertPoint({1, 0}, nullptr);
  const Point unitY = convertPoint({0, 1}, nullptr);
  const QTransform toWindow(unitX.x - origin.x, unitX.y - origin.y, unitY.x - origin.x, unitY.y - origin.y,
                            origin.x, origin.y);
  return Point::fromQt(toWindow.inverted().map(point.toQt()));
}

Rect View::convertRect(Rect rect, const View* to) const {
  const Point corners[] = {
      rect.origin, {rect.maxX(), rect.minY()}, {rect.minX(), rect.maxY()}, {rect.maxX(), rect.maxY()}};
  double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
  for (Point corner : corners) {
    const Point p = convertPoint(corner, to);
    minX = std::min(minX, p.x), minY = std::min(minY, p.y), maxX = std::max(maxX, p.x),
    maxY = std::max(maxY, p.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

QImage View::renderedImage(double scale) {
  QImage image;
  renderInto(image, scale);
  return image;
}

void View::renderInto(QImage& image, double scale) {
  layoutIfNeeded();
  const QSize size(std::max(1, int(std::ceil(width() * scale))),
                   std::max(1, int(std::ceil(height() * scale))));
  if (image.size() != size || image.format() != QImage::Format_ARGB32_Premultiplied)
    image = QImage(size, QImage::Format_ARGB32_Premultiplied);
  // The scale goes in as the image's pixel ratio, not as a painter transform: Qt clips a
  // translucent view's drawing by its region in pixels, which a painter's scale would not reach.
  image.setDevicePixelRatio(scale);
  image.fill(Qt::transparent);
  // Qt renders nothing of a widget whose updates are off, as they are in a window nobody watches
  // (an offscreen test's); they are on for the picture.
  QWidget* top = window();
  LastFrameStand::endWithin(*this); // a view standing on the screen's pixels would leave its place empty
  const bool updates = top->updatesEnabled();
  if (!updates) top->setUpdatesEnabled(true);
  QPainter painter(&image);
  render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
  painter.end();
  if (!updates) top->setUpdatesEnabled(false);
}

void View::draw(QPainter&, const Rect&) {}

void View::animate(double duration, const std::function<void()>& animations,
                   Animator::Completion completion) {
  Animator::shared().animate(duration, 0, AnimationOptions{}, animations, std::move(completion));
}

void View::animate(double duration, double delay, AnimationOptions options,
                   const std::function<void()>& animations, Animator::Completion completion) {
  Animator::shared().animate(duration, delay, options, animations, std::move(completion));
}

void View::animateSpring(double duration, double delay, double damping, double initialVelocity,
                         AnimationOptions options, const std::function<void()>& animations,
                         Animator::Completion completion) {
  Animator::shared().animate(duration, delay, options, animations, std::move(completion),
                             Spring{damping, initialVelocity});
}

void View::applyClip() {
  if (!layer_.masksToBounds() || layer_.cornerRadius() <= 0 || !presentedTransform().isIdentity()) {
    if (!mask().isEmpty()) clearMask();
    return;
  }
  // Set only when it differs: the layer keeps the region it made, so an unchanged outline costs a
  // comparison of the shared region.
  const QRegion& outlineMask = layer_.widgetMask();
  if (mask() != outlineMask) setMask(outlineMask);
}

// Qt finds the screen of a widget outside any native window (a tree rendered offscreen, a snapshot)
// by the window's position, for every painter of every widget it paints: the window keeps the
// first answer for the widgets below it. A window that gets its native window asks that one again.
void View::pinScreenWhileOffscreen() {
  if (screenPinned_ || !isWindow() || windowHandle()) return;
  screenPinned_ = true;
  setScreen(screen());
}

// A view paints the widgets of the subviews at the back of its drawing order in its own pass, as far
// as they and all below them can be (see widget_clip.h): one painter for a cell instead of one for
// each of its views. Their widgets stay shown and placed, for touches, focus and accessibility.
void View::paintEvent(QPaintEvent* event) {
  pinScreenWhileOffscreen();
  const std::vector<View*> inPlace = subviewsPaintedHere();
  // A plain view (or one of a class that draws nothing of its own) with no background, sublayer,
  // border or shadow below it shows nothing: it needs no painter unless it paints subviews (the
  // grouping views of a cell are many).
  if (!showsLayer() && inPlace.empty()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  paintPass(painter, event->region(), inPlace);
}

void View::paintPass(QPainter& painter, const QRegion& region, const std::vector<View*>& inPlace) {
  if (showsLayer()) {
    painter.setTransform(toWidget());
    paintLayer(painter, coverOfPass(painter, region, inPlace));
    paintSubviews(painter, region, drawsSubviews());
    painter.resetTransform();
  }
  for (View* subview : inPlace)
    subview->paintWidgetInPlace(painter, QPoint(0, 0), region, true);
}

bool View::showsLayer() const {
  const auto background =
      std::get<std::optional<graphics::Color>>(animatedValue(AnimatedProperty::backgroundColor, true));
  return !isLayerOnlyClass(typeid(*this)) || (background && background->alpha() > 0) ||
         !layer_.sublayers().empty() || layer_.borderWidth() > 0 || drawsSubviews() ||
         std::any_of(subviews_.begin(), subviews_.end(),
                     [](const View* subview) { return !subview->hidden_ && subview->layer_.castsShadow(); });
}

bool View::paintableInSuperview(bool evenIfOpaque) const {
  return !graphicsEffect() && paintsItsSubtreeAlone(evenIfOpaque);
}

bool View::paintsItsSubtreeAlone(bool evenIfOpaque) const {
  if (drawsSubviews() || isWindow() || internalWinId() || autoFillBackground() ||
      (!evenIfOpaque && testAttribute(Qt::WA_OpaquePaintEvent)))
    return false;
  // Other widgets inside (a text field's editor) paint themselves.
  if (children().size() != qsizetype(subviews_.size()) &&
      std::any_of(children().begin(), children().end(), [](const QObject* child) {
        return child->isWidgetType() && !dynamic_cast<const View*>(child);
      }))
    return false;
  return std::all_of(subviews_.begin(), subviews_.end(), [evenIfOpaque](const View* subview) {
    return subview->showsNothing() || subview->paintableInSuperview(evenIfOpaque);
  });
}

// A faded-out part (a cover's Done button before it fades in) keeps its effect, which Qt draws as
// nothing: it must not hand the whole subtree around it to Qt's render.
bool View::showsNothing() const {
  return hidden_ || presentedAlpha() <= 0;
}

void View::setPaintedBySuperview(bool painted) {
  if (paintedBySuperview_ == painted) return;
  paintedBySuperview_ = painted;
  if (painted) return setUpdatesEnabled(false);
  // Handed back in the superview's paint (or when it leaves it), the widget is painted by Qt in
  // that pass where it was to be painted, and elsewhere shows what the superview's pass left, the
  // same pixels: Qt's own switch back would repaint it and all below it once more (a fade starting
  // over a screen repainted the whole window twice).
  setAttribute(Qt::WA_ForceUpdatesDisabled, false);
  letQtPaintAgain(*this);
}

// Up to the first subview Qt must paint: the ones above it are painted after it, by Qt too. Those
// left to Qt may be opaque to it; one left only for being opaque (Qt left its rectangle out of this
// pass) is painted by Qt this once, and is not opaque from now on, so that the next pass paints it.
std::vector<View*> View::subviewsPaintedHere() {
  std::vector<View*> here;
  if (drawsSubviews()) return here;
  bool open = true;
  bool reachable = true; // as far as a pass would reach, were no widget opaque to Qt
  std::vector<View*> sorted;
  for (View* subview : subviewsInDrawingOrder(sorted)) {
    if (subview->showsNothing()) continue;
    open = open && subview->paintableInSuperview();
    reachable = reachable && (open || subview->paintableInSuperview(true));
    subview->setPaintedBySuperview(open);
    if (reachable && !open)
      subview->refreshOpacityOfSubtree(false);
    else
      subview->setLeftToQt(!reachable);
    if (open) here.push_back(subview);
  }
  return here;
}

void View::setLeftToQt(bool left) {
  leftToQt_ = left;
  if (!opaqueToQt() || testAttribute(Qt::WA_OpaquePaintEvent)) return refreshOpacity();
  // Not in the middle of Qt's painting: a widget it has just found to be transparent, and becomes
  // opaque before Qt reaches it, is left out as one that painted itself.
  QMetaObject::invokeMethod(this, &View::refreshOpacity, Qt::QueuedConnection);
}

bool View::opaqueToQt() const {
  if (hidden_ || drawnBySuperview_ || paintedBySuperview_) return false;
  if (standsOnLastFrame_) return !drawnThroughAnEffect(*this);
  if ((superview_ && !leftToQt_) || !hasOpaqueBackground(*this) || !layer_.hasSquareCorners() ||
      !mask().isEmpty())
    return false;
  // Filled on whole device pixels: its bounds are its widget's rectangle.
  const QTransform toPixels = toWidget();
  if (toPixels.type() > QTransform::TxTranslate ||
      toPixels.mapRect(presentedBounds().toQt()) != QRectF(rect()))
    return false;
  return onWholeDevicePixelRatio(*this) && !drawnThroughAnEffect(*this);
}

void View::refreshOpacity() {
  const bool opaque = opaqueToQt();
  if (opaque != testAttribute(Qt::WA_OpaquePaintEvent)) setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}

void View::refreshOpacityOfSubtree(std::optional<bool> leftToQt) {
  if (leftToQt) leftToQt_ = *leftToQt;
  refreshOpacity();
  for (View* subview : subviews_)
    subview->refreshOpacityOfSubtree(leftToQt);
}

// The painter starts as a new one on the widget would: its pen, background and font (those of the
// painting widget while no widget in between sets its own), and Qt's clip for the widget as the
// only one.
void View::paintWidgetInPlace(QPainter& painter, QPoint superviewOrigin, const QRegion& clip,
                              bool paintersLook) {
  setPaintedBySuperview(true);
  const bool sameLook = paintersLook && !testAttribute(Qt::WA_SetFont) && !testAttribute(Qt::WA_SetPalette);
  const QPoint origin = superviewOrigin + pos();
  const QRegion unmasked = clip.intersected(QRect(origin, size()));
  const QRegion masked = mask();
  const QRegion shown = masked.isEmpty() ? unmasked : unmasked & masked.translated(origin);
  if (!shown.isEmpty() && showsLayer()) {
    painter.save();
    const WidgetClip widgetClip(painter, shown, masked.isEmpty() ? QRegion() : unmasked);
    if (!sameLook) {
      painter.setPen(QPen(palette().brush(foregroundRole()), 1));
      painter.setBackground(palette().brush(backgroundRole()));
      painter.setFont(QFont(font(), this));
    }
    painter.setTransform(toWidget() * QTransform::fromTranslate(origin.x(), origin.y()));
    paintLayer(painter);
    paintSubviews(painter, shown, false); // in the painter's world, as the shadows go
    painter.restore();
  }
  std::vector<View*> sorted;
  for (View* subview : subviewsInDrawingOrder(sorted))
    if (!subview->showsNothing()) subview->paintWidgetInPlace(painter, origin, shown, sameLook);
}

// Rows over a table fill most of its pixels again: its background is filled around them.
QRegion View::coverOfPass(const QPainter& painter, const QRegion& region,
                          const std::vector<View*>& inPlace) const {
  QRegion cover;
  const auto background =
      std::get<std::optional<graphics::Color>>(animatedValue(AnimatedProperty::backgroundColor, true));
  if (inPlace.empty() || !background || background->alpha() <= 0 || !layer_.hasSquareCorners() ||
      toWidget().type() > QTransform::TxTranslate || painter.opacity() < 1 ||
      painter.compositionMode() != QPainter::CompositionMode_SourceOver)
    return cover;
  for (const View* subview : inPlace)
    subview->addOpaqueCover(painter, *this, QPoint(0, 0), region, cover);
  return cover;
}

// As `paintWidgetInPlace` clips each view to its part of its superview's.
void View::addOpaqueCover(const QPainter& painter, const View& painting, QPoint superviewOrigin,
                          const QRegion& clip, QRegion& cover) const {
  const QPoint origin = superviewOrigin + pos();
  const QRegion unmasked = clip.intersected(QRect(origin, size()));
  const QRegion masked = mask();
  const QRegion shown = masked.isEmpty() ? unmasked : unmasked & masked.translated(origin);
  if (shown.isEmpty()) return;
  if (showsLayer() && hasOpaqueBackground(*this)) {
    // The painting widget's pixels are the painter's own before its transform.
    const QTransform toPainter = toWidget() * QTransform::fromTranslate(origin.x(), origin.y());
    const HiddenCross hidden =
        hiddenUnderCaster(painter, *this, toPainter, QTransform(), QRect(QPoint(0, 0), painting.size()));
    cover += (QRegion(hidden.tall) + QRegion(hidden.wide)) & shown;
    // Its subviews paint within its widget, mostly over its own fill: they would add a sliver.
    if (!hidden.tall.isEmpty() || !hidden.wide.isEmpty()) return;
  }
  std::vector<View*> sorted;
  for (const View* subview : subviewsInDrawingOrder(sorted))
    if (!subview->showsNothing()) subview->addOpaqueCover(painter, painting, origin, shown, cover);
}

void View::paintLayer(QPainter& painter, const QRegion& coveredLater) {
  const Rect bounds = presentedBounds();
  const auto background =
      std::get<std::optional<graphics::Color>>(animatedValue(AnimatedProperty::backgroundColor, true));
  const bool hasBackground = background && background->alpha() > 0;
  // A clipping plain view filled by one gradient over all of it shows the gradient on its outline:
  // filled so, it needs no clip (rasterizing a rounded clip costs more than the fill), and gives the
  // same pixels.
  const std::optional<QBrush> fill = [&]() -> std::optional<QBrush> {
    if (!layer_.masksToBounds() || typeid(*this) != typeid(View) || layer_.sublayers().size() != 1 ||
        hasBackground || WidgetClip::clipsWithin(painter))
      return std::nullopt;
    const auto* gradient = dynamic_cast<const GradientLayer*>(layer_.sublayers().front().get());
    if (!gradient || !gradient->frame().toQt().contains(bounds.toQt())) return std::nullopt;
    return gradient->brush();
  }();
  // The clip, the background and the sublayers, in bounds coordinates; `leftOut` in the widget's.
  const auto paintLook = [&](QPainter& target, const QRegion& leftOut) {
    const bool onPixels = layer_.hasSquareCorners() && onWholePixels(target, bounds);
    if (fill && !onPixels) {
      target.fillPath(layer_.outline(), *fill);
      return;
    }
    if (layer_.masksToBounds()) clipToOutline(target, onPixels);
    if (hasBackground) {
      if (onPixels)
        fillAround(target, bounds.toQt(), toWidget(), leftOut, background->toQColor());
      else if (!fillRoundedByCorners(target, layer_, bounds, background->toQColor()))
        target.fillPath(layer_.outline(), background->toQColor());
    }
    for (const auto& sublayer : layer_.sublayers())
      sublayer->paint(target);
  };
  painter.save();
  // Qt clips the paint of a widget to its mask, unless an effect draws the widget.
  const bool masked = fill && !drawnBySuperview_ && !graphicsEffect() && !mask().isEmpty() &&
                      toWidget().map(bounds.origin.toQt()) == QPointF(0, 0) &&
                      bounds.origin.toQt() == QPointF(bounds.origin.toQt().toPoint());
  const std::optional<std::vector<double>> key =
      typeid(*this) == typeid(View)
          ? lookKey(painter, layer_, bounds, hasBackground ? background : std::nullopt, masked)
          : std::nullopt;
  if (key) {
    const auto paintWholeLook = [&](QPainter& target) { paintLook(target, QRegion()); };
    Look& look = cachedLook(*key, bounds, masked ? mask() : QRegion(), paintWholeLook);
    const HiddenCross covered = coveredByLaterSibling(painter, *this, look.pixels.rect());
    // A masked look is transparent outside the mask it was drawn through.
    if (masked) {
      painter.save();
      WidgetClip::clipWithoutMask(painter);
    }
    if (covered.tall.isEmpty() && covered.wide.isEmpty())
      drawLook(painter, bounds.origin.toQt(), look);
    else
      for (const QRect& part : partsAround(look.pixels.rect(), covered))
        drawImageOnThisThread(painter, bounds.origin.toQt() + part.topLeft(), look.pixels, part);
    if (masked) painter.restore();
    look.edge.draw(painter, bounds.origin.toQt().toPoint(), paintWholeLook);
  } else {
    paintLook(painter, coveredLater);
  }
  draw(painter, bounds);
  painter.restore();
  if (layer_.borderWidth() > 0) {
    const double inset = layer_.borderWidth() / 2;
    painter.save();
    painter.setPen(QPen(layer_.borderColor().toQColor(), layer_.borderWidth()));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(roundedRectPath(presentedBounds().insetBy({inset, inset, inset, inset}),
                                     std::max(0.0, layer_.cornerRadius() - inset), layer_.maskedCorners()));
    painter.restore();
  }
}

void View::clipToOutline(QPainter& painter, bool onPixels) const {
  if (onPixels)
    painter.setClipRect(presentedBounds().toQt(), Qt::IntersectClip);
  else
    painter.setClipPath(layer_.outline(), Qt::IntersectClip);
}

// With the painter in this view's bounds coordinates: the subviews' shadows, and with `whole` the
// subviews themselves, which Qt's widgets cannot show under a scale or rotation.
void View::paintSubviews(QPainter& painter, const QRegion& visible, bool whole) {
  if (subviews_.empty()) return;
  const QTransform toDevice = painter.transform();
  std::vector<View*> sorted;
  const std::vector<View*>& order = subviewsInDrawingOrder(sorted);
  if (!whole) {
    for (View* subview : order)
      if (!subview->hidden_ && subview->layer_.castsShadow())
        paintShadow(painter, *subview, toDevice, visible);
    return;
  }
  painter.save();
  if (layer_.masksToBounds())
    clipToOutline(painter, layer_.hasSquareCorners() && onWholePixels(painter, presentedBounds()));
  for (View* subview : order) {
    if (subview->hidden_ || !mayShowIn(*subview, toDevice, visible)) continue;
    if (subview->layer_.castsShadow()) paintShadow(painter, *subview, toDevice, visible);
    if (subview->presentedAlpha() <= 0) continue;
    painter.save();
    painter.setTransform(subview->presentedToSuperview() * toDevice);
    painter.setOpacity(painter.opacity() * subview->presentedAlpha());
    subview->paintTree(painter, visible);
    painter.restore();
  }
  painter.restore();
}

// A drawn subview wholly outside what is repainted changes no pixel there: a drag step repaints
// a token's places only, and a web holds hundreds of views.
bool View::mayShowIn(const View& subview, const QTransform& toDevice, const QRegion& visible) {
  const std::optional<QRectF> shown = subview.footprint();
  return !shown || visible.intersects(pixelsAround(toDevice.mapRect(*shown), visible.boundingRect(), 1));
}

void View::paintTree(QPainter& painter, const QRegion& visible) {
  paintLayer(painter);
  paintChildWidgets(painter);
  paintSubviews(painter, visible, true);
}

// Qt widgets that a view keeps inside it (the editor of a text field), drawn through the painter's
// transform since Qt does not show them in a drawn subtree.
void View::paintChildWidgets(QPainter& painter) {
  const QTransform widgetToDevice = toWidget().inverted() * painter.transform();
  for (QObject* child : children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (!widget || widget->isHidden() || dynamic_cast<View*>(widget)) continue;
    painter.save();
    painter.setTransform(QTransform::fromTranslate(widget->x(), widget->y()) * widgetToDevice);
    widget->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.restore();
  }
}

void View::paintShadow(QPainter& painter, const View& subview, const QTransform& toDevice,
                       const QRegion& visible) {
  const Layer& layer = subview.layer_;
  const QTransform subviewToDevice = subview.presentedToSuperview() * toDevice;
  // The outline's shadow is found by its size without making the path.
  const QRectF box =
      layer.shadowPath() ? layer.shadowPath()->boundingRect() : subview.presentedBounds().toQt();
  // The offset is in the superview's coordinates: a rotated card still casts its shadow downwards.
  const QTransform shapeToDevice =
      subview.presentedToSuperview() *
      QTransform::fromTranslate(layer.shadowOffset().width, layer.shadowOffset().height) * toDevice;
  const double margin = std::ceil(layer.shadowRadius() * 2) + 1;
  if (!visible.intersects(pixelsAround(shapeToDevice.mapRect(box.adjusted(-margin, -margin, margin, margin)),
                                       visible.boundingRect(), 0)))
    return;
  // The view's own fade is applied as it is drawn, so that a fading view finds its one shadow.
  const double scale = pixelsPerPoint(subviewToDevice);
  const ShadowCache::Shadow& shadow = ShadowCache::shared().castBy(layer, box, scale);
  const QTransform imageToDevice = QTransform::fromScale(1 / scale, 1 / scale) *
                                   QTransform::fromTranslate(shadow.origin.x(), shadow.origin.y()) *
                                   shapeToDevice;
  const QRect whole(QPoint(0, 0), shadow.size);
  const HiddenCross hidden = hiddenUnderCaster(painter, subview, subviewToDevice, imageToDevice, whole);
  painter.save();
  painter.setTransform(imageToDevice);
  painter.setOpacity(painter.opacity() * subview.presentedAlpha());
  const bool shown = hidden.tall.isEmpty() && hidden.wide.isEmpty();
  if (!shadow.keptWhole()) {
    drawKeptInPart(painter, shadow, shown ? std::vector<QRect>{whole} : partsAround(whole, hidden));
  } else if (shown) {
    drawImageOnThisThread(painter, QPointF(0, 0), shadow.image);
  } else {
    for (const QRect& part : partsAround(whole, hidden))
      drawImageOnThisThread(painter, part.topLeft(), shadow.image, part);
  }
  painter.restore();
}

} // namespace platform::ui
