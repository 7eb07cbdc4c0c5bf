// What the feature container does when it fills its effect lists: every special-effect getter of
// every built-in feature, each called once, as on opening a character with all features.

#include "framework/data/classes/dnd_features.h"
#include "framework/effects/vlse_ability_score.h"
#include "framework/effects/vlse_armor_class.h"
#include "framework/effects/vlse_attack_std.h"
#include "framework/effects/vlse_charges.h"
#include "framework/effects/vlse_conditions.h"
#include "framework/effects/vlse_equation.h"
#include "framework/effects/vlse_equipment_proficiency_std.h"
#include "framework/effects/vlse_hitpoints.h"
#include "framework/effects/vlse_initiative.h"
#include "framework/effects/vlse_language_std.h"
#include "framework/effects/vlse_saving_throw.h"
#include "framework/effects/vlse_selection_std.h"
#include "framework/effects/vlse_skill.h"
#include "framework/effects/vlse_speed.h"
#include "framework/effects/vlse_spells_std.h"
#include "framework/effects/vlse_table.h"
#include "framework/models/vl_spell_option.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>

namespace {

using quorin::DnDFeatures;

// A template because the getters give lists of different record types. It needs something that can
// be tested for presence and then reached through an arrow: a missing list counts as 0, just as an
// empty one does, and a list of three counts as 3.
template <typename Effects>
std::size_t countOf(const Effects& effects) {
  return effects ? effects->size() : 0;
}

// Every getter's result goes into the sum, so no call can be dropped as unused. A getter missing
// from this sum is not measured, so a new kind of effect has to be added here.
std::size_t collectEveryEffectOf(DnDFeatures feature) {
  return countOf(feature.savingThrowOptions()) + countOf(feature.initiativeOptions()) +
         countOf(feature.abilityScoreOptions()) + countOf(feature.skillOptions()) +
         countOf(feature.resistanceOptions()) + countOf(feature.languageOptions()) +
         countOf(feature.speedOptions()) + countOf(feature.hitpointOptions()) +
         countOf(feature.unarmoredOptions()) + countOf(feature.armorClassBonusOptions()) +
         countOf(feature.weaponProficiencyOptions()) + countOf(feature.armorProficiencyOptions()) +
         countOf(feature.damageOptions()) + countOf(feature.toHitOptions()) +
         countOf(feature.chargeOptions()) + countOf(feature.equationOptions()) +
         countOf(feature.selectionOptions()) + countOf(feature.tableOptions()) +
         countOf(feature.spellEffects()) + countOf(feature.spellOptions());
}

void BM_CollectEveryEffectOfEveryFeature(benchmark::State& state) {
  // Declared outside the loop so that the last pass's total is still there for the counter.
  std::size_t records = 0;
  for (auto _ : state) {
    // Starts again on each pass; otherwise the counter would grow with the number of iterations
    // instead of giving the records of one pass.
    records = 0;
    for (DnDFeatures feature : DnDFeatures::allCases())
      records += collectEveryEffectOf(feature);
    benchmark::DoNotOptimize(records);
  }
  // A plain counter is reported as it stands. It tells whether two timings were taken over the
  // same amount of data.
  state.counters["records"] = static_cast<double>(records);
  // An item is one feature, not one record: 10 passes over 300 features would count as 3,000
  // items.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(DnDFeatures::allCases().size()));
}
BENCHMARK(BM_CollectEveryEffectOfEveryFeature)->Unit(benchmark::kMillisecond);

} // namespace
