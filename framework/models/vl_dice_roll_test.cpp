/*
 * Exercises configured rolls without rolling them: their texts, setters, sharing and cloning of
 * dice, and the JSON form in both directions. makeRoll and dice build the inputs, with Extras
 * naming the optional fields so that a case sets just those it needs. Where several inputs share
 * one check, a table of cases runs through a loop. The storage tests compare dict output, feed it
 * back through fromDictionary, and then try incomplete or wrong-kind input.
 */
#include "framework/models/vl_dice_roll.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

using Json = nlohmann::json;
using Type = DnDDamageTypes;
using Stats = std::vector<DnDStats>;
using Flag = std::optional<bool>;
using Number = std::optional<std::int64_t>;

/// The optional fields of a roll, all absent unless set.
struct Extras {
  // The order matters: it is that of the long constructor, and some tests fill the struct by
  // position, so {1, 5, 3, 2, true, ...} means spell level 1, level 5, slot level 3, class level
  // 2, proficient. Designated initializers must follow it too.
  Number spellLevel{};
  Number level{};
  Number slotLevel{};
  Number classLevel{};
  Flag proficiency{};
  Flag halfMod{};
  Flag expertise{};
  Flag spellAttackBonus{};
  Number colorIndex{};
  std::optional<Stats> mods{};
};

std::shared_ptr<VLDiceRoll> makeRoll(std::shared_ptr<VLDice> dice, DnDDamageTypes type,
                                     const Extras& extras = {}) {
  // Passing all these optional fields selects the long constructor, so the standard damage starts
  // absent and tests add it with setStandardDamage.
  return std::make_shared<VLDiceRoll>(std::move(dice), type, extras.spellLevel, extras.level,
                                      extras.slotLevel, extras.classLevel, extras.proficiency, extras.halfMod,
                                      extras.expertise, extras.spellAttackBonus, extras.colorIndex,
                                      extras.mods);
}

std::shared_ptr<VLDice> dice(std::int64_t num, std::int64_t type, Number base = std::nullopt) {
  return std::make_shared<VLDice>(num, type, base);
}

TEST(VLDiceRollTest, ReadableTexts) {
  struct Case {
    std::shared_ptr<VLDiceRoll> roll;
    std::string readable;
    std::string shortReadable;
    std::string readableCritical;
  };
  // The cases cover full texts, the kinds worded without "Damage", a bare flat number and the
  // modifiers. For 0d0 + 4 the critical text stays "4", since only dice double. The list that
  // starts with dexterity is out of index order to show that the given order is kept, and its
  // `any` leaves no trace.
  const std::vector<Case> cases{
      {makeRoll(dice(2, 6, 3), Type::fire, {.proficiency = true, .mods = Stats{DnDStats::strength}}),
       "2d6 + 3 Fire Damage + 1x Prof. Bonus + Str Mod", "2d6 + 3 Fire + 1x Prof. Bonus + Str Mod",
       "4d6 + 3 Fire Damage + 1x Prof. Bonus + Str Mod"},
      {makeRoll(dice(1, 8), Type::none), "1d8", "1d8", "2d8"},
      {makeRoll(dice(1, 8), Type::healing), "1d8 Healing", "1d8 Healing", "2d8 Healing"},
      {makeRoll(dice(1, 8), Type::hitpoints), "1d8 Hitpoints", "1d8 Hitpoints", "2d8 Hitpoints"},
      {makeRoll(dice(1, 8), Type::charges), "1d8 Charges", "1d8 Charges", "2d8 Charges"},
      {makeRoll(dice(1, 8), Type::elemental), "1d8 Elemental Damage", "1d8 Elemental",
       "2d8 Elemental Damage"},
      {makeRoll(dice(1, 8), Type::additional), "1d8 Additional Damage", "1d8 Additional",
       "2d8 Additional Damage"},
      {makeRoll(dice(0, 0, 4), Type::acid, {.spellAttackBonus = true}), "4 Acid Damage + Spell Atk Bonus",
       "4 Acid + Spell Atk Bonus", "4 Acid Damage + Spell Atk Bonus"},
      {makeRoll(dice(1, 4), Type::none,
                {.mods = Stats{DnDStats::dexterity, DnDStats::any, DnDStats::charisma, DnDStats::constitution,
                               DnDStats::intelligence, DnDStats::wisdom}}),
       "1d4 + Dex Mod + Chr Mod + Con Mod + Int Mod + Wis Mod",
       "1d4 + Dex Mod + Chr Mod + Con Mod + Int Mod + Wis Mod",
       "2d4 + Dex Mod + Chr Mod + Con Mod + Int Mod + Wis Mod"},
      {makeRoll(dice(1, 4), Type::none, {.mods = Stats{}}), "1d4", "1d4", "2d4"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.roll->readable(), c.readable);
    EXPECT_EQ(c.roll->shortReadable(), c.shortReadable);
    EXPECT_EQ(c.roll->readableCritical(), c.readableCritical);
    // Without a standard damage the standard-damage forms are the plain texts.
    EXPECT_EQ(c.roll->standardDamageReadable(), c.readable);
    EXPECT_EQ(c.roll->standardDamageShortReadable(), c.shortReadable);
  }
}

