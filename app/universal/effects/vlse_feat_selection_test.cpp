/*
 * Pins the exact text that VLSEFeatSelection::readable() builds from a level, a number of picks, a
 * feat list and a flag for choosing any feat. A table covers the messages and both sentence forms,
 * so it also fixes which check wins when several apply. Custom feats point to objects inserted
 * into a ScopedStore, which is declared first in each test and therefore outlives them.
 */
#include "app/universal/effects/vlse_feat_selection.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "platform/store/object_context.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using velmora::testing::ScopedStore;

TEST(VLSEFeatSelection, ReadsAsASentenceOrAsWhatIsMissing) {
  ScopedStore store;
  auto* toughMind = store.context().insert<CustomPFeature>();
  ASSERT_TRUE(toughMind->setName(std::string("Tough Mind")));
  // Stays without a name on purpose: a feature with no name set and a null feature are separate
  // cases, and both must read "error".
  auto* unnamed = store.context().insert<CustomPFeature>();
  const UVLFeat grappler{false, quorin::DnDFeats::grappler, nullptr};
  const UVLFeat homeMade{true, std::nullopt, toughMind};
  const UVLFeat withoutName{true, std::nullopt, unnamed};
  const UVLFeat withoutFeature{true, std::nullopt, nullptr};
  const UVLFeat withoutCase{false, std::nullopt, nullptr};

  struct Case {
    const char* name;
    VLSEFeatSelection effect;
    std::string text;
  };
  // Each effect gives level, picks, feats and the any-feat flag, in that order. One pick from one
  // feat reads as a grant because nothing is left to choose, while one pick from two feats reads
  // as a choice. With the flag set the list is ignored, so the entry without content leaves no
  // "error" in the text. Level 0 still prints its suffix; just an unset level drops it.
  const Case cases[] = {
      {"no number, whatever else",
       {4, std::nullopt, {grappler}, true},
       "❌ Please enter the number of feats that you can select!"},
      {"zero", {4, 0, {grappler}, false}, "❌ Please choose a non-zero number of feats that you can select!"},
      {"negative",
       {std::nullopt, -1, {}, true},
       "❌ Please choose a non-zero number of feats that you can select!"},
      {"any feat", {std::nullopt, 2, {}, true}, "This special effect allows you to choose 2 feat(s)"},
      {"any feat at a level",
       {4, 2, {withoutCase}, true},
       "This special effect allows you to choose 2 feat(s) @ level 4"},
      {"fewer feats than picks",
       {7, 2, {grappler}, false},
       "❌ Please increase the size of your feat list or decrease the number of feats you need to pick!"},
      {"as many feats as picks",
       {std::nullopt, 1, {grappler}, false},
       "This special effect grants you the following feat(s) : Grappler"},
      {"more feats than picks",
       {8, 1, {grappler, homeMade}, false},
       "This special effect allows you to choose 1 feat(s) from Grappler, Tough Mind @ level 8"},
      {"entries without content",
       {0, 3, {withoutFeature, withoutName, withoutCase}, false},
       "This special effect grants you the following feat(s) : error, error, error @ level 0"},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    EXPECT_EQ(testCase.effect.readable(), testCase.text);
  }
}

TEST(VLSEFeatSelection, AnEmptyFirstNameLeavesNoLeadingSeparator) {
  ScopedStore store;
  auto* blank = store.context().insert<CustomPFeature>();
  ASSERT_TRUE(blank->setName(std::string("")));
  const VLSEFeatSelection effect(
      std::nullopt, 2,
      {UVLFeat{true, std::nullopt, blank}, UVLFeat{false, quorin::DnDFeats::grappler, nullptr}}, false);
  // An empty name is not replaced by "error" as an unset one is; it adds neither text nor a ", "
  // before Grappler.
  EXPECT_EQ(effect.readable(), "This special effect grants you the following feat(s) : Grappler");
}

} // namespace
