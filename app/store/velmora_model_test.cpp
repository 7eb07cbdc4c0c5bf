/*
 * Checks the entity model against names, types, defaults and delete rules written out here by
 * hand, then drives real store files through it. The storage tests follow one path: build a graph
 * of objects in a ScopedStore, save it, reopen the file and read it back, because only a fresh
 * context shows what the file holds. Keys, names and counts are carried across reopen(), and
 * objects are fetched anew. The table in families() feeds both the completeness test and the
 * parameterized round trip, so a new entity has to be listed there.
 */
#include "app/store/velmora_model.h"

#include "app/store/testing/scoped_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using platform::store::AttributeType;
using platform::store::ManagedObject;
using platform::store::ModelEntity;
using platform::store::ObjectContext;
using platform::store::SqlValue;
using velmora::testing::ScopedStore;

// A parameter of the round trip test: a group of entities that share one store. GoogleTest builds
// the test's name from `name`, so it must be unique and hold only letters, digits and underscores.
// The views in `entities` point at string literals and so stay valid for the whole run.
struct Family {
  const char* name;
  std::vector<std::string_view> entities;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// Family. Without it a failing test would print its parameter as raw bytes.
void PrintTo(const Family& family, std::ostream* out) {
  *out << family.name;
}

// The hand-written half of the comparison with the model. It must not be derived from
// velmoraModel(), or the completeness test would compare the model with itself. The six lists hold
// 15, 19, 14, 19, 20 and 13 names, 100 in all, and an entity may stand in any of them, as the
// grouping only decides which objects share a store in the round trip.
const std::vector<Family>& families() {
  static const std::vector<Family> kFamilies{
      {"CampaignsAndPlay",
       {"Campaign", "Session", "CampaignCharacter", "CampaignCharacterClass", "CampaignCharacterSpellSlots",
        "CampaignCharacterStats", "CampaignMap", "CustomPEncounter", "CDInitiativeParticipant",
        "VLCDConditions", "PlayTime", "VLCDNote", "SavedEquipment", "SavedMonster", "SavedSpell"}},
      {"CharacterContent",
       {"CustomPClass", "CustomPSubclass", "CustomPRace", "CustomPSubrace", "CustomPMovement",
        "CustomPBackground", "CustomPFeature", "CustomPSpell", "CustomPSpellTable", "CustomPSpellLevel",
        "CustomPSpellOption", "CustomPEldritchInvocation", "CustomPSelectionGroup", "CustomPSelectionItem",
        "CustomPLanguage", "CustomPDeity", "QuorinObject", "VLCDSource", "VLCDDice"}},
      {"SpecialEffects",
       {"CustomPEffects", "CustomPNSpecialEffectObject", "CustomPSpecialEffectArmor",
        "CustomPSpecialEffectSavingThrows", "CustomPSpecialEffectSkills", "CustomPSpecialEffectSpellClasses",
        "CustomPSpecialEffectStats", "VLCDConnector", "CustomPVariantFeatureGroup", "NVLCDFeature",
        "NVLCDFeatureSelection", "VLCDStatObject", "VLCDSkillObject", "VLCDSpellLevelObject"}},
      {"ScreensWebsLibraryRolls",
       {"Screen", "ScreenFolder", "ScreenOption", "CDMSCompendiumGroup", "CDMSCompendiumGroupItem",
        "CDMSGlossaryDropdown", "CDMSInformationTable", "CDMSPDFLocation", "CDMSRollTable",
        "CDMSScrollableImage", "CDMSSimpleText", "CDMSTableRow", "CDMSTableRowEntry", "CWWeb", "CWToken",
        "CWLine", "VLCDFile", "SavedRoll", "SavedRollLine"}},
      {"SavedFilters",
       {"VLCDFilterManager",       "VLCDFilterCompendium",   "VLCDFilterSpells",
        "VLCDFilterEquipment",     "VLCDFilterFeatures",     "VLCDFilterMonsters",
        "VLCDFilterAlpha",         "VLCDFilterSource",       "VLCDFilterBook",
        "VLCDFilterObject",        "VLCDFilterSpellcasters", "VLCDFilterSpellLevels",
        "VLCDFilterSpellSchools",  "VLCDFilterDamageType",   "VLCDFilterRarity",
        "VLCDFilterFeatureLevels", "VLCDFilterFeatureTypes", "VLCDFilterMonsterChallengeRating",
        "VLCDFilterMonsterRace",   "VLCDFilterSize"}},
      {"EquipmentAndMonsters",
       {"CustomPWeapon", "CustomPStandardWeaponProperties", "CustomPArmor", "CustomPItem", "CustomPMagicItem",
        "CustomPMonster", "CustomPMonsterAction", "CustomPAlignment", "VLCDMovement", "VLCDStats",
        "VLCDSkills", "VLCDDamageDice", "Picture"}},
  };
  return kFamilies;
}

// Compares the two sets of names in both directions: an entity declared but not listed fails, and
// so does one listed but not declared. The separate count catches an entity that was dropped from
// the model and from families() together, which would leave the sets equal. Adding an entity means
// changing the model, the list and this number.
TEST(VelmoraModel, HasTheHundredEntitiesOfTheFamiliesAndNoOther) {
  std::set<std::string> declared;
  for (const auto& entity : velmora::velmoraModel().entities())
    declared.insert(entity.name);
  std::set<std::string> listed;
  for (const auto& family : families())
    listed.insert(family.entities.begin(), family.entities.end());
  EXPECT_EQ(declared.size(), 100u);
  EXPECT_EQ(declared, listed);
}

// Names the stored data depends on, exactly as spelled there, with their kinds.
TEST(VelmoraModel, KeepsStoredNamesAndTypes) {
  // One expected attribute: the entity, the property as the store spells it and the kind of value
  // it holds.
  struct Case {
    const char* entity;
    const char* property;
    AttributeType type;
  };
  // A sample of names and widths that are easy to change by mistake. Spellings such as
  // additionalInformatino and dexeritySA must stay as they are, since tidying one in the model
  // alone fails here. The name `int` is a keyword of C++, which is why its accessor is called
  // int_() while the stored name stays `int`.
  const std::vector<Case> cases{
      {"CDMSCompendiumGroup", "additionalInformatino", AttributeType::string},
      {"CampaignCharacterSpellSlots", "dexeritySA", AttributeType::boolean},
      {"VLCDFilterMonsterRace", "swarmOfTinyAberations", AttributeType::boolean},
      {"CampaignCharacterStats", "int", AttributeType::int16},
      {"VLCDStats", "int", AttributeType::int16},
      {"VLCDStatObject", "int_int", AttributeType::int16},
      {"VLCDStatObject", "chr_dbl", AttributeType::double_},
      {"VLCDSkillObject", "sleightOfHand_d", AttributeType::double_},
      {"VLCDSpellLevelObject", "cantrip_i", AttributeType::int16},
      {"ScreenFolder", "order", AttributeType::int16},
      {"CWToken", "index", AttributeType::int16},
      {"VLCDDice", "type", AttributeType::int16},
      {"CustomPRace", "highAge", AttributeType::int64},
      {"CustomPRace", "weightPounds", AttributeType::int64},
      {"CustomPWeapon", "costValue", AttributeType::int32},
      {"CustomPMagicItem", "cost", AttributeType::int32},
      {"CustomPMonster", "experiencePoints", AttributeType::int32},
      {"CustomPMonster", "challengeRating", AttributeType::double_},
      {"Campaign", "createdDate", AttributeType::date},
      {"Session", "duringNoteAttributed", AttributeType::richText},
      {"VLCDNote", "attributedContent", AttributeType::richText},
      {"CustomPDeity", "symbolIcon", AttributeType::binaryData},
      {"CustomPNSpecialEffectObject", "s10", AttributeType::string},
      {"SavedRollLine", "m1", AttributeType::double_},
  };
  // The two ASSERT checks guard the dereferences after them, and a failure there ends the whole
  // test, so later rows are not looked at. The EXPECT checks let the loop go on, so one run
  // reports every wrong type it reaches.
  for (const auto& test : cases) {
    const ModelEntity* entity = velmora::velmoraModel().entityNamed(test.entity);
    ASSERT_NE(entity, nullptr) << test.entity;
    auto index = entity->propertyIndex(test.property);
    ASSERT_TRUE(index) << test.entity << "." << test.property;
    const auto& property = entity->properties[*index].description;
    EXPECT_TRUE(property.isAttribute()) << test.entity << "." << test.property;
    EXPECT_EQ(property.attributeType, test.type) << test.entity << "." << test.property;
  }
}

// Gathers each ordered relationship as "Entity.property" and compares the whole list. It fails
// when a second relationship becomes ordered as well as when this one stops being so. The round
// trip test relies on the same distinction: it compares the order of members for ordered
// relationships only.
TEST(VelmoraModel, OnlyRollTableTiersAreOrdered) {
  std::vector<std::string> ordered;
  for (const auto& entity : velmora::velmoraModel().entities()) {
    for (const auto& property : entity.properties) {
      if (property.description.isToMany() &&
          property.description.relationshipKind == platform::store::RelationshipKind::orderedToMany) {
        ordered.push_back(entity.name + "." + property.name());
      }
    }
  }
  EXPECT_EQ(ordered, std::vector<std::string>{"CDMSRollTable.multitierTables"});
}

// ---- Round trips of every attribute and relationship --------------------------------------------

/// A value unlike the model default, distinct per property, at the edges of each width.
SqlValue sampleValue(AttributeType type, std::int64_t seed) {
  // The switch has no default branch, so a compiler that warns about unhandled enum values points
  // here when AttributeType gains a kind.
  switch (type) {
  case AttributeType::string:
    // The umlaut takes two bytes in UTF-8 and the text ends in a carriage return and a line feed,
    // so a change of encoding, a trimmed end or converted line breaks would show on reading back.
    return "Ärger #####" + std::to_string(seed) + "\r\n";
  case AttributeType::boolean:
    // Flags are kept as whole numbers, so the expected value has to be an int64 for the comparison
    // with columnValue() to hold.
    return std::int64_t{1};
  case AttributeType::int16:
    // Odd seeds give the lower edge, -32768, and even seeds a value just below the upper edge:
    // seed 4 gives 32763. Both fit 16 bits for the small seeds used here.
    return seed % 2 ? std::int64_t{std::numeric_limits<std::int16_t>::min()} : std::int64_t{32767 - seed};
  case AttributeType::int32:
    // Counts down from the upper edge, so it cannot overflow: seed 3 gives 2147483644, which a
    // 16-bit column could not hold.
    return std::int64_t{std::numeric_limits<std::int32_t>::max()} - seed;
  case AttributeType::int64:
    // Counts up from the lower edge, so a positive seed cannot overflow. Such a number needs more
    // digits than a double has: the minimum plus 1 would come back as the minimum if it passed
    // through floating point on the way.
    return std::numeric_limits<std::int64_t>::min() + seed;
  case AttributeType::double_:
    // An eighth is exact in binary, so the value can be compared with plain equality after the
    // round trip.
    return 0.125 + static_cast<double>(seed);
  case AttributeType::date:
    // Dates are held as seconds in a double. The half second is exact in binary and shows whether
    // fractions of a second are kept: seed 3 gives 1700000003.5.
    return 1.7e9 + static_cast<double>(seed) + 0.5;
  case AttributeType::binaryData:
    // The leading zero byte shows that the data is stored by length and not as text that ends at
    // the first zero, and 255 shows that high bytes pass unchanged. The middle byte is the seed
    // modulo 256.
    return platform::store::Data{0, static_cast<std::uint8_t>(seed), 255};
  case AttributeType::richText:
    // Rich text is stored as its markup, so a plain string is what columnValue() gives back.
    return "<p><b>" + std::to_string(seed) + "</b> notes</p>";
  }
  return {};
}

/// What one object should read back: attribute values and related keys, by property index.
struct Expectation {
  std::size_t entity = 0;
  // The key stands in for the object, which is fetched again from the reopened store.
  std::int64_t key = 0;
  std::map<std::size_t, SqlValue> attributes;
  // Keys in the order they were added, which matters only for an ordered relationship.
  std::map<std::size_t, std::vector<std::int64_t>> related;
};

// Inserts one object of `entity`, gives each of its attributes a sample value and links each of
// its relationships to new objects, while recording what should be read back. The linked objects
// keep their defaults and get no expectation of their own. `seed` is a reference that the caller
// passes on from entity to entity, so the numbers run on through a whole family instead of
// starting again.
Expectation fillEveryProperty(ObjectContext& context, const ModelEntity& entity, std::int64_t& seed) {
  ManagedObject* object = context.insertObject(entity.name);
  // The key is read before anything is saved, so the test also depends on a key being final from
  // the moment of insertion.
  Expectation expected{entity.index, object->primaryKey(), {}, {}};
  const auto& model = context.model();
  for (std::size_t index = 0; index < entity.properties.size(); ++index) {
    const auto& property = entity.properties[index];
    if (property.description.isAttribute()) {
      // The seed is raised before use, so the first attribute of a family gets 1 and the value
      // 0.125 + 0 or a date without an offset is not used.
      SqlValue value = sampleValue(property.description.attributeType, ++seed);
      EXPECT_TRUE(object->setColumnValue(index, value).ok());
      expected.attributes[index] = value;
      continue;
    }
    const std::string& destination = model.entity(property.destinationEntity).name;
    if (property.description.isToOne()) {
      // A new target for each relationship keeps the links apart. If two relationships shared a
      // target, setting the second could change an inverse that the first depends on, and the
      // expectation recorded earlier would no longer hold.
      ManagedObject* target = context.insertObject(destination);
      EXPECT_TRUE(object->setToOne(index, target).ok());
      expected.related[index] = {target->primaryKey()};
      continue;
    }
    // Added out of key order, so that an ordered relationship shows it keeps insertion order.
    ManagedObject* first = context.insertObject(destination);
    ManagedObject* second = context.insertObject(destination);
    EXPECT_TRUE(object->addToMany(index, second).ok());
    EXPECT_TRUE(object->addToMany(index, first).ok());
    // Recorded in the order of the two calls above, not by key: if `first` has key 7 and `second`
    // has key 8, the expected list is 8, 7. An ordered relationship must give exactly that.
    expected.related[index] = {second->primaryKey(), first->primaryKey()};
  }
  return expected;
}

// Reads all objects of the entity and looks for the key, because a family's store also holds the
// objects inserted as targets of other relationships, so the first object found need not be the
// wanted one. A failed fetch and a missing key both give null, which the caller has to check.
ManagedObject* fetchByKey(ObjectContext& context, const std::string& entity, std::int64_t key) {
  auto objects = context.fetch(platform::store::FetchRequest(entity));
  if (!objects) return nullptr;
  auto found = std::find_if(objects->begin(), objects->end(),
                            [&](ManagedObject* o) { return o->primaryKey() == key; });
  return found == objects->end() ? nullptr : *found;
}

// Tells whether the inverse relationship of `target` leads back to `source`. A to-one inverse must
// name exactly that object, while a to-many inverse only has to contain it. Objects are compared
// by address, which works because a context keeps one object per row, so both must come from the
// same context.
bool pointsBack(ManagedObject& target, std::size_t inverse, const ManagedObject& source) {
  const auto& description = target.entity().properties[inverse].description;
  if (description.isToOne()) return target.toOne(inverse) == &source;
  auto members = target.toMany(inverse);
  return std::find(members.begin(), members.end(), &source) != members.end();
}

// Compares one object of the reopened store with its expectation. An ASSERT leaves only this
// function, so the caller's loop still checks the other expectations; it also needs the function
// to return void. `expected.entity` is an index into the model, which stays valid because the
// reopened store uses the same model.
void checkReadBack(ObjectContext& context, const Expectation& expected) {
  const ModelEntity& entity = context.model().entity(expected.entity);
  ManagedObject* object = fetchByKey(context, entity.name, expected.key);
  ASSERT_NE(object, nullptr) << entity.name;
  for (const auto& [index, value] : expected.attributes) {
    // Compares variants, so the kind of the value counts as well as its content: a whole number 1
    // does not equal a double 1.0.
    EXPECT_EQ(object->columnValue(index), value) << entity.name << "." << entity.properties[index].name();
  }
  for (const auto& [index, keys] : expected.related) {
    const auto& property = entity.properties[index];
    // A to-one is wrapped in a list of one, so both kinds pass through the same checks. A lost
    // link puts a null in that list, which the ASSERT in the loop catches before the member is
    // used.
    std::vector<ManagedObject*> related = property.description.isToOne()
                                              ? std::vector<ManagedObject*>{object->toOne(index)}
                                              : object->toMany(index);
    std::vector<std::int64_t> readKeys;
    for (ManagedObject* member : related) {
      ASSERT_NE(member, nullptr) << entity.name << "." << property.name();
      EXPECT_EQ(member->entity().index, property.destinationEntity) << entity.name << "." << property.name();
      // Only one side was set when the object was filled, so this shows that the other side was
      // kept in step and is still right after loading.
      EXPECT_TRUE(pointsBack(*member, property.inverse, *object)) << entity.name << "." << property.name();
      readKeys.push_back(member->primaryKey());
    }
    std::vector<std::int64_t> wanted = keys;
    // Members of an unordered relationship may come back in any order, so both lists are sorted
    // first: 7, 8 read against 8, 7 expected is a match. For an ordered relationship the same pair
    // is a failure, and sorting it would hide the loss of order.
    if (property.description.relationshipKind != platform::store::RelationshipKind::orderedToMany) {
      std::sort(readKeys.begin(), readKeys.end());
      std::sort(wanted.begin(), wanted.end());
    }
    EXPECT_EQ(readKeys, wanted) << entity.name << "." << property.name();
  }
}

// The fixture adds nothing of its own; it only makes Family the parameter, so each family runs and
// fails as a test of its own.
class EntityFamilyRoundTrip : public ::testing::TestWithParam<Family> {};

// Fills one object per entity of the family in a single store, saves once, and checks all of them
// after reopening. Having the entities side by side also shows that objects inserted as targets
// for one do not disturb the values of another.
TEST_P(EntityFamilyRoundTrip, EveryAttributeAndRelationshipSurvivesSaveAndReopen) {
  ScopedStore store;
  std::vector<Expectation> expectations;
  std::int64_t seed = 0;
  for (std::string_view name : GetParam().entities) {
    const ModelEntity* entity = store.context().model().entityNamed(name);
    ASSERT_NE(entity, nullptr) << name;
    expectations.push_back(fillEveryProperty(store.context(), *entity, seed));
  }
  // Without a successful save the reopened store would be empty and each check below would fail
  // for the same reason, so the test stops here.
  ASSERT_TRUE(store.context().save().ok());
  store.reopen();
  for (const auto& expected : expectations)
    checkReadBack(store.context(), expected);
  // The consistency check covers the whole context, including the linked objects that have no
  // expectation.
  EXPECT_TRUE(store.context().isConsistent());
  // Reading attributes and following relationships must not mark anything as changed, or a later
  // save would write rows that nobody edited.
  EXPECT_FALSE(store.context().hasChanges());
}

// The last argument names each test after its family instead of its position in the list, so a
// single family can be picked with a filter, such as one ending in SavedFilters.
INSTANTIATE_TEST_SUITE_P(VelmoraModel, EntityFamilyRoundTrip, ::testing::ValuesIn(families()),
                         [](const ::testing::TestParamInfo<Family>& info) {
                           return std::string(info.param.name);
                         });

// ---- Typed accessors and the edge cases each family states ----------------------------------------

using namespace velmora;

platform::store::Date momentAt(std::int64_t milliseconds) {
  return platform::store::Date(std::chrono::milliseconds(milliseconds));
}

// A failed fetch gives an empty list, the same as an entity without objects. Callers therefore
// check the size, or that the object they want was found, before using an element.
template <class T>
std::vector<T*> fetchAll(ObjectContext& context) {
  auto objects = context.fetch<T>(platform::store::FetchRequest(std::string(T::entityName())));
  return objects ? *objects : std::vector<T*>{};
}

// ---- Defaults -------------------------------------------------------------------------------------

/// The attributes that do not start at their type's unset value (false, 0, 0.0, absent).
const std::map<std::pair<std::string, std::string>, SqlValue>& declaredDefaults() {
  // The key is the pair of entity and attribute name. The kind of each value must match the
  // column, because variants are compared: a flag needs an int64 1, while lastZoom needs a double
  // 1.0. A new default in the model has to be added here, or the test below expects the unset
  // value.
  static const std::map<std::pair<std::string, std::string>, SqlValue> kDefaults{
      // A new screen lists its tiles A to Z with every tile kind ticked.
      {{"Screen", "alphaForward"}, std::int64_t{1}},
      {{"Screen", "appLocation"}, std::int64_t{1}},
      {{"Screen", "simpleText"}, std::int64_t{1}},
      {{"Screen", "informationTable"}, std::int64_t{1}},
      {{"Screen", "rollTable"}, std::int64_t{1}},
      {{"Screen", "encounterTable"}, std::int64_t{1}},
      {{"Screen", "dropdownGlossary"}, std::int64_t{1}},
      {{"Screen", "scrollableImage"}, std::int64_t{1}},
      {{"Screen", "pdfLocation"}, std::int64_t{1}},
      {{"Screen", "compendiumGroup"}, std::int64_t{1}},
      // A document never read opens at actual size on a whole page.
      {{"VLCDFile", "lastWidth"}, 612.0},
      {{"VLCDFile", "lastHeight"}, 792.0},
      {{"VLCDFile", "lastZoom"}, 1.0},
      {{"CWToken", "iconIndex"}, std::int64_t{-1}},
      {{"CWLine", "colorIndex"}, std::int64_t{7}},
  };
  return kDefaults;
}

// Looks the attribute up in the table of declared defaults first and falls back to the unset value
// of its type. Screen.rollTable is in the table and gives 1, whereas Screen.showHidden is not and
// gives the unset value of a boolean.
SqlValue expectedDefault(const ModelEntity& entity, const platform::store::ModelProperty& property) {
  auto declared = declaredDefaults().find({entity.name, property.name()});
  if (declared != declaredDefaults().end()) return declared->second;
  return platform::store::unsetValue(property.description.attributeType);
}

// Inserts one object of each entity without setting anything and compares each attribute after a
// save and a reopen, so a default has to survive being written and loaded. Relationships are
// skipped, as nothing was linked.
TEST(VelmoraModel, NewObjectsOfEveryEntityStartWithTheirDefaultsAlsoAfterReopening) {
  ScopedStore store;
  for (const auto& entity : velmora::velmoraModel().entities())
    store.context().insertObject(entity.name);
  ASSERT_TRUE(store.context().save().ok());
  store.reopen();
  // Counts the entries of declaredDefaults() that were met in the model, which the last check
  // compares with the size of that table.
  std::size_t checked = 0;
  for (const auto& entity : velmora::velmoraModel().entities()) {
    auto objects = store.context().fetch(platform::store::FetchRequest(entity.name));
    ASSERT_TRUE(objects.ok());
    // Exactly one object also shows that inserting an entity creates no others beside it.
    ASSERT_EQ(objects->size(), 1u) << entity.name;
    for (std::size_t index = 0; index < entity.properties.size(); ++index) {
      const auto& property = entity.properties[index];
      if (!property.description.isAttribute()) continue;
      EXPECT_EQ(objects->front()->columnValue(index), expectedDefault(entity, property))
          << entity.name << "." << property.name();
      // Adds 1 when the attribute has an entry in the table and 0 otherwise.
      checked += declaredDefaults().contains({entity.name, property.name()});
    }
  }
  // The table has 15 entries. If one named an attribute that does not exist, no property would
  // look it up, so the comparisons above would pass; the count would then stop at 14 and fail
  // here.
  EXPECT_EQ(checked, declaredDefaults().size()) << "a declared default names no attribute";
}

// Reads defaults through the generated accessors instead of by column index, on objects that have
// not been saved. The previous test covers the values in the file; this one shows that the
// accessors give them as bool, number and double from the start.
TEST(VelmoraModel, TypedAccessorsReadTheDefaultsThatMakeAReadableFirstView) {
  ScopedStore store;
  ObjectContext& context = store.context();
  auto* screen = context.insert<Screen>();
  EXPECT_TRUE(screen->alphaForward());
  EXPECT_FALSE(screen->showHidden());
  EXPECT_FALSE(screen->didMove());
  EXPECT_FALSE(screen->isMain());
  EXPECT_TRUE(screen->rollTable());
  auto* file = context.insert<VLCDFile>();
  EXPECT_EQ(file->lastPage(), 0);
  EXPECT_EQ(file->lastZoom(), 1.0);
  EXPECT_GT(file->lastWidth(), 0.0);
  EXPECT_GT(file->lastHeight(), 0.0);
  auto* nested = context.insert<CWWeb>();
  // A web placed inside a token must not turn into a main web by being linked, which the next line
  // checks.
  EXPECT_TRUE(context.insert<CWToken>()->setDeepWeb(nested).ok());
  EXPECT_FALSE(nested->isMain());
  EXPECT_EQ(context.insert<CWToken>()->iconIndex(), -1);
  EXPECT_EQ(context.insert<CWLine>()->colorIndex(), 7);
}

// Builds two campaigns that share a character, with a session, rich text and a participant entered
// by hand, and reads them back through typed accessors. Variables such as `first` and `hero`
// belong to the store before reopen(), so the second half uses only what it fetches again.
TEST(CampaignEntities, SharedCharacterNotesAndHandEnteredParticipantReadBack) {
  ScopedStore store;
  ObjectContext& context = store.context();
  auto* first = context.insert<Campaign>();
  EXPECT_TRUE(first->setUserDefinedName("Ashes").ok());
  // The quarter second shows that a date keeps more than whole seconds.
  EXPECT_TRUE(first->setCreatedDate(momentAt(1'700'000'000'250)).ok());
  auto* second = context.insert<Campaign>();
  EXPECT_TRUE(second->setUserDefinedName("Embers").ok());
  auto* hero = context.insert<CampaignCharacter>();
  EXPECT_TRUE(hero->setName("Ilsa").ok());
  EXPECT_TRUE(first->addToCharacters(hero).ok());
  EXPECT_TRUE(second->addToCharacters(hero).ok());
  EXPECT_TRUE(second->addToCharacters(hero).ok()); // adding twice keeps one membership
  auto* stats = context.insert<CampaignCharacterStats>();
  EXPECT_TRUE(stats->setInt(18).ok());
  EXPECT_TRUE(hero->setStats(stats).ok());
  auto* slots = context.insert<CampaignCharacterSpellSlots>();
  EXPECT_TRUE(slots->setDexeritySA(true).ok());
  EXPECT_TRUE(slots->setLevel9ExpendedSR(2).ok());
  EXPECT_TRUE(hero->setSpellSlots(slots).ok());
  auto* session = context.insert<Session>();
  EXPECT_TRUE(session->setDuringNote("storm").ok());
  EXPECT_TRUE(session->setDuringNoteAttributed(platform::store::RichText{"<p><i>storm</i></p>"}).ok());
  EXPECT_TRUE(first->addToSessions(session).ok());
  auto* bandit = context.insert<CDInitiativeParticipant>();
  EXPECT_TRUE(bandit->setName("Bandit").ok());
  EXPECT_TRUE(bandit->setIsCustom(true).ok());
  // An empty text is set on purpose: the read-back must give an empty string and not an absent
  // value, so the two states have to stay apart in the file.
  EXPECT_TRUE(bandit->setNpc("").ok());
  EXPECT_TRUE(session->addToInitiativeParticipants(bandit).ok());
  ASSERT_TRUE(context.save().ok());

  store.reopen();
  auto campaigns = fetchAll<Campaign>(store.context());
  ASSERT_EQ(campaigns.size(), 2u);
  // Each size is checked with ASSERT before element 0 is used, since indexing an empty list would
  // be undefined behaviour and could end the whole program instead of failing one test.
  ASSERT_EQ(campaigns[0]->characters().size(), 1u);
  ASSERT_EQ(campaigns[1]->characters().size(), 1u);
  CampaignCharacter* shared = campaigns[0]->characters()[0];
  EXPECT_EQ(campaigns[1]->characters()[0], shared); // one object per row
  // The character was only ever added from the campaign's side; the link must be visible from its
  // own side too, once per campaign although one of them added it twice.
  EXPECT_EQ(shared->campaigns().size(), 2u);
  EXPECT_EQ(shared->stats()->int_(), 18);
  EXPECT_TRUE(shared->spellSlots()->dexeritySA());
  EXPECT_EQ(shared->spellSlots()->level9ExpendedSR(), 2);
  // The fetch asks for no order, so the campaign is picked by name instead of relying on the first
  // inserted being the first returned.
  Campaign* ashes = campaigns[0]->userDefinedName() == "Ashes" ? campaigns[0] : campaigns[1];
  ASSERT_TRUE(ashes->createdDate());
  // Dates are stored as seconds in a double, exact to well under a microsecond at this distance.
  EXPECT_LT(std::chrono::abs(*ashes->createdDate() - momentAt(1'700'000'000'250)),
            std::chrono::microseconds(1));
  ASSERT_EQ(ashes->sessions().size(), 1u);
  Session* readSession = ashes->sessions()[0];
  EXPECT_EQ(readSession->duringNoteAttributed(), platform::store::RichText{"<p><i>storm</i></p>"});
  // This note was never written, and it must stay absent instead of coming back as empty rich
  // text.
  EXPECT_EQ(readSession->beforeNoteAttributed(), std::nullopt);
  ASSERT_EQ(readSession->initiativeParticipants().size(), 1u);
  CDInitiativeParticipant* participant = readSession->initiativeParticipants()[0];
  EXPECT_TRUE(participant->isCustom());
  EXPECT_FALSE(participant->isPC());
  EXPECT_FALSE(participant->isCustomMonster());
  EXPECT_EQ(participant->npc(), std::optional<std::string>(""));
  // The participant is linked to no character, so the to-one gives null.
  EXPECT_EQ(participant->pc(), nullptr);
}

// Covers values at the edge of what a field can hold and the difference between empty and absent
// text, which later readers of the store rely on to tell a missing entry from an empty one.
TEST(CharacterContentEntities, MissingNumbersAndEmptyTagsReadBackAsStored) {
  // The smallest 16-bit number stands for a number that was not given. It is also written to
  // weightPounds, a 64-bit column, and must come back as -32768 there, so the sign has to survive
  // the wider type.
  constexpr std::int16_t kNone = std::numeric_limits<std::int16_t>::min();
  ScopedStore store;
  ObjectContext& context = store.context();
  auto* race = context.insert<CustomPRace>();
  EXPECT_TRUE(race->setName("Gloomkin").ok());
  // An empty list of tags is stored as empty text, and the check after reopening tells it apart
  // from tags that were never set.
  EXPECT_TRUE(race->setTags("").ok());
  EXPECT_TRUE(race->setHeightFeet(kNone).ok());
  EXPECT_TRUE(race->setHeightInches(kNone).ok());
  EXPECT_TRUE(race->setLowAge(kNone).ok());
  EXPECT_TRUE(race->setHighAge(std::numeric_limits<std::int64_t>::max()).ok());
  EXPECT_TRUE(race->setWeightPounds(kNone).ok());
  auto* source = context.insert<VLCDSource>();
  EXPECT_TRUE(source->setPage(kNone).ok());
  EXPECT_TRUE(source->setCustomName("Home table").ok());
  EXPECT_TRUE(race->setSource(source).ok());
  auto* reference = context.insert<QuorinObject>();
  EXPECT_TRUE(reference->setType("feature").ok());
  EXPECT_TRUE(reference->setName("Darkvision").ok());
  EXPECT_TRUE(race->addToStdFeatures(reference).ok());
  ASSERT_TRUE(context.save().ok());

  store.reopen();
  auto races = fetchAll<CustomPRace>(store.context());
  ASSERT_EQ(races.size(), 1u);
  EXPECT_EQ(races[0]->tags(), std::optional<std::string>(""));
  EXPECT_EQ(races[0]->heightFeet(), kNone);
  EXPECT_EQ(races[0]->heightInches(), kNone);
  EXPECT_EQ(races[0]->lowAge(), kNone);
  EXPECT_EQ(races[0]->highAge(), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(races[0]->weightPounds(), kNone);
  EXPECT_FALSE(races[0]->is2024());
  ASSERT_NE(races[0]->source(), nullptr);
  EXPECT_EQ(races[0]->source()->page(), kNone);
  // Only the custom name and the page of the source were set, so the book must read as absent, not
  // as empty text.
  EXPECT_EQ(races[0]->source()->book(), std::nullopt);
  // setSource() was called on the race alone; the source must still name its race, as the model
  // keeps both sides of a relationship.
  EXPECT_EQ(races[0]->source()->parentRace(), races[0]);
  ASSERT_EQ(races[0]->stdFeatures().size(), 1u);
  EXPECT_EQ(races[0]->stdFeatures()[0]->type(), "feature");
  EXPECT_EQ(races[0]->stdFeatures()[0]->cRaceStdFeatures(), races[0]);
}

// Follows a feature down two branches, its effects and its variant group, and checks that each
// object hangs on the relationship it was added to. The same entity, VLCDConnector, serves as a
// spell in one branch and as a variant in the other.
TEST(SpecialEffectEntities, SlotsVariantChildrenAndEffectListsReadBack) {
  ScopedStore store;
  ObjectContext& context = store.context();
  auto* feature = context.insert<CustomPFeature>();
  EXPECT_TRUE(feature->setName("Storm Soul").ok());
  auto* effects = context.insert<CustomPEffects>();
  EXPECT_TRUE(feature->setEffects(effects).ok());
  auto* spell = context.insert<CustomPNSpecialEffectObject>();
  EXPECT_TRUE(spell->setS1("Thunderwave").ok());
  EXPECT_TRUE(spell->setD2(1.5).ok());
  EXPECT_TRUE(effects->addToSpells(spell).ok());
  auto* connector = context.insert<VLCDConnector>();
  EXPECT_TRUE(connector->setName("Thunderwave").ok());
  EXPECT_TRUE(connector->setType("spell").ok());
  EXPECT_TRUE(spell->addToSpells(connector).ok());
  auto* group = context.insert<CustomPVariantFeatureGroup>();
  EXPECT_TRUE(feature->setVariantGroup(group).ok());
  auto* variant = context.insert<VLCDConnector>();
  EXPECT_TRUE(variant->setName("Storm Soul (Sea)").ok());
  EXPECT_TRUE(group->addToChildren(variant).ok());
  ASSERT_TRUE(context.save().ok());

  store.reopen();
  auto features = fetchAll<CustomPFeature>(store.context());
  ASSERT_EQ(features.size(), 1u);
  CustomPEffects* readEffects = features[0]->effects();
  ASSERT_NE(readEffects, nullptr);
  ASSERT_EQ(readEffects->spells().size(), 1u);
  // The spell was added to one list of the effects, and the others must not pick it up, although
  // objects of one entity can stand in several of those lists.
  EXPECT_TRUE(readEffects->skills().empty());
  CustomPNSpecialEffectObject* readSpell = readEffects->spells()[0];
  // A slot has a separate inverse for each list it can belong to. Only the one for spells may be
  // set; the one for skills stays null.
  EXPECT_EQ(readSpell->spellEffect(), readEffects);
  EXPECT_EQ(readSpell->skillEffect(), nullptr);
  EXPECT_EQ(readSpell->i1(), 0); // an absent whole number reads as 0
  EXPECT_EQ(readSpell->d1(), 0.0);
  EXPECT_EQ(readSpell->d2(), 1.5);
  ASSERT_EQ(readSpell->spells().size(), 1u);
  EXPECT_EQ(readSpell->spells()[0]->name(), "Thunderwave");
  ASSERT_NE(features[0]->variantGroup(), nullptr);
  ASSERT_EQ(features[0]->variantGroup()->children().size(), 1u);
  EXPECT_EQ(features[0]->variantGroup()->children()[0]->name(), "Storm Soul (Sea)");
  // The group was reached through the feature, and its own link must lead back to the same object.
  EXPECT_EQ(features[0]->variantGroup()->parent(), features[0]);
}

// Shows that the tiers of a roll table keep the order in which they were added, and that a tile
// and the option that shows it find each other after reopening.
TEST(ScreenEntities, TiersKeepTheirOrderAndTilesTheirOptions) {
  ScopedStore store;
  ObjectContext& context = store.context();
  auto* table = context.insert<CDMSRollTable>();
  EXPECT_TRUE(table->setIsMultitieredTable(true).ok());
  // Neither ascending nor descending by name, so a list sorted by name either way would not match.
  std::vector<std::string> tierNames{"Third", "First", "Second"};
  std::vector<CDMSRollTable*> tiers;
  for (const auto& name : tierNames) {
    tiers.push_back(context.insert<CDMSRollTable>());
    EXPECT_TRUE(tiers.back()->setName(name).ok());
  }
  for (auto* tier : tiers)
    EXPECT_TRUE(table->addToMultitierTables(tier).ok());
  auto* group = context.insert<CDMSCompendiumGroup>();
  EXPECT_TRUE(group->setAdditionalInformatino("Lore of the coast").ok());
  auto* option = context.insert<ScreenOption>();
  EXPECT_TRUE(option->setOrder(3).ok());
  EXPECT_TRUE(option->setType("compendiumGroup").ok());
  EXPECT_TRUE(option->setCustomCompendiumGroup(group).ok());
  ASSERT_TRUE(context.save().ok());

  store.reopen();
  auto tables = fetchAll<CDMSRollTable>(store.context());
  // The tiers are roll tables as well, so the fetch gives four tables in no stated order; only the
  // parent has the flag set.
  auto multi =
      std::find_if(tables.begin(), tables.end(), [](CDMSRollTable* t) { return t->isMultitieredTable(); });
  ASSERT_NE(multi, tables.end());
  std::vector<std::string> readNames;
  // Compared as a list, not as a set, because the order is the point of this test. A tier without
  // a name would appear as an empty text and fail the comparison.
  for (auto* tier : (*multi)->multitierTables())
    readNames.push_back(tier->name().value_or(""));
  EXPECT_EQ(readNames, tierNames);
  auto groups = fetchAll<CDMSCompendiumGroup>(store.context());
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0]->additionalInformatino(), "Lore of the coast");
  // The option was linked to the group by its own setter, so finding it from the group shows that
  // the inverse was stored too.
  ASSERT_EQ(groups[0]->screenOptions().size(), 1u);
  EXPECT_EQ(groups[0]->screenOptions()[0]->order(), 3);
  EXPECT_EQ(groups[0]->screenOptions()[0]->type(), "compendiumGroup");
}

