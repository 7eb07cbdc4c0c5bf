/*
 * Pins the text a spell record builds from its fields, and the sharing of rolls and source between
 * copies. Cases start from a SpellFields, change what matters to them, and go through makeSpell to
 * get the record. Two tests compare whole texts, one looks for fragments together with the
 * separators around them, and the last checks accessors and pointer identity.
 */
#include "framework/models/vl_spell.h"

#include "framework/models/vl_dice.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorin {
namespace {

using Rolls = std::optional<std::vector<std::shared_ptr<VLDiceRoll>>>;

/// The fields of a record, with the plainest values unless a case sets them.
struct SpellFields {
  // Designated initialisers must follow this declaration order, so a case may write .range before
  // .duration but not after it.
  std::string name = "Spark";
  DnDSpellSchools school = DnDSpellSchools::evocation;
  std::vector<DnDSpellCastingClasses> classes{};
  std::int64_t level = 0;
  std::string castingTime{};
  std::string range{};
  std::string components{};
  std::string duration{};
  // No value reads as "Damage : None", while a present but empty list reads as "Has Damage".
  Rolls damage{};
  std::string officialDescription{};
  std::string additionalInfo{};
  std::shared_ptr<VLSource> source{};
  bool ogl = false;
  bool isRitual = false;
  bool isHomebrew = false;
  std::int64_t appliedDamageIndex = 0;
};

// The constructor takes its arguments by position, with four texts and three flags side by side. A
// swap among those would still compile, so the order is written once here.
VLSpell makeSpell(const SpellFields& f) {
  return VLSpell(f.name, f.school, f.classes, f.level, f.castingTime, f.range, f.components, f.duration,
                 f.damage, f.officialDescription, f.additionalInfo, f.source, f.ogl, f.isRitual, f.isHomebrew,
                 f.appliedDamageIndex);
}

// Every call makes a new roll, so two pointers match only when they come from the same call.
std::shared_ptr<VLDiceRoll> fireRoll() {
  return std::make_shared<VLDiceRoll>(std::make_shared<VLDice>(8, 6), DnDDamageTypes::fire, std::nullopt);
}

// Empty texts and a null source lose their label as well as their value, and level 0 reads as
// "Cantrip". No separator follows the last part.
TEST(VLSpellTest, PlainestRecordHasOnlyTheFixedParts) {
  EXPECT_EQ(makeSpell({}).readable(),
            "School : Evocation\r\n\r\nLevel : Cantrip\r\n\r\nRitual : No\r\n\r\nClasses "
            "That Know : None\r\n\r\nDamage : None\r\n\r\nHomebrew : No");
}

TEST(VLSpellTest, FullRecordShowsEveryPartInOrder) {
  SpellFields f;
  f.name = "Fireball";
  f.level = 3;
  f.castingTime = "1 action";
  f.range = "150 feet";
  f.components = "V, S, M (a tiny ball of bat guano and sulfur)";
  f.duration = "Instantaneous";
  // Wizard before Sorcerer is not alphabetical, so output sorted by name would fail here.
  f.classes = {DnDSpellCastingClasses::wizard, DnDSpellCastingClasses::sorcerer};
  f.damage = Rolls(std::vector{fireRoll()});
  f.officialDescription = "A bright streak flashes.";
  f.additionalInfo = "More damage at higher levels.";
  f.source = std::make_shared<VLSource>(DnDBooks::playersHandbook, 241, std::nullopt, std::nullopt,
                                        DnDSourceType::canon);
  f.isRitual = true;
  f.isHomebrew = true;
  // Whole-text equality also proves what is left out: the name "Fireball" appears nowhere.
  EXPECT_EQ(
      makeSpell(f).readable(),
      "School : Evocation\r\n\r\nLevel : 3\r\n\r\nCasting Time : 1 action\r\n\r\nRange : 150 feet\r\n\r\n"
      "Components : V, S, M (a tiny ball of bat guano and sulfur)\r\n\r\nDuration : Instantaneous\r\n\r\n"
      "Ritual : Yes\r\n\r\nClasses That Know : Wizard, Sorcerer\r\n\r\nDamage : Has Damage\r\n\r\n"
      "Official Description : A bright streak flashes.\r\n\r\nAdditional Information : More damage at "
      "higher levels.\r\n\r\nSource: " +
          f.source->readable() + "\r\n\r\nHomebrew : Yes");
  // The expected text above splices in the source's own output, so a change there would pass
  // unnoticed without this literal.
  EXPECT_EQ(f.source->readable(), "Canon\r\nPlayer's Handbook pg. 241");
}

TEST(VLSpellTest, ReadablePartsFollowTheirFields) {
  struct Case {
    std::string name;
    SpellFields fields;
    std::string part;
  };
  const auto emptySource = std::make_shared<VLSource>();
  // Most fragments start with the blank-line separator, which ties the label to the start of a
  // part. The school is the first part and has none before it.
  const std::vector<Case> cases{
      {"an empty damage list still has damage",
       SpellFields{.damage = Rolls(std::vector<std::shared_ptr<VLDiceRoll>>{})},
       "\r\n\r\nClasses That Know : None\r\n\r\nDamage : Has Damage\r\n\r\nHomebrew"},
      {"a source without text reads None", SpellFields{.source = emptySource},
       "\r\n\r\nSource: None\r\n\r\nHomebrew : No"},
      {"blank texts are shown", SpellFields{.range = " ", .duration = "\t"},
       "\r\n\r\nRange :  \r\n\r\nDuration : \t\r\n"},
      {"a spell level in decimal", SpellFields{.level = 9}, "\r\n\r\nLevel : 9\r\n"},
      {"one class", SpellFields{.classes = {DnDSpellCastingClasses::ranger}},
       "\r\n\r\nClasses That Know : Ranger\r\n"},
      {"the school's display name", SpellFields{.school = DnDSpellSchools::transmutation},
       "School : Transmutation\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NE(makeSpell(c.fields).readable().find(c.part), std::string::npos)
        << makeSpell(c.fields).readable();
  }
  // A null source drops the part, unlike the empty source above, which keeps it and reads "None".
  EXPECT_EQ(makeSpell({}).readable().find("Source"), std::string::npos);
}

TEST(VLSpellTest, FieldsAreKeptAndCopiesShareRollsAndSource) {
  SpellFields f;
  f.damage = Rolls(std::vector{fireRoll()});
  f.source = std::make_shared<VLSource>(DnDBooks::playersHandbook, DnDSourceType::canon);
  f.ogl = true;
  f.appliedDamageIndex = 2;
  const VLSpell spell = makeSpell(f);
  EXPECT_TRUE(spell.ogl());
  // The list holds one roll, yet index 2 comes back unchanged: the record does not clamp it to the
  // list.
  EXPECT_EQ(spell.appliedDamageIndex(), 2);
  EXPECT_EQ(spell.school(), DnDSpellSchools::evocation);

  // Neither shows in the text.
  SpellFields plain = f;
  plain.ogl = false;
  plain.appliedDamageIndex = 1;
  EXPECT_EQ(makeSpell(plain).readable(), spell.readable());

  const VLSpell copy = spell;
  // Comparing shared pointers compares addresses, so an equal but separate source would fail.
  EXPECT_EQ(copy.source(), f.source);
  // ASSERT ends the test here when there is no list, before the next line dereferences it.
  ASSERT_TRUE(copy.damage().has_value());
  EXPECT_EQ(copy.damage()->front(), f.damage->front());
}

} // namespace
} // namespace quorin
