// Content-file records: a batch of 10,000 mixed records (armor, weapons, items, features with
// variants, selection groups with options, backgrounds), about what a large home-made collection
// holds, read into records and written back; and the same bytes parsed as plain JSON, the floor that
// reading is measured against (goal: reading costs at most three times the plain parse).

#include "app/content-codec/codec.h"
#include "app/content-file/records/dnd_import_armor.h"
#include "app/content-file/records/dnd_import_custom_background.h"
#include "app/content-file/records/dnd_import_custom_feature.h"
#include "app/content-file/records/dnd_import_item.h"
#include "app/content-file/records/dnd_import_selection_group.h"
#include "app/content-file/records/dnd_import_weapon.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace velmora;

// Shared out by index modulo 6: 10,000 is 6 * 1666 + 4, so weapons, armor, items and selection
// groups get 1,667 records each, feats and backgrounds 1,666.
constexpr int kRecords = 10000;

/// The lists of a batch file that these records fill, under the batch's keys.
struct MixedBatch {
  std::vector<DnDImportWeapon> weapons{};
  std::vector<DnDImportArmor> armor{};
  std::vector<DnDImportItem> items{};
  std::vector<DnDImportSelectionGroup> selectionGroup{};
  std::vector<DnDImportCustomFeature> feats{};
  std::vector<DnDImportCustomBackground> backgrounds{};
};

} // namespace

// A specialization has to stand in a namespace that encloses the template, so the unnamed
// namespace is closed before it and opened again after it. It must also come before the first
// encodeFile or decodeFile of a MixedBatch, which would need it.
template <>
struct velmora::record::Schema<MixedBatch> {
  static constexpr auto keys() {
    using R = MixedBatch;
    // Ties each key of the file to a list through a member pointer, so the type of a list's
    // records follows from the member. All six lists of MixedBatch are named here; a new one needs
    // its own entry.
    return record::Keys{
        record::key("weapons", &R::weapons), record::key("armor", &R::armor),
        record::key("items", &R::items),     record::key("selectionGroup", &R::selectionGroup),
        record::key("feats", &R::feats),     record::key("backgrounds", &R::backgrounds)};
  }
};