// Builds a branch of three levels, manager, monsters and race or alignment, and finds its root by
// a condition instead of by fetching all managers, so the predicate is also tried on a stored
// flag.
TEST(FilterEntities, TreeUnderTheMainManagerReadsBack) {
  ScopedStore store;
  ObjectContext& context = store.context();
  auto* manager = context.insert<VLCDFilterManager>();
  EXPECT_TRUE(manager->setIsMain(true).ok());
  auto* monsters = context.insert<VLCDFilterMonsters>();
  EXPECT_TRUE(manager->setMonsters(monsters).ok());
  auto* race = context.insert<VLCDFilterMonsterRace>();
  EXPECT_TRUE(race->setSwarmOfTinyAberations(true).ok());
  EXPECT_TRUE(monsters->setRace(race).ok());
  auto* alignment = context.insert<CustomPAlignment>();
  EXPECT_TRUE(alignment->setChaoticNeutral(true).ok());
  EXPECT_TRUE(monsters->setAlignment(alignment).ok());
  ASSERT_TRUE(context.save().ok());

  store.reopen();
  // The lambda is called at once: it lets the request be built and given its predicate in one
  // expression, without leaving a half-built variable in the test.
  auto managers = store.context().fetch<VLCDFilterManager>([] {
    platform::store::FetchRequest request("VLCDFilterManager");
    request.predicate = platform::store::Predicate::compare(
        VLCDFilterManager::Key::isMain, platform::store::Predicate::Comparison::equal, true);
    return request;
  }());
  ASSERT_TRUE(managers.ok());
  ASSERT_EQ(managers->size(), 1u);
  VLCDFilterMonsters* readMonsters = managers->front()->monsters();
  ASSERT_NE(readMonsters, nullptr);
  EXPECT_TRUE(readMonsters->race()->swarmOfTinyAberations());
  EXPECT_FALSE(readMonsters->race()->undead());
  EXPECT_TRUE(readMonsters->alignment()->chaoticNeutral());
  // The same alignment entity can belong to a monster or to a filter. Here a filter owns it, so
  // its link to a monster must stay null.
  EXPECT_EQ(readMonsters->alignment()->monster(), nullptr);
}

