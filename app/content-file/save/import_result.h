#pragma once

// What happened to one imported record, or the sum of one list of them. Every saver of imported
// content delivers one per record, and every list ends in one that holds the summary lines.

#include <any>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

struct ImportResult {
  /// Saved, updated or recognised; a list's result always has it.
  bool success = false;
  /// The record's name was taken by an existing item, stored or built-in.
  bool isDuplicate = false;
  /// "Success", "Failed", "Duplicate", or "Update Results" for a list.
  std::optional<std::string> error;
  std::optional<std::string> errorDescription;
  /// The item saved, updated or found; for a list the items collected.
  std::any object;
  /// Why a checked or written record was refused, naming the field; the list's summary line
  /// carries it, so that the user learns which field did not fit.
  std::optional<std::string> reason;

  /// Stored as new (or a built-in record found); "ERR" names a write that gave no object.
  static ImportResult saved(std::string_view kindWord, std::string_view name, std::any object);
  /// `item` names what was updated: "an item", "a magic item".
  static ImportResult updated(std::any object, std::string_view item = "an item");
  /// Named like a built-in item: nothing is written.
  static ImportResult refused(std::any builtIn);
  /// Names no built-in item.
  static ImportResult notFound(std::string_view kindWord, std::string_view name);
  /// Checked or written and refused: nothing of it is stored; `reason` names the field.
  static ImportResult failed(std::string_view kindWord, std::string_view name, std::string_view reason);
  static ImportResult summary(std::string lines, std::any objects);
  /// A list with no records.
  static ImportResult nothingToImport(std::string_view pluralKind);
};

/// How the lines name a result: "updated", "new saved", "duplicate/no update" or "failed".
std::string_view outcomeWords(const ImportResult& result);

} // namespace velmora
