/*
 * Pins the tag table from two sides: the raw values and order, and the display names that users'
 * text is matched against. Lookup by raw value is exact and lookup by display name is loose, and
 * each is shown to refuse the other's form. Loops over allCases() extend the checks to tags that
 * the sample rows leave out.
 */
#include "framework/rules/dnd_tags.h"

#include <gtest/gtest.h>

#include <set>

namespace quorin {
namespace {

TEST(DnDTagsTest, DeclarationOrderAndRawValuesAreStable) {
  const auto& all = DnDTags::allCases();
  // A wrong count ends the test here, before the fixed positions 25 and 26 are read.
  ASSERT_EQ(all.size(), 51u);
  EXPECT_EQ(all.front(), DnDTags::edition2024);
  EXPECT_EQ(all.back(), DnDTags::typeMonster);
  // Wisdom comes before intelligence in the ability-bonus group.
  EXPECT_EQ(all[25], DnDTags::abilityBonusWisdom);
  EXPECT_EQ(all[26], DnDTags::abilityBonusIntelligence);

  // Sets drop duplicates, so a size equal to the number of tags proves that no two tags share a
  // raw value or a display name.
  std::set<std::string> raws;
  std::set<std::string> names;
  for (DnDTags tag : all) {
    raws.insert(tag.rawValue());
    names.insert(tag.proper());
    EXPECT_EQ(DnDTags::fromRawValue(tag.rawValue()), tag) << tag.rawValue();
  }
  EXPECT_EQ(raws.size(), 51u);
  EXPECT_EQ(names.size(), 51u);
}

TEST(DnDTagsTest, RawValueConstructionIsExact) {
  struct Case {
    std::string raw;
    std::optional<DnDTags> expected;
  };
  // The misses differ from a raw value by one capital, by a leading blank, or by being the display
  // name; the lookup takes the text as given, so none is found.
  const std::vector<Case> cases{
      {"classWizard", DnDTags::classWizard}, {"typeRaceSpecies", DnDTags::typeRaceSpecies},
      {"ClassWizard", std::nullopt},         {" classWizard", std::nullopt},
      {"Class: Wizard", std::nullopt},       {"", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DnDTags::fromRawValue(c.raw), c.expected) << c.raw;
}

TEST(DnDTagsTest, DisplayNames) {
  struct Case {
    DnDTags tag;
    std::string proper;
  };
  const std::vector<Case> cases{
      {DnDTags::edition2024, "2024 Edition"},
      {DnDTags::classBarbarian, "Class: Barbarian"},
      {DnDTags::classWizard, "Class: Wizard"},
      {DnDTags::featEpicBoon, "Feat: Epic Boon"},
      {DnDTags::sizeGargantuan, "Size: Gargantuan"},
      {DnDTags::abilityBonusWisdom, "Ability Bonus: Wisdom"},
      {DnDTags::abilityBonusAny, "Ability Bonus: Any"},
      {DnDTags::darkvision, "Darkvision"},
      {DnDTags::hardcodedContent, "Hardcoded Content"},
      {DnDTags::typeRaceSpecies, "Type: Race/Species"},
      {DnDTags::typeEldritchInvocation, "Type: Eldritch Invocation"},
      {DnDTags::typeMetamagicAugment, "Type: Metamagic Augment"},
      {DnDTags::typeMonster, "Type: Monster"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.tag.proper(), c.proper) << c.tag.rawValue();
}

TEST(DnDTagsTest, ClassAndSizeNamesFollowTheirRawValues) {
  // "Class: " / "Size: " and the raw value without its leading group word.
  for (DnDTags tag : DnDTags::allCases()) {
    const std::string raw = tag.rawValue();
    for (const std::string prefix : {"class", "size"}) {
      // Searching backwards from position 0 can match only at the very start, so this skips tags
      // without the prefix.
      if (raw.rfind(prefix, 0) != 0) continue;
      std::string expected = prefix == "class" ? "Class: " : "Size: ";
      // "classWizard" without its five-letter prefix leaves "Wizard", giving "Class: Wizard".
      expected += raw.substr(prefix.size());
      EXPECT_EQ(tag.proper(), expected);
    }
  }
}

TEST(DnDTagsTest, ParserMatchesDisplayNamesLoosely) {
  struct Case {
    std::optional<std::string> text;
    std::optional<DnDTags> expected;
  };
  // Loose matching drops apostrophes anywhere but trims blanks only at the ends, so "Fe'at: Epic
  // Boon" matches while "Class:Wizard" lacks the inner blank and does not. The entry with U+2019
  // is not ASCII and so takes the normalising path, where the others take the plain ASCII one.
  const std::vector<Case> cases{
      {" type: race/species ", DnDTags::typeRaceSpecies},
      {"Ability Bonus: Any", DnDTags::abilityBonusAny},
      {"2024 edition", DnDTags::edition2024},
      {"Class: Wizard", DnDTags::classWizard},
      {"CLASS: WIZARD\r\n", DnDTags::classWizard},
      {"Feat: Epic Boon\u2019", DnDTags::featEpicBoon},
      {"Fe'at: Epic Boon", DnDTags::featEpicBoon},
      // Raw values and near misses are not names.
      {"hardcodedContent", std::nullopt},
      {"classWizard", std::nullopt},
      {"Class:Wizard", std::nullopt},
      {"Wizard", std::nullopt},
      {"Type: Monsters", std::nullopt},
      {"", std::nullopt},
      {std::nullopt, std::nullopt},
  };
  const DnDTags::actions actions;
  for (const Case& c : cases) {
    EXPECT_EQ(actions.getTagFrom(c.text), c.expected) << c.text.value_or("<none>");
  }
}

TEST(DnDTagsTest, EveryDisplayNameParsesBackToItsTag) {
  const DnDTags::actions actions;
  // The first match wins, so a tag whose name equalled an earlier one after loose preparation
  // would come back as that earlier tag and fail here.
  for (DnDTags tag : DnDTags::allCases())
    EXPECT_EQ(actions.getTagFrom(tag.proper()), tag);
}

} // namespace
} // namespace quorin
