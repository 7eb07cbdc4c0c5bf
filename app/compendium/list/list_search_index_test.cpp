// The list's kept search against the plain ranked search: typed a key at a time, taken back,
// changed, over a pool filled anew in place, and while the texts are still being made.

#include "app/compendium/list/list_search_index.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/object/ranked_search.h"
#include "app/universal/object/uvl_object.h"
#include "platform/foundation/text.h"
#include "platform/services/main_queue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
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

  // Enough home-made deities that their texts are still being made when the next call comes.
  UVLObjectList manyDeities() {
    const std::vector<std::string> words{"Storm", "Sea", "Ash", "Éclair", "Tide", "Sun"};
    UVLObjectList objects;
    for (std::size_t index = 0; index < kManyDeities; ++index) {
      const std::string& word = words[index % words.size()];
      objects.push_back(deity(word + " " + std::to_string(kManyDeities - index),
                              words[(index / words.size()) % words.size()] + " keeper"));
    }
    return objects;
  }

  // Many deities, a part of them and all of them backwards: the pools the calls meanwhile search.
  struct Pools {
    UVLObjectList pool;
    UVLObjectList part;
    UVLObjectList backwards;
  };
  Pools manyDeityPools() {
    UVLObjectList pool = manyDeities();
    UVLObjectList part(pool.begin() + 100, pool.begin() + 400);
    UVLObjectList backwards(pool.rbegin(), pool.rend());
    return {std::move(pool), std::move(part), std::move(backwards)};
  }

  // What is done to an index before it is searched.
  struct Step {
    std::string what;
    std::function<void(ListSearchIndex&)> apply;
  };

  static std::vector<std::string> names(const UVLObjectList& objects) {
    return UVLObject::names(objects, false);
  }

  // The pool's names as a gathering hands them over: composed, at the store's stamp now.
  ComposedNames composedNames(const UVLObjectList& pool) {
    ComposedNames composed{names(pool), store_.context().changeStamp()};
    for (std::string& name : composed.names)
      platform::foundation::makeNfc(name);
    return composed;
  }

  static constexpr std::size_t kManyDeities = 1500;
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

// The rows a search found read its pool, copying none of its objects; kept before the pool changes,
// they stay the objects found, in the found order, whatever the pool becomes.
TEST_F(ListSearchIndexTest, RowsFoundAndKeptBeforeTheirPoolChangesStayTheObjectsFound) {
  UVLObjectList pool{deity("Tyr", "Storm"), deity("Aurel", "Sun"), deity("Brine", "Tides"),
                     deity("Ostor", "Sea")};
  ListSearchIndex index;
  index.prepare(pool);
  const UVLObjectList expected = rankedSearch("r", pool);
  ASSERT_GE(expected.size(), 3U);
  const long owners = expected.front().use_count();
  FoundRows rows(pool, index.searchPlaces("r", pool));
  ASSERT_EQ(rows.size(), expected.size());
  for (std::size_t row = 0; row < rows.size(); ++row)
    EXPECT_EQ(rows[row], expected[row]) << row;
  EXPECT_EQ(expected.front().use_count(), owners);
  rows.keepOwnObjects();
  pool = {deity("Zeta", "Rain")};
  ASSERT_EQ(rows.size(), expected.size());
  for (std::size_t row = 0; row < rows.size(); ++row)
    EXPECT_EQ(rows[row], expected[row]) << row;
  EXPECT_EQ(rows.list(), expected);
  EXPECT_EQ(rows.takeList(), expected);
  EXPECT_TRUE(rows.empty());
}

