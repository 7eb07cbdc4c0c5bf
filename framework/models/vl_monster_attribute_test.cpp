/*
 * Checks how a stat-block line is split into a name and a description, and which texts and action
 * are built from the pair. A table of lines goes through the parser; the other tests cover blank
 * input and attributes built by hand.
 */
#include "framework/models/vl_monster_attribute.h"

#include "framework/models/vl_monster_action.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

TEST(VLMonsterAttributeTest, ReadsStatBlockLines) {
  struct Case {
    std::string text;
    std::string name;
    std::string description;
  };
  // Some rows pin down the removal rules. "Senses Senses blindsight" loses both copies of its
  // heading, because the removal is not limited to the start of the line. "Nimble Escape.No blank"
  // still gets its name from the full stop, but no blank follows it, so nothing is cut and the
  // whole line becomes the description.
  const std::vector<Case> cases{
      // Headed lines: the heading as the table writes it, the rest trimmed.
      {"Senses darkvision 60 ft., passive Perception 10", "Senses",
       "darkvision 60 ft., passive Perception 10"},
      {"Challenge 1/4 (50 XP)", "Challenge", "1/4 (50 XP)"},
      {"Innate Spellcasting. The dragon's innate spellcasting ability is Charisma.", "Innate Spellcasting",
       "The dragon's innate spellcasting ability is Charisma."},
      {"Spellcasting. The mage is a 9th-level spellcaster.", "Spellcasting",
       "The mage is a 9th-level spellcaster."},
      {"Spellcasting (Psionics). The mind reaches out.", "Spellcasting (Psionics)", "The mind reaches out."},
      {"Damage Immunities fire, poison", "Damage Immunities", "fire, poison"},
      {"Proficiency Bonus +2", "Proficiency Bonus", "+2"},
      {"Languages —", "Languages", "—"},
      {"  Languages Common, Goblin \r\n", "Languages", "Common, Goblin"},
      {"Senses Senses blindsight", "Senses", "blindsight"},
      // The removal of the heading matches letter case; the name does not need to.
      {"saving throws Dex +5", "Saving Throws", "saving throws Dex +5"},
      // A text shorter than a heading that begins it is taken as the heading.
      {"Sen", "Senses", "Sen"},
      // Named lines: before the first full stop, the rest untrimmed.
      {"Keen Smell. The wolf has advantage on Wisdom (Perception) checks that rely on smell.", "Keen Smell",
       "The wolf has advantage on Wisdom (Perception) checks that rely on smell."},
      {"Skilled Tracker. Text", "Skilled Tracker", "Text"},
      {"Pack Tactics", "Pack Tactics", "Pack Tactics"},
      {"Keen Sight.  Two blanks ", "Keen Sight", " Two blanks "},
      {" Bite. Text", " Bite", "Text"},
      {"Nimble Escape.No blank", "Nimble Escape", "Nimble Escape.No blank"},
      {"Paralyzing Touch (Costs 2 Actions). The lich uses its Paralyzing Touch.",
       "Paralyzing Touch (Costs 2 Actions)", "The lich uses its Paralyzing Touch."},
  };
  for (const Case& line : cases) {
    const auto attribute = VLMonsterAttribute::fromString(line.text);
    // Stops the test here on an empty result, since the next lines dereference it; the streamed
    // text tells which row failed.
    ASSERT_TRUE(attribute.has_value()) << line.text;
    EXPECT_EQ(attribute->name(), line.name) << line.text;
    EXPECT_EQ(attribute->description(), line.description) << line.text;
  }
}

TEST(VLMonsterAttributeTest, BlankTextIsNoLine) {
  // Tabs and line breaks count as blank just as spaces do, so none of these texts yields an
  // attribute with an empty name.
  for (const char* text : {"", " ", " \r\n\t \n"}) {
    EXPECT_FALSE(VLMonsterAttribute::fromString(text).has_value()) << text;
  }
}

TEST(VLMonsterAttributeTest, ReadableFormsAndAction) {
  const VLMonsterAttribute multiattack("Multiattack", "Two attacks.");
  EXPECT_EQ(multiattack.readable(), "<medium>Multiattack</medium> - Two attacks.");
  EXPECT_EQ(multiattack.cleanReadable(), "Multiattack - Two attacks.");

  // An empty description does not drop the separator: both forms still end in " - ".
  const VLMonsterAttribute flyby("Flyby", "");
  EXPECT_EQ(flyby.readable(), "<medium>Flyby</medium> - ");
  EXPECT_EQ(flyby.cleanReadable(), "Flyby - ");

  // The attribute hands over its two texts unchanged and never tries to read an attack out of the
  // description.
  const VLMonsterAction action = multiattack.action();
  EXPECT_EQ(action.name(), "Multiattack");
  EXPECT_EQ(action.description(), "Two attacks.");
  EXPECT_FALSE(action.attack().has_value());
}

} // namespace
} // namespace quorin
