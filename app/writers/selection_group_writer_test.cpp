/*
 * Writes selection groups and reads them back through `UVLSelectionGroup`, the type that turns
 * stored entries into items again. The tests cover built-in and home-made languages, plain items
 * with text, and a deity known by name alone. Two of them write the group a second time, once with
 * fewer items and once with the items just read, to show that entries are replaced and that a
 * round trip loses nothing.
 */
#include "app/writers/selection_group_writer.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/universal/selection_groups/uvl_selection_group.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using quorin::DnDFeatureGroupType;
using quorin::DnDLanguages;
using velmora::testing::ScopedStore;
using velmora::testing::storedCount;
using velmora::testing::storedRecords;
using Names = std::vector<std::string>;

// The item's type has to be given as well as its language, since the writer stores the type text
// separately.
VLFeatureGroupItem languageItem(UVLLanguage language) {
  VLFeatureGroupItem item{DnDFeatureGroupType::language};
  item.language = language;
  return item;
}

// Sorted, so the comparisons do not depend on the order in which the store returns the entries.
Names itemNames(const UVLSelectionGroup& group) {
  Names names;
  for (const VLFeatureGroupItem& item : group.items())
    names.push_back(item.displayName());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(SelectionGroupWriter, ItemsComeBackThroughTheUniversalGroupAndAreReplacedOnRewrite) {
  ScopedStore store;
  auto* croak = store.context().insert<CustomPLanguage>();
  EXPECT_TRUE(croak->setName("Croak").ok());
  // The blanks around the name, information and type are there to be trimmed, and the "Type:
  // Selection Group" tag to be dropped: below, the stored tags are just "Swamp".
  SelectionGroupValues values{" Swamp Tongues ",
                              " Pick one. ",
                              " language ",
                              {languageItem(UVLLanguage{false, DnDLanguages::elvish, nullptr}),
                               languageItem(UVLLanguage{true, std::nullopt, croak})},
                              nullptr,
                              std::vector<std::string>{"Type: Selection Group", "Swamp"}};
  CustomPSelectionGroup* group = *mastermind(nullptr, values);
  store.reopen();

  // Entities are fetched anew after the reopen; the earlier `group` and `croak` pointers are not
  // used again until they are reassigned further down.
  const auto groups = storedRecords<CustomPSelectionGroup>();
  ASSERT_EQ(groups.size(), 1u);
  const UVLSelectionGroup read{true, std::nullopt, groups[0]};
  EXPECT_EQ(read.name(), "Swamp Tongues");
  EXPECT_EQ(read.groupType(), DnDFeatureGroupType(DnDFeatureGroupType::language));
  EXPECT_EQ(itemNames(read), (Names{"Croak", "Elvish"}));
  EXPECT_EQ(groups[0]->additionalInformation(), "Pick one.");
  EXPECT_EQ(groups[0]->tags(), "Swamp");
  // Mark and link must agree for both entries: Elvish has neither, Croak has both.
  for (const CustomPSelectionItem* entry : groups[0]->items())
    EXPECT_EQ(entry->isCustom(), entry->customLanguage() != nullptr) << entry->name().value_or("");

  group = groups[0];
  croak = storedRecords<CustomPLanguage>().at(0);
  // The second write leaves Croak out, so one entry must go and the remaining one must be Elvish.
  values.items = {languageItem(UVLLanguage{false, DnDLanguages::elvish, nullptr})};
  ASSERT_TRUE(mastermind(group, values));
  EXPECT_EQ(itemNames(UVLSelectionGroup{true, std::nullopt, group}), Names{"Elvish"});
  // Counts entries in the whole store, so an old entry that was merely unlinked from the group
  // would be noticed.
  EXPECT_EQ(storedCount<CustomPSelectionItem>(), 1u);
  EXPECT_FALSE(croak->isDeleted()) << "the language an item stood for stays";
}

TEST(SelectionGroupWriter, PlainItemsKeepTheirContent) {
  ScopedStore store;
  VLFeatureGroupItem plain{DnDFeatureGroupType::simple};
  plain.simple = quorin::VLSimpleSelectionGroupItem("Boon", "Gain a boon.");
  CustomPSelectionGroup* group =
      *mastermind(nullptr, SelectionGroupValues{"Boons", "", "simple", {plain}, nullptr, std::nullopt});
  // The display name joins a plain item's name and content with a colon, so this one text checks
  // both.
  EXPECT_EQ(itemNames(UVLSelectionGroup{true, std::nullopt, group}), Names{"Boon: Gain a boon."});
  ASSERT_EQ(group->items().size(), 1u);
  EXPECT_EQ(group->items()[0]->type(), "simple");
  // Having `simple` set is not enough for the home-made mark; without the deity type the item
  // counts as plain.
  EXPECT_FALSE(group->items()[0]->isCustom());
}

TEST(SelectionGroupWriter, ADeityUnknownHereKeepsItsNameThroughTheStoreBesideKnownOnes) {
  ScopedStore store;
  // Type deity, no deity, and a name in `simple`: the combination that `linkStoredContent` marks
  // as home-made without linking anything.
  VLFeatureGroupItem unknown{DnDFeatureGroupType::deity};
  unknown.simple = quorin::VLSimpleSelectionGroupItem("Sea Mother");
  VLFeatureGroupItem builtIn{DnDFeatureGroupType::deity};
  // Takes the first built-in deity, whichever it is; the expected name is read from the item
  // itself.
  builtIn.deity = UVLDeity{false, quorin::DnDDeity::allCases().at(0), nullptr};
  auto* mine = store.context().insert<CustomPDeity>();
  EXPECT_TRUE(mine->setName("Hearth Keeper").ok());
  VLFeatureGroupItem homeMade{DnDFeatureGroupType::deity};
  homeMade.deity = UVLDeity{true, std::nullopt, mine};
  ASSERT_TRUE(mastermind(
      nullptr,
      SelectionGroupValues{"Gods", "", "deity", {unknown, builtIn, homeMade}, nullptr, std::nullopt}));
  store.reopen();

  const auto read = UVLSelectionGroup{true, std::nullopt, storedRecords<CustomPSelectionGroup>().at(0)};
  Names expected{"Hearth Keeper", "Sea Mother", builtIn.displayName()};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(itemNames(read), expected);
  const auto items = read.items();
  // The two known deities come back with `deity` set, so the item without one is the unknown.
  const auto kept = std::ranges::find_if(items, [](const VLFeatureGroupItem& item) { return !item.deity; });
  ASSERT_NE(kept, items.end());
  // It must still be a deity and not have turned into a plain item.
  EXPECT_EQ(kept->type, DnDFeatureGroupType(DnDFeatureGroupType::deity));

  CustomPSelectionGroup* group = storedRecords<CustomPSelectionGroup>().at(0);
  // Writes the items as they were read. The unknown deity must have come back in a form the writer
  // marks again, or its name would be lost on the second round.
  ASSERT_TRUE(mastermind(group, SelectionGroupValues{"Gods", "", "deity", items, nullptr, std::nullopt}));
  EXPECT_EQ(itemNames(UVLSelectionGroup{true, std::nullopt, group}), expected) << "written again unchanged";
}

} // namespace
