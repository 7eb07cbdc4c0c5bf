#include "framework/rules/dnd_books.h"

#include "framework/rules/case_table.h"

#include "framework/look/du_di_vozar.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/support/match_rule.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace quorin {

namespace {

/// The header gradient of a book, top colour first.
struct CoverColors {
  DuDIvozar::Case top;
  DuDIvozar::Case bottom;
  /// Taken off each 0-255 component of `bottom`.
  int bottomDarkenedBy;
};

constexpr CoverColors kNavyCover{DuDIvozar::paladinNavyBlue, DuDIvozar::paladinNavyBlue, 30};
constexpr CoverColors kPurpleCover{DuDIvozar::warlockPurple, DuDIvozar::wizardBluePurple, 0};
constexpr CoverColors kRedCover{DuDIvozar::quorinRed, DuDIvozar::barbarianCrimson, 0};

/// Books without a cover of their own show the publisher's wizard, which is also every book's icon.
constexpr ZiVUzeri::Case kNoCover = ZiVUzeri::wizard;

struct BookRow {
  std::string_view rawValue;
  /// Empty when the title is the readable raw value.
  std::string_view fixedProper;
  std::string_view subtitle;
  std::string_view short_;
  ZiVUzeri::Case cover;
  CoverColors colors;
};

constexpr std::string_view kAdventure = "Adventure";
constexpr std::string_view kSourcebook = "Sourcebook";
constexpr std::string_view kEssentials = "Essentials";
constexpr std::string_view kDungeonMastersTool = "Dungeon Master's Tool";
constexpr std::string_view kNewest = "Newest";

// Indexed by DnDBooks::Case. The titles are stored forms: keep them letter for letter.
constexpr std::array<BookRow, 60> kRows{{
    {"journeysThroughTheRadiantCitadel", "Journeys through the Radiant Citadel", kAdventure, "JttRC",
     ZiVUzeri::journeysThroughTheRadiantCitadel, kRedCover},
    {"monstersOfTheMultiverse", "Monsters of the Multiverse", "", "", ZiVUzeri::monstersOfTheMultiverse,
     kRedCover},
    {"callOfTheNetherdeep", "Call of the Netherdeep", "", "", ZiVUzeri::callOfTheNetherdeep, kRedCover},
    {"strixhavenACurriculumOfChaos", "Strixhaven : A Curriculum of Chaos", "", "",
     ZiVUzeri::strixhavenACurriculumOfChaos, kRedCover},
    {"fizbansTreasuryOfDragons", "Fizban's Treasury of Dragons", "", "", ZiVUzeri::fizbansTreasuryOfDragons,
     kRedCover},
    {"theWildBeyondTheWitchlight", "The Wild Beyond The Witchlight", "", "",
     ZiVUzeri::theWildBeyondTheWitchlight, kRedCover},
    {"vanRichtensGuideToRavenloft", "Van Richten's Guide to Ravenloft", "", "",
     ZiVUzeri::vanRichtensGuideToRavenloft, kNavyCover},
    {"playersHandbook", "Player's Handbook", kEssentials, "PHB", ZiVUzeri::playersHandbook, kRedCover},
    {"xanatharsGuideToEverything", "Xanathar's Guide To Everything", kEssentials, "", kNoCover, kRedCover},
    {"swordCoastAdventurersGuide", "Sword Coast Adventurer's Guide", kSourcebook, "", kNoCover, kRedCover},
    {"monsterManual", "", kDungeonMastersTool, "MM", kNoCover, kPurpleCover},
    {"systemReferenceDocument", "", "", "SRD", kNoCover, kRedCover},
    {"basicRulesDocument", "", "", "", kNoCover, kRedCover},
    {"dungeonMastersGuide", "Dungeon Master's Guide", kDungeonMastersTool, "", kNoCover, kPurpleCover},
    {"acquisitionsIncorporated", "", kSourcebook, "", kNoCover, kRedCover},
    {"eberronRisingFromTheLastWar", "Eberron : Rising from the Last War", kSourcebook, "", kNoCover,
     kRedCover},
    {"guildmastersGuideToRavnica", "Guildmasters' Guide to Ravnica", kSourcebook, "", kNoCover, kRedCover},
    {"mordenkainensTomeOfFoes", "Mordenkainen's Tome of Foes", kSourcebook, "", kNoCover, kRedCover},
    {"theTortlePackage", "", kSourcebook, "", kNoCover, kRedCover},
    {"volosGuideToMonsters", "Volo's Guide to Monsters", kSourcebook, "", kNoCover, kRedCover},
    {"wayfindersGuideToEberron", "Wayfinder's Guide to Eberron", kSourcebook, "", kNoCover, kRedCover},
    {"baldursGateDescentIntoAvernus", "Baldur's Gate : Descent into Avernus", kAdventure, "", kNoCover,
     kNavyCover},
    {"curseOfStrahd", "Curse of Strahd", kAdventure, "", kNoCover, kNavyCover},
    {"dragonOfIcespirePeak", "Dragon of Icespire Peak", kAdventure, "", kNoCover, kNavyCover},
    {"ghostsOfSaltmarsh", "Ghosts of Saltmarsh", kAdventure, "", kNoCover, kNavyCover},
    {"hoardOfTheDragonQueen", "Hoard of the Dragon Queen", kAdventure, "", kNoCover, kNavyCover},
    {"lostMineOfPhandelver", "Lost Mine of Phandelver", kAdventure, "", kNoCover, kNavyCover},
    {"outOfTheAbyss", "Out of the Abyss", kAdventure, "", kNoCover, kNavyCover},
    {"princesOfTheApocalypse", "Princes of the Apocalypse", kAdventure, "", kNoCover, kNavyCover},
    {"riseOfTiamat", "Rise of Tiamat", kAdventure, "", kNoCover, kNavyCover},
    {"stormKingsThunder", "Storm King's Thunder", kAdventure, "", kNoCover, kNavyCover},
    {"talesFromTheYawningPortal", "Tales from the Yawning Portal", kAdventure, "", kNoCover, kNavyCover},
    {"tombOfAnnihilation", "Tomb of Annihiliation", kAdventure, "", kNoCover, kNavyCover},
    {"dragonHeist", "", kAdventure, "", kNoCover, kNavyCover},
    {"dungeonOfTheMadMage", "Dungeon of the Mad Mage", kAdventure, "", kNoCover, kNavyCover},
    {"playersCompanion", "Player's Companion", "", "", kNoCover, kRedCover},
    {"explorersGuideToWildemount", "Explorer's Guide to Wildemount", "", "",
     ZiVUzeri::explorersGuideToWildmount, kRedCover},
    {"elementalEvilPlayersCompanion", "Elemental Evil Player's Companion", "", "", kNoCover, kRedCover},
    {"icewindDaleRimeOfTheFrostmaiden", "Icewind Dale : Rime of the Frostmaiden", "", "",
     ZiVUzeri::icewindDaleRimeOfTheFrostmaiden, kRedCover},
    {"mythicOdysseysOfTheros", "Mythic Odysseys of Theros", "", "", ZiVUzeri::mythicOdysseysOfTheros,
     kRedCover},
    {"tashasCauldronOfEverything", "Tasha's Cauldron of Everything", "", "",
     ZiVUzeri::tashasCauldronOfEverything, kRedCover},
    {"oneGrungAbove", "", kSourcebook, "", kNoCover, kRedCover},
    {"candlekeepMysteries", "", "", "", ZiVUzeri::candlekeepMysteries, kNavyCover},
    {"spelljammerAdventuresInSpace", "Spelljammer: Adventures in Space", kSourcebook, "SAiS", kNoCover,
     kRedCover},
    {"boosAstralMenagerie", "Boo's Astral Menagerie", kSourcebook, "", kNoCover, kRedCover},
    {"astralAdventurersGuide", "Astral Adventurer's Guide", kSourcebook, "", kNoCover, kRedCover},
    {"lightOfXaryxis", "Light of Xaryxis", kAdventure, "", kNoCover, kRedCover},
    {"dragonlanceShadowOfTheDragonQueen", "Dragonlance: Shadow of the Dragon Queen", "", "",
     ZiVUzeri::dragonlanceShadowOfTheDragonQueen, kRedCover},
    {"dragonsOfStormwreckIsle", "Dragons of Stormwreck Isle", "", "", kNoCover, kRedCover},
    {"keysFromTheGoldenVault", "Keys from the Golden Vault", "", "", ZiVUzeri::keysFromTheGoldenVault,
     kRedCover},
    {"bigbyPresentsGloryOfTheGiants", "Bigby Presents: Glory of the Giants", kNewest, "", kNoCover,
     kRedCover},
    {"phandelverAndBelowTheShatteredObelisk", "Phandelver and Below: The Shattered Obelisk", kNewest, "",
     kNoCover, kRedCover},
    {"planescapeAdventuresInTheMultiverse", "Planescape: Adventures in the Multiverse", kNewest, "", kNoCover,
     kRedCover},
    {"bookOfManyThings", "Book of Many Things", kNewest, "", kNoCover, kRedCover},
    {"vecnaEveOfRuin", "Vecna: Eve of Ruin", kAdventure, "", kNoCover, kRedCover},
    {"questsFromTheInfiniteStaircase", "Quests from the Infinite Staircase", "", "", kNoCover, kRedCover},
    {"playersHandbook2024", "Player's Handbook 2024", kSourcebook, "", kNoCover, kRedCover},
    {"dungeonMastersGuide2024", "Dungeon Master's Guide 2024", kDungeonMastersTool, "", kNoCover, kRedCover},
    {"monsterManual2024", "Monster Manual 2024", kDungeonMastersTool, "", kNoCover, kRedCover},
    {"none", "", "", "", kNoCover, kRedCover},
}};
static_assert(kRows.size() == static_cast<std::size_t>(DnDBooks::none) + 1, "one row per case");

// Records written before the title was corrected still carry these texts.
constexpr std::string_view kMisspeltApocalypseTitle = "Princes of the Apocalyse";
constexpr std::string_view kMisspeltApocalypseKey = "princesOfTheApocalyse";

const BookRow& rowOf(DnDBooks book) {
  return kRows[static_cast<std::size_t>(book.value())];
}

} // namespace

