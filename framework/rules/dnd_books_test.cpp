/*
 * Pins the book table and the calls that read it: titles, raw values, subtitles, abbreviations,
 * sort order, text lookup, header colours and cover images. The title table lists the books in
 * declaration order and is compared with allCases(); the colour test relies on that order too,
 * because it picks one group by position. Colours are compared as 0-255 components and covers as
 * pixels, so a changed palette entry or picture shows up here as well as a changed book row.
 */
#include "framework/rules/dnd_books.h"

#include "framework/look/zi_vu_zeri.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <utility>

namespace quorin {
namespace {

using Book = DnDBooks;

// Titles are stored forms: every one is pinned here, in declaration order.
const struct {
  Book book;
  // Compared letter for letter, so odd spacing and spelling belong to the expected text: "Eberron
  // : Rising from the Last War" has a blank before its colon, "Spelljammer: Adventures in Space"
  // has none.
  const char* title;
} kTitles[] = {
    {Book::journeysThroughTheRadiantCitadel, "Journeys through the Radiant Citadel"},
    {Book::monstersOfTheMultiverse, "Monsters of the Multiverse"},
    {Book::callOfTheNetherdeep, "Call of the Netherdeep"},
    {Book::strixhavenACurriculumOfChaos, "Strixhaven : A Curriculum of Chaos"},
    {Book::fizbansTreasuryOfDragons, "Fizban's Treasury of Dragons"},
    {Book::theWildBeyondTheWitchlight, "The Wild Beyond The Witchlight"},
    {Book::vanRichtensGuideToRavenloft, "Van Richten's Guide to Ravenloft"},
    {Book::playersHandbook, "Player's Handbook"},
    {Book::xanatharsGuideToEverything, "Xanathar's Guide To Everything"},
    {Book::swordCoastAdventurersGuide, "Sword Coast Adventurer's Guide"},
    {Book::monsterManual, "Monster Manual"},
    {Book::systemReferenceDocument, "System Reference Document"},
    {Book::basicRulesDocument, "Basic Rules Document"},
    {Book::dungeonMastersGuide, "Dungeon Master's Guide"},
    {Book::acquisitionsIncorporated, "Acquisitions Incorporated"},
    {Book::eberronRisingFromTheLastWar, "Eberron : Rising from the Last War"},
    {Book::guildmastersGuideToRavnica, "Guildmasters' Guide to Ravnica"},
    {Book::mordenkainensTomeOfFoes, "Mordenkainen's Tome of Foes"},
    {Book::theTortlePackage, "The Tortle Package"},
    {Book::volosGuideToMonsters, "Volo's Guide to Monsters"},
    {Book::wayfindersGuideToEberron, "Wayfinder's Guide to Eberron"},
    {Book::baldursGateDescentIntoAvernus, "Baldur's Gate : Descent into Avernus"},
    {Book::curseOfStrahd, "Curse of Strahd"},
    {Book::dragonOfIcespirePeak, "Dragon of Icespire Peak"},
    {Book::ghostsOfSaltmarsh, "Ghosts of Saltmarsh"},
    {Book::hoardOfTheDragonQueen, "Hoard of the Dragon Queen"},
    {Book::lostMineOfPhandelver, "Lost Mine of Phandelver"},
    {Book::outOfTheAbyss, "Out of the Abyss"},
    {Book::princesOfTheApocalypse, "Princes of the Apocalypse"},
    {Book::riseOfTiamat, "Rise of Tiamat"},
    {Book::stormKingsThunder, "Storm King's Thunder"},
    {Book::talesFromTheYawningPortal, "Tales from the Yawning Portal"},
    {Book::tombOfAnnihilation, "Tomb of Annihiliation"},
    {Book::dragonHeist, "Dragon Heist"},
    {Book::dungeonOfTheMadMage, "Dungeon of the Mad Mage"},
    {Book::playersCompanion, "Player's Companion"},
    {Book::explorersGuideToWildemount, "Explorer's Guide to Wildemount"},
    {Book::elementalEvilPlayersCompanion, "Elemental Evil Player's Companion"},
    {Book::icewindDaleRimeOfTheFrostmaiden, "Icewind Dale : Rime of the Frostmaiden"},
    {Book::mythicOdysseysOfTheros, "Mythic Odysseys of Theros"},
    {Book::tashasCauldronOfEverything, "Tasha's Cauldron of Everything"},
    {Book::oneGrungAbove, "One Grung Above"},
    {Book::candlekeepMysteries, "Candlekeep Mysteries"},
    {Book::spelljammerAdventuresInSpace, "Spelljammer: Adventures in Space"},
    {Book::boosAstralMenagerie, "Boo's Astral Menagerie"},
    {Book::astralAdventurersGuide, "Astral Adventurer's Guide"},
    {Book::lightOfXaryxis, "Light of Xaryxis"},
    {Book::dragonlanceShadowOfTheDragonQueen, "Dragonlance: Shadow of the Dragon Queen"},
    {Book::dragonsOfStormwreckIsle, "Dragons of Stormwreck Isle"},
    {Book::keysFromTheGoldenVault, "Keys from the Golden Vault"},
    {Book::bigbyPresentsGloryOfTheGiants, "Bigby Presents: Glory of the Giants"},
    {Book::phandelverAndBelowTheShatteredObelisk, "Phandelver and Below: The Shattered Obelisk"},
    {Book::planescapeAdventuresInTheMultiverse, "Planescape: Adventures in the Multiverse"},
    {Book::bookOfManyThings, "Book of Many Things"},
    {Book::vecnaEveOfRuin, "Vecna: Eve of Ruin"},
    {Book::questsFromTheInfiniteStaircase, "Quests from the Infinite Staircase"},
    {Book::playersHandbook2024, "Player's Handbook 2024"},
    {Book::dungeonMastersGuide2024, "Dungeon Master's Guide 2024"},
    {Book::monsterManual2024, "Monster Manual 2024"},
    {Book::none, "None"},
};

TEST(DnDBooksTest, DeclarationOrderTitlesAndRawValues) {
  const auto& cases = Book::allCases();
  // Both counts are fatal checks, because the loop indexes the two lists with the same position. A
  // new book needs a row in the title table and a new count here.
  ASSERT_EQ(cases.size(), 60u);
  ASSERT_EQ(std::size(kTitles), 60u);
  for (std::size_t position = 0; position < cases.size(); ++position) {
    const Book book = kTitles[position].book;
    EXPECT_EQ(cases[position], book) << position;
    EXPECT_EQ(book.proper(), kTitles[position].title);
    // The way back from raw value to case must end at the same book, which would fail for the
    // later of two books sharing a raw value if the first one were found.
    EXPECT_EQ(Book::fromRawValue(book.rawValue()), book);
  }
  // The raw value is spelt correctly while the title is "Tomb of Annihiliation". The two texts are
  // separate, so neither can be derived from the other.
  EXPECT_EQ(Book(Book::tombOfAnnihilation).rawValue(), "tombOfAnnihilation");
  EXPECT_EQ(Book(Book::playersHandbook2024).rawValue(), "playersHandbook2024");
  // fromRawValue takes neither titles nor other letter case; getBookFrom does both.
  EXPECT_EQ(Book::fromRawValue("Player's Handbook"), std::nullopt);
  EXPECT_EQ(Book::fromRawValue("playershandbook"), std::nullopt);
  EXPECT_EQ(Book::fromRawValue("none"), Book::none);
}

TEST(DnDBooksTest, SubtitlesAndAbbreviations) {
  // A sample of the books that covers the five subtitle labels, books with a label but no
  // abbreviation, the reverse case "SRD", and books with neither.
  const struct {
    Book book;
    const char* subtitle;
    const char* short_;
  } rows[] = {
      {Book::journeysThroughTheRadiantCitadel, "Adventure", "JttRC"},
      {Book::monstersOfTheMultiverse, "", ""},
      {Book::playersHandbook, "Essentials", "PHB"},
      {Book::xanatharsGuideToEverything, "Essentials", ""},
      {Book::monsterManual, "Dungeon Master's Tool", "MM"},
      {Book::systemReferenceDocument, "", "SRD"},
      {Book::dungeonMastersGuide, "Dungeon Master's Tool", ""},
      {Book::theTortlePackage, "Sourcebook", ""},
      {Book::dungeonOfTheMadMage, "Adventure", ""},
      {Book::candlekeepMysteries, "", ""},
      {Book::spelljammerAdventuresInSpace, "Sourcebook", "SAiS"},
      {Book::lightOfXaryxis, "Adventure", ""},
      {Book::bookOfManyThings, "Newest", ""},
      {Book::vecnaEveOfRuin, "Adventure", ""},
      {Book::playersHandbook2024, "Sourcebook", ""},
      {Book::monsterManual2024, "Dungeon Master's Tool", ""},
      {Book::none, "", ""},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(Book(row.book).subtitle(), row.subtitle) << Book(row.book).rawValue();
    EXPECT_EQ(Book(row.book).short_(), row.short_) << Book(row.book).rawValue();
  }
}

TEST(DnDBooksTest, AllIsSortedByTitleAndStandardDropsNone) {
  const auto& all = Book::constants::all();
  const auto names = Book::actions().allNames();
  // Fatal, because the loop below reads both lists by position.
  ASSERT_EQ(all.size(), 60u);
  ASSERT_EQ(names.size(), 60u);
  for (std::size_t position = 0; position < all.size(); ++position) {
    // Titles and books run in parallel, so a position in allNames() can be used to pick the book
    // from all().
    EXPECT_EQ(names[position], all[position].proper());
  }
  // The order is checked with the platform's NFC comparison, the same kind of comparison that
  // sorts the list.
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), platform::foundation::NfcLess()));
  // The two ends are pinned as literal titles, so a change in the comparison itself is noticed
  // even when sorting and checking still agree.
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 4),
            (std::vector<std::string>{"Acquisitions Incorporated", "Astral Adventurer's Guide",
                                      "Baldur's Gate : Descent into Avernus", "Basic Rules Document"}));
  EXPECT_EQ(names.back(), "Xanathar's Guide To Everything");

  // A title that is not in the list gives 60, one past the last position.
  const auto positionOf = [&](const std::string& title) {
    return std::find(names.begin(), names.end(), title) - names.begin();
  };
  // Runs of direct neighbours where the order is easy to get wrong. A shorter title comes before
  // one that extends it, as with "Monster Manual" and "Monster Manual 2024". A blank sorts before
  // a letter, so "Dragon of Icespire Peak" precedes "Dragonlance". "None" is sorted like a title,
  // between "Mythic Odysseys of Theros" and "One Grung Above", and is not moved to an end.
  const std::vector<std::string> runs[] = {
      {"Monster Manual", "Monster Manual 2024", "Monsters of the Multiverse", "Mordenkainen's Tome of Foes",
       "Mythic Odysseys of Theros", "None", "One Grung Above"},
      {"Dungeon Master's Guide", "Dungeon Master's Guide 2024", "Dungeon of the Mad Mage"},
      {"Dragon Heist", "Dragon of Icespire Peak", "Dragonlance: Shadow of the Dragon Queen",
       "Dragons of Stormwreck Isle"},
  };
  for (const auto& run : runs) {
    // Starts at 1 because each step compares a title with the one before it.
    for (std::size_t step = 1; step < run.size(); ++step) {
      // Demands a distance of exactly one, so a book that slips in between two of these titles
      // fails the test as well as a swapped pair.
      EXPECT_EQ(positionOf(run[step - 1]) + 1, positionOf(run[step])) << run[step];
    }
  }

  const auto& standard = Book::constants::standard();
  ASSERT_EQ(standard.size(), 59u);
  EXPECT_EQ(std::count(standard.begin(), standard.end(), Book(Book::none)), 0);
  // Erasing `none` from a copy of the full list gives the expected result, which shows that
  // standard() keeps the sorted order and loses nothing else.
  std::vector<Book> withoutNone = all;
  std::erase(withoutNone, Book(Book::none));
  EXPECT_EQ(standard, withoutNone);
}

