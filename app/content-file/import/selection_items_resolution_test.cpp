#include "app/content-file/import/selection_items_resolution.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/feats/uvl_feat.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/invocations/uvl_eldritch_invocation.h"
#include "app/universal/object/uvl_object.h"
#include "framework/data/classes/dnd_eldritch_invocations.h"
#include "framework/data/classes/dnd_features.h"
#include "framework/data/equipment/dnd_equipment.h"
#include "framework/data/feats/dnd_feats.h"
#include "framework/data/languages/dnd_languages.h"
#include "framework/data/monsters/dnd_monster.h"
#include "framework/data/spells/dnd_spells.h"
#include "platform/ui/main_queue.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

using quorin::DnDFeatureGroupType;
using testing::ScopedStore;

/// Runs the main queue until the resolution has answered; false when it never does.
bool drain(const std::optional<SelectionItemsResolution>& result) {
  for (int turn = 0; turn < 200 && !result; ++turn)
    platform::ui::MainQueue::main().runDueTasks();
  return result.has_value();
}

/// Resolves the group, checking that nothing answers before the call has returned.
SelectionItemsResolution resolved(const DnDImportSelectionGroup& group, SelectionItemImports imports = {}) {
  std::optional<SelectionItemsResolution> result;
  resolveItems(group, std::move(imports),
               [&](SelectionItemsResolution resolution) { result = std::move(resolution); });
  EXPECT_FALSE(result) << "answered inside the call";
  EXPECT_TRUE(drain(result));
  return result.value_or(SelectionItemsResolution{});
}

std::string firstEquipmentOf(quorin::DnDEquipmentType type) {
  return quorin::DnDEquipment::actions{}.getAllEquipmentWith(type).front().proper();
}

class SelectionItemsResolutionTest : public ::testing::Test {
protected:
  ScopedStore store;
};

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
  EXPECT_TRUE(result.unresolvedDeities.empty());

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
  EXPECT_EQ(result.unresolvedDeities, std::vector<std::string>{"Tide Lord"});
}

TEST_F(SelectionItemsResolutionTest, CarriedRecordsGoThroughTheImportsWhateverTheHomeMadeFlagSays) {
  DnDImportCustomFeature carried;
  carried.type = "feat";
  carried.name = "Tide Sense";
  const auto builtIn = UVLFeat::makeFeatureContainer(quorin::DnDFeatures::allCases().front());
  std::vector<DnDImportFeat> featsImported;
  std::size_t invocationsOffered = 0;
  SelectionItemImports imports;
  imports.importFeat = [&](const DnDImportFeat& feat, SelectionItemImports::ObjectCompletion completion) {
    featsImported.push_back(feat);
    completion(UVLObject::make(builtIn));
  };
  imports.importEldritchInvocation = [&](const DnDImportCustomEldritchInvocation&,
                                         const std::vector<UVLEldritchInvocation>& all,
                                         SelectionItemImports::ObjectCompletion completion) {
    invocationsOffered = all.size();
    completion(nullptr);
  };
  const DnDImportSelectionGroup group{
      .name = "Carried",
      .items = {{.name = "Named otherwise", .type = "pactBoon", .isCustom = false, .customFeatures = carried},
                {.name = "Sea Sight",
                 .type = "eldritchInvocation",
                 .customEldritchInvocations = DnDImportCustomEldritchInvocation{.name = "Sea Sight"}}}};

  const auto result = resolved(group, imports);
  ASSERT_EQ(featsImported.size(), 1u);
  EXPECT_TRUE(featsImported[0].isCustom);
  EXPECT_EQ(featsImported[0].name, "Tide Sense") << "the carried record's own name";
  ASSERT_TRUE(featsImported[0].customFeat);
  EXPECT_EQ(featsImported[0].customFeat->name, "Tide Sense");
  EXPECT_EQ(invocationsOffered, allEldritchInvocations().size());
  ASSERT_EQ(result.entries.size(), 1u) << "an import without a result gives no item";
  EXPECT_EQ(result.entries[0].pactBoon, builtIn);

  EXPECT_TRUE(resolved(group).entries.empty()) << "without imports nothing carried is saved";
}

TEST_F(SelectionItemsResolutionTest, AGroupWithoutItemsStillAnswersOnTheQueue) {
  const auto result = resolved(
      DnDImportSelectionGroup{.name = "None", .items = {{.name = "Strength", .type = "abilityScore"}}});
  EXPECT_TRUE(result.entries.empty());
  EXPECT_TRUE(resolved(DnDImportSelectionGroup{.name = "Empty"}).entries.empty());
}

} // namespace
} // namespace velmora
