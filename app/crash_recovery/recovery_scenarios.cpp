/*
 * Builds lists of named steps that change a data folder, each paired with a check that reads the
 * result back. A caller picks a scenario by name, launches it on a folder and receives the running
 * program together with its steps. The store-writer steps pass no pointers to one another: they
 * find campaigns and sessions by name in the shared store, so their checks also work after a
 * relaunch on the same folder. A step that cannot do its work throws, while a check returns
 * sentences. The other two scenarios wrap step lists defined elsewhere and bind them to a program
 * started here.
 */
#include "app/crash_recovery/recovery_scenarios.h"

#include "app/campaigns/creator/new_campaign_draft.h"
#include "app/evening/first_evening.h"
#include "app/services/initiative/participant_store.h"
#include "app/store/core_data_manager.h"
#include "app/store/core_data_stack.h"
#include "app/store/velmora_model.h"
#include "app/universal/monsters/uvl_monster.h"
#include "app/week/homebrew_week.h"
#include "framework/data/monsters/dnd_monster.h"

#include <algorithm>
#include <stdexcept>

namespace velmora::evening {

// Searches whichever store is the shared one at the time of the call. If two campaigns carry the
// same name, the first one fetched wins, so the names used within a scenario must differ.
Campaign* campaignNamed(const std::string& name) {
  const auto campaigns = CoreDataManager::fetchCampaigns();
  const auto found = std::ranges::find_if(
      campaigns, [&name](Campaign* campaign) { return campaign->userDefinedName() == name; });
  return found != campaigns.end() ? *found : nullptr;
}

Session* sessionNamed(const Campaign& campaign, const std::string& name) {
  const auto sessions = CoreDataManager::getSessions(campaign);
  const auto found =
      std::ranges::find_if(sessions, [&name](Session* session) { return session->name() == name; });
  return found != sessions.end() ? *found : nullptr;
}

namespace {

// The program's store alone, opened on the data folder and made the shared one, as a launch
// opens it; the one before comes back at the end.
class StoreOnly {
public:
  // A failed open throws before the shared store is replaced. The destructor does not run for an
  // object whose constructor threw, so the earlier store then stays in place.
  explicit StoreOnly(const std::filesystem::path& dataFolder) {
    auto opened = openVelmoraStore((dataFolder / "VelmoraDM.sqlite").string());
    if (!opened) throw std::runtime_error(opened.error().message);
    previous_ = CoreDataStack::replacePersistentContainer(std::move(*opened));
  }
  // Each object puts back what it displaced, so overlapping ones must end in reverse order of
  // their creation; otherwise an older store would replace a newer one still in use.
  ~StoreOnly() { CoreDataStack::replacePersistentContainer(std::move(previous_)); }
  StoreOnly(const StoreOnly&) = delete;
  StoreOnly& operator=(const StoreOnly&) = delete;

private:
  std::unique_ptr<platform::store::PersistentContainer> previous_;
};

// Goes through the same draft that the campaign creator fills. Exactly one play day is set, day 4
// at 7 PM, which is why campaignProblems expects a single play time. An empty player list is
// accepted and gives a campaign that is checked for 0 players.
void createCampaign(const std::string& name, const std::vector<std::string>& players) {
  NewCampaignDraft draft;
  draft.tempName = name;
  for (const std::string& player : players)
    draft.tempPlayers.push_back({.name = player, .color = 1, .icon = 2, .isImport = false, .imported = {}});
  draft.tempDates[4] = {.isSet = true, .time = CampaignPlayDay::Time{.day = 4, .hour = 7, .isPM = true}};
  if (draft.save() == nullptr) throw std::runtime_error("the campaign \"" + name + "\" was not saved");
}

// A missing campaign ends the check at once, since the other tests need it; after that the
// problems add up, so one call can report several.
std::vector<std::string> campaignProblems(const std::string& name, std::size_t players) {
  const Campaign* campaign = campaignNamed(name);
  if (campaign == nullptr) return {"there is no campaign \"" + name + "\""};
  std::vector<std::string> problems;
  if (campaign->characters().size() != players)
    problems.push_back("\"" + name + "\" has " + std::to_string(campaign->characters().size()) + " players");
  if (campaign->playTimes().size() != 1) problems.push_back("\"" + name + "\" has no play day");
  // No step here adds this session: it is expected to come with the saved draft, and it takes
  // number 0.
  const Session* first = sessionNamed(*campaign, "Introductions");
  if (first == nullptr || first->num() != 0)
    problems.push_back("\"" + name + "\" has no \"Introductions\" 0");
  return problems;
}

// Steps and checks share these constants, but several problem sentences and step names spell the
// values out again, so a renamed value has to be changed there too.
constexpr const char* kCampaign = "The Sunless Road";
constexpr const char* kSession = "The Ford";
constexpr const char* kEncounter = "Ford Ambush";
constexpr const char* kNote = "The goblins ambushed the wagon at the ford.";

// For steps that cannot go on without the session: it throws instead of returning null. The steps
// that create the campaign and the session must have been run on this folder before.
Session* fordSession() {
  Campaign* campaign = campaignNamed(kCampaign);
  Session* session = campaign != nullptr ? sessionNamed(*campaign, kSession) : nullptr;
  if (session == nullptr) throw std::runtime_error("there is no session \"The Ford\"");
  return session;
}

std::shared_ptr<UVLMonster> builtIn(quorin::DnDMonster monster) {
  return std::make_shared<UVLMonster>(
      UVLMonster{.isCustom = false, .monster = monster, .customMonster = nullptr});
}

// The encounter is inserted into the session's own context, so that the objects being linked
// belong together. Nothing is stored until saveContext at the end, so a kill before that save
// leaves no encounter to find.
void buildEncounter() {
  Session* session = fordSession();
  auto* encounter = session->context().insert<CustomPEncounter>();
  platform::foundation::checkSucceeded(encounter->setName(std::string(kEncounter)),
                                       "a recovery scenario's fixture");
  platform::foundation::checkSucceeded(encounter->setCampaign(session->campaign()),
                                       "a recovery scenario's fixture");
  platform::foundation::checkSucceeded(session->addToEncounters(encounter), "a recovery scenario's fixture");
  // The four goblins are grouped and make one row, and the bugbear makes another. The check
  // therefore expects 2 participants, not 5.
  for (CDInitiativeParticipant* row : createEncounterParticipants(
           {{.name = "(4) Goblin",
          .monster = builtIn(quorin::DnDMonster::goblin),
          .count = 4,
          .isGrouped = true},
            {.name = "Bugbear", .monster = builtIn(quorin::DnDMonster::bugbear), .count = 1}}))
    platform::foundation::checkSucceeded(encounter->addToParticipants(row), "a recovery scenario's fixture");
  if (!CoreDataStack::saveContext()) throw std::runtime_error("the encounter was not saved");
}

// Looks the session up itself instead of calling fordSession, because a check has to report a
// missing session as a sentence and not throw. The first encounter with the right name decides the
// result.
std::vector<std::string> encounterProblems() {
  const Campaign* campaign = campaignNamed(kCampaign);
  const Session* session = campaign != nullptr ? sessionNamed(*campaign, kSession) : nullptr;
  if (session == nullptr) return {"there is no session \"The Ford\""};
  for (const CustomPEncounter* encounter : session->encounters())
    if (encounter->name() == kEncounter)
      return encounter->participants().size() == 2
                 ? std::vector<std::string>{}
                 : std::vector<std::string>{"the encounter misses creatures"};
  return {"\"The Ford\" has no encounter \"Ford Ambush\""};
}

// A few saves through the program's own writers, no screens: what the crash-recovery harness is
// tried on before the whole evening.
LaunchedScenario launchStoreWriters(const std::filesystem::path& dataFolder) {
  // The store is opened before any step exists, and the returned handle keeps it the shared one.
  // The steps must run in the listed order: the session needs the campaign, and the encounter and
  // the note need the session.
  LaunchedScenario launched{.program = std::make_shared<StoreOnly>(dataFolder), .steps = {}};
  launched.steps = {
      {"create a campaign with two players and a play day",
       [] {
         createCampaign(kCampaign, {"Vex", "Oona"});
       },
       [] { return campaignProblems(kCampaign, 2); }},
      {"add a session",
       [] {
         Campaign* campaign = campaignNamed(kCampaign);
         if (campaign == nullptr || !CoreDataManager::createSession(*campaign, kSession, 0, 0, std::nullopt))
           throw std::runtime_error("the session was not saved");
       },
       [] {
         const Campaign* campaign = campaignNamed(kCampaign);
         const Session* session = campaign != nullptr ? sessionNamed(*campaign, kSession) : nullptr;
         if (session == nullptr) return std::vector<std::string>{"there is no session \"The Ford\""};
         // "Introductions" already holds number 0, so the added session must be 1. It must also
         // have both players of the campaign, although the step does not pass them.
         if (session->num() != 1 || session->characters().size() != 2)
           return std::vector<std::string>{"\"The Ford\" is not session 1 with both players"};
         return std::vector<std::string>{};
       }},
      {"build an encounter of goblins and a bugbear", buildEncounter, encounterProblems},
      {"write a session note",
       [] {
         // Sets the note on the object in memory; the save that follows is what makes it survive a
         // kill.
         platform::foundation::checkSucceeded(fordSession()->setDuringNote(std::string(kNote)),
                                              "a recovery scenario's fixture");
         if (!CoreDataStack::saveContext()) throw std::runtime_error("the note was not saved");
       },
       [] {
         const Campaign* campaign = campaignNamed(kCampaign);
         const Session* session = campaign != nullptr ? sessionNamed(*campaign, kSession) : nullptr;
         if (session == nullptr || session->duringNote() != kNote)
           return std::vector<std::string>{"the note of \"The Ford\" is missing"};
         return std::vector<std::string>{};
       }},
      {"create a second campaign", [] { createCampaign("Barovia Nights", {}); },
       [] { return campaignProblems("Barovia Nights", 0); }},
  };
  return launched;
}

// The game master's first evening over the real program (first_evening.h).
LaunchedScenario launchFirstEvening(const std::filesystem::path& dataFolder) {
  auto program = std::make_shared<EveningProgram>(dataFolder);
  LaunchedScenario launched{.program = program, .steps = {}};
  // Each lambda holds a reference to its step, so the list must outlive the launched scenario. The
  // program is captured as a plain pointer: the steps do not keep it alive, so releasing the
  // handle can end it, and no step may run afterwards.
  for (const EveningStep& step : firstEveningSteps())
    launched.steps.push_back(
        {step.name, [&step, running = program.get()] { step.run(*running); }, step.check});
  return launched;
}

// The game master's week of homebrew over the real program (app/week/homebrew_week.h).
LaunchedScenario launchHomebrewWeek(const std::filesystem::path& dataFolder) {
  // Bound in the same way as the first evening: the steps are usable only while the returned
  // handle holds the program.
  auto program = std::make_shared<EveningProgram>(dataFolder);
  LaunchedScenario launched{.program = program, .steps = {}};
  for (const EveningStep& step : week::homebrewWeekMakingSteps())
    launched.steps.push_back(
        {step.name, [&step, running = program.get()] { step.run(*running); }, step.check});
  return launched;
}

} // namespace

// Built on the first call and kept until the process ends, so pointers into the list stay valid.
const std::vector<RecoveryScenario>& recoveryScenarios() {
  static const std::vector<RecoveryScenario> scenarios{
      {"store-writers", launchStoreWriters},
      {"first-evening", launchFirstEvening},
      {"homebrew-week", launchHomebrewWeek},
  };
  return scenarios;
}

// The comparison is by text, not by address, because the name sought is a string_view. It must
// match exactly, including case.
const RecoveryScenario* findRecoveryScenario(std::string_view name) {
  const auto& scenarios = recoveryScenarios();
  const auto found =
      std::ranges::find_if(scenarios, [name](const RecoveryScenario& row) { return row.name == name; });
  return found != scenarios.end() ? &*found : nullptr;
}

} // namespace velmora::evening