TEST(DnDBooksTest, GetBookFromTrimsAndIgnoresCase) {
  // Outer blanks and letter case are ignored, but the rest must match exactly: a missing blank
  // before a colon, a dropped apostrophe or a curly one finds nothing. The misspelt "Apocalyse" is
  // accepted beside the correct title, while for the tomb the stored slip is the title and the
  // correct "Tomb of Annihilation" finds nothing. Abbreviations are not names. Blank text gives no
  // book, whereas "none" gives the case `none`.
  const struct {
    std::optional<std::string> text;
    std::optional<Book> expected;
  } cases[] = {
      {"  Player's Handbook \n", Book::playersHandbook},
      {"PLAYERSHANDBOOK2024", Book::playersHandbook2024},
      {"Player's Handbook 2024", Book::playersHandbook2024},
      {"Princes of the Apocalyse", Book::princesOfTheApocalypse},
      {"princesofTheApocalyse", Book::princesOfTheApocalypse},
      {" PRINCES OF THE APOCALYSE\t", Book::princesOfTheApocalypse},
      {"Princes of the Apocalypse", Book::princesOfTheApocalypse},
      {"Tomb of Annihilation", std::nullopt},
      {"Tomb of Annihiliation", Book::tombOfAnnihilation},
      {"tombOfAnnihilation", Book::tombOfAnnihilation},
      {"Strixhaven : A Curriculum of Chaos", Book::strixhavenACurriculumOfChaos},
      {"Strixhaven: A Curriculum of Chaos", std::nullopt},
      {"monster manual", Book::monsterManual},
      {"PHB", std::nullopt},
      {"Players Handbook", std::nullopt},
      {"Player\u2019s Handbook", std::nullopt},
      {"none", Book::none},
      {"None", Book::none},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const auto& entry : cases) {
    EXPECT_EQ(Book::actions().getBookFrom(entry.text), entry.expected) << entry.text.value_or("(none)");
  }
}

