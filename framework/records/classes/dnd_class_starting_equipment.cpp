// What a new character of a built-in class starts with: the starting-gold roll and the
// starting-equipment choices.

#include "framework/data/classes/dnd_classes.h"

#include "framework/data/classes/vl_starting_equipment_option.h"
#include "framework/models/vl_dice.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace quorin {

namespace {

using E = DnDEquipment;
using OptionWeaponGroup = VLStartingEquipmentOption::WeaponGroup;

// The roll is the sum of the dice times the multiplier: a bard's {5, 10} gives 5 to 20 on the dice
// and so 50 to 200 gold, a monk's {5, 1} gives 5 to 20. Nothing here multiplies; the two parts are
// handed out by separate calls.
struct StartingGold {
  std::int64_t dice;
  std::int64_t multiplier;
};

// Shared by all classes, which is why a row stores only the number of dice.
constexpr std::int64_t kGoldDieFaces = 4;

// Indexed by DnDClasses::Case.
constexpr auto kStartingGold = std::to_array<StartingGold>({
    {2, 10}, // barbarian
    {5, 10}, // bard
    {2, 10}, // druid
    {5, 10}, // cleric
    {5, 10}, // paladin
    {4, 10}, // rogue
    {5, 10}, // ranger
    {4, 10}, // warlock
    {4, 10}, // wizard
    {3, 10}, // sorcerer
    {5, 10}, // fighter
    {5, 1},  // monk
});
// Relies on monk being the last case. It catches a missing or extra row, but not two rows in the
// wrong order.
static_assert(kStartingGold.size() == static_cast<std::size_t>(DnDClasses::monk) + 1, "one row per case");

// One alternative: items handed out, and at most one pick from a weapon group or a list.
struct Alternative {
  // Each item with its quantity; empty when the alternative is only a pick.
  std::vector<std::pair<DnDEquipment, std::int64_t>> items;
  // How many to choose; 0 means that there is no pick.
  std::int64_t pick = 0;
  // Set for a pick from a weapon group and absent for a pick from pickList. The helpers below fill
  // one of the two, never both.
  std::optional<OptionWeaponGroup> group;
  std::vector<DnDEquipment> pickList;
};
using Choice = std::vector<Alternative>;

// All the items belong to one alternative and are received together, as with a shortbow and its
// arrows.
Alternative several(std::vector<std::pair<DnDEquipment, std::int64_t>> items) {
  Alternative alternative;
  alternative.items = std::move(items);
  return alternative;
}

Alternative one(DnDEquipment item, std::int64_t quantity = 1) {
  return several({{item, quantity}});
}

Alternative pickWeapon(std::int64_t count, std::optional<DnDWeaponComplexity> complexity,
                       std::optional<DnDWeaponRange> range = std::nullopt) {
  Alternative alternative;
  alternative.pick = count;
  // An absent range leaves the group open to melee and ranged weapons alike: kSimple alone reads
  // as "Any Simple Weapon", with kMelee as "Any Simple Melee Weapon".
  alternative.group = OptionWeaponGroup{complexity, range};
  return alternative;
}

Alternative pickFrom(std::int64_t count, std::vector<DnDEquipment> list) {
  Alternative alternative;
  alternative.pick = count;
  alternative.pickList = std::move(list);
  return alternative;
}

// Items handed out together with a pick.
Alternative alongside(Alternative items, const Alternative& pick) {
  // Overwrites the pick half of the copy and keeps its items. Items in the second argument are
  // dropped, so it should be the result of pickWeapon() or pickFrom(). A shield with pickWeapon(1,
  // kMartial) becomes one alternative with both.
  items.pick = pick.pick;
  items.group = pick.group;
  items.pickList = pick.pickList;
  return items;
}

// Each item its own alternative.
Choice eachOf(const std::vector<DnDEquipment>& items) {
  // The opposite of several(): {mace, warhammer} becomes two alternatives of one item each, of
  // which the player gets one.
  Choice choice;
  for (DnDEquipment item : items)
    choice.push_back(one(item));
  return choice;
}

// Gives six alternatives, the pouch and five focuses, the same for warlock, wizard and sorcerer.
Choice componentPouchOrFocus() {
  Choice choice{one(E::componentPouch)};
  for (DnDEquipment focus :
       {E::arcaneFocusOrb, E::arcaneFocusRod, E::arcaneFocusWand, E::arcaneFocusCrystal, E::arcaneFocusStaff})
    choice.push_back(one(focus));
  return choice;
}

constexpr auto kMartial = DnDWeaponComplexity::martial;
constexpr auto kSimple = DnDWeaponComplexity::simple;
constexpr auto kMelee = DnDWeaponRange::melee;

// Indexed by DnDClasses::Case; built once, on first use.
const std::vector<std::vector<Choice>>& classChoices() {
  // The levels are class, choice, alternative. A choice with a single alternative, such as
  // {one(E::leather)}, is a fixed item. Rows must follow the order of the enum because
  // startingEquipment() indexes with value(). As a local static the table calls instruments() on
  // first use and not during program start-up.
  static const std::vector<std::vector<Choice>> table{
      // barbarian
      {{one(E::greataxe), pickWeapon(1, kMartial, kMelee)},
       {one(E::handaxe, 2), pickWeapon(1, kSimple)},
       {one(E::explorersPack)},
       {one(E::javelin, 4)}},
      // bard
      {{one(E::rapier), one(E::longsword), pickWeapon(1, kSimple)},
       eachOf({E::diplomatsPack, E::entertainersPack}),
       {one(E::lute), pickFrom(1, E::constants::instruments())},
       {one(E::leather)},
       {one(E::dagger)}},
      // druid
      {{one(E::shield), pickWeapon(1, kSimple)},
       {one(E::scimitar), pickWeapon(1, kSimple, kMelee)},
       {one(E::leather)},
       {one(E::explorersPack)},
       eachOf({E::druidicFocusTotem, E::druidicFocusYewStaff, E::druidicFocusWoodenStaff,
               E::druidicFocusSprigOfMistletoe})},
      // cleric
      {eachOf({E::mace, E::warhammer}),
       eachOf({E::scaleMail, E::leather, E::chainMail}),
       {several({{E::lightCrossbow, 1}, {E::crossbowBolts, 1}}), pickWeapon(1, kSimple)},
       eachOf({E::priestsPack, E::explorersPack}),
       {one(E::shield)},
       eachOf({E::holySymbolAmulet, E::holySymbolEmblem, E::holySymbolReliquary})},
      // paladin
      {{alongside(one(E::shield), pickWeapon(1, kMartial)), pickWeapon(2, kMartial)},
       {one(E::javelin, 5), pickWeapon(1, kSimple, kMelee)},
       eachOf({E::priestsPack, E::explorersPack}),
       {one(E::chainMail)},
       eachOf({E::holySymbolEmblem, E::holySymbolAmulet, E::holySymbolReliquary})},
      // rogue
      {eachOf({E::rapier, E::shortsword}),
       {several({{E::shortbow, 1}, {E::arrows, 1}}), one(E::shortsword)},
       eachOf({E::burglarsPack, E::dungeoneersPack, E::explorersPack}),
       {one(E::leather)},
       {one(E::dagger, 2)},
       {one(E::thievesTools)}},
      // ranger
      {eachOf({E::scaleMail, E::leather}),
       {one(E::shortsword, 2), pickWeapon(2, kSimple, kMelee)},
       {several({{E::longbow, 1}, {E::quiver, 1}, {E::arrows, 1}})},
       eachOf({E::dungeoneersPack, E::explorersPack})},
      // warlock
      {{several({{E::lightCrossbow, 1}, {E::crossbowBolts, 1}}), pickWeapon(1, kSimple)},
       componentPouchOrFocus(),
       eachOf({E::dungeoneersPack, E::scholarsPack}),
       {pickWeapon(1, kSimple)},
       {one(E::leather)},
       {one(E::dagger, 2)}},
      // wizard
      {eachOf({E::quarterstaff, E::dagger}),
       componentPouchOrFocus(),
       eachOf({E::explorersPack, E::scholarsPack}),
       {one(E::spellbook)}},
      // sorcerer
      {{several({{E::lightCrossbow, 1}, {E::crossbowBolts, 1}}), pickWeapon(1, kSimple)},
       componentPouchOrFocus(),
       eachOf({E::dungeoneersPack, E::explorersPack}),
       {one(E::dagger, 2)}},
      // fighter
      {{one(E::chainMail), several({{E::leather, 1}, {E::longbow, 1}, {E::arrows, 1}})},
       {alongside(one(E::shield), pickWeapon(1, kMartial)), pickWeapon(2, kMartial)},
       {several({{E::lightCrossbow, 1}, {E::crossbowBolts, 1}}), one(E::handaxe, 2)},
       eachOf({E::dungeoneersPack, E::explorersPack})},
      // monk
      {{one(E::shortsword), pickWeapon(1, kSimple)},
       eachOf({E::dungeoneersPack, E::explorersPack}),
       {one(E::dart, 10)}},
  };
  return table;
}

// Fields that no alternative uses stay absent; the others hold one entry per alternative.
std::shared_ptr<VLStartingEquipmentOption> startingOptionOf(const Choice& choice) {
  auto option = std::make_shared<VLStartingEquipmentOption>();
  // Both flags look at the whole choice before anything is filled, because a field is either
  // absent or has an entry for every alternative; deciding inside the loop would leave earlier
  // alternatives without one.
  const bool handsOut =
      std::any_of(choice.begin(), choice.end(), [](const Alternative& a) { return !a.items.empty(); });
  const bool picks =
      std::any_of(choice.begin(), choice.end(), [](const Alternative& a) { return a.pick > 0; });
  if (handsOut) {
    option->freeEquipment.emplace();
    option->relatedCount.emplace();
  }
  if (picks) {
    option->numSelectEquipment.emplace();
    option->selectEquipment.emplace();
    option->selectWeaponGroups.emplace();
  }
  // For a greataxe or one martial melee weapon this gives items {{greataxe}, {}}, counts {{1},
  // {}}, numbers {{}, {1}}, lists {{}, {}} and groups {none, martial melee}. Index 1 thus
  // describes the second alternative in every field.
  for (const Alternative& alternative : choice) {
    if (handsOut) {
      // An alternative without items still gets its empty entry here, which keeps later indexes in
      // step.
      auto& items = option->freeEquipment->emplace_back();
      auto& counts = option->relatedCount->emplace_back();
      for (const auto& [item, quantity] : alternative.items) {
        items.emplace_back(item);
        counts.emplace_back(quantity);
      }
    }
    if (picks) {
      auto& number = option->numSelectEquipment->emplace_back();
      // No pick is an empty inner list, not a 0.
      if (alternative.pick > 0) number.push_back(alternative.pick);
      // Pushed even when empty or absent, for the same alignment.
      option->selectEquipment->push_back(alternative.pickList);
      option->selectWeaponGroups->push_back(alternative.group);
    }
  }
  return option;
}

} // namespace

std::shared_ptr<VLDice> DnDClasses::startingGoldDice() const {
  // Each call makes a new object, so a caller may change the roll without touching the table.
  return std::make_shared<VLDice>(kStartingGold[static_cast<std::size_t>(value())].dice, kGoldDieFaces);
}

std::int64_t DnDClasses::startingGoldMultiplier() const {
  return kStartingGold[static_cast<std::size_t>(value())].multiplier;
}

std::vector<std::shared_ptr<VLStartingEquipmentOption>> DnDClasses::startingEquipment() const {
  std::vector<std::shared_ptr<VLStartingEquipmentOption>> options;
  // The options keep the order of the table and are built anew on each call; the shared table
  // itself is only read.
  for (const Choice& choice : classChoices()[static_cast<std::size_t>(value())])
    options.push_back(startingOptionOf(choice));
  return options;
}

} // namespace quorin
