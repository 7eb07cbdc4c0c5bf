/*
 * Checks eldritch invocations from both sources, then the lists built from them. Home-made
 * invocations are inserted into a ScopedStore that each test needing stored rows creates first,
 * and wrapped as values by small helpers. Other helpers flatten results into strings, with a
 * "(home-made)" suffix that tells a stored entry from a built-in one of the same name. The
 * asynchronous lists deliver nothing until the test runs the main queue by hand, which lets a test
 * check both that the callback waits and what it receives.
 */
#include "app/universal/invocations/uvl_eldritch_invocation.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/spells/uvl_spell.h"
#include "app/universal/tags/uvl_tag.h"
#include "platform/services/main_queue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using quorin::DnDSpells;
using quorin::DnDTags;
using I = quorin::DnDEldritchInvocations;
using Invocations = std::vector<UVLEldritchInvocation>;
using velmora::testing::ScopedStore;

// Passing nullopt gives a built-in invocation without a source, one of the fallback cases.
UVLEldritchInvocation builtInInvocation(std::optional<quorin::DnDEldritchInvocations> invocation) {
  return UVLEldritchInvocation{false, invocation, nullptr};
}

// Takes null as well, to stand for a home-made invocation whose stored entity is absent.
UVLEldritchInvocation homeMadeInvocation(CustomPEldritchInvocation* stored) {
  return UVLEldritchInvocation{true, std::nullopt, stored};
}

// The row belongs to the store's context, so the pointer is to be used while that store is in
// scope.
CustomPEldritchInvocation* namedInvocation(ScopedStore& store, const std::string& name) {
  auto* invocation = store.context().insert<CustomPEldritchInvocation>();
  EXPECT_TRUE(invocation->setName(name).ok());
  return invocation;
}

// Keeps the order of the list, since order is part of what the list tests compare.
std::vector<std::string> describedInvocations(const Invocations& invocations) {
  std::vector<std::string> names;
  for (const UVLEldritchInvocation& invocation : invocations)
    names.push_back(invocation.name() + (invocation.isCustom ? " (home-made)" : ""));
  return names;
}

std::vector<std::string> invocationSpellNames(const std::vector<UVLSpell>& spells) {
  std::vector<std::string> names;
  for (const UVLSpell& spell : spells)
    names.push_back(spell.name() + (spell.isCustom ? " (home-made)" : ""));
  std::sort(names.begin(), names.end()); // the stored sets have no order
  return names;
}

