// The difficulty of a stored encounter of 40 monsters (mixed built-in and home-made, single and
// grouped participants) for a party of 8 characters with two classes each: the participants read
// from the store, each monster's experience points looked up, the party's thresholds added up.
// Goal: within 16 ms.

#include "app/services/encounters/encounter_difficulty.h"
#include "app/services/initiative/participant_store.h"
#include "app/store/core_data_stack.h"
#include "app/store/velmora_model.h"
#include "framework/data/monsters/dnd_monster.h"
#include "platform/foundation/log.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace velmora;

// Measures encounterDifficulty alone: BenchEncounter does all the building once, before the timed
// loop. Its constructor installs a temporary store, inserts the party and the monsters, turns the
// monster entries into participants and saves them. The benchmark then passes the same party and
// encounter to each step.
constexpr int kCharacters = 8;
constexpr int kMonsterLines = 28; // 24 single creatures and 4 groups of 4: 40 monsters

void mustSucceed(const platform::foundation::Status& status) {
  platform::foundation::checkSucceeded(status, "a bench setup change");
}

class BenchEncounter {
public:
  BenchEncounter() {
    folder_ =
        std::filesystem::temp_directory_path() / ("encounter_difficulty_bench_" + std::to_string(::getpid()));
    // The process id keeps runs going on at the same time apart; a folder left by an earlier
    // process with the same id is cleared first. The folder must exist before the store is opened
    // in it.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    auto container = openVelmoraStore((folder_ / "VelmoraDM.sqlite").string());
    if (!container) std::abort();
    previous_ = CoreDataStack::replacePersistentContainer(std::move(*container));
    auto& context = CoreDataStack::persistentContainer().viewContext();
    for (int index = 0; index < kCharacters; ++index) {
      auto* character = context.insert<CampaignCharacter>();
      // Two classes per character: the first has levels 3 + 2, 5 in total, and the eighth 10 + 2,
      // 12 in total.
      for (int level : {3 + index, 2}) {
        auto* entry = context.insert<CampaignCharacterClass>();
        mustSucceed(entry->setLevel(level));
        mustSucceed(entry->setMainCharacter(character));
      }
      party.push_back(character);
    }
    auto* homeMade = context.insert<CustomPMonster>();
    mustSucceed(homeMade->setName(std::string("Bog Hag")));
    mustSucceed(homeMade->setChallengeRating(5));
    mustSucceed(homeMade->setExperiencePoints(1800));
    // One object serves all the home-made lines, while each built-in line below gets its own.
    const auto custom = std::make_shared<UVLMonster>(
        UVLMonster{.isCustom = true, .monster = std::nullopt, .customMonster = homeMade});
    const quorin::DnDMonster::Case builtIns[] = {quorin::DnDMonster::goblin, quorin::DnDMonster::hobgoblin,
                                                 quorin::DnDMonster::bat};
    std::vector<EncounterEntry> entries;
    for (int line = 0; line < kMonsterLines; ++line) {
      const bool grouped = line % 7 == 6;
      const auto monster =
          line % 5 == 4
              ? custom
              : std::make_shared<UVLMonster>(UVLMonster{.isCustom = false,
                                                        .monster = quorin::DnDMonster(builtIns[line % 3]),
                                                        .customMonster = nullptr});
      entries.push_back(
          {.name = monster->name(), .monster = monster, .count = grouped ? 4 : 1, .isGrouped = grouped});
    }
    encounter = context.insert<CustomPEncounter>();
    platform::foundation::LogCapture quiet;
    // Rows are attached to the encounter before the save, so that the links are stored with them.
    for (CDInitiativeParticipant* row : createEncounterParticipants(entries))
      mustSucceed(encounter->addToParticipants(row));
    if (!CoreDataStack::saveContext()) std::abort();
  }
  ~BenchEncounter() {
    // Swapping the container back destroys the bench's own one, so the database is let go before
    // its folder is deleted.
    CoreDataStack::replacePersistentContainer(std::move(previous_));
    std::filesystem::remove_all(folder_);
  }

  // These point to rows of the bench's store and are valid only while this object lives.
  std::vector<const CampaignCharacter*> party;
  CustomPEncounter* encounter = nullptr;

private:
  std::filesystem::path folder_;
  std::unique_ptr<platform::store::PersistentContainer> previous_;
};

void BM_DifficultyOf40MonstersForAPartyOf8(benchmark::State& state) {
  BenchEncounter bench;
  for (auto _ : state)
    benchmark::DoNotOptimize(encounterDifficulty(bench.party, *bench.encounter));
}
BENCHMARK(BM_DifficultyOf40MonstersForAPartyOf8)->Unit(benchmark::kMillisecond);

} // namespace
