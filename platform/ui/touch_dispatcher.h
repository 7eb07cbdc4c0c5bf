#pragma once

// Carries touch sequences from the window to views: hit tests where a sequence starts, then
// feeds that sequence to the recognizers of the touched view and of its ancestors (deepest
// first) and to the touched view's own touch handlers. Main thread only.

#include <memory>
#include <optional>
#include <vector>

#include <QPointer>

#include "platform/ui/forward.h"
#include "platform/ui/touch.h"

namespace platform::ui {

class TouchDispatcher {
public:
  static TouchDispatcher& shared();

  /// One step of touches that reached the view tree of `root` (a view of it); window
  /// coordinates.
  void handle(View& root, TouchPhase phase, const std::vector<Touch>& touches);
  /// Called by a recognizer that began or ended: the others fail, the view's touches cancel.
  void recognized(GestureRecognizer& recognizer);

  /// A pointer's zoom step by `factor` at `windowLocation` (a trackpad pinch, Ctrl with the wheel):
  /// the pinch recognizers of the view there and of its ancestors see one pinch until
  /// `endPointerPinch`. False when no recognizer takes it.
  bool pointerZoom(View& root, double factor, graphics::Point windowLocation, double timestamp);
  void endPointerPinch();

private:
  struct Sequence {
    QPointer<View> target;
    std::vector<std::shared_ptr<GestureRecognizer>> recognizers;
    std::vector<int> down; // identifiers of the touches still down
    bool viewCancelled = false;
  };
  void start(View& root, const std::vector<Touch>& touches);
  void finish();

  std::unique_ptr<Sequence> sequence_;
  struct PointerPinch {
    std::vector<std::shared_ptr<PinchGestureRecognizer>> recognizers;
    double scale = 1;
    graphics::Point windowLocation;
    double timestamp = 0;
  };
  std::optional<PointerPinch> pointerPinch_;
};

} // namespace platform::ui
