#include "framework/rules/dnd_books.h"

#include "framework/rules/case_table.h"

#include "framework/models/text_helpers.h"
#include "framework/rules/match_rule.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace quorin {

namespace {

struct BookRow {
  std::string_view rawValue;
  /// Empty when the title is the readable raw value.
  std::string_view fixedProper;
  std::string_view subtitle;
  std::string_view short_;
};

constexpr std::string_view kAdventure = "Adventure";
constexpr std::string_view kSourcebook = "Sourcebook";
constexpr std::string_view kEssentials = "Essentials";
constexpr std::string_view kDungeonMastersTool = "Dungeon Master's Tool";
constexpr std::string_view kNewest = "Newest";

// Indexed by DnDBooks::Case. The titles are stored forms: keep them letter for letter.
constexpr std::array<BookRow, 60> kRows{{
    {"journeysThroughTheRadiantCitadel", "Journeys through the Radiant Citadel", kAdventure, "JttRC"},
    {"monstersOfTheMultiverse", "Monsters of the Multiverse", "", ""},
    {"callOfTheNetherdeep", "Call of the Netherdeep", "", ""},
    {"strixhavenACurriculumOfChaos", "Strixhaven : A Curriculum of Chaos", "", ""},
    {"fizbansTreasuryOfDragons", "Fizban's Treasury of Dragons", "", ""},
    {"theWildBeyondTheWitchlight", "The Wild Beyond The Witchlight", "", ""},
    {"vanRichtensGuideToRavenloft", "Van Richten's Guide to Ravenloft", "", ""},
    {"playersHandbook", "Player's Handbook", kEssentials, "PHB"},
    {"xanatharsGuideToEverything", "Xanathar's Guide To Everything", kEssentials, ""},
    {"swordCoastAdventurersGuide", "Sword Coast Adventurer's Guide", kSourcebook, ""},
    {"monsterManual", "", kDungeonMastersTool, "MM"},
    {"systemReferenceDocument", "", "", "SRD"},
    {"basicRulesDocument", "", "", ""},
    {"dungeonMastersGuide", "Dungeon Master's Guide", kDungeonMastersTool, ""},
    {"acquisitionsIncorporated", "", kSourcebook, ""},
    {"eberronRisingFromTheLastWar", "Eberron : Rising from the Last War", kSourcebook, ""},
    {"guildmastersGuideToRavnica", "Guildmasters' Guide to Ravnica", kSourcebook, ""},
    {"mordenkainensTomeOfFoes", "Mordenkainen's Tome of Foes", kSourcebook, ""},
    {"theTortlePackage", "", kSourcebook, ""},
    {"volosGuideToMonsters", "Volo's Guide to Monsters", kSourcebook, ""},
    {"wayfindersGuideToEberron", "Wayfinder's Guide to Eberron", kSourcebook, ""},
    {"baldursGateDescentIntoAvernus", "Baldur's Gate : Descent into Avernus", kAdventure, ""},
    {"curseOfStrahd", "Curse of Strahd", kAdventure, ""},
    {"dragonOfIcespirePeak", "Dragon of Icespire Peak", kAdventure, ""},
    {"ghostsOfSaltmarsh", "Ghosts of Saltmarsh", kAdventure, ""},
    {"hoardOfTheDragonQueen", "Hoard of the Dragon Queen", kAdventure, ""},
    {"lostMineOfPhandelver", "Lost Mine of Phandelver", kAdventure, ""},
    {"outOfTheAbyss", "Out of the Abyss", kAdventure, ""},
    {"princesOfTheApocalypse", "Princes of the Apocalypse", kAdventure, ""},
    {"riseOfTiamat", "Rise of Tiamat", kAdventure, ""},
    {"stormKingsThunder", "Storm King's Thunder", kAdventure, ""},
    {"talesFromTheYawningPortal", "Tales from the Yawning Portal", kAdventure, ""},
    {"tombOfAnnihilation", "Tomb of Annihiliation", kAdventure, ""},
    {"dragonHeist", "", kAdventure, ""},
    {"dungeonOfTheMadMage", "Dungeon of the Mad Mage", kAdventure, ""},
    {"playersCompanion", "Player's Companion", "", ""},
    {"explorersGuideToWildemount", "Explorer's Guide to Wildemount", "", ""},
    {"elementalEvilPlayersCompanion", "Elemental Evil Player's Companion", "", ""},
    {"icewindDaleRimeOfTheFrostmaiden", "Icewind Dale : Rime of the Frostmaiden", "", ""},
    {"mythicOdysseysOfTheros", "Mythic Odysseys of Theros", "", ""},
    {"tashasCauldronOfEverything", "Tasha's Cauldron of Everything", "", ""},
    {"oneGrungAbove", "", kSourcebook, ""},
    {"candlekeepMysteries", "", "", ""},
    {"spelljammerAdventuresInSpace", "Spelljammer: Adventures in Space", kSourcebook, "SAiS"},
    {"boosAstralMenagerie", "Boo's Astral Menagerie", kSourcebook, ""},
    {"astralAdventurersGuide", "Astral Adventurer's Guide", kSourcebook, ""},
    {"lightOfXaryxis", "Light of Xaryxis", kAdventure, ""},
    {"dragonlanceShadowOfTheDragonQueen", "Dragonlance: Shadow of the Dragon Queen", "", ""},
    {"dragonsOfStormwreckIsle", "Dragons of Stormwreck Isle", "", ""},
    {"keysFromTheGoldenVault", "Keys from the Golden Vault", "", ""},
    {"bigbyPresentsGloryOfTheGiants", "Bigby Presents: Glory of the Giants", kNewest, ""},
    {"phandelverAndBelowTheShatteredObelisk", "Phandelver and Below: The Shattered Obelisk", kNewest, ""},
    {"planescapeAdventuresInTheMultiverse", "Planescape: Adventures in the Multiverse", kNewest, ""},
    {"bookOfManyThings", "Book of Many Things", kNewest, ""},
    {"vecnaEveOfRuin", "Vecna: Eve of Ruin", kAdventure, ""},
    {"questsFromTheInfiniteStaircase", "Quests from the Infinite Staircase", "", ""},
    {"playersHandbook2024", "Player's Handbook 2024", kSourcebook, ""},
    {"dungeonMastersGuide2024", "Dungeon Master's Guide 2024", kDungeonMastersTool, ""},
    {"monsterManual2024", "Monster Manual 2024", kDungeonMastersTool, ""},
    {"none", "", "", ""},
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
