#include "framework/data/classes/dnd_classes.h"

#include "framework/data/classes/dnd_subclasses.h"
#include "framework/data/testing/catalogue_checks.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

using testing::rawValuesOf;

TEST(DnDClassesTest, PinnedCases) {
  EXPECT_EQ(rawValuesOf(DnDClasses::constants::all()),
            (std::vector<std::string>{"barbarian", "bard", "druid", "cleric", "paladin", "rogue", "ranger",
                                      "warlock", "wizard", "sorcerer", "fighter", "monk"}));
}

TEST(DnDClassesTest, NamesAndShortLabels) {
  struct Named {
    DnDClasses item;
    const char* proper;
    const char* short_;
  };
  const Named cases[] = {
      {DnDClasses::barbarian, "Barbarian", "Barb"}, {DnDClasses::bard, "Bard", "Bard"},
      {DnDClasses::druid, "Druid", "Dru"},          {DnDClasses::cleric, "Cleric", "Cler"},
      {DnDClasses::paladin, "Paladin", "Pal"},      {DnDClasses::rogue, "Rogue", "Rog"},
      {DnDClasses::ranger, "Ranger", "Rng"},        {DnDClasses::warlock, "Warlock", "War"},
      {DnDClasses::wizard, "Wizard", "Wiz"},        {DnDClasses::sorcerer, "Sorcerer", "Sorc"},
      {DnDClasses::fighter, "Fighter", "Fig"},      {DnDClasses::monk, "Monk", "Monk"},
  };
  for (const Named& named : cases) {
    EXPECT_EQ(named.item.proper(), named.proper);
    EXPECT_EQ(named.item.short_(), named.short_);
  }
}

TEST(DnDClassesTest, OpenContentListIsAlphabetical) {
  EXPECT_EQ(DnDClasses::actions().allNames(),
            (std::vector<std::string>{"Barbarian", "Bard", "Cleric", "Druid", "Fighter", "Monk", "Paladin",
                                      "Ranger", "Rogue", "Sorcerer", "Warlock", "Wizard"}));
  EXPECT_EQ(DnDClasses::constants::ogl().size(), 12u);
}

TEST(DnDClassesTest, GetClassFromText) {
  struct Parsed {
    std::optional<std::string> text;
    std::optional<DnDClasses> expected;
  };
  const Parsed cases[] = {
      {"bard", DnDClasses::bard},   {"Bard", DnDClasses::bard}, {"BARD", DnDClasses::bard},
      {" bard", std::nullopt},      {"bard ", std::nullopt},    {"bards", std::nullopt},
      {std::nullopt, std::nullopt}, {"", std::nullopt},
  };
  for (const Parsed& parsed : cases) {
    SCOPED_TRACE(parsed.text.value_or("(none)"));
    EXPECT_EQ(DnDClasses::actions().getClassFrom(parsed.text), parsed.expected);
  }
  EXPECT_FALSE(DnDClasses::fromRawValue("Bard").has_value());
}

TEST(DnDClassesTest, EachClassHasItsOneSubclass) {
  for (DnDClasses item : DnDClasses::allCases()) {
    const auto owned = item.subclasses();
    ASSERT_EQ(owned.size(), 1u) << item.rawValue();
    EXPECT_EQ(owned.front().parent(), item);
  }
  EXPECT_EQ(DnDClasses(DnDClasses::warlock).subclasses().front(), DnDSubclasses::theFiend);
}

} // namespace
} // namespace quorin
