/*
 * Drives the real program through one import while other saves land around it, and later judges
 * the data folder that a kill leaves behind. killPlanOf turns a seed into an import and an
 * optional close of the window, and runKillScenario acts it out, with a turn watch making further
 * saves through OtherSaves or closing the window. Progress goes to the journal only after the fact
 * it states, so a kill can leave the store ahead of the journal. KillJournal::of reads those lines
 * back into flags and highest numbers, and killedFolderProblems launches the program again and
 * compares its store with them. storeKillFixture has to have filled the folder before the scenario
 * runs, because the session is looked up by name.
 */
#include "app/crash_recovery/kill_scenario.h"

#include "app/campaigns/creator/new_campaign_draft.h"
#include "app/campaigns/notes/session_note_type.h"
#include "app/content-file/save/import_under_way.h"
#include "app/content-file/save/record_save.h"
#include "app/crash_recovery/recovery_scenarios.h"
#include "app/driving/program_driving.h"
#include "app/evening/evening_driving.h"
#include "app/evening/first_evening.h"
#include "app/evening/store_invariants.h"
#include "app/services/initiative/initiative_participant.h"
#include "app/services/initiative/participant_store.h"
#include "app/shell/app_delegate.h"
#include "app/store/core_data_stack.h"
#include "app/store/fetches/stored_content_fetches.h"
#include "app/store/store_edit.h"
#include "app/store/velmora_model.h"
#include "app/universal/notes/note_rich_text.h"
#include "app/writers/spell_writers.h"
#include "framework/ui/vl_search_alert.h"
#include "framework/ui/vl_search_alert_view.h"
#include "platform/foundation/log.h"
#include "platform/services/open_url_dispatcher.h"
#include "platform/services/testing/turn_watch.h"
#include "platform/store/testing/store_walk.h"
#include "platform/ui/application.h"
#include "platform/ui/label.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/testing/view_finder.h"
#include "platform/ui/window.h"

#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <random>
#include <stdexcept>
#include <thread>

