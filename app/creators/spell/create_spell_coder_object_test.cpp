// The record of the spell creator's lists kept across quitting: what goes through it and what does
// not, and what it refuses.

#include "app/creators/spell/create_spell_coder_object.h"

#include "app/universal/roll_tables/dice_bounds.h"
#include "platform/foundation/log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace velmora {
namespace {

using quorin::DnDDamageTypes;
using quorin::DnDStats;
using quorin::VLDice;
using quorin::VLDiceRoll;

platform::foundation::Data bytes(const std::string& text) {
  return {text.begin(), text.end()};
}

// Takes one class and one roll through the bytes and back, then checks separately what the record
// keeps and what it drops.
TEST(CreateSpellCoderObject, KeepsClassNamesAndRollsButNotStandardDamageOrModifierOrder) {
  // The modifiers are wisdom, strength, wisdom. They come back as strength, wisdom, so neither the
  // order nor the repeat survives.
  auto roll = std::make_shared<VLDiceRoll>(
      std::make_shared<VLDice>(3, 8, -2), DnDDamageTypes::necrotic, std::nullopt, std::nullopt, 4,
      std::nullopt, true, std::nullopt, std::nullopt, std::nullopt, 2,
      std::vector<DnDStats>{DnDStats::wisdom, DnDStats::strength, DnDStats::wisdom});
  // Set so that the later check for its absence shows that the value was dropped and not simply
  // never there.
  roll->setStandardDamage(12);
  UVLClass wizard;
  wizard.classSTD = quorin::DnDClasses::wizard;
  const CreateSpellCoderObject kept({wizard}, {roll});
  const auto back = parseCreateSpellCoderObject(restorationData(kept));
  ASSERT_TRUE(back);
  // Equality compares the record form on both sides, so it holds although the rebuilt roll differs
  // from the first one.
  EXPECT_EQ(*back, kept);
  EXPECT_EQ(back->classNames, std::vector<std::string>{wizard.name()});
  const SpellDamage rolls = back->rolls();
  ASSERT_EQ(rolls.size(), 1U);
  EXPECT_EQ(rolls[0]->dice->num, 3);
  EXPECT_EQ(rolls[0]->dice->base, -2);
  EXPECT_EQ(rolls[0]->type, DnDDamageTypes::necrotic);
  EXPECT_EQ(rolls[0]->slotLevel, 4);
  EXPECT_EQ(rolls[0]->proficiency, true);
  EXPECT_EQ(rolls[0]->colorIndex, 2);
  EXPECT_FALSE(rolls[0]->standardDamage);
  EXPECT_EQ(rolls[0]->mods, (std::vector<DnDStats>{DnDStats::strength, DnDStats::wisdom}));
  // Empty lists are written as empty arrays.
  const std::vector<std::uint8_t> empty = restorationData(CreateSpellCoderObject{});
  EXPECT_EQ(std::string(empty.begin(), empty.end()), R"({"classNames":[],"damage":[]})");
}

TEST(CreateSpellCoderObject, RefusesARecordThatLacksAMemberOrIsNoRecord) {
  // Covers empty text, text that is not JSON, each member left out in turn, a string where a list
  // belongs, and a roll that has only its num.
  for (const char* text :
       {"", "not json", R"({"classNames":[]})", R"({"damage":[]})", R"({"classNames":"Wizard","damage":[]})",
        R"({"classNames":[],"damage":[{"num":1}]})"}) {
    // A new capture for each text keeps a line logged for an earlier one from satisfying the
    // check.
    platform::foundation::LogCapture console;
    EXPECT_FALSE(parseCreateSpellCoderObject(bytes(text))) << text;
    EXPECT_TRUE(std::ranges::any_of(console.lines(), [](const std::string& line) {
      return line.starts_with("parseCreateSpellCoderObject : ");
    })) << text;
  }
  // A member the record does not know is ignored and does not refuse it.
  EXPECT_TRUE(parseCreateSpellCoderObject(bytes(R"({"classNames":["Bard"],"damage":[],"extra":1})")));
}

TEST(CreateSpellCoderObject, ARestoredRollIsBoundedAndAnUnknownDamageTypeIsNone) {
  // The text is well formed, so parsing succeeds; the excessive numbers are only cut down when
  // rolls() rebuilds the dice.
  const auto back = parseCreateSpellCoderObject(
      bytes(R"({"classNames":[],"damage":[{"num":900000,"type":5000000,"damageType":"Plasma","mods":{}}]})"));
  ASSERT_TRUE(back);
  const SpellDamage rolls = back->rolls();
  ASSERT_EQ(rolls.size(), 1U);
  EXPECT_EQ(rolls[0]->dice->num, kMostDice);
  EXPECT_EQ(rolls[0]->dice->type, kMostFaces);
  EXPECT_EQ(rolls[0]->type, DnDDamageTypes::none);
}

} // namespace
} // namespace velmora
