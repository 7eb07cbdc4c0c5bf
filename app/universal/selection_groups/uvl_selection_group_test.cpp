/*
 * Exercises selection groups of both origins: what they report, how their entries become items,
 * content objects and stored content, and how lists of groups are sorted. Tests that need records
 * open a ScopedStore, insert groups and entries, and then build a wrapper over them. Wrappers read
 * afresh on each call, so several tests edit or delete a record and ask the same wrapper again.
 * Stored entries come in the store's order, so tests in which several entries resolve sort the
 * results or accept either order.
 */
#include "app/universal/selection_groups/uvl_selection_group.h"

#include "app/store/core_data_stack.h"
#include "app/store/testing/names_of.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/store/velmora_model.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/monsters/uvl_monster.h"
#include "app/universal/object/uvl_object.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace velmora {
namespace {

using velmora::testing::namesOf;

TEST(UVLSelectionGroupTest, NamesAndTagsOfEachSource) {
  testing::ScopedStore store;
  auto* stored = store.context().insert<CustomPSelectionGroup>();
  EXPECT_TRUE(stored->setName("Boons").ok());
  EXPECT_TRUE(stored->setTags("Darkvision").ok());
  auto* unnamed = store.context().insert<CustomPSelectionGroup>();

  // The braces fill isCustom, selectionGroup and customSelectionGroup in the order they are
  // declared, so reordering those fields breaks these lines.
  const UVLSelectionGroup homeMade{true, std::nullopt, stored};
  EXPECT_EQ(homeMade.name(), "Boons");
  EXPECT_EQ(namesOf(homeMade.tags()), (std::vector<std::string>{"Darkvision", "Type: Selection Group"}));
  const UVLSelectionGroup builtIn{false, quorin::DnDSelectionGroup::rangerFightingStyles, nullptr};
  EXPECT_EQ(builtIn.name(), "Ranger Fighting Styles");
  EXPECT_EQ(namesOf(builtIn.tags()),
            (std::vector<std::string>{"Hardcoded Content", "Type: Selection Group"}));

  // The record exists but has no name, which must read the same as having no record.
  EXPECT_EQ((UVLSelectionGroup{true, std::nullopt, unnamed}.name()), "custom selection group - error");
  EXPECT_EQ((UVLSelectionGroup{false, std::nullopt, nullptr}.name()), "std selection group - error");
  // homeMade still points to the deleted record and is not rebuilt, so the next two checks show
  // that deletion is noticed on each read.
  ASSERT_TRUE(store.context().deleteObject(stored));
  EXPECT_EQ(homeMade.name(), "custom selection group - error");
  EXPECT_TRUE(homeMade.tags().empty());
}

TEST(UVLSelectionGroupTest, AllGroupsAreSortedByNameBuiltInFirst) {
  testing::ScopedStore store;
  // Takes the name of a built-in group on purpose, to force a tie; the second group has a name of
  // its own.
  EXPECT_TRUE(store.context().insert<CustomPSelectionGroup>()->setName("Ranger Fighting Styles").ok());
  EXPECT_TRUE(store.context().insert<CustomPSelectionGroup>()->setName("aardvark tricks").ok());
  const UVLSelectionGroup::List all = UVLSelectionGroup::allSelectionGroups(true, true);
  ASSERT_EQ(all.size(), quorin::DnDSelectionGroup::allCases().size() + 2);
  // The lower-case name comes after all the capitalised ones, so the order tells case apart.
  EXPECT_EQ(all.back()->name(), "aardvark tricks");
  // Sorting puts equal names side by side, so comparing neighbours finds every tie.
  for (std::size_t position = 1; position < all.size(); ++position) {
    if (all[position]->name() == all[position - 1]->name()) {
      EXPECT_FALSE(all[position - 1]->isCustom);
      EXPECT_TRUE(all[position]->isCustom);
    }
  }
  EXPECT_EQ(UVLSelectionGroup::allSelectionGroups(false, true).size(), 2u);
  EXPECT_EQ(UVLSelectionGroup::allSelectionGroups(true, false).size(),
            quorin::DnDSelectionGroup::allCases().size());
}

} // namespace
} // namespace velmora

