/*
 * Holds one orientation mask for the whole process, replaced either at once or in a main queue
 * task that also turns the device. Readers see the old mask until that task has run.
 */
#include "app/ui/orientation_lock.h"

#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"
#include "platform/ui/application.h"
#include "platform/ui/device.h"

#include <string>

namespace velmora {

namespace {

// Built on first use, so it is ready even for a caller that runs during static initialisation.
platform::ui::InterfaceOrientationMask& storedLock() {
  static platform::ui::InterfaceOrientationMask lock = platform::ui::InterfaceOrientationMask::all();
  return lock;
}

} // namespace

platform::ui::InterfaceOrientationMask orientationLock() {
  return storedLock();
}

void setOrientationLock(platform::ui::InterfaceOrientationMask mask) {
  storedLock() = mask;
}

void lockOrientation(platform::ui::InterfaceOrientationMask mask, platform::ui::DeviceOrientation rotateTo) {
  platform::services::MainQueue::main().async([mask, rotateTo] {
    using platform::ui::DeviceOrientation;
    const bool landscape =
        rotateTo == DeviceOrientation::landscapeLeft || rotateTo == DeviceOrientation::landscapeRight;
    platform::foundation::log(std::string("rotating to : isLandscape (") + (landscape ? "true" : "false") +
                              ")");
    // The lock comes before the turn, so the new mask already holds while the device turns.
    setOrientationLock(mask);
    // Without an application the lock still changes; only the turn is skipped.
    if (platform::ui::Application* application = platform::ui::Application::shared())
      application->setDeviceOrientation(rotateTo);
  });
}

platform::ui::InterfaceOrientationMask portraitExceptOnIPad() {
  // The match is exact, case included.
  return platform::ui::Device::current().model() == "iPad"
             ? platform::ui::InterfaceOrientationMask::all()
             : platform::ui::InterfaceOrientationMask::portrait();
}

} // namespace velmora