// The lookup keeps the first book to claim a folded name. If a new book's title or raw value
// equalled an earlier one apart from letter case, the later book would read back as the earlier
// one and fail here.
TEST(DnDBooksTest, EveryTitleAndRawValueReadsBack) {
  for (Book book : Book::allCases()) {
    EXPECT_EQ(Book::actions().getBookFrom(book.proper()), book) << book.proper();
    EXPECT_EQ(Book::actions().getBookFrom(book.rawValue()), book) << book.rawValue();
  }
}

using BookRgb = std::array<int, 3>;

// Gives the components as an array, which compares as a whole and prints on failure. Alpha is left
// out and checked separately.
BookRgb bookRgbOf(const platform::graphics::Color& color) {
  return {color.red255(), color.green255(), color.blue255()};
}

// The header colours come in three groups: blue for Ravenloft, Candlekeep and the adventures from
// Baldur's Gate to the Mad Mage (the lower one 30 darker), purple for the two Dungeon Master's
// books, red for everything else.
TEST(DnDBooksTest, HeaderColoursByGroup) {
  // The blue pair is one colour darkened by 30 in each component: 51, 119, 204 becomes 21, 89,
  // 174. The purple and red pairs use two different colours.
  const std::pair<BookRgb, BookRgb> blue{{51, 119, 204}, {21, 89, 174}};
  const std::pair<BookRgb, BookRgb> purple{{112, 45, 158}, {74, 52, 161}};
  const std::pair<BookRgb, BookRgb> red{{182, 36, 13}, {195, 62, 55}};
  // Ravenloft and Candlekeep stand outside the run of positions 21 to 34, so they are named one by
  // one. The 2024 editions of the two purple books fall through to red.
  const auto expectedFor = [&](Book book, std::size_t position) {
    if (book == Book::vanRichtensGuideToRavenloft || book == Book::candlekeepMysteries) return blue;
    if (position >= 21 && position <= 34) return blue;
    if (book == Book::monsterManual || book == Book::dungeonMastersGuide) return purple;
    return red;
  };
  // These two checks anchor the position range. A book inserted before or inside the run shifts an
  // end and stops the test here, before it reports wrong colours for books that merely moved.
  ASSERT_EQ(Book::allCases()[21], Book::baldursGateDescentIntoAvernus);
  ASSERT_EQ(Book::allCases()[34], Book::dungeonOfTheMadMage);
  for (std::size_t position = 0; position < Book::allCases().size(); ++position) {
    const Book book = Book::allCases()[position];
    const std::vector<platform::graphics::Color> colors = book.colors();
    // Fatal, because colors[0] and colors[1] are read next.
    ASSERT_EQ(colors.size(), 2u) << book.rawValue();
    const auto [top, bottom] = expectedFor(book, position);
    EXPECT_EQ(bookRgbOf(colors[0]), top) << book.rawValue();
    EXPECT_EQ(bookRgbOf(colors[1]), bottom) << book.rawValue();
    EXPECT_EQ(colors[0].alpha(), 1.0) << book.rawValue();
    EXPECT_EQ(colors[1].alpha(), 1.0) << book.rawValue();
  }
}

