/*
 * Keeps the last posted size and tells observers of it through the default notification centre.
 */
#include "kit/view_transition_singleton.h"

namespace VELMORA_KIT_NAMESPACE {

ViewTransitionSingleton& ViewTransitionSingleton::shared() {
  static ViewTransitionSingleton instance;
  return instance;
}

platform::foundation::NotificationCenter& ViewTransitionSingleton::notificationCenter() {
  if (notificationCenter_ == nullptr)
    notificationCenter_ = &platform::foundation::NotificationCenter::defaultCenter();
  return *notificationCenter_;
}

void ViewTransitionSingleton::post(platform::graphics::Size size) {
  // Stored before posting, so that an observer reading `curSize` gets the new size.
  curSize_ = size;
  notificationCenter().post(notification);
}

} // namespace VELMORA_KIT_NAMESPACE
