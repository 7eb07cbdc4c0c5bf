/*
 * Checks the armor wrapper against a scoped store and the built-in cases. Tables drive the armour
 * class, cost and type checks, with stored entities made through one helper and wrapped without
 * copying their data. Further tests cover missing sources, tags and the order of both lists. The
 * list test depends on its sequence: it checks the built-in names while the store is empty, then
 * adds entities, and at the end runs the main queue by hand to receive the delayed delivery.
 */
#include "app/universal/equipment/uvl_armor.h"

#include "app/store/testing/names_of.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/tags/uvl_tag.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

using quorin::DnDCurrency;
using quorin::DnDEquipment;
using testing::ScopedStore;

// The entity pointer stays null, as a built-in wrapper reads its case instead.
UVLArmor builtInArmor(DnDEquipment armor) {
  return UVLArmor{false, armor, nullptr};
}

UVLArmor customArmor(CustomPArmor* entity) {
  return UVLArmor{true, std::nullopt, entity};
}

// Without a name `setName` is not called, which lets a test cover an entity that was never named.
// The entity is inserted into the store's context, so callers hold a plain pointer and do not free
// it.
CustomPArmor* storeArmor(ScopedStore& store, const std::optional<std::string>& name) {
  auto* armor = store.context().insert<CustomPArmor>();
  if (name) {
    EXPECT_TRUE(armor->setName(*name).ok());
  }
  return armor;
}

using velmora::testing::namesOf;

