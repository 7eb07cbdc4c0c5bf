#include "app/universal/tags/kept_tags.h"

#include "app/store/testing/names_of.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "platform/store/managed_object_model.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace velmora {
namespace {

using testing::namesOf;
using testing::ScopedStore;

QuorinObject* madeTag(ScopedStore& store, const std::string& name) {
  auto* tag = store.context().insert<QuorinObject>();
  EXPECT_TRUE(tag->setName(name).ok());
  EXPECT_TRUE(tag->setType("tag").ok());
  return tag;
}

std::uint64_t tagReads(ScopedStore& store) {
  return store.context().fetchCount(*store.context().model().entityNamed(QuorinObject::entityName()));
}

std::vector<std::string> storedTags(ScopedStore& store) {
  platform::store::FetchRequest request{std::string(QuorinObject::entityName())};
  request.sortDescriptors = {{QuorinObject::Key::name, true}};
  std::vector<std::string> names;
  for (const QuorinObject* tag : store.context().fetch<QuorinObject>(request).value())
    if (tag->type() == "tag") names.push_back(tag->name().value_or(""));
  return names;
}

// Between two pieces of the owner's work a screen makes, deletes or renames tags: the kept tags
// see it, so that a name is neither stored twice nor found after its tag went.
TEST(KeptTagsTest, TagsChangedBetweenTheOwnersWorkAreReadAgain) {
  ScopedStore store;
  QuorinObject* swamp = madeTag(store, "Swamp");
  QuorinObject* moor = madeTag(store, "Moor");
  const KeptTags kept;
  EXPECT_EQ(namesOf(getTagsFrom({"swamp"})), std::vector<std::string>{"Swamp"});
  const struct {
    const char* what;
    std::function<void()> meanwhile;
    std::vector<std::string> names;
    std::vector<std::string> found;
  } steps[] = {
      {"a tag made", [&] { madeTag(store, "Fen"); }, {"fen"}, {"Fen"}},
      {"a tag deleted", [&] { ASSERT_TRUE(store.context().deleteObject(swamp)); }, {"swamp"}, {}},
      {"a tag renamed", [&] { ASSERT_TRUE(moor->setName("Heath")); }, {"moor", "heath"}, {"Heath"}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    step.meanwhile();
    {
      const KeptTags::OwnWork work(*KeptTags::current());
      EXPECT_EQ(namesOf(getTagsFrom(step.names)), step.found);
      createMissingCustomTags(step.names);
    }
  }
  EXPECT_EQ(storedTags(store), (std::vector<std::string>{"Fen", "Heath", "moor", "swamp"}));
}

// Inside the owner's work its own changes to the kind tags are stored in (a spell's references to
// its built-in classes) read nothing again; the tags it stores are found and ordered as a read of
// the store would order them.
TEST(KeptTagsTest, TheOwnersWorkReadsTheTagsOnceAndKeepsThoseItStores) {
  ScopedStore store;
  madeTag(store, "Swamp");
  const KeptTags kept;
  const std::uint64_t before = tagReads(store);
  for (const char* name : {"Bog", "marsh", "Bog ", "Abyss"}) {
    const KeptTags::OwnWork work(*KeptTags::current());
    auto* reference = store.context().insert<QuorinObject>();
    ASSERT_TRUE(reference->setType("class"));
    EXPECT_EQ(namesOf(getTagsFrom({"swamp"})), std::vector<std::string>{"Swamp"});
    createMissingCustomTags({name});
  }
  EXPECT_EQ(namesOf(getTagsFrom({"bog", "MARSH", "abyss"})),
            (std::vector<std::string>{"Abyss", "Bog", "marsh"}));
  EXPECT_EQ(tagReads(store) - before, 1U);
  const std::vector<std::string> keptOrder = namesOf(allTags());
  EXPECT_EQ(storedTags(store), (std::vector<std::string>{"Abyss", "Bog", "Swamp", "marsh"}));
  const KeptTags fresh;
  EXPECT_EQ(namesOf(allTags()), keptOrder) << "as a read of the store orders them";
}

} // namespace
} // namespace velmora
