/*
 * Checks the texts and numbers read from stored campaign characters, comparing whole strings so
 * that order, separators and the CR LF joins count too. A ScopedStore opens each test; characters
 * go into the store either through its context or through insertCharacter, which takes a draft and
 * no store. Tables of cases insert a fresh character per row, so no row sees the values of an
 * earlier one.
 */
#include "app/universal/characters/campaign_character_summary.h"

#include "app/store/testing/scoped_store.h"
#include "app/universal/characters/testing/stored_characters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace velmora;
using velmora::testing::ScopedStore;

struct ClassRow {
  std::string name;
  std::int64_t level;
  std::optional<std::string> subclass;
};

// Links each class from its own side through setMainCharacter; the summaries then reach it from
// the character. A refused write fails the test through EXPECT_TRUE but does not stop it.
CampaignCharacter* characterWithClasses(ScopedStore& store, const std::vector<ClassRow>& classes) {
  auto* made = store.context().insert<CampaignCharacter>();
  for (const auto& row : classes) {
    auto* entry = store.context().insert<CampaignCharacterClass>();
    EXPECT_TRUE(entry->setName(row.name));
    EXPECT_TRUE(entry->setLevel(row.level));
    EXPECT_TRUE(entry->setSubclass(row.subclass));
    EXPECT_TRUE(entry->setMainCharacter(made));
  }
  return made;
}

TEST(CampaignCharacterSummary, ClassesJoinCleanlyAndLevelsAddUp) {
  ScopedStore store;
  const auto* hero = characterWithClasses(store, {{"Fighter", 5, "Champion"}, {"Wizard", 2, std::nullopt}});
  EXPECT_EQ(totalLevelText(*hero), "7");
  const auto text = classesText(*hero);
  ASSERT_TRUE(text.has_value());
  // The store's set has no order of its own; no stray blanks either way.
  EXPECT_TRUE(*text == "Champion Fighter 5, Wizard 2" || *text == "Wizard 2, Champion Fighter 5") << *text;

  const auto* nobody = characterWithClasses(store, {});
  EXPECT_EQ(totalLevelText(*nobody), "C");
  EXPECT_EQ(classesText(*nobody), std::nullopt);
  // A class is present here, but its level sum is 0, so the text is the same as for no class at
  // all.
  EXPECT_EQ(totalLevelText(*characterWithClasses(store, {{"Rogue", 0, ""}})), "C");
  EXPECT_EQ(classesText(*characterWithClasses(store, {{"Rogue", 3, ""}})), "Rogue 3")
      << "an empty subclass is left out";
}

TEST(CampaignCharacterSummary, RaceTextsAndScores) {
  ScopedStore store;
  struct Case {
    std::optional<std::string> race;
    std::optional<std::string> subrace;
    std::optional<std::string> text;
  };
  // An empty string counts as not given: the second row prints no dash, and the fourth gives no
  // text although a race is set.
  const std::vector<Case> cases{{"Elf", "High Elf", "High Elf - Elf"},
                                {"Elf", "", "Elf"},
                                {std::nullopt, "High Elf", "High Elf"},
                                {"", std::nullopt, std::nullopt},
                                {std::nullopt, std::nullopt, std::nullopt}};
  for (const auto& test : cases) {
    auto* hero = characterWithClasses(store, {});
    EXPECT_TRUE(hero->setRace(test.race));
    EXPECT_TRUE(hero->setSubrace(test.subrace));
    EXPECT_EQ(raceText(*hero), test.text);
  }

  auto* hero = characterWithClasses(store, {});
  EXPECT_EQ(statValues(*hero), std::vector<std::int64_t>(6, 0));
  // Only three scores are written, so the others must read 0 and each set one must land in its own
  // place: 15 first, 12 fourth and 8 last.
  auto* stats = store.context().insert<CampaignCharacterStats>();
  EXPECT_TRUE(stats->setStr(15));
  EXPECT_TRUE(stats->setInt(12));
  EXPECT_TRUE(stats->setChr(8));
  EXPECT_TRUE(hero->setStats(stats));
  EXPECT_EQ(statValues(*hero), (std::vector<std::int64_t>{15, 0, 0, 12, 0, 8}));
}