// The rows a first letter would show, asked ahead: the start of that letter's search, equal names
// in pool order, whether the names are ranked yet or not, and the next search still narrows right.
TEST_F(ListSearchIndexTest, TheFirstFoundAreTheStartOfTheSearchAndLeaveItAsItWas) {
  const UVLObjectList pool{
      deity("Tyr", "Keeper of the storm"), deity("Zeta Storm", "Sea"),   deity("Aurel", "Sun"),
      deity("Alpha Storm", "Sky"),         deity("Brine", "Tides"),      deity("Stormé", "Rain"),
      deity("Ostor", "Storehouse"),        deity("Alpha Storm", "Twin"), deity("Ash", "Stone"),
  };
  ListSearchIndex unranked; // no texts made ahead: ordered by comparing the names
  ListSearchIndex prepared;
  prepared.prepare(pool);
  EXPECT_EQ(prepared.nameInitials(), (std::vector<std::string>{"a", "b", "o", "s", "t", "z"}));
  for (ListSearchIndex* index : {&unranked, &prepared}) {
    SCOPED_TRACE(index == &prepared ? "prepared" : "unranked");
    for (const std::string letter : {"s", "a", "t", "e", "é", "x"}) {
      const UVLObjectList expected = rankedSearch(letter, pool);
      for (const std::size_t count : {std::size_t{0}, std::size_t{1}, std::size_t{4}, pool.size() + 1}) {
        // Looked for three objects at a time, and all at once.
        for (const std::size_t part : {std::size_t{3}, pool.size()}) {
          SCOPED_TRACE("'" + letter + "', " + std::to_string(count) + " by " + std::to_string(part));
          ListSearchIndex::FirstFound first(letter, count);
          std::optional<UVLObjectList> found;
          for (std::size_t looked = 0; !found && looked < pool.size(); looked += part)
            found = index->searchFurther(first, pool, part);
          const auto shown = static_cast<std::ptrdiff_t>(std::min(count, expected.size()));
          EXPECT_EQ(found, UVLObjectList(expected.begin(), expected.begin() + shown));
        }
      }
    }
    EXPECT_EQ(index->search("s", pool), rankedSearch("s", pool));
    ListSearchIndex::FirstFound first("t", 3);
    (void)index->searchFurther(first, pool, pool.size());
    EXPECT_EQ(index->search("st", pool), rankedSearch("st", pool));
  }
}

TEST_F(ListSearchIndexTest, PartsAndReorderingsOfThePreparedPoolFindWhatTheRankedSearchFinds) {
  const UVLObjectList loaded{
      deity("Aurel 2", "Sun"),   deity("Brine", "Tides"), deity("Ostor", "Storehouse"), deity("Sé", "Rain"),
      deity("Tyr", "Keeper 12"), deity("Zed", "Éclair"),  deity("Zed", "Night"),
  };
  const UVLObjectList unprepared{deity("Ash", "Dusk 2"), deity("Mire", "Bog")};
  struct Pool {
    std::string what;
    UVLObjectList objects;
  };
  const std::vector<Pool> pools{
      {"the loaded list", loaded},
      {"a part in order, as a filter leaves it", {loaded[1], loaded[3], loaded[5], loaded[6]}},
      {"the list backwards", UVLObjectList(loaded.rbegin(), loaded.rend())},
      {"objects made after the texts", {unprepared[0], loaded[0], unprepared[1], loaded[4]}},
  };
  // One plain character is answered by the kept byte sets alone; the others read the texts.
  const std::vector<std::string> terms{"a", "e", "s", "z", "2", "1", "é", "É", "ti", "st", "dei", "q"};
  for (const Pool& pool : pools) {
    ListSearchIndex index;
    index.prepare(loaded);
    for (const std::string& term : terms) {
      SCOPED_TRACE(pool.what + ", term '" + term + "'");
      EXPECT_EQ(index.search(term, pool.objects), rankedSearch(term, pool.objects));
    }
  }
}

// Characters beyond ASCII are bytes of their own: none stands for a plain character that the text
// lacks, whichever byte of it would fold onto one (ø onto '8', an em dash's lead onto 'b', a book's
// onto 'p', a dragon's onto 'i'), in a name or a subtitle, prepared or not.
TEST_F(ListSearchIndexTest, APlainCharacterIsFoundOnlyWhereItStands) {
  const UVLObjectList pool{
      deity("Bjørn", "Bear"), deity("Aether", "Sky — and sea"), deity("📚 Lore", "Keeper"),
      deity("龍", "Dragon"),  deity("Straße", "Road"),          deity("Ærin", "Wind…"),
      deity("Ōkami", "Wolf"), deity("Brœ 8", "Smith"),          deity("Zed", "Plain"),
  };
  const std::vector<std::string> terms{"8", "b", "p",  "i", "o",  "a", "e",   "&", ")", ">", "ø",
                                       "Ø", "—", "龍", "æ", "ss", "ß", "oka", "O", "z", "q", ""};
  ListSearchIndex unprepared;
  ListSearchIndex prepared;
  prepared.prepare(pool);
  for (ListSearchIndex* index : {&unprepared, &prepared})
    for (const std::string& term : terms) {
      SCOPED_TRACE(std::string(index == &prepared ? "prepared" : "unprepared") + ", term '" + term + "'");
      EXPECT_EQ(names(index->search(term, pool)), names(rankedSearch(term, pool)));
    }
}

