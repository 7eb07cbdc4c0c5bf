#pragma once

// The tags page of every creator: the chosen tags in a list pane (each row removes its tag with its
// icon), a question before clearing them all, the tag picker, and the review line. Every change is
// kept as the default tags of the next new creation and reported to the host.

#include "app/ui/creator/page_wrappers/vlo_list_subclass_delegate.h"
#include "app/universal/tags/uvl_tag.h"
#include "pages/vlo_list_pane.h"

#include <memory>
#include <string>
#include <vector>

namespace velmora {

class VLOTagsPageWrapper : public vlo::VLOListPaneDelegate,
                           public std::enable_shared_from_this<VLOTagsPageWrapper> {
public:
  std::vector<UVLTag> tags;
  std::string creationName;
  std::string pageName;
  /// The host, which owns the wrapper.
  VLOListSubclassDelegate* delegate = nullptr;

  /// Asks before removing every tag; nothing to ask without tags.
  void confirmClearAll();
  /// The picker over `allTags` with the chosen tags on; a confirmed choice replaces the tags.
  void presentTagSearch(const std::vector<UVLTag>& allTags);
  /// The tag names joined by ", ", or "None".
  std::string reviewText() const;
  /// The names the writers store, in order.
  std::vector<std::string> names() const;

  std::optional<std::int64_t> VLOListPaneNumberOfItems(vlo::VLOListPane& pane) override;
  std::optional<vlo::VLOListPaneItem> VLOListPaneItemFor(vlo::VLOListPane& pane, std::int64_t index) override;
  void VLOListPanePressedFor(vlo::VLOListPane& pane, std::int64_t index) override;
  void VLOListPaneDetailPressedFor(vlo::VLOListPane& pane, std::int64_t index) override;

private:
  void changed();
};

} // namespace velmora
