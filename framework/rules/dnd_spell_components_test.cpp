/*
 * Checks the six component kinds: raw values, names and paragraph counts, then exact raw-value
 * lookup, then the two sorted lists. Those lists are tested for their order and for pairing by
 * position, since nothing else in them links a description to its name.
 */
#include "framework/rules/dnd_spell_components.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

using Component = DnDSpellComponents;
using Components = std::vector<DnDSpellComponents>;

TEST(DnDSpellComponentsTest, CasesRawValuesAndNames) {
  struct Row {
    DnDSpellComponents component;
    std::string rawValue;
    std::string proper;
    std::size_t paragraphs;
  };
  const std::vector<Row> rows{
      {Component::verbal, "verbal", "Verbal (V)", 4},
      {Component::somatic, "somatic", "Somatic (S)", 2},
      {Component::material, "material", "Material (M)", 3},
      {Component::focus, "focus", "Focus (F)", 4},
      {Component::divineFocus, "divineFocus", "Divine Focus (DF)", 3},
      {Component::xp, "xp", "XP Cost (XP)", 4},
  };
  // Collects the rows' order, so the whole list is compared at once after the loop, count
  // included.
  Components declared;
  for (const auto& row : rows) {
    declared.push_back(row.component);
    EXPECT_EQ(row.component.rawValue(), row.rawValue);
    EXPECT_EQ(row.component.proper(), row.proper);
    EXPECT_EQ(Component::fromRawValue(row.rawValue), row.component);
    const auto paragraphs = row.component.description();
    EXPECT_EQ(paragraphs.size(), row.paragraphs) << row.rawValue;
    for (const auto& paragraph : paragraphs) {
      EXPECT_FALSE(paragraph.empty());
      // A paragraph holds no line break of its own, so in the joined texts a break marks the
      // border between paragraphs.
      EXPECT_EQ(paragraph.find_first_of("\r\n"), std::string::npos) << paragraph;
    }
  }
  EXPECT_EQ(Component::allCases(), declared);
  EXPECT_EQ(Component::constants::all(), declared);
}

// "XP" and "DivineFocus" differ from raw values in letter case alone and still fail.
TEST(DnDSpellComponentsTest, RawValueIsExact) {
  for (const char* text : {"Verbal", "V", "divine focus", "DivineFocus", "verbal ", "XP", ""}) {
    EXPECT_EQ(Component::fromRawValue(text), std::nullopt) << text;
  }
  EXPECT_EQ(Component::fromRawValue("divineFocus"), Component::divineFocus);
}

TEST(DnDSpellComponentsTest, NamesAreSortedUnlikeAllCases) {
  EXPECT_EQ(Component::actions().names(),
            (std::vector<std::string>{"Divine Focus (DF)", "Focus (F)", "Material (M)", "Somatic (S)",
                                      "Verbal (V)", "XP Cost (XP)"}));
  // Verbal is declared first but comes fifth by name, so sorting must not touch the declared list.
  EXPECT_EQ(Component::allCases().front(), Component::verbal);
}

TEST(DnDSpellComponentsTest, DescriptionsJoinParagraphsAndPairWithNames) {
  const auto descriptions = Component::actions().descriptions();
  ASSERT_EQ(descriptions.size(), 6u);
  const auto somatic = Component(Component::somatic).description();
  ASSERT_EQ(somatic.size(), 2u);
  EXPECT_EQ(somatic[1], "You must have at least one hand free to provide a somatic component.");
  // Somatic is fourth by display name, hence position 3, though it is declared second.
  EXPECT_EQ(descriptions[3], somatic[0] + "\r\n\r\n" + somatic[1]);

  // Written in display-name order; the loop rebuilds each text from its paragraphs and expects it
  // at the same position.
  const Components byName{Component::divineFocus, Component::focus,  Component::material,
                          Component::somatic,     Component::verbal, Component::xp};
  for (std::size_t position = 0; position < byName.size(); ++position) {
    const auto paragraphs = byName[position].description();
    std::string joined = paragraphs.front();
    for (std::size_t next = 1; next < paragraphs.size(); ++next)
      joined += "\r\n\r\n" + paragraphs[next];
    EXPECT_EQ(descriptions[position], joined) << byName[position].rawValue();
  }
}

} // namespace
} // namespace quorin
