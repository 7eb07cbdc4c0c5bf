#include "app/content-file/import/selection_items_resolution.h"

#include "app/content-codec/codec.h"
#include "app/content-file/records/deity_record.h"
#include "app/content-file/records/dnd_import_custom_feature.h"
#include "app/content-file/records/exported_effects.h"
#include "app/content-file/records/monster_record.h"
#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/feats/uvl_feat.h"
#include "app/universal/features/testing/feature_cache_fixture.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/invocations/uvl_eldritch_invocation.h"
#include "app/universal/monsters/uvl_monster.h"
#include "app/universal/object/uvl_object.h"
#include "framework/data/classes/dnd_eldritch_invocations.h"
#include "framework/data/classes/dnd_features.h"
#include "framework/data/equipment/dnd_equipment.h"
#include "framework/data/feats/dnd_feats.h"
#include "framework/data/languages/dnd_languages.h"
#include "framework/data/monsters/dnd_monster.h"
#include "framework/data/spells/dnd_spells.h"
#include "platform/services/main_queue.h"
#include "platform/store/object_context.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

using quorin::DnDFeatureGroupType;

/// Runs the main queue until the resolution has answered; false when it never does.
bool drain(const std::optional<SelectionItemsResolution>& result) {
  for (int turn = 0; turn < 200 && !result; ++turn)
    platform::services::MainQueue::main().runDueTasks();
  return result.has_value();
}

/// Resolves the group, checking that nothing answers before the call has returned.
SelectionItemsResolution resolved(const DnDImportSelectionGroup& group) {
  std::optional<SelectionItemsResolution> result;
  resolveItems(group, [&](SelectionItemsResolution resolution) { result = std::move(resolution); });
  EXPECT_FALSE(result) << "answered inside the call";
  EXPECT_TRUE(drain(result));
  return result.value_or(SelectionItemsResolution{});
}

std::string firstEquipmentOf(quorin::DnDEquipmentType type) {
  return quorin::DnDEquipment::actions{}.getAllEquipmentWith(type).front().proper();
}

// Writing features refreshes the shared feature cache, which must not outlive the store.
class SelectionItemsResolutionTest : public testing::FeatureCacheTest {};

TEST_F(SelectionItemsResolutionTest, BuiltInOptionsBecomeItemsOfTheirKindInFileOrder) {
  const std::string feature = quorin::DnDFeatures::allCases().front().proper();
  const std::string feat =
      convert(UVLFeat{false, quorin::DnDFeats::constants::all().front(), nullptr})->name();
  const struct {
    std::optional<std::string> type;
    std::string name;
    /// The item's kind and name; none when the option gives no item.
    std::optional<std::string> expectedKind;
  } cases[] = {
      {"fightingStyle", feature, "fightingStyle"},
      {"abilityScore", "Strength", std::nullopt},
      {"simple", "Tell a tale", "simple"},
      {"feat", feat, "feat"},
      {" Fighting Style ", feature, "fightingStyle"},
      {"terrain", quorin::DnDTerrain::allCases().front().proper(), "terrain"},
      {"favoredEnemy", quorin::DnDFavoredEnemies::allCases().front().proper(), "favoredEnemy"},
      {"spell", UVLSpell{false, quorin::DnDSpells::allCases().front(), nullptr}.name(), "spell"},
      {"language", quorin::DnDLanguages::allCases().front().proper(), "language"},
      {"monster", quorin::DnDMonster::allCases().front().name(), "monster"},
      {"toolProficiency", firstEquipmentOf(quorin::DnDEquipmentType::weapon), std::nullopt},
      {"toolProficiency", firstEquipmentOf(quorin::DnDEquipmentType::item), "toolProficiency"},
      {"eldritchInvocation", quorin::DnDEldritchInvocations::allCases().front().proper(),
       "eldritchInvocation"},
      {"deity", quorin::DnDDeity::allCases().front().proper(), "deity"},
      {"spell", "No Such Spell Anywhere", std::nullopt},
      {std::nullopt, feature, std::nullopt},
      {"nonsense", feature, std::nullopt},
  };
  DnDImportSelectionGroup group{.name = "Mixed"};
  std::vector<std::pair<std::string, std::string>> expected;
  for (const auto& c : cases) {
    group.items.push_back({.name = c.name, .type = c.type});
    if (c.expectedKind) expected.emplace_back(*c.expectedKind, c.name);
  }

  const auto result = resolved(group);
  std::vector<std::pair<std::string, std::string>> entries;
  for (const VLFeatureGroupItem& entry : result.entries)
    entries.emplace_back(entry.type.rawValue(), entry.name());
  EXPECT_EQ(entries, expected);
  EXPECT_TRUE(result.unresolved.empty());
  EXPECT_TRUE(result.pending.empty());

  ASSERT_GE(result.entries.size(), 3u);
  EXPECT_TRUE(result.entries[0].fightingStyle) << "the fighting-style slot, whatever the feature's own kind";
  EXPECT_EQ(result.entries[1].simple->content, "") << "no content reads as the empty text";
  ASSERT_TRUE(result.entries[2].feature);
  EXPECT_EQ(result.entries[2].feature->name(), feat);
}

