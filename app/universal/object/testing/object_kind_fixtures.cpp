/*
 * Supplies test data for the content kinds: a table with one row of factories and expected
 * fallback values per kind, and a filler that inserts linked entities into a store context. The
 * rows hold functions rather than objects, so building the table makes no content and touches no
 * store. For a home-made object, a test calls a row's `storeEntity` first and hands the pointer to
 * `homeMade` of the same row, since the cast back to the entity type is unchecked. Passing null
 * instead gives an object that is marked home-made but has no entity.
 */
#include "app/universal/object/testing/object_kind_fixtures.h"

#include "app/universal/backgrounds/uvl_background.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/classes/uvl_subclass.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/monsters/uvl_monster.h"
#include "app/universal/races/uvl_race.h"
#include "app/universal/races/uvl_subrace.h"
#include "app/universal/selection_groups/uvl_selection_group.h"

namespace velmora::testing {

namespace {

// Lets rows with different entity types share one field type: each instantiation hides its
// `Entity` behind the same `std::function` signature.
template <class Entity>
std::function<platform::store::ManagedObject*(ScopedStore&, const std::string&)> storing() {
  // The lambda returns `Entity*`, which `std::function` converts to the base pointer. `as` undoes
  // that conversion in the row's `homeMade`.
  return [](ScopedStore& store, const std::string& name) { return storeNamed<Entity>(store, name); };
}

// Goes from the base pointer back to the row's entity type. Null stays null, but an entity of
// another type gives undefined behaviour, because `static_cast` does not check at run time.
template <class Entity>
Entity* as(platform::store::ManagedObject* entity) {
  return static_cast<Entity*>(entity);
}

} // namespace

const std::vector<KindFixture>& kindFixtures() {
  // Built once, on the first call, and then shared, so the returned reference stays valid for
  // later calls. The rows are filled by position: kind, built-in factory, store function,
  // home-made factory, then missing-entity name, colour and badge. The last three are all strings,
  // so swapping two of them would still compile.
  static const std::vector<KindFixture> fixtures{
      {UVLType::classObject,
       [] {
         // The field pointer and the kind are given separately and nothing ties them together, so
         // each row must name a matching pair. `builtInWrapper` sets the first field in its list
         // that accepts the case, here `classSTD`, and leaves the rest of the wrapper
         // value-initialised.
         return objectOf<&UVLObject::uvlClass>(UVLType::classObject,
                                               builtInWrapper<UVLClass>(quorin::DnDClasses::wizard));
       },
       storing<CustomPClass>(),
       [](auto* entity) {
         // `homeMadeWrapper` sets `isCustom` even when the entity is null. That is how a row
         // yields the object whose expected name is the missing-entity string.
         return objectOf<&UVLObject::uvlClass>(UVLType::classObject,
                                               homeMadeWrapper<UVLClass>(as<CustomPClass>(entity)));
       },
       "error", "241,90,37", "C"},
      {UVLType::race,
       [] {
         return objectOf<&UVLObject::race>(UVLType::race, builtInWrapper<UVLRace>(quorin::DnDRaces::elf));
       },
       storing<CustomPRace>(),
       [](auto* entity) {
         return objectOf<&UVLObject::race>(UVLType::race, homeMadeWrapper<UVLRace>(as<CustomPRace>(entity)));
       },
       "error", "241,90,37", "R"},
      {UVLType::background,
       [] {
         return objectOf<&UVLObject::background>(
             UVLType::background, builtInWrapper<UVLBackground>(quorin::DnDBackgrounds::acolyte));
       },
       storing<CustomPBackground>(),
       [](auto* entity) {
         return objectOf<&UVLObject::background>(
             UVLType::background, homeMadeWrapper<UVLBackground>(as<CustomPBackground>(entity)));
       },
       "error", "51,119,204", "B"},
      {UVLType::weapon,
       [] {
         // This wrapper has just a flag, a built-in case and an entity, so it is written as an
         // aggregate without the field-by-field helper. `objectOf` stores it by value, whereas the
         // class wrapper above goes into a shared pointer; the type of the field decides which.
         return objectOf<&UVLObject::weapon>(UVLType::weapon,
                                             UVLWeapon{false, quorin::DnDEquipment::longsword, nullptr});
       },
       storing<CustomPWeapon>(),
       [](auto* entity) {
         // The home-made form mirrors the built-in one: the flag is true, the case is empty and
         // the entity takes its place.
         return objectOf<&UVLObject::weapon>(UVLType::weapon,
                                             UVLWeapon{true, std::nullopt, as<CustomPWeapon>(entity)});
       },
       "", "213,82,55", "W"},
      {UVLType::armor,
       [] {
         return objectOf<&UVLObject::armor>(UVLType::armor,
                                            UVLArmor{false, quorin::DnDEquipment::chainMail, nullptr});
       },
       storing<CustomPArmor>(),
       [](auto* entity) {
         return objectOf<&UVLObject::armor>(UVLType::armor,
                                            UVLArmor{true, std::nullopt, as<CustomPArmor>(entity)});
       },
       "", "53,115,195", "A"},
      {UVLType::item,
       [] {
         // Weapon, armor, item and magic item all draw their built-in case from `DnDEquipment`, so
         // the case does not show the kind; the `UVLType` argument and the field do.
         return objectOf<&UVLObject::item>(UVLType::item,
                                           UVLItem{false, quorin::DnDEquipment::backpack, nullptr});
       },
       storing<CustomPItem>(),
       [](auto* entity) {
         return objectOf<&UVLObject::item>(UVLType::item,
                                           UVLItem{true, std::nullopt, as<CustomPItem>(entity)});
       },
       "", "107,152,63", "I"},
      {UVLType::spell,
       [] {
         return objectOf<&UVLObject::spell>(UVLType::spell,
                                            UVLSpell{false, quorin::DnDSpells::fireball, nullptr});
       },
       storing<CustomPSpell>(),
       [](auto* entity) {
         return objectOf<&UVLObject::spell>(UVLType::spell,
                                            UVLSpell{true, std::nullopt, as<CustomPSpell>(entity)});
       },
       "error", "241,90,37", "S"},
      {UVLType::feature, [] { return UVLObject::make(convert(quorin::DnDFeatures::actionSurge)); },
       storing<CustomPFeature>(),
       [](auto* entity) {
         // Both built-in slots stay empty, as the entity is the source. The container gets the
         // feat type, for which `connectedObjects` returns an empty list, so this row is no use
         // for testing connections.
         return UVLObject::make(std::make_shared<UVLFeatureContainer>(
             quorin::DnDFeatureType::feat, true, as<CustomPFeature>(entity), std::nullopt, std::nullopt));
       },
       "", "98,221,168", "F"},
      {UVLType::subclass,
       [] {
         return objectOf<&UVLObject::subclass>(UVLType::subclass,
                                               builtInWrapper<UVLSubclass>(quorin::DnDSubclasses::champion));
       },
       storing<CustomPSubclass>(),
       [](auto* entity) {
         return objectOf<&UVLObject::subclass>(UVLType::subclass,
                                               homeMadeWrapper<UVLSubclass>(as<CustomPSubclass>(entity)));
       },
       "error", "241,90,37", "SC"},
      {UVLType::subrace,
       [] {
         return objectOf<&UVLObject::subrace>(UVLType::subrace,
                                              builtInWrapper<UVLSubrace>(quorin::DnDSubraces::hillDwarf));
       },
       storing<CustomPSubrace>(),
       [](auto* entity) {
         return objectOf<&UVLObject::subrace>(UVLType::subrace,
                                              homeMadeWrapper<UVLSubrace>(as<CustomPSubrace>(entity)));
       },
       "error", "241,90,37", "SR"},
      {UVLType::selectionGroup,
       [] {
         // The wrapper type is spelled out because it appears only in the return type of
         // `builtInWrapper` and cannot be deduced from the case.
         return objectOf<&UVLObject::selectionGroup>(
             UVLType::selectionGroup,
             builtInWrapper<UVLSelectionGroup>(quorin::DnDSelectionGroup::rangerFightingStyles));
       },
       storing<CustomPSelectionGroup>(),
       [](auto* entity) {
         return objectOf<&UVLObject::selectionGroup>(
             UVLType::selectionGroup, homeMadeWrapper<UVLSelectionGroup>(as<CustomPSelectionGroup>(entity)));
       },
       "custom selection group - error", "53,65,71", "SG"},
      {UVLType::magicItem,
       [] {
         return objectOf<&UVLObject::magicItem>(
             UVLType::magicItem, UVLMagicItem{false, quorin::DnDEquipment::bagOfHolding, nullptr});
       },
       storing<CustomPMagicItem>(),
       [](auto* entity) {
         return objectOf<&UVLObject::magicItem>(
             UVLType::magicItem, UVLMagicItem{true, std::nullopt, as<CustomPMagicItem>(entity)});
       },
       "", "108,194,243", "MI"},
      {UVLType::eldritchInvocation,
       [] {
         // The payload field is `invocation` although the kind is `eldritchInvocation`; as with
         // `uvlClass` and `classObject`, the two names differ.
         return objectOf<&UVLObject::invocation>(
             UVLType::eldritchInvocation,
             UVLEldritchInvocation{false, quorin::DnDEldritchInvocations::agonizingBlast, nullptr});
       },
       storing<CustomPEldritchInvocation>(),
       [](auto* entity) {
         return objectOf<&UVLObject::invocation>(
             UVLType::eldritchInvocation,
             UVLEldritchInvocation{true, std::nullopt, as<CustomPEldritchInvocation>(entity)});
       },
       "error", "112,45,158", "E"},
      {UVLType::monster,
       [] {
         // Monster is the final `else` of both wrapper helpers, taken with no check of its own. A
         // new wrapper type that matches no earlier branch would land there and fail to compile
         // unless it has the monster fields.
         return objectOf<&UVLObject::monster>(UVLType::monster,
                                              builtInWrapper<UVLMonster>(quorin::DnDMonster::goblin));
       },
       storing<CustomPMonster>(),
       [](auto* entity) {
         return objectOf<&UVLObject::monster>(UVLType::monster,
                                              homeMadeWrapper<UVLMonster>(as<CustomPMonster>(entity)));
       },
       "error", "118,156,71", "M"},
      {UVLType::language,
       [] {
         return objectOf<&UVLObject::language>(UVLType::language,
                                               UVLLanguage{false, quorin::DnDLanguages::elvish, nullptr});
       },
       storing<CustomPLanguage>(),
       [](auto* entity) {
         return objectOf<&UVLObject::language>(UVLType::language,
                                               UVLLanguage{true, std::nullopt, as<CustomPLanguage>(entity)});
       },
       "error - custom language", "244,163,58", "L"},
      {UVLType::deity,
       [] {
         return objectOf<&UVLObject::deity>(UVLType::deity, UVLDeity{false, quorin::DnDDeity::zeus, nullptr});
       },
       storing<CustomPDeity>(),
       [](auto* entity) {
         return objectOf<&UVLObject::deity>(UVLType::deity,
                                            UVLDeity{true, std::nullopt, as<CustomPDeity>(entity)});
       },
       "error - custom deity", "119,5,3", "D"},
  };
  return fixtures;
}

// Works on a bare context and calls no save itself. Failed setters are reported through
// `EXPECT_TRUE`, so the filling goes on and one run can show several failures.
void insertTwoOfEveryGatheredKind(platform::store::ObjectContext& context) {
  // `Entity` cannot be deduced from the name, so callers have to write
  // `named.operator()<Type>(...)`.
  const auto named = [&context]<class Entity>(const std::string& name) {
    auto* object = context.insert<Entity>();
    // `EXPECT_TRUE` is required here: the `ASSERT_` macros return without a value, which does not
    // compile in a lambda that returns the object.
    EXPECT_TRUE(object->setName(name).ok());
    return object;
  };
  // The suffix is a `std::string` because two string literals cannot be joined with `+`. The
  // rounds give "Home weapon 1" and "Home weapon 2", so the two entities of a kind differ by name
  // and not only by pointer.
  for (const std::string suffix : {" 1", " 2"}) {
    named.operator()<CustomPWeapon>("Home weapon" + suffix);
    named.operator()<CustomPArmor>("Home armor" + suffix);
    named.operator()<CustomPItem>("Home item" + suffix);
    named.operator()<CustomPMagicItem>("Home wand" + suffix);
    named.operator()<CustomPBackground>("Home past" + suffix);
    named.operator()<CustomPEldritchInvocation>("Home invocation" + suffix);
    named.operator()<CustomPLanguage>("Home tongue" + suffix);
    named.operator()<CustomPSelectionGroup>("Home group" + suffix);
    named.operator()<CustomPDeity>("Home deity" + suffix);
    named.operator()<CDMSSimpleText>("Home note" + suffix);
    named.operator()<CDMSGlossaryDropdown>("Home glossary" + suffix);
    named.operator()<CDMSScrollableImage>("Home image" + suffix);
    named.operator()<CDMSPDFLocation>("Home page" + suffix);
    named.operator()<CDMSCompendiumGroup>("Home folder" + suffix);
    // Kept in a variable because the subclass, the spell and a `QuorinObject` of the same round
    // link to it. Class 1 and class 2 thus each get dependents of their own.
    auto* homeClass = named.operator()<CustomPClass>("Home class" + suffix);
    auto* subclass = named.operator()<CustomPSubclass>("Home path" + suffix);
    // The parent is recorded in two places, the flag that it is home-made and the link itself;
    // both are set so that they agree.
    EXPECT_TRUE(subclass->setIsCustomClass(true).ok());
    EXPECT_TRUE(subclass->setCustomClass(homeClass).ok());
    // This row carries nothing but its link to the class. The spell gets a separate one below, so
    // a round inserts two and the whole call four.
    EXPECT_TRUE(context.insert<QuorinObject>()->setCClass(homeClass).ok());
    auto* spell = named.operator()<CustomPSpell>("Home spell" + suffix);
    EXPECT_TRUE(spell->addToCustomCasters(homeClass).ok());
    EXPECT_TRUE(context.insert<QuorinObject>()->setSpell(spell).ok());
    auto* race = named.operator()<CustomPRace>("Home folk" + suffix);
    // The race has to be inserted first, as the subrace is linked to the race of its own round.
    EXPECT_TRUE(named.operator()<CustomPSubrace>("Home kin" + suffix)->setCustomRace(race).ok());
    auto* monster = named.operator()<CustomPMonster>("Home monster" + suffix);
    // The size and alignment records are created on the spot and left with their initial values;
    // only their link to the monster is set here.
    EXPECT_TRUE(monster->setSizes(context.insert<VLCDFilterSize>()).ok());
    EXPECT_TRUE(monster->setAlignments(context.insert<CustomPAlignment>()).ok());
  }
}

} // namespace velmora::testing