namespace velmora::evening {

namespace {

using namespace kill_fixture;

constexpr const char* kIntroductions = "Introductions";
// Both name prefixes end in a space so that a number can follow directly. The saves write them,
// and the check after the kill reads the note's number back through the same prefix, giving 7 for
// "Kill note 7".
constexpr std::string_view kNotePrefix = "Kill note ";
constexpr std::string_view kSpellPrefix = "Kill Spell ";
// The journal's lines: a stage reached, or a save stored ("saved") or held for the import's end.
constexpr std::string_view kSaved = "saved ";
constexpr std::string_view kHeld = "held ";
// The stage lines are compared whole when the journal is read, unlike "saved " and "held ", which
// are prefixes with the save's description after them.
constexpr const char* kReady = "ready";
constexpr const char* kImportBegun = "import begun";
constexpr const char* kImportStored = "import stored";
constexpr const char* kCloseAnyway = "close anyway";
constexpr const char* kAskedOnceStored = "asked once the import was stored";
constexpr const char* kQuitDone = "quit done";
// The chance that a turn of the import (or a pause after it) saves something else.
constexpr double kSaveChance = 0.3;

// Looked up afresh on each call instead of being kept. The throw ends the runner with exit code 1,
// while in killedFolderProblems it is caught and becomes a failed next launch.
Session* notesSession() {
  Campaign* campaign = campaignNamed(kSessionCampaign);
  Session* session = campaign != nullptr ? sessionNamed(*campaign, kIntroductions) : nullptr;
  if (session == nullptr) throw std::runtime_error("the fixture's session is missing");
  return session;
}

/// The number after `prefix` in `text`; 0 when `text` does not start with it.
std::size_t numberAfter(std::string_view prefix, std::string_view text) {
  // A missing prefix gives 0, which the journal also uses for "none stored". With the prefix
  // present, digits must follow it, or std::stoul throws.
  if (!text.starts_with(prefix)) return 0;
  return static_cast<std::size_t>(std::stoul(std::string(text.substr(prefix.size()))));
}

bool visible(EveningProgram& program, std::string_view text) {
  return platform::ui::input::findVisibleViewWithText(program.window(), text) != nullptr;
}

// `absent` and `whole` are the two outcomes a kill may leave. `partial` covers everything else,
// including contents that fit neither state.
enum class ImportState : std::uint8_t { absent, whole, partial };

std::size_t countNamed(const std::vector<std::string>& names, std::string_view prefix) {
  return static_cast<std::size_t>(
      std::ranges::count_if(names, [prefix](const std::string& name) { return name.starts_with(prefix); }));
}

/// The class of the preview's row with every spell of its list naming it, or none of them.
ImportState classState() {
  // Counts alone are not enough: with one Tidewarden and 30 Tide Spells stored but only 29 linked
  // from the class, the answer is still `partial`. `absent` needs both the class and its spells to
  // be gone, so spells left without a class are `partial` too.
  const std::vector<CustomPClass*> classes = getCustomClasses();
  std::vector<std::string> names;
  for (CustomPSpell* spell : getCustomSpells())
    names.push_back(spell->name().value_or(""));
  const std::size_t spells = countNamed(names, "Tide Spell ");
  if (classes.empty() && spells == 0) return ImportState::absent;
  if (classes.size() != 1 || classes.front()->name() != kClass || spells != kClassSpells ||
      classes.front()->spells().size() != kClassSpells)
    return ImportState::partial;
  return ImportState::whole;
}

/// How much of the import the store of the running program holds: a batch's spells, or the
/// updated campaign's characters (the guests before, the newcomers after).
ImportState importState(KilledImport import) {
  // For a batch, 0 Frost Spells is `absent`, 40 is `whole` and 17 would be `partial`. Other spells
  // do not disturb the count, since the scenario's own are named with a different prefix.
  std::vector<std::string> names;
  if (import == KilledImport::batch) {
    for (CustomPSpell* spell : getCustomSpells())
      names.push_back(spell->name().value_or(""));
    const std::size_t imported = countNamed(names, "Frost Spell ");
    if (imported == 0) return ImportState::absent;
    return imported == kBatchSpells ? ImportState::whole : ImportState::partial;
  }
  if (import == KilledImport::recordFromPreview) return classState();
  const Campaign* campaign = campaignNamed(kUpdatedCampaign);
  // The updated campaign is in the folder before the import starts, so its absence means that the
  // update broke it, not that nothing was imported.
  if (campaign == nullptr) return ImportState::partial;
  for (const CampaignCharacter* character : campaign->characters())
    names.push_back(character->name().value_or(""));
  const std::size_t guests = countNamed(names, "Guest ");
  const std::size_t newcomers = countNamed(names, "Newcomer ");
  // The total is checked along with the prefix so that a mixture is caught: 128 guests and 1
  // newcomer make 129 names, which matches neither state.
  if (names.size() == kGuests && guests == kGuests) return ImportState::absent;
  if (names.size() == kNewcomers && newcomers == kNewcomers) return ImportState::whole;
  return ImportState::partial;
}

// The other saves, each made as its screen makes it and journalled once it is in the file: at
// once when the store took it, at the import's end when it was held for it.
class OtherSaves {
public:
  // The generator is held by reference and shared with runKillScenario, so choosing a save and
  // choosing the number of closing pauses draw from one sequence.
  OtherSaves(SaveJournal& journal, std::mt19937_64& random) : journal_(journal), random_(random) {}

  void maybeOne() {
    if (std::bernoulli_distribution(kSaveChance)(random_)) one();
  }

