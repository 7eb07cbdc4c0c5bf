/*
 * Supplies the kind and the options of the built-in selection groups. Two tables run parallel to
 * the case order: one holds raw values and kinds, the other holds functions that build option
 * lists. A call to options() picks the function by case number and runs it, which wraps features,
 * equipment, enemies, monsters or plain items in the shared variant. Changing the case order means
 * changing both tables alike.
 */
#include "framework/data/classes/dnd_selection_group.h"

#include "framework/data/catalogue_table.h"
#include "framework/data/classes/dnd_classes.h"

#include <array>
#include <cstddef>
#include <initializer_list>

namespace quorin {

namespace {

struct SelectionGroupRow {
  std::string_view rawValue;
  DnDFeatureGroupType::Case type;
};

// Indexed by DnDSelectionGroup::Case.
constexpr auto kSelectionGroupRows = std::to_array<SelectionGroupRow>({
#include "framework/data/classes/dnd_selection_group_rows.inc"
});
// Ties the row count to the last case, so a case added after damageTypes must also be named here.
static_assert(kSelectionGroupRows.size() == static_cast<std::size_t>(DnDSelectionGroup::damageTypes) + 1,
              "one row per case");

using Options = std::vector<DnDSelectionGroupOption>;

template <typename Item>
Options optionsOf(const std::vector<Item>& items) {
  // The range constructor converts item by item into the matching variant alternative, keeping the
  // order.
  return Options(items.begin(), items.end());
}

// Takes the braced lists below. Callers name Item explicitly so that bare enumerators become the
// catalogue class before they are wrapped.
template <typename Item>
Options optionsOf(std::initializer_list<Item> items) {
  return Options(items.begin(), items.end());
}

// Sets just the name; these options have no catalogue case behind them, so the text is the whole
// option.
Options plainItems(std::initializer_list<const char*> names) {
  Options items;
  for (const char* name : names)
    items.emplace_back(VLSimpleSelectionGroupItem{name});
  return items;
}

using F = DnDFeatures;
using E = DnDEquipment;

// Indexed by DnDSelectionGroup::Case, like kSelectionGroupRows.
constexpr std::array<Options (*)(), kSelectionGroupRows.size()> kOptions{
    [] {
      // Entries are matched to cases by position alone, this one being case 0. An entry put in the
      // wrong place would still compile and give a group another group's options. A missing one
      // would leave a null function pointer at the end of the array.
      return plainItems({"Gray", "Rust", "Tan"});
    },
    [] {
      return optionsOf<F>({F::archery, F::defense, F::dueling, F::twoWeaponFighting});
    },
    [] {
      return optionsOf<F>({F::defense, F::dueling, F::protection, F::greatWeaponFighting});
    },
    [] {
      return optionsOf<F>({F::escapeTheHorde, F::multiattackDefense, F::steelWill});
    },
    [] {
      return optionsOf<F>({F::volley, F::whirlwindAttack});
    },
    [] {
      return optionsOf<F>({F::hunterEvasion, F::standAgainstTheTide, F::hunterUncannyDodge});
    },
    [] {
      return optionsOf<F>({F::colossusSlayer, F::giantKiller, F::hordeBreaker});
    },
    [] { return optionsOf(DnDMonster::constant::beasts()); },
    [] {
      return optionsOf<E>({E::smithsTools, E::brewersSupplies, E::masonsTools});
    },
    [] { return optionsOf<E>({E::tinkersTools}); },
    [] { return optionsOf<E>({E::thievesTools}); },
    [] { return optionsOf(DnDFavoredEnemies::constants::all()); },
    [] { return optionsOf(DnDFavoredEnemies::constants::humanoids()); },
    [] { return optionsOf(DnDEquipment::constants::artisansTools()); },
    [] { return optionsOf(DnDEquipment::constants::instruments()); },
    [] {
      return optionsOf<F>({F::rogueExpertise, F::rogueExpertise1, F::rogueExpertise2});
    },
    [] {
      return optionsOf<F>({F::favoredEnemy, F::favoredEnemy1});
    },
    [] {
      return optionsOf<F>({F::improvedFavoredEnemy, F::improvedFavoredEnemy1});
    },
    [] {
      return optionsOf<F>({F::masterFavoredEnemy, F::masterFavoredEnemy1});
    },
    [] { return optionsOf(DnDFeatures::constants::fightingStyles()); },
    [] {
      // Ancestry and damage type share one string, so changing the wording changes the option
      // itself.
      return plainItems({"Black - Acid", "Blue - Lightning", "Brass - Fire", "Bronze - Lightning",
                         "Copper - Acid", "Gold - Fire", "Green - Poison", "Red - Fire", "Silver - Cold",
                         "White - Cold"});
    },
    [] { return optionsOf(DnDClasses(DnDClasses::monk).toolProficiencyOptions()); },
    [] { return optionsOf(DnDEquipment::constants::instruments()); },
    [] {
      return plainItems({"Fire", "Acid", "Cold", "Poison", "Lightning", "Bludgeoning", "Force", "Physical",
                         "Piercing", "Thunder", "Necrotic", "Radiant", "Psychic", "Slashing"});
    },
};

} // namespace

const DnDSelectionGroup::Index& DnDSelectionGroup::caseIndex() {
  static const Index index(kSelectionGroupRows);
  return index;
}

std::string DnDSelectionGroup::proper() const {
  return displayName();
}

DnDFeatureGroupType DnDSelectionGroup::type() const {
  return caseRow(kSelectionGroupRows, *this).type;
}

std::vector<DnDSelectionGroupOption> DnDSelectionGroup::options() const {
  // The list is built anew on each call, so the caller owns the result and a loop should keep it
  // rather than ask again.
  return kOptions[static_cast<std::size_t>(value())]();
}

std::vector<DnDTags> DnDSelectionGroup::tags() const {
  return {};
}

} // namespace quorin