// A letter typed, the list changed, then more letters: each search, and the first rows looked for
// a part at a time, finds what the ranked search finds over the pool as it stands, whether the
// index was told of the change or not.
TEST_F(ListSearchIndexTest, LettersTypedAroundAChangeToThePoolFindWhatTheRankedSearchFinds) {
  struct Change {
    std::string what;
    std::function<void(UVLObjectList&, ListSearchIndex&)> apply;
  };
  const std::vector<Change> changes{
      {"nothing", [](UVLObjectList&, ListSearchIndex&) {}},
      {"objects edited in place, untold",
       [this](UVLObjectList& pool, ListSearchIndex&) {
         pool[0] = deity("Zed Quill", "Ink");
         pool[64] = deity("Øyvind", "Frost — and 8 winds");
         pool[130] = deity("Storm", "Zeal");
       }},
      {"an object edited in place, the matches forgotten",
       [this](UVLObjectList& pool, ListSearchIndex& index) {
         pool[63] = deity("Quorra", "Zenith");
         index.forgetMatches();
       }},
      {"one inserted in the same buffer",
       [this](UVLObjectList& pool, ListSearchIndex&) {
         pool.insert(pool.begin() + 5, deity("Qadir", "Zephyr"));
       }},
      {"one deleted", [](UVLObjectList& pool, ListSearchIndex&) { pool.erase(pool.begin() + 64); }},
      {"two swapped, untold", [](UVLObjectList& pool, ListSearchIndex&) { std::swap(pool[1], pool[140]); }},
      {"one renamed in the store, reloaded and prepared again",
       [](UVLObjectList& pool, ListSearchIndex& index) {
         CustomPDeity* stored = pool[72]->deity->customDeity; // "Storm 1428"
         EXPECT_TRUE(stored->setName("Quetzal").ok());
         for (UVLObjectPtr& object : pool)
           object = UVLDeity{true, std::nullopt, object->deity->customDeity}.asObject();
         index.reset();
         index.prepare(pool);
       }},
  };
  const std::vector<std::string> before{"s", "st"};
  const std::vector<std::string> after{"s", "st", "sto", "z", "q", "8", "ø", "o", "STÖ", "", "x", "e"};
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    UVLObjectList pool = manyDeities();
    pool.resize(150);
    pool.reserve(pool.size() + 1);
    for (UVLObjectPtr& object : pool)
      object->cacheSubtitle = object->cacheSubtitle.value_or("") + (object->name().back() == '9' ? " q" : "");
    ListSearchIndex index;
    index.prepare(pool);
    index.align(pool);
    for (const std::string& term : before)
      ASSERT_EQ(index.search(term, pool), rankedSearch(term, pool)) << term;
    change.apply(pool, index);
    for (const std::string& term : after) {
      SCOPED_TRACE("term '" + term + "'");
      const UVLObjectList expected = rankedSearch(term, pool);
      EXPECT_EQ(index.search(term, pool), expected);
      ListSearchIndex::FirstFound first(term, 20);
      std::optional<UVLObjectList> found;
      while (!found)
        found = index.searchFurther(first, pool, 70);
      EXPECT_EQ(*found, UVLObjectList(expected.begin(),
                                      expected.begin() + std::min<std::ptrdiff_t>(20, std::ssize(expected))));
    }
  }
}

// A letter over a pool searched before more names were ranked among its own, then one of those
// put in place untold, far from the first: the objects found still come in name order.
TEST_F(ListSearchIndexTest, ALetterAfterMoreNamesWereRankedKeepsTheNameOrder) {
  UVLObjectList pool{deity("Storm", "x")};
  for (int filler = 0; filler < 100; ++filler)
    pool.push_back(deity("Zed " + std::to_string(filler), "x"));
  pool.push_back(deity("Bale", "x"));
  ListSearchIndex index;
  index.prepare(pool);
  ASSERT_EQ(index.search("s", pool), rankedSearch("s", pool));
  const UVLObjectList between{deity("Brass", "x"), deity("Sable", "x"), deity("Aster", "x")};
  index.prepare(between);
  for (const std::string letter : {"s", "a", "e", "x"})
    EXPECT_EQ(names(index.search(letter, pool)), names(rankedSearch(letter, pool))) << letter;
  pool.back() = between[1];
  for (const std::string letter : {"s", "a", "b"})
    EXPECT_EQ(names(index.search(letter, pool)), names(rankedSearch(letter, pool))) << letter;
}

