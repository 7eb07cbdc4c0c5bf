/*
 * Converts a spell table between its content-file record and the rules table. Both directions
 * match the twenty rows by position through `rows`, while helpers translate the casting ability,
 * the caster lists and the spell names. A missing casting ability stops either conversion;
 * importedSpellTable() then hands importers an empty table instead of null.
 */
#include "app/content-file/records/dnd_import_spell_table.h"

#include "app/content-file/records/flag_set.h"
#include "framework/data/spells/dnd_spell_casting_classes.h"
#include "framework/data/spells/dnd_spells.h"

#include <algorithm>
#include <tuple>

namespace velmora {
namespace {

using quorin::DnDSpellCastingClasses;

// An empty set of flags means any ability, which is not the same as an absent castingAbility: that
// one makes toSpellTable() return before it gets here.
quorin::DnDStats castingAbilityOf(const DnDImportStats& flags) {
  const auto set = flags.toStats();
  return set.empty() ? quorin::DnDStats::any : set.front();
}

/// The rules table takes its lists alphabetically (bard first), whatever the order of the flags.
std::vector<DnDSpellCastingClasses> casterListsOf(const DnDImportSpellCasterClasses& flags) {
  auto lists = record::setCases<DnDSpellCastingClasses>(flags);
  // Without the sort the lists would follow the flags, where wizard comes before bard.
  std::ranges::sort(lists, {}, [](DnDSpellCastingClasses list) { return list.rawValue(); });
  return lists;
}

/// Every flag written, false where the table has no such list.
DnDImportSpellCasterClasses casterListFlags(const std::vector<DnDSpellCastingClasses>& lists) {
  auto flags = record::recordOfCases<DnDImportSpellCasterClasses>(lists);
  // Fills in only what is still empty: for a list holding bard alone, bard stays true and the
  // other seven flags end up false.
  record::keysOf<DnDImportSpellCasterClasses>.apply(
      [&](const auto&... keys) { ((flags.*keys.member = (flags.*keys.member).value_or(false)), ...); });
  return flags;
}

// Known names keep their order and repeats; an absent list gives an empty result.
std::vector<quorin::DnDSpells> spellsNamed(const std::optional<std::vector<std::string>>& names) {
  std::vector<quorin::DnDSpells> spells;
  for (const std::string& name : names.value_or(std::vector<std::string>{}))
    if (const auto spell = quorin::spell(name)) spells.push_back(*spell);
  return spells;
}

// The reverse of spellsNamed(). An empty list becomes nullopt, which spellsNamed() turns back into
// an empty list.
std::optional<std::vector<std::string>> spellNames(const std::vector<quorin::DnDSpells>& spells) {
  if (spells.empty()) return std::nullopt;
  std::vector<std::string> names;
  for (const quorin::DnDSpells spell : spells)
    names.push_back(spell.proper());
  return names;
}

} // namespace

std::shared_ptr<quorin::VLSpellTable> DnDImportSpellTable::toSpellTable() const {
  if (!castingAbility) return nullptr;
  std::array<quorin::VLSpellTable::Level, rows.size()> levels;
  // Each `row` is a pointer to member, so `one` lands in levels[0] and `twenty` in levels[19].
  std::ranges::transform(rows, levels.begin(), [this](auto row) { return (this->*row).toSpellLevel(); });
  // The constructor takes the levels as separate arguments, and std::apply spreads the array in
  // index order; the order of `rows` therefore decides which class level each row becomes.
  return std::apply(
      [&](auto... level) {
        return std::make_shared<quorin::VLSpellTable>(
            castingAbilityOf(*castingAbility), isPreparedCaster, isHalfCaster, isThirdCaster,
            shouldRoundUp.value_or(false), hasShortRestSlots.value_or(false), spellsNamed(spells),
            casterListsOf(casterLists), std::move(level)...);
      },
      std::move(levels));
}

std::optional<DnDImportSpellTable> DnDImportSpellTable::fromSpellTable(const quorin::VLSpellTable* table) {
  if (!table || !table->castingAbility) return std::nullopt;
  DnDImportSpellTable record{.castingAbility = DnDImportStats::fromStats(std::vector{*table->castingAbility}),
                             .isPreparedCaster = table->isPreparedCaster,
                             .isHalfCaster = table->isHalfCaster,
                             .isThirdCaster = table->isThirdCaster,
                             .shouldRoundUp = table->shouldRoundUp,
                             .hasShortRestSlots = table->hasShortRestSlots,
                             .casterLists = casterListFlags(table->casterLists)};
  const auto levels = table->levels();
  // Relies on levels() giving at least twenty non-null entries in class-level order, as the same
  // index picks the row and the level.
  for (std::size_t i = 0; i < rows.size(); ++i)
    record.*rows[i] = DnDImportSpellTableLevel::fromSpellLevel(*levels[i]);
  record.spells = spellNames(table->spells);
  return record;
}

std::shared_ptr<quorin::VLSpellTable> importedSpellTable(const std::optional<DnDImportSpellTable>& table) {
  if (!table) return nullptr;
  auto converted = table->toSpellTable();
  // Null can only mean an absent casting ability here, the one case in which toSpellTable()
  // returns it.
  return converted ? converted : std::make_shared<quorin::VLSpellTable>();
}

UVLClass::List builtInCasterClasses(const std::optional<DnDImportSpellTable>& table) {
  return table ? table->casterLists.toClasses() : UVLClass::List{};
}

bool operator==(const DnDImportSpellTable& lhs, const DnDImportSpellTable& rhs) {
  return record::equal(lhs, rhs);
}

} // namespace velmora