std::string DnDBooks::rawValue() const {
  return std::string(rowOf(*this).rawValue);
}

std::optional<DnDBooks> DnDBooks::fromRawValue(std::string_view raw) {
  return caseWithRawValue<DnDBooks>(raw);
}

const std::vector<DnDBooks>& DnDBooks::allCases() {
  static const std::vector<DnDBooks> cases = casesInDeclarationOrder<DnDBooks>(kRows.size());
  return cases;
}

std::string DnDBooks::proper() const {
  const BookRow& row = rowOf(*this);
  return row.fixedProper.empty() ? readableFromKey(row.rawValue) : std::string(row.fixedProper);
}

std::string DnDBooks::subtitle() const {
  return std::string(rowOf(*this).subtitle);
}

std::string DnDBooks::short_() const {
  return std::string(rowOf(*this).short_);
}

platform::graphics::Image DnDBooks::cover() const {
  return ZiVUzeri(rowOf(*this).cover).icon();
}

platform::graphics::Image DnDBooks::icon() const {
  return ZiVUzeri(ZiVUzeri::wizard).icon();
}

std::vector<platform::graphics::Color> DnDBooks::colors() const {
  const CoverColors& colors = rowOf(*this).colors;
  return {DuDIvozar(colors.top).color(), DuDIvozar(colors.bottom).color().darkened(colors.bottomDarkenedBy)};
}

