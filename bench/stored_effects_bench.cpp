// A home-made feature with one special effect of every kind: storing its effect block and saving,
// and rebuilding every effect list from the store as the feature container does when the feature
// is shown again. The store is an in-memory one of its own.

#include "app/store/core_data_stack.h"
#include "app/universal/equipment/uvl_equipment.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/races/uvl_race.h"
#include "app/universal/stored_effects/feature_special_effects.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

using namespace velmora;
using quorin::DnDStats;
using Kind = quorin::DnDSpecialEffectType;

// Sets the same fields on whichever model it is given and hands back the same pointer, so it can
// wrap a make_shared call inline or, as in attack, be called just for its effect. Whatever a
// constructor or factory had put in these fields is overwritten. Because it is a template, a model
// type lacking one of the fields fails to compile.
template <class Model>
std::shared_ptr<Model> withFormula(std::shared_ptr<Model> model) {
  model->i1 = 3;
  model->b2 = true;
  model->d2 = 0.5;
  model->i4 = 1;
  model->b7 = true;
  model->stats = {DnDStats::dexterity, DnDStats::wisdom};
  model->m1Arr = {1.0, 0.5};
  return model;
}

// Makes fresh dice on each call, so the damage and to-hit attacks do not share one roll object.
std::shared_ptr<quorin::VLDiceRoll> roll() {
  return std::make_shared<quorin::VLDiceRoll>(
      std::make_shared<quorin::VLDice>(2, 6), quorin::DnDDamageTypes::fire, std::nullopt, std::nullopt,
      std::nullopt, std::nullopt, false, false, false, false, std::nullopt, std::nullopt);
}

// Relies on the lookup having an entry for the dagger, since the result is dereferenced directly.
// Returning by value gives each effect its own equipment entry.
UVLEquipment dagger() {
  return *getEquipmentFrom(std::optional<quorin::DnDEquipment>(quorin::DnDEquipment::dagger));
}

// Changes the model in place; the pointer withFormula returns is the one already held, so it can
// be dropped. The damage and to-hit effects both pass through here and differ only in the factory
// that made them.
std::shared_ptr<VLSEAttack> attack(std::shared_ptr<VLSEAttack> model) {
  withFormula(model);
  model->dice = {roll()};
  model->weaponCombinations = {{quorin::DnDWeaponComplexity::martial, quorin::DnDWeaponRange::melee}};
  model->equipment = {dagger()};
  return model;
}

// Fills equipment, weapon combinations and armor types whatever the kind, so the armor, tool and
// weapon effects carry equally much data to store and differ only in their kind.
std::shared_ptr<VLSEEquipmentProficiency> proficiency(Kind kind) {
  auto model = std::make_shared<VLSEEquipmentProficiency>(kind, 1);
  model->equipment = {dagger()};
  model->weaponCombinations = {{quorin::DnDWeaponComplexity::simple, quorin::DnDWeaponRange::ranged}};
  model->armorTypeFlags = {quorin::DnDArmorType::light};
  return model;
}

