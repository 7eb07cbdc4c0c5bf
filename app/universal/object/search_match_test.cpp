#include "app/universal/object/search_match.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/deities/uvl_deity.h"
#include "app/universal/object/uvl_object.h"
#include "platform/foundation/diacritics.h"
#include "platform/foundation/text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace velmora {
namespace {

using testing::ScopedStore;

TEST(SearchMatch, TheSearchKeyDropsApostrophesAccentsCaseAndOuterBlanks) {
  struct Case {
    std::string text;
    std::string key;
  };
  const Case cases[] = {
      {"Mordenkainen's Sword", "mordenkainens sword"},
      {"  O'BRIEN'S\tHALL \r\n", "obriens\thall"},
      {"' a '", "a"}, // blanks the apostrophes leave at the ends go too
      {"\v\f x\n", "x"},
      {"'''", ""},
      {"", ""},
      {"Tala\u2019s \u00c9MBER", "talas ember"},
      {" Ke\u0301eper\u2019s ", "keepers"},
      {"\u00a0Caf\u00e9\u2003", "cafe"}, // blanks outside ASCII at the ends
  };
  for (const Case& c : cases)
    EXPECT_EQ(searchKey(c.text), c.key) << "[" << c.text << "]";
}

// The one pass over plain ASCII gives exactly the key of the general steps, which every text takes.
TEST(SearchMatch, TheSearchKeyOfEveryTextIsThatOfTheGeneralSteps) {
  namespace foundation = platform::foundation;
  const auto generalKey = [](std::string_view text) {
    std::string cleaned = foundation::replacingOccurrences(text, "'", "");
    cleaned = foundation::replacingOccurrences(cleaned, "\u2019", "");
    return foundation::trimmingWhitespaceAndNewlines(
        foundation::lowercased(foundation::removingDiacritics(cleaned)));
  };
  const std::string texts[] = {
      "Home monster 1249",
      "ACID SPLASH",
      "MiXeD CaSe",
      "",
      " ",
      "'",
      "''x''",
      " ' x ' ",
      "x' ",
      "\t\n\v\f\r",
      "1st-level (ritual), 2/3: 50% [DC 15]!",
      "a\x1c\x1f",
      "~`@#$^&*_+=|\\<>?",
      "Caf\u00e9",
      "E\u0301clair",
      "Stra\u00dfe",
      "\u1e9e",
      "\ufb01re \ufb02y",
      "\u00c6ther",
      "\u0130stanbul",
      "Home \u00e9pee",
      "\u00a0x",
      "x\u2019s",
      "\xff",
  };
  for (const std::string& text : texts)
    EXPECT_EQ(searchKey(text), generalKey(text)) << "[" << text << "]";
}

// Keys appended one after another to one buffer, as a list keeps its texts: each lands after what
// the buffer held, whatever path cleans it and however long it is.
TEST(SearchMatch, AppendedSearchKeysFollowWhatTheBufferHeld) {
  const std::string texts[] = {
      "Mordenkainen's Sword",   "",    "  O'BRIEN'S\tHALL \r\n",
      "Tala\u2019s \u00c9MBER", "'''", "A name far longer than a short string keeps in place",
      "\u00a0Caf\u00e9\u2003",  "x",
  };
  std::string buffer = "kept before";
  std::string expected = buffer;
  for (const std::string& text : texts) {
    appendSearchKey(text, buffer);
    expected += searchKey(text);
    EXPECT_EQ(buffer, expected) << "after [" << text << "]";
  }
}

TEST(SearchMatch, NameThenSubtitleThenKindWithoutApostrophesOrCase) {
  ScopedStore store;
  auto* deity = store.context().insert<CustomPDeity>();
  ASSERT_TRUE(deity->setName("Tala\u2019s Ember"));
  const UVLObjectPtr object = UVLDeity{true, std::nullopt, deity}.asObject();
  object->cacheSubtitle = "Keeper of hearths, embers";

  struct Case {
    std::string term;
    SearchMatch expected;
  };
  const Case cases[] = {
      {"tala's", {true, 1.0}},
      {"  TALAS EMB\n", {true, 1.0}},
      {"ember", {true, 1.0}}, // also in the subtitle: the name wins
      {"hearth", {true, 0.75}},
      {"EIT", {true, 0.5}},                    // inside "Deity"
      {"ala", {true, 1.0}},                    // anywhere, not only at a word's start
      {"T\u00c2LA'S \u00c9MBER", {true, 1.0}}, // accents on the term's side
      {"ke\u0301eper", {true, 0.75}},          // and a decomposed one
      {"", {false, 0.0}},
      {" \t", {false, 0.0}},
      {"'", {false, 0.0}},
      {"(", {false, 0.0}},
      {"dragon", {false, 0.0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(searchMatch(c.term, *object), c.expected) << "[" << c.term << "]";

  ASSERT_TRUE(deity->setName("Talas Ember"));
  EXPECT_EQ(searchMatch("Tala\u2019s", *object), (SearchMatch{true, 1.0}));
}

} // namespace
} // namespace velmora
