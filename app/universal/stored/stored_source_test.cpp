/*
 * Writes sources and dice into a scoped store and reads them back, checking both the raw record
 * values and the rebuilt models. Source records come either from `createCDSource` or from direct
 * setter calls, which lets reading be tested on values chosen apart from the writer. Each test
 * opens its own `ScopedStore` before it creates a record, since the functions under test take no
 * context and use the shared one.
 */
#include "app/universal/stored/stored_source.h"

#include "app/store/stored_dice.h"
#include "app/store/testing/scoped_store.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace quorin;
using velmora::testing::ScopedStore;

TEST(StoredSource, EverySourceFieldComesBackExceptTheEndPage) {
  ScopedStore store;
  struct Case {
    const char* name;
    std::optional<DnDBooks> book;
    std::optional<std::int64_t> page;
    std::optional<std::string> customName;
    std::optional<std::string> link;
    std::optional<DnDSourceType> sourceType;
  };
  // The cases vary which fields are absent. Page -3 shows that a negative page survives the trip,
  // so a reader must not treat every page below 1 as missing.
  const Case cases[] = {
      {"book and page", DnDBooks::playersHandbook, 235, std::nullopt, std::nullopt, DnDSourceType::canon},
      {"custom name and link", std::nullopt, 12, "Tavern notes", "https://example.org",
       DnDSourceType::homebrew},
      {"quorin", std::nullopt, std::nullopt, std::nullopt, std::nullopt, DnDSourceType::quorin},
      {"unearthed arcana", DnDBooks::systemReferenceDocument, -3, std::nullopt, std::nullopt,
       DnDSourceType::unearthedArcana},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    VLSource source(c.book, c.page, c.customName, c.link, c.sourceType);
    // Set on every case so that the loss is visible: 300 goes in and `nullopt` must come back.
    source.endPage = 300;
    const auto back = velmora::getSourceFrom(velmora::createCDSource(source));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->book, c.book);
    EXPECT_EQ(back->page, c.page);
    EXPECT_EQ(back->customName, c.customName);
    EXPECT_EQ(back->link, c.link);
    EXPECT_EQ(back->sourceType, c.sourceType);
    EXPECT_EQ(back->endPage, std::nullopt);
  }
}

TEST(StoredSource, AnEmptySourceIsStoredWithTheNoValueFormsAndReadsBackEmpty) {
  ScopedStore store;
  const auto* stored = velmora::createCDSource(VLSource());
  EXPECT_EQ(stored->book(), std::optional<std::string>(""));
  // The lowest 16-bit value marks "no page"; it is the same value as `VLSource::kNoStoredPage`
  // used when writing.
  EXPECT_EQ(stored->page(), -32768);
  EXPECT_EQ(stored->sourceType(), std::nullopt);
  EXPECT_EQ(stored->customName(), std::nullopt);
  EXPECT_EQ(velmora::getSourceFrom(stored)->description(), VLSource().description());
}

// Sets the record's fields directly, so the test covers only reading: page 0, empty texts, an
// unknown title and an unknown origin are all accepted by the setters and dropped when read.
TEST(StoredSource, StoredOddsAndEndsReadAsAbsent) {
  ScopedStore store;
  auto* stored = store.context().insert<velmora::VLCDSource>();
  EXPECT_TRUE(stored->setPage(0).ok());
  EXPECT_TRUE(stored->setCustomName(std::string()).ok());
  EXPECT_TRUE(stored->setLink(std::string()).ok());
  EXPECT_TRUE(stored->setBook(std::string("A Book Nobody Wrote")).ok());
  EXPECT_TRUE(stored->setSourceType(std::string("bootleg")).ok());
  const auto back = velmora::getSourceFrom(stored);
  EXPECT_EQ(back->page, std::nullopt);
  EXPECT_EQ(back->customName, std::nullopt);
  EXPECT_EQ(back->link, std::nullopt);
  EXPECT_EQ(back->book, std::nullopt);
  EXPECT_EQ(back->sourceType, std::nullopt);
  // Display names and any letter case are read as well as raw values.
  EXPECT_TRUE(stored->setSourceType(std::string("Unearthed Arcana")).ok());
  EXPECT_EQ(velmora::getSourceFrom(stored)->sourceType, DnDSourceType::unearthedArcana);
}

TEST(StoredSource, NoRecordOrADeletedOneGivesAnEmptySource) {
  ScopedStore store;
  const auto missing = velmora::getSourceFrom(nullptr);
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(missing->description(), VLSource().description());

  // Saved first, so that the deletion applies to a record already in the store. The pointer is
  // then read again without another save, and must give the same description as an empty source.
  auto* stored = velmora::createCDSource(VLSource(DnDBooks::playersHandbook, DnDSourceType::canon));
  ASSERT_TRUE(store.context().save().ok());
  ASSERT_TRUE(store.context().deleteObject(stored).ok());
  EXPECT_EQ(velmora::getSourceFrom(stored)->description(), VLSource().description());
}

// 70000 is above 32767, the largest 16-bit value. It must become the "no page" value and not wrap
// around to 4464 (70000 - 65536), which would read back as a believable page.
TEST(StoredSource, APageBeyondSixteenBitsIsStoredAsNoPage) {
  ScopedStore store;
  const VLSource source(DnDBooks::playersHandbook, 70000, std::nullopt, std::nullopt);
  EXPECT_EQ(velmora::createCDSource(source)->page(), VLSource::kNoStoredPage);
}

TEST(StoredDice, PlainDiceKeepCountFacesAndBase) {
  ScopedStore store;
  const auto* withBase = velmora::createCDDice(VLDice(2, 8, 3));
  EXPECT_EQ(withBase->num(), 2);
  EXPECT_EQ(withBase->type(), 8);
  EXPECT_EQ(withBase->base(), 3);
  EXPECT_EQ(withBase->mods(), nullptr);
  // Dice made without a base must come back with the base absent, not as 0.
  const auto back = velmora::getDiceRollFrom(velmora::createCDDice(VLDice(1, 4)));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->dice->num, 1);
  EXPECT_EQ(back->dice->type, 4);
  EXPECT_EQ(back->dice->base, std::nullopt);
}

} // namespace
