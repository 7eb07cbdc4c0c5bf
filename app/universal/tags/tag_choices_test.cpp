/*
 * Exercises the tag picker's list functions against a scratch store, checking both the lists
 * passed in and the records behind them. Each test opens its ScopedStore before anything else,
 * because adding and deleting a tag reach the store as well as the lists. The lists are local to
 * each test, so what counts as a known tag depends on the list handed in and not on what earlier
 * calls stored.
 */
#include "app/universal/tags/tag_choices.h"

#include "app/store/testing/names_of.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

using testing::ScopedStore;

using velmora::testing::namesOf;

// Counts every stored object of this entity, not only tags; a failed fetch also counts as 0.
std::size_t storedTagCount(ScopedStore& store) {
  auto stored = store.context().fetch<QuorinObject>(platform::store::FetchRequest{"QuorinObject"});
  return stored.ok() ? stored->size() : 0;
}

TEST(TagChoicesTest, BlankAndCaseOnlyRepeatedNamesAreRefused) {
  ScopedStore store;
  std::vector<UVLTag> all;
  std::vector<UVLTag> chosen;
  // Stored as "Boss", which the last three cases below then collide with.
  ASSERT_TRUE(addNewTag("  Boss \n", all, chosen).has_value());
  struct Case {
    std::optional<std::string> typed;
    const char* why;
  };
  for (const Case& refused : std::vector<Case>{{std::nullopt, "no text"},
                                               {"", "empty"},
                                               {" \t\n", "blanks only"},
                                               {"Boss", "the same name"},
                                               {"boss", "another case"},
                                               {" BOSS ", "another case framed by blanks"}})
    EXPECT_FALSE(addNewTag(refused.typed, all, chosen).has_value()) << refused.why;
  EXPECT_EQ(namesOf(all), std::vector<std::string>{"Boss"});
  EXPECT_EQ(namesOf(chosen), std::vector<std::string>{"Boss"});
  EXPECT_EQ(storedTagCount(store), 1U);
}

TEST(TagChoicesTest, ANewTagJoinsBothListsInNameOrder) {
  ScopedStore store;
  std::vector<UVLTag> all = makeTags({quorin::DnDTags::allCases().front()});
  std::vector<UVLTag> chosen;
  ASSERT_TRUE(addNewTag("0 first", all, chosen).has_value());
  ASSERT_TRUE(addNewTag("zz last", all, chosen).has_value());
  EXPECT_EQ(all.front().name(), "0 first");
  EXPECT_EQ(all.back().name(), "zz last");
  EXPECT_EQ(namesOf(chosen), (std::vector<std::string>{"0 first", "zz last"}));
  // The rows are "0 first", the built-in tag and "zz last"; only the built-in one is missing from
  // `chosen`, hence the false in the middle.
  EXPECT_EQ(rowStates(all, chosen), (std::vector<bool>{true, false, true}));
}

TEST(TagChoicesTest, RowsStartOnForChosenNamesInAnyCase) {
  ScopedStore store;
  std::vector<UVLTag> all;
  std::vector<UVLTag> none;
  ASSERT_TRUE(addNewTag("Dragon Slayer", all, none).has_value());
  ASSERT_TRUE(addNewTag("Undead", all, none).has_value());
  std::vector<UVLTag> other;
  std::vector<UVLTag> chosen;
  // Accepted although the store already holds "Undead", because `other` is empty and the name
  // check looks at the list it is given.
  ASSERT_TRUE(addNewTag("undead", other, chosen).has_value());
  EXPECT_EQ(rowStates(all, chosen), (std::vector<bool>{false, true}));
}

TEST(TagChoicesTest, DeletingAHomeMadeTagRemovesItEverywhereAndBuiltInOnesStay) {
  ScopedStore store;
  std::vector<UVLTag> all = makeTags({quorin::DnDTags::allCases().front()});
  std::vector<UVLTag> chosen;
  const auto added = addNewTag("Cursed", all, chosen);
  ASSERT_TRUE(added.has_value());
  // Either tag may sort first, so the flag picks the built-in one out of the two.
  EXPECT_FALSE(deleteTag(all.front().isCustom ? all.back() : all.front(), all, chosen));
  EXPECT_TRUE(deleteTag(*added, all, chosen));
  EXPECT_EQ(all.size(), 1U);
  EXPECT_TRUE(chosen.empty());
  // Counting after a reopen shows that the deletion was saved and not merely pending.
  store.reopen();
  EXPECT_EQ(storedTagCount(store), 0U);
}

} // namespace
} // namespace velmora
