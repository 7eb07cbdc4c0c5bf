#pragma once

// Broadcasts size changes of the screen as "ViewTransitionedNotification" on the default
// notification centre. Each library has its own instance; observers share only the name and
// never read another library's `curSize`.

#include <string>

#include "platform/foundation/notification_center.h"
#include "platform/graphics/geometry.h"

namespace VELMORA_KIT_NAMESPACE {

enum class VLSplitScreenSize : std::uint8_t { half, third, twoThirds };

class ViewTransitionSingleton {
public:
  /// This library's instance, made on first use.
  static ViewTransitionSingleton& shared();

  const std::string notification = "ViewTransitionedNotification";

  platform::graphics::Size curSize() const { return curSize_; }
  void setCurSize(platform::graphics::Size size) { curSize_ = size; }
  platform::foundation::NotificationCenter& notificationCenter();

  /// Remembers the size and posts the notification without object or user info.
  void post(platform::graphics::Size size);

private:
  platform::graphics::Size curSize_;
  platform::foundation::NotificationCenter* notificationCenter_ = nullptr;
};

} // namespace VELMORA_KIT_NAMESPACE
