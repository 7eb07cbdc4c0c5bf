#pragma once

// Takes a view out of its superview for good: it leaves at once and is freed on a later turn of
// the main queue, once the event that asked for it (often one of its own) is done with it.

#include "platform/services/main_queue.h"
#include "platform/ui/view.h"

#include <QPointer>

namespace velmora {

inline void discardView(platform::ui::View& view) {
  view.removeFromSuperview();
  platform::services::MainQueue::main().async(
      [gone = QPointer<platform::ui::View>(&view)] { delete gone.data(); });
}

} // namespace velmora
