#pragma once

// Text drawn once and its pixels kept: a scroll step repaints every label on screen over the same
// pixels (a tile's gradient, a cell's white), and blending a line's glyphs one by one costs several
// times copying what they gave. Blending rounds the glyphs' coverage and what lies beneath together,
// so no image of the text alone can be laid over another ground to the same pixels; what is kept is
// the pixels beneath the text and the pixels drawing made of them, and they are put back only where
// the pixels beneath are the same again. Drawn so on a raster image through a translation, opaque
// and blending over; elsewhere the text is simply drawn.

#include <functional>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace platform::ui {

/// The bytes of the pixels kept for texts, every label's.
qsizetype keptTextPictureBytes();

/// The raster image the painter draws on, where its pixels can be read; null for another device.
const QImage* rasterTarget(const QPainter& painter);

/// A drawing of a text that holds nothing of its caller's, to be run after the caller returns.
using DrawingOfItsOwn = std::function<std::function<void(QPainter&)>()>;

/// Draws what `paint` draws in the painter's coordinates, all of it inside `area` and in `font`:
/// where the same `content` (everything else the drawing is made of: the lines, colour and
/// alignment) was drawn at the same place over the same pixels, the pixels it gave are copied.
/// A text is simply drawn the first time, kept the second (the third when the second is in the same
/// frame). Shared by every label; bounded, emptied whole when full.
/// Given `ownDrawing`, at a text's first drawing it gives a drawing of its own, with which the
/// pixels the text touches are found on a later turn in which the event loop would wait: its second
/// drawing then only keeps its pixels (a list's rows drawn again under a card that fades in), and
/// a drawing before that turn simply draws it again.
void drawTextPicture(QPainter& painter, const QString& content, const QRectF& area, const QFont& font,
                     const std::function<void(QPainter&)>& paint,
                     const DrawingOfItsOwn& ownDrawing = nullptr);

} // namespace platform::ui