using velmora::testing::CharacterDraft;
using velmora::testing::insertCharacter;

TEST(CampaignCharacterSummary, ProficienciesListWhatTheCharacterHasInOrder) {
  ScopedStore store;
  using quorin::DnDSkills;
  using quorin::DnDStats;
  struct Case {
    const char* what;
    CharacterDraft draft;
    std::string text;
  };
  // Saves and skills are given out of order and the alignment in lower case, so the expected text
  // also checks sorting and capitals: wisdom, strength becomes Strength, Wisdom.
  CharacterDraft everything;
  everything.savingThrows = std::vector<DnDStats>{DnDStats::wisdom, DnDStats::strength};
  everything.skillRecords = {{DnDSkills::sleightOfHand, DnDSkills::animalHandling}};
  everything.passivePerception = 14;
  everything.inspiration = true;
  everything.alignment = "lawful good";
  CharacterDraft watchful;
  watchful.passivePerception = 0;
  CharacterDraft oddAlignment = watchful;
  oddAlignment.alignment = "Mostly Harmless";
  CharacterDraft twoSkillRecords;
  twoSkillRecords.skillRecords = {{DnDSkills::arcana}, {DnDSkills::stealth}};
  // Set but empty, so a saving-throws record is stored with no throw chosen, unlike the first
  // case, which has no record. Neither may print a bare heading.
  CharacterDraft noSaves;
  noSaves.savingThrows = std::vector<DnDStats>{};
  const std::vector<Case> cases{
      {"nothing", CharacterDraft{}, ""},
      {"an empty saving-throws record", noSaves, ""},
      {"passive perception 0 counts", watchful, "<medium>Passive Perception</medium> : 0"},
      {"an unknown alignment adds no line", oddAlignment, "<medium>Passive Perception</medium> : 0"},
      {"every line", everything,
       "<medium>Saving Throws</medium> : Strength, Wisdom\r\n"
       "<medium>Skill Proficiencies</medium> : Animal Handling, Sleight of Hand\r\n"
       "<medium>Passive Perception</medium> : 14\r\n"
       "<medium>Has Inspiration \u2B50\uFE0F</medium>\r\n"
       "<medium>Alignment</medium> : Lawful Good"},
  };
  for (const Case& test : cases)
    EXPECT_EQ(proficienciesText(*insertCharacter(test.draft)), test.text) << test.what;

  // Only the first skills record counts; the store yields them in the order they were added.
  const auto* hero = insertCharacter(twoSkillRecords);
  EXPECT_EQ(getSkills(*hero), std::vector<DnDSkills>{DnDSkills::arcana});
}

TEST(CampaignCharacterSummary, SpellSlotTextsReadBothRests) {
  ScopedStore store;
  struct Case {
    std::int64_t expendedLR, totalLR, expendedSR, totalSR;
    std::optional<std::string> text;
  };
  // A rest with 0 expended and 0 total is left out, while 0 of 1 is still shown, as for the short
  // rest in the third row.
  const std::vector<Case> cases{
      {0, 0, 0, 0, std::nullopt},
      {0, 0, 1, 2, "1/2 SR slots"},
      {1, 3, 0, 1, "1/3 LR, 0/1 SR slots"},
      {5, 2, 0, 0, "5/2 LR slots"}, // an expended count above the total is shown as stored
  };
  for (const Case& test : cases) {
    auto* hero = insertCharacter({});
    // Level 2 sits at index 1 of the count arrays, so a slip by one shows up below: level 1 must
    // stay without text.
    velmora::testing::setSpellSlots(*hero, 2, test.expendedLR, test.totalLR, test.expendedSR, test.totalSR);
    EXPECT_EQ(spellSlotText(*hero, 2), test.text);
    EXPECT_EQ(spellSlotText(*hero, 1), std::nullopt);
    EXPECT_EQ(longRestSpellSlots(*hero).total[1], test.totalLR);
    EXPECT_EQ(shortRestSpellSlots(*hero).expended[1], test.expendedSR);
  }
  auto* hero = insertCharacter({});
  // Level 1 gets slots for both rests, so a missing text below comes from the level's range and
  // not from empty counts; clamping 0 to 1 would print 1/1.
  velmora::testing::setSpellSlots(*hero, 1, 1, 1, 1, 1);
  for (const std::int64_t outside : {0, 10, -1})
    EXPECT_EQ(spellSlotText(*hero, outside), std::nullopt) << outside;
  EXPECT_EQ(longRestSpellSlots(*insertCharacter({})).total, (std::array<std::int64_t, 9>{}));
}

