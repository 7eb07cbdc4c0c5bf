#pragma once

// A content file the program was asked to open (from the file manager or the command line), read
// whole, once, while the program may read it, and kept: the import works on these bytes, never on
// the file again, which by then may have changed, moved or become unreadable.

#include "app/content-codec/dnd_import_type.h"
#include "app/content-file/import/import_file_record.h"
#include "platform/foundation/expected.h"

#include <filesystem>
#include <optional>
#include <string>

namespace velmora {

struct OpenedContentFile {
  /// The file's name, for the user ("Goblins.quorin").
  std::string fileName;
  DnDImportType kind;
  /// The whole file as it was read.
  std::string bytes;
  /// The record the bytes hold, decoded while the kind was found (a creation or tile as a batch of
  /// it); none for a kind no batch holds.
  std::optional<ImportFileRecord> record;

  /// Reads the file at `path` and finds its kind. Files larger than the content-file codec takes
  /// (record::maximumFileSize) are refused unread. The error is a sentence for the user that names
  /// the file.
  static platform::foundation::Expected<OpenedContentFile> read(const std::filesystem::path& path);
};

} // namespace velmora
