/*
 * Chooses the label by isFolder alone, so an option that is set has no effect while isFolder is
 * true.
 */
#include "app/universal/dm_tiles/uvl_dm_screen_object.h"

#include "app/store/velmora_model.h"

namespace velmora {

std::string UVLDMScreenObject::name() const {
  if (isFolder) {
    if (folder == nullptr) return "error - folder";
    return folder->name().value_or("Folder " + std::to_string(folder->order()));
  }
  return option ? option->name() : "error - option";
}

} // namespace velmora