namespace {

using namespace velmora;
using platform::foundation::LogCapture;
using quorin::DnDFeatureGroupType;
using quorin::DnDFeatureType;
using quorin::DnDSelectionGroup;
using quorin::DnDTags;
using velmora::testing::ScopedStore;
using GroupKind = DnDFeatureGroupType::Case;

using velmora::testing::viewContext;

// isCustom keeps its default of false; passing no case gives the wrapper that must answer
// fallbacks.
UVLSelectionGroup builtInSelectionGroup(std::optional<DnDSelectionGroup> group) {
  UVLSelectionGroup wrapper;
  wrapper.selectionGroup = group;
  return wrapper;
}

// Null is accepted, so that a home-made wrapper without a record can be tested.
UVLSelectionGroup homeMadeSelectionGroup(CustomPSelectionGroup* group) {
  UVLSelectionGroup wrapper;
  wrapper.isCustom = true;
  wrapper.customSelectionGroup = group;
  return wrapper;
}

// Without a type the field stays unset, which is a different case from a type text that no kind
// matches. The record goes into the view context, so the calling tests open a ScopedStore first.
CustomPSelectionGroup* insertedGroup(const std::string& name, std::optional<std::string> type) {
  auto* group = viewContext().insert<CustomPSelectionGroup>();
  EXPECT_TRUE(group->setName(name));
  if (type) {
    EXPECT_TRUE(group->setType(*type));
  }
  return group;
}

// Name and content are set only when given, so a test can make an entry that truly has no name.
// The entry is returned so that callers can link a stored object to it or edit it later.
CustomPSelectionItem* addEntry(CustomPSelectionGroup& group, std::optional<std::string> name,
                               std::optional<std::string> content = std::nullopt) {
  auto* entry = viewContext().insert<CustomPSelectionItem>();
  if (name) {
    EXPECT_TRUE(entry->setName(*name));
  }
  if (content) {
    EXPECT_TRUE(entry->setContent(*content));
  }
  EXPECT_TRUE(group.addToItems(entry));
  return entry;
}

// A home-made tag becomes an empty value, so it shows up as a mismatch instead of dropping out of
// the comparison.
std::vector<std::optional<DnDTags>> builtInGroupTags(const std::vector<UVLTag>& tags) {
  std::vector<std::optional<DnDTags>> cases;
  for (const UVLTag& tag : tags)
    cases.push_back(tag.isCustom ? std::nullopt : tag.tag);
  return cases;
}

TEST(UVLSelectionGroup, BuiltInGroupsHaveTheirKindNameTagsAndSource) {
  // One row for each built-in group, with the kind its options must have.
  const std::vector<std::pair<DnDSelectionGroup, GroupKind>> kinds{
      {DnDSelectionGroup::bagOfTricks, GroupKind::simple},
      {DnDSelectionGroup::rangerFightingStyles, GroupKind::fightingStyle},
      {DnDSelectionGroup::paladinFightingStyles, GroupKind::fightingStyle},
      {DnDSelectionGroup::hunterDefensiveTactics, GroupKind::custom},
      {DnDSelectionGroup::hunterMultiattackAbilities, GroupKind::custom},
      {DnDSelectionGroup::hunterSuperiorDefenseAbilities, GroupKind::custom},
      {DnDSelectionGroup::huntersPreyAbilities, GroupKind::custom},
      {DnDSelectionGroup::druidWildShapes, GroupKind::monster},
      {DnDSelectionGroup::dwarvenToolProficiencies, GroupKind::toolProficiency},
      {DnDSelectionGroup::tinkerToolProficiencies, GroupKind::toolProficiency},
      {DnDSelectionGroup::rogueThievesTools, GroupKind::toolProficiency},
      {DnDSelectionGroup::favoredEnemies, GroupKind::favoredEnemy},
      {DnDSelectionGroup::humanoidFavoredEnemies, GroupKind::favoredEnemy},
      {DnDSelectionGroup::artisanTools, GroupKind::toolProficiency},
      {DnDSelectionGroup::musicalInstruments, GroupKind::toolProficiency},
      {DnDSelectionGroup::rogueExpertiseAbilities, GroupKind::custom},
      {DnDSelectionGroup::favoredEnemyAbilities, GroupKind::custom},
      {DnDSelectionGroup::improvedFavoredEnemyAbilities, GroupKind::custom},
      {DnDSelectionGroup::masterFavoredEnemyAbilities, GroupKind::custom},
      {DnDSelectionGroup::fighterFightingStyles, GroupKind::fightingStyle},
      {DnDSelectionGroup::dragonAncestryOptions, GroupKind::simple},
      {DnDSelectionGroup::monkToolProficiencies, GroupKind::toolProficiency},
      {DnDSelectionGroup::bardToolProficiencies, GroupKind::toolProficiency},
      {DnDSelectionGroup::damageTypes, GroupKind::simple},
  };
  // Comparing the sizes makes the test fail when a group is added without a row above.
  ASSERT_EQ(kinds.size(), DnDSelectionGroup::allCases().size());
  for (const auto& [group, kind] : kinds) {
    const UVLSelectionGroup wrapper = builtInSelectionGroup(group);
    SCOPED_TRACE(wrapper.name());
    EXPECT_EQ(wrapper.groupType(), DnDFeatureGroupType(kind));
    // The comparison is exact, so it also states that these groups bring no tags beyond the two
    // that tags() adds.
    EXPECT_EQ(builtInGroupTags(wrapper.tags()),
              (std::vector<std::optional<DnDTags>>{DnDTags::hardcodedContent, DnDTags::typeSelectionGroup}));
    EXPECT_EQ(wrapper.sourceType(), quorin::DnDSourceType::canon);
    // Every built-in option is of its kind's type, so none is lost.
    EXPECT_EQ(wrapper.items().size(), group.options().size());
    for (const VLFeatureGroupItem& item : wrapper.items())
      EXPECT_EQ(item.type, DnDFeatureGroupType(kind));
  }
  EXPECT_EQ(builtInSelectionGroup(DnDSelectionGroup::dragonAncestryOptions).name(),
            "Dragon Ancestry Options");
  EXPECT_EQ(builtInSelectionGroup(DnDSelectionGroup::rangerFightingStyles).name(), "Ranger Fighting Styles");
  EXPECT_EQ(builtInSelectionGroup(DnDSelectionGroup::bagOfTricks).name(), "Bag Of Tricks");
}

TEST(UVLSelectionGroup, BuiltInOptionsBecomeItemsAndObjectsOfTheirKind) {
  const auto styles = builtInSelectionGroup(DnDSelectionGroup::fighterFightingStyles).items();
  ASSERT_FALSE(styles.empty());
  for (const VLFeatureGroupItem& item : styles) {
    ASSERT_TRUE(item.fightingStyle);
    EXPECT_EQ(item.fightingStyle->type, DnDFeatureType::fightingStyle);
    // Only the slot of the group's kind may be filled; a style that landed in the shared `feature`
    // slot would be missed by readers of fightingStyle.
    EXPECT_FALSE(item.feature || item.metamagicAugment || item.pactBoon || item.monster);
  }
  const auto shapes = builtInSelectionGroup(DnDSelectionGroup::druidWildShapes);
  const auto objects = shapes.itemObjects();
  // Each wild shape has a monster payload, so no item is lost on the way to objects.
  ASSERT_EQ(objects.size(), shapes.items().size());
  for (const UVLObjectPtr& object : objects) {
    EXPECT_EQ(object->type, UVLType::monster);
    ASSERT_TRUE(object->monster);
    EXPECT_FALSE(object->monster->isCustom);
    EXPECT_FALSE(object->cacheSubtitle);
  }
  // Favoured enemies are items but no content objects.
  const auto enemies = builtInSelectionGroup(DnDSelectionGroup::favoredEnemies);
  EXPECT_FALSE(enemies.items().empty());
  EXPECT_TRUE(enemies.itemObjects().empty());
  // Stored content is gathered from home-made groups only, so a built-in group gives none whatever
  // its kind.
  EXPECT_FALSE(enemies.customItemContent());
}

TEST(UVLSelectionGroup, MissingSourcesGiveFallbacks) {
  ScopedStore store;
  auto* deleted = insertedGroup("Gone", "simple");
  // With an entry in place, the empty results below come from the deletion and not from a group
  // that was empty all along.
  addEntry(*deleted, "Entry");
  ASSERT_TRUE(viewContext().deleteObject(deleted));
  // A null pointer and a deleted record must look the same to every reader.
  for (const UVLSelectionGroup& group : {homeMadeSelectionGroup(nullptr), homeMadeSelectionGroup(deleted)}) {
    EXPECT_EQ(group.name(), "custom selection group - error");
    EXPECT_TRUE(group.tags().empty());
    EXPECT_FALSE(group.source());
    EXPECT_FALSE(group.sourceType());
    EXPECT_FALSE(group.groupType());
    EXPECT_TRUE(group.customItems().empty());
    EXPECT_TRUE(group.items().empty());
    EXPECT_EQ(group.itemsText(true), "");
  }
  const UVLSelectionGroup noCase = builtInSelectionGroup(std::nullopt);
  EXPECT_EQ(noCase.name(), "std selection group - error");
  EXPECT_TRUE(noCase.tags().empty());
  EXPECT_FALSE(noCase.groupType());
  EXPECT_TRUE(noCase.items().empty());
  // A built-in wrapper has its source even without a case; only the readers that need the case
  // fall back.
  EXPECT_EQ(noCase.sourceType(), quorin::DnDSourceType::canon);
  ASSERT_TRUE(noCase.source());
  EXPECT_EQ(noCase.source()->book, quorin::DnDBooks::systemReferenceDocument);
}

TEST(UVLSelectionGroup, HomeMadeGroupWithoutAKnownKindHasNoEntries) {
  ScopedStore store;
  for (std::optional<std::string> type :
       {std::optional<std::string>("notAKind"), std::optional<std::string>()}) {
    auto* group = insertedGroup("Odd", type);
    addEntry(*group, "Black", "Acid");
    const UVLSelectionGroup wrapper = homeMadeSelectionGroup(group);
    EXPECT_FALSE(wrapper.groupType());
    // The raw entries can still be read, since only turning them into items needs the kind.
    EXPECT_EQ(wrapper.customItems().size(), 1u);
    EXPECT_TRUE(wrapper.items().empty());
    EXPECT_TRUE(wrapper.itemObjects().empty());
    EXPECT_EQ(wrapper.itemsText(false), "");
    EXPECT_FALSE(wrapper.customItemContent());
  }
  // Here the type text names a kind, but entryConverter answers noEntry for spells, so the entry
  // is dropped all the same.
  auto* spells = insertedGroup("Spells", "spell");
  addEntry(*spells, "Fireball");
  EXPECT_TRUE(homeMadeSelectionGroup(spells).items().empty());
}

TEST(UVLSelectionGroup, HomeMadeTagsAndSource) {
  ScopedStore store;
  auto* group = insertedGroup("Tagged", "simple");
  // No tags were stored, so the type tag stands alone.
  EXPECT_EQ(builtInGroupTags(homeMadeSelectionGroup(group).tags()),
            (std::vector<std::optional<DnDTags>>{DnDTags::typeSelectionGroup}));
  // Five hash signs separate stored tags. "Darkvision" is recognised, the unknown name is dropped,
  // and the type tag still comes last.
  ASSERT_TRUE(group->setTags("Darkvision#####Unknown tag"));
  EXPECT_EQ(builtInGroupTags(homeMadeSelectionGroup(group).tags()),
            (std::vector<std::optional<DnDTags>>{DnDTags::darkvision, DnDTags::typeSelectionGroup}));
  // The source is a record of its own, linked to the group; the wrapper reads its type through
  // that link.
  auto* source = viewContext().insert<VLCDSource>();
  ASSERT_TRUE(source->setSourceType("homebrew"));
  ASSERT_TRUE(group->setSource(source));
  EXPECT_EQ(homeMadeSelectionGroup(group).sourceType(), quorin::DnDSourceType::homebrew);
}

TEST(UVLSelectionGroup, FightingStyleEntriesResolveToBuiltInFeaturesOrAreReported) {
  ScopedStore store;
  auto* group = insertedGroup("Styles", "fightingStyle");
  auto* matched = addEntry(*group, "archery");
  auto* unmatched = addEntry(*group, "Knitting");
  const UVLSelectionGroup wrapper = homeMadeSelectionGroup(group);
  // The capture must be open before items() runs, because the log line is written during
  // conversion.
  LogCapture log;
  const auto items = wrapper.items();
  ASSERT_EQ(items.size(), 1u);
  ASSERT_TRUE(items[0].fightingStyle);
  EXPECT_EQ(items[0].fightingStyle->type, DnDFeatureType::fightingStyle);
  EXPECT_EQ(items[0].fightingStyle->feature, quorin::DnDFeatures::archery);
  EXPECT_FALSE(items[0].fightingStyle->isCustom);
  // Only the unmatched entry is reported, and "(false)" is its isCustom flag.
  EXPECT_EQ(log.lines(), std::vector<std::string>{
                             "failed to convert VLFeatureGroupItem(fightingStyle:) : Knitting (false)"});

  log.clear();
  // The flag changes the logged word but not the outcome, as featureEntry uses it for nothing
  // else.
  ASSERT_TRUE(unmatched->setIsCustom(true));
  // Removing the entry that resolved leaves only failing ones, so items() must come back empty.
  ASSERT_TRUE(viewContext().deleteObject(matched));
  // An entry without a name is logged as "ERR".
  auto* nameless = addEntry(*group, std::nullopt);
  static_cast<void>(nameless);
  EXPECT_TRUE(wrapper.items().empty());
  auto lines = log.lines();
  std::ranges::sort(lines); // the stored entries come in the store's order
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "failed to convert VLFeatureGroupItem(fightingStyle:) : ERR (false)",
                       "failed to convert VLFeatureGroupItem(fightingStyle:) : Knitting (true)"}));
}

