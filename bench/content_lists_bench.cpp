// Every piece of content as one list of universal objects: built over every built-in record and
// 1,000 home-made ones in a fresh store, and one look-up by name in that list; and the items a
// detail screen lists under a subclass, whose parent classes are searched among every class.

#include "app/store/core_data_stack.h"
#include "app/store/velmora_model.h"
#include "app/universal/classes/uvl_subclass.h"
#include "app/universal/object/content_lists.h"
#include "app/universal/object/uvl_object.h"
#include "framework/support/match_rule.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using namespace velmora;

// A store of its own in a fresh folder with 1,000 home-made records spread over eight kinds.
class BenchStore {
public:
  BenchStore() {
    folder_ = std::filesystem::temp_directory_path() / ("content_lists_bench_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    auto container = openVelmoraStore((folder_ / "VelmoraDM.sqlite").string());
    if (!container) std::abort();
    previous_ = CoreDataStack::replacePersistentContainer(std::move(*container));
    auto& context = CoreDataStack::persistentContainer().viewContext();
    for (int index = 0; index < 125; ++index) {
      const std::string suffix = " " + std::to_string(index);
      platform::foundation::checkSucceeded(context.insert<CustomPSpell>()->setName("Home spell" + suffix),
                                           "a bench setup change");
      platform::foundation::checkSucceeded(context.insert<CustomPMonster>()->setName("Home monster" + suffix),
                                           "a bench setup change");
      platform::foundation::checkSucceeded(context.insert<CustomPWeapon>()->setName("Home weapon" + suffix),
                                           "a bench setup change");
      platform::foundation::checkSucceeded(context.insert<CustomPItem>()->setName("Home item" + suffix),
                                           "a bench setup change");
      platform::foundation::checkSucceeded(context.insert<CustomPDeity>()->setName("Home deity" + suffix),
                                           "a bench setup change");
      platform::foundation::checkSucceeded(
          context.insert<CustomPLanguage>()->setName("Home language" + suffix), "a bench setup change");
      platform::foundation::checkSucceeded(context.insert<CustomPClass>()->setName("Home class" + suffix),
                                           "a bench setup change");
      platform::foundation::checkSucceeded(context.insert<CDMSSimpleText>()->setName("Home note" + suffix),
                                           "a bench setup change");
    }
    if (!CoreDataStack::saveContext()) std::abort();
  }
  ~BenchStore() {
    CoreDataStack::replacePersistentContainer(std::move(previous_));
    std::filesystem::remove_all(folder_);
  }

private:
  std::filesystem::path folder_;
  std::unique_ptr<platform::store::PersistentContainer> previous_;
};

BenchStore& benchStore() {
  static BenchStore store;
  return store;
}

void BM_AllObjects(benchmark::State& state) {
  benchStore();
  std::size_t count = 0;
  for (auto _ : state) {
    UVLObjectList objects = allObjects();
    count = objects.size();
    benchmark::DoNotOptimize(objects);
  }
  state.counters["objects"] = static_cast<double>(count);
}
BENCHMARK(BM_AllObjects)->Unit(benchmark::kMillisecond);

// The first object of a kind whose name matches, as a compendium group resolves its items.
void BM_NameLookUpInAllObjects(benchmark::State& state) {
  benchStore();
  const UVLObjectList objects = allObjects();
  const std::string wanted = quorin::preparedForMatch("home monster 124", quorin::MatchRule::trimmed);
  for (auto _ : state) {
    UVLObjectPtr found;
    for (const UVLObjectPtr& object : objects) {
      if (object->type == UVLType::monster &&
          quorin::preparedForMatch(object->name(), quorin::MatchRule::trimmed) == wanted) {
        found = object;
        break;
      }
    }
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_NameLookUpInAllObjects)->Unit(benchmark::kMicrosecond);

// One object's name, the question every list row and sort asks.
void BM_OneObjectName(benchmark::State& state) {
  benchStore();
  const UVLObjectList objects = allObjects();
  const UVLObjectPtr& object = objects[objects.size() / 2];
  for (auto _ : state)
    benchmark::DoNotOptimize(object->name());
}
BENCHMARK(BM_OneObjectName)->Unit(benchmark::kMicrosecond);

// The parents of a subclass are found by asking every class, built-in and stored, for its
// subclasses: the cost a subclass's detail screen pays once.
void BM_SubclassConnections(benchmark::State& state) {
  benchStore();
  const UVLObjectPtr champion = UVLObject::make(
      std::make_shared<UVLSubclass>(UVLSubclass{false, quorin::DnDSubclasses::champion, nullptr, {}}));
  std::size_t count = 0;
  for (auto _ : state) {
    UVLObjectList connections = champion->connections();
    count = connections.size();
    benchmark::DoNotOptimize(connections);
  }
  state.counters["connections"] = static_cast<double>(count);
}
BENCHMARK(BM_SubclassConnections)->Unit(benchmark::kMillisecond);

} // namespace
