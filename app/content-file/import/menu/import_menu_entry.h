#pragma once

// One file as the import menu lists it: a content file whose record was decoded, a picture for a
// monster, or a file that cannot be used and why. Every file is read once, when it is listed; the
// import works on what was read then.
//
// A file of one home-made creation or one DM-screen tile is listed as a batch of that one record,
// so that every file the program exports comes back through the same preview.

#include "app/content-codec/dnd_import_type.h"
#include "app/content-file/import/import_file_record.h"
#include "app/content-file/opened_content_file.h"
#include "platform/graphics/image.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace velmora {

struct ImportFileEntry {
  /// "Goblins.quorin".
  std::string fileName;
  /// None for a file whose kind could not be found.
  std::optional<DnDImportType> kind;
  /// Empty for a decoded file; for a refused one the sentence to show, which names the file.
  std::string text;
  /// As read, never changed: each import of it shares it rather than copy a large batch.
  std::shared_ptr<const ImportFileRecord> record;

  /// The row's subtitle: the kind's label, for a batch also " - N item(s)"; the reason for a
  /// refused file.
  std::string subtitle() const;
  /// The batch the file holds; null for a campaign, a session, a character or a refused file.
  const DnDImportBatch* batch() const;
};

struct ImportImageEntry {
  std::string fileName;
  /// The file's name without its extension: the monster the picture is for.
  std::string name;
  platform::graphics::Image image;
};

/// A listed file: an `ImportFileEntry` with a record goes under Files, one without under Errors,
/// and a picture under Images.
using ImportMenuEntry = std::variant<ImportFileEntry, ImportImageEntry>;

/// The extensions the menu reads at all, lower-case: "quorin", "txt", "jpg", "png", "jpeg".
bool isImportExtension(const std::filesystem::path& file);
bool isPictureExtension(const std::filesystem::path& file);

/// Reads the file at `file` once: a picture by its extension, else a content file (refused unread
/// when larger than a content file may be) decoded as its kind.
ImportMenuEntry readImportFile(const std::filesystem::path& file);

/// The entry of a content file that was already read and decoded as its kind.
ImportFileEntry importFileEntry(OpenedContentFile file);

/// A refused file with the sentence to show.
ImportFileEntry refusedImportFile(std::string fileName, std::string reason);

} // namespace velmora