  void one() {
    platform::store::ObjectContext& context = CoreDataStack::persistentContainer().viewContext();
    // Read before the save is made, because it decides how the save is journalled: a save made
    // during other work on the context is noted as held, any other as saved.
    const bool held = context.inOtherWork();
    std::string what;
    bool saved = false;
    switch (random_() % 3) {
    case 0:
      saved = writeNote(what);
      break;
    case 1:
      saved = changeTracker(what);
      break;
    default:
      saved = createSpell(what);
      break;
    }
    // Nothing is journalled for a save that failed, or for a direct one that left changes in the
    // context, since the file does not have it yet. This test is also what catches a failed
    // tracker save, because changeTracker returns true without looking at the result of storing
    // its list.
    if (!saved || (!held && context.hasChanges())) return;
    if (held) {
      held_.push_back(what);
      journal_.stepDone(std::string(kHeld) + what);
    } else {
      journal_.stepDone(std::string(kSaved) + what);
    }
  }

  /// The held saves are stored once the import's separate work has ended with nothing unsaved.
  void journalHeldOnceStored() {
    if (held_.empty()) return;
    platform::store::ObjectContext& context = CoreDataStack::persistentContainer().viewContext();
    if (context.hasSeparateWork() || context.hasChanges()) return;
    // The list is emptied before its lines are written, so each held save gets one "saved" line.
    // It then appears in the journal twice, first as "held note 3" and later as "saved note 3".
    for (const std::string& what : std::exchange(held_, {}))
      journal_.stepDone(std::string(kSaved) + what);
  }

private:
  // A session note, saved as the notes screen saves it when it is left: its text and its styled
  // text in one edit.
  bool writeNote(std::string& what) {
    // The number rises before the attempt, so a failed save leaves a gap. The gap does no harm,
    // because the check asks only that the stored number is at least the last one journalled.
    what = "note " + std::to_string(++notes_);
    const std::string text = std::string(kNotePrefix) + std::to_string(notes_);
    StoreEdit edit("saving a session note");
    edit.change(setNote(*notesSession(), SessionNoteType::during, text,
                        storedRichText(platform::foundation::AttributedString(text))));
    return edit.commit();
  }

  // The tracker's participant given new hit points, its list stored again in one save.
  bool changeTracker(std::string& what) {
    what = "hitpoints " + std::to_string(++hitpoints_);
    Session& session = *notesSession();
    const std::vector<InitiativeParticipantPtr> participants = getParticipants(&session);
    // The fixture stores exactly one participant. With any other number there is nothing definite
    // to change, so the save counts as not made and its hit points number is skipped.
    if (participants.size() != 1) return false;
    participants.front()->setHitpoints(static_cast<std::int64_t>(hitpoints_));
    replaceStoredParticipants(session, participants);
    return true;
  }

  // A home-made spell, written by the spell creator's Save in its one save.
  bool createSpell(std::string& what) {
    const std::string name = std::string(kSpellPrefix) + std::to_string(++spells_);
    // The journal carries the spell's whole name, as in "spell Kill Spell 2". Spells add up where
    // notes and hit points overwrite each other, so each one is looked for by name afterwards.
    what = "spell " + name;
    StoreEdit edit("saving a spell", StoreEdit::OnFailure::dropChanges);
    if (!edit.ok()) return false;
    SpellValues values;
    values.name = name;
    values.school = "Evocation";
    values.level = 1;
    // An error from the writer goes into the edit as a status, which leaves the commit below to
    // give the answer for the whole save.
    if (auto stored = mastermind(nullptr, values); !stored)
      edit.change(platform::foundation::Status(stored.error()));
    return edit.commit();
  }

