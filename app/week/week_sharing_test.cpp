// A game master's week of homebrew shared: the compendium and the campaign exported through the
// screens and imported through the import menu on a fresh data folder must leave two stores of
// the same content; hostile twins of the files must be refused or reported with their reason and
// change nothing; and an import killed right after any save must leave whole records or none.

#include "app/week/week_sharing.h"

#include "app/content-codec/codec.h"
#include "app/content-codec/testing/committed_file.h"
#include "app/content-file/export/dnd_importer.h"
#include "app/content-file/import/campaign_import.h"
#include "app/content-file/records/dnd_import_batch.h"
#include "app/content-file/records/dnd_import_campaign.h"
#include "app/content-file/save/batch_save_chain.h"
#include "app/dm_screens/dm_screen_main_collection_vc.h"
#include "app/evening/evening_driving.h"
#include "app/evening/store_invariants.h"
#include "app/services/dm_screens/dm_screen_store.h"
#include "app/shell/main_table_vc.h"
#include "app/store/velmora_model.h"
#include "app/week/homebrew_week.h"
#include "app/week/store_comparison.h"
#include "app/week/testing/makers_store.h"
#include "platform/services/main_queue.h"
#include "platform/services/testing/hand_clock.h"
#include "platform/store/testing/store_walk.h"
#include "platform/ui/testing/view_finder.h"
#include "platform/ui/window.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace velmora::week {
namespace {

using evening::EveningProgram;
using evening::EveningStep;
using evening::EveningStepFailure;

constexpr const char* kStoreFile = "VelmoraDM.sqlite";

std::string fileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

using Json = nlohmann::ordered_json;

void fillMakersStore(EveningProgram& program) {
  const auto filled = testing::fillMakersStore(program, record::testing::corpusFile("batch-full.json"),
                                               record::testing::corpusFile("campaign-full.json"));
  ASSERT_TRUE(filled) << filled.error().message;
}

// ---- The comparison of two stores ----

// Two stores of the program's model side by side, each with the objects a case puts in it.
struct TwoStores {
  TwoStores() {
    for (auto* store : {&first, &second}) {
      auto opened =
          openVelmoraStore(folder.filePath(store == &first ? "a.sqlite" : "b.sqlite").toStdString());
      EXPECT_TRUE(opened) << opened.error().message;
      if (opened) *store = std::move(*opened);
    }
  }
  QTemporaryDir folder;
  std::unique_ptr<platform::store::PersistentContainer> first;
  std::unique_ptr<platform::store::PersistentContainer> second;
};

using Fill = std::function<void(platform::store::ObjectContext&)>;

CustomPSpell* spellIn(platform::store::ObjectContext& context, const std::string& name,
                      const std::string& range) {
  auto* spell = context.insert<CustomPSpell>();
  EXPECT_TRUE(spell->setName(name).ok());
  EXPECT_TRUE(spell->setRange(range).ok());
  return spell;
}

Session* sessionOf(platform::store::ObjectContext& context, const std::string& campaignName) {
  auto* campaign = context.insert<Campaign>();
  EXPECT_TRUE(campaign->setUserDefinedName(campaignName).ok());
  auto* session = context.insert<Session>();
  EXPECT_TRUE(session->setName(std::string("The Ford")).ok());
  EXPECT_TRUE(session->setCampaign(campaign).ok());
  return session;
}

// The campaign "Ashlands" with its own DM screen, whose option "Ash Weather" stands for the roll
// table of that name when `linked`; the screen's settings differ by `linked` too, as no file
// carries them.
void ashlandsScreen(platform::store::ObjectContext& context, bool linked) {
  auto* campaign = context.insert<Campaign>();
  EXPECT_TRUE(campaign->setUserDefinedName(std::string("Ashlands")).ok());
  auto* screen = context.insert<Screen>();
  EXPECT_TRUE(screen->setCampaign(campaign).ok());
  if (linked) EXPECT_TRUE(screen->setIsMain(false).ok());
  auto* tile = context.insert<CDMSRollTable>();
  EXPECT_TRUE(tile->setName(std::string("Ash Weather")).ok());
  auto* option = context.insert<ScreenOption>();
  EXPECT_TRUE(option->setName(std::string("Ash Weather")).ok());
  EXPECT_TRUE(option->setMainScreen(screen).ok());
  if (linked) EXPECT_TRUE(option->setCustomRollTable(tile).ok());
}

TEST(StoreComparison, EachDifferenceIsOneSentenceWhateverTheKeysAndOrder) {
  struct Case {
    const char* what;
    Fill first;
    Fill second;
    Compared compared;
    std::vector<std::string> differences;
  };
  const std::vector<Case> cases{
      {"the same objects stored in another order",
       [](auto& c) { spellIn(c, "Glow", "Self"), spellIn(c, "Fireball", "150 feet"); },
       [](auto& c) { spellIn(c, "Fireball", "150 feet"), spellIn(c, "Glow", "Self"); },
       Compared::everything,
       {}},
      {"an attribute changed",
       [](auto& c) { spellIn(c, "Fireball", "150 feet"); },
       [](auto& c) { spellIn(c, "Fireball", "15 feet"); },
       Compared::everything,
       {"the CustomPSpell \"Fireball\" has range \"150 feet\" in the first store and \"15 feet\" in the "
        "second"}},
      {"an object missing, another added",
       [](auto& c) { spellIn(c, "Glow", "Self"); },
       [](auto& c) { spellIn(c, "Gleam", "Self"); },
       Compared::everything,
       {"the second store has no CustomPSpell \"Glow\"",
        "the second store has a CustomPSpell \"Gleam\" that the first has not"}},
      {"one of two twins missing",
       [](auto& c) { spellIn(c, "Glow", "Self"), spellIn(c, "Glow", "Self"); },
       [](auto& c) { spellIn(c, "Glow", "Self"); },
       Compared::everything,
       {"the second store has no CustomPSpell \"Glow\""}},
      {"a link to another object",
       [](auto& c) { (void)sessionOf(c, "Tides"); },
       [](auto& c) {
         (void)sessionOf(c, "Ebb");
         auto* tides = c.template insert<Campaign>();
         EXPECT_TRUE(tides->setUserDefinedName(std::string("Tides")).ok());
       },
       Compared::everything,
       {"the Campaign \"Tides\" has sessions [Session \"The Ford\"] in the first store and [] in the second",
        "the second store has a Campaign \"Ebb\" that the first has not",
        "the Session \"The Ford\" has campaign Campaign \"Tides\" in the first store and Campaign \"Ebb\" in "
        "the "
        "second"}},
      {"a link, attributes alone compared",
       [](auto& c) { (void)sessionOf(c, "Tides"), (void)sessionOf(c, "Ebb"); },
       [](auto& c) {
         Session* session = sessionOf(c, "Tides");
         auto* ebb = c.template insert<Campaign>();
         EXPECT_TRUE(ebb->setUserDefinedName(std::string("Ebb")).ok());
         auto* other = c.template insert<Session>();
         EXPECT_TRUE(other->setName(*session->name()).ok());
       },
       Compared::attributes,
       {}},
      {"the saved filters and what only they hold",
       [](auto& c) {
         auto* filter = c.template insert<VLCDFilterMonsters>();
         EXPECT_TRUE(filter->setAlignment(c.template insert<CustomPAlignment>()).ok());
       },
       [](auto&) {},
       Compared::everything,
       {}},
      {"an empty text and no text, in an attribute and in a name",
       [](auto& c) {
         (void)sessionOf(c, "Tides");
         EXPECT_TRUE(c.template insert<CWToken>()->setWeb(c.template insert<CWWeb>()).ok());
       },
       [](auto& c) {
         EXPECT_TRUE(sessionOf(c, "Tides")->setAfterNote(std::string()).ok());
         auto* token = c.template insert<CWToken>();
         EXPECT_TRUE(token->setName(std::string()).ok());
         EXPECT_TRUE(token->setWeb(c.template insert<CWWeb>()).ok());
       },
       Compared::everything,
       {}},
      {"a character's empty scores and none; scores with something in them still count",
       [](auto& c) {
         auto* quill = c.template insert<CampaignCharacter>();
         EXPECT_TRUE(quill->setName(std::string("Quill")).ok());
       },
       [](auto& c) {
         auto* quill = c.template insert<CampaignCharacter>();
         EXPECT_TRUE(quill->setName(std::string("Quill")).ok());
         EXPECT_TRUE(quill->setStats(c.template insert<CampaignCharacterStats>()).ok());
         EXPECT_TRUE(quill->setSavingThrows(c.template insert<VLCDStats>()).ok());
         auto* strong = c.template insert<CampaignCharacterStats>();
         EXPECT_TRUE(strong->setStr(std::int16_t{16}).ok());
       },
       Compared::everything,
       {"the second store has a CampaignCharacterStats{str=16, dex=0, con=0, int=0, wis=0, chr=0, strMod=0, "
        "dexMod=0, conMod=0, intMod=0, wisMod=0, chrMod=0} that the first has not"}},
      {"the device's DM screen, its options and a tile's place on it",
       [](auto& c) {
         auto* screen = c.template insert<Screen>();
         EXPECT_TRUE(screen->setIsMain(true).ok());
         auto* tile = c.template insert<CDMSSimpleText>();
         EXPECT_TRUE(tile->setName(std::string("Harbour Rules")).ok());
         auto* option = c.template insert<ScreenOption>();
         EXPECT_TRUE(option->setName(std::string("Harbour Rules")).ok());
         EXPECT_TRUE(option->setMainScreen(screen).ok());
         EXPECT_TRUE(option->setCustomSimpleText(tile).ok());
       },
       [](auto& c) {
         auto* tile = c.template insert<CDMSSimpleText>();
         EXPECT_TRUE(tile->setName(std::string("Harbour Rules")).ok());
       },
       Compared::everything,
       {}},
      {"a campaign's DM screen, which its file carries, without its tile",
       [](auto& c) { ashlandsScreen(c, true); },
       [](auto& c) { ashlandsScreen(c, false); },
       Compared::everything,
       {"the ScreenOption \"Ash Weather\" has customRollTable CDMSRollTable \"Ash Weather\" in the first "
        "store and nothing in the second",
        "the CDMSRollTable \"Ash Weather\" has screenOptions [ScreenOption \"Ash Weather\"] in the first "
        "store and [] in the second"}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.what);
    TwoStores stores;
    ASSERT_TRUE(stores.first && stores.second);
    row.first(stores.first->viewContext());
    row.second(stores.second->viewContext());
    EXPECT_EQ(storeDifferences(stores.first->viewContext(), stores.second->viewContext(), row.compared),
              row.differences);
  }
}

// Each spell of the store file with each home-made class it names, as "spell : class".
std::vector<std::string> casterLinksIn(const std::filesystem::path& store) {
  auto opened = openVelmoraStore(store.string());
  if (!opened) return {"the store does not open: " + opened.error().message};
  auto spells = (*opened)->viewContext().fetch<CustomPSpell>(
      platform::store::FetchRequest{std::string(CustomPSpell::entityName())});
  if (!spells) return {"the spells cannot be read: " + spells.error().message};
  std::vector<std::string> links;
  for (CustomPSpell* spell : *spells)
    for (CustomPClass* caster : spell->customCasters())
      links.push_back(spell->name().value_or("") + " : " + caster->name().value_or(""));
  return links;
}

class WeekSharingTest : public ::testing::Test {
protected:
  WeekSharingTest() : folders_(root_.path().toStdString()) {}

