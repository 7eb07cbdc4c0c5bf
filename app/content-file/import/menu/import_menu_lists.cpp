/*
 * Sorts entries into the three lists as they are read and derives the batch count, the joined
 * batch and the pictures from those lists on each call. Nothing derived is stored, so a later add
 * cannot leave it out of date.
 */
#include "app/content-file/import/menu/import_menu_lists.h"

#include "app/content-file/import/batch/batch_flattening.h"

#include <algorithm>

namespace velmora {

ImportMenuLists::Section ImportMenuLists::add(ImportMenuEntry entry) {
  if (auto* image = std::get_if<ImportImageEntry>(&entry)) {
    images.push_back(std::move(*image));
    return Section::images;
  }
  auto& file = std::get<ImportFileEntry>(entry);
  // Noted before the move below, which leaves file.record null.
  const bool decoded = file.record != nullptr;
  (decoded ? files : errors).push_back(std::move(file));
  return decoded ? Section::files : Section::errors;
}

std::size_t ImportMenuLists::batchCount() const {
  return static_cast<std::size_t>(
      std::ranges::count_if(files, [](const ImportFileEntry& file) { return file.batch() != nullptr; }));
}

std::optional<DnDImportBatch> ImportMenuLists::allBatches() const {
  std::optional<DnDImportBatch> joined;
  for (const ImportFileEntry& file : files) {
    const DnDImportBatch* batch = file.batch();
    if (batch == nullptr) continue;
    // The first batch is joined to an empty one, so joined gets a value only once some file holds
    // a batch.
    joined = joined ? concatenate(*joined, *batch) : concatenate(DnDImportBatch{}, *batch);
  }
  return joined;
}

std::vector<std::pair<platform::graphics::Image, std::string>> ImportMenuLists::allImages() const {
  std::vector<std::pair<platform::graphics::Image, std::string>> pictures;
  for (const ImportImageEntry& image : images)
    pictures.emplace_back(image.image, image.name);
  return pictures;
}

} // namespace velmora
