#pragma once

// Which list of a batch holds which kind of content: one row per kind, in the order the import
// preview shows the kinds. The batch's lookups, cleaning, preview, split and save chain all go
// through this one table. Players' characters belong to no kind and have no row; nor do PDF
// locations, which a batch cannot hold.

#include "app/content-file/records/dnd_import_batch.h"
#include "app/universal/content_kind/uvl_type.h"
#include "framework/support/match_rule.h"

#include <any>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace velmora {

template <class List>
struct BatchListShape;

template <class R>
struct BatchListShape<std::vector<R>> {
  using Record = R;
};

template <class R>
struct BatchListShape<std::optional<std::vector<R>>> {
  using Record = R;
};

/// One row: a kind and the batch's list of its records.
template <UVLType::Case Kind, auto Member>
struct BatchList {
  using List = std::remove_cvref_t<decltype(std::declval<DnDImportBatch&>().*Member)>;
  using Record = typename BatchListShape<List>::Record;
  static constexpr bool isOptional = !std::is_same_v<List, std::vector<Record>>;

  static constexpr UVLType kind() { return Kind; }

  /// The list's records; none for an absent list.
  static std::span<const Record> records(const DnDImportBatch& batch) {
    const List& list = batch.*Member;
    if constexpr (isOptional) {
      if (!list) return {};
      return *list;
    } else {
      return list;
    }
  }

  /// The list's records moved out of the batch, which keeps an empty list; none for an absent list.
  static std::vector<Record> take(DnDImportBatch& batch) {
    List& list = batch.*Member;
    if constexpr (isOptional) {
      if (!list) return {};
      return std::exchange(*list, {});
    } else {
      return std::exchange(list, {});
    }
  }

  static bool isPresent(const DnDImportBatch& batch) {
    if constexpr (isOptional) return (batch.*Member).has_value();
    return true;
  }

  /// Adds the record at the end; an absent list becomes a list of it.
  static void append(DnDImportBatch& batch, Record record) {
    List& list = batch.*Member;
    if constexpr (isOptional) {
      if (!list) list.emplace();
      list->push_back(std::move(record));
    } else {
      list.push_back(std::move(record));
    }
  }

  /// Room for `more` records at the end, so that appending them moves none of those held; an absent
  /// list becomes an empty one.
  static void reserve(DnDImportBatch& batch, std::size_t more) {
    List& list = batch.*Member;
    if constexpr (isOptional) {
      if (!list) list.emplace();
      list->reserve(list->size() + more);
    } else {
      list.reserve(list.size() + more);
    }
  }

  /// An optional list left empty becomes absent.
  static void dropIfEmpty(DnDImportBatch& batch) {
    if constexpr (isOptional)
      if (List& list = batch.*Member; list && list->empty()) list.reset();
  }

  /// Replaces the list; an optional list becomes present.
  static void assign(DnDImportBatch& batch, std::vector<Record> records) {
    batch.*Member = std::move(records);
  }
};

using BatchLists = std::tuple<
    BatchList<UVLType::classObject, &DnDImportBatch::classes>,
    BatchList<UVLType::subclass, &DnDImportBatch::subclasses>,
    BatchList<UVLType::race, &DnDImportBatch::races>, BatchList<UVLType::subrace, &DnDImportBatch::subraces>,
    BatchList<UVLType::background, &DnDImportBatch::backgrounds>,
    BatchList<UVLType::spell, &DnDImportBatch::spells>,
    BatchList<UVLType::eldritchInvocation, &DnDImportBatch::invocations>,
    BatchList<UVLType::language, &DnDImportBatch::languages>,
    BatchList<UVLType::deity, &DnDImportBatch::deities>, BatchList<UVLType::weapon, &DnDImportBatch::weapons>,
    BatchList<UVLType::armor, &DnDImportBatch::armor>, BatchList<UVLType::item, &DnDImportBatch::items>,
    BatchList<UVLType::magicItem, &DnDImportBatch::magicItems>,
    BatchList<UVLType::feature, &DnDImportBatch::feats>,
    BatchList<UVLType::selectionGroup, &DnDImportBatch::selectionGroup>,
    BatchList<UVLType::monster, &DnDImportBatch::monsters>,
    BatchList<UVLType::informationTable, &DnDImportBatch::informationTables>,
    BatchList<UVLType::rollTable, &DnDImportBatch::rollTables>,
    BatchList<UVLType::simpleText, &DnDImportBatch::simpleTexts>,
    BatchList<UVLType::dropdownGlossary, &DnDImportBatch::glossaryDropdowns>,
    BatchList<UVLType::scrollableImage, &DnDImportBatch::scrollableImages>,
    BatchList<UVLType::compendiumGroup, &DnDImportBatch::compendiumGroups>>;

/// Calls `visit` with each row (a `BatchList` value), in table order.
template <class Visit>
void forEachBatchList(Visit&& visit) {
  std::apply([&](auto... lists) { (visit(lists), ...); }, BatchLists{});
}

/// Calls `visit` with the row of `kind`; false for a kind without a list.
template <class Visit>
bool withBatchList(UVLType kind, Visit&& visit) {
  bool found = false;
  forEachBatchList([&](auto list) {
    if (!found && decltype(list)::kind() == kind) {
      found = true;
      visit(list);
    }
  });
  return found;
}

/// A name as every comparison of imported content reads it: NFC, trimmed, ignoring case.
inline std::string importNameKey(std::string_view name) {
  return quorin::preparedForMatch(name, quorin::MatchRule::trimmed);
}

/// Adds `object` to the list of `kind` when it is a record of that list's type; false (and the
/// batch unchanged) otherwise, for no value and for a kind without a list.
bool appendRecord(DnDImportBatch& batch, UVLType kind, const std::any& object);

} // namespace velmora
