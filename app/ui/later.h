#pragma once

// Work for a later turn of the event loop, after every task queued before it: what screens do
// once the alert or screen that asked for it has finished its own turn.

#include "platform/services/main_queue.h"

#include <QPointer>

#include <functional>
#include <type_traits>
#include <utility>

namespace velmora {

inline void later(std::function<void()> work) {
  platform::services::MainQueue::main().async(std::move(work));
}

/// Runs `work` on `object` later, unless the object is gone by then.
template <class Object>
void later(QPointer<Object> object, std::type_identity_t<std::function<void(Object&)>> work) {
  platform::services::MainQueue::main().async([object, work = std::move(work)] {
    if (object) work(*object);
  });
}

} // namespace velmora