TEST_F(ListSearchIndexTest, APoolChangedInPlaceWithoutBeingToldIsSearchedByItsOwnObjects) {
  UVLObjectList pool{deity("Storm A", "x"), deity("Calm", "x")};
  ListSearchIndex index;
  index.prepare(pool);
  ASSERT_EQ(names(index.search("c", pool)), std::vector<std::string>{"Calm"});
  pool[1] = deity("Cold Storm", "x"); // same buffer, same size
  EXPECT_EQ(names(index.search("o", pool)), (std::vector<std::string>{"Cold Storm", "Storm A"}));
}

// Loads of home-made deities before and after a change: texts kept from the first load must not
// outlive any change to the store, saved or not.
TEST_F(ListSearchIndexTest, TextsKeptFromTheLastLoadFollowEveryChangeToTheStore) {
  struct Change {
    std::string what;
    std::function<void(std::vector<CustomPDeity*>&)> apply;
  };
  auto& context = store_.context();
  const std::vector<Change> changes{
      {"nothing", [](std::vector<CustomPDeity*>&) {}},
      {"a name, not saved",
       [](std::vector<CustomPDeity*>& stored) { EXPECT_TRUE(stored[0]->setName("Bea").ok()); }},
      {"domains, saved",
       [&context](std::vector<CustomPDeity*>& stored) {
         EXPECT_TRUE(stored[1]->setDomains("Sea#####Storm").ok());
         EXPECT_TRUE(context.save().ok());
       }},
      {"a deletion and an import in its place",
       [&context](std::vector<CustomPDeity*>& stored) {
         EXPECT_TRUE(context.deleteObject(stored[2]).ok());
         stored[2] = context.insert<CustomPDeity>();
         EXPECT_TRUE(stored[2]->setName("Cyra").ok());
         EXPECT_TRUE(stored[2]->setDomains("War").ok());
         EXPECT_TRUE(context.save().ok());
       }},
  };
  const std::vector<std::string> terms{"a", "w", "s", "bea", "ada", "sea", "storm", "war", "cyr", "dei"};
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    std::vector<CustomPDeity*> stored;
    for (const char* name : {"Ada", "Orin", "Tal"}) {
      stored.push_back(context.insert<CustomPDeity>());
      EXPECT_TRUE(stored.back()->setName(name).ok());
      EXPECT_TRUE(stored.back()->setDomains("Light").ok());
    }
    ASSERT_TRUE(context.save().ok());
    // Each load wraps the stored deities in new objects, as the list's loads do.
    const auto load = [&stored] {
      UVLObjectList objects;
      for (CustomPDeity* deity : stored)
        objects.push_back(UVLDeity{true, std::nullopt, deity}.asObject());
      return objects;
    };
    ListSearchIndex index;
    index.prepare(load());
    change.apply(stored);
    index.reset();
    const UVLObjectList loaded = load();
    index.prepare(loaded);
    for (const std::string& term : terms) {
      SCOPED_TRACE("term '" + term + "'");
      EXPECT_EQ(index.search(term, loaded), rankedSearch(term, loaded));
    }
    for (CustomPDeity* deity : stored)
      EXPECT_TRUE(context.deleteObject(deity).ok());
    ASSERT_TRUE(context.save().ok());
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

// Each call that comes while the texts are still being made, then searches: every one finds what the
// ranked search finds, as when it comes after.
TEST_F(ListSearchIndexTest, CallsWhileTheTextsAreMadeFindWhatTheRankedSearchFinds) {
  const auto [pool, part, backwards] = manyDeityPools();
  const std::vector<Step> steps{
      {"nothing", [](ListSearchIndex&) {}},
      {"the pool aligned", [&pool](ListSearchIndex& index) { index.align(pool); }},
      {"a part, then the pool backwards aligned",
       [&part, &backwards](ListSearchIndex& index) {
         index.align(part);
         index.align(backwards);
       }},
      {"the pools forgotten and the texts prepared again",
       [&pool](ListSearchIndex& index) {
         index.forgetPools();
         index.prepare(pool);
       }},
      {"a reset and the texts prepared again",
       [&pool](ListSearchIndex& index) {
         index.reset();
         index.prepare(pool);
         index.align(pool);
       }},
      {"the texts prepared twice", [&pool](ListSearchIndex& index) { index.prepare(pool); }},
  };
  const std::vector<std::string> terms{"s", "st", "sto", "é", "1", "14", "keeper", "sea k", "dei", "x"};
  struct Search {
    const UVLObjectList* pool;
    std::string term;
    UVLObjectList expected;
  };
  std::vector<Search> searches;
  for (const UVLObjectList* searched : {&pool, &part, &backwards})
    for (const std::string& term : terms)
      searches.push_back({searched, term, rankedSearch(term, *searched)});
  for (const Step& step : steps) {
    ListSearchIndex index;
    index.prepare(pool);
    step.apply(index);
    for (const Search& search : searches) {
      SCOPED_TRACE(step.what + ", " + std::to_string(search.pool->size()) + " objects, term '" + search.term +
                   "'");
      EXPECT_EQ(index.search(search.term, *search.pool), search.expected);
    }
  }
}

// Calls that come while the texts are read a part at a time (one part a turn here): each reads what
// is still unread first, or drops it for a pool begun anew, and every search finds what the ranked
// search finds, as after a whole prepare.
TEST_F(ListSearchIndexTest, CallsWhileTheTextsAreReadInPartsFindWhatTheRankedSearchFinds) {
  const auto [pool, part, backwards] = manyDeityPools();
  const auto onePart = [] { return true; };
  const auto toTheEnd = [onePart](ListSearchIndex& index) {
    while (!index.prepareFurther(onePart))
      continue;
  };
  ListSearchIndex whole;
  whole.prepare(pool);
  const std::vector<Step> steps{
      {"nothing", [](ListSearchIndex&) {}},
      {"the pool aligned", [&pool](ListSearchIndex& index) { index.align(pool); }},
      {"read to the end", toTheEnd},
      {"the pools forgotten, then read to the end",
       [toTheEnd](ListSearchIndex& index) {
         index.forgetPools();
         toTheEnd(index);
       }},
      {"a part begun in its place and read to the end",
       [&part, toTheEnd](ListSearchIndex& index) {
         index.beginPreparing(part);
         toTheEnd(index);
       }},
      {"a reset, then the pool backwards begun and a part read",
       [&backwards, onePart](ListSearchIndex& index) {
         index.reset();
         index.beginPreparing(backwards);
         EXPECT_FALSE(index.prepareFurther(onePart));
       }},
      {"the initials and the characters asked",
       [&whole](ListSearchIndex& index) {
         EXPECT_EQ(index.nameInitials(), whole.nameInitials());
         EXPECT_EQ(index.charactersBeyondAscii(), whole.charactersBeyondAscii());
       }},
  };
  const std::vector<std::string> terms{"s", "st", "é", "14", "keeper", "sea k", "dei", "x"};
  for (const Step& step : steps) {
    ListSearchIndex index;
    index.beginPreparing(pool);
    ASSERT_FALSE(index.prepareFurther(onePart)) << "every text read in one part";
    step.apply(index);
    for (const UVLObjectList* searched : {&pool, &part, &backwards})
      for (const std::string& term : terms) {
        SCOPED_TRACE(step.what + ", " + std::to_string(searched->size()) + " objects, term '" + term + "'");
        EXPECT_EQ(index.search(term, *searched), rankedSearch(term, *searched));
      }
  }
}

// Names handed over composed, as the gathering sorted by them: stored decomposed, with a sign that
// composes to a plain letter, apostrophes, blanks at the ends, a composed and a decomposed one of one
// name. Each is found and ordered as the name read from its object.
TEST_F(ListSearchIndexTest, NamesHandedOverComposedAreSearchedAsTheNamesRead) {
  const UVLObjectList pool{
      deity("Ste\u0301lla", "Star"),  deity("St\u00e9lla", "Twin"),   deity("Kelvin\u212A", "Cold"),
      deity("O'Brien", "Luck"),       deity("Ma\u2019at", "Truth"),   deity("  Zoe\u0308  ", "Life"),
      deity("\u212Bngstrom", "Glow"), deity("A\u030Angstrom", "Ray"), deity("'Eclair'", "Storm"),
  };
  const std::vector<std::string> terms{
      "s",        "ste", "st\u00e9l", "stel",     "kelvink", "k",      "obrien", "o'b", "maat", "ma\u2019at",
      "zo\u00eb", "zoe", "\u00e5",    "angstrom", "ngs",     "eclair", "\u00e9", "a",   "glow", "deity"};
  ListSearchIndex read;
  read.prepare(pool);
  ListSearchIndex handed;
  handed.beginPreparing(pool, composedNames(pool));
  ASSERT_TRUE(handed.prepareFurther([] { return false; }));
  EXPECT_EQ(handed.nameInitials(), read.nameInitials());
  for (const std::string& term : terms) {
    SCOPED_TRACE("term '" + term + "'");
    EXPECT_EQ(handed.search(term, pool), rankedSearch(term, pool));
  }
}

// Names handed over at a stamp the store has since moved past are not the objects' names any more:
// a deity renamed before the texts are begun, or while they are read a part at a time, is found by
// its new name only.
TEST_F(ListSearchIndexTest, HandedNamesOfAStoreChangedSinceAreReadAgain) {
  const UVLObjectList pool = manyDeities();
  constexpr std::size_t kRenamed = 1200; // in the second part read
  const auto rename = [&pool] { EXPECT_TRUE(pool[kRenamed]->deity->customDeity->setName("Ilmater").ok()); };
  const auto onePart = [] { return true; };
  struct Row {
    std::string what;
    std::function<void()> beforeBegun;
    std::function<void()> afterAPart;
  };
  const std::vector<Row> rows{
      {"renamed before the texts are begun", rename, [] {}},
      {"renamed while the texts are read in parts", [] {}, rename},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const ComposedNames composed = composedNames(pool);
    const std::string oldName = pool[kRenamed]->name();
    row.beforeBegun();
    ListSearchIndex index;
    index.beginPreparing(pool, composed);
    ASSERT_FALSE(index.prepareFurther(onePart));
    row.afterAPart();
    while (!index.prepareFurther(onePart))
      continue;
    EXPECT_EQ(index.search("ilmater", pool), UVLObjectList{pool[kRenamed]});
    for (const std::string& term : {std::string("s"), std::string("ilm"), oldName}) {
      SCOPED_TRACE("term '" + term + "'");
      EXPECT_EQ(index.search(term, pool), rankedSearch(term, pool));
    }
    EXPECT_TRUE(pool[kRenamed]->deity->customDeity->setName(oldName).ok());
  }
}

// The moment the worker says its texts were done lies between the prepare and the end of the wait,
// and a later prepare of new objects gives a later one.
TEST_F(ListSearchIndexTest, TheTextsAreSaidDoneBetweenThePrepareAndTheEndOfTheWait) {
  using Clock = std::chrono::steady_clock;
  ListSearchIndex index;
  Clock::time_point previous;
  for (const UVLObjectList& pool : {manyDeities(), manyDeities()}) {
    const Clock::time_point before = Clock::now();
    index.prepare(pool);
    const Clock::time_point done = index.awaitPrepared();
    EXPECT_LE(before, done);
    EXPECT_LE(done, Clock::now());
    EXPECT_LT(previous, done);
    previous = done;
  }
  EXPECT_EQ(index.awaitPrepared(), previous); // nothing more to wait for
}

// The characters beyond ASCII are given without a wait: none while texts are still unread (which
// stay unread) or still being made, else every one, never a part of them.
TEST_F(ListSearchIndexTest, TheCharactersBeyondAsciiComeWithoutAWaitOnlyOnceEveryTextIsMade) {
  const UVLObjectList pool = manyDeities();
  const auto onePart = [] { return true; };
  struct State {
    std::string what;
    std::function<void(ListSearchIndex&)> reach;
    std::function<void(ListSearchIndex&, const std::optional<std::string>&)> check;
  };
  const std::vector<State> states{
      {"none prepared", [](ListSearchIndex&) {},
       [](ListSearchIndex&, const std::optional<std::string>& characters) {
         EXPECT_EQ(characters, std::string());
       }},
      {"read in part",
       [&pool, onePart](ListSearchIndex& index) {
         index.beginPreparing(pool);
         ASSERT_FALSE(index.prepareFurther(onePart));
       },
       [onePart](ListSearchIndex& index, const std::optional<std::string>& characters) {
         EXPECT_EQ(characters, std::nullopt);
         EXPECT_TRUE(index.prepareFurther(onePart)) << "the rest is left to read";
         EXPECT_EQ(index.charactersBeyondAscii(), "\u00c9");
       }},
      {"handed to the worker", [&pool](ListSearchIndex& index) { index.prepare(pool); },
       [](ListSearchIndex& index, const std::optional<std::string>& characters) {
         if (characters) EXPECT_EQ(*characters, index.charactersBeyondAscii());
       }},
      {"made",
       [&pool](ListSearchIndex& index) {
         index.prepare(pool);
         (void)index.awaitPrepared();
       },
       [](ListSearchIndex&, const std::optional<std::string>& characters) {
         EXPECT_EQ(characters, "\u00c9");
       }},
  };
  for (const State& state : states) {
    SCOPED_TRACE(state.what);
    ListSearchIndex index;
    state.reach(index);
    const std::optional<std::string> characters = index.charactersBeyondAsciiIfMade();
    state.check(index, characters);
  }
}

// Holds the worker before one part of its work, until opened.
class Gate {
public:
  // Held this long, the worker gives up holding: a call that waited for it would end only then.
  static constexpr std::chrono::seconds kHeldAtMost{20};

  explicit Gate(std::size_t heldBeforePart) : heldBeforePart_(heldBeforePart) {}
  // On the worker, before each part.
  void pass() {
    std::unique_lock lock(mutex_);
    if (++parts_ != heldBeforePart_) return;
    held_ = true;
    changed_.notify_all();
    gaveUp_ = !changed_.wait_for(lock, kHeldAtMost, [this] { return opened_; });
  }
  bool awaitHeld() {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, kHeldAtMost, [this] { return held_; });
  }
  void open() {
    const std::scoped_lock lock(mutex_);
    opened_ = true;
    changed_.notify_all();
  }
  bool gaveUp() {
    const std::scoped_lock lock(mutex_);
    return gaveUp_;
  }
  std::size_t parts() {
    const std::scoped_lock lock(mutex_);
    return parts_;
  }

private:
  std::mutex mutex_;
  std::condition_variable changed_;
  const std::size_t heldBeforePart_;
  std::size_t parts_ = 0;
  bool held_ = false;
  bool opened_ = false;
  bool gaveUp_ = false;
};

