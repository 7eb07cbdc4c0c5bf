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
  const std::vector<Case> cases{{DnDPatchNotes::patch_3_7_8, "3.7.8", "12/21/2024"},
                                {DnDPatchNotes::patch_3_7_7, "3.7.7", "12/9/2024"},
                                {DnDPatchNotes::patch_2_10_2, "2.10.2", "7/21/2023"},
                                {DnDPatchNotes::patch_3_8_7, "3.8.7", "7/21/2023"}};
  ASSERT_EQ(DnDPatchNotes::allCases().size(), 17U);
  EXPECT_EQ(DnDPatchNotes::allCases().back(), DnDPatchNotes::patch_3_8_7);
  for (const Case& c : cases) {
    EXPECT_EQ(c.version.versionText(), c.text);
    EXPECT_EQ(c.version.dateText(), c.date);
  }
}

TEST(DnDPatchNotes, TheNewsOpensWhenTheNumberOfVersionsChanged) {
  struct Case {
    std::optional<nlohmann::json> stored;
    bool opens;
  };
  const std::vector<Case> cases{{std::nullopt, true}, {16, true}, {"17", true}, {17, false}};
  for (const Case& c : cases) {
    platform::foundation::ScopedUserDefaults defaults;
    if (c.stored) defaults.defaults().set("patchCount", *c.stored);
    EXPECT_EQ(velmora::checkPatchCount(), c.opens) << (c.stored ? c.stored->dump() : "none");
    EXPECT_EQ(defaults.defaults().object("patchCount"), nlohmann::json(17));
    EXPECT_FALSE(velmora::checkPatchCount());
  }
}

} // namespace
