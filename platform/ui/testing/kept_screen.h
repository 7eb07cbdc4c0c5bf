#pragma once

// A shown window's pixels kept between paints, as the window's backing store keeps them: each
// `repaint` lets Qt paint what was made dirty since, records the region its widgets were asked to
// paint and draws just that region into the kept pixels. Pixels a change left stale differ from a
// fresh picture of the window.

#include <QImage>
#include <QObject>
#include <QRegion>

#include "platform/ui/forward.h"

namespace platform::ui::testing {

class KeptScreen : public QObject {
public:
  /// Takes `window` (shown) as painted now.
  explicit KeptScreen(View& window);
  ~KeptScreen() override;
  KeptScreen(const KeptScreen&) = delete;
  KeptScreen& operator=(const KeptScreen&) = delete;

  /// Lets Qt paint; gives what it repainted, in the window's pixels.
  QRegion repaint();
  /// How many passes over the window Qt's painting took in the last `repaint`.
  int passes() const { return passes_; }
  /// How many kept pixels differ from a fresh picture of the window by more than a shade.
  int stalePixels();
  const QImage& pixels() const { return pixels_; }

  bool eventFilter(QObject* object, QEvent* event) override;

private:
  View& window_;
  QImage pixels_;
  QRegion repainted_;
  int passes_ = 0;
  bool updatesWereOn_;
  /// Our own drawing of the window, which Qt sends paint events for too.
  bool drawing_ = false;
};

} // namespace platform::ui::testing