// The worker held between two parts of its work, at several places along it: the main thread's
// calls make what is left themselves rather than wait for the worker's turn, finding what the
// ranked search finds, and the worker, let go at last, finds nothing left to make.
TEST_F(ListSearchIndexTest, CallsWhileTheWorkerIsHeldMakeTheRestWithoutWaitingForIt) {
  const auto [pool, part, backwards] = manyDeityPools();
  const std::vector<Step> calls{
      {"searched", [](ListSearchIndex&) {}},
      {"the pool aligned, then searched", [&pool](ListSearchIndex& index) { index.align(pool); }},
      {"its characters asked for",
       [](ListSearchIndex& index) {
         EXPECT_EQ(index.charactersBeyondAsciiIfMade(), std::nullopt);
         EXPECT_EQ(index.charactersBeyondAscii(), "\u00c9");
       }},
      {"reset and prepared again",
       [&pool](ListSearchIndex& index) {
         index.reset();
         index.prepare(pool);
       }},
  };
  const std::vector<std::string> terms{"s", "sto", "é", "14", "sea k", "dei", "x"};
  // Parts of the names, of their characters, of the subtitles' characters and of the subtitles, the
  // name order, the ranks, and the end.
  for (const std::size_t heldBeforePart : {1, 4, 9, 14, 18, 22, 23, 24}) {
    for (const Step& call : calls) {
      SCOPED_TRACE(call.what + ", held before part " + std::to_string(heldBeforePart));
      Gate gate(heldBeforePart);
      ListSearchIndex index;
      index.setBeforeWorkerPart([&gate] { gate.pass(); });
      index.prepare(pool);
      ASSERT_TRUE(gate.awaitHeld());
      call.apply(index);
      for (const UVLObjectList* searched : {&pool, &part, &backwards})
        for (const std::string& term : terms) {
          SCOPED_TRACE(std::to_string(searched->size()) + " objects, term '" + term + "'");
          EXPECT_EQ(index.search(term, *searched), rankedSearch(term, *searched));
        }
      EXPECT_EQ(index.charactersBeyondAsciiIfMade(), "\u00c9") << "the work is said done";
      const std::size_t partsWhileHeld = gate.parts();
      gate.open();
      (void)index.awaitPrepared();
      EXPECT_FALSE(gate.gaveUp()) << "a call waited for the held worker";
      EXPECT_EQ(partsWhileHeld, heldBeforePart);
    }
  }
}