  // The maker's program: its store filled, then the export half of the steps.
  void exportHalf() {
    EveningProgram program(folders_.first);
    evening::firstEveningSteps().front().run(program);
    fillMakersStore(program);
    if (HasFatalFailure()) return;
    runSteps(program, 0, kFirstFreshFolderStep);
  }

  // The friend's program on the fresh folder: the import half of the steps.
  void importHalf() {
    EveningProgram program(folders_.second);
    runSteps(program, kFirstFreshFolderStep, homebrewWeekSharingSteps().size());
  }

  void runSteps(EveningProgram& program, std::size_t first, std::size_t last) {
    try {
      runHomebrewWeekSharing(program, first, last, [](const EveningStep& step, double) {
        const std::vector<std::string> missing = step.check();
        EXPECT_TRUE(missing.empty()) << step.name << ": " << ::testing::PrintToString(missing);
      });
    } catch (const EveningStepFailure& failure) {
      FAIL() << failure.what();
    }
  }

  std::filesystem::path firstStore() const { return folders_.first / kStoreFile; }
  std::filesystem::path secondStore() const { return folders_.second / kStoreFile; }

  QTemporaryDir root_;
  SharingFolders folders_;
};

TEST_F(WeekSharingTest, TheSharedCompendiumAndCampaignImportIntoAFreshFolderAsTheSameContent) {
  exportHalf();
  ASSERT_FALSE(HasFatalFailure());
  importHalf();
  EXPECT_EQ(storeFileDifferences(firstStore(), secondStore()), std::vector<std::string>{});
  // The week's spell is cast by the week's own class, which the batch saves after its spells.
  const std::vector<std::string> links = casterLinksIn(secondStore());
  EXPECT_NE(std::ranges::find(links, "Tidewater spells : Tidewater classes"), links.end())
      << ::testing::PrintToString(links);
}

/// `turns` turns of the window's thread one after another, each taking `seconds` on `clock`.
void takeTurns(platform::services::testing::HandClock& clock, int turns, double seconds) {
  if (turns == 0) return;
  platform::services::MainQueue::main().async([&clock, turns, seconds] {
    clock.pass(seconds);
    takeTurns(clock, turns - 1, seconds);
  });
}

/// Once the import's progress shows, the turns of `takeTurns`; false in `watching` ends the watch.
void turnsOnceImporting(EveningProgram& program, platform::services::testing::HandClock& clock,
                        const std::shared_ptr<bool>& watching, int turns, double seconds) {
  constexpr double kLook = 0.05;
  platform::services::MainQueue::main().asyncAfter(kLook, [&program, &clock, watching, turns, seconds] {
    if (!*watching) return;
    program.window().layoutIfNeeded();
    if (platform::ui::input::findVisibleViewWithText(program.window(), "Importing!") == nullptr)
      return turnsOnceImporting(program, clock, watching, turns, seconds);
    *watching = false;
    takeTurns(clock, turns, seconds);
  });
}

// An import's gestures from "Yes" on are read as the window's turns: a long turn is told whole, but
// many short ones, the window free to answer between them, are no long gesture.
TEST_F(WeekSharingTest, TheImportAfterYesIsTimedByItsLongestTurnNotTheSumOfItsTurns) {
  struct Case {
    const char* what;
    int turns;
    double seconds;
    double slowestMilliseconds;
  };
  const std::vector<Case> cases{
      {"one long turn", 1, 0.07, 70},
      {"forty short turns", 40, 0.005, 5},
  };
  DnDImportBatch batch;
  for (const char* name : {"Frost Lance", "Frost Ward", "Frost Step"}) {
    auto spell =
        record::decodeFile<DnDImportCustomSpell>(record::testing::corpusFile("customSpell-blank.json"));
    ASSERT_TRUE(spell);
    spell->name = name;
    batch.spells.push_back(*spell);
  }
  const std::filesystem::path shared = folders_.shared / "Frost";
  std::filesystem::create_directories(shared);
  writeFile(shared / "Frost.quorin", DnDImporter::get(record::encode(batch)));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EveningProgram program(folders_.second / c.what);
    evening::firstEveningSteps().front().run(program); // the news read and closed
    // Nothing else takes time on this clock: the slowest gesture is what the turns made of it.
    platform::services::testing::HandClock clock;
    (void)program.takeGestureTimes();
    auto watching = std::make_shared<bool>(true);
    turnsOnceImporting(program, clock, watching, c.turns, c.seconds);
    try {
      (void)importSharedAgain(program, shared);
    } catch (const EveningStepFailure& failure) {
      ADD_FAILURE() << failure.what();
    }
    const bool neverImporting = std::exchange(*watching, false);
    EXPECT_FALSE(neverImporting) << "the import showed no progress";
    const std::vector<double> gestures = program.takeGestureTimes();
    ASSERT_FALSE(gestures.empty());
    EXPECT_NEAR(*std::ranges::max_element(gestures), c.slowestMilliseconds, 1e-6);
  }
}

