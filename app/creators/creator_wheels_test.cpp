// Every wheel of every creator, turned by the user's taps: each offers every row of its page, and a
// stored record opened for editing shows its values in the wheels' bands.

#include "app/creators/creator_screen_test_fixture.h"
#include "app/ui/creator/creator_scenes.h"
#include "app/universal/creator_pages/cmi_pages.h"
#include "app/universal/equipment/uvl_equipment.h"
#include "app/universal/equipment/uvl_magic_item.h"
#include "app/universal/object/uvl_object.h"
#include "app/writers/equipment_writers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

using Rows = std::vector<std::string>;
using Scene = platform::ui::SceneId<platform::ui::NavigationController>;

// The fixture is instantiated with the base class CreatorScreen, so its cast of the top view
// controller suits every creator opened here. CMIPages only fills the page parameter: these tests
// reach pages by their string keys.
class CreatorWheelsTest : public testing::CreatorScreenTest<CreatorScreen, CMIPages> {
protected:
  CreatorWheelsTest() : CreatorScreenTest("test.creator.wheels") {}
};

// Both ends are included, so numbers(1, 3) gives "1", "2", "3"; a from above to gives no rows.
Rows numbers(int from, int to) {
  Rows rows;
  for (int number = from; number <= to; ++number)
    rows.push_back(std::to_string(number));
  return rows;
}

// Puts a worded row ahead of the numbers: withFirst("Cantrip", numbers(1, 9)) makes the ten rows
// of the spell level wheel.
Rows withFirst(std::string first, Rows rest) {
  rest.insert(rest.begin(), std::move(first));
  return rest;
}

const Rows kNoYes{"No", "Yes"};
// The order matters as much as the names, since the rows are compared one by one with those read
// from the wheel.
const Rows kRarities{"Common",   "Uncommon", "Rare",   "Very Rare", "Legendary",
                     "Sentient", "Artifact", "Varies", "Unknown"};

TEST_F(CreatorWheelsTest, EveryWheelOffersEveryRowOfItsPage) {
  // The rows are written out by hand instead of being taken from the creators' pages, so a row
  // lost, added or moved there makes the comparison fail.
  const struct Wheel {
    const char* creator;
    Scene scene;
    // The wheels of one creator, in the order they are turned.
    std::vector<std::pair<const char*, Rows>> pages;
  } creators[] = {
      {"spell",
       scene::spellCreatorNavigation,
       {{"level", withFirst("Cantrip", numbers(1, 9))},
        {"school",
         {"Abjuration", "Conjuration", "Divination", "Enchantment", "Evocation", "Illusion", "Necromancy",
          "Transmutation"}},
        {"ritual", kNoYes}}},
      {"invocation",
       scene::invocationCreatorNavigation,
       {{"eldritchBlastRequirement", kNoYes},
        {"levelRequirement", withFirst("None", numbers(2, 20))},
        {"shortLongRest", {"Unlimited", "Short Rest", "Long Rest"}}}},
      {"deity",
       scene::deityCreatorNavigation,
       {{"godGoddess", {"God", "Goddess"}},
        {"isRuler", kNoYes},
        {"alignment",
         {"Lawful Good", "Neutral Good", "Chaotic Good", "Lawful Neutral", "True Neutral", "Chaotic Neutral",
          "Lawful Evil", "Neutral Evil", "Chaotic Evil"}}}},
      {"item",
       scene::itemCreatorNavigation,
       {{"tool", kNoYes}, {"container", kNoYes}, {"rarity", kRarities}}},
      {"class",
       scene::classCreatorNavigation,
       {{"hitDice", {"d4", "d6", "d8", "d10", "d12"}},
        {"numSkills", numbers(0, 18)},
        {"unlockLevel", numbers(1, 20)}}},
      {"background", scene::backgroundCreatorNavigation, {{"numSkills", numbers(0, 18)}}},
      {"weapon",
       scene::weaponCreatorNavigation,
       {{"complexity", {"Martial", "Simple", "Firearm"}}, {"rarity", kRarities}}},
      {"armor",
       scene::armorCreatorNavigation,
       {{"armorType", {"Light", "Medium", "Heavy", "Shield"}},
        {"armorClassType", {"Base", "Bonus"}},
        {"strengthRequirement", withFirst("None", numbers(1, 20))},
        {"stealthDisadvantage", kNoYes},
        {"rarity", kRarities}}},
      {"magic item",
       scene::magicItemCreatorNavigation,
       {{"magicBonus", {"+0", "+1", "+2", "+3"}},
        {"rarity", kRarities},
        {"attunement", kNoYes},
        // The last row, "Item", shows the container page in place of the bonus.
        {"type", {"Weapon", "Armor", "Item"}},
        {"container", kNoYes}}},
      {"roll table", scene::rollTableCreatorNavigation, {{"combinationTable", kNoYes}}},
      {"feature", scene::customFeatureCreation, {{"type", {"Leveled", "No Level"}}}},
  };
  // The creators take turns on one fixture, each opened with no opener and no record, as for a new
  // creation.
  for (const Wheel& wheel : creators) {
    openCreator(wheel.scene, {}, nullptr);
    // wheelRows taps up to the first row, then reads and taps down until a tap no longer moves the
    // wheel. For a "No", "Yes" wheel it reads row 0, then row 1, and stops when the next tap
    // leaves it on row 1. The wheel stays on its last row, which can decide the pages that follow.
    // A mismatch is reported without stopping the remaining wheels.
    for (const auto& [key, rows] : wheel.pages)
      EXPECT_EQ(wheelRows(key), rows) << wheel.creator << " " << key;
    // The root has to be free again before the next creator is presented.
    navigation_->dismiss(false);
    settle();
  }
}

