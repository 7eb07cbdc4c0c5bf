#pragma once

// Carries touch sequences from the window to views: hit tests where a sequence starts, then
// feeds that sequence to the recognizers of the touched view and of its ancestors (deepest
// first) and to the touched view's own touch handlers. Main thread only.

#include <memory>
#include <vector>

#include <QPointer>

#include "platform/ui/touch.h"

namespace platform::ui {

class GestureRecognizer;
class View;

class TouchDispatcher {
public:
  static TouchDispatcher& shared();

  /// One step of touches that reached the view tree of `root` (a view of it); window
  /// coordinates.
  void handle(View& root, TouchPhase phase, const std::vector<Touch>& touches);
  /// Called by a recognizer that began or ended: the others fail, the view's touches cancel.
  void recognized(GestureRecognizer& recognizer);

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
};

} // namespace platform::ui
