/*
 * Checks the two halves of model descriptions: `modelDescription`, which joins ready-made texts,
 * and `textDescription`, which picks a text by the type of the value. The word "nil" links them,
 * as the second produces it for an absent value and the first drops fields that hold it.
 */
#include "framework/models/model_description.h"

#include "framework/rules/dnd_stats.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

// Has `description()` and no `rawValue()`, so it takes the branch for types that describe
// themselves.
struct Named {
  std::string description() const { return "{inner: 1}"; }
};

TEST(ModelDescriptionTest, LeavesOutAbsentFields) {
  struct Case {
    std::vector<DescribedField> fields;
    std::string expected;
  };
  const std::vector<Case> cases{
      {{}, "{}"},
      {{{"num", "2"}, {"type", "6"}, {"base", "3"}}, "{num: 2, type: 6, base: 3}"},
      {{{"num", "2"}, {"base", "nil"}}, "{num: 2}"},
      {{{"first", "nil"}, {"second", "x"}}, "{second: x}"},
      {{{"only", "nil"}}, "{}"},
      // Only the exact text "nil" stands for an absent value.
      {{{"name", "nil "}, {"other", "Nil"}}, "{name: nil , other: Nil}"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(modelDescription(c.fields), c.expected);
}

TEST(ModelDescriptionTest, TextOfEachKindOfValue) {
  EXPECT_EQ(textDescription(std::int64_t{-4}), "-4");
  // `bool` is an integral type too, so its branch must come before the one for integers, or this
  // would give "1".
  EXPECT_EQ(textDescription(true), "true");
  EXPECT_EQ(textDescription(2.0), "2.0");
  EXPECT_EQ(textDescription(std::string("Fireball")), "Fireball");
  EXPECT_EQ(textDescription(DnDStats(DnDStats::charisma)), "charisma");
  EXPECT_EQ(textDescription(Named{}), "{inner: 1}");
  EXPECT_EQ(textDescription(std::make_shared<Named>()), "{inner: 1}");
  EXPECT_EQ(textDescription(std::shared_ptr<Named>()), "nil");
  EXPECT_EQ(textDescription(std::vector<std::int64_t>{1, 2}), "[1, 2]");
  EXPECT_EQ(textDescription(std::vector<std::int64_t>{}), "[]");
  // Passes through three overloads: the optional is opened, the vector adds the brackets, and the
  // element gives its raw value.
  EXPECT_EQ(textDescription(std::optional<std::vector<DnDStats>>(std::vector<DnDStats>{DnDStats::any})),
            "[any]");
}

TEST(ModelDescriptionTest, OptionalDescriptionSaysNilWhenAbsent) {
  EXPECT_EQ(optionalDescription(std::optional<std::int64_t>()), "nil");
  EXPECT_EQ(optionalDescription(std::optional<std::int64_t>(5)), "5");
  // A present `false` must not be taken for an absent value; the optional is tested, not what it
  // holds.
  EXPECT_EQ(optionalDescription(std::optional<bool>(false)), "false");
  EXPECT_EQ(optionalDescription(std::optional<DnDStats>(DnDStats::wisdom)), "wisdom");
  EXPECT_EQ(optionalDescription(std::optional<Named>(Named{})), "{inner: 1}");
}

} // namespace
} // namespace quorin