// Sorts by plain string comparison, independently of the code under test. The list tests rely on
// this agreeing with the name order of the real lists for the built-in names.
std::vector<std::string> sortedBuiltInNames() {
  std::vector<std::string> names;
  for (const I invocation : I::allCases())
    names.push_back(builtInInvocation(invocation).name());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(UVLEldritchInvocation, MissingSourceGivesTheFallbacks) {
  ScopedStore store;
  // Deleted but still pointed to, which must read the same as a null pointer.
  CustomPEldritchInvocation* deleted = namedInvocation(store, "Gone");
  ASSERT_TRUE(store.context().deleteObject(deleted));
  // The third case sets isCustom together with a valid built-in invocation: the flag decides, so
  // the built-in name must not leak through.
  for (const UVLEldritchInvocation& invocation :
       {homeMadeInvocation(nullptr), homeMadeInvocation(deleted),
        UVLEldritchInvocation{true, I::agonizingBlast, nullptr}, builtInInvocation(std::nullopt)}) {
    EXPECT_EQ(invocation.name(), "error");
    EXPECT_TRUE(invocation.spells().empty());
    EXPECT_TRUE(invocation.tags().empty());
  }
}

TEST(UVLEldritchInvocation, EqualByLowerCasedNameHashedByTrimmedName) {
  ScopedStore store;
  const auto agonizing = builtInInvocation(I::agonizingBlast);
  const auto shouting = homeMadeInvocation(namedInvocation(store, "AGONIZING BLAST"));
  // The trailing space separates the two sides of the contract: equality sees it, the hash does
  // not. The pair is unequal with the same hash, which is allowed.
  const auto spaced = homeMadeInvocation(namedInvocation(store, "Agonizing Blast "));
  const std::hash<UVLEldritchInvocation> hash;
  EXPECT_EQ(agonizing, shouting);
  EXPECT_EQ(hash(agonizing), hash(shouting));
  EXPECT_FALSE(agonizing == spaced);
  EXPECT_EQ(hash(agonizing), hash(spaced));
  EXPECT_FALSE(agonizing == builtInInvocation(I::armorOfShadows));
}

TEST(UVLEldritchInvocation, SpellsComeFromTheSelectedSource) {
  ScopedStore store;
  CustomPEldritchInvocation* stored = namedInvocation(store, "Star Call");
  auto* homeMadeSpell = store.context().insert<CustomPSpell>();
  EXPECT_TRUE(homeMadeSpell->setName("Starfall").ok());
  ASSERT_TRUE(stored->addToCustomSpells(homeMadeSpell));
  // Of four references two resolve: "fireball" regardless of case, and "Bigby's Hand", which is
  // found under the name "Arcane Hand". The unknown name and the reference without a name are
  // dropped.
  for (const std::optional<std::string>& name :
       std::vector<std::optional<std::string>>{"fireball", "Bigby's Hand", "Not A Spell", std::nullopt}) {
    auto* reference = store.context().insert<QuorinObject>();
    if (name) {
      EXPECT_TRUE(reference->setName(*name).ok());
    }
    ASSERT_TRUE(stored->addToStdSpells(reference));
  }
  EXPECT_EQ(invocationSpellNames(homeMadeInvocation(stored).spells()),
            (std::vector<std::string>{"Arcane Hand", "Fireball", "Starfall (home-made)"}));
  // Read again without sorting, because the helper above hides the order. One home-made spell plus
  // two resolved references make 3.
  const std::vector<UVLSpell> storedOrder = homeMadeInvocation(stored).spells();
  ASSERT_EQ(storedOrder.size(), 3u);
  EXPECT_TRUE(storedOrder.front().isCustom); // home-made spells come first

  EXPECT_EQ(invocationSpellNames(builtInInvocation(I::chainsOfCarceri).spells()),
            std::vector<std::string>{"Hold Monster"});
  EXPECT_TRUE(builtInInvocation(I::devilsSight).spells().empty());
  EXPECT_TRUE(homeMadeInvocation(namedInvocation(store, "Bare")).spells().empty());
}

TEST(UVLEldritchInvocation, TagsEndWithTheKindTag) {
  ScopedStore store;
  CustomPEldritchInvocation* stored = namedInvocation(store, "Tagged");
  // "#####" separates the stored tags. The second piece names no known tag and must vanish from
  // the result.
  EXPECT_TRUE(stored->setTags("Darkvision#####no such tag").ok());
  const auto kinds = [](const std::vector<UVLTag>& tags) {
    std::vector<DnDTags> cases;
    // Dereferences the built-in case of each tag, so this helper suits lists without home-made
    // tags.
    for (const UVLTag& tag : tags)
      cases.push_back(*tag.tag);
    return cases;
  };
  EXPECT_EQ(kinds(homeMadeInvocation(stored).tags()),
            (std::vector<DnDTags>{DnDTags::darkvision, DnDTags::typeEldritchInvocation}));
  EXPECT_EQ(kinds(homeMadeInvocation(namedInvocation(store, "Plain")).tags()),
            std::vector<DnDTags>{DnDTags::typeEldritchInvocation});
  // A built-in invocation also carries the hardcodedContent tag, placed before the kind tag; the
  // home-made ones above do not.
  EXPECT_EQ(kinds(builtInInvocation(I::witchSight).tags()),
            (std::vector<DnDTags>{DnDTags::hardcodedContent, DnDTags::typeEldritchInvocation}));
}

// Besides the type and the invocation itself, the other content slots and the cached subtitles
// must stay empty.
TEST(UVLEldritchInvocation, AsObjectCarriesTheInvocationOnly) {
  const UVLObjectPtr object = builtInInvocation(I::witchSight).asObject();
  EXPECT_EQ(object->type, UVLType::eldritchInvocation);
  ASSERT_TRUE(object->invocation);
  EXPECT_EQ(object->invocation->invocation, I::witchSight);
  EXPECT_FALSE(object->spell || object->uvlClass || object->cacheSubtitle || object->cacheExpandedSubtitle);
}

TEST(EldritchInvocationLists, WithoutStoredOnesBothListsAreTheBuiltInsByName) {
  ScopedStore store;
  EXPECT_EQ(describedInvocations(allEldritchInvocations()), sortedBuiltInNames());
  // Pins the number of built-in invocations. Without it, a case lost from allCases() would go
  // unnoticed, as both sides of the comparison are built from that list.
  EXPECT_EQ(sortedBuiltInNames().size(), 32u);

  std::optional<std::vector<std::string>> delivered;
  getCustomEldritchInvocations(
      [&](Invocations invocations) { delivered = describedInvocations(invocations); });
  // Still empty here: the callback must not run inside the call. The lambda writes to a local by
  // reference, so the queue has to be run before the test returns.
  EXPECT_FALSE(delivered);
  platform::services::MainQueue::main().runDueTasks();
  EXPECT_EQ(delivered, sortedBuiltInNames());
}

TEST(EldritchInvocationLists, StoredOnesJoinTheBuiltInsAfterThoseOfTheSameName) {
  ScopedStore store;
  // The three names cover the places a stored one can land: before the built-ins, level with one
  // of them, and after them. The lower-case "zeal" belongs last whether or not case counts.
  for (const std::string name : {"Witch Sight", "Aardvark Gaze", "zeal"})
    namedInvocation(store, name);
  std::vector<std::string> expected = sortedBuiltInNames();
  expected.insert(expected.begin(), "Aardvark Gaze (home-made)");
  // One past the built-in entry, because a stable sort keeps the built-in ahead of the home-made
  // one with an equal name. The position is searched for after the first insertion, which moved
  // every entry.
  expected.insert(std::find(expected.begin(), expected.end(), "Witch Sight") + 1, "Witch Sight (home-made)");
  expected.push_back("zeal (home-made)");
  EXPECT_EQ(describedInvocations(allEldritchInvocations()), expected);

  std::optional<std::vector<std::string>> delivered;
  getCustomEldritchInvocations(
      [&](Invocations invocations) { delivered = describedInvocations(invocations); });
  platform::services::MainQueue::main().runDueTasks();
  EXPECT_EQ(delivered, expected);
}

TEST(EldritchInvocationLists, SelectKeepsTheNamedOnesInListOrder) {
  ScopedStore store;
  // The leading space in the home-made name checks that listed names are trimmed too, not just the
  // wanted ones.
  const Invocations list{builtInInvocation(I::witchSight),
                         homeMadeInvocation(namedInvocation(store, " agonizing blast")),
                         builtInInvocation(I::agonizingBlast), builtInInvocation(I::devilsSight)};
  struct Case {
    std::vector<std::string> names;
    std::vector<std::string> selected;
  };
  // In the first case three names select three entries, but not one each: the first two are the
  // same name once trimmed and lower-cased, and that name matches both the home-made and the
  // built-in entry. Witch Sight is not asked for and drops out.
  const std::vector<Case> cases{
      {{"AGONIZING BLAST\n", "agonizing blast", "Devil's Sight"},
       {" agonizing blast (home-made)", "Agonizing Blast", "Devil's Sight"}},
      {{}, {}},
      {{"Nothing Like It"}, {}},
  };
  for (const Case& example : cases) {
    std::optional<std::vector<std::string>> delivered;
    selectEldritchInvocations(example.names, list,
                              [&](Invocations selected) { delivered = describedInvocations(selected); });
    EXPECT_FALSE(delivered);
    // Runs within the loop so that the callback fires while this round's local result still
    // exists.
    platform::services::MainQueue::main().runDueTasks();
    EXPECT_EQ(delivered, example.selected) << ::testing::PrintToString(example.names);
  }
}

TEST(UVLEldritchInvocation, PrerequisitesJoinLevelPactAndEldritchBlast) {
  ScopedStore store;
  // The pact is set only when given, so a row that never had one can be told apart from one with a
  // blank pact.
  const auto stored = [&](std::int16_t level, std::optional<std::string> pact, bool eldritchBlast) {
    CustomPEldritchInvocation* invocation = namedInvocation(store, "Home-made");
    EXPECT_TRUE(invocation->setLevel(level).ok());
    if (pact) {
      EXPECT_TRUE(invocation->setPact(*pact).ok());
    }
    EXPECT_TRUE(invocation->setRequiresEldritchBlast(eldritchBlast).ok());
    return homeMadeInvocation(invocation);
  };
  struct Case {
    std::string label;
    UVLEldritchInvocation invocation;
    std::string text;
  };
  // The level cases show that -1 hides the level while 0 is displayed. The pact cases show that
  // the text comes from the pact boon found, not from the stored words: "Pact of the Blade" is
  // printed as "Pact of The Blade", and a pact that names no boon is left out with the other parts
  // kept.
  const std::vector<Case> cases{
      {"nothing required", stored(-1, std::nullopt, false), ""},
      {"level 0 still shows", stored(0, std::nullopt, false), "War. LVL 0"},
      {"all three", stored(5, "Pact of the Blade", true), "War. LVL 5, Pact of The Blade, Eldritch Blast"},
      {"pact found trimmed, ignoring case", stored(-1, "  PACT OF THE TOME\n", false), "Pact of The Tome"},
      {"pact that names no pact boon", stored(7, "Pact of the Teapot", true), "War. LVL 7, Eldritch Blast"},
      {"blank pact", stored(-1, "", true), "Eldritch Blast"},
      {"built-in level and pact", builtInInvocation(I::chainsOfCarceri), "War. LVL 15, Pact of The Chain"},
      {"built-in pact only", builtInInvocation(I::bookOfAncientSecrets), "Pact of The Tome"},
      {"built-in Eldritch Blast", builtInInvocation(I::agonizingBlast), "Eldritch Blast"},
      {"built-in without prerequisites", builtInInvocation(I::devilsSight), ""},
      {"no source", builtInInvocation(std::nullopt), ""},
      {"no stored invocation", homeMadeInvocation(nullptr), ""},
  };
  // The label is printed on failure, since several cases expect the same text and could not be
  // told apart by it.
  for (const Case& example : cases)
    EXPECT_EQ(example.invocation.prerequisiteText(), example.text) << example.label;
}

TEST(UVLEldritchInvocation, PactFeatureIsThePactBoonContainer) {
  ScopedStore store;
  const auto pact = builtInInvocation(I::thirstingBlade).pactFeature();
  ASSERT_TRUE(pact);
  // Both the container's type and its feature are checked, as the name alone would not show that
  // the right kind of container was built.
  EXPECT_EQ(pact->type, quorin::DnDFeatureType::pactBoon);
  EXPECT_EQ(pact->feature, quorin::DnDFeatures::pactOfTheBlade);
  // No pact comes out as null in three ways: a built-in invocation without one, no source at all,
  // and a stored row whose pact was never set.
  EXPECT_FALSE(builtInInvocation(I::witchSight).pactFeature());
  EXPECT_FALSE(builtInInvocation(std::nullopt).pactFeature());
  EXPECT_FALSE(homeMadeInvocation(namedInvocation(store, "No pact")).pactFeature());
}

} // namespace
