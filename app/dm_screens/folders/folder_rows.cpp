/*
 * Turns a tile or a folder into the words, colour and title that the folder alerts show.
 */
#include "app/dm_screens/folders/folder_rows.h"

#include "app/store/velmora_model.h"
#include "framework/look/du_di_vozar.h"
#include "framework/support/text_lists.h"

namespace velmora {

std::string tileKindWords(const std::optional<UVLDMScreenOption>& option) {
  // A missing option and an option without a tile type both end in the error text, so callers
  // always have a subtitle to show.
  const auto kind = option ? option->tileType() : std::nullopt;
  if (!kind) return "screen option type error";
  return quorin::camelCaseToWords(kind->rawValue());
}

platform::graphics::Color folderColor(const ScreenFolder& folder) {
  return quorin::DuDIvozar::actions().colorFrom(folder.color());
}

std::string folderTitle(ScreenFolder& folder) {
  return UVLDMScreenObject{true, std::nullopt, &folder}.name();
}

} // namespace velmora