// The maker, the week shared, makes new spells that the week's class (which casts from a list of its
// own) knows, and shares the compendium again; the friend, who holds the class from the first
// share, imports it: the two stores hold the same content again, every spell with the class that
// casts it, the new ones among them.
TEST_F(WeekSharingTest, TheCompendiumSharedAgainWithNewSpellsOfItsClassKeepsEveryCasterLink) {
  exportHalf();
  ASSERT_FALSE(HasFatalFailure());
  importHalf();
  ASSERT_EQ(storeFileDifferences(firstStore(), secondStore()), std::vector<std::string>{});
  const std::size_t linksBefore = casterLinksIn(firstStore()).size();
  const std::vector<std::string> newSpells{"Tidewater Surge", "Tidewater Ebb"};
  const std::filesystem::path again = folders_.shared.parent_path() / "shared again";
  try {
    {
      EveningProgram program(folders_.first);
      shareAgainWithNewSpells(program, newSpells, "Tidewater classes", again);
    }
    EveningProgram program(folders_.second);
    (void)importSharedAgain(program, again);
  } catch (const EveningStepFailure& failure) {
    FAIL() << failure.what();
  }
  for (const std::string& difference : storeFileDifferences(firstStore(), secondStore()))
    ADD_FAILURE() << difference;
  std::vector<std::string> makers = casterLinksIn(firstStore());
  std::vector<std::string> friends = casterLinksIn(secondStore());
  std::ranges::sort(makers);
  std::ranges::sort(friends);
  EXPECT_EQ(makers.size(), linksBefore + newSpells.size()) << ::testing::PrintToString(makers);
  EXPECT_EQ(friends, makers);
  for (const std::string& spell : newSpells)
    EXPECT_NE(std::ranges::find(friends, spell + " : Tidewater classes"), friends.end())
        << ::testing::PrintToString(friends);
}

