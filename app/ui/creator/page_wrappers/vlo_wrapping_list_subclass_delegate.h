#pragma once

// What a page wrapper of a wrapping list (skills, sizes) tells the creator that hosts it.

#include <string>

namespace platform::ui {
class NavigationController;
}

namespace vlo {
class VLOPage;
}

namespace velmora {

class VLOWrappingListSubclassDelegate {
public:
  virtual ~VLOWrappingListSubclassDelegate() = default;
  /// The selection changed: the host rebuilds its review.
  virtual void VLOWrappingListSubclassDidUpdate() = 0;
  /// The host's page of that name; none for a name it does not have.
  virtual vlo::VLOPage* VLOWrappingListSubclassPageFor(const std::string& pageName) = 0;
  virtual platform::ui::NavigationController* VLOWrappingListSubclassNavigationController() = 0;
};

} // namespace velmora
