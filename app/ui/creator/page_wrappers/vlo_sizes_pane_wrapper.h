#pragma once

// The sizes page of the race and monster creators: one toggle button per creature size, tiny to
// gargantuan; chosen sizes keep the order they were chosen in.

#include "app/ui/creator/page_wrappers/vlo_wrapping_list_subclass_delegate.h"
#include "framework/rules/dnd_sizes.h"
#include "pages/vlo_wrapping_list_pane.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

class VLOSizesPaneWrapper : public vlo::VLOWrappingListPaneDelegate {
public:
  std::vector<quorin::DnDSizes> sizes;
  std::string creationName;
  /// The host, which owns the wrapper.
  VLOWrappingListSubclassDelegate* delegate = nullptr;

  /// The chosen sizes' names in list order joined by ", ", or "No size selected.".
  std::string reviewText() const;

  /// Toggles the size of button `index` (its position among the sizes).
  void VLOWrappingListPanePressed(vlo::VLOWrappingListPane& pane, std::int64_t index) override;
};

} // namespace velmora
