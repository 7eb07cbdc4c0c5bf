/*
 * Checks the feature record on its way through comparison, JSON text, built-in lookup and the
 * store. The tests up to the fixture class work on records and built-in features without writing
 * to a store. Those on StoredFeatureRecord write with writeFeature, wrap the result with convert
 * and export it with customFeatureRecord. Whole records are compared by their encoded JSON,
 * because operator== on them looks at the name alone.
 */
#include "app/content-file/records/dnd_import_custom_feature.h"

#include "app/content-codec/testing/record_expectations.h"
#include "app/content-file/records/carried_effect_content.h"
#include "app/store/testing/stored_records.h"
#include "app/store/velmora_model.h"
#include "app/universal/feats/uvl_feat.h"
#include "app/universal/features/testing/feature_cache_fixture.h"
#include "app/universal/features/uvl_feature_container.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace velmora;
using quorin::DnDFeats;
using quorin::DnDFeatures;
using velmora::record::testing::expectRefused;

// Has the four required keys and nothing else, so each optional field must come out unset.
constexpr const char* plainFeature =
    R"({"type": "leveledFeature", "name": "Ember Step", "level": 3, "featureDescription": "Sparks."})";

// The type is filled in because writeFeature refuses a record whose type names no kind of feature.
// Tests that store a level switch it to "leveledFeature".
DnDImportCustomFeature namedRecord(const std::string& name) {
  DnDImportCustomFeature feature;
  feature.type = "noLevelFeature";
  feature.name = name;
  return feature;
}

// A feature whose variants hold variants, `depth` features deep.
DnDImportCustomFeature withVariants(int depth) {
  // withVariants(2) gives "Level 2" holding "Level 1" holding "Level 0". Depth 0 leaves the
  // variants unset, which ends the recursion.
  DnDImportCustomFeature feature = namedRecord("Level " + std::to_string(depth));
  if (depth > 0)
    feature.variants =
        std::vector{DnDImportFeat{true, "Level " + std::to_string(depth - 1),
                                  std::make_shared<DnDImportCustomFeature>(withVariants(depth - 1))}};
  return feature;
}

TEST(CustomFeatureRecord, EqualityAndHashingGoByTheLowerCasedNameAlone) {
  struct Case {
    const char* lhs;
    const char* rhs;
    bool equal;
  };
  // The second pair differs by a trailing space only: names are lower-cased but not trimmed.
  const Case cases[] = {
      {"Ember Step", "ember STEP", true},
      {"Ember Step", "Ember Step ", false},
      {"Ember Step", "Ember Stride", false},
  };
  for (const Case& c : cases) {
    DnDImportCustomFeature lhs = namedRecord(c.lhs);
    DnDImportCustomFeature rhs = namedRecord(c.rhs);
    // Level and type are made to differ on purpose, so that equality can only come from the name.
    rhs.level = 7;
    rhs.type = "feat";
    EXPECT_EQ(lhs == rhs, c.equal) << c.lhs << " / " << c.rhs;
    // List entries follow the same rule, even with opposite isCustom flags and no record attached.
    EXPECT_EQ(DnDImportFeat(true, c.lhs, nullptr) == DnDImportFeat(false, c.rhs, nullptr), c.equal);
    // Hashes are checked for equal pairs alone, since unequal names are allowed to collide.
    if (c.equal) {
      EXPECT_EQ(std::hash<DnDImportCustomFeature>()(lhs), std::hash<DnDImportCustomFeature>()(rhs));
      EXPECT_EQ(std::hash<DnDImportFeat>()({true, c.lhs, nullptr}),
                std::hash<DnDImportFeat>()({false, c.rhs, nullptr}));
    }
  }
}

// withVariants(6) nests 13 objects, seven features with six entries between them, and must pass.
// withVariants(20) nests 41 and must be refused.
TEST(CustomFeatureRecord, VariantsOfVariantsSurviveTheFileToAnyAllowedDepth) {
  const auto original = record::encode(withVariants(6));
  const auto read = record::decodeFile<DnDImportCustomFeature>(record::fileText(original));
  ASSERT_TRUE(read.ok()) << read.error().message;
  // Comparing the records themselves would pass even if every variant were lost, as the outer
  // names would still match.
  EXPECT_EQ(record::encode(*read), original);

  // Each level is two objects deep (the entry and its feature), so this passes the file's limit.
  EXPECT_FALSE(record::decodeFile<DnDImportCustomFeature>(record::encodeFile(withVariants(20))).ok());
}

