// The spell tables of the built-in casting classes and the slot table of a combined caster level.

#include "framework/data/classes/dnd_classes.h"

#include "framework/data/classes/class_level_row.h"
#include "framework/data/spells/dnd_spell_casting_classes.h"
#include "framework/models/vl_row.h"
#include "framework/models/vl_spell_table.h"
#include "framework/rules/dnd_damage_types.h"
#include "framework/rules/dnd_spell_schools.h"

#include <cstddef>

namespace quorin {

namespace {

// Flags that spellTable copies unchanged into the table of a class.
struct CasterKind {
  bool isPreparedCaster;
  bool isHalfCaster;
  bool hasShortRestSlots;
};

// Indexed by DnDClasses::Case; read only for the casting classes.
constexpr auto kCasterKinds = std::to_array<CasterKind>({
    {false, false, false}, // barbarian
    {false, false, false}, // bard
    {true, false, false},  // druid
    {true, false, false},  // cleric
    {true, true, false},   // paladin
    {false, false, false}, // rogue
    {false, true, false},  // ranger
    {false, false, true},  // warlock
    {true, false, false},  // wizard
    {false, false, false}, // sorcerer
    {false, false, false}, // fighter
    {false, false, false}, // monk
});
// Taking monk as the last case, its index 11 plus 1 demands twelve rows. Only the number is
// checked; the order of the rows has to follow the enum by hand.
static_assert(kCasterKinds.size() == static_cast<std::size_t>(DnDClasses::monk) + 1, "one row per case");

// Turns 0 into an empty Count, so a level without slots holds no value at all instead of a zero.
VLSpellSlot::Count countOrNone(std::int64_t count) {
  return count == 0 ? VLSpellSlot::Count() : VLSpellSlot::Count(count);
}

// The position in the array decides which slot level a count belongs to, so the nine arguments
// must stay in order.
std::shared_ptr<VLSpellSlot> slotsOf(const std::array<std::int64_t, 9>& counts) {
  return std::make_shared<VLSpellSlot>(countOrNone(counts[0]), countOrNone(counts[1]), countOrNone(counts[2]),
                                       countOrNone(counts[3]), countOrNone(counts[4]), countOrNone(counts[5]),
                                       countOrNone(counts[6]), countOrNone(counts[7]),
                                       countOrNone(counts[8]));
}

// The printed counterpart of countOrNone: 0 becomes "-".
std::string countText(std::int64_t count) {
  return count == 0 ? "-" : std::to_string(count);
}

// The full caster's slots count for a combined caster level.
constexpr DnDClasses kFullCaster = DnDClasses::wizard;

} // namespace

// Returns null for a class that lacks a spell list or a casting ability, before its row in
// kCasterKinds is read.
std::shared_ptr<VLSpellTable> DnDClasses::spellTable() const {
  const std::optional<DnDSpellCastingClasses> list = correspondingSpellcastingClass();
  const std::optional<DnDStats> ability = spellcastingAbility();
  if (!list || !ability) return nullptr;
  const CasterKind& kind = kCasterKinds[static_cast<std::size_t>(value())];
  auto table = std::make_shared<VLSpellTable>();
  table->castingAbility = ability;
  table->isPreparedCaster = kind.isPreparedCaster;
  table->isHalfCaster = kind.isHalfCaster;
  table->hasShortRestSlots = kind.hasShortRestSlots;
  // Has to be set before the spell query, which takes this list as its filter.
  table->casterLists = {*list};
  table->spells =
      DnDSpells::actions().getSpellsWith(table->casterLists, std::nullopt, std::nullopt, std::nullopt);
  for (const VLSpellTable::Level& level : table->levels()) {
    // Dereferenced without a check, so a row must exist for each level that the new table lists.
    const ClassLevelRow& row = *ClassLevelRow::of(*this, level->level);
    level->cantrips = row.cantrips;
    level->known = row.known;
    level->slots = slotsOf(row.slots);
  }
  return table;
}

// Built once on the first call and then shared by reference. The widths are 3 + 9 x 1 = 12.
const std::vector<VLRow>& DnDClasses::constants::multiclassingCastingTable() {
  static const std::vector<VLRow> rows = [] {
    std::vector<std::shared_ptr<VLEntry>> header{std::make_shared<VLEntry>("Level", VLTableSize::VL3)};
    for (int slotLevel = 1; slotLevel <= 9; ++slotLevel)
      header.push_back(std::make_shared<VLEntry>(std::to_string(slotLevel), VLTableSize::VL1));
    std::vector<VLRow> table{VLRow(std::move(header), true)};
    for (int level = 1; level <= 20; ++level) {
      std::vector<std::shared_ptr<VLEntry>> cells{
          std::make_shared<VLEntry>(std::to_string(level), VLTableSize::VL3)};
      // Combined level 5 shows the wizard's slots at level 5. Nine counts are needed to line up
      // with the nine slot headers.
      for (std::int64_t count : kFullCaster.spellSlotsAt(level))
        cells.push_back(std::make_shared<VLEntry>(countText(count), VLTableSize::VL1));
      table.emplace_back(std::move(cells), false);
    }
    return table;
  }();
  return rows;
}

} // namespace quorin
