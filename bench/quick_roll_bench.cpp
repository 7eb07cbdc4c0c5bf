// One quick roll of 20 components evaluated with its breakdown: group 0 an attack with advantage,
// a critical from 2 up (so nearly every roll is critical) and nine modifiers; group 1 eight damage
// dice and a flat number, rolled again doubled whenever the attack is critical.

#include "app/services/quick_rolls/quick_roll_evaluation.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace velmora;
using Kind = DnDQuickRollTypes;

// Makes a component in the default group with the multiplier 1.5, so each modifier built here has
// a fraction to deal with. A nullopt for i2 leaves that operand unset.
std::shared_ptr<VLQuickRollObject> scaled(Kind kind, std::int64_t i1, std::optional<std::int64_t> i2) {
  auto component = VLQuickRollObject::make(kind);
  component->i1 = i1;
  component->i2 = i2;
  component->m1 = 1.5;
  return component;
}

// Objects made without a second argument to make belong to group 0, the attack; the dice and the
// flat number pass 1 for the damage group.
QuickRollObjects twentyComponents() {
  QuickRollObjects objects{VLQuickRollObject::make(Kind::toHit), VLQuickRollObject::make(Kind::advantage)};
  auto critical = VLQuickRollObject::make(Kind::critical);
  critical->i1 = 2;
  objects.push_back(critical);
  for (std::int64_t stat = 0; stat < 3; ++stat)
    objects.push_back(scaled(Kind::abilityStatModifier, stat, 2));
  for (std::int64_t skill = 0; skill < 3; ++skill)
    objects.push_back(scaled(Kind::skillModifier, skill, 1));
  objects.push_back(scaled(Kind::proficiencyBonus, 3, std::nullopt));
  objects.push_back(scaled(Kind::savingThrowModifier, 4, 5));
  objects.push_back(scaled(Kind::characterLevel, 9, std::nullopt));
  // Applies to the character level pushed just above, so nothing may be inserted between the two
  // lines.
  objects.back()->b1 = true;
  for (std::int64_t faces : {4, 6, 8, 10, 12, 20, 6, 8}) {
    auto dice = VLQuickRollObject::make(Kind::dice, 1);
    dice->d1 = std::make_shared<quorin::VLDiceRoll>(std::make_shared<quorin::VLDice>(2, faces, 3),
                                                    quorin::DnDDamageTypes::fire, std::nullopt, std::nullopt,
                                                    std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                                    std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    objects.push_back(dice);
  }
  auto flat = VLQuickRollObject::make(Kind::flat, 1);
  flat->i1 = 4;
  objects.push_back(flat);
  return objects;
}

void BM_QuickRollOf20Components(benchmark::State& state) {
  const QuickRollObjects objects = twentyComponents();
  // Lives outside the loop, so each roll continues the sequence and gets other dice, while the
  // fixed seed repeats the same sequence on every run.
  platform::foundation::SeededRandomSource dice(52);
  for (auto _ : state) {
    auto outcome = evaluateQuickRoll(objects, dice);
    benchmark::DoNotOptimize(outcome);
  }
  // One item is a whole roll, not one component.
  state.SetItemsProcessed(state.iterations());
}
// The count is fixed so that, with the fixed seed, two runs time the same 10,000 rolls.
BENCHMARK(BM_QuickRollOf20Components)->Iterations(10'000)->Unit(benchmark::kMicrosecond);

} // namespace