TEST(VLDiceRollTest, ProficiencyFactor) {
  struct Case {
    Flag proficiency;
    Flag halfMod;
    Flag expertise;
    std::string text;
  };
  // Absent and false must read alike. The last row shows that the flags add up without
  // proficiency: half 1 + expertise 2 = 3 halves, the same 1.5x as proficiency 2 + half 1.
  const std::vector<Case> cases{
      {std::nullopt, std::nullopt, std::nullopt, ""},
      {false, false, false, ""},
      {std::nullopt, true, std::nullopt, " + 0.5x Prof. Bonus"},
      {true, false, false, " + 1x Prof. Bonus"},
      {true, true, false, " + 1.5x Prof. Bonus"},
      {true, false, true, " + 2x Prof. Bonus"},
      {true, true, true, " + 2.5x Prof. Bonus"},
      {false, true, true, " + 1.5x Prof. Bonus"},
  };
  for (const Case& c : cases) {
    const auto roll =
        makeRoll(dice(1, 6), Type::none,
                 {.proficiency = c.proficiency, .halfMod = c.halfMod, .expertise = c.expertise});
    EXPECT_EQ(roll->readable(), "1d6" + c.text) << c.text;
  }
  const auto roll = makeRoll(dice(1, 6), Type::none);
  // setProf takes expertise before half, unlike the constructor, which takes half first. Here 2 +
  // 2 = 4 halves give the 2x text; swapped arguments would give 1.5x.
  roll->setProf(true, true, false);
  EXPECT_EQ(roll->proficiency, true);
  EXPECT_EQ(roll->expertise, true);
  EXPECT_EQ(roll->halfMod, false);
  EXPECT_EQ(roll->readable(), "1d6 + 2x Prof. Bonus");
}

TEST(VLDiceRollTest, StandardDamageComesFirst) {
  // The short constructor: 7 becomes the standard damage, not a spell level, and the fields it
  // does not take stay absent.
  const auto roll = std::make_shared<VLDiceRoll>(dice(2, 6), Type::slashing, 7);
  EXPECT_EQ(roll->standardDamageReadable(), "7 (2d6 Slashing Damage)");
  EXPECT_EQ(roll->standardDamageShortReadable(), "7 (2d6 Slashing)");
  EXPECT_EQ(roll->readable(), "2d6 Slashing Damage");
  EXPECT_EQ(roll->spellLevel, std::nullopt);
  EXPECT_EQ(roll->mods, std::nullopt);
  roll->setStandardDamage(-2);
  EXPECT_EQ(roll->standardDamageShortReadable(), "-2 (2d6 Slashing)");
}

