/*
 * Toggles creature sizes by button index and writes the chosen ones as review text.
 */
#include "app/ui/creator/page_wrappers/vlo_sizes_pane_wrapper.h"

#include "framework/support/text_helpers.h"

#include <algorithm>

namespace velmora {

std::string VLOSizesPaneWrapper::reviewText() const {
  std::vector<std::string> names;
  for (const quorin::DnDSizes size : sizes)
    names.push_back(size.proper());
  return quorin::nonBlank(quorin::joinedText(names, ", "), "No size selected.");
}

void VLOSizesPaneWrapper::VLOWrappingListPanePressed(vlo::VLOWrappingListPane&, std::int64_t index) {
  const auto& all = quorin::DnDSizes::allCases();
  if (index < 0 || index >= std::ssize(all)) return;
  const quorin::DnDSizes size = all[static_cast<std::size_t>(index)];
  // A size that is switched off and on again moves to the end: with small and medium chosen, two
  // presses on small leave medium, small. The review lists them in that order.
  if (std::ranges::find(sizes, size) != sizes.end()) {
    std::erase(sizes, size);
  } else {
    sizes.push_back(size);
  }
  if (delegate != nullptr) delegate->VLOWrappingListSubclassDidUpdate();
}

} // namespace velmora
