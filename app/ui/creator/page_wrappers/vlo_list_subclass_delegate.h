#pragma once

// What a page wrapper of a list page (source, tags, starting equipment, movement, spellcasting)
// tells the creator that hosts it. Wrappers hold their host weakly (a raw pointer the host clears
// by outliving them: the host owns its wrappers).

#include <string>

namespace platform::ui {
class NavigationController;
}

namespace velmora {

class VLOListSubclassDelegate {
public:
  virtual ~VLOListSubclassDelegate() = default;
  /// The wrapper's content changed: the host refreshes the review first when `updateReview`, then
  /// the list of its page named `pageName`; a name it does not have changes nothing.
  virtual void VLOListSubclassDidUpdate(const std::string& pageName, bool updateReview) = 0;
  /// Where the wrapper presents its alerts and pickers.
  virtual platform::ui::NavigationController* VLOListSubclassNavigationController() = 0;
  /// The status text of the named page's list is to be written again.
  virtual void VLOListSubclassUpdateStatus(const std::string& pageName) = 0;
  /// Which pages show may have changed.
  virtual void VLOListSubclassUpdatePageVisibility() = 0;
};

} // namespace velmora