  // Owned by the caller, as is the generator, so both must outlive this object and the turn watch
  // that uses it.
  SaveJournal& journal_;
  std::mt19937_64& random_;
  std::vector<std::string> held_;
  std::size_t notes_ = 0;
  std::size_t hitpoints_ = 0;
  std::size_t spells_ = 0;
};

/// `path` handed to the running program as the file manager hands one, and its question waited for
/// (a file is read beside the window).
void handOver(EveningProgram& program, const std::filesystem::path& path) {
  const auto url = platform::services::fileUrlForArgument(path.string(), "/");
  if (!url || !platform::ui::Application::shared()->openUrl(*url, {true}))
    fail("the program did not take " + path.filename().string());
  // Ends as soon as either question shows: "Import All" for a batch or "Update" for the others.
  // The short real sleep gives the file's reading time to go on, which settling the program alone
  // might not.
  for (int wait = 0; wait < 2000 && !visible(program, "Import All") && !visible(program, "Update"); ++wait) {
    program.settle(0.1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  program.settle();
}

const char* fileOf(KilledImport import) {
  switch (import) {
  case KilledImport::batch:
    return kBatchFile;
  case KilledImport::recordFromPreview:
    return kClassFile;
  case KilledImport::campaignUpdate:
    return kCampaignFile;
  }
  // Not reached for the three named imports. It gives the function a result for a value outside
  // them, which an enum with a fixed underlying type can hold.
  return kBatchFile;
}

/// The preview's "Class" row, then the class's: the spells it carries are listed and confirmed, and
/// the question about the class itself shows.
void openTheClassRow(EveningProgram& program) {
  // The alert is fetched again on each round, since the second label has to be found in whatever
  // list the first tap brought up.
  for (const char* row : {"Class", kClass}) {
    auto& preview = lastShown<quorin::VLSearchAlert>(program, "the import preview");
    auto* label = platform::ui::findSubview<platform::ui::Label>(
        preview, [row](const platform::ui::Label& shown) { return shown.text() == row; });
    if (label == nullptr) fail(std::string("the preview lists no \"") + row + "\"");
    tapView(program, *label);
  }
  // The list of spells is confirmed only when the class's own question is not showing yet. Either
  // way "New" must be visible at the end.
  if (!visible(program, "New"))
    tapView(program, *lastShown<quorin::VLSearchAlert>(program, "the spells").view->confirm);
  expectShown(program, "New");
}

/// What makes the window's close ask: the import's flow runs, or its batch work runs or waits.
bool importUnderWay() {
  // Both are asked because either can hold without the other: the flow may be running with no
  // batch work left, or batch work may still be waiting.
  return !ImportUnderWay::fileNames().empty() || batchWorkUnderWay();
}

} // namespace

void storeKillFixture() {
  NewCampaignDraft draft;
  // The campaign goes first, since notesSession() throws until its session exists. The participant
  // is built on that session and reaches the file with the saveContext() call that follows.
  draft.tempName = kSessionCampaign;
  if (draft.save() == nullptr) fail("the fixture's campaign was not saved");
  const InitiativeParticipant scout({.name = kParticipant, .state = true}, notesSession());
  if (!CoreDataStack::saveContext()) fail("the fixture was not saved");
}

KillPlan killPlanOf(std::uint64_t seed) {
  std::mt19937_64 random(seed);
  // The import follows from the seed's remainder, so three consecutive seeds cover all three: 6 is
  // a batch, 7 the class from the preview and 8 the campaign update.
  KillPlan plan{.import = static_cast<KilledImport>(seed % 3)};
  // Two draws in three close the window. The turn then lies from 1 to 30, never 0, because 0
  // stands for not closing at all.
  if (random() % 3 != 0) {
    plan.closeAtTurn = 1 + random() % 30;
    plan.closeAnyway = random() % 2 == 0;
  }
  return plan;
}

void runKillScenario(std::uint64_t seed, const std::filesystem::path& dataFolder,
                     const std::filesystem::path& filesFolder, const std::filesystem::path& journalFolder) {
  const KillPlan plan = killPlanOf(seed);
  std::mt19937_64 random(seed + 1); // the other saves' turns, apart from the plan's draws
  // The test kills the process, not the machine: a line written is read back.
  SaveJournal journal(journalFolder, SaveJournal::Outlives::process);
  // Held in an optional so that the program can be quit by reset() while the journal is still
  // there to record that the quit has finished.
  std::optional<EveningProgram> program(std::in_place, dataFolder, seed);
  velmora::closeAlerts(program->window(), program->clock());
  OtherSaves saves(journal, random);
  journal.stepDone(kReady);
  saves.one();
  const KilledImport import = plan.import;
  handOver(*program, filesFolder / fileOf(import));
  // Only the batch needs this extra tap to reach its question. It happens before the watch is set,
  // so its turns are neither counted nor given saves.
  if (import == KilledImport::batch) {
    tapText(*program, "Import All");
    program->settle();
  }
  if (import == KilledImport::recordFromPreview) openTheClassRow(*program);
  bool asked = false;
  std::size_t turn = 0;
  bool inWatch = false;
  platform::store::ObjectContext& context = CoreDataStack::persistentContainer().viewContext();
  platform::services::testing::setTurnWatch([&] {
    // Saving, closing and quitting from inside the watch can run further turns, which would call
    // it again. The flag makes those inner calls return at once, so they are not counted and start
    // no saves of their own.
    if (std::exchange(inWatch, true)) return;
    journal.stepDone("turn " + std::to_string(turn + 1));
    saves.journalHeldOnceStored();
    // The increment comes first in the condition so that every counted turn passes through it.
    // With closeAtTurn at 12 and the import under way only from turn 14, the close comes at turn
    // 14. The turn that closes makes no other save, and later turns go back to making them.
    if (++turn >= plan.closeAtTurn && plan.closeAtTurn != 0 && !asked && importUnderWay()) {
      // The import's one save may have been made already, its result still to come.
      if (importState(import) == ImportState::whole && !context.hasSeparateWork() && !context.hasChanges()) {
        // Both lines go in before the close, because the kill may come during it. The first makes
        // the check demand the whole import, and the second excuses a close that asks nothing.
        journal.stepDone(kImportStored);
        journal.stepDone(kAskedOnceStored);
      }
      program->window().nativeWindow().close();
      asked = true;
      if (platform::ui::input::findViewWithText(program->window(), AppDelegate::kImportUnderWayTitle) ==
          nullptr) {
        // A close that finds the import's one save prepared lets it end, and then asks nothing.
        if (importState(import) == ImportState::whole && !context.hasSeparateWork() &&
            !context.hasChanges()) {
          journal.stepDone(kImportStored);
          journal.stepDone(kAskedOnceStored);
        }
        // Written whether or not the import turned out to be stored. killedFolderProblems counts
        // it as a problem only when the line about asking once stored is missing.
        journal.stepDone("closed without a word");
      }
      // Here the scenario is deep inside one of the program's own turns, so it cannot simply
      // return. std::_Exit ends the process without unwinding or running destructors, which leaves
      // the store as the quit wrote it.
      if (plan.closeAnyway) {
        journal.stepDone(kCloseAnyway);
        platform::ui::Application::shared()->terminate();
        // The program's main returns once the quit has run: no turn runs after it.
        journal.stepDone(kQuitDone);
        std::_Exit(0);
      }
    } else {
      saves.maybeOne();
    }
    inWatch = false;
  });
  journal.stepDone(kImportBegun); // the import's turns start with the tap's
  // The class from the preview is confirmed by the "Import" button of the alert that shows "New",
  // so the search is kept to that alert. The other two imports are confirmed with "Yes".
  if (import == KilledImport::recordFromPreview) {
    platform::ui::View* button =
        platform::ui::input::findViewWithText(alertShowing(*program, "New"), "Import");
    if (button == nullptr) fail("the preview's question has no \"Import\"");
    tapView(*program, *button);
  } else {
    tapText(*program, "Yes");
  }
  // Three settles in a row without an import under way count as its end, so a short gap between
  // its steps does not stop the loop: after two idle settles, one busy settle starts the count
  // again. The limit of 600 keeps a stuck import from running for ever.
  for (int settles = 0, idle = 0; settles < 600 && idle < 3; ++settles) {
    program->settle(0.1);
    // The user who stays says so: the import stores nothing while the question waits for an answer.
    if (asked && !plan.closeAnyway && visible(*program, "Stay")) tapText(*program, "Stay");
    idle = importUnderWay() ? 0 : idle + 1;
  }
  // The watch refers to this function's locals, so it has to go before they do. Removing it here
  // also means that the saves below are the only ones made from now on.
  platform::services::testing::setTurnWatch({});
  journal.stepDone("import ended");
  saves.journalHeldOnceStored();
  // The store is asked instead of assuming success, because the loop above can also end with the
  // import stopped or still running.
  if (importState(import) == ImportState::whole && !context.hasChanges()) journal.stepDone(kImportStored);
  if (visible(*program, "Stay")) tapText(*program, "Stay");
  velmora::closeAlerts(program->window(), program->clock());
  // One to three more saves follow the import. The count is drawn once, in the loop's first part,
  // before those saves take their own draws from the same generator.
  for (std::size_t pause = 0, pauses = 1 + random() % 3; pause < pauses; ++pause) {
    saves.one();
    program->settle(0.2);
  }
  journal.stepDone("quitting");
  // Destroying the program is its ordinary quit. "quit done" may be written only afterwards, since
  // it makes the check demand the held saves as well.
  program.reset();
  journal.stepDone(kQuitDone);
}

KillJournal KillJournal::of(const SaveJournal::Record& record) {
  KillJournal journal;
  // Takes a line without its "saved " or "held " prefix, so one function fills both sets of
  // fields. For "saved spell Kill Spell 2" it receives "spell Kill Spell 2" and keeps the part
  // after the first six characters.
  const auto keep = [](std::string_view what, std::size_t& note, std::size_t& hitpoints,
                       std::vector<std::string>& spells) {
    if (what.starts_with("note ")) note = std::max(note, numberAfter("note ", what));
    if (what.starts_with("hitpoints ")) hitpoints = std::max(hitpoints, numberAfter("hitpoints ", what));
    if (what.starts_with("spell ")) spells.emplace_back(what.substr(6));
  };
  for (const std::string& line : record.stepsDone) {
    // The flags are joined with |= so that a later line cannot clear what an earlier one set.
    journal.ready |= line == kReady;
    journal.importBegun |= line == kImportBegun;
    journal.importStored |= line == kImportStored;
    journal.closedAnyway |= line == kCloseAnyway;
    journal.quitDone |= line == kQuitDone;
    if (line.starts_with(kSaved))
      keep(std::string_view(line).substr(kSaved.size()), journal.lastNote, journal.lastHitpoints,
           journal.spells);
    if (line.starts_with(kHeld))
      keep(std::string_view(line).substr(kHeld.size()), journal.heldNote, journal.heldHitpoints,
           journal.heldSpells);
    if (line == "closed without a word") journal.closedWithoutAWord = true;
    journal.askedOnceStored |= line == kAskedOnceStored;
  }
  return journal;
}

std::string KillJournal::stage() const {
  // Tested from the latest stage back to the earliest, because the flags of passed stages stay
  // set: a journal with both "import begun" and "import stored" has to answer with the second.
  if (quitDone) return closedAnyway ? "after Close Anyway's quit" : "after the quit";
  if (closedAnyway) return "during Close Anyway's quit";
  if (importStored) return "after the import was stored";
  if (importBegun) return "during the import";
  return ready ? "before the import" : "during the launch";
}

std::vector<std::string> killedFolderProblems(const std::filesystem::path& dataFolder, KilledImport import,
                                              const KillJournal& journal) {
  const std::string store = (dataFolder / "VelmoraDM.sqlite").string();
  std::vector<std::string> problems;
  // Once the import is stored, a close before its result asks nothing: the import is kept.
  if (journal.closedWithoutAWord && !journal.askedOnceStored)
    problems.push_back("the window closed during the import without a word");
  // The file is examined before any launch, as the kill left it, since opening the program on it
  // could change it. Problems found this far end the check, and no launch is tried on such a file.
  if (const std::string check = platform::store::testing::integrityCheck(store); check != "ok")
    problems.push_back("SQLite's check of the file says " + check);
  for (const std::string& link : platform::store::testing::brokenLinks(store, velmoraModel()))
    problems.push_back("broken link " + link);
  if (!problems.empty()) return problems;
  // Declared outside the try block, so the lines are still there to be searched once the launched
  // program has been destroyed or has thrown.
  const platform::foundation::LogCapture log;
  try {
    EveningProgram next(dataFolder);
    const ImportState state = importState(import);
    if (state == ImportState::partial) problems.emplace_back("part of the import is stored");
    // Absence is wrong only when the journal says the import was stored. Without that line both
    // `absent` and `whole` pass, since the kill may have fallen between the save and its journal
    // line.
    if (journal.importStored && state != ImportState::whole)
      problems.emplace_back("the import said stored is not there");
    if (journal.quitDone && !journal.closedAnyway && !journal.importStored)
      problems.emplace_back("the import the user let run was not stored");
    // Applies only when the quit finished. A kill during the "Close Anyway" quit leaves either
    // outcome acceptable, and the notice is not expected then.
    if (journal.closedAnyway && journal.quitDone && !journal.importStored) {
      if (state != ImportState::absent)
        problems.emplace_back("the import is stored though the user closed the program during it");
      if (!visible(next, "Not Imported"))
        problems.emplace_back("the next launch does not say the import was not kept");
    }
    for (const char* alert : {"Not Saved", "Not Saved Yet", "Data File Moved or Replaced"})
      if (visible(next, alert)) problems.push_back(std::string("the next launch says \"") + alert + "\"");
    const std::size_t note = numberAfter(kNotePrefix, notesSession()->duringNote().value_or(""));
    const std::vector<InitiativeParticipantPtr> participants = getParticipants(notesSession());
    const std::size_t hitpoints =
        participants.size() == 1 ? static_cast<std::size_t>(participants.front()->hitpoints()) : 0;
    if (participants.size() != 1)
      problems.push_back("the tracker holds " + std::to_string(participants.size()) + " participants");
    std::vector<std::string> spells;
    for (CustomPSpell* spell : getCustomSpells())
      spells.push_back(spell->name().value_or(""));
    // Numbers are compared with "less than" because the store may be one save ahead: note 4 in the
    // file with 3 in the journal is fine, while 2 in the file is a lost save.
    const auto expectSaved = [&](std::size_t lastNote, std::size_t lastHitpoints,
                                 const std::vector<std::string>& created, const char* how) {
      if (note < lastNote)
        problems.push_back(std::string("the session note ") + std::to_string(lastNote) + " " + how +
                           " is not there (" + std::to_string(note) + ")");
      if (hitpoints < lastHitpoints)
        problems.push_back(std::string("the tracker's hit points ") + std::to_string(lastHitpoints) + " " +
                           how + " are not there (" + std::to_string(hitpoints) + ")");
      for (const std::string& name : created)
        if (std::ranges::find(spells, name) == spells.end())
          problems.push_back(std::string("the spell ") + name + " " + how + " is not there");
    };
    expectSaved(journal.lastNote, journal.lastHitpoints, journal.spells, "saved");
    // Held saves are promised only once the quit is done. After an earlier kill they may be
    // missing, unless a "saved" line was written for them too, in which case the call above
    // already expects them.
    if (journal.quitDone)
      expectSaved(journal.heldNote, journal.heldHitpoints, journal.heldSpells, "kept for the import's end");
    for (const std::string& half : halfWrittenObjects(CoreDataStack::persistentContainer().viewContext()))
      problems.push_back(half);
  } catch (const std::exception& failure) {
    problems.push_back(std::string("the next launch failed: ") + failure.what());
  }
  for (const std::string& line : log.lines())
    for (const char* word : {"Unresolved error", "damage", "malformed", "corrupt", "not a database"})
      if (line.find(word) != std::string::npos) problems.push_back("the next launch logged " + line);
  return problems;
}

} // namespace velmora::evening