TEST(UVLSelectionGroup, CustomEntriesNameFeaturesThenFeats) {
  ScopedStore store;
  auto* group = insertedGroup("Mixed", "custom");
  // No built-in feature has this name, so customEntry goes on to the feats; the container then has
  // its feat set and its feature empty.
  addEntry(*group, "grappler");
  const auto items = homeMadeSelectionGroup(group).items();
  ASSERT_EQ(items.size(), 1u);
  ASSERT_TRUE(items[0].feature);
  EXPECT_EQ(items[0].feature->type, DnDFeatureType::feat);
  EXPECT_EQ(items[0].feature->feat, quorin::DnDFeats::grappler);
  EXPECT_FALSE(items[0].feature->feature);

  // A name found in neither list is left out, and the item from the first entry stays.
  addEntry(*group, "No such thing");
  EXPECT_EQ(homeMadeSelectionGroup(group).items().size(), 1u);
}

TEST(UVLSelectionGroup, LinkedStoredFeaturesAreKeptEvenWithoutAContainer) {
  ScopedStore store;
  auto* group = insertedGroup("Tricks", "custom");
  auto* feature = viewContext().insert<CustomPFeature>();
  ASSERT_TRUE(feature->setName("Trick"));
  // The type is what lets this feature convert; the kindless one below goes without it.
  ASSERT_TRUE(feature->setType("leveledFeature"));
  // The entry's own name is set to show that the link takes precedence over it.
  ASSERT_TRUE(addEntry(*group, "ignored")->setCustomFeature(feature));
  auto* kindless = viewContext().insert<CustomPFeature>();
  ASSERT_TRUE(addEntry(*group, "ignored too")->setCustomFeature(kindless));

  LogCapture log; // the kindless feature's conversion reports itself
  const UVLSelectionGroup wrapper = homeMadeSelectionGroup(group);
  const auto items = wrapper.items();
  // Both links count as items, since withContainer keeps an item whose container is null. Objects
  // and stored content need the container, so they hold only the first feature.
  ASSERT_EQ(items.size(), 2u);
  const auto objects = wrapper.itemObjects();
  ASSERT_EQ(objects.size(), 1u);
  EXPECT_EQ(objects[0]->type, UVLType::feature);
  EXPECT_EQ(objects[0]->feature->customFeature, feature);
  const auto content = wrapper.customItemContent();
  ASSERT_TRUE(content);
  EXPECT_EQ(content->features, std::vector<CustomPFeature*>{feature});
}