TEST(UVLArmorTest, HomeMadeArmorClassFollowsTheStoredBonusAndDexterityIndex) {
  ScopedStore store;
  // The rows with a bonus keep an ac of 14 to show that it is ignored once the flag is set. Index
  // 3 stands for an unknown Dexterity index. The rows with a 0 show text and number parting ways:
  // the text reads "0" or "+0" while `baseAC` or `bonusAC` gives none.
  const struct {
    std::int64_t ac;
    std::int64_t dexIndex;
    bool hasBonus;
    std::int64_t bonus;
    std::optional<std::string> text;
    std::optional<std::int64_t> baseAC;
    std::optional<std::int64_t> bonusAC;
  } cases[] = {
      {14, 2, false, 0, "14 + DEX (max +2)", 14, std::nullopt},
      {14, 1, false, 0, "14 + DEX", 14, std::nullopt},
      {14, 0, false, 0, "14", 14, std::nullopt},
      {14, 3, false, 0, "14", 14, std::nullopt},
      {0, 0, false, 0, "0", std::nullopt, std::nullopt},
      {14, 2, true, 2, "+2", std::nullopt, 2},
      {14, 0, true, -1, "-1", std::nullopt, -1},
      {14, 0, true, 0, "+0", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    CustomPArmor* entity = storeArmor(store, "Homebrew Mail");
    EXPECT_TRUE(entity->setAc(c.ac).ok());
    EXPECT_TRUE(entity->setDexBonusTypeIndex(c.dexIndex).ok());
    EXPECT_TRUE(entity->setHasBonusAC(c.hasBonus).ok());
    EXPECT_TRUE(entity->setBonusAC(c.bonus).ok());
    const UVLArmor armor = customArmor(entity);
    // Names the row by its expected text when one of the checks below fails.
    SCOPED_TRACE(c.text.value_or("<none>"));
    EXPECT_EQ(armor.armorClassText(), c.text);
    EXPECT_EQ(armor.baseAC(), c.baseAC);
    EXPECT_EQ(armor.bonusAC(), c.bonusAC);
    // The index comes back as stored, so 3 stays 3 even though the text treats it like 0.
    EXPECT_EQ(armor.dexBonusTypeIndex(), c.dexIndex);
  }
}

TEST(UVLArmorTest, BuiltInArmorClassFollowsTheCaseAndTheShieldAddsTwo) {
  // The expected numbers are the base values without any magic bonus; the shield's row holds what
  // it adds.
  const struct {
    DnDEquipment armor;
    std::string text;
    std::int64_t dexIndex;
  } cases[] = {
      {DnDEquipment::padded, "11 + DEX", 1},
      {DnDEquipment::leather, "11 + DEX", 1},
      {DnDEquipment::studdedLeather, "12 + DEX", 1},
      {DnDEquipment::hide, "12 + DEX (max +2)", 2},
      {DnDEquipment::chainShirt, "13 + DEX (max +2)", 2},
      {DnDEquipment::scaleMail, "14 + DEX (max +2)", 2},
      {DnDEquipment::breastplate, "14 + DEX (max +2)", 2},
      {DnDEquipment::halfPlate, "15 + DEX (max +2)", 2},
      {DnDEquipment::ringMail, "14", 0},
      {DnDEquipment::chainMail, "16", 0},
      {DnDEquipment::splint, "17", 0},
      {DnDEquipment::plate, "18", 0},
      {DnDEquipment::shield, "+2", 0},
  };
  for (const auto& c : cases) {
    const UVLArmor armor = builtInArmor(c.armor);
    SCOPED_TRACE(c.armor.rawValue());
    // The text takes its Dexterity part from the wrapper's own table, while the index below comes
    // from the record's flags. Checking both against one row shows up any drift between the two.
    EXPECT_EQ(armor.armorClassText(), c.text);
    EXPECT_EQ(armor.dexBonusTypeIndex(), c.dexIndex);
    // Exactly one of the two numbers is present for each built-in armor: the bonus for the shield,
    // the base for the rest.
    EXPECT_EQ(armor.baseAC().has_value(), c.armor != DnDEquipment::shield);
    EXPECT_EQ(armor.bonusAC().has_value(), c.armor == DnDEquipment::shield);
    EXPECT_GT(armor.costValue(), 0);
  }
  // The shield's text uses a fixed 2, so this ties the record's own bonus to the same number.
  EXPECT_EQ(builtInArmor(DnDEquipment::shield).bonusAC(), 2);
  // 18 + 1 gives "19", with no Dexterity part because plate has index 0.
  EXPECT_EQ(builtInArmor(DnDEquipment::plate).armorClassTextWith(1), "19");
  EXPECT_EQ(builtInArmor(DnDEquipment::shield).armorClassTextWith(2), "+4");
  EXPECT_EQ(builtInArmor(DnDEquipment::plate).strengthRequirement(), 15);
  EXPECT_EQ(builtInArmor(DnDEquipment::leather).strengthRequirement(), std::nullopt);
}

TEST(UVLArmorTest, HomeMadePropertiesNameStealthAndStrengthTwoLineBreaksApart) {
  ScopedStore store;
  CustomPArmor* both = storeArmor(store, "Both");
  EXPECT_TRUE(both->setHasStealthDisadvantage(true).ok());
  EXPECT_TRUE(both->setHasStrengthRequirement(true).ok());
  EXPECT_TRUE(both->setStrengthRequirement(15).ok());
  // The expected text fixes both the order, stealth before Strength, and the separator with its
  // carriage returns.
  EXPECT_EQ(customArmor(both).properties(),
            "Stealth Disadvantage : This armor has disadvantage on stealth skill checks.\r\n\r\n"
            "Strength Requirement : This armor requires 15 Strength to wield");

  // The flag is set but no number is, so the entity's initial 0 is reported as a real requirement.
  CustomPArmor* zeroStrength = storeArmor(store, "Zero");
  EXPECT_TRUE(zeroStrength->setHasStrengthRequirement(true).ok());
  EXPECT_EQ(customArmor(zeroStrength).strengthRequirement(), 0);
  EXPECT_EQ(customArmor(zeroStrength).properties(),
            "Strength Requirement : This armor requires 0 Strength to wield");

  // The reverse case: a number without the flag is ignored, and no sentence is written for it.
  CustomPArmor* unflagged = storeArmor(store, "Unflagged");
  EXPECT_TRUE(unflagged->setStrengthRequirement(13).ok());
  EXPECT_EQ(customArmor(unflagged).strengthRequirement(), std::nullopt);
  EXPECT_EQ(customArmor(unflagged).properties(), "No properties");
  EXPECT_EQ(customArmor(nullptr).properties(), "No properties");
}

TEST(UVLArmorTest, StoredCostAndTypeTextsFallBackToCopperAndNone) {
  ScopedStore store;
  // The coin is matched by short code ("gp") and by name ("Platinum"), the type by long and short
  // wording. An unknown text and a missing one must give the same result.
  const struct {
    std::optional<std::string> costType;
    DnDCurrency currency;
    std::optional<std::string> type;
    std::optional<quorin::DnDArmorType> armorType;
  } cases[] = {
      {"gp", DnDCurrency::gold, "Medium Armor", quorin::DnDArmorType::medium},
      {"Platinum", DnDCurrency::platinum, "heavy", quorin::DnDArmorType::heavy},
      {"doubloons", DnDCurrency::copper, "robes", std::nullopt},
      {std::nullopt, DnDCurrency::copper, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    CustomPArmor* entity = storeArmor(store, "Costed");
    EXPECT_TRUE(entity->setCostValue(40).ok());
    EXPECT_TRUE(entity->setCostType(c.costType).ok());
    EXPECT_TRUE(entity->setType(c.type).ok());
    EXPECT_EQ(customArmor(entity).costCurrency(), c.currency) << c.costType.value_or("<none>");
    EXPECT_EQ(customArmor(entity).armorType(), c.armorType) << c.type.value_or("<none>");
    // The amount does not depend on the coin: 40 is kept even where the coin falls back to copper.
    EXPECT_EQ(customArmor(entity).costValue(), 40);
  }
}

TEST(UVLArmorTest, MissingDeletedOrForeignSourcesGiveTheFallbacks) {
  ScopedStore store;
  CustomPArmor* deleted = storeArmor(store, "Gone");
  // Values that differ from the fallbacks are stored first, so a reader that still used the
  // deleted entity would show 15 or gold and fail the test.
  EXPECT_TRUE(deleted->setAc(15).ok());
  EXPECT_TRUE(deleted->setCostType("gp").ok());
  // An assertion that stops the test, since the checks on `deleted` mean nothing if the deletion
  // failed.
  ASSERT_TRUE(store.context().deleteObject(deleted).ok());
  // Four ways to have no source: a null entity, a deleted one, no case, and a case whose record is
  // a weapon.
  const UVLArmor cases[] = {customArmor(nullptr), customArmor(deleted),
                            UVLArmor{false, std::nullopt, nullptr}, builtInArmor(DnDEquipment::dagger)};
  for (const UVLArmor& armor : cases) {
    EXPECT_EQ(armor.costValue(), 0);
    EXPECT_EQ(armor.costCurrency(), DnDCurrency::copper);
    EXPECT_EQ(armor.armorType(), std::nullopt);
    EXPECT_EQ(armor.baseAC(), std::nullopt);
    EXPECT_EQ(armor.bonusAC(), std::nullopt);
    EXPECT_EQ(armor.dexBonusTypeIndex(), 0);
    EXPECT_FALSE(armor.hasStealthDisadvantage());
    EXPECT_EQ(armor.strengthRequirement(), std::nullopt);
    EXPECT_EQ(armor.armorClassText(), std::nullopt);
    EXPECT_TRUE(armor.tags().empty());
  }
  // Properties stay out of the loop because the fallbacks differ: empty text for a built-in case
  // of another kind, "No properties" for a missing entity. Names differ too, as the dagger still
  // has its own.
  EXPECT_EQ(builtInArmor(DnDEquipment::dagger).properties(), "");
  EXPECT_EQ(customArmor(deleted).name(), "");
}

TEST(UVLArmorTest, TagsAreTheStoredOnesThenTheKindOrTheBuiltInPair) {
  ScopedStore store;
  // Stored tags are names that have to be found in the store, so this object makes "Homebrew"
  // resolve. "No Such Tag" has no object and drops out of the result.
  auto* tag = store.context().insert<QuorinObject>();
  EXPECT_TRUE(tag->setName("Homebrew").ok());
  EXPECT_TRUE(tag->setType("tag").ok());
  CustomPArmor* tagged = storeArmor(store, "Tagged");
  EXPECT_TRUE(tagged->setTags("Homebrew#####No Such Tag").ok());
  EXPECT_EQ(namesOf(customArmor(tagged).tags()), (std::vector<std::string>{"Homebrew", "Type: Armor"}));
  EXPECT_EQ(namesOf(customArmor(storeArmor(store, "Plain")).tags()), std::vector<std::string>{"Type: Armor"});
  EXPECT_EQ(namesOf(builtInArmor(DnDEquipment::plate).tags()),
            (std::vector<std::string>{"Hardcoded Content", "Type: Armor"}));
}

TEST(UVLArmorTest, ListsSortByNameAndOrderEqualNamesByHowTheyWereGathered) {
  ScopedStore store;
  // Run before any armor is stored, so the 13 names are the built-in ones alone.
  EXPECT_EQ(namesOf(UVLArmor::allArmor()),
            (std::vector<std::string>{"Breastplate", "Chain Mail", "Chain Shirt", "Half Plate", "Hide",
                                      "Leather", "Padded", "Plate", "Ring Mail", "Scale Mail", "Shield",
                                      "Splint", "Studded Leather"}));

  // Shares its name with a built-in armor to force a tie, which the gathering order then has to
  // settle.
  CustomPArmor* plate = storeArmor(store, "Plate");
  storeArmor(store, "adamant coat");
  storeArmor(store, std::nullopt);
  const auto all = UVLArmor::allArmor();
  // 13 built-in armors plus the three stored above.
  ASSERT_EQ(all.size(), 16u);
  // The unnamed armor reads as the empty text and sorts first. The lower-case name comes last,
  // after "Studded Leather", so the order is not plain alphabetical across letter case.
  EXPECT_EQ(all.front().name(), "");
  EXPECT_EQ(all.back().name(), "adamant coat");
  // The search stops at the first match, which must be the built-in plate; the stored one follows
  // directly.
  const auto firstPlate = std::ranges::find(all, "Plate", &UVLArmor::name);
  EXPECT_FALSE(firstPlate->isCustom);
  EXPECT_EQ(std::next(firstPlate)->customArmor, plate);

  // Collects each delivery, so the size tells how often the completion ran.
  std::vector<std::vector<UVLArmor>> delivered;
  UVLArmor::getCustomArmor([&](std::vector<UVLArmor> armor) { delivered.push_back(std::move(armor)); });
  // Nothing may arrive during the call itself, before the queue has run.
  EXPECT_TRUE(delivered.empty());
  platform::services::MainQueue::main().runDueTasks();
  ASSERT_EQ(delivered.size(), 1u);
  // The names agree in both lists; the difference lies in which of the two plates comes first,
  // checked below.
  EXPECT_EQ(namesOf(delivered[0]), namesOf(all));
  const auto deliveredPlate = std::ranges::find(delivered[0], "Plate", &UVLArmor::name);
  EXPECT_EQ(deliveredPlate->customArmor, plate);
}

} // namespace
} // namespace velmora
