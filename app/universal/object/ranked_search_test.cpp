// The list search over home-made deities whose names, subtitles and kind the terms hit.

#include "app/universal/object/ranked_search.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/object/uvl_object.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velmora {
namespace {

using testing::ScopedStore;

// The test framework builds a new fixture for each test, so deities stored by one test are not in
// the store of the next.
class RankedSearchTest : public ::testing::Test {
protected:
  UVLObjectPtr deity(const std::string& name, const std::string& subtitle) {
    auto* stored = store_.context().insert<CustomPDeity>();
    EXPECT_TRUE(stored->setName(name).ok());
    UVLObjectPtr object = UVLDeity{true, std::nullopt, stored}.asObject();
    // Setting the cached subtitle fixes the text the search reads as subtitle, so a test controls
    // exactly where a term can hit.
    object->cacheSubtitle = subtitle;
    return object;
  }

  static std::vector<std::string> names(const UVLObjectList& objects) {
    return UVLObject::names(objects, false);
  }

  // The deity objects refer to entities inserted here, so the store has to live as long as they
  // are used.
  ScopedStore store_;
};

TEST_F(RankedSearchTest, NameBeforeSubtitleBeforeKindAndEqualScoresByName) {
  // In pool order; the ranks come from where the term is found, not from the pool.
  const UVLObjectList pool{
      deity("Tyr", "Keeper of the storm"), // subtitle
      deity("Zeta Storm", "Sea"),          // name
      deity("Aurel", "Sun"),               // kind only ("Deity")
      deity("Alpha Storm", "Sky"),         // name
      deity("Brine", "Tides"),             // nothing
  };
  struct Case {
    std::string term;
    std::vector<std::string> expected;
  };
  // In the row for "e", Aurel, Brine and Zeta Storm match by name, Tyr by "Keeper", and Alpha
  // Storm only by "Deity", so it comes last although its name sorts first.
  const Case cases[] = {
      {"storm", {"Alpha Storm", "Zeta Storm", "Tyr"}},
      {"  STORM ", {"Alpha Storm", "Zeta Storm", "Tyr"}},
      {"deity", {"Alpha Storm", "Aurel", "Brine", "Tyr", "Zeta Storm"}}, // all by kind: by name
      {"e", {"Aurel", "Brine", "Zeta Storm", "Tyr", "Alpha Storm"}},     // all three ranks
      {"ee", {"Tyr"}},
      {"", {}},
      {"dragon", {}},
  };
  // Comparing whole lists checks the order as well as which objects were found.
  for (const Case& c : cases)
    EXPECT_EQ(names(rankedSearch(c.term, pool)), c.expected) << "[" << c.term << "]";
}

TEST_F(RankedSearchTest, AccentsAndApostrophesAreIgnoredOnBothSides) {
  const UVLObjectList pool{deity("Émile’s Forge", "Smiths"), deity("Kol", "Bringer of crème")};
  struct Case {
    std::string term;
    std::vector<std::string> expected;
  };
  // The terms and the stored texts differ in accents and in the form of the apostrophe, so a match
  // needs both sides cleaned alike.
  const Case cases[] = {
      {"emiles", {"Émile’s Forge"}},
      {"ÉMILE'S", {"Émile’s Forge"}},
      {"creme", {"Kol"}},
      {"crème", {"Kol"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(names(rankedSearch(c.term, pool)), c.expected) << "[" << c.term << "]";
}

TEST_F(RankedSearchTest, EqualNamesKeepTheirPoolOrder) {
  const UVLObjectPtr first = deity("Mara", "First");
  const UVLObjectPtr second = deity("Mara", "Second");
  // Score and name are equal here, so only the pool order can decide; searching both orders rules
  // out a tie broken by anything else.
  EXPECT_EQ(rankedSearch("mara", {first, second}), (UVLObjectList{first, second}));
  EXPECT_EQ(rankedSearch("mara", {second, first}), (UVLObjectList{second, first}));
}

} // namespace
} // namespace velmora
