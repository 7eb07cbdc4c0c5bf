/*
 * Checks the user's own content and reports the result as lines of text that start with a tick or
 * a cross. One `Gathered` is filled per run, `findContentTestFindings` draws the findings from it
 * and from the list of all features, and `contentTestLines` words them. `runContentCountTests`
 * joins the lines into a single text. `unexplainedContentFailures` works on the separate lines and
 * compares whole texts with `knownContentDifferences`, so a change in the wording of a count line
 * must reach both sides.
 */
#include "app/services/self_test/content_test_report.h"

#include "app/universal/backgrounds/uvl_background.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/classes/uvl_subclass.h"
#include "app/universal/content_kind/dnd_test_object.h"
#include "app/universal/equipment/equipment_lists.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/invocations/uvl_eldritch_invocation.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/races/uvl_race.h"
#include "app/universal/races/uvl_subrace.h"
#include "app/universal/spells/spell_lists.h"
#include "app/universal/stored_effects/connectors.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/assert.h"

#include <algorithm>
#include <iterator>

namespace velmora {

namespace {

// Both texts stop after an opening bracket; `countLine` adds the numbers and the closing one.
struct CountRow {
  std::int64_t expected;
  const char* equalLine;
  const char* differentLine;
};

// In `ContentCount` order.
constexpr std::array<CountRow, kContentCountKinds> kCountRows{{
    {223, "✅ Spell Count (", "❌ Spell count mismatch ("},
    {8, "✅ Fighting Styles Count (", "❌ Fighting Styles count mismatch ("},
    {1, "✅ Armor Count (", "❌ Armor count mismatch ("},
    {4, "✅ Metamagic Count (", "❌ Metamagic count mismatch ("},
    {2, "✅ Pact Boons Count (", "❌ Pact Boons count mismatch ("},
    {22, "✅ Invocation Count (", "❌ Invocation count mismatch ("},
    {141, "✅ Feat Count (", "❌ Feat count mismatch ("},
    {223, "✅ Magic Item Count (", "❌ Magic Item count mismatch ("},
    {19, "✅ Weapon Count (", "❌ Weapon count mismatch ("},
}};

constexpr const char* kNoFixture = "❌ Couldn't find test for ";

// Takes the list by value, so entries are removed from its own copy. The order of those that stay
// is kept.
template <class List>
List customOnly(List all) {
  std::erase_if(all, [](const auto& entry) {
    // Some lists hold pointers and others plain objects; the form that compiles for the entry type
    // is chosen at compile time.
    if constexpr (requires { entry->isCustom; })
      return !entry->isCustom;
    else
      return !entry.isCustom;
  });
  return all;
}

// Equipment carries the flag on its weapon, armor, magic item or item part, not on itself. The
// type decides which part is read, and a missing part counts as not custom.
bool equipmentIsCustom(const UVLEquipment& equipment) {
  switch (equipment.type.value()) {
  case quorin::DnDEquipmentType::weapon:
    return equipment.weapon && equipment.weapon->isCustom;
  case quorin::DnDEquipmentType::armor:
    return equipment.armor && equipment.armor->isCustom;
  case quorin::DnDEquipmentType::magicItem:
    return equipment.magicItem && equipment.magicItem->isCustom;
  case quorin::DnDEquipmentType::item:
    return equipment.item && equipment.item->isCustom;
  }
  platform::foundation::unreachable("a case of DnDEquipmentType without its branch");
}

// Does for equipment what `customOnly` does for the other lists, since the flag has to be looked
// up through the type.
std::vector<UVLEquipment> customEquipment(std::vector<UVLEquipment> all) {
  std::erase_if(all, [](const UVLEquipment& equipment) { return !equipmentIsCustom(equipment); });
  return all;
}

std::vector<UVLEquipment> ofType(const std::vector<UVLEquipment>& all, const std::string& rawValue) {
  std::vector<UVLEquipment> kept;
  std::copy_if(all.begin(), all.end(), std::back_inserter(kept),
               [&](const UVLEquipment& equipment) { return equipment.type.rawValue() == rawValue; });
  return kept;
}

/// The home-made content, gathered once for one run.
struct Gathered {
  UVLClass::List classes = customOnly(UVLClass::allClasses(false, true, true));
  UVLSubclass::List subclasses = customOnly(UVLSubclass::allSubclasses());
  std::vector<std::shared_ptr<UVLRace>> races = customOnly(UVLRace::allRaces(false, true, true));
  std::vector<std::shared_ptr<UVLSubrace>> subraces = customOnly(UVLSubrace::allSubraces());
  // Backgrounds and spells are kept just as these calls return them, without the filter on
  // `isCustom` that the other lists pass through.
  std::vector<std::shared_ptr<UVLBackground>> backgrounds = UVLBackground::allBackgrounds(false, true, false);
  std::vector<UVLSpell> spells = allSpells(false, true);
  std::vector<UVLEldritchInvocation> invocations = customOnly(allEldritchInvocations());
  UVLFeatureContainerList feats = customOnly(UVLFeatureContainer::allFeatContainers());
  std::vector<UVLEquipment> magicItems = customEquipment(allEquipment(false, false, false, true));
  // Must stay above `weapons` and `armor`: members are initialised in the order they are declared,
  // and both are picked out of this list.
  std::vector<UVLEquipment> weaponsAndArmor = customEquipment(allEquipment(true, true, false, false));
  std::vector<UVLEquipment> weapons = ofType(weaponsAndArmor, "weapon");
  std::vector<UVLEquipment> armor = ofType(weaponsAndArmor, "armor");
  UVLFeatureContainerList fightingStyles = customOnly(UVLFeatureContainer::allFightingStyles());
  UVLFeatureContainerList metamagicAugments = customOnly(UVLFeatureContainer::allMetamagicAugments());
  UVLFeatureContainerList pactBoons = customOnly(UVLFeatureContainer::allPactBoons());
};

// One overload for each entry type lets `addUnsourced` treat all lists alike. A list with a new
// entry type needs an overload here before it can be passed in. Spells and invocations convert
// themselves through `asObject`, the others go through `UVLObject::make`.
UVLObjectPtr testReportObjectOf(const std::shared_ptr<UVLClass>& entry) {
  return UVLObject::make(entry);
}
UVLObjectPtr testReportObjectOf(const std::shared_ptr<UVLSubclass>& entry) {
  return UVLObject::make(entry);
}
UVLObjectPtr testReportObjectOf(const std::shared_ptr<UVLRace>& entry) {
  return UVLObject::make(entry);
}
UVLObjectPtr testReportObjectOf(const std::shared_ptr<UVLSubrace>& entry) {
  return UVLObject::make(entry);
}
UVLObjectPtr testReportObjectOf(const std::shared_ptr<UVLBackground>& entry) {
  return UVLObject::make(entry);
}
UVLObjectPtr testReportObjectOf(const std::shared_ptr<UVLFeatureContainer>& entry) {
  return UVLObject::make(entry);
}
UVLObjectPtr testReportObjectOf(const UVLEquipment& entry) {
  return UVLObject::make(entry);
}
UVLObjectPtr testReportObjectOf(const UVLSpell& entry) {
  return entry.asObject();
}
UVLObjectPtr testReportObjectOf(const UVLEldritchInvocation& entry) {
  return entry.asObject();
}

template <class List>
void addUnsourced(const List& list, std::vector<std::string>& names) {
  for (const auto& entry : list) {
    const UVLObjectPtr object = testReportObjectOf(entry);
    // The kind is added because the names from all lists end up in one line: a spell and a feat
    // with the same name could not be told apart otherwise.
    if (!object->sourceType()) names.push_back(object->name() + " (" + object->type.proper() + ")");
  }
}

// The order of the calls is the order of the names in the report. Weapons and armor are added from
// their own lists and not from `weaponsAndArmor`, which would name them twice.
std::vector<std::string> unsourcedObjects(const Gathered& content) {
  std::vector<std::string> names;
  addUnsourced(content.classes, names);
  addUnsourced(content.subclasses, names);
  addUnsourced(content.races, names);
  addUnsourced(content.subraces, names);
  addUnsourced(content.armor, names);
  addUnsourced(content.fightingStyles, names);
  addUnsourced(content.pactBoons, names);
  addUnsourced(content.metamagicAugments, names);
  addUnsourced(content.feats, names);
  addUnsourced(content.backgrounds, names);
  addUnsourced(content.spells, names);
  addUnsourced(content.invocations, names);
  addUnsourced(content.magicItems, names);
  addUnsourced(content.weapons, names);
  return names;
}

// Looks up the fixture by the name in the entry's summary and adds a text only for a failure.
// Entries must be pointers, as `contentSummary` is called through one.
template <class List>
void compareAll(const List& list, bool withSubItems, std::vector<std::string>& failed) {
  for (const auto& entry : list) {
    const ContentSummary summary = entry->contentSummary();
    const auto fixture = DnDTestObject::matching(summary.name);
    if (!fixture) {
      // Content without a fixture counts as a failure, and the loop goes on with the next entry.
      failed.push_back(kNoFixture + summary.name);
      continue;
    }
    const auto [passed, text] = withSubItems ? compareWithFixtureIncludingSubItems(*fixture, summary)
                                             : compareWithFixture(*fixture, summary);
    if (!passed) failed.push_back(text);
  }
}

// No names give the ticked title alone. Otherwise the title is followed by the number of names,
// and the names stand after a line break, separated by commas.
std::string listedLine(const std::string& title, const std::vector<std::string>& names) {
  if (names.empty()) return "✅ " + title;
  return "❌ " + title + " (" + std::to_string(names.size()) +
         "\r\nnames : " + quorin::joinedText(names, ", ");
}

std::string countLine(const CountRow& row, std::int64_t actual) {
  // Only an exact match passes, so too many entries fail just like too few. With 8 expected, 5
  // fighting styles end in "(5 vs 8)" and 8 end in "(8)"; the actual count comes first.
  if (actual == row.expected) return row.equalLine + std::to_string(row.expected) + ")";
  return row.differentLine + std::to_string(actual) + " vs " + std::to_string(row.expected) + ")";
}

// Gives the size as a signed number, the type of the expected counts it is compared with.
template <class List>
std::int64_t sizeOf(const List& list) {
  return static_cast<std::int64_t>(list.size());
}

} // namespace

std::int64_t expectedContentCount(ContentCount kind) {
  // The enum value is used directly as the row number, so the enum and `kCountRows` must keep the
  // same order, and `kind` must be one of the counted kinds.
  return kCountRows[static_cast<std::size_t>(kind)].expected;
}

// True only when every way of belonging to something has been ruled out: the kind, the variant
// connectors, a selection group, a free feature effect and finally the connections of the object.
// A feature that is not custom is never reported.
bool isUnparentedCustomFeature(const UVLFeatureContainer& feature) {
  using quorin::DnDFeatureType;
  // Features of these four kinds are never reported, whatever links they have.
  const bool linkedByKind =
      feature.type == DnDFeatureType::feat || feature.type == DnDFeatureType::fightingStyle ||
      feature.type == DnDFeatureType::metamagicAugment || feature.type == DnDFeatureType::pactBoon;
  if (linkedByKind || !feature.isCustom) return false;
  if (!getVariantConnectorsFor(feature).empty()) return false;
  if (feature.isSelectionGroupItem() || feature.isGrantedByFreeFeatureEffect()) return false;
  // The object is made from a shared pointer, so the feature is copied into a new one; the
  // caller's reference may not be owned by any.
  return UVLObject::make(std::make_shared<UVLFeatureContainer>(feature))->connections().empty();
}

ContentTestFindings findContentTestFindings() {
  const Gathered content;
  ContentTestFindings findings;
  findings.unsourced = unsourcedObjects(content);
  // This list is not filtered beforehand, because `isUnparentedCustomFeature` tests `isCustom`
  // itself.
  for (const auto& feature : UVLFeatureContainer::allFeatures(false))
    if (isUnparentedCustomFeature(*feature)) findings.unparentedFeatures.push_back(feature->name());
  // Must follow the order of `kCountRows`, since the two are paired by position alone. Swapping
  // two entries would still compile but would compare each count with the wrong expected number.
  findings.counts = {sizeOf(content.spells),    sizeOf(content.fightingStyles),
                     sizeOf(content.armor),     sizeOf(content.metamagicAugments),
                     sizeOf(content.pactBoons), sizeOf(content.invocations),
                     sizeOf(content.feats),     sizeOf(content.magicItems),
                     sizeOf(content.weapons)};
  // Classes and races are compared together with their sub-items; subclasses, subraces and
  // backgrounds are compared on their own.
  compareAll(content.classes, true, findings.failedFixtures);
  compareAll(content.subclasses, false, findings.failedFixtures);
  compareAll(content.races, true, findings.failedFixtures);
  compareAll(content.subraces, false, findings.failedFixtures);
  compareAll(content.backgrounds, false, findings.failedFixtures);
  return findings;
}

// The two lists of names come first, then one line for each count, then the failed fixtures. A
// fixture that passes leaves no line, so a run without failed fixtures gives `kContentCountKinds`
// + 2 lines.
std::vector<std::string> contentTestLines(const ContentTestFindings& findings) {
  std::vector<std::string> lines{listedLine("Unsourced Objects", findings.unsourced),
                                 listedLine("Unparented Features", findings.unparentedFeatures)};
  for (std::size_t kind = 0; kind < kContentCountKinds; ++kind)
    lines.push_back(countLine(kCountRows[kind], findings.counts[kind]));
  lines.insert(lines.end(), findings.failedFixtures.begin(), findings.failedFixtures.end());
  return lines;
}

std::string runContentCountTests() {
  return quorin::joinedText(contentTestLines(findContentTestFindings()), "\r\n\r\n");
}

const std::vector<KnownContentDifference>& knownContentDifferences() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<KnownContentDifference> known = [] {
    // The counts are those of the makers' own home-made content, which is not open content: the
    // program ships none of it, so a store holds only what its user made or imported.
    std::vector<KnownContentDifference> rows;
    // Rebuilds the text `countLine` gives for a count of 0, so the two must agree to the last
    // character. The spell row becomes "❌ Spell count mismatch (0 vs 223)". A store with 5 spells
    // gives "(5 vs 223)", which is not in this list and is therefore reported as unexplained.
    for (const CountRow& row : kCountRows)
      rows.push_back({row.differentLine + std::string("0 vs ") + std::to_string(row.expected) + ")",
                      "the makers' own home-made content is not open content and is not shipped"});
    return rows;
  }();
  return known;
}

// Needs the separate lines from `contentTestLines`. In the joined text only the first mark would
// be seen, and no known line would equal the whole.
std::vector<std::string> unexplainedContentFailures(const std::vector<std::string>& lines) {
  std::vector<std::string> unexplained;
  for (const std::string& line : lines) {
    if (!line.starts_with("❌")) continue;
    const auto& known = knownContentDifferences();
    // The entire line has to be equal. Failed fixtures and crossed lists of names have no row in
    // the known differences, so they are kept, in their original order.
    if (std::none_of(known.begin(), known.end(),
                     [&](const auto& difference) { return difference.line == line; }))
      unexplained.push_back(line);
  }
  return unexplained;
}

} // namespace velmora
