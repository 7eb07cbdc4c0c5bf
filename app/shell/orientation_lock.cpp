/*
 * Queues the new orientation lock and the device's turn as one task on the main queue, so a caller
 * cannot count on either being done when the call returns.
 */
#include "app/shell/orientation_lock.h"

#include "app/shell/app_delegate.h"
#include "platform/foundation/log.h"
#include "platform/ui/application.h"
#include "platform/ui/main_queue.h"

namespace velmora {

void lockOrientation(platform::ui::InterfaceOrientationMask mask, platform::ui::DeviceOrientation rotateTo) {
  // Both arguments are captured by value because the task can outlive the call.
  platform::ui::MainQueue::main().async([mask, rotateTo] {
    using platform::ui::DeviceOrientation;
    const bool landscape =
        rotateTo == DeviceOrientation::landscapeLeft || rotateTo == DeviceOrientation::landscapeRight;
    platform::foundation::log(std::string("rotating to : isLandscape (") + (landscape ? "true" : "false") +
                              ")");
    // The lock goes first, so the new mask is in place when the device turns.
    if (AppDelegate* delegate = AppDelegate::shared()) delegate->orientationLock = mask;
    if (platform::ui::Application* application = platform::ui::Application::shared())
      application->setDeviceOrientation(rotateTo);
  });
}

} // namespace velmora
