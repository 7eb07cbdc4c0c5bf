#pragma once

// The import menu's three lists, which only grow while the menu lives: Files (decoded records),
// Images (pictures for monsters) and Errors (files that cannot be used). A file added twice is
// listed twice.

#include "app/content-file/import/menu/import_menu_entry.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

struct ImportMenuLists {
  enum class Section : std::uint8_t { files, images, errors };

  std::vector<ImportFileEntry> files;
  std::vector<ImportImageEntry> images;
  std::vector<ImportFileEntry> errors;

  /// Where the entry went.
  Section add(ImportMenuEntry entry);

  /// The number of files that hold a batch (one creation's file holds a batch of one).
  std::size_t batchCount() const;
  /// Every listed batch joined in list order; none when no file holds one.
  std::optional<DnDImportBatch> allBatches() const;
  /// The pictures in list order, each with its name.
  std::vector<std::pair<platform::graphics::Image, std::string>> allImages() const;
};

} // namespace velmora
