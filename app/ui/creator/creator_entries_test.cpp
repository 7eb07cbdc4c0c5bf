// What creators take in: a template from built-in content loses the built-in mark, and an entry
// holding its list's separator is refused with the reason.

#include "app/ui/creator/creator_entries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

using quorin::DnDTags;

TEST(CreatorEntries, ATemplateFromBuiltInContentLeavesTheBuiltInMarkBehind) {
  const std::vector<UVLTag> built = makeTags({DnDTags::hardcodedContent, DnDTags::typeLanguage});
  const std::vector<UVLTag> kept = templateTags(built);
  ASSERT_EQ(kept.size(), 1U);
  EXPECT_EQ(kept.front().tag, DnDTags(DnDTags::typeLanguage));
  EXPECT_TRUE(templateTags({}).empty());
}

TEST(CreatorEntries, AnEntryHoldingItsListsSeparatorIsRefusedWithTheReason) {
  struct Case {
    std::string entry;
    std::string separator;
    bool refused;
  };
  for (const Case& c : {Case{"War#####Peace", "#####", true}, Case{"War####Peace", "#####", false},
                        Case{"Rope##Torch", "##", true}, Case{"Rope #Torch", "##", false},
                        Case{"Thieves' tools, lockpicks", ", ", true},
                        Case{"Smith's tools,anvil", ", ", false}, Case{"", "##", false}}) {
    const auto problem = listEntryProblem(c.entry, c.separator);
    EXPECT_EQ(problem.has_value(), c.refused) << c.entry;
    if (problem) EXPECT_NE(problem->find("\"" + c.separator + "\""), std::string::npos) << *problem;
  }
}

} // namespace
} // namespace velmora
