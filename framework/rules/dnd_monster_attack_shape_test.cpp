/*
 * Covers the two attack shapes: their order and texts, the exact raw value lookup and the more
 * lenient parser. The same text can fail one lookup and pass the other, as "singletarget" does, so
 * the two are tested apart.
 */
#include "framework/rules/dnd_monster_attack_shape.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

using Shape = DnDMonsterAttackShape;

TEST(DnDMonsterAttackShapeTest, CasesRawValuesNamesAndLabels) {
  // Compares the whole list, so an added shape or a changed order fails here.
  EXPECT_EQ(Shape::allCases(), (std::vector<DnDMonsterAttackShape>{Shape::singleTarget, Shape::multiTarget}));
  EXPECT_EQ(Shape(Shape::singleTarget).rawValue(), "singleTarget");
  EXPECT_EQ(Shape(Shape::singleTarget).proper(), "single target");
  EXPECT_EQ(Shape(Shape::singleTarget).short_(), "Single");
  EXPECT_EQ(Shape(Shape::multiTarget).rawValue(), "multiTarget");
  EXPECT_EQ(Shape(Shape::multiTarget).proper(), "multi target");
  EXPECT_EQ(Shape(Shape::multiTarget).short_(), "Multi");
}

TEST(DnDMonsterAttackShapeTest, RawValueIsExact) {
  EXPECT_EQ(Shape::fromRawValue("singleTarget"), Shape::singleTarget);
  EXPECT_EQ(Shape::fromRawValue("multiTarget"), Shape::multiTarget);
  // The display name, the label, another letter case and a trailing blank are each refused by the
  // raw value lookup.
  for (const char* text : {"single target", "singletarget", "Single", "multiTarget ", ""}) {
    EXPECT_EQ(Shape::fromRawValue(text), std::nullopt) << text;
  }
}

TEST(DnDMonsterAttackShapeTest, ParserIgnoresCaseButDoesNotTrim) {
  struct ParseCase {
    std::optional<std::string> text;
    std::optional<DnDMonsterAttackShape> expected;
  };
  // Each of the three keys of a shape is tried in a letter case other than the table's or as it
  // stands. The whole text has to match, so "multiple targets" finds nothing although it begins
  // with "multi".
  const std::vector<ParseCase> cases{
      {"Single Target", Shape::singleTarget},
      {"singletarget", Shape::singleTarget},
      {"single", Shape::singleTarget},
      {"MULTI", Shape::multiTarget},
      {"multi target", Shape::multiTarget},
      {"MultiTarget", Shape::multiTarget},
      {"single target ", std::nullopt},
      {" single", std::nullopt},
      {"one target", std::nullopt},
      {"multiple targets", std::nullopt},
      {"", std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Shape::actions().getTargetTypeFrom(c.text), c.expected) << c.text.value_or("<no text>");
  }
}

} // namespace
} // namespace quorin