// ---- Hostile twins ----

bool isCampaignFile(const Json& file) {
  return file.contains("customCampaignName");
}

// Every record of a file: the members of a batch's lists; a campaign and each member of its lists.
std::vector<Json*> recordsOf(Json& file) {
  std::vector<Json*> records;
  if (isCampaignFile(file)) records.push_back(&file);
  for (auto& [key, value] : file.items())
    if (value.is_array())
      for (Json& member : value)
        if (member.is_object()) records.push_back(&member);
  return records;
}

// The files that take a shared file's place, by name.
using TwinFiles = std::vector<std::pair<std::string, std::string>>;

TwinFiles truncated(const std::string& name, const std::string& text) {
  return {{name, text.substr(0, text.size() / 2)}};
}

// The first whole number of each record made wider than any stored field takes.
TwinFiles oversized(const std::string& name, const std::string& text) {
  Json file = Json::parse(text);
  for (Json* record : recordsOf(file))
    for (auto& [key, value] : record->items())
      if (value.is_number_integer()) {
        value = std::int64_t{1} << 40;
        break;
      }
  return {{name, file.dump()}};
}

// In a batch, the first record of each list given twice; a campaign file, one record, given twice.
TwinFiles repeated(const std::string& name, const std::string& text) {
  Json file = Json::parse(text);
  if (isCampaignFile(file)) return {{name, text}, {"Copy of " + name, text}};
  for (auto& [key, value] : file.items())
    if (value.is_array() && !value.empty()) value.push_back(Json(value.front()));
  return {{name, file.dump()}};
}