TEST(UVLSelectionGroup, SimpleEntriesAndTheirNumberedText) {
  ScopedStore store;
  auto* group = insertedGroup("Colours", "simple");
  auto* black = addEntry(*group, "Black", "Acid");
  // One wrapper is used for all the edits below, which works because itemsText reads the entries
  // again each time.
  const UVLSelectionGroup wrapper = homeMadeSelectionGroup(group);
  EXPECT_EQ(wrapper.itemsText(true), "1. Black: Acid");
  // The font tags enclose the number alone; the full stop and the text stay outside.
  EXPECT_EQ(wrapper.itemsText(false), "<medium>1</medium>. Black: Acid");
  // With empty content the colon goes as well, so the line is just the name.
  ASSERT_TRUE(black->setContent(""));
  EXPECT_EQ(wrapper.itemsText(true), "1. Black");
  addEntry(*group, std::nullopt, "no name"); // left out
  EXPECT_EQ(wrapper.items().size(), 1u);

  auto* two = insertedGroup("Two", "simple");
  addEntry(*two, "Red");
  addEntry(*two, "Blue");
  const std::string text = homeMadeSelectionGroup(two).itemsText(true);
  // The store decides which entry comes first, so both orders are accepted; the numbers must run
  // 1, 2 either way.
  EXPECT_TRUE(text == "1. Red\r\n\r\n2. Blue" || text == "1. Blue\r\n\r\n2. Red") << text;
}

