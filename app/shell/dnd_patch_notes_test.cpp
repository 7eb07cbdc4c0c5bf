/*
 * Pins the built-in version data and the news check to literal expectations, so adding a version
 * means updating the totals, the counts per version and the stored numbers used here.
 */
#include "app/shell/dnd_patch_notes.h"

#include "platform/foundation/log.h"
#include "platform/foundation/user_defaults.h"

#include <gtest/gtest.h>

namespace {

using velmora::DnDPatchNotes;

TEST(DnDPatchNotes, VersionsAndDatesReadAsShown) {
  struct Case {
    DnDPatchNotes version;
    std::string text;
    std::string date;
  };
  // The samples cover a two-digit part in the version (2.10.2) and a one-digit day that must stay
  // unpadded (12/9/2024).
  const std::vector<Case> cases{{DnDPatchNotes::patch_3_7_8, "3.7.8", "12/21/2024"},
                                {DnDPatchNotes::patch_3_7_7, "3.7.7", "12/9/2024"},
                                {DnDPatchNotes::patch_2_10_2, "2.10.2", "7/21/2023"},
                                {DnDPatchNotes::patch_3_8_7, "3.8.7", "7/21/2023"}};
  ASSERT_EQ(DnDPatchNotes::allCases().size(), 17U);
  // The highest version number comes last, which shows that cases follow the list's order and not
  // their numbers.
  EXPECT_EQ(DnDPatchNotes::allCases().back(), DnDPatchNotes::patch_3_8_7);
  for (const Case& c : cases) {
    EXPECT_EQ(c.version.versionText(), c.text);
    EXPECT_EQ(c.version.dateText(), c.date);
  }
}

TEST(DnDPatchNotes, EachVersionListsItsChangesAndDate) {
  // One count per version, in the order of allCases(): the leading 4 belongs to patch_3_7_8, the
  // closing 1 to patch_3_8_7.
  const std::vector<std::size_t> counts{4, 5, 2, 3, 5, 3, 3, 4, 2, 9, 7, 6, 2, 4, 6, 7, 1};
  const auto& versions = DnDPatchNotes::allCases();
  // Stops the test on a mismatch, since the loop would otherwise read past the end of counts.
  ASSERT_EQ(versions.size(), counts.size());
  for (std::size_t position = 0; position < versions.size(); ++position) {
    const velmora::PatchNoteEntry entry = versions[position].entry();
    EXPECT_EQ(entry.changes.size(), counts[position]) << versions[position].versionText();
    for (const std::string& change : entry.changes)
      EXPECT_FALSE(change.empty()) << versions[position].versionText();
    EXPECT_EQ(DnDPatchNotes::dateText(entry.month, entry.day, entry.year), versions[position].dateText());
  }
  struct Case {
    DnDPatchNotes version;
    std::size_t position;
    std::string change;
  };
  const std::vector<Case> cases{
      {DnDPatchNotes::patch_3_7_8, 0, "You can now add encounters mid-initiative using the + button"},
      {DnDPatchNotes::patch_3_2_2, 0, "There are now monster/compendium/spell filters in the compendium"},
      {DnDPatchNotes::patch_3_2_2, 1,
       "Added app update, batch update, new book announcement push notification functionality"},
      {DnDPatchNotes::patch_2_10_2, 0, "There is now a new settings screen!"},
      {DnDPatchNotes::patch_2_10_2, 1, "You can now see patch notes every time that you update"},
      {DnDPatchNotes::patch_3_8_7, 0, "First Patch Notes"}};
  for (const Case& c : cases)
    EXPECT_EQ(c.version.entry().changes.at(c.position), c.change) << c.version.versionText();
}

TEST(DnDPatchNotes, TheNewsOpensWhenTheNumberOfVersionsChanged) {
  struct Case {
    std::optional<nlohmann::json> stored;
    bool opens;
  };
  // Covers no value, a different number, the right number stored as a string, and the right
  // number; only the last keeps the news closed.
  const std::vector<Case> cases{{std::nullopt, true}, {16, true}, {"17", true}, {17, false}};
  for (const Case& c : cases) {
    // Created anew for each case, so the 17 saved by one case does not decide the next.
    platform::foundation::ScopedUserDefaults defaults;
    if (c.stored) defaults.defaults().set("patchCount", *c.stored);
    EXPECT_EQ(velmora::checkPatchCount(), c.opens) << (c.stored ? c.stored->dump() : "none");
    EXPECT_EQ(defaults.defaults().object("patchCount"), nlohmann::json(17));
    // The second call finds the number the first one left behind, so it is false in all four
    // cases.
    EXPECT_FALSE(velmora::checkPatchCount());
  }
}

} // namespace