// Covers are compared by their pixels with the image of the expected icon. Adventures whose art
// the icon set holds for campaigns (Curse of Strahd, ...) still show the wizard as their cover.
TEST(DnDBooksTest, CoversAndIcons) {
  // The 15 books with art of their own; a book missing from this map is expected to show the
  // wizard. The key is the plain enum value, which std::map can order. The Wildemount entry joins
  // two names that are spelt differently.
  const std::map<Book::Case, ZiVUzeri> ownCovers{
      {Book::journeysThroughTheRadiantCitadel, ZiVUzeri::journeysThroughTheRadiantCitadel},
      {Book::monstersOfTheMultiverse, ZiVUzeri::monstersOfTheMultiverse},
      {Book::callOfTheNetherdeep, ZiVUzeri::callOfTheNetherdeep},
      {Book::strixhavenACurriculumOfChaos, ZiVUzeri::strixhavenACurriculumOfChaos},
      {Book::fizbansTreasuryOfDragons, ZiVUzeri::fizbansTreasuryOfDragons},
      {Book::theWildBeyondTheWitchlight, ZiVUzeri::theWildBeyondTheWitchlight},
      {Book::vanRichtensGuideToRavenloft, ZiVUzeri::vanRichtensGuideToRavenloft},
      {Book::playersHandbook, ZiVUzeri::playersHandbook},
      {Book::explorersGuideToWildemount, ZiVUzeri::explorersGuideToWildmount},
      {Book::icewindDaleRimeOfTheFrostmaiden, ZiVUzeri::icewindDaleRimeOfTheFrostmaiden},
      {Book::mythicOdysseysOfTheros, ZiVUzeri::mythicOdysseysOfTheros},
      {Book::tashasCauldronOfEverything, ZiVUzeri::tashasCauldronOfEverything},
      {Book::candlekeepMysteries, ZiVUzeri::candlekeepMysteries},
      {Book::dragonlanceShadowOfTheDragonQueen, ZiVUzeri::dragonlanceShadowOfTheDragonQueen},
      {Book::keysFromTheGoldenVault, ZiVUzeri::keysFromTheGoldenVault},
  };
  // Created before the first icon is requested, so the check at the end covers the loading of
  // every image used here.
  platform::foundation::LogCapture log;
  const QImage wizard = ZiVUzeri(ZiVUzeri::wizard).icon().pixels();
  // Two null images compare equal, so without this check missing wizard art could pass the
  // comparisons below.
  ASSERT_FALSE(wizard.isNull());
  for (Book book : Book::allCases()) {
    const auto own = ownCovers.find(book.value());
    const ZiVUzeri expected = own == ownCovers.end() ? ZiVUzeri(ZiVUzeri::wizard) : own->second;
    const QImage cover = book.cover().pixels();
    EXPECT_TRUE(cover == expected.icon().pixels()) << book.rawValue() << " shows " << expected.rawValue();
    if (own != ownCovers.end()) {
      // The comparison above takes both sides from the icon set and would still hold if an entry
      // there showed the wizard picture. This catches a book whose own art is really the wizard.
      EXPECT_FALSE(cover == wizard) << book.rawValue();
    }
    // The icon does not follow the cover: a book with its own art has the wizard here too.
    EXPECT_TRUE(book.icon().pixels() == wizard) << book.rawValue();
  }
  // An image that loads with a logged complaint fails the test even when its pixels match.
  EXPECT_TRUE(log.lines().empty());
}

} // namespace
} // namespace quorin