std::vector<std::string> DnDBooks::actions::allNames() const {
  std::vector<std::string> names;
  names.reserve(kRows.size());
  for (DnDBooks book : constants::all())
    names.push_back(book.proper());
  return names;
}

std::optional<DnDBooks> DnDBooks::actions::getBookFrom(const std::optional<std::string>& string) const {
  if (!string) return std::nullopt;
  const std::string text = preparedForMatch(*string, MatchRule::trimmed);
  if (text == preparedForMatch(kMisspeltApocalypseTitle, MatchRule::trimmed) ||
      text == preparedForMatch(kMisspeltApocalypseKey, MatchRule::trimmed)) {
    return princesOfTheApocalypse;
  }
  for (DnDBooks book : allCases()) {
    if (preparedForMatch(book.proper(), MatchRule::trimmed) == text ||
        preparedForMatch(book.rawValue(), MatchRule::trimmed) == text) {
      return book;
    }
  }
  return std::nullopt;
}

const std::vector<DnDBooks>& DnDBooks::constants::all() {
  static const std::vector<DnDBooks> sorted = [] {
    std::vector<DnDBooks> books = allCases();
    std::stable_sort(books.begin(), books.end(), [](DnDBooks lhs, DnDBooks rhs) {
      return platform::foundation::nfcCompare(lhs.proper(), rhs.proper()) < 0;
    });
    return books;
  }();
  return sorted;
}

const std::vector<DnDBooks>& DnDBooks::constants::standard() {
  static const std::vector<DnDBooks> books = [] {
    std::vector<DnDBooks> kept = all();
    std::erase(kept, DnDBooks(none));
    return kept;
  }();
  return books;
}

} // namespace quorin
