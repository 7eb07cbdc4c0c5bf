#pragma once

// The kind of a content file. A file is the JSON of one record with no tag saying which, so its
// bytes are decoded as one kind of record after another, in a fixed order, and the first kind that
// decodes is the file's. Records ignore keys they do not know, so one file can fit several kinds:
// the order alone decides. No kind is tried as a selection group, whose two keys every
// compendium-group tile would fit too.

#include "app/content-codec/dnd_import_type.h"
#include "app/content-file/import/import_file_record.h"

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

struct ImportTypeDetection {
  /// The first kind that decoded; none when none did.
  std::optional<DnDImportType> kind;
  /// Only when no kind decoded: every kind's reason, in the order tried, each after its kind's
  /// prefix ("Batch Parse: …"), separated by blank lines ("\r\n\r\n").
  std::optional<std::string> report;
  struct Refusal {
    DnDImportType kind;
    /// "subraces[0].raceName: expected a text", without the kind's prefix.
    std::string reason;
  };
  /// Only when no kind decoded a JSON record: the kind its keys say it is (the one that reads most
  /// of them) and the first key the file carries that this kind refuses.
  std::optional<Refusal> closest;
};

/// What a refusal to read a file as `kind` starts with ("Batch Parse: "); empty for a kind that
/// is never tried (a selection group).
std::string_view parsePrefix(DnDImportType kind);

/// Reads the JSON once and tries each kind on it. Logs "getTypeFrom(data:) not found" when no kind
/// fits.
ImportTypeDetection getTypeFrom(std::string_view data);

/// A content file's kind with its record, found on one reading of the JSON: the record is the one
/// the kind's try decoded, so a file is neither read nor decoded twice.
struct ImportTypeReading {
  ImportTypeDetection detection;
  /// The found kind's record as the import takes it; none when no kind was found, or for a kind no
  /// batch holds.
  std::optional<ImportFileRecord> record;
};

/// As `getTypeFrom`, keeping the record of the kind found.
ImportTypeReading readTypeAndRecord(std::string_view data);

} // namespace velmora
