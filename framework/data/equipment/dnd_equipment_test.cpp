/*
 * Pins the catalogue's order, names, text readers, kinds and fixed lists against values written
 * out by hand. Many expectations are absolute positions or counts, so adding or moving a case
 * means updating the numbers here together with the catalogue. Most tests run a table of inputs
 * through one loop, with a trace or message that names the failing entry. Later tests build on
 * facts fixed by earlier ones, such as the variants starting at 509 and the mundane items at 51.
 */
#include "framework/data/equipment/dnd_equipment.h"

#include "framework/data/testing/catalogue_checks.h"
#include "framework/rules/dnd_tags.h"

#include "platform/foundation/log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace quorin {
namespace {

using testing::rawValuesOf;

// Checks block edges and some cases between them. Inserting a case shifts the position of all that
// follow it. The variants come in threes: battleaxePlusOne at 509 is followed by clubPlusOne at
// 512. Positions 509 to 619 hold 111 weapon variants, or 37 threes, and 620 to 658 hold 39, three
// for each of the 13 cases in the armour block.
TEST(DnDEquipmentTest, BlocksStartWhereTheCatalogueSays) {
  struct Placed {
    DnDEquipment item;
    std::size_t position;
  };
  const Placed cases[] = {
      {DnDEquipment::padded, 0},
      {DnDEquipment::shield, 12},
      {DnDEquipment::club, 13},
      {DnDEquipment::unarmedStrike, 23},
      {DnDEquipment::net, 50},
      {DnDEquipment::landVehicles, 51},
      {DnDEquipment::abacus, 61},
      {DnDEquipment::burglarsPack, 160},
      {DnDEquipment::alchemistsSupplies, 167},
      {DnDEquipment::camel, 202},
      {DnDEquipment::galley, 223},
      {DnDEquipment::wheat, 229},
      {DnDEquipment::platinum, 251},
      {DnDEquipment::adamantineArmor, 252},
      {DnDEquipment::wingsOfFlying, 508},
      {DnDEquipment::battleaxePlusOne, 509},
      {DnDEquipment::clubPlusOne, 512},
      {DnDEquipment::netPlusThree, 619},
      {DnDEquipment::paddedPlusOne, 620},
      {DnDEquipment::shieldPlusThree, 658},
  };
  const auto& all = DnDEquipment::allCases();
  for (const Placed& placed : cases) {
    // EXPECT_TRUE shows only the expression on failure, so the trace supplies the case's name.
    SCOPED_TRACE(placed.item.rawValue());
    EXPECT_TRUE(all[placed.position] == placed.item);
  }
  // An enumerator has no members, so it is wrapped in DnDEquipment before rawValue() can be
  // called.
  EXPECT_EQ(DnDEquipment(DnDEquipment::travelersClothes).rawValue(), "travelersClothes");
  EXPECT_EQ(DnDEquipment(DnDEquipment::string).rawValue(), "string");
}

// Raw values are matched as they stand, capitals and trailing blanks included, unlike the loose
// reading of getEquipmentFrom. An empty optional never equals a case, so the first two checks also
// fail when nothing is found.
TEST(DnDEquipmentTest, ReadsOnlyTheExactRawValue) {
  EXPECT_TRUE(DnDEquipment::fromRawValue("padded") == DnDEquipment::padded);
  EXPECT_TRUE(DnDEquipment::fromRawValue("shieldPlusThree") == DnDEquipment::shieldPlusThree);
  EXPECT_FALSE(DnDEquipment::fromRawValue("Padded").has_value());
  EXPECT_FALSE(DnDEquipment::fromRawValue("padded ").has_value());
  EXPECT_FALSE(DnDEquipment::fromRawValue("").has_value());
}

// Covers names made from the raw value's words, fixed names and variants. Words made from a raw
// value have no apostrophe to show, hence "Merchants Scale". ammunitionPlusOne ends like a variant
// but is named by its words, "Ammunition Plus One", not with " +1".
TEST(DnDEquipmentTest, DisplayNames) {
  struct Named {
    DnDEquipment item;
    const char* proper;
  };
  const Named cases[] = {
      {DnDEquipment::bagOfHolding, "Bag Of Holding"},
      {DnDEquipment::flaskTankard, "Flask Tankard"},
      {DnDEquipment::merchantsScale, "Merchants Scale"},
      {DnDEquipment::burglarsPack, "Burglars Pack"},
      {DnDEquipment::diplomatsPack, "Diplomats Pack"},
      {DnDEquipment::climbersKit, "Climbers Kit"},
      {DnDEquipment::threeDragonAnteSet, "Three-Dragon Ante Set"},
      {DnDEquipment::travelersClothes, "Traveler's clothes"},
      {DnDEquipment::twoPersonTent, "Two-person Tent"},
      {DnDEquipment::thievesTools, "Thieves' Tools"},
      {DnDEquipment::ringOfXRayVision, "Ring of X-ray Vision"},
      {DnDEquipment::ringOfEvasion, "Ring Of Evasion"},
      {DnDEquipment::armorPlus, "Armor Plus"},
      {DnDEquipment::ammunitionPlusOne, "Ammunition Plus One"},
      {DnDEquipment::warPickPlusTwo, "War Pick +2"},
      {DnDEquipment::studdedLeatherPlusOne, "Studded Leather +1"},
      {DnDEquipment::lightCrossbowPlusThree, "Light Crossbow +3"},
      {DnDEquipment::shieldPlusThree, "Shield +3"},
  };
  for (const Named& named : cases)
    EXPECT_EQ(named.item.proper(), named.proper);
}

// Derives each variant's expected name from its base: "warPickPlusTwo" loses "PlusTwo", "warPick"
// is looked up, and " +2" is added to that case's display name.
TEST(DnDEquipmentTest, VariantsAreNamedAfterTheirBase) {
  const auto& all = DnDEquipment::allCases();
  const char* const suffixes[] = {" +1", " +2", " +3"};
  const char* const rawSuffixes[] = {"PlusOne", "PlusTwo", "PlusThree"};
  for (std::size_t position = 509; position < all.size(); ++position) {
    const DnDEquipment variant = all[position];
    const std::string raw = variant.rawValue();
    // The place within a group of three selects the suffix: 509 gives 0 and " +1", 512 gives 0
    // again, and 658 gives 149 % 3 = 2 and " +3".
    const std::size_t step = (position - 509) % 3;
    const std::string rawSuffix = rawSuffixes[step];
    // Has to come before the subtraction below, which is unsigned and would wrap round for a raw
    // value shorter than the suffix.
    ASSERT_GT(raw.size(), rawSuffix.size());
    ASSERT_EQ(raw.substr(raw.size() - rawSuffix.size()), rawSuffix) << raw;
    const auto base = DnDEquipment::fromRawValue(raw.substr(0, raw.size() - rawSuffix.size()));
    ASSERT_TRUE(base.has_value()) << raw;
    // Positions below 51 are armour and weapons, so a variant based on a mundane or magic item
    // fails here.
    EXPECT_LT(static_cast<std::size_t>(base->value()), 51u) << raw;
    EXPECT_EQ(variant.proper(), base->proper() + suffixes[step]);
  }
}

// The text reader returns the first case that matches, so of two cases sharing a display name the
// later one could not be reached by that name.
TEST(DnDEquipmentTest, DisplayNamesAreDistinct) {
  std::set<std::string> names;
  for (DnDEquipment item : DnDEquipment::allCases())
    EXPECT_TRUE(names.insert(item.proper()).second) << item.proper();
}

// Inputs differ from the names in case, apostrophes, outer white space or known misspellings.
// "sword" and "bag of" are only parts of names and must give nothing, because the reader compares
// whole texts.
TEST(DnDEquipmentTest, GetEquipmentFromText) {
  struct Parsed {
    std::optional<std::string> text;
    std::optional<DnDEquipment> expected;
  };
  const Parsed cases[] = {
      {"Traveler\u2019s Clothes", DnDEquipment::travelersClothes},
      {"travelers clothes", DnDEquipment::travelersClothes},
      {" \nTRAVELERSCLOTHES \n", DnDEquipment::travelersClothes},
      {"Clock Of Protection", DnDEquipment::cloakOfProtection},
      {"clockofprotection", DnDEquipment::cloakOfProtection},
      {"boost of speed", DnDEquipment::bootsOfSpeed},
      {"BoostOfSpeed", DnDEquipment::bootsOfSpeed},
      {"ring of x-ray vision", DnDEquipment::ringOfXRayVision},
      {"ringofxrayvision", DnDEquipment::ringOfXRayVision},
      {"Thieves Tools", DnDEquipment::thievesTools},
      {"war pick +2", DnDEquipment::warPickPlusTwo},
      {std::nullopt, std::nullopt},
      {"", std::nullopt},
      {"sword", std::nullopt},
      {"bag of", std::nullopt},
  };
  for (const Parsed& parsed : cases) {
    SCOPED_TRACE(parsed.text.value_or("(none)"));
    const auto found = DnDEquipment::actions().getEquipmentFrom(parsed.text);
    // Stops the test on a mismatch, so that when `found` holds a case, `expected` can be
    // dereferenced as well.
    ASSERT_EQ(found.has_value(), parsed.expected.has_value());
    if (found) {
      EXPECT_EQ(found->rawValue(), parsed.expected->rawValue());
    }
  }
  EXPECT_TRUE(equipment("clock of protection") == DnDEquipment::cloakOfProtection);
}

TEST(DnDEquipmentTest, AddAppendsInOrderAndKeepsDuplicates) {
  std::vector<DnDEquipment> list{DnDEquipment::club, DnDEquipment::dagger};
  add(list, {DnDEquipment::dagger, DnDEquipment::club});
  // Appending an empty list must leave the four elements as they are.
  add(list, {});
  const std::vector<DnDEquipment> expected{DnDEquipment::club, DnDEquipment::dagger, DnDEquipment::dagger,
                                           DnDEquipment::club};
  EXPECT_TRUE(list == expected);
}

TEST(DnDEquipmentTest, SortedListsFollowTheDisplayNames) {
  const auto& tools = DnDEquipment::constants::tools();
  ASSERT_EQ(tools.size(), 37u);
  const auto thieves = std::find(tools.begin(), tools.end(), DnDEquipment::thievesTools);
  ASSERT_LT(thieves + 2, tools.end());
  // Neighbours that depend on the display names: "Thieves' Tools" goes before "Three-Dragon Ante
  // Set" by its third letter, and both go before the tinker's tools by the second.
  EXPECT_TRUE(*(thieves + 1) == DnDEquipment::threeDragonAnteSet);
  EXPECT_TRUE(*(thieves + 2) == DnDEquipment::tinkersTools);
  for (const auto* list : {&DnDEquipment::constants::tools(), &DnDEquipment::constants::artisansTools(),
                           &DnDEquipment::constants::instruments()}) {
    for (std::size_t index = 1; index < list->size(); ++index) {
      // Compares bytes, while the lists are sorted with nfcCompare; for these names both must
      // agree. The strict comparison also rules out a name that appears twice.
      EXPECT_LT((*list)[index - 1].proper(), (*list)[index].proper());
    }
  }
  const auto& instruments = DnDEquipment::constants::instruments();
  ASSERT_EQ(instruments.size(), 10u);
  EXPECT_TRUE(instruments.front() == DnDEquipment::bagpipes);
  EXPECT_TRUE(instruments.back() == DnDEquipment::viol);
  EXPECT_EQ(DnDEquipment::constants::artisansTools().size(), 29u);
  // Every artisan's tool is also a tool.
  for (DnDEquipment item : DnDEquipment::constants::artisansTools()) {
    EXPECT_NE(std::find(tools.begin(), tools.end(), item), tools.end()) << item.rawValue();
  }
}

TEST(DnDEquipmentTest, FixedListsKeepTheirOrder) {
  struct Listed {
    // A reference is enough, because the accessors return vectors that outlive the test.
    const std::vector<DnDEquipment>& list;
    std::vector<std::string> expected;
  };
  const std::vector<std::string> simple = {
      "club",   "dagger", "greatclub",     "handaxe",       "javelin", "lightHammer", "mace", "quarterstaff",
      "sickle", "spear",  "unarmedStrike", "lightCrossbow", "dart",    "shortbow",    "sling"};
  // Copies the fifteen shared weapons and appends the extras, so the bard and the rogue expect 19
  // entries and the monk 16, in exactly that order.
  auto with = [&simple](std::vector<std::string> extra) {
    std::vector<std::string> joined = simple;
    joined.insert(joined.end(), extra.begin(), extra.end());
    return joined;
  };
  // Expected for both the wizard and the sorcerer, whose accessors draw on one array.
  const std::vector<std::string> arcane = {"dagger", "dart", "sling", "quarterstaff", "lightCrossbow"};
  const Listed cases[] = {
      {DnDEquipment::constants::gamingSets(),
       {"diceSet", "playingCardSet", "threeDragonAnteSet", "dragonchessSet"}},
      {DnDEquipment::constants::swords(), {"longsword", "shortsword", "greatsword"}},
      {DnDEquipment::constants::bardWeapons(), with({"handCrossbow", "longsword", "rapier", "shortsword"})},
      {DnDEquipment::constants::rogueWeapons(), with({"handCrossbow", "longsword", "rapier", "shortsword"})},
      {DnDEquipment::constants::clericWarlockWeapons(), simple},
      {DnDEquipment::constants::monkWeapons(), with({"shortsword"})},
      {DnDEquipment::constants::druidWeapons(),
       {"club", "dagger", "dart", "javelin", "mace", "quarterstaff", "scimitar", "sickle", "sling", "spear"}},
      {DnDEquipment::constants::wizardWeapons(), arcane},
      {DnDEquipment::constants::sorcererWeapons(), arcane},
  };
  for (const Listed& listed : cases)
    EXPECT_EQ(rawValuesOf(listed.list), listed.expected);
}

} // namespace
} // namespace quorin