TEST(VLDiceRollTest, SettersFillTheirFields) {
  const auto roll = makeRoll(dice(1, 6), Type::fire);
  roll->setType(std::nullopt);
  EXPECT_EQ(roll->type, Type::none);
  roll->setType(Type::cold);
  EXPECT_EQ(roll->type, Type::cold);
  roll->setSpellAttackBonus(false);
  EXPECT_EQ(roll->spellAttackBonus, false);
  roll->setColorIndex(4);
  EXPECT_EQ(roll->colorIndex, 4);
  // An empty list is a present value, so mods compares equal to Stats{} and not to nullopt.
  roll->setStats({});
  EXPECT_EQ(roll->mods, Stats{});
  const auto newDice = dice(3, 10);
  roll->setDice(newDice);
  EXPECT_EQ(roll->dice, newDice);
  roll->setDice(nullptr);
  ASSERT_NE(roll->dice, nullptr);
  // Empty dice read as an empty text, so what is left is the type part with its leading space.
  // Cold is still set from above.
  EXPECT_EQ(roll->readable(), " Cold Damage");
}

TEST(VLDiceRollTest, CombineGrowsTheSharedDice) {
  const auto shared = dice(2, 6);
  const auto first = makeRoll(shared, Type::fire);
  const auto second = makeRoll(shared, Type::cold);
  // Called on the first roll alone; the base goes from absent to 0 + 2 = 2, and the second roll
  // shows it because both hold the same dice.
  first->combine(2);
  EXPECT_EQ(shared->base, 2);
  EXPECT_EQ(second->readable(), "2d6 + 2 Cold Damage");
}

// The copy keeps the standard damage: a cloned monster attack must still read "7 (...)".
TEST(VLDiceRollTest, CloneCopiesEveryFieldAndOwnsItsDice) {
  const auto original =
      makeRoll(dice(2, 6, 1), Type::fire,
               {1, 5, 3, 2, true, false, true, false, 4, Stats{DnDStats::wisdom, DnDStats::any}});
  original->setStandardDamage(7);
  const auto copy = original->clone();
  // Pointer comparisons: the roll and its dice must be new objects, while the equal dictionaries
  // show that the contents match.
  ASSERT_NE(copy, original);
  ASSERT_NE(copy->dice, original->dice);
  EXPECT_EQ(copy->dict(), original->dict());
  EXPECT_EQ(copy->standardDamage, 7);
  EXPECT_EQ(copy->standardDamageReadable(), original->standardDamageReadable());

  // Changes to the copy must not leak back. The copy's dice become 9d6 + 6 and its list gains
  // strength, while the original keeps 2d6 + 1 and its two modifiers.
  copy->dice->setNum(9);
  copy->combine(5);
  copy->mods->push_back(DnDStats::strength);
  EXPECT_EQ(original->dice->readable(), "2d6 + 1");
  EXPECT_EQ(original->mods, (Stats{DnDStats::wisdom, DnDStats::any}));
}

TEST(VLDiceRollTest, DictionaryHoldsOnlyPresentFields) {
  const auto bare = makeRoll(dice(2, 6), Type::hitpoints);
  EXPECT_EQ(bare->dict(), Json({{"dice", {{"num", 2}, {"type", 6}}}, {"type", "Hitpoints"}}));

  // Empty and absent lists differ in storage: this one is written as [], while the bare roll above
  // has no mods key.
  const auto emptyMods = makeRoll(dice(2, 6), Type::fire, {.mods = Stats{}});
  EXPECT_EQ(emptyMods->dict().at("mods"), Json::array());

  const auto full = makeRoll(dice(1, 8, 2), Type::radiant,
                             {1, 5, 3, 2, true, false, true, false, 4,
                              Stats{DnDStats::strength, DnDStats::any, DnDStats::charisma}});
  full->setStandardDamage(6);
  // The two false flags have to appear, because presence is what counts. The modifiers become
  // indexes: strength 0, any -1, charisma 5.
  const Json expected = {
      {"dice", {{"num", 1}, {"type", 8}, {"base", 2}}},
      {"type", "Radiant"},
      {"spellLevel", 1},
      {"level", 5},
      {"slotLevel", 3},
      {"classLevel", 2},
      {"proficiency", true},
      {"halfMod", false},
      {"expertise", true},
      {"spellAttackBonus", false},
      {"colorIndex", 4},
      {"mods", {0, -1, 5}},
      {"standardDamage", 6},
  };
  EXPECT_EQ(full->dict(), expected);
}

