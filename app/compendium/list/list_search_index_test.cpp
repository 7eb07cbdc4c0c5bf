// The list's kept search against the plain ranked search: typed a key at a time, taken back,
// changed, and over a pool filled anew in place.

#include "app/compendium/list/list_search_index.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/object/ranked_search.h"
#include "app/universal/object/uvl_object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

class ListSearchIndexTest : public ::testing::Test {
protected:
  UVLObjectPtr deity(const std::string& name, const std::string& subtitle) {
    auto* stored = store_.context().insert<CustomPDeity>();
    EXPECT_TRUE(stored->setName(name).ok());
    UVLObjectPtr object = UVLDeity{true, std::nullopt, stored}.asObject();
    object->cacheSubtitle = subtitle;
    return object;
  }

  static std::vector<std::string> names(const UVLObjectList& objects) {
    return UVLObject::names(objects, false);
  }

  testing::ScopedStore store_;
};

TEST_F(ListSearchIndexTest, EveryKeystrokeFindsWhatTheRankedSearchFinds) {
  const UVLObjectList pool{
      deity("Tyr", "Keeper of the storm"), deity("Zeta Storm", "Sea"),   deity("Aurel", "Sun"),
      deity("Alpha Storm", "Sky"),         deity("Brine", "Tides"),      deity("Stormé", "Rain"),
      deity("Ostor", "Storehouse"),        deity("Alpha Storm", "Twin"),
  };
  // Typing, taking letters back, a term inside the last one, another word, blanks and accents.
  const std::vector<std::string> typed{"s",  "st", "sto", "stor", "storm", "sto",   "to",  "tor", "e",
                                       "ei", "",   " ",   "STÖ",  "stö",   "deity", "dei", "x",   "sun"};
  ListSearchIndex index;
  ListSearchIndex prepared; // its texts made as the list loads
  prepared.prepare(pool);
  ListSearchIndex halfPrepared; // a pool that grew after its texts were made
  halfPrepared.prepare(UVLObjectList(pool.begin(), pool.begin() + 4));
  for (const std::string& term : typed) {
    SCOPED_TRACE("term '" + term + "'");
    const UVLObjectList expected = rankedSearch(term, pool);
    EXPECT_EQ(names(index.search(term, pool)), names(expected));
    EXPECT_EQ(names(prepared.search(term, pool)), names(expected));
    // The same objects in the same order, the two of one name too.
    EXPECT_EQ(prepared.search(term, pool), expected);
    EXPECT_EQ(halfPrepared.search(term, pool), expected);
  }
}

TEST_F(ListSearchIndexTest, APoolFilledAnewInPlaceIsSearchedWhole) {
  UVLObjectList pool{deity("Storm A", "x"), deity("Calm", "x")};
  ListSearchIndex index;
  ASSERT_EQ(names(index.search("sto", pool)), std::vector<std::string>{"Storm A"});
  // Same size, same buffer: only the list's reset tells the index.
  pool[1] = deity("Storm B", "x");
  index.forgetMatches();
  EXPECT_EQ(names(index.search("stor", pool)), (std::vector<std::string>{"Storm A", "Storm B"}));
  index.reset();
  EXPECT_EQ(names(index.search("storm", pool)), (std::vector<std::string>{"Storm A", "Storm B"}));
}

} // namespace
} // namespace velmora