TEST_F(SelectionItemsResolutionTest, AHomeMadeDeityMissingHereKeepsItsNameAndIsReported) {
  EXPECT_TRUE(store.context().insert<CustomPDeity>()->setName("Sea Mother").ok());
  const DnDImportSelectionGroup group{.name = "Patrons",
                                      .items = {{.name = "  sea MOTHER ", .type = "deity", .isCustom = true},
                                                {.name = "Tide Lord", .type = "deity", .isCustom = true},
                                                {.name = "", .type = "deity", .isCustom = true},
                                                {.name = "Sea Mother", .type = "deity", .isCustom = false}}};

  const auto result = resolved(group);
  ASSERT_EQ(result.entries.size(), 2u)
      << "an empty name gives nothing; a built-in look-up finds no stored deity";
  ASSERT_TRUE(result.entries[0].deity);
  EXPECT_TRUE(result.entries[0].deity->isCustom);
  EXPECT_EQ(result.entries[0].name(), "Sea Mother");
  EXPECT_FALSE(result.entries[1].deity);
  EXPECT_EQ(result.entries[1].name(), "Tide Lord");
  EXPECT_EQ(result.unresolved, (std::vector<UnresolvedSelectionItem>{{"deity", "Tide Lord"}}));
}

template <class Entity>
std::size_t storedResolutionCount() {
  auto all = CoreDataStack::persistentContainer().viewContext().fetch<Entity>(
      platform::store::FetchRequest(std::string(Entity::entityName())));
  return all ? all->size() : 0;
}

DnDImportCustomLanguage languageNamed(const std::string& name) {
  DnDImportCustomLanguage language;
  language.name = name;
  return language;
}

DnDImportCustomFeature carriedFeature(const std::string& name, const std::string& description) {
  DnDImportCustomFeature feature;
  feature.type = "noLevelFeature";
  feature.name = name;
  feature.featureDescription = description;
  return feature;
}

