// The campaign hub of a campaign with 100 sessions and 30 players, and a session of it with the 30
// players, 50 encounters and 20 maps: each screen opened in a tablet-sized window and laid out
// (goal: 50 ms); the hub's list shown again after a new session, and a session section opened and
// closed (goal: 16 ms).

#include "app/campaigns/hub/campaign_menu_vc.h"
#include "app/campaigns/session/session_menu_vc.h"
#include "app/store/core_data_manager.h"
#include "app/store/core_data_stack.h"
#include "app/store/velmora_model.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"
#include "platform/ui/animator.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/window.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using namespace velmora;

constexpr int kSessions = 100;
constexpr int kPlayers = 30;
constexpr int kEncounters = 50;
constexpr int kMaps = 20;

void mustSucceed(const platform::foundation::Status& status) {
  platform::foundation::checkSucceeded(status, "a bench setup change");
}

// A store of its own with one campaign of 100 sessions, each holding the campaign's 30 players.
class BenchStore {
public:
  BenchStore() {
    folder_ =
        std::filesystem::temp_directory_path() / ("campaign_screens_bench_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    auto container = openVelmoraStore((folder_ / "VelmoraDM.sqlite").string());
    if (!container) std::abort();
    previous_ = CoreDataStack::replacePersistentContainer(std::move(*container));
    auto& context = CoreDataStack::persistentContainer().viewContext();
    campaign = context.insert<Campaign>();
    mustSucceed(campaign->setUserDefinedName(std::string("Barovia Nights")));
    mustSucceed(campaign->setCampaignType(std::string("curseOfStrahd")));
    for (int index = 0; index < kPlayers; ++index) {
      auto* character = context.insert<CampaignCharacter>();
      mustSucceed(character->setName("Player " + std::to_string(index)));
      mustSucceed(campaign->addToCharacters(character));
    }
    platform::foundation::LogCapture quiet; // one line per player added
    for (int index = 0; index < kSessions; ++index)
      if (!CoreDataManager::createSession(*campaign, "Session", static_cast<std::int16_t>(index % 30),
                                          static_cast<std::int16_t>(index % 7), std::nullopt))
        std::abort();
    session = CoreDataManager::getSessions(*campaign).back();
    for (int index = 0; index < kEncounters; ++index) {
      auto* encounter = context.insert<CustomPEncounter>();
      mustSucceed(encounter->setName("Encounter " + std::to_string(index)));
      mustSucceed(encounter->setCampaign(campaign));
      mustSucceed(session->addToEncounters(encounter));
    }
    for (int index = 0; index < kMaps; ++index) {
      auto* picture = context.insert<CDMSScrollableImage>();
      mustSucceed(picture->setName("Map " + std::to_string(index)));
      auto* map = context.insert<CampaignMap>();
      mustSucceed(map->setParent(picture));
      mustSucceed(map->setCampaign(campaign));
    }
    if (!CoreDataStack::saveContext()) std::abort();
  }
  ~BenchStore() {
    CoreDataStack::replacePersistentContainer(std::move(previous_));
    std::filesystem::remove_all(folder_);
  }

  Campaign* campaign = nullptr;
  Session* session = nullptr;

private:
  std::filesystem::path folder_;
  std::unique_ptr<platform::store::PersistentContainer> previous_;
};

BenchStore& benchStore() {
  static BenchStore store;
  return store;
}

struct OpenHub {
  explicit OpenHub(Campaign* campaign) {
    hub->receive(campaign);
    navigation = std::make_shared<platform::ui::NavigationController>(hub);
    window.setRootViewController(navigation);
    window.makeKeyAndVisible();
    window.layoutIfNeeded();
  }
  platform::ui::Window window{platform::graphics::Size{1024, 1366}};
  std::shared_ptr<CampaignMenuVC> hub = std::make_shared<CampaignMenuVC>();
  std::shared_ptr<platform::ui::NavigationController> navigation;
};

void BM_HubOpenWith100Sessions(benchmark::State& state) {
  Campaign* campaign = benchStore().campaign;
  for (auto _ : state) {
    OpenHub open(campaign);
    benchmark::DoNotOptimize(open.hub->sessions.size());
  }
}
BENCHMARK(BM_HubOpenWith100Sessions)->Unit(benchmark::kMillisecond);

// The list shown again after a session is added: the sessions fetched and every row rebuilt.
void BM_HubListsANewSession(benchmark::State& state) {
  OpenHub open(benchStore().campaign);
  for (auto _ : state) {
    open.hub->viewWillAppear(false);
    open.window.layoutIfNeeded();
  }
}
BENCHMARK(BM_HubListsANewSession)->Unit(benchmark::kMillisecond);

struct OpenSession {
  OpenSession() {
    screen->session = benchStore().session;
    screen->campaign = benchStore().campaign;
    navigation = std::make_shared<platform::ui::NavigationController>(screen);
    window.setRootViewController(navigation);
    window.makeKeyAndVisible();
    window.layoutIfNeeded();
  }
  platform::ui::Window window{platform::graphics::Size{1024, 1366}};
  std::shared_ptr<SessionMenuVC> screen = std::make_shared<SessionMenuVC>();
  std::shared_ptr<platform::ui::NavigationController> navigation;
};

void BM_SessionOpen(benchmark::State& state) {
  benchStore();
  for (auto _ : state) {
    OpenSession open;
    benchmark::DoNotOptimize(open.screen->encounters.size());
  }
}
BENCHMARK(BM_SessionOpen)->Unit(benchmark::kMillisecond);

// The Encounters section (50 rows) opened and closed again, each followed by a layout pass. The
// row animations run to their end between the presses (untimed), as they do between a user's
// taps, so rows that faded out are reused as on screen.
void BM_SessionSectionExpand(benchmark::State& state) {
  platform::ui::TestClock clock;
  OpenSession open;
  constexpr std::int64_t kEncountersSection = 3;
  constexpr double kAnimationsDone = 1;
  for (auto _ : state) {
    for (int press = 0; press < 2; ++press) {
      open.screen->toggleSection(kEncountersSection);
      open.window.layoutIfNeeded();
      state.PauseTiming();
      clock.advance(kAnimationsDone);
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_SessionSectionExpand)->Unit(benchmark::kMillisecond);

} // namespace