struct Twin {
  const char* kind;
  TwinFiles (*make)(const std::string& name, const std::string& text);
  /// What the program must have said of the twin files, each in one of the lines it showed.
  std::vector<std::string> reasons;
};

bool saysSomewhere(const std::vector<std::string>& said, const std::string& reason) {
  return std::ranges::any_of(
      said, [&reason](const std::string& line) { return line.find(reason) != std::string::npos; });
}

// Every shared file of `folders` replaced by each kind of hostile twin in turn and imported through
// the import menu on `program` (on the fresh folder): each twin is refused or reported with its
// reason and leaves the fresh store as the maker's.
void expectHostileTwinsChangeNothing(EveningProgram& program, const std::filesystem::path& root,
                                     const SharingFolders& folders) {
  const std::vector<Twin> twins{
      {"truncated",
       truncated,
       {"is not a content file that VelmoraDM can import: the file is not valid JSON"}},
      {"oversized",
       oversized,
       {"records were not imported", "does not fit the field",
        "Something went wrong trying to update this campaign"}},
      {"repeated", repeated, {"left out, an earlier", "You have successfully updated your campaign."}},
  };
  for (const Twin& twin : twins) {
    SCOPED_TRACE(twin.kind);
    const std::filesystem::path folder = root / twin.kind;
    std::filesystem::create_directories(folder);
    for (const auto& entry : std::filesystem::directory_iterator(folders.shared))
      for (const auto& [name, text] : twin.make(entry.path().filename().string(), fileText(entry.path())))
        writeFile(folder / name, text);
    std::vector<std::string> said;
    try {
      const PickedFiles picked = pickFilesToImport(program, folder);
      said = picked.refused;
      for (const std::string& name : picked.importable)
        for (const std::string& text : importListedFile(program, name))
          said.push_back(text);
      leaveImportMenu(program);
    } catch (const EveningStepFailure& failure) {
      ADD_FAILURE() << failure.what();
    }
    for (const std::string& reason : twin.reasons)
      EXPECT_TRUE(saysSomewhere(said, reason))
          << "no \"" << reason << "\" in " << ::testing::PrintToString(said);
    EXPECT_EQ(storeFileDifferences(folders.first / kStoreFile, folders.second / kStoreFile),
              std::vector<std::string>{});
  }
}