TEST_F(SelectionItemsResolutionTest, CarriedFeaturesAndInvocationsWaitForADecisionAndWriteNothingBefore) {
  auto stored = writeFeature(carriedFeature("Undertow", "Old pull."), nullptr);
  ASSERT_TRUE(stored);
  const std::string builtInFeature = quorin::DnDFeatures::allCases().front().proper();
  const std::string builtInInvocation = quorin::DnDEldritchInvocations::allCases().front().proper();
  const DnDImportSelectionGroup group{
      .name = "Carried",
      .items = {{.name = "Named otherwise",
                 .type = "pactBoon",
                 .customFeatures = carriedFeature("Rip Current", "")},
                {.name = "x",
                 .type = "feat",
                 .isCustom = false,
                 .customFeatures = carriedFeature(builtInFeature, "")},
                {.name = "x", .type = "custom", .customFeatures = carriedFeature(" undertow ", "New pull.")},
                {.name = "Sea Sight",
                 .type = "eldritchInvocation",
                 .customEldritchInvocations = DnDImportCustomEldritchInvocation{.name = "Sea Sight"}},
                {.name = "x",
                 .type = "eldritchInvocation",
                 .customEldritchInvocations = DnDImportCustomEldritchInvocation{.name = builtInInvocation}}}};
  const std::size_t features = storedResolutionCount<CustomPFeature>();

  auto result = resolved(group);
  EXPECT_EQ(storedResolutionCount<CustomPFeature>(), features) << "resolving writes nothing";
  EXPECT_EQ(storedResolutionCount<CustomPEldritchInvocation>(), 0u);
  ASSERT_EQ(result.entries.size(), 2u) << "carried content named like built-in content is that content";
  EXPECT_EQ(result.entryOptions, (std::vector<std::size_t>{1, 4}));
  EXPECT_FALSE(result.entries[1].eldritchInvocation->isCustom);
  ASSERT_EQ(result.pending.size(), 3u);
  EXPECT_EQ(result.pending[0].option, 0u);
  EXPECT_EQ(result.pending[0].storedFeature, nullptr);
  EXPECT_EQ(result.pending[1].storedFeature, *stored) << "matched trimmed and in any case";
  EXPECT_EQ(result.pending[2].storedInvocation, nullptr);

  // Overwriting writes over the namesake; keeping both writes beside it; skipping keeps the namesake.
  ASSERT_TRUE(applyDecision(result.pending[1], ImportDecision::overwrite, result).ok());
  EXPECT_EQ(storedResolutionCount<CustomPFeature>(), features);
  EXPECT_EQ((*stored)->featureDescription(), "New pull.");
  ASSERT_TRUE(applyDecision(result.pending[2], ImportDecision::keepBoth, result).ok());
  EXPECT_EQ(storedResolutionCount<CustomPEldritchInvocation>(), 1u);
  ASSERT_TRUE(applyDecision(result.pending[0], ImportDecision::skip, result).ok());
  EXPECT_EQ(storedResolutionCount<CustomPFeature>(), features)
      << "nothing stored of that name, nothing written";

  EXPECT_EQ(result.entryOptions, (std::vector<std::size_t>{1, 2, 3, 4}))
      << "decided entries take their place";
  ASSERT_EQ(result.entries.size(), 4u);
  ASSERT_TRUE(result.entries[1].feature);
  EXPECT_EQ(result.entries[1].feature->customFeature, *stored);
  ASSERT_TRUE(result.entries[2].eldritchInvocation);
  EXPECT_EQ(result.entries[2].eldritchInvocation->name(), "Sea Sight");
}

TEST_F(SelectionItemsResolutionTest, HomeMadeContentMissingHereIsHeldBackWhenCarriedAndReportedWhenNot) {
  DnDImportCustomMonster kraken;
  kraken.name = "Reef Kraken";
  kraken.sizes = DnDImportSizes::fromSizes({quorin::DnDSizes::gargantuan});
  const DnDImportSelectionGroup group{
      .name = "Home-made",
      .items = {{.name = "Reef Kraken", .type = "monster", .isCustom = true, .customMonster = kraken},
                {.name = "Deep Speech of Tides",
                 .type = "language",
                 .isCustom = true,
                 .customLanguage = languageNamed("Deep Speech of Tides")},
                {.name = "Sea Serpent", .type = "monster", .isCustom = true},
                {.name = "Tidal Cant", .type = "language", .isCustom = true},
                {.name = "Net Loom", .type = "toolProficiency", .isCustom = true},
                {.name = "Brine Bolt", .type = "spell", .isCustom = true}}};

  auto result = resolved(group);
  EXPECT_TRUE(result.entries.empty());
  EXPECT_EQ(storedResolutionCount<CustomPMonster>(), 0u);
  EXPECT_EQ(result.unresolved, (std::vector<UnresolvedSelectionItem>{{"monster", "Sea Serpent"},
                                                                     {"language", "Tidal Cant"},
                                                                     {"toolProficiency", "Net Loom"},
                                                                     {"spell", "Brine Bolt"}}));
  ASSERT_EQ(result.pending.size(), 2u);
  for (const PendingSelectionItem& pending : result.pending)
    ASSERT_TRUE(applyDecision(pending, ImportDecision::keepBoth, result).ok());
  ASSERT_EQ(result.entries.size(), 2u);
  ASSERT_TRUE(result.entries[0].monster);
  EXPECT_TRUE(result.entries[0].monster->isCustom);
  EXPECT_EQ(result.entries[0].monster->sizes(), std::vector{quorin::DnDSizes(quorin::DnDSizes::gargantuan)});
  ASSERT_TRUE(result.entries[1].language);
  EXPECT_EQ(result.entries[1].name(), "Deep Speech of Tides");

  const auto again = resolved(group);
  EXPECT_EQ(again.entries.size(), 2u) << "once written, the options find what was written";
  EXPECT_TRUE(again.pending.empty());
}