TEST(CustomFeatureRecord, OptionalKeysMayBeMissingAndRequiredOnesMayNot) {
  const auto plain = record::decodeFile<DnDImportCustomFeature>(plainFeature);
  ASSERT_TRUE(plain.ok()) << plain.error().message;
  EXPECT_FALSE(plain->isStandard || plain->tags || plain->source || plain->newEffects || plain->variants);

  struct Case {
    const char* json;
    const char* failingKey;
  };
  // Each text is wrong in one place, and the refusal must name it by its path. In the last one the
  // nested feature "B" lacks both its level and its description; the level is reported, which the
  // schema lists first.
  const Case cases[] = {
      {R"({"type": "feat", "name": "A", "featureDescription": ""})", "level"},
      {R"({"type": "feat", "name": "A", "level": 1})", "featureDescription"},
      {R"({"type": "feat", "name": "A", "level": 1, "featureDescription": "", "newEffects": 4})",
       "newEffects"},
      {R"({"type": "feat", "name": "A", "level": 1, "featureDescription": "",
          "variants": [{"isCustom": true, "name": "B", "customFeat": {"type": "feat", "name": "B"}}]})",
       "variants[0].customFeat.level"},
  };
  for (const Case& c : cases)
    expectRefused<DnDImportCustomFeature>(c.json, c.failingKey);
}

// Reading does not judge the type: "boon" is kept as text, and it is writeFeature that tests the
// kind. The effects must encode to just the keys the file had, with none added for the fields left
// unset.
TEST(CustomFeatureRecord, EffectsAndUnknownKindsAreCarriedAsTheFileHoldsThem) {
  const auto read = record::decodeFile<DnDImportCustomFeature>(
      R"({"type": "boon", "name": "Odd", "level": 0, "featureDescription": "",
          "newEffects": {"toggeable": true, "skills": [{"type": "proficiency", "i1": 2}]}})");
  ASSERT_TRUE(read.ok()) << read.error().message;
  EXPECT_EQ(read->type, "boon");
  EXPECT_EQ(record::encode(*read)["newEffects"],
            nlohmann::json::parse(R"({"toggeable": true, "skills": [{"type": "proficiency", "i1": 2}]})"));
}

TEST(FeatRecord, EveryBuiltInFeatureListedIsWrittenByNameAndReadBackAsItself) {
  // Runs over the full list of built-in features, so two that were written under the same name
  // would show up here as one being read back as the other.
  for (const DnDFeatures& feature : DnDFeatures::allCases()) {
    const auto entries = featRecords({convert(std::optional(feature))});
    ASSERT_EQ(entries.size(), 1u) << feature.rawValue();
    const DnDImportFeat& entry = entries[0];
    EXPECT_FALSE(entry.isCustom);
    ASSERT_TRUE(entry.customFeat);
    EXPECT_EQ(entry.customFeat->isStandard, true);
    // Built-in descriptions set the tags even when there are none, as an empty text, so the
    // optional itself must hold a value.
    EXPECT_TRUE(entry.customFeat->tags);
    // The entry passes through JSON first, so the lookup has only what a file would hold.
    const auto back = builtInFeature(record::decode<DnDImportFeat>(record::encode(entry)));
    ASSERT_TRUE(back) << entry.name;
    EXPECT_EQ(back->feature, feature) << entry.name << " read back as " << back->name();
  }
}

TEST(FeatRecord, BuiltInFeatsStayInWrittenFeatureListsAndReadBackAsThemselves) {
  for (const DnDFeats& feat : DnDFeats::constants::all()) {
    // A feat goes through the same container type as a feature, but is read back from the
    // container's `feat` field. Here the entry is looked up directly, without passing through
    // JSON.
    const auto entries = featRecords({convert(UVLFeat{false, feat, nullptr})});
    ASSERT_EQ(entries.size(), 1u) << feat.rawValue();
    const auto back = builtInFeature(entries[0]);
    ASSERT_TRUE(back) << entries[0].name;
    EXPECT_EQ(back->feat, feat) << entries[0].name;
    EXPECT_EQ(entries[0].customFeat->type, "feat");
  }
}

