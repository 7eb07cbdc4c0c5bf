#pragma once

// The tag picker: the search alert over tags, for the compendium filter (choose tags, or none) and
// for a creator's tag page (choose, add a home-made tag, delete one). Added and deleted tags are
// stored at once, whether or not the picker is confirmed later.

#include "app/universal/tags/uvl_tag.h"
#include "framework/ui/vl_search_alert.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform::ui {
class ViewController;
}

namespace velmora {

class VLSearchTagAlert : public quorin::VLSearchAlert {
public:
  static constexpr const char* kTitle = "Tags";
  static constexpr const char* kBadge = "\U0001F39F\uFE0F";
  static constexpr const char* kAddNew = "Add New";
  static constexpr const char* kDeselectAll = "Deselect All";

  using Completion = std::function<void(std::optional<std::vector<UVLTag>>)>;

  /// Configured, not shown. `presenter` shows the picker's own prompts (none: the top-most
  /// screen); the tags of `selected` start on, matched by name ignoring case. Confirm hands the
  /// tags that are on, in list order, to `completion` on a later turn and closes.
  static std::unique_ptr<VLSearchTagAlert> make(platform::ui::ViewController* presenter,
                                                const std::optional<std::vector<UVLTag>>& selected,
                                                const std::vector<UVLTag>& tags, bool canAdd, bool canDelete,
                                                bool canDeselectAll, Completion completion);

  using VLSearchAlert::VLSearchAlert;
};

} // namespace velmora
