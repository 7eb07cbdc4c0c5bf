#pragma once

// Every kind of top-level record a content file can hold, each with a reader that proves the
// record survives being written again. The fuzzer and the corpus test both go through this table.

#include "app/content-file/codec/dnd_import_type.h"

#include <set>
#include <span>
#include <string>
#include <string_view>

namespace velmora::record {

/// What became of a file read as one record kind.
enum class ReadOutcome {
  /// The bytes do not hold this kind; refused with a reason, as hostile input should be.
  refused,
  /// Decoded, written and decoded again to the same contents.
  roundTrips,
  /// Decoded, but what was written reads back differently (or not at all): a codec fault.
  differs,
};

struct RecordKind {
  DnDImportType type;
  /// Decodes `bytes` as this kind; when they decode, writes the record, decodes the text again and
  /// compares. Describes a difference on standard error.
  ReadOutcome (*read)(std::string_view bytes);
  /// The file of a record with every field at its default: valid, and a seed for the fuzzer.
  std::string (*blankFile)();
  /// The file of a record with every key present, lists of one and optional records filled a few
  /// levels down, and deeper for a kind of record not met higher up: valid, and a seed that shows
  /// the fuzzer every reader of the kind.
  std::string (*fullFile)();
  /// The kinds of record the full file holds ("velmora::DnDImportSavedRoll"): the readers its
  /// reading reaches.
  std::set<std::string> (*recordsInFullFile)();
};

std::span<const RecordKind> recordKinds();

/// A record that is no kind of file of its own: the characters a batch carries, and the spell filter,
/// which is declared readable though no file carries it. Its files seed the fuzzer all the same.
struct NestedRecordKind {
  std::string_view name;
  ReadOutcome (*read)(std::string_view bytes);
  std::string (*blankFile)();
  std::string (*fullFile)();
  std::set<std::string> (*recordsInFullFile)();
};

std::span<const NestedRecordKind> nestedRecordKinds();

} // namespace velmora::record