TEST_F(CreatorWheelsTest, AStoredMagicItemShowsItsValuesInTheWheels) {
  // One case per kind of magic item. The bonus of 0 in the last case is stored but never read,
  // because that case ends with the container wheel.
  const struct {
    const char* rarity;
    std::int64_t bonus;
    bool attunement;
    quorin::DnDMagicItemType kind;
    Rows shown; // type, rarity, attunement, then the bonus or the container
  } cases[] = {
      {"Legendary", 3, true, quorin::DnDMagicItemType::weapon, {"Weapon", "Legendary", "Yes", "+3"}},
      {"Artifact", 2, false, quorin::DnDMagicItemType::armor, {"Armor", "Artifact", "No", "+2"}},
      {"Very Rare", 0, true, quorin::DnDMagicItemType::magical, {"Item", "Very Rare", "Yes", "No"}},
  };
  for (const auto& c : cases) {
    MagicItemValues kept;
    kept.name = std::string("Relic ") + c.rarity;
    kept.rarity = c.rarity;
    kept.magicBonus = c.bonus;
    kept.requiresAttunement = c.attunement;
    kept.baseKind = c.kind;
    // True for the weapon and armor cases, false for the magical one.
    kept.isAnyVariant = c.kind != quorin::DnDMagicItemType::magical;
    auto stored = mastermind(nullptr, kept);
    // The result is dereferenced below, so a failed write has to end the test here.
    ASSERT_TRUE(stored.ok());
    UVLEquipment piece;
    piece.type = quorin::DnDEquipmentType::magicItem;
    piece.magicItem = UVLMagicItem{true, std::nullopt, *stored};
    openCreator(scene::magicItemCreatorNavigation, {}, UVLObject::make(piece));
    settle(2);
    // The last wheel depends on the kind: the Legendary weapon with bonus 3 is read at
    // "magicBonus" and shows "+3", while the Very Rare magical item is read at "container" and
    // shows "No".
    const char* last = c.kind == quorin::DnDMagicItemType::magical ? "container" : "magicBonus";
    Rows shown;
    // The keys are visited in the order of the expected rows. The wheels are only read, never
    // turned, so what they show comes from the stored record.
    for (const char* key : {"type", "rarity", "attunement", last})
      shown.push_back(rowInBand(wheelOf(key)));
    EXPECT_EQ(shown, c.shown) << c.rarity;
    navigation_->dismiss(false);
    settle();
  }
}

} // namespace
} // namespace velmora
