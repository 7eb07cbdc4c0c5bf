// The effect pages and readable sections of a home-made feature that holds one stored effect of
// every kind, as the feature creator and the creation detail screen ask for them.

#include "app/store/core_data_stack.h"
#include "app/store/velmora_model.h"
#include "app/universal/features/uvl_feature_container.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

using namespace velmora;

using Relation = platform::foundation::Status (CustomPEffects::*)(CustomPNSpecialEffectObject*);

/// One record per stored kind, each of a kind its reader accepts.
constexpr std::pair<Relation, const char*> kRecords[] = {
    {&CustomPEffects::addToAbilityScores, "flatBonus"},
    {&CustomPEffects::addToArmorClasses, "flatBonus"},
    {&CustomPEffects::addToArmorProficiencies, "armor"},
    {&CustomPEffects::addToCharges, "flatBonus"},
    {&CustomPEffects::addToConcentrations, "advantage"},
    {&CustomPEffects::addToDamage, "damage"},
    {&CustomPEffects::addToDeathSavingThrows, "advantage"},
    {&CustomPEffects::addToEquations, "flatBonus"},
    {&CustomPEffects::addToFreeFeatures, "feature"},
    {&CustomPEffects::addToHitpoints, "flatBonus"},
    {&CustomPEffects::addToInitiatives, "advantage"},
    {&CustomPEffects::addToLanguages, "language"},
    {&CustomPEffects::addToPassiveInsights, "flatBonus"},
    {&CustomPEffects::addToPassiveInvestigations, "flatBonus"},
    {&CustomPEffects::addToPassivePerceptions, "flatBonus"},
    {&CustomPEffects::addToPrerequisites, "unarmed"},
    {&CustomPEffects::addToResistances, "resistance"},
    {&CustomPEffects::addToSavingThrows, "advantage"},
    {&CustomPEffects::addToSelections, "terrain"},
    {&CustomPEffects::addToSkills, "jackOfAllTrades"},
    {&CustomPEffects::addToSpeed, "walk"},
    {&CustomPEffects::addToSpellAttackBonuses, "flatBonus"},
    {&CustomPEffects::addToSpells, "expandedSpellList"},
    {&CustomPEffects::addToSpellSaveDCs, "flatBonus"},
    {&CustomPEffects::addToToHit, "toHit"},
    {&CustomPEffects::addToToolProficiencies, "tool"},
    {&CustomPEffects::addToWeaponProficiencies, "weapon"},
};

// Gives each benchmark below a feature container over a store of its own. SetUp swaps that store
// in for the program's shared one and TearDown swaps the former back, so benchmarks that run later
// in the same process find the store they had before.
class FeatureWithEveryEffect : public benchmark::Fixture {
public:
  // The library calls this before every run of a benchmark, including the short runs by which it
  // settles the iteration count, so the whole data set is built anew each time, outside the timed
  // loop.
  void SetUp(benchmark::State&) override {
    // SQLite's name for a database held in memory: no file is left behind, and no earlier run's
    // records can be found in it.
    auto opened = openVelmoraStore(":memory:");
    if (!opened) std::abort();
    // The swap must come before the next line, which asks the shared stack for its context: in the
    // other order the records would go into the former store.
    previous_ = CoreDataStack::replacePersistentContainer(std::move(*opened));
    auto& context = CoreDataStack::persistentContainer().viewContext();
    auto* feature = context.insert<CustomPFeature>();
    platform::foundation::checkSucceeded(feature->setName(std::string("Everything")), "a bench setup change");
    platform::foundation::checkSucceeded(feature->setType(std::string("leveledFeature")),
                                         "a bench setup change");
    auto* effects = context.insert<CustomPEffects>();
    // The container is handed only the feature, so this link is its way to the effects and to
    // every record added to them below.
    platform::foundation::checkSucceeded(feature->setEffects(effects), "a bench setup change");
    platform::foundation::checkSucceeded(effects->setToggleable(true), "a bench setup change");
    platform::foundation::checkSucceeded(effects->setHasCustomContent(true), "a bench setup change");
    platform::foundation::checkSucceeded(effects->setDuration(1), "a bench setup change");
    // Each entry pairs the member function that files a record under one relation with the type
    // text the record gets. The first entry, for example, stores a "flatBonus" record through
    // addToAbilityScores.
    for (const auto& [add, type] : kRecords) {
      auto* record = context.insert<CustomPNSpecialEffectObject>();
      platform::foundation::checkSucceeded(record->setType(std::string(type)), "a bench setup change");
      // Level, number and flag are the same for every record, whatever its kind; a kind that needs
      // other values is changed after the loop.
      platform::foundation::checkSucceeded(record->setLevel(2), "a bench setup change");
      platform::foundation::checkSucceeded(record->setI1(1), "a bench setup change");
      platform::foundation::checkSucceeded(record->setB1(true), "a bench setup change");
      // The parentheses around the member access are needed, since a call binds tighter than ->*.
      platform::foundation::checkSucceeded((effects->*add)(record), "a bench setup change");
    }
    // The free feature grants a built-in one by name.
    auto* grant = effects->freeFeatures().front();
    // Replaces the true that the loop gave every record. It can only be done after the loop: the
    // list is empty until then, and front() needs an element. Just one entry of kRecords adds to
    // this relation, so the front is that record.
    platform::foundation::checkSucceeded(grant->setB1(false), "a bench setup change");
    platform::foundation::checkSucceeded(grant->setS1(std::string("rage")), "a bench setup change");
    // A table is an entity of its own, not a CustomPNSpecialEffectObject, so it cannot go through
    // kRecords and is added by hand, with one row linked from the row's side.
    auto* table = context.insert<CDMSInformationTable>();
    platform::foundation::checkSucceeded(table->setName(std::string("Surges")), "a bench setup change");
    platform::foundation::checkSucceeded(context.insert<CDMSTableRow>()->setInformationTable(table),
                                         "a bench setup change");
    platform::foundation::checkSucceeded(effects->addToTables(table), "a bench setup change");
    // Made last, over the finished data. The type passed here agrees with the "leveledFeature"
    // text stored in the feature.
    container_ = std::make_shared<UVLFeatureContainer>(quorin::DnDFeatureType::leveledFeature, true, feature,
                                                       std::nullopt, std::nullopt);
  }
  void TearDown(benchmark::State&) override {
    // The container was made over a feature that lives in the bench store's context, so it is let
    // go before that store is.
    container_.reset();
    // The call hands back the bench store, which nobody keeps, so it is destroyed here with all
    // its records.
    CoreDataStack::replacePersistentContainer(std::move(previous_));
  }

protected:
  // Owns the store that was installed before SetUp, for as long as the bench store stands in for
  // it.
  std::unique_ptr<platform::store::PersistentContainer> previous_;
  std::shared_ptr<UVLFeatureContainer> container_;
};

BENCHMARK_F(FeatureWithEveryEffect, effectPages)(benchmark::State& state) {
  // One container serves all iterations of a run, so whatever it might keep between calls is paid
  // for in the first one only.
  for (auto _ : state)
    benchmark::DoNotOptimize(container_->effectPages());
}

BENCHMARK_F(FeatureWithEveryEffect, numberOfEffects)(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(container_->numberOfEffects());
}

BENCHMARK_F(FeatureWithEveryEffect, specialEffectSections)(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(container_->specialEffectSections());
}

} // namespace