TEST_F(WeekSharingTest, HostileTwinsOfTheSharedFilesAreRefusedOrReportedAndChangeNothing) {
  exportHalf();
  ASSERT_FALSE(HasFatalFailure());
  EveningProgram program(folders_.second);
  runSteps(program, kFirstFreshFolderStep, homebrewWeekSharingSteps().size());
  ASSERT_EQ(storeFileDifferences(firstStore(), secondStore()), std::vector<std::string>{});
  expectHostileTwinsChangeNothing(program, root_.path().toStdString(), folders_);
}

// ---- The interrupted import ----

std::filesystem::path runnerProgram() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "velmora_interrupted_import_runner";
}

int runImportInChild(const std::filesystem::path& root) {
  std::string program = runnerProgram().string();
  std::string argument = root.string();
  std::vector<char*> argv{program.data(), argument.data(), nullptr};
  pid_t child = -1;
  if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  pid_t ended = -1;
  do {
    ended = waitpid(child, &status, 0);
  } while (ended < 0 && errno == EINTR);
  return ended == child ? status : -1;
}

std::vector<std::string> halfWrittenIn(const std::filesystem::path& store) {
  auto opened = openVelmoraStore(store.string());
  if (!opened) return {"the store does not open: " + opened.error().message};
  return evening::halfWrittenObjects((*opened)->viewContext());
}

// What is wrong with a store an import killed right after a save left, beside the maker's.
std::vector<std::string> interruptedImportProblems(const std::filesystem::path& store,
                                                   const std::filesystem::path& maker) {
  std::vector<std::string> problems;
  if (const std::string check = platform::store::testing::integrityCheck(store.string()); check != "ok")
    return {"SQLite's check of the file says " + check};
  for (const std::string& link : platform::store::testing::brokenLinks(store.string(), velmoraModel()))
    problems.push_back("broken link " + link);
  // Half-written by the program's promises, beyond what the shared content itself holds.
  const std::vector<std::string> shared = halfWrittenIn(maker);
  for (const std::string& half : halfWrittenIn(store))
    if (std::ranges::find(shared, half) == shared.end()) problems.push_back(half);
  // Every object that landed is whole: it has its equal, attribute for attribute, in the maker's.
  for (const std::string& difference : storeFileDifferences(maker, store, Compared::attributes))
    if (!difference.starts_with("the second store has no ")) problems.push_back(difference);
  return problems;
}