// Work that needs the texts made runs on a later turn once the worker has ended, not within the
// call, whether the worker is still making them, has ended, or never ran.
TEST_F(ListSearchIndexTest, WorkAfterTheWorkerRunsOnceItHasEndedOnALaterTurn) {
  using Clock = std::chrono::steady_clock;
  const UVLObjectList pool = manyDeities();
  const std::vector<Step> befores{
      {"while it makes the texts", [&pool](ListSearchIndex& index) { index.prepare(pool); }},
      {"once it was waited for",
       [&pool](ListSearchIndex& index) {
         index.prepare(pool);
         (void)index.awaitPrepared();
       }},
      {"with none begun", [](ListSearchIndex&) {}},
  };
  for (const Step& before : befores) {
    SCOPED_TRACE(before.what);
    ListSearchIndex index;
    before.apply(index);
    std::optional<Clock::time_point> ranAt;
    index.afterWorker([&ranAt] { ranAt = Clock::now(); });
    EXPECT_FALSE(ranAt);
    const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(20);
    while (!ranAt && Clock::now() < giveUp)
      platform::services::MainQueue::main().runUntilIdle();
    ASSERT_TRUE(ranAt);
    EXPECT_LE(index.awaitPrepared(), *ranAt); // the texts were done before it ran
  }
}

