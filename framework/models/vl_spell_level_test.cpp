// A Qt header first, as screens include them: its keyword macros must not reach the model's
// `slots` field.
#include <QObject>

#include "framework/models/vl_spell_level.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quorin {
namespace {

using Count = std::optional<std::int64_t>;
constexpr Count noLevelCount = std::nullopt;

// Fills the first two slot levels and leaves the other seven absent. `slotsOf(0)` is a record with
// a count of 0, which is shown, unlike an absent one.
std::shared_ptr<VLSpellSlot> slotsOf(Count one, Count two = noLevelCount) {
  return std::make_shared<VLSpellSlot>(one, two, noLevelCount, noLevelCount, noLevelCount, noLevelCount,
                                       noLevelCount, noLevelCount, noLevelCount);
}

TEST(VLSpellLevelTest, NewLevelHasAnEmptySlotRecord) {
  const VLSpellLevel level(7);
  EXPECT_EQ(level.level, 7);
  EXPECT_EQ(level.cantrips, noLevelCount);
  EXPECT_EQ(level.known, noLevelCount);
  // Stops the test on a null record, because the next check dereferences it.
  ASSERT_NE(level.slots, nullptr);
  EXPECT_EQ(level.slots->readable(), "");
  EXPECT_EQ(level.contentReadable(), "None");
}

// Each row gives the same level in all four forms. Without a slot part the spaced text equals the
// plain one, since the line break only stands before slots that follow something. A row with
// nothing but a known count turns into "None" in both prepared forms.
TEST(VLSpellLevelTest, ContentTextsJoinThePartsThatArePresent) {
  struct Case {
    Count cantrips;
    Count known;
    std::shared_ptr<VLSpellSlot> slots;
    std::string plain;
    std::string spaced;
    std::string prepared;
    std::string preparedSpaced;
  };
  const std::vector<Case> cases{
      {3, 4, slotsOf(4, 2), "Ctrp - 3, Sp - 4, Slots - L1 (4), L2 (2)",
       "Ctrp - 3, Sp - 4\r\nSlots - L1 (4), L2 (2)", "Ctrp - 3, Slots - L1 (4), L2 (2)",
       "Ctrp - 3\r\nSlots - L1 (4), L2 (2)"},
      {noLevelCount, noLevelCount, std::make_shared<VLSpellSlot>(), "None", "None", "None", "None"},
      {noLevelCount, noLevelCount, nullptr, "None", "None", "None", "None"},
      // 0 is a value in its own right.
      {0, noLevelCount, nullptr, "Ctrp - 0", "Ctrp - 0", "Ctrp - 0", "Ctrp - 0"},
      {noLevelCount, 0, nullptr, "Sp - 0", "Sp - 0", "None", "None"},
      {noLevelCount, noLevelCount, slotsOf(0), "Slots - L1 (0)", "Slots - L1 (0)", "Slots - L1 (0)",
       "Slots - L1 (0)"},
      {noLevelCount, 2, slotsOf(2), "Sp - 2, Slots - L1 (2)", "Sp - 2\r\nSlots - L1 (2)", "Slots - L1 (2)",
       "Slots - L1 (2)"},
      {2, 5, nullptr, "Ctrp - 2, Sp - 5", "Ctrp - 2, Sp - 5", "Ctrp - 2", "Ctrp - 2"},
  };
  for (const Case& c : cases) {
    // Names the failing row by its plain text; the two rows for an empty and a null slot record
    // share the label "None".
    SCOPED_TRACE(c.plain);
    // The level number does not matter here, because the content texts leave it out.
    const VLSpellLevel level(1, c.cantrips, c.known, c.slots);
    EXPECT_EQ(level.contentReadable(), c.plain);
    EXPECT_EQ(level.contentReadableSpaced(), c.spaced);
    EXPECT_EQ(level.contentReadablePrepared(), c.prepared);
    EXPECT_EQ(level.contentReadablePreparedSpaced(), c.preparedSpaced);
  }
}

TEST(VLSpellLevelTest, ReadablePicksTheContentByBothFlags) {
  // All three parts are present, which makes the four texts differ from one another. Without a
  // known count the prepared and plain forms would match, and a mixed-up flag could go unnoticed.
  const VLSpellLevel level(3, 3, 4, slotsOf(4, 2));
  struct Case {
    bool isPrepared;
    bool spaced;
    std::string expected;
  };
  const std::vector<Case> cases{
      {false, false, "Level 3 - Ctrp - 3, Sp - 4, Slots - L1 (4), L2 (2)"},
      {false, true, "Level 3 - Ctrp - 3, Sp - 4\r\nSlots - L1 (4), L2 (2)"},
      {true, false, "Level 3 - Ctrp - 3, Slots - L1 (4), L2 (2)"},
      {true, true, "Level 3 - Ctrp - 3\r\nSlots - L1 (4), L2 (2)"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(level.readable(c.isPrepared, c.spaced), c.expected);
}

} // namespace
} // namespace quorin