TEST_F(WeekSharingTest, AnImportKilledAfterAnySaveLeavesWholeRecordsOrNone) {
  exportHalf();
  ASSERT_FALSE(HasFatalFailure());
  const int status = runImportInChild(root_.path().toStdString());
  EXPECT_TRUE(status >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "the import ended with " << status;
  std::size_t points = 0;
  for (const auto& entry : std::filesystem::directory_iterator(root_.path().toStdString() + "/kept")) {
    ++points;
    for (const std::string& problem : interruptedImportProblems(entry.path() / kStoreFile, firstStore()))
      ADD_FAILURE() << "killed after " << entry.path().filename().string() << ": " << problem;
    std::filesystem::remove_all(entry.path());
  }
  EXPECT_GT(points, 0u);
  std::cout << points << " kill points tried\n";
  // The import that ran to its end holds the maker's content.
  EXPECT_EQ(storeFileDifferences(firstStore(), secondStore()), std::vector<std::string>{});
}

// What a main DM screen shows of the user's tiles, and how many built-in tiles it has.
struct MainScreenTiles {
  std::size_t builtIn = 0;
  /// By name; a PDF location's tile points into this device's library and is no file's.
  std::vector<std::string> shared;
};

MainScreenTiles mainScreenTiles() {
  MainScreenTiles tiles;
  Screen* screen = getMainScreen();
  if (screen == nullptr) return tiles;
  tiles.builtIn = getMainScreenStandardOptions().size();
  for (ScreenOption* option : getUserCreatedOptions(*screen))
    if (option->customPDFLocation() == nullptr) tiles.shared.push_back(option->name().value_or(""));
  std::ranges::sort(tiles.shared);
  return tiles;
}

void openDMScreen(EveningProgram& program) {
  evening::backHome(program);
  evening::tapBarItem(program, program.home().menuButton, "main menu");
  evening::tapText(program, "🗺 Screen");
  (void)evening::top<DMScreenMainCollectionVC>(program, "the DM screen");
  program.settle(1);
}

// ---- The whole week ----

// The whole week in one run: everything made through the screens on the maker's folder, shared
// from there, imported on a fresh folder; the two stores must hold the same content, the
// campaign's DM screen with the week's tiles on it among them. The main DM screen is the device's
// own and no file carries it: opened on the fresh folder, it must show every shared tile. Then the
// hostile twins of the week's own files change nothing.
TEST_F(WeekSharingTest, TheWeekMadeThroughTheScreensComesBackWholeOnAFreshFolder) {
  MainScreenTiles makers;
  {
    EveningProgram program(folders_.first);
    try {
      runHomebrewWeek(program, [](const EveningStep& step, double) {
        const std::vector<std::string> missing = step.check();
        EXPECT_TRUE(missing.empty()) << step.name << ": " << ::testing::PrintToString(missing);
      });
    } catch (const EveningStepFailure& failure) {
      FAIL() << failure.what();
    }
    runSteps(program, 0, kFirstFreshFolderStep);
    makers = mainScreenTiles();
  }
  ASSERT_FALSE(HasFailure());
  EXPECT_FALSE(makers.shared.empty()) << "the week made no tile";
  {
    EveningProgram program(folders_.second);
    runSteps(program, kFirstFreshFolderStep, homebrewWeekSharingSteps().size());
    try {
      openDMScreen(program);
    } catch (const EveningStepFailure& failure) {
      ADD_FAILURE() << failure.what();
    }
    const MainScreenTiles fresh = mainScreenTiles();
    EXPECT_EQ(fresh.shared, makers.shared);
    EXPECT_EQ(fresh.builtIn, makers.builtIn);
    // Each on a line of its own: a week holds hundreds of objects.
    const std::vector<std::string> differences = storeFileDifferences(firstStore(), secondStore());
    for (const std::string& difference : differences)
      ADD_FAILURE() << difference;
    if (differences.empty()) expectHostileTwinsChangeNothing(program, root_.path().toStdString(), folders_);
  }
}

} // namespace
} // namespace velmora::week