// A group exported on one device and read on another that lacks the home-made content its options
// name: what the file carries whole waits for a decision, the rest is reported by name.
TEST_F(SelectionItemsResolutionTest, OptionsNamingHomeMadeContentCarryItOrAreReportedOnAnotherDevice) {
  const auto invocation =
      writeEldritchInvocation(DnDImportCustomEldritchInvocation{.name = "Sea Sight"}, {}, nullptr);
  const auto monster = writeMonster(DnDImportCustomMonster{.name = "Reef Kraken"}, nullptr);
  const auto language = writeLanguage(languageNamed("Tidal Cant"));
  const auto deity = writeDeity(DnDImportCustomDeity{.name = "Sea Mother"}, nullptr);
  auto* tool = store.context().insert<CustomPItem>();
  ASSERT_TRUE(invocation && monster && language && deity);
  ASSERT_TRUE(tool->setName(std::string("Net Loom")).ok());
  auto* group = store.context().insert<CustomPSelectionGroup>();
  ASSERT_TRUE(group->setName(std::string("Tide Gifts")).ok());
  ASSERT_TRUE(group->setType(std::string("custom")).ok());
  const auto option = [&](const char* name, const char* type, auto link, auto* entity) {
    auto* item = store.context().insert<CustomPSelectionItem>();
    ASSERT_TRUE(item->setName(std::string(name)).ok());
    ASSERT_TRUE(item->setType(std::string(type)).ok());
    ASSERT_TRUE(item->setIsCustom(true).ok());
    ASSERT_TRUE((item->*link)(entity).ok());
    ASSERT_TRUE(group->addToItems(item).ok());
  };
  option("Sea Sight", "eldritchInvocation", &CustomPSelectionItem::setCustomInvocation, *invocation);
  option("Reef Kraken", "monster", &CustomPSelectionItem::setCustomMonster, *monster);
  option("Tidal Cant", "language", &CustomPSelectionItem::setCustomLanguage, *language);
  option("Sea Mother", "deity", &CustomPSelectionItem::setCustomDeity, *deity);
  option("Net Loom", "toolProficiency", &CustomPSelectionItem::setCustomTool, tool);

  const auto exported = customSelectionGroupRecord(*group);
  ASSERT_TRUE(exported);
  const auto file = record::decodeFile<DnDImportSelectionGroup>(record::encodeFile(*exported));
  ASSERT_TRUE(file.ok());
  for (platform::store::ManagedObject* entity : std::initializer_list<platform::store::ManagedObject*>{
           *invocation, *monster, *language, *deity, tool, group})
    ASSERT_TRUE(store.context().deleteObject(entity).ok());

  auto result = resolved(*file);
  EXPECT_EQ(result.unresolved,
            (std::vector<UnresolvedSelectionItem>{{"deity", "Sea Mother"}, {"toolProficiency", "Net Loom"}}));
  ASSERT_EQ(result.pending.size(), 3u);
  for (const PendingSelectionItem& pending : result.pending)
    ASSERT_TRUE(applyDecision(pending, ImportDecision::keepBoth, result).ok());
  std::vector<std::string> names;
  for (const VLFeatureGroupItem& entry : result.entries)
    names.push_back(entry.name());
  EXPECT_EQ(names, (std::vector<std::string>{"Sea Sight", "Reef Kraken", "Tidal Cant", "Sea Mother"}));
  EXPECT_TRUE(result.entries[1].monster && result.entries[1].monster->isCustom);
  EXPECT_FALSE(result.entries[3].deity) << "the deity keeps its name only";
}

TEST_F(SelectionItemsResolutionTest, AGroupWithoutItemsStillAnswersOnTheQueue) {
  const auto result = resolved(
      DnDImportSelectionGroup{.name = "None", .items = {{.name = "Strength", .type = "abilityScore"}}});
  EXPECT_TRUE(result.entries.empty());
  EXPECT_TRUE(resolved(DnDImportSelectionGroup{.name = "Empty"}).entries.empty());
}

} // namespace
} // namespace velmora