TEST(FeatRecord, AnEntryIsHomeMadeOnlyWithItsFlagAndItsRecord) {
  struct Case {
    bool isCustom;
    bool carriesRecord;
    bool homeMade;
  };
  // An entry needs both the flag and the record to count as home-made. The second case has the
  // flag alone and so falls back to the built-in feature of that name.
  const Case cases[] = {
      {true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
  // A name that really exists, so that the built-in lookup can succeed in the three cases that are
  // not home-made.
  const std::string builtInName = DnDFeatures::allCases().front().proper();
  for (const Case& c : cases) {
    const DnDImportFeat entry{
        c.isCustom, builtInName,
        c.carriesRecord ? std::make_shared<DnDImportCustomFeature>(namedRecord(builtInName)) : nullptr};
    EXPECT_EQ(entry.homeMadeFeature() != nullptr, c.homeMade);
    // Exactly one of the two lookups may answer for an entry; otherwise it would count as both
    // kinds or as neither.
    EXPECT_EQ(builtInFeature(entry) == nullptr, c.homeMade);
  }
  EXPECT_FALSE(builtInFeature({false, "No Such Feature Anywhere", nullptr}));
}

// Writing a feature refreshes the shared feature cache, which must not outlive the store.
class StoredFeatureRecord : public velmora::testing::FeatureCacheTest {};

// The record is filled the way an export fills it, with isStandard false, which homeMadeRecord
// sets on each home-made feature. Variants and effects stay unset, so the export must not invent
// them.
TEST_F(StoredFeatureRecord, ComesBackUnchangedThroughItsRecord) {
  DnDImportCustomFeature original = namedRecord("Cinder Ward");
  original.type = "leveledFeature";
  original.level = 5;
  original.featureDescription = "Ash shields you.";
  original.source = DnDImportSource{};
  original.source->book = "";
  original.source->customName = "Hearth Tales";
  original.isStandard = false;
  original.tags = "Fire";
  const auto stored = writeFeature(original, nullptr);
  ASSERT_TRUE(stored) << stored.error().message;

  const auto container = convert(*stored);
  ASSERT_TRUE(container);
  const auto exported = customFeatureRecord(*container);
  ASSERT_TRUE(exported);
  EXPECT_EQ(record::encode(*exported), record::encode(original));

  // The same container is also exported as a member of a list, where it has to appear as a
  // home-made entry under its own name.
  const auto entries = featRecords({container});
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_TRUE(entries[0].isCustom);
  EXPECT_EQ(entries[0].name, "Cinder Ward");
}

TEST_F(StoredFeatureRecord, ALevelTheStoreCannotHoldRefusesTheFeature) {
  DnDImportCustomFeature feature = namedRecord("Far Reach");
  feature.type = "leveledFeature";
  // Too large for the stored level, so the write fails and the message quotes the JSON key.
  feature.level = 70000;
  const auto stored = writeFeature(feature, nullptr);
  ASSERT_FALSE(stored);
  EXPECT_NE(stored.error().message.find("\"level\""), std::string::npos);
}

/// Grants the built-in "Rage" and carries the home-made "Thunder Step", which waits for a decision.
DnDImportCustomFeature stormSoul() {
  DnDImportCustomFeature feature = namedRecord("Storm Soul");
  feature.newEffects = DnDImportEffects{};
  feature.newEffects->toggeable = true;
  feature.newEffects->textbox = true;
  feature.newEffects->textboxInitialValue = "Charges: 3";
  // A built-in grant is identified by the text in s1, while a home-made one travels as a whole
  // record in freeCustomFeature.
  DnDImportEffectsObject rage;
  rage.level = 3;
  rage.i2 = 1;
  rage.s1 = "rage";
  DnDImportEffectsObject carried;
  carried.level = 5;
  carried.i2 = 1;
  carried.b1 = true;
  carried.freeCustomFeature = std::make_shared<DnDImportCustomFeature>(namedRecord("Thunder Step"));
  // The order matters to the tests below: they change the first grant through front() and expect
  // the home-made one at index 1.
  feature.newEffects->freeFeatures = std::vector{rage, carried};
  return feature;
}

// Gives an empty list when there are no effects or no grants. A grant with neither a record nor an
// s1 text shows as "built-in ?".
std::vector<std::string> grantedNames(const DnDImportCustomFeature& exported) {
  std::vector<std::string> names;
  if (!exported.newEffects || !exported.newEffects->freeFeatures) return names;
  for (const DnDImportEffectsObject& granted : *exported.newEffects->freeFeatures)
    names.push_back(granted.freeCustomFeature ? "home-made " + granted.freeCustomFeature->name
                                              : "built-in " + granted.s1.value_or("?"));
  return names;
}

DnDImportCustomFeature exportedAgain(CustomPFeature* stored) {
  const auto exported = customFeatureRecord(*convert(stored));
  // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that returns a
  // value. An empty record stands in after a failure so the caller can go on.
  EXPECT_TRUE(exported);
  return exported ? *exported : DnDImportCustomFeature{};
}

// The effects a feature file carries are stored with the feature; carried content is stored only
// as the user decided, and without a decision the effect that needs it is left out.
TEST_F(StoredFeatureRecord, ImportStoresTheCarriedEffectsAndTheDecidedContent) {
  const DnDImportCustomFeature record = stormSoul();
  const auto undecided = writeFeature(record, nullptr);
  ASSERT_TRUE(undecided) << undecided.error().message;
  const DnDImportCustomFeature first = exportedAgain(*undecided);
  ASSERT_TRUE(first.newEffects);
  EXPECT_EQ(first.newEffects->toggeable, true);
  EXPECT_EQ(first.newEffects->textboxInitialValue, "Charges: 3");
  // The two grants shrink to one because "Thunder Step" still waits for a decision. The size is
  // asserted first, which keeps the index below valid.
  ASSERT_EQ(grantedNames(first).size(), 1u);
  EXPECT_NE(grantedNames(first)[0].find("built-in "), std::string::npos);

  CarriedEffects decided = resolveCarriedEffects(*record.newEffects);
  // Only the home-made grant is pending; "Rage" is built in and needs no decision.
  ASSERT_EQ(decided.pending.size(), 1u);
  CarriedContentWriters writers;
  // writeFeature is overloaded, so the lambda picks the form without decided content.
  writers.feature = [](const DnDImportCustomFeature& carried, CustomPFeature* previous) {
    return writeFeature(carried, previous);
  };
  // Updates `decided` in place, so it has to come before the write that passes `decided` on.
  ASSERT_TRUE(applyDecision(decided.pending[0], ImportDecision::keepBoth, writers, decided).ok());
  // Passing the stored feature as the previous one updates it, so the grant left out earlier is
  // now filled in.
  const auto settled = writeFeature(record, *undecided, decided);
  ASSERT_TRUE(settled) << settled.error().message;
  const std::vector<std::string> names = grantedNames(exportedAgain(*settled));
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[1], "home-made Thunder Step");

  // Written back from its own export, the feature exports the same file again.
  const DnDImportCustomFeature second = exportedAgain(*settled);
  // Written as a new feature this time, with a null previous. `decided` is passed again because
  // the selection groups and granted features are taken from it and not from the record alone.
  const auto rewritten = writeFeature(second, nullptr, decided);
  ASSERT_TRUE(rewritten);
  EXPECT_EQ(record::encode(exportedAgain(*rewritten)), record::encode(second));
}

TEST_F(StoredFeatureRecord, AnEffectNumberTheStoreCannotHoldRefusesTheFeatureAndStoresNothing) {
  DnDImportCustomFeature record = stormSoul();
  // Overflows a number inside the first grant while the feature's own level stays valid, so the
  // refusal has to come from the effects and name their list.
  record.newEffects->freeFeatures->front().level = 70000;
  const auto stored = writeFeature(record, nullptr);
  ASSERT_FALSE(stored);
  EXPECT_NE(stored.error().message.find("freeFeatures"), std::string::npos) << stored.error().message;
  // The refusal must come before a feature is stored, or a half-filled one would stay behind.
  EXPECT_EQ(velmora::testing::storedCount<CustomPFeature>(), 0u);
}

} // namespace