namespace quorin {
namespace {

using E = DnDEquipment;

// Since results come in catalogue order with each case once, the first case, the last case and the
// count together show that a block has no gap: positions 13 to 50 are 38 weapons. The four counts
// add up to 659, the whole catalogue.
TEST(DnDEquipmentKindsTest, EachBlockHasItsKind) {
  struct Block {
    DnDEquipmentType type;
    E::Case first;
    E::Case last;
    std::size_t count;
  };
  const Block blocks[] = {
      {DnDEquipmentType::armor, E::padded, E::shield, 13},
      {DnDEquipmentType::weapon, E::club, E::net, 38},
      {DnDEquipmentType::item, E::landVehicles, E::platinum, 201},
      {DnDEquipmentType::magicItem, E::adamantineArmor, E::shieldPlusThree, 407},
  };
  for (const Block& block : blocks) {
    SCOPED_TRACE(block.type.rawValue());
    const auto items = E::actions().getAllEquipmentWith(block.type);
    // Must stop the test on a wrong count, because front() and back() below need a list that is
    // not empty.
    ASSERT_EQ(items.size(), block.count);
    EXPECT_TRUE(items.front() == block.first);
    EXPECT_TRUE(items.back() == block.last);
    for (E item : items)
      EXPECT_TRUE(item.type() == block.type) << item.rawValue();
  }
  EXPECT_TRUE(E(E::unarmedStrike).type() == DnDEquipmentType::weapon);
  // The last mundane item and the next check's first magic item stand side by side, at 251 and
  // 252, on either side of a boundary in type().
  EXPECT_TRUE(E(E::platinum).type() == DnDEquipmentType::item);
  EXPECT_TRUE(E(E::adamantineArmor).type() == DnDEquipmentType::magicItem);
}

TEST(DnDEquipmentKindsTest, SeveralKindsKeepCatalogueOrderAndListEachCaseOnce) {
  // Magic items are asked for first, yet the 38 weapons lead the result and the first magic item
  // is at index 38, because the catalogue decides the order.
  const auto weaponsThenMagic =
      E::actions().getAllEquipmentWith({DnDEquipmentType::magicItem, DnDEquipmentType::weapon});
  ASSERT_EQ(weaponsThenMagic.size(), 38U + 407U);
  EXPECT_TRUE(weaponsThenMagic.front() == E::club);
  EXPECT_TRUE(weaponsThenMagic[38] == E::adamantineArmor);
  // Naming a kind twice must not double the result to 76.
  EXPECT_EQ(E::actions().getAllEquipmentWith({DnDEquipmentType::weapon, DnDEquipmentType::weapon}).size(),
            38U);
  EXPECT_TRUE(E::actions().getAllEquipmentWith(std::vector<DnDEquipmentType>{}).empty());
}

TEST(DnDEquipmentKindsTest, EqualCasesHashAlikeAndBuiltInEquipmentHasNoTags) {
  const std::hash<E> hash;
  EXPECT_EQ(hash(E::longsword), hash(*E::fromRawValue("longsword")));
  // Ties the hash to the raw value's text, not to the enumerator's number, so moving a case within
  // the catalogue leaves its hash unchanged.
  EXPECT_EQ(hash(E::longsword), std::hash<std::string>()("longsword"));
  std::set<std::size_t> hashes;
  for (E item : E::allCases()) {
    hashes.insert(hash(item));
    EXPECT_TRUE(item.tags().empty());
  }
  // The set is as large as the catalogue only if no two cases share a hash. The standard does not
  // promise this for std::hash, so the result depends on the library's string hash.
  EXPECT_EQ(hashes.size(), E::allCases().size());
}

TEST(DnDEquipmentFluffTest, FindsNamedItemsInCatalogueOrder) {
  struct Case {
    std::string text;
    std::vector<E> expected;
  };
  const Case cases[] = {
      // Catalogue order, not the text's; display names and raw values both count.
      {"a torch and a backpack", {E::backpack, E::torch}},
      {"you carry a silkRope", {E::silkRope}},
      {"Backpack", {E::backpack}},
      // A name must follow a blank unless it is the whole text.
      {"backpacks and more", {}},
      // Plurals match as the start of a longer word.
      {"two backpacks", {E::backpack}},
      // The silk in a silk rope is no cloth.
      {"50 feet of silk rope", {E::silkRope}},
      {"a bolt of silk", {E::silk}},
      // Coin-named goods and leather armour are never reported.
      {"leather", {}},
      {"a pouch with 10 gold", {E::pouch}},
  };
  for (const Case& test : cases) {
    // Declared inside the loop so that each text has its own capture and a message logged for an
    // earlier one cannot satisfy the check below.
    platform::foundation::LogCapture log;
    const auto found = E::actions().getEquipmentFromFluff(test.text);
    EXPECT_EQ(rawValuesOf(found), rawValuesOf(test.expected)) << test.text;
    // Checks both directions: the failure message, with the text in its original spelling, must be
    // logged when nothing is expected and must be absent when something is.
    EXPECT_EQ(log.contains("FAILED getEquipmentFrom(fluff:) : " + test.text), test.expected.empty())
        << test.text;
  }
}

} // namespace
} // namespace quorin