// An `any` modifier is stored as -1 and must come back as `any`, not as dexterity; the standard
// damage that the dictionary holds must come back too.
TEST(VLDiceRollTest, DictionaryRoundTripKeepsEveryField) {
  const auto original = makeRoll(dice(1, 8, 2), Type::radiant,
                                 {1, 5, 3, 2, true, false, true, false, 4,
                                  Stats{DnDStats::strength, DnDStats::any, DnDStats::charisma}});
  original->setStandardDamage(6);
  // Going through text matters: nlohmann parses non-negative integers as unsigned, while dict
  // stores signed ones, so reading has to accept both kinds.
  const auto read = VLDiceRoll::fromDictionary(Json::parse(original->dict().dump()));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->mods, (Stats{DnDStats::strength, DnDStats::any, DnDStats::charisma}));
  EXPECT_EQ(read->standardDamage, 6);
  EXPECT_EQ(read->dict(), original->dict());
  EXPECT_EQ(read->readable(), original->readable());
  EXPECT_EQ(read->standardDamageReadable(),
            "6 (1d8 + 2 Radiant Damage + 2x Prof. Bonus + Str Mod + Chr Mod)");

  // Absent fields must come back absent, not as false, 0 or an empty list, and type none must
  // survive the trip, since a roll without a type is refused.
  const auto bare = VLDiceRoll::fromDictionary(makeRoll(dice(2, 6), Type::none)->dict());
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(bare->type, Type::none);
  EXPECT_EQ(bare->mods, std::nullopt);
  EXPECT_EQ(bare->proficiency, std::nullopt);
  EXPECT_EQ(bare->dice->base, std::nullopt);
}

TEST(VLDiceRollTest, ModifierIndexesReadBack) {
  struct Case {
    Json mods;
    std::optional<Stats> expected;
  };
  // A text or a fraction among the entries drops the whole list, the valid 0 included, and a value
  // that is no array does the same. An empty array is still a list.
  const std::vector<Case> cases{
      {Json::array({0, 1, 2, 3, 4, 5}), Stats{DnDStats::strength, DnDStats::dexterity, DnDStats::constitution,
                                              DnDStats::intelligence, DnDStats::wisdom, DnDStats::charisma}},
      {Json::array({-1}), Stats{DnDStats::any}},
      // Other negative numbers read as the ability of their magnitude; beyond five they are skipped.
      {Json::array({-3, 6, -6, 2}), Stats{DnDStats::intelligence, DnDStats::constitution}},
      {Json::array(), Stats{}},
      {Json::array({0, "1"}), std::nullopt},
      {Json::array({0, 1.5}), std::nullopt},
      {Json("0"), std::nullopt},
      {Json(nullptr), std::nullopt},
  };
  for (const Case& c : cases) {
    const Json dictionary = {{"dice", {{"num", 1}, {"type", 6}}}, {"type", "Fire"}, {"mods", c.mods}};
    const auto roll = VLDiceRoll::fromDictionary(dictionary);
    // Bad modifiers cost the roll only that field; the roll itself is still accepted.
    ASSERT_NE(roll, nullptr) << c.mods.dump();
    EXPECT_EQ(roll->mods, c.expected) << c.mods.dump();
  }
}

