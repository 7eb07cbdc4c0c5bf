/*
 * Checks the record of every blood curse: its names, the form of its two texts and key phrases of
 * its rules. Names and phrases are compared with tables written out in the tests, while the form
 * check walks allCases(), so it also reaches a newly added curse. The names are sent back through
 * the parser as well, which ties the records to the lookup by name.
 */
#include "framework/data/classes/dnd_blood_curses.h"

#include "framework/models/vl_blood_curse.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

using Curse = DnDBloodCurses;

// Since records are found by enum value, a row out of order would show up as another curse's name.
TEST(DnDBloodCurseRecordsTest, Names) {
  struct Names {
    Curse curse;
    const char* name;
    const char* shortProper;
    const char* recoveryName;
  };
  const Names cases[] = {
      {Curse::binding, "Blood Curse of Binding", "Binding", "bloodCurseOfBinding"},
      {Curse::eyeless, "Blood Curse of the Eyeless", "Eyeless", "bloodCurseOfTheEyeless"},
      {Curse::fallenPuppet, "Blood Curse of the Fallen Puppet", "Fallen Puppet",
       "bloodCurseOfTheFallenPuppet"},
      {Curse::fendingRite, "Blood Curse of the Fending Rite", "Fending Rite", "bloodCurseOfTheFendingRite"},
      {Curse::marked, "Blood Curse of the Marked", "Marked", "bloodCurseOfTheMarked"},
      {Curse::mutualSuffering, "Blood Curse of Mutual Suffering", "Mutual Suffering",
       "bloodCurseOfMutualSuffering"},
      {Curse::purgation, "Blood Curse of Purgation", "Purgation", "bloodCurseOfPurgation"},
      {Curse::spellSunder, "Blood Curse of Spell Sunder", "Spell Sunder", "bloodCurseOfSpellSunder"},
  };
  // A new curse without a row in this table fails at once instead of going untested.
  ASSERT_EQ(std::size(cases), Curse::allCases().size());
  for (const Names& names : cases) {
    // Adds the curse's name to each failure message of this pass through the loop.
    SCOPED_TRACE(names.name);
    const VLBloodCurse record = names.curse.object();
    EXPECT_EQ(record.name(), names.name);
    EXPECT_EQ(record.shortProper(), names.shortProper);
    EXPECT_EQ(record.recoveryName(), names.recoveryName);
    // The record must point back to the curse that built it.
    EXPECT_EQ(record.option(), names.curse);
    // Every name of the record reads back to its curse.
    for (const std::string& name : {record.name(), record.shortProper(), record.recoveryName()})
      EXPECT_EQ(Curse::actions().getBloodCurseFrom(name), names.curse) << name;
  }
}

// Both the plain and the amplified text must have 100 to 330 characters, stay on one line and end
// with a full stop.
TEST(DnDBloodCurseRecordsTest, TextsAreSingleParagraphsOfRulesLength) {
  for (Curse curse : Curse::allCases()) {
    const VLBloodCurse record = curse.object();
    for (const std::string& text : {record.description(), record.amplifyDescription()}) {
      // The trace carries the text itself, since the curse alone would not tell which of its two
      // texts failed.
      SCOPED_TRACE(curse.rawValue() + ": " + text);
      EXPECT_GE(text.size(), 100u);
      EXPECT_LE(text.size(), 330u);
      EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
      EXPECT_EQ(text.back(), '.');
    }
  }
}

// Looks for one phrase per text, so the wording around it can change freely. The phrases also tell
// whether a description and its amplified form were swapped or given to the wrong curse.
TEST(DnDBloodCurseRecordsTest, TextsCoverTheirEffect) {
  struct About {
    Curse curse;
    const char* description;
    const char* amplified;
  };
  // A phrase may serve two curses, as "disadvantage" does for eyeless and spellSunder; the
  // amplified phrases differ in every row.
  const About cases[] = {
      {Curse::binding, "Strength saving throw", "end of each of its turns"},
      {Curse::eyeless, "disadvantage", "next attack roll"},
      {Curse::fallenPuppet, "weapon attack", "Wisdom modifier"},
      {Curse::fendingRite, "Dexterity saving throw", "within 5 feet"},
      {Curse::marked, "doubled", "resistance"},
      {Curse::mutualSuffering, "half the damage", "necrotic damage does not reduce it"},
      {Curse::purgation, "poison", "paralyzed"},
      {Curse::spellSunder, "disadvantage", "10 + the spell's level"},
  };
  for (const About& about : cases) {
    SCOPED_TRACE(about.curse.rawValue());
    const VLBloodCurse record = about.curse.object();
    // The search is case-sensitive, so a phrase must be written as it stands within the text.
    EXPECT_NE(record.description().find(about.description), std::string::npos);
    EXPECT_NE(record.amplifyDescription().find(about.amplified), std::string::npos);
  }
}

} // namespace
} // namespace quorin
