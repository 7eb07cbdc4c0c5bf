#pragma once

// The import stage that writes: a file read as each kind the import can store and handed to that
// kind's writer over the current store: every single-record kind, a whole batch through the save
// chain "Import All" runs, and a campaign, a session and a character as the import menu stores them. A write
// the writer refuses must leave the store's files exactly as they were, even after the next save; the fuzzer
// and the corpus test check it.

#include "app/content-codec/dnd_import_type.h"

#include <filesystem>
#include <span>
#include <string_view>

namespace velmora::record {

/// What became of a file handed to one kind's writer.
enum class WriteOutcome {
  /// The bytes do not hold this kind.
  notRead,
  written,
  /// Refused, and the store's files are byte for byte what they were.
  refusedUnchanged,
  /// Refused, but something of it reached the store: a fault.
  refusedChanged,
};

struct ImportWriteKind {
  DnDImportType type;
  /// Decodes `bytes` as this kind and writes the record as a new object; `storeFile` is the current
  /// store's database, compared before and after a refusal.
  WriteOutcome (*write)(std::string_view bytes, const std::filesystem::path& storeFile);
};

std::span<const ImportWriteKind> importWriteKinds();

} // namespace velmora::record
