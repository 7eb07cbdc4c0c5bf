/*
 * Fixes which notation is read as dice and the exact text that expansion, insertion and stripping
 * produce. Faces come from ScriptedFaces in the listed order, so totals are known beforehand; with
 * an empty script a die counts 1, as the expected totals show.
 */
#include "app/universal/roll_tables/inline_markers.h"

#include "app/universal/roll_tables/testing/scripted_faces.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace velmora;
using velmora::testing::ScriptedFaces;

struct DiceCase {
  std::string text;
  std::optional<std::string> readable; // none: not read as dice
};

TEST(InlineDice, ReadsTheFormsAResultMayHold) {
  // An empty string is a result of its own: "0d6" is read as dice with nothing to print, while
  // nullopt stands for text that is refused.
  const DiceCase cases[] = {
      {"2d6+3", "2d6 + 3"},
      {"3+2d6", "2d6 + 3"},
      {"2d6 + 3", "2d6 + 3"},
      {" 1D8 - 1 ", "1d8 - 1"},
      {"+4", "4"},
      {"-2", "-2"},
      {"1d6", "1d6"},
      {"0d6", ""},
      {"5", std::nullopt},
      {"d6", std::nullopt},
      {"2d", std::nullopt},
      {"2d6d8", std::nullopt},
      {"2d6+x", std::nullopt},
      {"1+2+3d6", std::nullopt},
      {"3-2d6", std::nullopt},
      {"2d0", std::nullopt},
      {"-1d6", std::nullopt},
      {"gold", std::nullopt},
      {"", std::nullopt},
  };
  for (const DiceCase& c : cases) {
    const auto dice = inlineDice(c.text);
    // Stops on a mismatch, so that readable is not dereferenced while empty.
    ASSERT_EQ(dice != nullptr, c.readable.has_value()) << c.text;
    if (dice) {
      EXPECT_EQ(dice->readable(), *c.readable) << c.text;
    }
  }
}

struct ExpansionCase {
  std::string text;
  std::deque<std::int64_t> faces;
  std::string expanded;
};

// Faces are used up from left to right across markers: 1 + 2 plus the base 3 gives 6 for the first
// piece, and the 4 is left for the second.
TEST(InlineMarkers, ExpandDiceAndObjectsStandingAsWords) {
  const ExpansionCase cases[] = {
      {"###1d6###", {4}, "4 (1d6)"},
      {"Gold: ###2d6###", {3, 5}, "Gold: 8 (2d6)"},
      {"You find ###2d6+3### gold ###1d4### gems", {1, 2, 4}, "You find 6 (2d6 + 3) gold 4 (1d4) gems"},
      {"###3+1d8###", {8}, "11 (1d8 + 3)"},
      {"###d6###", {}, "d6"},
      {"###5###", {}, "5"},
      {"###-2###", {}, "-2 (-2)"},
      {"A lone ### stays", {}, "A lone ### stays"},
      {"Meet @@@Goblin@@@ now", {}, "Meet Goblin now"},
      {"###1d4### and @@@note@@@", {2}, "2 (1d4) and note"},
      // Glued to a word, the marker is no word of its own: the piece is lost, the marker stays.
      {"gold###1d4###", {}, "gold###"},
      {"  padded  ", {}, "padded"},
  };
  for (const ExpansionCase& c : cases) {
    ScriptedFaces faces(c.faces);
    EXPECT_EQ(expandingInlineMarkers(c.text, faces), c.expanded) << c.text;
  }
}

TEST(InlineMarkers, HugeImportedDiceRollAtTheBoundsAndSaySo) {
  ScriptedFaces faces({});
  const std::string expanded = expandingInlineMarkers("###999999999d6###", faces);
  // Counts the dice really thrown, which the text alone would not prove.
  EXPECT_EQ(faces.draws, 10'000);
  EXPECT_EQ(expanded, "10000 (10000d6; At most 10000 dice of at most 1000000 faces are rolled at once.)");
  // Here the faces exceed their limit while the count stays at 1.
  ScriptedFaces wide({});
  EXPECT_NE(expandingInlineMarkers("###1d99999999999###", wide)
                .find("(1d1000000; At most 10000 dice of at most 1000000 faces are rolled at once.)"),
            std::string::npos);
}

// A round trip from insertion to expansion. The line-break case matters because "\r\n" does not
// part words, so a blank must still follow it.
TEST(InlineMarkers, WhatTheEditorInsertsAlwaysExpands) {
  const quorin::VLDice twoD6(2, 6, 3);
  const struct {
    std::string before;
    std::string inserted;
  } cases[] = {
      {"Gold", "Gold ###2d6 + 3### "},
      {"Gold ", "Gold ###2d6 + 3### "},
      {"", "###2d6 + 3### "},
      {"Gold\r\n", "Gold\r\n ###2d6 + 3### "},
  };
  for (const auto& c : cases) {
    const std::string inserted = appendingInlineDice(c.before, twoD6);
    EXPECT_EQ(inserted, c.inserted);
    ScriptedFaces faces({1, 1});
    // Two ones and the base 3 make 5.
    EXPECT_NE(expandingInlineMarkers(inserted, faces).find("5 (2d6 + 3)"), std::string::npos) << inserted;
  }
  const std::string object = appendingInlineObject("Gold", "Goblin");
  EXPECT_EQ(object, "Gold @@@Goblin@@@ ");
  ScriptedFaces faces({});
  // The dice add no second blank, as the text already ends in one after the object.
  EXPECT_EQ(expandingInlineMarkers(appendingInlineDice(object, quorin::VLDice(1, 4)), faces),
            "Gold Goblin 1 (1d4)");
}

// Both kinds of marker go, what they enclose stays, and nothing is rolled.
TEST(InlineMarkers, StrippingRemovesEveryMarker) {
  EXPECT_EQ(strippingInlineMarkers("Gold ###2d6### @@@Goblin@@@"), "Gold 2d6 Goblin");
}

} // namespace
