/*
 * Checks a content source from three sides: what its constructors keep, the texts it produces, and
 * how it survives its two stored forms. Most rules are given as tables of inputs and expected
 * results that one loop runs through. The record tests feed stored values back through
 * `fromStored` and compare the text before and after. The settings test saves twice into the same
 * defaults, so the second half relies on what the first one left there.
 */
#include "framework/models/vl_source.h"

#include "platform/foundation/log.h"
#include "platform/foundation/user_defaults.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quorin {
namespace {

using platform::foundation::LogCapture;
using platform::foundation::ScopedUserDefaults;
using Page = std::optional<std::int64_t>;
using Text = std::optional<std::string>;
using MaybeBook = std::optional<DnDBooks>;
using MaybeSourceType = std::optional<DnDSourceType>;

// Pages 0, -3 and 40000 go through both forms of the long constructor. Only 0 turns into an absent
// page; 40000 is kept here although it would not fit the 16-bit record, because that limit belongs
// to `storedPage()`.
TEST(VLSourceTest, InitialisersNormaliseOnlyAZeroPage) {
  struct Case {
    Page page;
    Page expected;
  };
  const std::vector<Case> cases{
      {std::nullopt, std::nullopt}, {0, std::nullopt}, {-3, -3}, {235, 235}, {40000, 40000},
  };
  for (const Case& c : cases) {
    // With four arguments the origin falls back to its default, absent.
    const VLSource fourFields(DnDBooks::playersHandbook, c.page, std::nullopt, std::nullopt);
    EXPECT_EQ(fourFields.page, c.expected);
    const VLSource fiveFields(std::nullopt, c.page, "Tome", std::nullopt, DnDSourceType::homebrew);
    EXPECT_EQ(fiveFields.page, c.expected);
    EXPECT_EQ(fiveFields.sourceType, DnDSourceType::homebrew);
    EXPECT_EQ(fiveFields.endPage, std::nullopt);
  }

  const VLSource builtIn(DnDBooks::systemReferenceDocument, DnDSourceType::canon);
  EXPECT_EQ(builtIn.book, DnDBooks::systemReferenceDocument);
  EXPECT_EQ(builtIn.sourceType, DnDSourceType::canon);
  // Each optional is tested for presence, not for its value, so even a page of 0 would count as
  // set here.
  EXPECT_FALSE(builtIn.page || builtIn.customName || builtIn.link || builtIn.endPage);

  const VLSource empty;
  EXPECT_FALSE(empty.book || empty.page || empty.customName || empty.link || empty.endPage ||
               empty.sourceType);
}

// The rows cover each line alone and in combination, because a line break may stand only between
// two lines that are present. With page 12, no book and no name, the place line shrinks to "pg.
// 12".
TEST(VLSourceTest, ReadableJoinsOriginPlaceAndLink) {
  struct Case {
    MaybeBook book;
    Page page;
    Text customName;
    Text link;
    MaybeSourceType type;
    std::string expected;
  };
  const std::vector<Case> cases{
      {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, ""},
      {DnDBooks::playersHandbook, 235, std::nullopt, std::nullopt, DnDSourceType::canon,
       "Canon\r\nPlayer's Handbook pg. 235"},
      {DnDBooks::playersHandbook, -3, std::nullopt, std::nullopt, std::nullopt, "Player's Handbook pg. -3"},
      {DnDBooks::playersHandbook, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
       "Player's Handbook"},
      // A book hides the custom name.
      {DnDBooks::monsterManual, 12, "Homebrew Tome", std::nullopt, std::nullopt, "Monster Manual pg. 12"},
      {std::nullopt, 12, "Homebrew Tome", std::nullopt, DnDSourceType::homebrew,
       "Homebrew\r\nHomebrew Tome pg. 12"},
      {std::nullopt, std::nullopt, "Homebrew Tome", std::nullopt, std::nullopt, "Homebrew Tome"},
      {std::nullopt, 12, std::nullopt, std::nullopt, std::nullopt, "pg. 12"},
      // A link alone has no leading line break.
      {std::nullopt, std::nullopt, std::nullopt, "https://example.org/x", std::nullopt,
       "https://example.org/x"},
      {std::nullopt, std::nullopt, std::nullopt, "see notes", DnDSourceType::unearthedArcana,
       "Unearthed Arcana\r\nsee notes"},
      {DnDBooks::playersHandbook, 7, std::nullopt, "ref", DnDSourceType::quorin,
       "Quorin\r\nPlayer's Handbook pg. 7\r\nref"},
  };
  for (const Case& c : cases) {
    const VLSource source(c.book, c.page, c.customName, c.link, c.type);
    // The description names the fields that were set, which identifies the failing row better than
    // the expected text does.
    EXPECT_EQ(source.readable(), c.expected) << source.description();
  }
}

TEST(VLSourceTest, ReadableTreatsAZeroPageSetDirectlyAsNoPageAndIgnoresEndPage) {
  VLSource source;
  // Assigning the field goes round the constructor, so the 0 really is stored and `readable()` has
  // to skip it itself.
  source.page = 0;
  EXPECT_EQ(source.readable(), "");
  source.customName = "Tome";
  EXPECT_EQ(source.readable(), "Tome");

  const VLSource withBook(DnDBooks::playersHandbook, 235, std::nullopt, std::nullopt);
  // The reference text comes from a source that differs only in having no `endPage`, so the
  // comparison isolates that one field.
  const std::string before = withBook.readable();
  VLSource ranged(DnDBooks::playersHandbook, 235, std::nullopt, std::nullopt);
  ranged.endPage = 240;
  EXPECT_EQ(ranged.readable(), before);
}

TEST(VLSourceTest, OriginQueries) {
  struct Case {
    MaybeSourceType type;
    bool homebrew;
    bool quorin;
  };
  const std::vector<Case> cases{
      {std::nullopt, false, false},
      {DnDSourceType::canon, false, false},
      {DnDSourceType::unearthedArcana, false, false},
      {DnDSourceType::homebrew, true, false},
      {DnDSourceType::quorin, false, true},
  };
  // The absent origin is a row of its own: it must answer false to both questions rather than
  // count as either kind.
  for (const Case& c : cases) {
    VLSource source;
    source.sourceType = c.type;
    EXPECT_EQ(source.isHomebrew(), c.homebrew);
    EXPECT_EQ(source.isQuorinOriginal(), c.quorin);
  }
}

// The custom name is absent and leaves no trace between page and link. `endPage` does appear here,
// unlike in `readable()`.
TEST(VLSourceTest, DescriptionListsPresentFieldsInOrder) {
  EXPECT_EQ(VLSource().description(), "{}");
  VLSource source(DnDBooks::playersHandbook, 235, std::nullopt, "x", DnDSourceType::canon);
  source.endPage = 240;
  EXPECT_EQ(source.description(),
            "{book: playersHandbook, page: 235, link: x, endPage: 240, sourceType: canon}");
}

// A current record must come back unchanged, and records with an older title spelling or a display
// name as origin must still be understood.
TEST(VLSourceStoredFormTest, RecordRoundTripsAndKeepsOldSpellings) {
  const VLSource original(DnDBooks::xanatharsGuideToEverything, 12, "ignored", "https://x",
                          DnDSourceType::canon);
  EXPECT_EQ(original.storedBook(), DnDBooks(DnDBooks::xanatharsGuideToEverything).proper());
  EXPECT_EQ(original.storedPage(), 12);
  EXPECT_EQ(original.storedSourceType(), "canon");
  // Dereferencing the stored page is valid because 12 fits the record; for a refused page the
  // optional would be empty.
  const auto back = VLSource::fromStored(original.storedBook(), *original.storedPage(), original.customName,
                                         original.link, original.storedSourceType());
  EXPECT_EQ(back->readable(), original.readable());
  // The book hides the custom name in the readable text, so equal texts do not prove that the name
  // survived. It needs a check of its own.
  EXPECT_EQ(back->customName, "ignored");

  // The title is deliberately misspelt and the origin is given by its display name, not the raw
  // value "unearthedArcana". Correcting either string would remove the case under test.
  const auto legacy = VLSource::fromStored("Princes of the Apocalyse", VLSource::kNoStoredPage, std::nullopt,
                                           std::nullopt, "Unearthed Arcana");
  EXPECT_EQ(legacy->book, DnDBooks::princesOfTheApocalypse);
  EXPECT_EQ(legacy->sourceType, DnDSourceType::unearthedArcana);
  EXPECT_EQ(legacy->page, std::nullopt);

  // The empty text is what `storedBook()` writes for a missing book, so it has to read back as
  // absent.
  const auto noBook = VLSource::fromStored("", 0, "Tome", std::nullopt, std::nullopt);
  EXPECT_EQ(noBook->book, std::nullopt);
  EXPECT_EQ(noBook->page, std::nullopt); // a stored 0 is no page as well
  EXPECT_EQ(noBook->sourceType, std::nullopt);
  EXPECT_EQ(VLSource().storedBook(), "");
  EXPECT_EQ(VLSource().storedSourceType(), std::nullopt);
}

TEST(VLSourceStoredFormTest, StoredPageRefusesPagesOutsideSixteenBits) {
  struct Case {
    Page page;
    std::optional<std::int16_t> expected;
  };
  // The range is one short at the lower end: -32768 is the mark for "no page", so a real page of
  // that number is refused, while -32767 still fits. At the upper end 32767 fits and 32768 does
  // not.
  const std::vector<Case> cases{
      {std::nullopt, -32768},
      {1, 1},
      {-3, -3},
      {32767, 32767},
      {-32767, -32767},
      {-32768, std::nullopt},
      {32768, std::nullopt},
      {1'000'000, std::nullopt},
  };
  for (const Case& c : cases) {
    VLSource source;
    source.page = c.page;
    // The 0 in the message merely stands for an absent page; no row uses page 0.
    EXPECT_EQ(source.storedPage(), c.expected) << (c.page ? *c.page : 0);
  }
}

TEST(VLSourceStoredFormTest, CreationDefaultRoundTripsThroughTheSettings) {
  ScopedUserDefaults scoped;
  // Created before the first save, so that the final check on the log covers both saves and both
  // reads.
  LogCapture capture;
  const VLSource chosen(std::nullopt, 12, "Homebrew Tome", "https://example.org",
                        DnDSourceType::unearthedArcana);
  chosen.saveAsCreationDefault();
  // The type is kept by its display name, the book by its title.
  EXPECT_EQ(scoped.defaults().stringForKey("CCDSourceType"), "Unearthed Arcana");
  // The chosen source has no book, and its key must be missing rather than hold an empty title.
  EXPECT_EQ(scoped.defaults().object("CCDSourceBook"), std::nullopt);
  const auto remembered = VLSource::creationDefault();
  EXPECT_EQ(remembered->readable(), chosen.readable());
  EXPECT_EQ(remembered->sourceType, DnDSourceType::unearthedArcana);

  // Saving a source with fewer fields removes the keys of the absent ones.
  const VLSource bookOnly(DnDBooks::playersHandbook, DnDSourceType::canon);
  // Page 12, the name and the link from the first save are still in the settings at this point. If
  // they stayed, the remembered default would mix two sources.
  bookOnly.saveAsCreationDefault();
  EXPECT_EQ(scoped.defaults().object("CCDSourcePage"), std::nullopt);
  EXPECT_EQ(scoped.defaults().object("CCDSourceOtherName"), std::nullopt);
  EXPECT_EQ(scoped.defaults().stringForKey("CCDSourceBook"), "Player's Handbook");
  const auto back = VLSource::creationDefault();
  EXPECT_EQ(back->book, DnDBooks::playersHandbook);
  EXPECT_EQ(back->page, std::nullopt);
  // The missing third line also shows that the earlier link is gone.
  EXPECT_EQ(back->readable(), "Canon\r\nPlayer's Handbook");
  // The keys of fields left empty are missing by design: reading them is no fault to report.
  EXPECT_EQ(capture.lines(), std::vector<std::string>{});
}

} // namespace
} // namespace quorin
