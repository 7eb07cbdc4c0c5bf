// The equipment lists as pickers, the special-effect readers and the importer use them: every
// piece of equipment built and sorted, with and without 500 stored pieces, and look-ups by name
// over the whole list.

#include "app/store/core_data_stack.h"
#include "app/store/velmora_model.h"
#include "app/universal/equipment/equipment_lists.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace velmora;

// An in-memory store holding `count` saved pieces of equipment, a quarter of each kind, installed
// as the program's store while alive.
class StoreWithEquipment {
public:
  explicit StoreWithEquipment(int count) {
    auto opened = openVelmoraStore(":memory:");
    if (!opened) std::abort();
    previous_ = CoreDataStack::replacePersistentContainer(std::move(*opened));
    auto& context = CoreDataStack::persistentContainer().viewContext();
    for (int index = 0; index < count; ++index) {
      const std::string name = "Home-made piece " + std::to_string(index);
      switch (index % 4) {
      case 0:
        platform::foundation::checkSucceeded(context.insert<CustomPWeapon>()->setName(name),
                                             "a bench setup change");
        break;
      case 1:
        platform::foundation::checkSucceeded(context.insert<CustomPArmor>()->setName(name),
                                             "a bench setup change");
        break;
      case 2:
        platform::foundation::checkSucceeded(context.insert<CustomPItem>()->setName(name),
                                             "a bench setup change");
        break;
      default:
        platform::foundation::checkSucceeded(context.insert<CustomPMagicItem>()->setName(name),
                                             "a bench setup change");
      }
    }
    if (!CoreDataStack::saveContext()) std::abort();
  }
  ~StoreWithEquipment() { CoreDataStack::replacePersistentContainer(std::move(previous_)); }

private:
  std::unique_ptr<platform::store::PersistentContainer> previous_;
};

void BM_AllEquipment(benchmark::State& state) {
  StoreWithEquipment store(static_cast<int>(state.range(0)));
  for (auto _ : state)
    benchmark::DoNotOptimize(allEquipment(true, true, true, true));
}
BENCHMARK(BM_AllEquipment)->Arg(0)->Arg(500)->Unit(benchmark::kMillisecond);

// The importer's shape: the names of a character's equipment looked up in every piece.
void BM_EquipmentNamed(benchmark::State& state) {
  StoreWithEquipment store(500);
  std::vector<std::string> names{"longsword", " Plate ", "Bag of Holding", "Home-made piece 250",
                                 "No Such Thing"};
  for (int index = 0; index < state.range(0); ++index)
    names.push_back("Home-made piece " + std::to_string(index));
  for (auto _ : state)
    benchmark::DoNotOptimize(getEquipmentFrom(names));
}
BENCHMARK(BM_EquipmentNamed)->Arg(5)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace
