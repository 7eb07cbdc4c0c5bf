#pragma once

// A view added over what a window showed stands on those pixels for its first frame: Qt takes its
// widget as opaque, paints nothing below it and composites what the view draws over the pixels the
// window kept from its last frame, the same pixels a repaint of everything below would lay. Once
// that frame is drawn, Qt paints below the view again wherever it changes.

#include <QObject>

#include "platform/ui/forward.h"

class QWidget;

namespace platform::ui {

class LastFrameStand final : public QObject {
public:
  /// Whether `window` keeps its pixels from one frame to the next where nothing repaints them:
  /// shown with its updates on, on a backing store of an image with no alpha, which Qt does not
  /// clear before it paints.
  static bool windowKeepsPixels(QWidget& window);
  /// Ends now the stands of `drawn` and the views inside it: a picture drawn of it (not on the
  /// window's kept pixels) paints below them too.
  static void endWithin(const QWidget& drawn);

  /// Has `view` (just added, its window keeping its pixels) stand on the last frame until its
  /// window has drawn the next one; owned by the view.
  explicit LastFrameStand(View& view);
  ~LastFrameStand() override;
  LastFrameStand(const LastFrameStand&) = delete;
  LastFrameStand& operator=(const LastFrameStand&) = delete;

  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void end();

  View& view_;
  bool ending_ = false;
  bool ended_ = false;
};

} // namespace platform::ui