TEST(UVLSelectionGroup, MonsterLanguageAndDeityEntriesAndTheirStoredContent) {
  ScopedStore store;
  auto* monsters = insertedGroup("Beasts", "monster");
  auto* storedMonster = viewContext().insert<CustomPMonster>();
  ASSERT_TRUE(storedMonster->setName("Marsh Cat"));
  // The linked monster is taken although the entry's name matches nothing.
  ASSERT_TRUE(addEntry(*monsters, "ignored")->setCustomMonster(storedMonster));
  addEntry(*monsters, "Wolf");
  addEntry(*monsters, "Not a monster");
  addEntry(*monsters, std::nullopt);
  auto objects = homeMadeSelectionGroup(monsters).itemObjects();
  // Of the four entries, the linked one and "Wolf" resolve; the unknown name and the nameless
  // entry give nothing.
  ASSERT_EQ(objects.size(), 2u);
  std::vector<std::string> names;
  for (const auto& object : objects) {
    EXPECT_EQ(object->type, UVLType::monster);
    names.push_back(object->monster->name());
  }
  std::ranges::sort(names);
  EXPECT_EQ(names, (std::vector<std::string>{"Marsh Cat", "Wolf"}));
  EXPECT_FALSE(homeMadeSelectionGroup(monsters).customItemContent()); // monsters are not gathered

  auto* deities = insertedGroup("Gods", "deity");
  auto* storedDeity = viewContext().insert<CustomPDeity>();
  // The link alone is enough: the entry is not marked custom, yet its stored deity is found.
  ASSERT_TRUE(addEntry(*deities, "Mine")->setCustomDeity(storedDeity));
  const auto content = homeMadeSelectionGroup(deities).customItemContent();
  ASSERT_TRUE(content);
  EXPECT_EQ(content->deities, std::vector<CustomPDeity*>{storedDeity});
  // A group has one kind, so only the list that belongs to that kind can be filled.
  EXPECT_TRUE(content->features.empty() && content->invocations.empty() && content->items.empty());

  auto* builtInGods = insertedGroup("Old gods", "deity");
  // This entry is not marked custom, so it does not keep its name as a simple item; the look-up
  // fails and nothing is left.
  addEntry(*builtInGods, "Nobody at all");
  EXPECT_TRUE(homeMadeSelectionGroup(builtInGods).items().empty());
  EXPECT_FALSE(homeMadeSelectionGroup(builtInGods).customItemContent());
}

