/*
 * Checks how an eldritch invocation travels between JSON text, its record and the store. Most
 * tests decode one shared JSON text, change a field or two on the record, pass it to
 * writeEldritchInvocation and then look at the stored object or at the record
 * eldritchInvocationRecord builds from it. The decoding tests need no store; the storing ones open
 * a ScopedStore before their first write, one for each case where they loop.
 */
#include "app/content-file/records/dnd_import_custom_eldritch_invocation.h"

#include "app/content-codec/testing/record_expectations.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/store/velmora_model.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/invocations/uvl_eldritch_invocation.h"
#include "app/universal/spells/uvl_spell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace velmora;
using quorin::DnDSpells;
using velmora::record::testing::expectRefused;
using velmora::record::testing::expectRoundTrip;
using velmora::testing::ScopedStore;
using velmora::testing::storedCount;
using velmora::testing::storedRecords;

// Holds the nine required keys and leaves out source, isStandard and tags. "futureKey" is there to
// show that a key the record does not know is no error. Several tests dereference the decoded
// result unchecked, so this text has to stay decodable.
constexpr const char* plainInvocation = R"({"name": "Veil Sight", "content": "See through mist.",
  "isCustomPact": true, "level": -1, "longRest": true, "shortRest": true, "pact": "",
  "requiresEldritchBlast": false, "spells": [], "futureKey": {"a": 1}})";

// Two round trips cover both shapes: a record with its optional parts filled in, and the decoded
// plain one without them.
TEST(EldritchInvocationRecord, EveryFieldSurvivesTheFile) {
  DnDImportCustomEldritchInvocation invocation;
  invocation.name = "Grave Whisper";
  invocation.content = "Speak with the dead.";
  invocation.level = 5;
  invocation.shortRest = true;
  invocation.pact = "Pact of the Tome";
  invocation.requiresEldritchBlast = true;
  DnDImportSpell spell;
  spell.name = "Speak with Dead";
  invocation.spells = {spell};
  // The source needs a value before `->` may reach its book.
  invocation.source = DnDImportSource{};
  invocation.source->book = "";
  invocation.isStandard = false;
  invocation.tags = "Necromancy";
  expectRoundTrip(invocation);
  expectRoundTrip(*record::decodeFile<DnDImportCustomEldritchInvocation>(plainInvocation));
}

// Erases one key at a time from a fresh copy, so the refusal can only come from that key. A new
// required key belongs both in this list and in plainInvocation, or erasing it proves nothing.
TEST(EldritchInvocationRecord, EveryRequiredKeyMustBeThere) {
  const auto full = nlohmann::json::parse(plainInvocation);
  for (const char* key : {"name", "content", "isCustomPact", "level", "longRest", "shortRest", "pact",
                          "requiresEldritchBlast", "spells"}) {
    auto without = full;
    without.erase(key);
    expectRefused<DnDImportCustomEldritchInvocation>(without.dump(), key);
  }
  // The expected path carries the index of the faulty element, here the first spell, which has a
  // flag but no name.
  auto badSpell = full;
  badSpell["spells"] = nlohmann::json::parse(R"([{"isCustom": false}])");
  expectRefused<DnDImportCustomEldritchInvocation>(badSpell.dump(), "spells[0].name");
}

TEST(EldritchInvocationRecord, ImportStoresTheLevelRequirementAndRestFlags) {
  struct Case {
    std::int64_t level;
    std::int64_t storedLevel;
  };
  // A level of -1 is stored as -1, not turned into 0 or dropped.
  for (const Case c : {Case{-1, -1}, Case{5, 5}}) {
    ScopedStore store;
    auto invocation = *record::decodeFile<DnDImportCustomEldritchInvocation>(plainInvocation);
    invocation.level = c.level;
    const auto stored = writeEldritchInvocation(invocation, {}, nullptr);
    ASSERT_TRUE(stored) << stored.error().message;
    EXPECT_EQ((*stored)->level(), c.storedLevel);
    EXPECT_TRUE((*stored)->shortRest() && (*stored)->longRest());
    EXPECT_TRUE((*stored)->customSpells().empty() && (*stored)->stdSpells().empty());
  }
}