TEST(CampaignCharacterSummary, SpellsGroupByLevelWithTheirSlots) {
  ScopedStore store;
  // Names match without regard to case or a trailing blank, a repeated spell is listed once, and a
  // name that matches no spell is dropped. The six references thus leave four spells.
  auto* wizard = insertCharacter({.spells = {"Fireball", "fire bolt ", "Magic Missile", "Shield", "FIREBALL",
                                             "Deleted Homebrew Spell"}});
  velmora::testing::setSpellSlots(*wizard, 1, 1, 4, 0, 0);
  // Level 2 has slots and no spell, level 3 a spell and no slots: the first still gets a line,
  // without a colon, and the second a line without brackets.
  velmora::testing::setSpellSlots(*wizard, 2, 0, 2, 0, 0);
  EXPECT_EQ(spellsText(*wizard), "Cantrips (at will) : Fire Bolt\r\n"
                                 "1st Level (1/4 LR slots) : Magic Missile, Shield\r\n"
                                 "2nd Level (0/2 LR slots)\r\n"
                                 "3rd Level : Fireball");

  EXPECT_EQ(spellsText(*insertCharacter({})), "No spells");
  auto* slotsOnly = insertCharacter({});
  velmora::testing::setSpellSlots(*slotsOnly, 1, 0, 2, 0, 0);
  EXPECT_EQ(spellsText(*slotsOnly), "1st Level (0/2 LR slots)");

  // A home-made spell above level 9 belongs to no line.
  auto* beyond = store.context().insert<CustomPSpell>();
  EXPECT_TRUE(beyond->setName(std::string("Unmaking")));
  EXPECT_TRUE(beyond->setLevel(12));
  EXPECT_EQ(spellsText(*insertCharacter({.spells = {"Unmaking"}})), "No spells");
}

TEST(CampaignCharacterSummary, EquipmentAlwaysListsTheFourKinds) {
  ScopedStore store;
  struct Case {
    std::vector<std::string> equipment;
    std::string text;
  };
  // A name that matches nothing counts as no equipment, but one match is enough to print all four
  // kinds, the empty ones with their own words.
  const std::vector<Case> cases{
      {{}, "No equipment"},
      {{"Forgotten Blade"}, "No equipment"},
      {{"longsword"},
       "Weapons : Longsword\r\nArmor : No armor\r\nItems : No items\r\nMagic Items : No magic items"},
      {{"Backpack", "Chain Mail", "Dagger", "Longsword"},
       "Weapons : Dagger, Longsword\r\nArmor : Chain Mail\r\nItems : Backpack\r\nMagic Items : No magic "
       "items"},
  };
  for (const Case& test : cases)
    EXPECT_EQ(equipmentText(*insertCharacter({.equipment = test.equipment})), test.text);
}

TEST(CampaignCharacterSummary, ModifiersRoundDown) {
  ScopedStore store;
  // Each modifier is half of the score less 10, rounded down: 9 gives -0.5 and so -1, and 1 gives
  // -4.5 and so -5. Integer division in C++ rounds towards zero and would give 0 and -4.
  EXPECT_EQ(statModifiers(*insertCharacter({.scores = {10, 11, 9, 8, 1, 20}})),
            (std::vector<std::int64_t>{0, 0, -1, -1, -5, 5}));
  EXPECT_EQ(statModifiers(*insertCharacter({.scores = {0, 30, 7, 12, 13, 3}})),
            (std::vector<std::int64_t>{-5, 10, -2, 1, 1, -4}));
  // Missing scores read as 0, so the modifier is -5 and not 0.
  EXPECT_EQ(statModifiers(*insertCharacter({})), std::vector<std::int64_t>(6, -5)) << "no scores record";
}

} // namespace