TEST(UVLSelectionGroup, InvocationAndToolEntriesAndTheirStoredContent) {
  ScopedStore store;
  auto* invocations = insertedGroup("Pacts", "eldritchInvocation");
  auto* storedInvocation = viewContext().insert<CustomPEldritchInvocation>();
  ASSERT_TRUE(storedInvocation->setName("Whisper"));
  ASSERT_TRUE(addEntry(*invocations, "ignored")->setCustomInvocation(storedInvocation));
  // A built-in invocation gives an object but no stored content, so the list checked further down
  // holds only the linked one.
  addEntry(*invocations, "agonizingBlast");
  addEntry(*invocations, "Not an invocation");
  const UVLSelectionGroup pacts = homeMadeSelectionGroup(invocations);
  const auto objects = pacts.itemObjects();
  // Two of the three entries resolve: the linked invocation and the built-in name.
  ASSERT_EQ(objects.size(), 2u);
  for (const auto& object : objects) {
    EXPECT_EQ(object->type, UVLType::eldritchInvocation);
    EXPECT_TRUE(object->invocation);
  }
  auto content = pacts.customItemContent();
  ASSERT_TRUE(content);
  EXPECT_EQ(content->invocations, std::vector<CustomPEldritchInvocation*>{storedInvocation});

  auto* tools = insertedGroup("Tools", "toolProficiency");
  auto* storedTool = viewContext().insert<CustomPItem>();
  // The entry has no name at all, so the tool can only be found through its link.
  ASSERT_TRUE(addEntry(*tools, std::nullopt)->setCustomTool(storedTool));
  addEntry(*tools, "thievesTools");
  const auto items = homeMadeSelectionGroup(tools).items();
  ASSERT_EQ(items.size(), 2u);
  for (const VLFeatureGroupItem& item : items) {
    ASSERT_TRUE(item.equipment);
    EXPECT_EQ(item.equipment->type, quorin::DnDEquipmentType::item);
    EXPECT_TRUE(item.equipment->item);
    // A tool is carried as a plain item, so the other equipment payloads stay empty.
    EXPECT_FALSE(item.equipment->weapon || item.equipment->armor || item.equipment->magicItem);
  }
  EXPECT_EQ(homeMadeSelectionGroup(tools).itemObjects().size(), 2u);
  content = homeMadeSelectionGroup(tools).customItemContent();
  ASSERT_TRUE(content);
  EXPECT_EQ(content->items, std::vector<CustomPItem*>{storedTool});

  // The entry names a tool that is not linked to a stored item, so there is no content to gather.
  auto* builtInOnly = insertedGroup("Known tools", "toolProficiency");
  addEntry(*builtInOnly, "smithsTools");
  EXPECT_FALSE(homeMadeSelectionGroup(builtInOnly).customItemContent());
}

