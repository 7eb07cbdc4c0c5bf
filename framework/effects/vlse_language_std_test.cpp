/*
 * Checks the sentence built from a language list and an optional level, through a table whose rows
 * pair both inputs with the exact expected text.
 */
#include "framework/effects/vlse_language_std.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

TEST(VLSELanguageSTDTest, ReadableTexts) {
  struct TextCase {
    std::string what;
    std::vector<DnDLanguages> languages;
    std::optional<std::int64_t> level;
    std::string text;
  };
  const std::vector<TextCase> cases{
      {"two at level 1",
       {DnDLanguages::common, DnDLanguages::thievesCant},
       1,
       "This special effect grants you knowledge of the following languages : Common, Thieves' Cant @ level "
       "1"},
      {"order kept, no level",
       {DnDLanguages::deepSpeech, DnDLanguages::common},
       std::nullopt,
       "This special effect grants you knowledge of the following languages : Deep Speech, Common"},
      {"none, level dropped", {}, 4, "❌ Please select some languages."},
  };
  for (const TextCase& example : cases) {
    SCOPED_TRACE(example.what);
    // A fresh effect for each row, so the two checks of the defaults must come before the fields
    // are filled and nothing carries over from the row before.
    VLSELanguageSTD effect;
    EXPECT_EQ(effect.level, std::nullopt);
    EXPECT_TRUE(effect.languages.empty());
    effect.languages = example.languages;
    effect.level = example.level;
    EXPECT_EQ(effect.readable(), example.text);
  }
}

} // namespace
} // namespace quorin