// A reset while the texts are made makes them first: the next load of the same stored deities takes
// the kept ones (here the first load's subtitles, the objects of the second bearing others).
TEST_F(ListSearchIndexTest, AResetWhileTheTextsAreMadeStillKeepsThemForTheNextLoad) {
  const UVLObjectList firstLoad = manyDeities();
  UVLObjectList secondLoad;
  for (const UVLObjectPtr& object : firstLoad) {
    secondLoad.push_back(UVLDeity{true, std::nullopt, object->deity->customDeity}.asObject());
    secondLoad.back()->cacheSubtitle = "Other";
  }
  ListSearchIndex index;
  index.prepare(firstLoad);
  index.reset();
  index.prepare(secondLoad);
  for (const std::string& term : {"keeper", "sea keeper", "other", "storm 1"}) {
    SCOPED_TRACE("term '" + std::string(term) + "'");
    EXPECT_EQ(names(index.search(term, secondLoad)), names(rankedSearch(term, firstLoad)));
  }
}

// An index ended while its texts are made, or still read a part at a time, stops there and lets
// every object go.
TEST_F(ListSearchIndexTest, AnIndexEndedWhileTheTextsAreMadeLetsItsObjectsGo) {
  const UVLObjectList pool = manyDeities();
  const std::vector<std::pair<std::string, std::function<void(ListSearchIndex&)>>> ends{
      {"made", [&pool](ListSearchIndex& index) { index.prepare(pool); }},
      {"made and aligned",
       [&pool](ListSearchIndex& index) {
         index.prepare(pool);
         index.align(pool);
       }},
      {"read in part",
       [&pool](ListSearchIndex& index) {
         index.beginPreparing(pool);
         EXPECT_FALSE(index.prepareFurther([] { return true; }));
       }},
  };
  for (const auto& [what, start] : ends) {
    SCOPED_TRACE(what);
    {
      ListSearchIndex index;
      start(index);
    }
    for (const UVLObjectPtr& object : pool)
      ASSERT_EQ(object.use_count(), 1);
  }
}

} // namespace
} // namespace velmora
