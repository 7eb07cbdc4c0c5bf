#pragma once

// A node of the import preview tree: a group of one kind, or a record of the incoming batch with
// what importing it would do (a new item, an update of an existing one, or nothing: failed), and
// the records nested in it. Every node sums up the states below it in three marks.

#include "app/universal/content_kind/uvl_type.h"

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

enum class ImportState : std::uint8_t { newItem, update, failed };

/// "✅", "⚠️" or "🛑".
std::string_view importStateMark(ImportState state);

class DnDImporterObject;
using DnDImporterObjectPtr = std::shared_ptr<DnDImporterObject>;

class DnDImporterObject {
public:
  /// Counts by state, in the order new, update, failed.
  using Counts = std::array<int, 3>;

  DnDImporterObject(UVLType type, std::any parent, std::optional<ImportState> parentState,
                    std::optional<std::string> parentName, bool isGroup,
                    std::vector<DnDImporterObjectPtr> objects);

  /// The group's kind, or the record's.
  UVLType type;
  /// A copy of the record; none for a group and for an entry that names a home-made record it
  /// does not carry.
  std::any parent;
  /// None for a group.
  std::optional<ImportState> parentState;
  /// The record's name as the file has it; none for a group.
  std::optional<std::string> parentName;
  bool isGroup = false;
  std::vector<DnDImporterObjectPtr> objects;

  /// The states of the direct children, counted once and kept.
  Counts importStateCounts();
  /// The children's states with the node's own: one mark alone for one state counted, else
  /// "3✅  1🛑" (count and mark per state present, two spaces between); empty for none.
  std::string importStateSummary();

private:
  std::optional<Counts> cachedState_;
};

} // namespace velmora
