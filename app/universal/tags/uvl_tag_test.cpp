/*
 * Checks how tags are named, compared, sorted, looked up, delivered and stored, mixing the
 * built-in tags with records made in a scratch store. Most tests put a few stored tags beside the
 * built-in list and compare names, since names are what sorting and look-up work on. The expected
 * orders rest on capitals sorting before lower-case letters. Delivery tests must run the main
 * queue by hand, and storing tests read the records back, at the end after a reopen.
 */
#include "app/universal/tags/uvl_tag.h"

#include "app/store/core_data_stack.h"
#include "app/store/testing/names_of.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "platform/services/main_queue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

namespace velmora {
namespace {

using quorin::DnDTags;
using testing::ScopedStore;

// Inserts a tag record without saving it. With no name given the name stays unset, which is a
// different state from an empty name.
QuorinObject* storeTag(ScopedStore& store, const std::optional<std::string>& name) {
  auto* tag = store.context().insert<QuorinObject>();
  if (name) {
    EXPECT_TRUE(tag->setName(*name).ok());
  }
  EXPECT_TRUE(tag->setType("tag").ok());
  return tag;
}

UVLTag customTag(QuorinObject* entity) {
  return UVLTag{true, std::nullopt, entity};
}

UVLTag builtInTag(DnDTags tag) {
  return UVLTag{false, tag, nullptr};
}

using velmora::testing::namesOf;

std::vector<std::string> storedTagNames(ScopedStore& store) {
  platform::store::FetchRequest request{std::string(QuorinObject::entityName())};
  std::vector<std::string> names;
  for (const QuorinObject* tag : store.context().fetch<QuorinObject>(request).value())
    names.push_back(tag->name().value_or("<none>"));
  return names;
}

TEST(UVLTagTest, NamesFallBackWhenTheSourceIsMissing) {
  ScopedStore store;
  QuorinObject* unnamed = storeTag(store, std::nullopt);
  QuorinObject* deleted = storeTag(store, "Gone");
  // The pointer is still used below: a tag whose record is gone must give the fallback name rather
  // than read the dead record.
  ASSERT_TRUE(store.context().deleteObject(deleted));
  const struct {
    UVLTag tag;
    std::string name;
  } cases[] = {
      {builtInTag(DnDTags::darkvision), "Darkvision"},
      {UVLTag{false, std::nullopt, nullptr}, "error - standard tag"},
      {UVLTag{true, std::nullopt, nullptr}, "error - custom tag"},
      {customTag(unnamed), "error - custom tag"},
      {customTag(deleted), "error - custom tag"},
      // The flag alone picks the source.
      {UVLTag{false, DnDTags::darkvision, unnamed}, "Darkvision"},
      {UVLTag{true, DnDTags::darkvision, nullptr}, "error - custom tag"},
  };
  for (const auto& [tag, name] : cases)
    EXPECT_EQ(tag.name(), name);
}

TEST(UVLTagTest, EqualityIgnoresCaseBlanksAndApostrophesButNotTheSource) {
  ScopedStore store;
  // Trimmed and lower-cased this becomes "darkvision", the same text the built-in tag gives.
  const UVLTag lowerDarkvision = customTag(storeTag(store, "  darkvision\n"));
  const UVLTag curly = customTag(storeTag(store, "Giant\u2019s Bane"));
  const UVLTag straight = customTag(storeTag(store, "Giants Bane"));
  // Differs from the other two by a letter, not just an apostrophe, so it must stay a separate
  // tag.
  const UVLTag other = customTag(storeTag(store, "Giant Bane"));

  EXPECT_EQ(lowerDarkvision, builtInTag(DnDTags::darkvision));
  EXPECT_EQ(curly, straight);
  EXPECT_NE(curly, other);
  const std::hash<UVLTag> hash;
  EXPECT_EQ(hash(lowerDarkvision), hash(builtInTag(DnDTags::darkvision)));
  EXPECT_EQ(hash(curly), hash(straight));
  const std::unordered_set<UVLTag> set{curly, straight, other};
  // The curly and the plain spelling share one entry and "Giant Bane" has the other, so three tags
  // give two.
  EXPECT_EQ(set.size(), 2u);
  EXPECT_EQ(customTag(storeTag(store, std::nullopt)), customTag(nullptr)); // both "error - custom tag"
}

TEST(UVLTagTest, AllTagsSortBuiltInAndStoredByNameCapitalsFirst) {
  ScopedStore store;
  storeTag(store, "aardvark");
  storeTag(store, "Darkvision");
  storeTag(store, std::nullopt);
  const std::vector<UVLTag> tags = allTags();
  // The three extra tags are "aardvark", the stored "Darkvision" and the nameless one; equal names
  // are not merged.
  ASSERT_EQ(tags.size(), DnDTags::allCases().size() + 3);
  // Only a strict step backwards fails, because the two Darkvision tags are neighbours with equal
  // names.
  for (std::size_t position = 1; position < tags.size(); ++position)
    EXPECT_FALSE(tags[position] < tags[position - 1]) << tags[position].name();
  // The nameless tag sorts by its fallback text, whose lower-case "e" comes after the "a" of
  // "aardvark" and after the capitals of the built-in names.
  EXPECT_EQ(tags.back().name(), "error - custom tag");
  EXPECT_EQ(tags[tags.size() - 2].name(), "aardvark");
  // Stable: the built-in Darkvision stays before the stored one.
  const auto darkvision = std::find(tags.begin(), tags.end(), builtInTag(DnDTags::darkvision));
  ASSERT_NE(darkvision, tags.end());
  // The search uses tag equality, which both Darkvision tags satisfy, so it stops at whichever
  // comes first in the list.
  EXPECT_FALSE(darkvision->isCustom);
  EXPECT_TRUE(std::next(darkvision)->isCustom);
}

TEST(UVLTagTest, LookUpByNamesFollowsTheDisplayNameOrder) {
  ScopedStore store;
  storeTag(store, "darkvision");
  storeTag(store, "Giant\u2019s Bane");
  // One name can find two tags, here the built-in "Darkvision" and the stored "darkvision", and
  // repeating it finds no more. "Type: Item" lands between those two because capitals sort before
  // lower-case letters.
  const struct {
    std::vector<std::string> names;
    std::vector<std::string> found;
  } cases[] = {
      {{"  DARKVISION \n"}, {"Darkvision", "darkvision"}},
      {{"Type: Item", "Darkvision"}, {"Darkvision", "Type: Item", "darkvision"}},
      {{"Darkvision", "darkvision", "DARKVISION"}, {"Darkvision", "darkvision"}},
      {{}, {}},
      {{"nothing like it", ""}, {}},
      {{"Giants Bane"}, {}}, // the look-up keeps apostrophes
      {{"giant\u2019s bane"}, {"Giant\u2019s Bane"}},
  };
  for (const auto& [names, found] : cases)
    EXPECT_EQ(namesOf(getTagsFrom(names)), found) << ::testing::PrintToString(names);
}

TEST(UVLTagTest, StoredTagTextsSplitAtTheSeparator) {
  ScopedStore store;
  storeTag(store, "Homebrew");
  // Empty pieces, such as those around "#####Darkvision#####", are dropped, and so are names
  // without a tag. The result follows display-name order, not text order: "Homebrew" comes before
  // "Type: Item" although the text has them the other way round.
  const struct {
    std::optional<std::string> text;
    std::vector<std::string> found;
  } cases[] = {
      {std::nullopt, {}},
      {"", {}},
      {"   ", {}},
      {"Homebrew", {"Homebrew"}},
      {"Type: Item#####Homebrew#####Unknown", {"Homebrew", "Type: Item"}},
      {"#####Darkvision#####", {"Darkvision"}},
  };
  for (const auto& [text, found] : cases)
    EXPECT_EQ(namesOf(tagsFrom(text)), found) << text.value_or("<none>");
}

TEST(UVLTagTest, DeliveredListArrivesOnALaterTurnWithTheGivenEntities) {
  ScopedStore store;
  QuorinObject* given = storeTag(store, "Given");
  storeTag(store, "Not given");
  // Captured by reference in both callbacks, so it has to live until the queue has run.
  std::vector<std::vector<UVLTag>> delivered;
  deliverAllTags({given}, [&](const std::vector<UVLTag>& tags) { delivered.push_back(tags); });
  getCustomTags([&](const std::vector<UVLTag>& tags) { delivered.push_back(tags); });
  // Neither call may run its callback before returning, even though the second one has already
  // fetched.
  EXPECT_TRUE(delivered.empty());
  platform::services::MainQueue::main().runDueTasks();
  ASSERT_EQ(delivered.size(), 2u);
  // The first list holds only the entity passed in, the second both stored tags, so their sizes
  // differ by one.
  EXPECT_EQ(delivered[0].size(), DnDTags::allCases().size() + 1);
  EXPECT_EQ(delivered[1].size(), DnDTags::allCases().size() + 2);
  EXPECT_EQ(delivered[0][0].name(), allTags()[0].name());
}

TEST(UVLTagTest, MissingTagsAreStoredExactlyAsGivenAndOnlyOnce) {
  ScopedStore store;
  // Each call in turn, and every stored tag name afterwards: a name is stored as given, once per
  // matching name, also when the same call repeats it in another case or with blanks around it.
  const struct {
    std::vector<std::string> names;
    std::vector<std::string> stored;
  } calls[] = {
      {{"Swamp", "Darkvision", " type: item"}, {"Swamp"}},
      {{"Swamp", "swamp "}, {"Swamp"}},
      {{"Fen", "Fen", " fen", "Moor"}, {"Swamp", "Fen", "Moor"}},
      {{"Moor", "Bog", "BOG"}, {"Swamp", "Fen", "Moor", "Bog"}},
  };
  for (const auto& [names, stored] : calls) {
    // Reads the first name, so every row needs at least one.
    SCOPED_TRACE(names.front());
    createMissingCustomTags(names);
    std::vector<std::string> expected = stored;
    std::vector<std::string> actual = storedTagNames(store);
    std::ranges::sort(expected);
    std::ranges::sort(actual);
    EXPECT_EQ(actual, expected);
    EXPECT_FALSE(store.context().hasChanges()); // saved, or nothing to save
  }
  store.reopen();
  // Swamp, Fen, Moor and Bog remain after the restart.
  EXPECT_EQ(storedTagNames(store).size(), 4u);
}

TEST(UVLTagTest, NoNamesTouchNothing) {
  ScopedStore store;
  // Left unsaved on purpose: had the empty call saved anything, this pending change would be gone
  // and the check below would fail.
  storeTag(store, "Unsaved");
  createMissingCustomTags({});
  EXPECT_TRUE(store.context().hasChanges());
}

} // namespace
} // namespace velmora