// Puts exactly one effect in each of the block's 28 lists, the total that readEveryList checks
// for. A list added here needs its getter added there and the expected total raised. The granted
// feature is held by raw pointer inside the free-feature effect, so it must outlive the returned
// block.
FeatureEffectBlock everyKind(CustomPFeature* granted) {
  FeatureEffectBlock block;
  // Keeps the pages whose values lie from abilityScores to weaponProficiency, both ends included,
  // in the order allCases gives them. A page numbered outside that span is left out.
  for (const CFPages page : CFPages::allCases())
    if (page.value() >= CFPages::abilityScores && page.value() <= CFPages::weaponProficiency)
      block.pages.push_back(page);
  block.duration = 3;
  block.content = "Glows faintly";
  block.toggleable = true;
  block.abilityScores = {quorin::VLSEAbilityScore::bonus(2, {DnDStats::strength}, 4)};
  block.armorClasses = {
      withFormula(quorin::VLSEArmorClass::bonus(1, {}, {}, 2, true, std::string("shield")))};
  block.armorProficiencies = {proficiency(Kind::armor)};
  block.charges = {withFormula(std::make_shared<quorin::VLSECharges>(2))};
  block.concentrations = {quorin::VLSEConcentration::bonus(2, 3)};
  block.conditions = {quorin::VLSEConditions::damageResistance({quorin::DnDDamageTypes::fire}, 3)};
  block.damage = {attack(VLSEAttack::damage(2))};
  block.deathSavingThrows = {quorin::VLSEDeathSavingThrows::isAdvantage(true, 5)};
  block.equations = {withFormula(std::make_shared<quorin::VLSEEquation>("Ki", 2))};
  // The granted feature is wrapped in the same container type that readEveryList builds around the
  // main feature, so this effect refers to a second stored object instead of holding only plain
  // values.
  block.freeFeatures = {std::make_shared<VLSEFeatures>(
      6,
      std::make_shared<UVLFeatureContainer>(quorin::DnDFeatureType::leveledFeature, true, granted,
                                            std::nullopt, std::nullopt),
      std::nullopt)};
  block.hitpoints = {withFormula(std::make_shared<quorin::VLSEHitpoints>(1))};
  // setFlatBonus comes after withFormula, so its setting stands on any field that both of them
  // write.
  auto initiative = withFormula(std::make_shared<quorin::VLSEInitiative>(2));
  initiative->setFlatBonus();
  block.initiatives = {initiative};
  block.languages = {std::make_shared<VLSELanguage>(
      4, std::vector<UVLLanguage>{UVLLanguage{false, quorin::DnDLanguages::elvish, nullptr}})};
  block.passiveInsights = {withFormula(std::make_shared<quorin::VLSEPassiveInsight>(1))};
  block.passiveInvestigations = {withFormula(std::make_shared<quorin::VLSEPassiveInvestigation>(1))};
  block.passivePerceptions = {withFormula(std::make_shared<quorin::VLSEPassivePerception>(1))};
  auto races = std::make_shared<VLSEPrerequisite>(Kind::raceSubrace, 4);
  races->races = {std::make_shared<UVLRace>(UVLRace{false, quorin::DnDRaces::elf, nullptr, {}})};
  block.prerequisites = {races};
  block.savingThrows = {quorin::VLSESavingThrow::bonus(2, {DnDStats::dexterity}, 3)};
  auto selection = std::make_shared<VLSESelectionGroup>(quorin::DnDFeatureGroupType::fightingStyle, 2);
  selection->i1 = 1;
  selection->b1 = true;
  block.selectionGroups = {selection};
  block.skills = {quorin::VLSESkill::bonus(3, {quorin::DnDSkills::arcana}, 2)};
  block.speeds = {quorin::VLSESpeed::speed(35, 5, 2, true, std::string("in light armour"))};
  auto spells = std::make_shared<VLSESpells>(true);
  // Replaces whatever type the constructor chose, so this effect is stored as a selection with one
  // custom spell on offer.
  spells->type = Kind::select;
  spells->i1 = 1;
  spells->customSpells = {UVLSpell{false, quorin::DnDSpells::light, nullptr}};
  block.spells = {spells};
  block.spellAttackBonuses = {withFormula(std::make_shared<quorin::VLSESpellAttackBonus>(2))};
  block.spellSaveDCs = {withFormula(std::make_shared<quorin::VLSESpellSaveDC>(2))};
  block.tables = {std::make_shared<quorin::VLSETable>(
      "Winds", "Roll each dawn",
      std::vector<quorin::VLRow>{
          quorin::VLRow({std::make_shared<quorin::VLEntry>("d4", quorin::VLTableSize::VL3)}, true)})};
  block.toolProficiencies = {proficiency(Kind::tool)};
  block.toHit = {attack(VLSEAttack::toHit(1))};
  block.weaponProficiencies = {proficiency(Kind::weapon)};
  return block;
}