namespace {

using namespace velmora;

// Gives strings of realistic length that differ by index: text("Weapon", 6) is "Weapon 6 of the
// home-made collection".
std::string text(const char* what, int index) {
  return std::string(what) + " " + std::to_string(index) + " of the home-made collection";
}

// Pages repeat after 300 records and book names after 7: index 305 gives page 5 and "Codex 4 of
// the home-made collection".
DnDImportSource source(int index) {
  return {.book = "", .page = index % 300, .customName = text("Codex", index % 7)};
}

// Both numbers follow from the index: 0 gives one die of type 6, and 6 gives one of type 10, since
// 6 % 3 is 0 and 6 + 2 * (6 % 4) is 10.
DnDImportDice dice(int index) {
  return {.num = 1 + index % 3, .type = 6 + 2 * (index % 4), .damageType = "Slashing", .mods = {}};
}

// Used twice: as a record of its own among the feats, and nested in the last option of a selection
// group.
DnDImportCustomFeature feature(int index) {
  DnDImportCustomFeature record;
  record.type = "feat";
  record.name = text("Feature", index);
  record.level = index % 20;
  record.featureDescription = text("A feature that does something useful, described at length", index);
  record.source = source(index);
  // A single variant that refers to a feat by name only, so its customFeat stays null and the
  // nesting ends here.
  record.variants = std::vector<DnDImportFeat>{{.isCustom = false, .name = "Alert", .customFeat = nullptr}};
  record.tags = "Home-made#####Feature";
  return record;
}

// Depends on nothing but the index, so every call gives an equal batch, and the reading and
// writing benchmarks work on the same content.
MixedBatch makeBatch() {
  MixedBatch batch;
  for (int i = 0; i < kRecords; ++i) {
    switch (i % 6) {
    case 0:
      batch.weapons.push_back({.complexity = "martial",
                               .costType = "Gold",
                               .costValue = static_cast<double>(i % 50),
                               .name = text("Weapon", i),
                               .properties = text("Sharp", i),
                               .range = "melee",
                               .weight = 3.5,
                               .rarity = "common",
                               .standardProperties = std::nullopt,
                               .diceDamage = std::vector{dice(i)},
                               .source = source(i),
                               .toHitSkills = std::nullopt,
                               .isStandard = false,
                               .tags = "Weapon"});
      break;
    case 1:
      // Has fields of several states side by side: filled ones, an empty properties string and
      // optionals without a value.
      batch.armor.push_back({.ac = 12 + i % 6,
                             .costType = "Gold",
                             .costValue = 45,
                             .stealthDisadvantage = i % 2 == 0,
                             .strengthRequirement = false,
                             .name = text("Armor", i),
                             .properties = "",
                             .strengthRequirementValue = 13,
                             .type = "medium",
                             .weight = 12.5,
                             .rarity = "uncommon",
                             .dexBonusTypeIndex = 2,
                             .bonusAC = std::nullopt,
                             .source = source(i),
                             .isStandard = false,
                             .tags = std::nullopt});
      break;
    case 2:
      // The dice list is present but empty, unlike the one-entry list of a weapon.
      batch.items.push_back({.costType = "Silver",
                             .costValue = 2,
                             .name = text("Item", i),
                             .properties = text("Useful", i),
                             .weight = 1,
                             .rarity = "common",
                             .diceDamage = std::vector<DnDImportDice>{},
                             .source = source(i),
                             .isTool = i % 3 == 0,
                             .isContainer = false,
                             .isStandard = false,
                             .tags = std::nullopt});
      break;
    case 3:
      // Three shapes of option in each group: one by name only, one with its own text, and one
      // that carries a whole feature. The last takes its name from the same index as the feature
      // inside it, so the two agree: for i = 3 both are "Feature 3 of the home-made collection".
      batch.selectionGroup.push_back(
          {.name = text("Group", i),
           .type = "custom",
           .additionalInformation = text("Choose one", i),
           .source = source(i),
           .items =
               {{.name = "Archery", .type = "fightingStyle", .isCustom = false},
                {.name = "Note", .content = text("Text", i), .type = "simple"},
                {.name = text("Feature", i), .type = "feat", .isCustom = true, .customFeatures = feature(i)}},
           .tags = "Group"});
      break;
    case 4:
      batch.feats.push_back(feature(i));
      break;
    // Takes the remainder 5, the only one left. The record is filled field by field and then moved
    // into the list, which spares a copy of its strings.
    default: {
      DnDImportCustomBackground background;
      background.backgroundDescription = text("A background", i);
      background.bonds = "One##Two##Three";
      background.name = text("Background", i);
      background.numChoices = 2;
      background.startingGoldRoll = std::make_shared<quorin::VLDice>(2, 6);
      background.source = source(i);
      batch.backgrounds.push_back(std::move(background));
    }
    }
  }
  return batch;
}

// Built and encoded at the first call and kept until the program ends, so the returned reference
// stays valid. Callers fetch it before their timed loop, which keeps that work out of their
// results.
const std::string& batchFile() {
  static const std::string bytes = record::encodeFile(makeBatch());
  return bytes;
}

void BM_ReadBatchIntoRecords(benchmark::State& state) {
  const std::string& bytes = batchFile();
  for (auto _ : state) {
    auto batch = record::decodeFile<MixedBatch>(bytes);
    // Stops the run when the batch can't be read; a failed read could return early and pass for a
    // fast one.
    if (!batch) std::abort();
    benchmark::DoNotOptimize(batch);
  }
  // Reports throughput over the same bytes as the plain parse below, so the two rates can be
  // compared directly as well as the times.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadBatchIntoRecords)->Unit(benchmark::kMillisecond);

void BM_ParseBatchAsPlainJSON(benchmark::State& state) {
  const std::string& bytes = batchFile();
  for (auto _ : state) {
    // The parsed tree is also destroyed within the iteration, as the decoded batch is above, so
    // both sides pay for freeing what they built.
    auto json = nlohmann::json::parse(bytes);
    benchmark::DoNotOptimize(json);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ParseBatchAsPlainJSON)->Unit(benchmark::kMillisecond);

void BM_WriteBatchFromRecords(benchmark::State& state) {
  // Made once before the loop, so only the encoding is timed, along with freeing the resulting
  // bytes.
  const MixedBatch batch = makeBatch();
  for (auto _ : state) {
    auto bytes = record::encodeFile(batch);
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_WriteBatchFromRecords)->Unit(benchmark::kMillisecond);

} // namespace
