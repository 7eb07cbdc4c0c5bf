/*
 * Checks language records as file text, as values that can be compared and hashed, and as
 * languages written to a store and exported again. The gloamtongue sample has every field filled,
 * and tests change a copy of it where they need a variant. Import tests open a ScopedStore before
 * they write, then fetch the stored languages to see what was kept.
 */
#include "app/content-file/records/dnd_import_language.h"

#include "app/content-codec/testing/record_expectations.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace velmora;
using record::testing::expectRefused;
using record::testing::expectRoundTrip;
using velmora::testing::ScopedStore;
using velmora::testing::storedRecords;

DnDImportCustomLanguage gloamtongue() {
  DnDImportCustomLanguage language;
  language.name = "Gloamtongue";
  language.additionalInformation = "Spoken at dusk.";
  language.source = DnDImportSource{};
  language.source->book = "";
  language.source->customName = "Night Atlas";
  language.isStandard = false;
  language.tags = "Secret#####Old";
  return language;
}

TEST(LanguageRecords, EveryFieldReadsBackAndOnlyTheRequiredOnesAreNeeded) {
  expectRoundTrip(gloamtongue());
  expectRoundTrip(DnDImportLanguage{true, "Gloamtongue", gloamtongue()});
  expectRoundTrip(DnDImportLanguage{false, "Deep Speech", std::nullopt});

  // "isStandard" is null here to show that null reads as absent: encoding the result leaves the
  // key out.
  constexpr const char* smallest = R"({"name": "Tik", "additionalInformation": "", "isStandard": null})";
  const auto language = record::decodeFile<DnDImportCustomLanguage>(smallest);
  ASSERT_TRUE(language.ok()) << language.error().message;
  // These fields are optionals, so the line asks whether they hold a value; an isStandard of false
  // would count as present and fail.
  EXPECT_FALSE(language->isStandard || language->source || language->tags);
  EXPECT_EQ(record::encode(*language),
            nlohmann::json::parse(R"({"name": "Tik", "additionalInformation": ""})"));

  const auto unrecorded = record::decodeFile<DnDImportLanguage>(R"({"isCustom": true, "language": "Tik"})");
  ASSERT_TRUE(unrecorded.ok()) << "a home-made language may come without its record";
  EXPECT_FALSE(unrecorded->customLanguage);
}

TEST(LanguageRecords, BadFilesAreRefusedAtTheFirstFailingKey) {
  expectRefused<DnDImportCustomLanguage>(R"({"name": "Tik"})", "additionalInformation");
  expectRefused<DnDImportCustomLanguage>(R"({"name": "Tik", "additionalInformation": "", "tags": 3})",
                                         "tags");
  expectRefused<DnDImportLanguage>(R"({"language": "Elvish"})", "isCustom");
  // The outer record is complete and the carried one lacks a key, so the expected path leads
  // through "customLanguage".
  expectRefused<DnDImportLanguage>(
      R"({"isCustom": true, "language": "Tik", "customLanguage": {"name": "Tik"}})",
      "customLanguage.additionalInformation");
}

TEST(LanguageRecords, HomeMadeLanguagesAreTheSameByLowerCasedName) {
  DnDImportCustomLanguage lower = gloamtongue();
  lower.name = "gloamtongue";
  // A different text must not matter, since equality looks at the lower-cased name.
  lower.additionalInformation = "Another text.";
  DnDImportCustomLanguage blank = gloamtongue();
  // The trailing space stays part of the name, which makes this a different language.
  blank.name = "Gloamtongue ";
  const std::hash<DnDImportCustomLanguage> hash;
  EXPECT_EQ(gloamtongue(), lower);
  // Equal records need equal hashes, or a hashed container could hold both.
  EXPECT_EQ(hash(gloamtongue()), hash(lower));
  EXPECT_NE(gloamtongue(), blank);
}

TEST(LanguageImport, GrantedLanguagesComeBackAsTheyWereExported) {
  ScopedStore store;
  // The lookup ignores case: "deep speech" is found and exported as "Deep Speech".
  const auto builtIn = importLanguage({false, "deep speech", std::nullopt});
  ASSERT_TRUE(builtIn && *builtIn);
  EXPECT_EQ(languageRecord(**builtIn), (DnDImportLanguage{false, "Deep Speech", std::nullopt}));
  const auto unknown = importLanguage({false, "Gloamtongue", std::nullopt});
  // Two levels are checked: the import itself succeeds, and the language inside it is absent.
  ASSERT_TRUE(unknown);
  EXPECT_FALSE(*unknown) << "a built-in name the program does not know grants nothing";

  const auto homeMade = importLanguage({true, "Gloamtongue", gloamtongue()});
  ASSERT_TRUE(homeMade && *homeMade) << homeMade.error().message;
  store.reopen();
  ASSERT_EQ(storedRecords<CustomPLanguage>().size(), 1u);
  const DnDImportLanguage exported =
      languageRecord({true, std::nullopt, storedRecords<CustomPLanguage>()[0]});
  // Comparing the records with == would pass on a matching name alone, so the encoded forms are
  // compared to cover the other fields.
  EXPECT_EQ(record::encode(exported), record::encode(DnDImportLanguage{true, "Gloamtongue", gloamtongue()}));
}

TEST(LanguageImport, AHomeMadeLanguageReplacesTheStoredOneOfTheSameName) {
  ScopedStore store;
  ASSERT_TRUE(writeLanguage(gloamtongue()));
  DnDImportCustomLanguage again = gloamtongue();
  // Writing matches names more loosely than == does: white space around the name is ignored as
  // well as case, so this replaces the stored language instead of adding a second.
  again.name = "  GLOAMTONGUE\n";
  again.additionalInformation = "Sung, not spoken.";
  // A tag list absent from the new record clears the one stored before.
  again.tags.reset();
  ASSERT_TRUE(writeLanguage(again));

  const auto languages = storedRecords<CustomPLanguage>();
  ASSERT_EQ(languages.size(), 1u);
  const DnDImportCustomLanguage exported = customLanguageRecord(*languages[0]);
  EXPECT_EQ(exported.additionalInformation, "Sung, not spoken.");
  EXPECT_FALSE(exported.tags) << "no stored tags, no key";
  EXPECT_EQ(exported.isStandard, false);
}

TEST(LanguageRecords, DisplayNameFollowsTheCustomFlagNotWhichFieldIsFilled) {
  struct Case {
    DnDImportLanguage record;
    std::string expected;
  };
  // The second case has a name in `language` but no carried record and shows nothing; the third
  // carries a record that is ignored because the flag is false.
  const Case cases[] = {
      {{true, "Gloamtongue", gloamtongue()}, "Gloamtongue"},
      {{true, "Deep Speech", std::nullopt}, ""},
      {{false, "Deep Speech", gloamtongue()}, "Deep Speech"},
      {{false, "Elvish", std::nullopt}, "Elvish"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.record.displayName(), c.expected) << c.record.language;
}

} // namespace
