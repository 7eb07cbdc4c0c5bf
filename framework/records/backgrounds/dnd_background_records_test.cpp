/*
 * Pins the acolyte's record, its equipment and the lookups and random draws built on it. The long
 * rules texts are checked by list size and by their opening words or a marker inside them, while
 * names, skills and equipment are compared in full. The random test uses a seeded source, so its
 * counts are the same on every run. Each test builds its own values and leaves nothing behind for
 * the next.
 */
#include "framework/data/backgrounds/dnd_backgrounds.h"

#include "framework/data/classes/vl_starting_equipment_option.h"
#include "framework/models/vl_background.h"
#include "framework/rules/dnd_skills.h"
#include "framework/rules/dnd_tags.h"
#include "platform/foundation/random_source.h"

#include <gtest/gtest.h>

#include <map>

namespace quorin {
namespace {

TEST(DnDBackgroundRecordsTest, AcolyteRecord) {
  const VLBackground record = DnDBackgrounds(DnDBackgrounds::acolyte).object();
  EXPECT_EQ(record.name(), "Acolyte");
  EXPECT_EQ(record.description(), "");
  EXPECT_EQ(record.freeSkills(), (std::vector<DnDSkills>{DnDSkills::religion, DnDSkills::insight}));
  EXPECT_EQ(record.numChoices(), 0);
  EXPECT_TRUE(record.selectSkills().empty());
  // The size checks are ASSERTs because front(), back() and the index below need a filled list.
  ASSERT_EQ(record.personalityTraits().size(), 8u);
  // rfind with start position 0 can match only at the beginning, so a result of 0 means the text
  // starts with these words.
  EXPECT_EQ(record.personalityTraits().front().rfind("I idolize a particular hero of my faith", 0), 0u);
  EXPECT_EQ(record.personalityTraits().back().rfind("I've spent so long in the temple", 0), 0u);
  ASSERT_EQ(record.ideals().size(), 6u);
  EXPECT_EQ(record.ideals().front().rfind("Tradition: ", 0), 0u);
  // Each ideal carries its alignment in brackets after the name; the first, second and last
  // entries are sampled.
  EXPECT_NE(record.ideals().front().find(" (Lawful)"), std::string::npos);
  EXPECT_NE(record.ideals()[1].find(" (Good)"), std::string::npos);
  EXPECT_NE(record.ideals().back().find(" (Any)"), std::string::npos);
  ASSERT_EQ(record.bonds().size(), 6u);
  EXPECT_EQ(record.bonds().back().rfind("I seek to preserve a sacred text", 0), 0u);
  ASSERT_EQ(record.flaws().size(), 6u);
  EXPECT_EQ(record.flaws().back().rfind("Once I pick a goal", 0), 0u);
  EXPECT_EQ(record.features(), std::vector<DnDFeatures>{DnDFeatures::shelterOfTheFaithful});
}

TEST(DnDBackgroundRecordsTest, StartingEquipmentOptions) {
  const DnDBackgrounds acolyte(DnDBackgrounds::acolyte);
  const auto options = acolyte.startingEquipment();
  ASSERT_EQ(options.size(), 6u);
  // Stops the test before the optional is dereferenced below.
  ASSERT_TRUE(options[0]->freeEquipment);
  EXPECT_EQ(options[0]->freeEquipment->size(), 3u);
  // The first index picks the alternative, the second the item within it.
  EXPECT_TRUE((*options[0]->freeEquipment)[0][0] == DnDEquipment::holySymbolEmblem);
  EXPECT_EQ(*options[1]->fluff,
            (std::vector<std::vector<std::optional<std::string>>>{{"Prayer book"}, {"Prayer wheel"}}));
  // The incense has its amount in the text, "5 sticks of incense", and so no separate count.
  EXPECT_FALSE(options[2]->relatedCount.has_value());
  EXPECT_TRUE((*options[5]->relatedCurrency)[0][0] == DnDCurrency::gold);
  EXPECT_EQ((*options[5]->relatedCount)[0][0], 15);
  EXPECT_EQ(acolyte.startingGold(), 15);
  EXPECT_TRUE(acolyte.tags().empty());
  // The acolyte's options are all fixed items or listed alternatives, so none may ask for a free
  // selection.
  for (const auto& option : options)
    EXPECT_FALSE(option->numSelectEquipment || option->selectEquipment || option->selectWeaponGroups);
  // Two calls must give different objects, so that a change through one list cannot show up in
  // another.
  EXPECT_NE(options[0], acolyte.startingEquipment()[0]);
}

// Each option as one line, as the background detail shows it.
TEST(DnDBackgroundRecordsTest, StartingEquipmentReads) {
  std::vector<std::string> lines;
  for (const auto& option : DnDBackgrounds(DnDBackgrounds::acolyte).startingEquipment())
    lines.push_back(option->readable());
  // Alternatives are joined with "or", a count of 1 is not shown, and a count with a currency
  // becomes "15 gp".
  EXPECT_EQ(lines,
            (std::vector<std::string>{"Holy Symbol Emblem or Holy Symbol Amulet or Holy Symbol Reliquary",
                                      "Prayer book or Prayer wheel", "5 sticks of incense", "Vestments",
                                      "Common Clothes", "15 gp"}));
}

TEST(DnDBackgroundRecordsTest, RandomEntriesAreUniform) {
  const DnDBackgrounds acolyte(DnDBackgrounds::acolyte);
  platform::foundation::SeededRandomSource random(11);
  std::map<std::string, int> ideals;
  // 6000 draws over 6 ideals give 1000 each on average. The standard deviation is about 29, so a
  // margin of 150 leaves about five of them.
  for (int draw = 0; draw < 6000; ++draw)
    ++ideals[acolyte.randomIdeal(random)];
  // An ideal that was never drawn has no map entry, so the loop below would miss it without this
  // size check.
  ASSERT_EQ(ideals.size(), 6u);
  for (const auto& [ideal, count] : ideals)
    EXPECT_NEAR(count, 1000, 150) << ideal;
  const auto traits = acolyte.personalityTraits();
  EXPECT_NE(std::find(traits.begin(), traits.end(), acolyte.randomPersonalityTrait(random)), traits.end());
}

// Matching ignores case but not surrounding spaces, and a missing name finds nothing.
TEST(DnDBackgroundRecordsTest, FindsTheBackgroundByName) {
  const DnDBackgrounds::actions actions;
  EXPECT_TRUE(actions.getBackgroundFrom(std::string("Acolyte")) == DnDBackgrounds::acolyte);
  EXPECT_TRUE(actions.getBackgroundFrom(std::string("ACOLYTE")) == DnDBackgrounds::acolyte);
  EXPECT_FALSE(actions.getBackgroundFrom(std::string("Acolyte ")).has_value());
  EXPECT_FALSE(actions.getBackgroundFrom(std::nullopt).has_value());
}

} // namespace
} // namespace quorin
