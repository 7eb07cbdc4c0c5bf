/*
 * Checks the language type against a scoped store: fallback names, tags, equality and hashing, the
 * merged list and the lookups. Stored languages come from a helper that inserts an entity and
 * wraps it, so a test that needs one opens its store first. The asynchronous calls are tested in
 * two steps: nothing may have arrived when the call returns, and the results are read after the
 * main queue has been drained.
 */
#include "app/universal/languages/uvl_language.h"

#include "app/store/core_data_stack.h"
#include "app/store/testing/names_of.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/tags/uvl_tag.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace velmora {
namespace {

using quorin::DnDLanguages;
using quorin::DnDTags;
using testing::ScopedStore;

// Inserts the entity without saving the context. Leaving out the tags keeps the attribute unset,
// which differs from passing an empty string; the tag test uses both.
UVLLanguage storedLanguage(ScopedStore& store, const std::string& name,
                           std::optional<std::string> tags = {}) {
  auto* entity = store.context().insert<CustomPLanguage>();
  EXPECT_TRUE(entity->setName(name).ok());
  if (tags) {
    EXPECT_TRUE(entity->setTags(*tags).ok());
  }
  return UVLLanguage{true, std::nullopt, entity};
}

using velmora::testing::namesOf;

// Keeps each tag's optional as it is, so a tag without a built-in case would show up as an empty
// entry and fail the comparison instead of vanishing.
std::vector<std::optional<DnDTags>> builtInTagsOf(const std::vector<UVLTag>& tags) {
  std::vector<std::optional<DnDTags>> cases;
  for (const UVLTag& tag : tags)
    cases.push_back(tag.tag);
  return cases;
}

// One turn of the queue wouldn't be enough for the lookups, since their first job posts a second
// one that calls the completion.
void drainMainQueue() {
  platform::services::MainQueue::main().runUntilIdle();
}

TEST(UVLLanguage, NamesFallBackPerSide) {
  ScopedStore store;
  // A live entity whose name was never set, to separate a missing name from a missing entity.
  auto* unnamed = store.context().insert<CustomPLanguage>();
  const struct {
    UVLLanguage language;
    std::string name;
  } cases[] = {
      {{false, DnDLanguages(DnDLanguages::elvish), nullptr}, "Elvish"},
      {{false, std::nullopt, nullptr}, "error - standard language"},
      {{true, std::nullopt, nullptr}, "error - custom language"},
      {{true, std::nullopt, unnamed}, "error - custom language"},
      // The side follows the flag alone.
      {{true, DnDLanguages(DnDLanguages::elvish), nullptr}, "error - custom language"},
  };
  for (const auto& [language, name] : cases)
    EXPECT_EQ(language.name(), name);
}

// The value still holds its pointer after the deletion, so this shows that the readers notice the
// deleted state and don't just test for null.
TEST(UVLLanguage, DeletedEntityFallsBack) {
  ScopedStore store;
  UVLLanguage language = storedLanguage(store, "Gith");
  EXPECT_TRUE(store.context().deleteObject(language.customLanguage).ok());
  EXPECT_EQ(language.name(), "error - custom language");
  EXPECT_TRUE(language.tags().empty());
}

TEST(UVLLanguage, EqualityIgnoresCaseButNotBlanksAndHashingTrims) {
  ScopedStore store;
  const UVLLanguage builtIn{false, DnDLanguages(DnDLanguages::elvish), nullptr};
  EXPECT_EQ(storedLanguage(store, "elvish"), builtIn);
  // One leading blank is enough to break equality, while the next check shows that the hash
  // ignores blanks at both ends.
  EXPECT_NE(storedLanguage(store, " Elvish"), builtIn);
  EXPECT_EQ(std::hash<UVLLanguage>{}(storedLanguage(store, " ELVISH\n")), std::hash<UVLLanguage>{}(builtIn));
  std::unordered_set<UVLLanguage> set{builtIn, storedLanguage(store, "ELVISH")};
  // The two share a hash and are equal without regard to case, so the set drops the second
  // insertion.
  EXPECT_EQ(set.size(), 1u);
}

TEST(UVLLanguage, TagsEndWithTheKindTag) {
  ScopedStore store;
  // An empty tag text and an unset one must both add nothing, which leaves the kind tag alone.
  EXPECT_EQ(builtInTagsOf(storedLanguage(store, "Gith", "").tags()),
            (std::vector<std::optional<DnDTags>>{DnDTags::typeLanguage}));
  EXPECT_EQ(builtInTagsOf(storedLanguage(store, "Gith").tags()),
            (std::vector<std::optional<DnDTags>>{DnDTags::typeLanguage}));
  const std::vector<UVLTag> builtIn = UVLLanguage{false, DnDLanguages(DnDLanguages::common), nullptr}.tags();
  // Guards the size() - 2 index below. The framework's own tags come first and their number isn't
  // fixed here, so the check counts from the end.
  ASSERT_GE(builtIn.size(), 2u);
  EXPECT_EQ(builtIn[builtIn.size() - 2].tag, DnDTags::hardcodedContent);
  EXPECT_EQ(builtIn.back().tag, DnDTags::typeLanguage);
  EXPECT_TRUE((UVLLanguage{false, std::nullopt, nullptr}.tags().empty()));
}

TEST(UVLLanguage, AsObjectCarriesTheLanguageOnly) {
  const UVLLanguage language{false, DnDLanguages(DnDLanguages::orc), nullptr};
  const UVLObjectPtr object = language.asObject();
  EXPECT_EQ(object->type, UVLType::language);
  // Stops the test before the next line dereferences an empty language.
  ASSERT_TRUE(object->language);
  EXPECT_EQ(object->language->name(), "Orc");
  EXPECT_FALSE(object->race || object->spell || object->cacheSubtitle);
}

TEST(UVLLanguage, AllLanguagesAreTheStandardOnesSortedThenStoredOnesAmongThem) {
  ScopedStore store;
  const std::vector<std::string> standard = namesOf(UVLLanguage::allLanguages());
  ASSERT_EQ(standard.size(), 26u);
  EXPECT_TRUE(std::is_sorted(standard.begin(), standard.end()));

  storedLanguage(store, "abyssal");
  storedLanguage(store, "Elvish");
  const std::vector<UVLLanguage> all = UVLLanguage::allLanguages();
  // The 26 standard languages plus the two just stored: a shared name doesn't merge the two Elvish
  // entries.
  ASSERT_EQ(all.size(), 28u);
  EXPECT_EQ(all.back().name(), "abyssal"); // small letters sort after every capital
  const auto elvish =
      std::find_if(all.begin(), all.end(), [](const UVLLanguage& l) { return l.name() == "Elvish"; });
  ASSERT_NE(elvish, all.end());
  EXPECT_FALSE(elvish->isCustom);
  // Relies on the stable sort putting the stored namesake directly behind the built-in one. The
  // position after elvish exists because "abyssal" was just shown to be last.
  EXPECT_TRUE((elvish + 1)->isCustom);
  // The two entries differ in source but are equal, as equality looks at the name alone.
  EXPECT_EQ(*elvish, *(elvish + 1));
}

TEST(UVLLanguage, AllLanguagesLaterArriveOnALaterTurnWithTheSameList) {
  ScopedStore store;
  storedLanguage(store, "Gith");
  // The optional tells "not called yet" apart from "called with an empty list". The lambda holds
  // it by reference, so the queue has to be drained before the test ends.
  std::optional<std::vector<std::string>> delivered;
  UVLLanguage::getAllLanguages([&](std::vector<UVLLanguage> languages) { delivered = namesOf(languages); });
  EXPECT_FALSE(delivered);
  drainMainQueue();
  EXPECT_EQ(delivered, namesOf(UVLLanguage::allLanguages()));
}

// No languages give no text at all, not an empty string. The second case passes Orc first to prove
// the sorting.
TEST(UVLLanguage, NamesTextIsSortedOrAbsent) {
  EXPECT_EQ(UVLLanguage::languageNamesText({}), std::nullopt);
  EXPECT_EQ(UVLLanguage::languageNamesText({{false, DnDLanguages(DnDLanguages::orc), nullptr},
                                            {false, DnDLanguages(DnDLanguages::common), nullptr}}),
            "Common, Orc");
}

TEST(UVLLanguage, SynchronousLookupDoesNotTrimAndLogsAMiss) {
  ScopedStore store;
  platform::foundation::LogCapture log;
  EXPECT_EQ(UVLLanguage::languageNamed(std::string("ELVISH")).value().name(), "Elvish");
  EXPECT_FALSE(UVLLanguage::languageNamed(std::string(" elvish")));
  // The two blanks before "elvish" are intended: one ends the message and the other belongs to the
  // searched text.
  EXPECT_EQ(log.lines(), std::vector<std::string>{"no language match for  elvish"});
  // Clearing the captured miss lets the last check prove that an empty and a missing name log
  // nothing.
  log.clear();
  EXPECT_FALSE(UVLLanguage::languageNamed(std::string()));
  EXPECT_FALSE(UVLLanguage::languageNamed(std::nullopt));
  EXPECT_TRUE(log.lines().empty());
}

TEST(UVLLanguage, AsynchronousLookupsTrimAndKeepListOrder) {
  ScopedStore store;
  platform::foundation::LogCapture log;
  // The outer optional records that the completion ran, the inner one whether a language was
  // found.
  std::optional<std::optional<UVLLanguage>> one;
  UVLLanguage::getLanguage(" elvish ", [&](std::optional<UVLLanguage> language) { one = language; });
  std::optional<std::vector<std::string>> many;
  // Covers four things at once: "orc" and "ORC" yield one Orc, "Common " is trimmed, "Nope" is
  // dropped, and the result follows the list, not the request.
  UVLLanguage::getLanguages({"orc", "Common ", "ORC", "Nope"},
                            [&](std::vector<UVLLanguage> languages) { many = namesOf(languages); });
  std::optional<std::vector<std::string>> none;
  UVLLanguage::getLanguages({}, [&](std::vector<UVLLanguage> languages) { none = namesOf(languages); });
  EXPECT_FALSE(one || many || none);
  drainMainQueue();
  ASSERT_TRUE(one && *one);
  EXPECT_EQ((*one)->name(), "Elvish");
  EXPECT_EQ(many, (std::vector<std::string>{"Common", "Orc"}));
  // An empty request still gets its completion, with an empty list.
  EXPECT_EQ(none, std::vector<std::string>{});
  // Unlike languageNamed, these lookups leave no log line for a miss, here "Nope".
  EXPECT_TRUE(log.lines().empty());
}

} // namespace
} // namespace velmora