// The record's own spell list is empty here. The two spells reach the store through the separate
// `spells` argument, so whatever is exported must come from there.
TEST(EldritchInvocationRecord, ExportCarriesTheSpellsTheInvocationGrants) {
  ScopedStore store;
  auto* homeMade = store.context().insert<CustomPSpell>();
  ASSERT_TRUE(homeMade->setName("Mist Lance"));
  const std::vector<UVLSpell> spells{UVLSpell{false, DnDSpells::melfsAcidArrow, nullptr},
                                     UVLSpell{true, std::nullopt, homeMade}};
  auto record = *record::decodeFile<DnDImportCustomEldritchInvocation>(plainInvocation);
  const auto stored = writeEldritchInvocation(record, spells, nullptr);
  ASSERT_TRUE(stored) << stored.error().message;

  const auto exported = eldritchInvocationRecord(**stored);
  std::vector<std::string> names;
  for (const DnDImportSpell& spell : exported.spells)
    names.push_back((spell.isCustom ? "home-made " : "built-in ") + spell.name);
  // The order differs from the one passed in: the home-made spell comes out first although it was
  // given second. The index checks below rely on this.
  EXPECT_EQ(names, (std::vector<std::string>{
                       "home-made Mist Lance",
                       "built-in " + UVLSpell{false, DnDSpells::melfsAcidArrow, nullptr}.name()}));
  EXPECT_TRUE(exported.spells[0].carriesCustomSpell()); // the home-made spell travels whole
  // Goes through real file text, so the built-in spell has to be found again from what was written
  // for it.
  const auto back = record::decodeFile<DnDImportCustomEldritchInvocation>(record::encodeFile(exported));
  ASSERT_TRUE(back.ok()) << back.error().message;
  ASSERT_EQ(back->spells.size(), 2u);
  EXPECT_EQ(back->spells[1].builtInSpell()->spell, DnDSpells::melfsAcidArrow);
}

TEST(EldritchInvocationRecord, StoredInvocationComesBackUnchangedThroughItsRecord) {
  ScopedStore store;
  auto original = *record::decodeFile<DnDImportCustomEldritchInvocation>(plainInvocation);
  original.isCustomPact = false; // Never read on import, so never stored.
  original.level = 9;
  original.pact = "Pact of the Chain";
  original.source = DnDImportSource{};
  original.source->book = "";
  original.source->customName = "Whispers";
  original.isStandard = false;
  original.tags = "Mist#####Sight";
  ASSERT_TRUE(writeEldritchInvocation(original, {}, nullptr));
  // After reopening, the invocation is fetched anew through storedRecords instead of through the
  // pointer the write returned.
  store.reopen();

  const auto invocations = storedRecords<CustomPEldritchInvocation>();
  ASSERT_EQ(invocations.size(), 1u);
  // Compares the encoded forms, so a difference in any written key fails the test. That is why
  // isCustomPact had to be set to false above: the plain text says true, which would not come
  // back.
  EXPECT_EQ(record::encode(eldritchInvocationRecord(*invocations[0])), record::encode(original));
}

TEST(EldritchInvocationRecord, ALevelTheStoreCannotHoldRefusesTheInvocation) {
  ScopedStore store;
  auto invocation = *record::decodeFile<DnDImportCustomEldritchInvocation>(plainInvocation);
  // This is 1048576. The refusal must name the key and leave no invocation behind.
  invocation.level = 1 << 20;
  const auto stored = writeEldritchInvocation(invocation, {}, nullptr);
  ASSERT_FALSE(stored);
  EXPECT_NE(stored.error().message.find("\"level\""), std::string::npos);
  EXPECT_EQ(storedCount<CustomPEldritchInvocation>(), 0u);
}

TEST(EldritchInvocationRecord, APactIsFoundTrimmedInAnyCaseAndAnUnknownOneRequiresNone) {
  struct Case {
    const char* pact;
    const char* found;
  };
  // " pact of the TOME\n" loses its outer space and line break, matches without regard to case and
  // comes back in the built-in spelling, "Pact of The Tome". "Pact of Nothing" is still written
  // without an error and simply yields no pact.
  for (const Case c : {Case{"", ""}, Case{" pact of the TOME\n", "Pact of The Tome"},
                       Case{"Pact of the Tome", "Pact of The Tome"}, Case{"Pact of Nothing", ""}}) {
    SCOPED_TRACE(c.pact);
    ScopedStore store;
    auto invocation = *record::decodeFile<DnDImportCustomEldritchInvocation>(plainInvocation);
    invocation.pact = c.pact;
    const auto stored = writeEldritchInvocation(invocation, {}, nullptr);
    ASSERT_TRUE(stored) << stored.error().message;
    const auto pact = UVLEldritchInvocation{true, std::nullopt, *stored}.pactFeature();
    // No pact feature is read as "", which is what an empty `found` stands for.
    EXPECT_EQ(pact ? pact->name() : "", c.found);
  }
}

} // namespace
