#pragma once

// The one place where a modal view (an alert, a picker, a viewer) leaves its caller's ownership:
// the caller builds it in a `std::unique_ptr`, and `handToHost` shows it and gives it to the host
// view it was added to (Qt parenting). From then on the modal frees itself once it has left; one
// that found no host to show on is freed on the next turn of the main queue. The modal families'
// `present` entry points are written on it, so no caller releases a modal by hand.

#include <concepts>
#include <memory>
#include <utility>

#include <QPointer>

#include "platform/services/main_queue.h"
#include "platform/ui/view.h"

namespace platform::ui {

/// Shows `modal` through `show(modal)` and hands it to its host; the shown modal is returned so
/// that the caller can still set things on it.
template <std::derived_from<View> T, std::invocable<T&> Show>
T& handToHost(std::unique_ptr<T> modal, Show&& show) {
  T& shown = *modal.release(); // the host owns it from here (or the queue below, without one)
  std::forward<Show>(show)(shown);
  if (shown.superview() == nullptr) { // nothing is on view, and nothing else would free it
    QPointer<View> unshown = &shown;
    services::MainQueue::main().async([unshown] { delete unshown.data(); });
  }
  return shown;
}

} // namespace platform::ui