// Checks that numbers keep their full width and precision and that a monster's action can carry
// several kinds of damage, each with dice of its own.
TEST(EquipmentAndMonsterEntities, WidthsAndAttackDamageReadBack) {
  ScopedStore store;
  ObjectContext& context = store.context();
  auto* weapon = context.insert<CustomPWeapon>();
  EXPECT_TRUE(weapon->setCostValue(std::numeric_limits<std::int32_t>::max()).ok());
  EXPECT_TRUE(weapon->setWeight(2.5).ok());
  auto* properties = context.insert<CustomPStandardWeaponProperties>();
  EXPECT_TRUE(properties->setVersatile(true).ok());
  EXPECT_TRUE(properties->setVersatileType(10).ok());
  EXPECT_TRUE(weapon->setWeaponProperties(properties).ok());
  auto* monster = context.insert<CustomPMonster>();
  // An eighth is exact in binary, so the challenge rating can be compared with plain equality.
  EXPECT_TRUE(monster->setChallengeRating(0.125).ok());
  EXPECT_TRUE(monster->setExperiencePoints(25).ok());
  auto* stats = context.insert<VLCDStats>();
  // The score and the flag beside it are separate attributes, so setting the number alone would
  // not set the flag.
  EXPECT_TRUE(stats->setInt(3).ok());
  EXPECT_TRUE(stats->setHasInt(true).ok());
  EXPECT_TRUE(monster->setStats(stats).ok());
  auto* bite = context.insert<CustomPMonsterAction>();
  EXPECT_TRUE(bite->setName("Bite").ok());
  EXPECT_TRUE(monster->addToActions(bite).ok());
  // Each turn inserts new dice, so the two damage parts must not end up sharing one object; the
  // check after reopening compares the two addresses.
  for (const char* type : {"Piercing", "Poison"}) {
    auto* damage = context.insert<VLCDDamageDice>();
    EXPECT_TRUE(damage->setDamageType(type).ok());
    auto* dice = context.insert<VLCDDice>();
    EXPECT_TRUE(dice->setNum(1).ok());
    EXPECT_TRUE(dice->setType(6).ok());
    EXPECT_TRUE(damage->setDice(dice).ok());
    EXPECT_TRUE(bite->addToDamageDice(damage).ok());
  }
  ASSERT_TRUE(context.save().ok());

  store.reopen();
  auto weapons = fetchAll<CustomPWeapon>(store.context());
  ASSERT_EQ(weapons.size(), 1u);
  EXPECT_EQ(weapons[0]->costValue(), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(weapons[0]->weight(), 2.5);
  EXPECT_EQ(weapons[0]->weaponProperties()->versatileType(), 10);
  auto monsters = fetchAll<CustomPMonster>(store.context());
  ASSERT_EQ(monsters.size(), 1u);
  EXPECT_EQ(monsters[0]->challengeRating(), 0.125);
  EXPECT_EQ(monsters[0]->stats()->int_(), 3);
  ASSERT_EQ(monsters[0]->actions().size(), 1u);
  // Actions and bonus actions are objects of one entity and differ only by the list that holds
  // them, so an action must not appear in both.
  EXPECT_TRUE(monsters[0]->bonusActions().empty());
  auto damage = monsters[0]->actions()[0]->damageDice();
  ASSERT_EQ(damage.size(), 2u);
  EXPECT_NE(damage[0]->dice(), damage[1]->dice());
  // Damage parts have no stored order, so their types are collected in a set and not compared by
  // position.
  std::set<std::string> types;
  for (auto* part : damage)
    types.insert(part->damageType().value_or(""));
  EXPECT_EQ(types, (std::set<std::string>{"Piercing", "Poison"}));
}

// ---- Delete rules -------------------------------------------------------------------------------

std::size_t entityCount(ObjectContext& context, const std::string& entity) {
  auto objects = context.fetch(platform::store::FetchRequest(entity));
  // A failed fetch gives the largest possible number instead of 0. Many cases expect 0 objects to
  // remain, and a 0 here would let a broken fetch pass as a successful deletion.
  return objects ? objects->size() : std::numeric_limits<std::size_t>::max();
}

// One row of the delete test. Only the entities named in `remaining` are counted, so an entity
// that the graph holds but the map leaves out goes unchecked.
struct DeleteCase {
  const char* name;
  /// Builds a graph and gives the object to delete.
  std::function<ManagedObject*(ObjectContext&)> build;
  /// How many objects of each entity remain after the deletion is saved.
  std::map<std::string, std::size_t> remaining;
};

// The widest graph: a campaign with all that is deleted along with it, and the character, its
// stats and the image that must stay. Two of the objects are reachable by more than one path, so
// the rules are also tried on records that several owners lead to.
ManagedObject* campaignWithPlayData(ObjectContext& c) {
  auto* campaign = c.insert<Campaign>();
  auto* session = c.insert<Session>();
  EXPECT_TRUE(campaign->addToSessions(session).ok());
  auto* participant = c.insert<CDInitiativeParticipant>();
  EXPECT_TRUE(participant->setConditions(c.insert<VLCDConditions>()).ok());
  EXPECT_TRUE(session->addToInitiativeParticipants(participant).ok());
  EXPECT_TRUE(session->setScreen(c.insert<Screen>()).ok());
  EXPECT_TRUE(session->setWeb(c.insert<CWWeb>()).ok());
  EXPECT_TRUE(campaign->addToNotes(c.insert<VLCDNote>()).ok());
  EXPECT_TRUE(campaign->addToPlayTimes(c.insert<PlayTime>()).ok());
  // The image is used twice, by a campaign map and by an option on the campaign's screen. Both
  // users are deleted with the campaign, yet the image must remain as content of its own.
  auto* image = c.insert<CDMSScrollableImage>();
  auto* map = c.insert<CampaignMap>();
  EXPECT_TRUE(map->setParent(image).ok());
  EXPECT_TRUE(campaign->addToMaps(map).ok());
  auto* encounter = c.insert<CustomPEncounter>();
  // A second participant, held by the encounter and not by the session, so the expected 0
  // participants needs both paths to be followed.
  EXPECT_TRUE(encounter->addToParticipants(c.insert<CDInitiativeParticipant>()).ok());
  EXPECT_TRUE(encounter->addToSessions(session).ok());
  EXPECT_TRUE(campaign->addToEncounters(encounter).ok());
  auto* screen = c.insert<Screen>();
  auto* option = c.insert<ScreenOption>();
  EXPECT_TRUE(option->setCustomScrollableImage(image).ok());
  EXPECT_TRUE(screen->addToOptions(option).ok());
  EXPECT_TRUE(screen->addToFolders(c.insert<ScreenFolder>()).ok());
  EXPECT_TRUE(campaign->setScreen(screen).ok());
  auto* web = c.insert<CWWeb>();
  auto* token = c.insert<CWToken>();
  auto* line = c.insert<CWLine>();
  EXPECT_TRUE(web->addToTokens(token).ok());
  EXPECT_TRUE(web->addToLines(line).ok());
  // The token belongs to the web and is also an end of the line, so the deletion reaches it twice
  // and must cope with that.
  EXPECT_TRUE(line->addToTokens(token).ok());
  EXPECT_TRUE(campaign->addToWebs(web).ok());
  auto* hero = c.insert<CampaignCharacter>();
  EXPECT_TRUE(hero->setStats(c.insert<CampaignCharacterStats>()).ok());
  EXPECT_TRUE(campaign->addToCharacters(hero).ok());
  EXPECT_TRUE(session->addToCharacters(hero).ok());
  // A link from a deleted token to the character, which must be cleared without taking the
  // character along.
  EXPECT_TRUE(token->setCharacter(hero).ok());
  return campaign;
}

// Here the object to delete sits in the middle of the graph. Whatever belongs to the session goes,
// while the campaign above it and the character and encounter it shares with that campaign stay,
// one of each.
ManagedObject* sessionOfCampaign(ObjectContext& c) {
  auto* campaign = c.insert<Campaign>();
  auto* session = c.insert<Session>();
  EXPECT_TRUE(campaign->addToSessions(session).ok());
  auto* participant = c.insert<CDInitiativeParticipant>();
  EXPECT_TRUE(participant->setConditions(c.insert<VLCDConditions>()).ok());
  EXPECT_TRUE(session->addToInitiativeParticipants(participant).ok());
  EXPECT_TRUE(session->setScreen(c.insert<Screen>()).ok());
  auto* web = c.insert<CWWeb>();
  EXPECT_TRUE(web->addToTokens(c.insert<CWToken>()).ok());
  EXPECT_TRUE(session->setWeb(web).ok());
  auto* hero = c.insert<CampaignCharacter>();
  EXPECT_TRUE(campaign->addToCharacters(hero).ok());
  EXPECT_TRUE(session->addToCharacters(hero).ok());
  auto* encounter = c.insert<CustomPEncounter>();
  EXPECT_TRUE(campaign->addToEncounters(encounter).ok());
  EXPECT_TRUE(session->addToEncounters(encounter).ok());
  return session;
}

// A character with its own records on one side, and on the other a campaign, a token and a
// participant that only refer to it. The first group must go and the second must stay with the
// link cleared.
ManagedObject* characterWithRecords(ObjectContext& c) {
  auto* hero = c.insert<CampaignCharacter>();
  EXPECT_TRUE(hero->setStats(c.insert<CampaignCharacterStats>()).ok());
  EXPECT_TRUE(hero->setSpellSlots(c.insert<CampaignCharacterSpellSlots>()).ok());
  EXPECT_TRUE(hero->addToMulticlasses(c.insert<CampaignCharacterClass>()).ok());
  EXPECT_TRUE(hero->addToActions(c.insert<CustomPMonsterAction>()).ok());
  // Equipment and spells hold objects of the same entity, so the expected count of 0 proves that
  // both lists are deleted with the character.
  EXPECT_TRUE(hero->addToEquipment(c.insert<QuorinObject>()).ok());
  EXPECT_TRUE(hero->addToSpells(c.insert<QuorinObject>()).ok());
  EXPECT_TRUE(hero->setSavingThrows(c.insert<VLCDStats>()).ok());
  EXPECT_TRUE(hero->addToSkills(c.insert<VLCDSkills>()).ok());
  EXPECT_TRUE(c.insert<Campaign>()->addToCharacters(hero).ok());
  EXPECT_TRUE(hero->addToTokens(c.insert<CWToken>()).ok());
  EXPECT_TRUE(hero->addToInitiatives(c.insert<CDInitiativeParticipant>()).ok());
  return hero;
}

// A class with its source, proficiencies and spell table, which are deleted with it, and with
// home-made features, spells, subclasses and languages, which live on. The references to standard
// content, such as those in stdFeatures, go with the class, whereas home-made content does not.
ManagedObject* classWithRecords(ObjectContext& c) {
  auto* cls = c.insert<CustomPClass>();
  EXPECT_TRUE(cls->setSource(c.insert<VLCDSource>()).ok());
  // The two skill records are of one entity on separate relationships; a single one left behind
  // would make its count 1 instead of 0.
  EXPECT_TRUE(cls->setSkills(c.insert<CustomPSpecialEffectSkills>()).ok());
  EXPECT_TRUE(cls->setFreeSkills(c.insert<CustomPSpecialEffectSkills>()).ok());
  EXPECT_TRUE(cls->setSavingThrows(c.insert<CustomPSpecialEffectSavingThrows>()).ok());
  EXPECT_TRUE(cls->setArmorProficiencies(c.insert<CustomPSpecialEffectArmor>()).ok());
  EXPECT_TRUE(cls->setPrimaryStats(c.insert<CustomPSpecialEffectStats>()).ok());
  EXPECT_TRUE(cls->setWeaponProficiencies(c.insert<CustomPNSpecialEffectObject>()).ok());
  auto* table = c.insert<CustomPSpellTable>();
  // The levels and caster lists hang on the table and not on the class, so the deletion has to
  // pass through the table to reach them.
  EXPECT_TRUE(table->addToLevels(c.insert<CustomPSpellLevel>()).ok());
  EXPECT_TRUE(table->addToLevels(c.insert<CustomPSpellLevel>()).ok());
  EXPECT_TRUE(table->setCasterLists(c.insert<CustomPSpecialEffectSpellClasses>()).ok());
  EXPECT_TRUE(cls->setSpellTable(table).ok());
  EXPECT_TRUE(cls->addToStdFeatures(c.insert<QuorinObject>()).ok());
  EXPECT_TRUE(cls->addToStdSubclasses(c.insert<QuorinObject>()).ok());
  EXPECT_TRUE(cls->addToFeatures(c.insert<CustomPFeature>()).ok());
  EXPECT_TRUE(cls->addToSpells(c.insert<CustomPSpell>()).ok());
  EXPECT_TRUE(cls->addToCustomSubclasses(c.insert<CustomPSubclass>()).ok());
  EXPECT_TRUE(cls->addToCustomLanguages(c.insert<CustomPLanguage>()).ok());
  return cls;
}

// The deepest chains of the delete cases: feature, effects, slot, dice and modifiers on one
// branch, and feature, effects, table, row and entry on the other. One link in the chain that does
// not pass the deletion on leaves a count above 0 at its end.
ManagedObject* featureWithEffects(ObjectContext& c) {
  auto* feature = c.insert<CustomPFeature>();
  EXPECT_TRUE(feature->setSource(c.insert<VLCDSource>()).ok());
  auto* effects = c.insert<CustomPEffects>();
  auto* slot = c.insert<CustomPNSpecialEffectObject>();
  EXPECT_TRUE(slot->addToSpells(c.insert<VLCDConnector>()).ok());
  auto* dice = c.insert<VLCDDice>();
  EXPECT_TRUE(dice->setMods(c.insert<CustomPSpecialEffectStats>()).ok());
  EXPECT_TRUE(slot->addToDice(dice).ok());
  EXPECT_TRUE(slot->setStats(c.insert<VLCDStatObject>()).ok());
  EXPECT_TRUE(effects->addToSpells(slot).ok());
  auto* table = c.insert<CDMSInformationTable>();
  auto* row = c.insert<CDMSTableRow>();
  EXPECT_TRUE(row->addToEntries(c.insert<CDMSTableRowEntry>()).ok());
  EXPECT_TRUE(table->addToTableRows(row).ok());
  EXPECT_TRUE(effects->addToTables(table).ok());
  EXPECT_TRUE(feature->setEffects(effects).ok());
  auto* group = c.insert<CustomPVariantFeatureGroup>();
  EXPECT_TRUE(group->addToChildren(c.insert<VLCDConnector>()).ok());
  EXPECT_TRUE(feature->setVariantGroup(group).ok());
  // Linked from the class's side; the class has to survive without the feature.
  EXPECT_TRUE(c.insert<CustomPClass>()->addToFeatures(feature).ok());
  auto* item = c.insert<CustomPSelectionItem>();
  // The item refers to the feature and belongs to a group. Both must remain, the item without its
  // feature.
  EXPECT_TRUE(item->setCustomFeature(feature).ok());
  EXPECT_TRUE(c.insert<CustomPSelectionGroup>()->addToItems(item).ok());
  return feature;
}

// Gives a monster an action in each of its five lists, so the expected 0 actions fails if one of
// those lists does not pass the deletion on. The participant and the selection item only refer to
// the monster and must outlive it.
ManagedObject* monsterWithRecords(ObjectContext& c) {
  auto* monster = c.insert<CustomPMonster>();
  auto* bite = c.insert<CustomPMonsterAction>();
  auto* damage = c.insert<VLCDDamageDice>();
  EXPECT_TRUE(damage->setDice(c.insert<VLCDDice>()).ok());
  EXPECT_TRUE(bite->addToDamageDice(damage).ok());
  EXPECT_TRUE(monster->addToActions(bite).ok());
  EXPECT_TRUE(monster->addToBonusActions(c.insert<CustomPMonsterAction>()).ok());
  EXPECT_TRUE(monster->addToLegendaryActions(c.insert<CustomPMonsterAction>()).ok());
  EXPECT_TRUE(monster->addToReactions(c.insert<CustomPMonsterAction>()).ok());
  EXPECT_TRUE(monster->addToMonsterTraits(c.insert<CustomPMonsterAction>()).ok());
  // A second set of dice, held by the monster directly. Together with the dice of the bite it
  // makes the count of 0 depend on two different paths.
  EXPECT_TRUE(monster->setHpDice(c.insert<VLCDDice>()).ok());
  EXPECT_TRUE(monster->setStats(c.insert<VLCDStats>()).ok());
  EXPECT_TRUE(monster->setSkills(c.insert<VLCDSkills>()).ok());
  EXPECT_TRUE(monster->setMovement(c.insert<VLCDMovement>()).ok());
  EXPECT_TRUE(monster->setPicture(c.insert<Picture>()).ok());
  EXPECT_TRUE(monster->setAlignments(c.insert<CustomPAlignment>()).ok());
  EXPECT_TRUE(monster->setSizes(c.insert<VLCDFilterSize>()).ok());
  EXPECT_TRUE(monster->setSource(c.insert<VLCDSource>()).ok());
  EXPECT_TRUE(monster->addToParticipants(c.insert<CDInitiativeParticipant>()).ok());
  EXPECT_TRUE(monster->setSelectionItems(c.insert<CustomPSelectionItem>()).ok());
  return monster;
}

/// A new tile shown on `screen` through an option of its own (`show` links the option to it).
template <class Tile>
Tile* tileOnScreen(ObjectContext& c, Screen* screen,
                   platform::foundation::Status (ScreenOption::*show)(Tile*)) {
  auto* tile = c.insert<Tile>();
  auto* option = c.insert<ScreenOption>();
  // The setter arrives as a pointer to a member function of ScreenOption. The type of tile is
  // deduced from it, so a caller names only the setter and gets back the matching class.
  EXPECT_TRUE((option->*show)(tile).ok());
  EXPECT_TRUE(screen->addToOptions(option).ok());
  return tile;
}

// A roll table whose row leads to a second roll table with a row of its own. The expected 0 tables
// and 0 rows therefore needs the deletion to go on into the nested table; only the screen stays.
ManagedObject* rollTableOnScreen(ObjectContext& c) {
  auto* screen = c.insert<Screen>();
  auto* table = tileOnScreen(c, screen, &ScreenOption::setCustomRollTable);
  auto* row = c.insert<CDMSTableRow>();
  EXPECT_TRUE(row->addToEntries(c.insert<CDMSTableRowEntry>()).ok());
  auto* nested = c.insert<CDMSRollTable>();
  EXPECT_TRUE(nested->addToRows(c.insert<CDMSTableRow>()).ok());
  EXPECT_TRUE(row->setChildRollTable(nested).ok());
  EXPECT_TRUE(table->addToRows(row).ok());
  return table;
}

// The members of a combination table are tiles of their own, each with its option on the screen.
ManagedObject* combinationRollTableOnScreen(ObjectContext& c) {
  auto* screen = c.insert<Screen>();
  auto* combination = tileOnScreen(c, screen, &ScreenOption::setCustomRollTable);
  EXPECT_TRUE(combination->setIsMultitieredTable(true).ok());
  // Three tables and three options exist after the loop, counting the combination. Deleting it
  // must leave two tables, two rows and two options, so the members keep their rows and stay on
  // the screen.
  for (int member = 0; member < 2; ++member) {
    auto* table = tileOnScreen(c, screen, &ScreenOption::setCustomRollTable);
    EXPECT_TRUE(table->addToRows(c.insert<CDMSTableRow>()).ok());
    // Linked from the member's side, which also fills the ordered list of the combination through
    // the inverse.
    EXPECT_TRUE(table->addToParentTables(combination).ok());
  }
  return combination;
}

// Puts three tiles on the screen and two of them in the folder. Deleting the folder takes the
// options of those two with it, so one option is left, while the two texts and the image all
// remain as content.
ManagedObject* screenFolderWithTiles(ObjectContext& c) {
  auto* screen = c.insert<Screen>();
  auto* folder = c.insert<ScreenFolder>();
  EXPECT_TRUE(screen->addToFolders(folder).ok());
  // The returned tile is not kept, as this one stays outside the folder; its option is the one
  // that must remain.
  tileOnScreen(c, screen, &ScreenOption::setCustomSimpleText);
  auto* text = tileOnScreen(c, screen, &ScreenOption::setCustomSimpleText);
  auto* image = tileOnScreen(c, screen, &ScreenOption::setCustomScrollableImage);
  // Index 0 is valid because tileOnScreen() has just linked exactly one option to the tile.
  EXPECT_TRUE(folder->addToOptions(text->screenOptions()[0]).ok());
  EXPECT_TRUE(folder->addToOptions(image->screenOptions()[0]).ok());
  return folder;
}

// The tile refers to the file and does not belong to it, so it remains when the file is removed.
ManagedObject* libraryFileWithTile(ObjectContext& c) {
  auto* file = c.insert<VLCDFile>();
  EXPECT_TRUE(c.insert<CDMSPDFLocation>()->setFile(file).ok());
  return file;
}

// Builds a manager with its five sections and gives the sections sub-filters of different kinds.
// No object here is independent content, so the case expects nothing to remain, not even the
// alignment, whose entity monsters use as well.
ManagedObject* fullFilterTree(ObjectContext& c) {
  auto* manager = c.insert<VLCDFilterManager>();
  auto* compendium = c.insert<VLCDFilterCompendium>();
  EXPECT_TRUE(compendium->setAlphabetical(c.insert<VLCDFilterAlpha>()).ok());
  EXPECT_TRUE(compendium->setSources(c.insert<VLCDFilterSource>()).ok());
  EXPECT_TRUE(manager->setCompendium(compendium).ok());
  auto* spells = c.insert<VLCDFilterSpells>();
  // A second source filter beside the one of the compendium section. This one has a book and a tag
  // below it, so the deletion must go four levels down from the manager.
  auto* sources = c.insert<VLCDFilterSource>();
  EXPECT_TRUE(sources->addToBooks(c.insert<VLCDFilterBook>()).ok());
  EXPECT_TRUE(sources->addToTags(c.insert<VLCDFilterObject>()).ok());
  EXPECT_TRUE(spells->setSources(sources).ok());
  EXPECT_TRUE(spells->setSchools(c.insert<VLCDFilterSpellSchools>()).ok());
  EXPECT_TRUE(spells->addToSpellcasters(c.insert<VLCDFilterSpellcasters>()).ok());
  EXPECT_TRUE(spells->setSpellDamage(c.insert<VLCDFilterDamageType>()).ok());
  EXPECT_TRUE(spells->setSpellLevels(c.insert<VLCDFilterSpellLevels>()).ok());
  EXPECT_TRUE(manager->setSpells(spells).ok());
  auto* equipment = c.insert<VLCDFilterEquipment>();
  EXPECT_TRUE(equipment->setRarity(c.insert<VLCDFilterRarity>()).ok());
  EXPECT_TRUE(manager->setEquipment(equipment).ok());
  auto* features = c.insert<VLCDFilterFeatures>();
  EXPECT_TRUE(features->setLevels(c.insert<VLCDFilterFeatureLevels>()).ok());
  EXPECT_TRUE(features->setType(c.insert<VLCDFilterFeatureTypes>()).ok());
  EXPECT_TRUE(manager->setFeatures(features).ok());
  auto* monsters = c.insert<VLCDFilterMonsters>();
  EXPECT_TRUE(monsters->setAlignment(c.insert<CustomPAlignment>()).ok());
  EXPECT_TRUE(monsters->setChallengeRating(c.insert<VLCDFilterMonsterChallengeRating>()).ok());
  EXPECT_TRUE(monsters->setRace(c.insert<VLCDFilterMonsterRace>()).ok());
  EXPECT_TRUE(monsters->setSize(c.insert<VLCDFilterSize>()).ok());
  EXPECT_TRUE(manager->setMonsters(monsters).ok());
  return manager;
}

// Joins the counts in `kept` with a 0 for each listed entity. emplace() does not replace an
// existing key, so an entity named in both arguments keeps the count from `kept`.
std::map<std::string, std::size_t> noneOf(std::initializer_list<const char*> entities,
                                          std::map<std::string, std::size_t> kept = {}) {
  for (const char* entity : entities)
    kept.emplace(entity, 0);
  return kept;
}

// Runs each graph through the same steps and compares the number of objects left per entity. A
// count too high means that an owned record was left behind, and a count too low means that the
// deletion took independent content with it.
TEST(VelmoraModel, DeleteRulesRemoveOwnedRecordsAndKeepIndependentContent) {
  const std::vector<DeleteCase> cases{
      {"campaign", campaignWithPlayData,
       noneOf({"Campaign", "Session", "CDInitiativeParticipant", "VLCDConditions", "Screen", "ScreenOption",
               "ScreenFolder", "CWWeb", "CWToken", "CWLine", "VLCDNote", "PlayTime", "CampaignMap",
               "CustomPEncounter"},
              {{"CampaignCharacter", 1}, {"CampaignCharacterStats", 1}, {"CDMSScrollableImage", 1}})},
      {"session", sessionOfCampaign,
       noneOf({"Session", "CDInitiativeParticipant", "VLCDConditions", "Screen", "CWWeb", "CWToken"},
              {{"Campaign", 1}, {"CampaignCharacter", 1}, {"CustomPEncounter", 1}})},
      {"campaign character", characterWithRecords,
       noneOf({"CampaignCharacter", "CampaignCharacterStats", "CampaignCharacterSpellSlots",
               "CampaignCharacterClass", "CustomPMonsterAction", "QuorinObject", "VLCDStats", "VLCDSkills"},
              {{"Campaign", 1}, {"CWToken", 1}, {"CDInitiativeParticipant", 1}})},
      {"home-made class", classWithRecords,
       noneOf({"CustomPClass", "VLCDSource", "CustomPSpecialEffectSkills", "CustomPSpecialEffectSavingThrows",
               "CustomPSpecialEffectArmor", "CustomPSpecialEffectStats", "CustomPNSpecialEffectObject",
               "CustomPSpellTable", "CustomPSpellLevel", "CustomPSpecialEffectSpellClasses", "QuorinObject"},
              {{"CustomPFeature", 1}, {"CustomPSpell", 1}, {"CustomPSubclass", 1}, {"CustomPLanguage", 1}})},
      {"home-made feature", featureWithEffects,
       noneOf({"CustomPFeature", "VLCDSource", "CustomPEffects", "CustomPNSpecialEffectObject",
               "VLCDConnector", "VLCDDice", "CustomPSpecialEffectStats", "VLCDStatObject",
               "CDMSInformationTable", "CDMSTableRow", "CDMSTableRowEntry", "CustomPVariantFeatureGroup"},
              {{"CustomPClass", 1}, {"CustomPSelectionGroup", 1}, {"CustomPSelectionItem", 1}})},
      {"home-made monster", monsterWithRecords,
       noneOf({"CustomPMonster", "CustomPMonsterAction", "VLCDDamageDice", "VLCDDice", "VLCDStats",
               "VLCDSkills", "VLCDMovement", "Picture", "CustomPAlignment", "VLCDFilterSize", "VLCDSource"},
              {{"CDInitiativeParticipant", 1}, {"CustomPSelectionItem", 1}})},
      {"roll table tile", rollTableOnScreen,
       noneOf({"CDMSRollTable", "CDMSTableRow", "CDMSTableRowEntry", "ScreenOption"}, {{"Screen", 1}})},
      {"combination roll table",
       combinationRollTableOnScreen,
       {{"CDMSRollTable", 2}, {"CDMSTableRow", 2}, {"ScreenOption", 2}, {"Screen", 1}}},
      {"screen folder",
       screenFolderWithTiles,
       {{"ScreenFolder", 0},
        {"ScreenOption", 1},
        {"Screen", 1},
        {"CDMSSimpleText", 2},
        {"CDMSScrollableImage", 1}}},
      {"library file", libraryFileWithTile, noneOf({"VLCDFile"}, {{"CDMSPDFLocation", 1}})},
      {"filter manager", fullFilterTree,
       noneOf({"VLCDFilterManager",       "VLCDFilterCompendium",   "VLCDFilterSpells",
               "VLCDFilterEquipment",     "VLCDFilterFeatures",     "VLCDFilterMonsters",
               "VLCDFilterAlpha",         "VLCDFilterSource",       "VLCDFilterBook",
               "VLCDFilterObject",        "VLCDFilterSpellcasters", "VLCDFilterSpellLevels",
               "VLCDFilterSpellSchools",  "VLCDFilterDamageType",   "VLCDFilterRarity",
               "VLCDFilterFeatureLevels", "VLCDFilterFeatureTypes", "VLCDFilterMonsterChallengeRating",
               "VLCDFilterMonsterRace",   "VLCDFilterSize",         "CustomPAlignment"})},
  };
  for (const auto& test : cases) {
    // Adds the name of the case to each failure reported inside this turn of the loop, since the
    // checks are the same lines for all cases.
    SCOPED_TRACE(test.name);
    // A new store per case starts empty, so the counts cover only the graph built here.
    ScopedStore store;
    ManagedObject* doomed = test.build(store.context());
    // The graph is saved before the deletion, so the rules are applied to rows that exist in the
    // file, and the second save has to remove them there.
    ASSERT_TRUE(store.context().save().ok());
    ASSERT_TRUE(store.context().deleteObject(doomed).ok());
    ASSERT_TRUE(store.context().save().ok());
    store.reopen();
    for (const auto& [entity, count] : test.remaining)
      EXPECT_EQ(entityCount(store.context(), entity), count) << entity;
    // Counts alone would not show a survivor that still refers to a deleted object, such as a
    // token naming a removed character; this check looks at the links.
    EXPECT_TRUE(store.context().isConsistent());
  }
}

// Follows the members of a deleted combination table more closely than the counts above: each must
// still be shown by its own option, must lose its link to the deleted table, and must keep its
// link to another combination that also uses it.
TEST(VelmoraModel, DeletingACombinationRollTableLeavesItsMembersShownOnTheScreen) {
  ScopedStore store;
  ObjectContext& context = store.context();
  auto* screen = context.insert<Screen>();
  auto* combination = tileOnScreen(context, screen, &ScreenOption::setCustomRollTable);
  EXPECT_TRUE(combination->setName("Tavern night").ok());
  for (const char* name : {"Patrons", "Rumours"}) {
    auto* member = tileOnScreen(context, screen, &ScreenOption::setCustomRollTable);
    EXPECT_TRUE(member->setName(name).ok());
    EXPECT_TRUE(member->addToParentTables(combination).ok());
  }
  auto* other = tileOnScreen(context, screen, &ScreenOption::setCustomRollTable);
  EXPECT_TRUE(other->setName("Weather").ok());
  // Index 1 is Rumours, the second member added, because this relationship keeps its order.
  // Weather thus becomes a second parent of Rumours, while Patrons has only the parent that is
  // deleted.
  EXPECT_TRUE(other->addToMultitierTables(combination->multitierTables()[1]).ok());
  ASSERT_TRUE(context.save().ok());
  ASSERT_TRUE(context.deleteObject(combination).ok());
  ASSERT_TRUE(context.save().ok());

  store.reopen();
  std::map<std::string, CDMSRollTable*> byName;
  for (auto* table : fetchAll<CDMSRollTable>(store.context()))
    byName[table->name().value_or("")] = table;
  // Four tables were made and one deleted. Tables are keyed by name, so two with the same name, or
  // with none, would also make this number too small.
  ASSERT_EQ(byName.size(), 3u);
  EXPECT_TRUE(byName["Patrons"]->parentTables().empty());
  // A member shared with another combination table stays its member.
  EXPECT_EQ(byName["Rumours"]->parentTables(), std::vector<CDMSRollTable*>{byName["Weather"]});
  for (const auto& [name, table] : byName) {
    ASSERT_EQ(table->screenOptions().size(), 1u) << name;
    // One screen exists, so each option must still lead to it; at() throws if the screen is gone
    // instead of reading past the end of an empty list.
    EXPECT_EQ(table->screenOptions()[0]->mainScreen(), fetchAll<Screen>(store.context()).at(0)) << name;
  }
  EXPECT_TRUE(store.context().isConsistent());
}

// A character in two campaigns loses only the link to the deleted one. The counts in the table of
// cases would not show whether a character that remains still lists a campaign that is gone.
TEST(VelmoraModel, DeletingACampaignUnlinksItsSharedCharacters) {
  ScopedStore store;
  ObjectContext& context = store.context();
  auto* doomed = context.insert<Campaign>();
  auto* kept = context.insert<Campaign>();
  auto* hero = context.insert<CampaignCharacter>();
  EXPECT_TRUE(doomed->addToCharacters(hero).ok());
  EXPECT_TRUE(kept->addToCharacters(hero).ok());
  ASSERT_TRUE(context.save().ok());
  ASSERT_TRUE(context.deleteObject(doomed).ok());
  ASSERT_TRUE(context.save().ok());

  store.reopen();
  auto characters = fetchAll<CampaignCharacter>(store.context());
  ASSERT_EQ(characters.size(), 1u);
  ASSERT_EQ(characters[0]->campaigns().size(), 1u);
  // Checks the other side of the link as well: the one campaign left must hold the character
  // exactly once, and it must be the same object that was fetched.
  EXPECT_EQ(characters[0]->campaigns()[0]->characters(), std::vector<CampaignCharacter*>{characters[0]});
}

} // namespace