TEST(VLDiceRollTest, DictionaryThatIsRefusedOrPartlyRead) {
  const Json goodDice = {{"num", 1}, {"type", 6}};
  struct Case {
    std::string name;
    Json dictionary;
    bool accepted;
  };
  // A type name is matched whatever its letter case, but the dice must be a dictionary: the text
  // "1d6" is not parsed. The failure of one required part refuses the whole roll.
  const std::vector<Case> cases{
      {"type in lower case", {{"dice", goodDice}, {"type", "fire"}}, true},
      {"type in upper case", {{"dice", goodDice}, {"type", "FIRE"}}, true},
      {"empty", Json::object(), false},
      {"no type", {{"dice", goodDice}}, false},
      {"unknown type", {{"dice", goodDice}, {"type", "Plasma"}}, false},
      {"type not text", {{"dice", goodDice}, {"type", 3}}, false},
      {"no dice", {{"type", "Fire"}}, false},
      {"dice not a dictionary", {{"dice", "1d6"}, {"type", "Fire"}}, false},
      {"dice without num", {{"dice", {{"type", 6}}}, {"type", "Fire"}}, false},
      {"not a dictionary", Json::array({1, 2}), false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(VLDiceRoll::fromDictionary(c.dictionary) != nullptr, c.accepted) << c.name;

  // Here the required parts are good and the optional keys hold wrong kinds: digits as text, a
  // fraction, 1 for a flag. The roll is accepted with those fields absent.
  const Json wrongKinds = {{"dice", goodDice},   {"type", "Cold"},       {"level", "5"},
                           {"slotLevel", 2.5},   {"proficiency", 1},     {"halfMod", "true"},
                           {"colorIndex", true}, {"standardDamage", "9"}};
  const auto roll = VLDiceRoll::fromDictionary(wrongKinds);
  ASSERT_NE(roll, nullptr);
  EXPECT_EQ(roll->type, Type::cold);
  EXPECT_EQ(roll->level, std::nullopt);
  EXPECT_EQ(roll->slotLevel, std::nullopt);
  EXPECT_EQ(roll->proficiency, std::nullopt);
  EXPECT_EQ(roll->halfMod, std::nullopt);
  EXPECT_EQ(roll->colorIndex, std::nullopt);
  EXPECT_EQ(roll->standardDamage, std::nullopt);
}

// Monster attacks are stored with their fixed damage; reading it back must keep it, whatever its sign.
TEST(VLDiceRollTest, StandardDamageReadsBackFromStoredDictionaries) {
  struct Case {
    Json standardDamage;
    Number expected;
  };
  const std::vector<Case> cases{
      {7, 7}, {0, 0}, {-2, -2}, {Json(), std::nullopt}, {"7", std::nullopt}, {7.5, std::nullopt},
  };
  for (const Case& c : cases) {
    Json dictionary = {{"dice", {{"num", 2}, {"type", 6}}}, {"type", "Slashing"}};
    // A null Json marks the case without the key, so absence is tested next to wrong kinds.
    if (!c.standardDamage.is_null()) dictionary["standardDamage"] = c.standardDamage;
    const auto roll = VLDiceRoll::fromDictionary(dictionary);
    ASSERT_NE(roll, nullptr) << c.standardDamage.dump();
    EXPECT_EQ(roll->standardDamage, c.expected) << c.standardDamage.dump();
  }

  const auto attack = std::make_shared<VLDiceRoll>(dice(2, 6), Type::slashing, 7);
  const auto read = VLDiceRoll::fromDictionary(attack->dict());
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->standardDamageReadable(), "7 (2d6 Slashing Damage)");
  EXPECT_EQ(read->standardDamageShortReadable(), "7 (2d6 Slashing)");
}

TEST(VLDiceRollTest, DescriptionNestsTheDice) {
  const auto roll =
      makeRoll(dice(2, 6, 3), Type::fire,
               {.level = 5, .proficiency = true, .mods = Stats{DnDStats::strength, DnDStats::any}});
  // The description uses lowercase names, where dict writes "Fire". It lists `any`, which readable
  // leaves out, and drops absent fields, such as the base of the second roll's dice.
  EXPECT_EQ(
      roll->description(),
      "{dice: {num: 2, type: 6, base: 3}, type: fire, level: 5, proficiency: true, mods: [strength, any]}");
  const auto attack = std::make_shared<VLDiceRoll>(dice(1, 4), Type::piercing, 3);
  EXPECT_EQ(attack->description(), "{dice: {num: 1, type: 4}, type: piercing, standardDamage: 3}");
}

} // namespace
} // namespace quorin
