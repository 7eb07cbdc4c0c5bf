#include "app/ui/creator/creator_entries.h"

#include <algorithm>

namespace velmora {

std::vector<UVLTag> templateTags(const std::vector<UVLTag>& tags) {
  std::vector<UVLTag> kept;
  std::ranges::copy_if(tags, std::back_inserter(kept), [](const UVLTag& tag) {
    return tag.isCustom || tag.tag != quorin::DnDTags(quorin::DnDTags::hardcodedContent);
  });
  return kept;
}

std::optional<std::string> listEntryProblem(std::string_view entry, std::string_view separator) {
  if (entry.find(separator) == std::string_view::npos) return std::nullopt;
  return "An entry cannot contain \"" + std::string(separator) +
         "\": the list is stored with it between its entries, and the entry would come back split.";
}

} // namespace velmora