// Gives each benchmark run a fresh store holding one feature with a saved block, and puts the
// earlier container back afterwards. Both steps run outside the timed loops, so opening the store
// and the first write are not measured.
class FeatureEffectBlockStore : public benchmark::Fixture {
public:
  void SetUp(benchmark::State&) override {
    auto opened = openVelmoraStore(":memory:");
    if (!opened) std::abort();
    // The container in use until now is kept for TearDown. The context must be fetched after this
    // swap, or the features would be inserted into the earlier store.
    previous_ = CoreDataStack::replacePersistentContainer(std::move(*opened));
    auto& context = CoreDataStack::persistentContainer().viewContext();
    feature_ = context.insert<CustomPFeature>();
    platform::foundation::checkSucceeded(feature_->setName(std::string("Everything")),
                                         "a bench setup change");
    platform::foundation::checkSucceeded(feature_->setType(std::string("leveledFeature")),
                                         "a bench setup change");
    // Lives in the same context as the main feature, because the block stored on that feature
    // refers to it.
    auto* granted = context.insert<CustomPFeature>();
    platform::foundation::checkSucceeded(granted->setName(std::string("Storm Soul")), "a bench setup change");
    platform::foundation::checkSucceeded(granted->setType(std::string("leveledFeature")),
                                         "a bench setup change");
    block_ = everyKind(granted);
    // Written and saved once here, so readEveryList has effects to find and the first timed
    // replacement already has earlier ones to replace.
    platform::foundation::checkSucceeded(replaceSpecialEffects(*feature_, block_), "a bench write");
    if (!CoreDataStack::saveContext()) std::abort();
  }
  void TearDown(benchmark::State&) override {
    // The block goes first because its free-feature effect still points at an object of the bench
    // store. The swap on the next line returns that store's container, and dropping the result
    // destroys it.
    block_ = {};
    CoreDataStack::replacePersistentContainer(std::move(previous_));
  }

protected:
  std::unique_ptr<platform::store::PersistentContainer> previous_;
  // Belongs to the store's context, not to the fixture, so it is usable only between SetUp and
  // TearDown.
  CustomPFeature* feature_ = nullptr;
  // Kept after SetUp so that replaceAndSave can write the same effects repeatedly without timing
  // their construction.
  FeatureEffectBlock block_;
};

// Each save replaces the effects stored by the one before, as saving an edited feature does.
BENCHMARK_F(FeatureEffectBlockStore, replaceAndSave)(benchmark::State& state) {
  for (auto _ : state) {
    platform::foundation::checkSucceeded(replaceSpecialEffects(*feature_, block_), "a bench write");
    benchmark::DoNotOptimize(CoreDataStack::saveContext());
  }
}

BENCHMARK_F(FeatureEffectBlockStore, readEveryList)(benchmark::State& state) {
  for (auto _ : state) {
    // Built anew in each iteration, so nothing a container might keep from an earlier read can
    // shorten the next one. Its construction is therefore part of the measured time.
    const UVLFeatureContainer container(quorin::DnDFeatureType::leveledFeature, true, feature_, std::nullopt,
                                        std::nullopt);
    std::size_t count = 0;
    count += container.getAbilityScoreEffects().size() + container.getArmorClassEffects().size();
    count += container.getArmorProficiencyEffects().size() + container.getChargeEffects().size();
    count += container.getConcentrationEffects().size() + container.getResistanceEffects().size();
    count += container.getDamageEffects().size() + container.getDeathSavingThrowEffects().size();
    count += container.getEquationEffects().size() + container.getFreeFeatureEffects().size();
    count += container.getHitpointEffects().size() + container.getInitiativeEffects().size();
    count += container.getLanguageEffects().size() + container.getPassiveInsightEffects().size();
    count +=
        container.getPassiveInvestigationEffects().size() + container.getPassivePerceptionEffects().size();
    count += container.getPrerequisiteEffects().size() + container.getSavingThrowEffects().size();
    count += container.getSelectionEffects().size() + container.getSkillEffects().size();
    count += container.getSpeedEffects().size() + container.getSpellEffects().size();
    count += container.getSpellAttackBonusEffects().size() + container.getSpellSaveDCEffects().size();
    count += container.getTableEffects().size() + container.getToolProficiencyEffects().size();
    count += container.getToHitEffects().size() + container.getWeaponProficiencyEffects().size();
    // One effect from each of the 28 lists gives 28. If a single list came back empty the sum
    // would be 27, and the run is reported as an error instead of passing as a faster read.
    if (count != 28) state.SkipWithError("an effect did not come back");
    benchmark::DoNotOptimize(count);
  }
}

} // namespace
