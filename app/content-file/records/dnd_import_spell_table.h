#pragma once

// The spellcasting table of a home-made class or subclass in a content file: casting ability,
// kind of caster, the spell lists it draws on, one row per class level and the built-in spells the
// table names.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_spell_caster_classes.h"
#include "app/content-file/records/dnd_import_spell_table_level.h"
#include "app/content-file/records/dnd_import_stats.h"
#include "framework/models/vl_spell_table.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct DnDImportSpellTable {
  /// The first set ability is the casting ability; none set stands for any ability. Absent: the
  /// table converts to no rules table.
  std::optional<DnDImportStats> castingAbility{};
  bool isPreparedCaster = false;
  bool isHalfCaster = false;
  bool isThirdCaster = false;
  std::optional<bool> shouldRoundUp{};
  std::optional<bool> hasShortRestSlots{};
  DnDImportSpellCasterClasses casterLists{};
  DnDImportSpellTableLevel one{};
  DnDImportSpellTableLevel two{};
  DnDImportSpellTableLevel three{};
  DnDImportSpellTableLevel four{};
  DnDImportSpellTableLevel five{};
  DnDImportSpellTableLevel six{};
  DnDImportSpellTableLevel seven{};
  DnDImportSpellTableLevel eight{};
  DnDImportSpellTableLevel nine{};
  DnDImportSpellTableLevel ten{};
  DnDImportSpellTableLevel eleven{};
  DnDImportSpellTableLevel twelve{};
  DnDImportSpellTableLevel thirteen{};
  DnDImportSpellTableLevel fourteen{};
  DnDImportSpellTableLevel fifteen{};
  DnDImportSpellTableLevel sixteen{};
  DnDImportSpellTableLevel seventeen{};
  DnDImportSpellTableLevel eighteen{};
  DnDImportSpellTableLevel nineteen{};
  DnDImportSpellTableLevel twenty{};
  /// The table's built-in spells by display name, so that they survive the file; left out when
  /// there are none, and names of no built-in spell are skipped on reading.
  std::optional<std::vector<std::string>> spells{};

  /// The rows `one` to `twenty`, in class-level order.
  static constexpr std::array<DnDImportSpellTableLevel DnDImportSpellTable::*, 20> rows{
      &DnDImportSpellTable::one,      &DnDImportSpellTable::two,       &DnDImportSpellTable::three,
      &DnDImportSpellTable::four,     &DnDImportSpellTable::five,      &DnDImportSpellTable::six,
      &DnDImportSpellTable::seven,    &DnDImportSpellTable::eight,     &DnDImportSpellTable::nine,
      &DnDImportSpellTable::ten,      &DnDImportSpellTable::eleven,    &DnDImportSpellTable::twelve,
      &DnDImportSpellTable::thirteen, &DnDImportSpellTable::fourteen,  &DnDImportSpellTable::fifteen,
      &DnDImportSpellTable::sixteen,  &DnDImportSpellTable::seventeen, &DnDImportSpellTable::eighteen,
      &DnDImportSpellTable::nineteen, &DnDImportSpellTable::twenty};

  /// None when the table has no casting ability; the round-up and short-rest flags default to
  /// false, the spell lists come in the order bard, cleric, druid, paladin, ranger, sorcerer,
  /// warlock, wizard.
  std::shared_ptr<quorin::VLSpellTable> toSpellTable() const;
  /// None for no table or one without a casting ability; every flag and every spell list written.
  static std::optional<DnDImportSpellTable> fromSpellTable(const quorin::VLSpellTable* table);

  friend bool operator==(const DnDImportSpellTable& lhs, const DnDImportSpellTable& rhs);
};

/// What a class or subclass importer is handed for its table: none without a table, the converted
/// table, or the empty table when the record has no casting ability (it still casts spells).
std::shared_ptr<quorin::VLSpellTable> importedSpellTable(const std::optional<DnDImportSpellTable>& table);

/// The built-in caster classes a table's caster lists flag, in flag order; none without a table.
UVLClass::List builtInCasterClasses(const std::optional<DnDImportSpellTable>& table);

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportSpellTable> {
  static constexpr auto keys() {
    using R = velmora::DnDImportSpellTable;
    return record::Keys{record::key("castingAbility", &R::castingAbility),
                        record::key("isPreparedCaster", &R::isPreparedCaster),
                        record::key("isHalfCaster", &R::isHalfCaster),
                        record::key("isThirdCaster", &R::isThirdCaster),
                        record::key("shouldRoundUp", &R::shouldRoundUp),
                        record::key("hasShortRestSlots", &R::hasShortRestSlots),
                        record::key("casterLists", &R::casterLists),
                        record::key("one", &R::one),
                        record::key("two", &R::two),
                        record::key("three", &R::three),
                        record::key("four", &R::four),
                        record::key("five", &R::five),
                        record::key("six", &R::six),
                        record::key("seven", &R::seven),
                        record::key("eight", &R::eight),
                        record::key("nine", &R::nine),
                        record::key("ten", &R::ten),
                        record::key("eleven", &R::eleven),
                        record::key("twelve", &R::twelve),
                        record::key("thirteen", &R::thirteen),
                        record::key("fourteen", &R::fourteen),
                        record::key("fifteen", &R::fifteen),
                        record::key("sixteen", &R::sixteen),
                        record::key("seventeen", &R::seventeen),
                        record::key("eighteen", &R::eighteen),
                        record::key("nineteen", &R::nineteen),
                        record::key("twenty", &R::twenty),
                        record::key("spells", &R::spells)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportSpellTable>;
extern template bool velmora::record::equal(const velmora::DnDImportSpellTable&,
                                            const velmora::DnDImportSpellTable&);
