/*
 * Checks that `OptionalBox` reads and writes like a `std::optional` while taking only a pointer's
 * size, and that its copies are deep. One test takes a single box through its ways of being filled
 * and emptied; the other changes copies and compares the original with the optional it was made
 * from.
 */
#include "platform/foundation/optional_box.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

namespace platform::foundation {
namespace {

// A value far larger than a pointer, as the payloads boxed are.
struct Large {
  std::string name;
  std::array<int, 32> numbers{};
  // Comparing two boxes, or two optionals, compares the values inside and so needs this operator.
  bool operator==(const Large&) const = default;
};

static_assert(sizeof(OptionalBox<Large>) == sizeof(void*), "an empty box takes a pointer's size");

TEST(OptionalBoxTest, ReadsAndWritesAsAnOptional) {
  OptionalBox<Large> box;
  EXPECT_FALSE(box);
  EXPECT_THROW((void)box.value(), std::bad_optional_access);
  box = Large{"Vale", {1, 2}};
  ASSERT_TRUE(box.has_value());
  EXPECT_EQ(box->name, "Vale");
  box->numbers[1] = 7;
  EXPECT_EQ((*box).numbers[1], 7);
  box.emplace(Large{"Keep"});
  EXPECT_EQ(box.value().name, "Keep");
  box = std::nullopt;
  EXPECT_TRUE(box == std::nullopt);
  // The box converts from and to an optional by copying, so `back` keeps its value after the box
  // is reset.
  box = std::optional<Large>(Large{"From optional"});
  const std::optional<Large> back = box;
  ASSERT_TRUE(back);
  EXPECT_EQ(back->name, "From optional");
  box.reset();
  EXPECT_EQ(std::optional<Large>(box), std::nullopt);
}

// A copy holds a value of its own: a change to either leaves the other as it was.
TEST(OptionalBoxTest, ACopyHoldsItsOwnValue) {
  struct Case {
    const char* name;
    std::optional<Large> original;
  };
  const Case cases[] = {{"a value", Large{"Vale", {3}}}, {"nothing", std::nullopt}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const OptionalBox<Large> original = each.original;
    OptionalBox<Large> copied(original);
    OptionalBox<Large> assigned;
    assigned = original;
    EXPECT_TRUE(copied == original);
    EXPECT_TRUE(assigned == original);
    if (copied) copied->name = "Changed";
    if (assigned) assigned->numbers[0] = 9;
    EXPECT_EQ(std::optional<Large>(original), each.original);
    copied = Large{"Set"};
    EXPECT_EQ(std::optional<Large>(original), each.original);
    // The two differ in both cases: "Set" against "Vale" with 9 as its first number, or a value
    // against an empty box.
    EXPECT_FALSE(copied == assigned);
  }
}

} // namespace
} // namespace platform::foundation