// Where the first of the two groups named "Bag Of Tricks" stands.
std::size_t tiePosition(const UVLSelectionGroup::List& groups) {
  // Finds the first match; the test then reads the order of the pair from this index and the one
  // after it.
  const auto found =
      std::ranges::find_if(groups, [](const auto& group) { return group->name() == "Bag Of Tricks"; });
  // gtest's ASSERT macros return without a value, so a helper that returns one has to use EXPECT.
  EXPECT_NE(found, groups.end());
  EXPECT_TRUE(found + 1 != groups.end() && (*(found + 1))->name() == "Bag Of Tricks");
  return static_cast<std::size_t>(found - groups.begin());
}

TEST(UVLSelectionGroup, ListsSortByNameWithTiesInJoinOrder) {
  ScopedStore store;
  const auto builtInOnly = UVLSelectionGroup::allSelectionGroups(true, false);
  ASSERT_EQ(builtInOnly.size(), DnDSelectionGroup::allCases().size());
  // Compares plain strings, so the expected order tells case apart.
  EXPECT_TRUE(std::ranges::is_sorted(builtInOnly, {}, [](const auto& group) { return group->name(); }));

  // Shares its name with a built-in group; which of the two leads shows the order in which they
  // were appended.
  insertedGroup("Bag Of Tricks", "simple");
  insertedGroup("AAA", "simple");
  const auto all = UVLSelectionGroup::allSelectionGroups(true, true);
  ASSERT_EQ(all.size(), builtInOnly.size() + 2);
  EXPECT_EQ(all[0]->name(), "AAA");
  const std::size_t tie = tiePosition(all);
  // The direct call appends built-in groups first, so the built-in one leads the pair.
  EXPECT_FALSE(all[tie]->isCustom);
  EXPECT_TRUE(all[tie + 1]->isCustom);
  EXPECT_EQ(UVLSelectionGroup::allSelectionGroups(false, true).size(), 2u);

  // The callback writes to these by reference, so they must stay alive until the queue has run.
  UVLSelectionGroup::List later;
  bool called = false;
  UVLSelectionGroup::getAllSelectionGroups(true, true, [&](const UVLSelectionGroup::List& groups) {
    called = true;
    later = groups;
  });
  // Even on the main thread the callback waits for a later turn of the queue.
  EXPECT_FALSE(called);
  platform::services::MainQueue::main().runUntilIdle();
  // Both lists hold the same names, so the tie stands at the same index and only the order within
  // the pair differs.
  ASSERT_EQ(later.size(), all.size());
  EXPECT_TRUE(later[tie]->isCustom); // stored groups are joined first here
  EXPECT_FALSE(later[tie + 1]->isCustom);

  // Starts as false, so it ends true only if the callback really ran and was given an empty list.
  bool calledEmpty = false;
  UVLSelectionGroup::getAllSelectionGroups(
      false, false, [&](const UVLSelectionGroup::List& groups) { calledEmpty = groups.empty(); });
  platform::services::MainQueue::main().runUntilIdle();
  EXPECT_TRUE(calledEmpty);
}

} // namespace
