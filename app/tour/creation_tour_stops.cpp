/*
 * Stores a set of home-made compendium objects and opens the detail screen on one of them. The
 * table of stops joins the two halves: seeding names an object after its kind's row, and the
 * lookup finds it again by the same text. Both work through one shared view context, and seeding
 * has to come first. On opening, the entity found is wrapped in the in-memory object for its kind,
 * handed to the detail screen and pushed over the home screen.
 */
#include "app/tour/creation_tour_stops.h"

#include "app/compendium/detail/custom_creator_detail_vc.h"
#include "app/compendium/detail/detail_scenes.h"
#include "app/shell/main_table_vc.h"
#include "app/store/core_data_stack.h"
#include "app/store/stored_dice.h"
#include "app/store/velmora_model.h"
#include "app/storyboard/main_storyboard.h"
#include "app/universal/backgrounds/uvl_background.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/classes/uvl_subclass.h"
#include "app/universal/equipment/uvl_equipment.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/monsters/uvl_monster.h"
#include "app/universal/races/uvl_race.h"
#include "app/universal/races/uvl_subrace.h"
#include "app/universal/selection_groups/uvl_selection_group.h"
#include "framework/data/equipment/dnd_equipment_type.h"
#include "framework/models/vl_dice.h"
#include "framework/models/vl_dice_roll.h"
#include "platform/store/fetch_request.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/storyboard.h"

#include <array>
#include <memory>
#include <string>

namespace velmora {

namespace {

// Rows are found by position, not by stop name: the row at index n answers for the kind whose raw
// value is n, so the order here has to follow the values of UVLType. The weapon's row sits at
// index 3 and is reached only by a kind of value 3. The size is written out, so a row left off the
// end would still compile and hold two null pointers, from which nameOf cannot build a string.
constexpr std::array<CreationStopRow, 23> kStops{{
    {"detail-class", "Lantern Warden"},
    {"detail-race", "Ashborn"},
    {"detail-background", "Lamplighter"},
    {"detail-weapon", "Emberglass Blade"},
    {"detail-armor", "Ashweave Coat"},
    {"detail-item", "Tinderbox Kit"},
    {"detail-spell", "Cinder Lance"},
    {"detail-feature", "Warden's Vigil"},
    {"detail-subclass", "Oath of Embers"},
    {"detail-subrace", "Cinder Ashborn"},
    {"detail-selection-group", "Warden Techniques"},
    {"detail-magic-item", "Lantern of Dawn"},
    {"detail-eldritch-invocation", "Embersight"},
    {"detail-monster", "Cinder Hound"},
    {"detail-language", "Ashen Cant"},
    {"detail-deity", "Vell the Lamp-Bearer"},
    {"detail-glossary-dropdown", "Vell Glossary"},
    {"detail-roll-table", "Tavern Rumours"},
    {"detail-information-table", "Travel Pace"},
    {"detail-scrollable-image", "Map of Vell"},
    {"detail-simple-text", "House Rules"},
    {"detail-pdf-location", "Chapter One"},
    {"detail-compendium-group", "Warden Kit"},
}};

platform::store::ObjectContext& context() {
  return CoreDataStack::persistentContainer().viewContext();
}

// The text a row promises on screen is also the name its object is stored under. Changing a row
// changes the seeded name and the looked-up name together, but a store seeded earlier still holds
// the old one.
std::string nameOf(UVLType kind) {
  return creationStopRow(kind).shows;
}

// Inserts an entity, names it from its kind's row and gives it a source of type "homebrew".
// Callers go on filling the entity through the pointer; nothing is saved here, as
// seedCreationTourFixture saves once at the end.
template <class Entity>
Entity* named(UVLType kind) {
  auto* entity = context().insert<Entity>();
  platform::foundation::checkSucceeded(entity->setName(nameOf(kind)), "a tour fixture");
  auto* source = context().insert<VLCDSource>();
  platform::foundation::checkSucceeded(source->setSourceType(std::string("homebrew")), "a tour fixture");
  // Tested at compile time: for an entity type without a fitting setSource the call is dropped
  // instead of failing the build.
  if constexpr (requires { entity->setSource(source); })
    platform::foundation::checkSucceeded(entity->setSource(source), "a tour fixture");
  return entity;
}

// Compares the names of one type's entities one by one, so the first match in the order of the
// fetch wins; the request sets no order of its own. A failed fetch and a name that is not stored
// both give null.
template <class Entity>
Entity* fetchNamed(UVLType kind) {
  const auto found =
      context().fetch<Entity>(platform::store::FetchRequest(std::string(Entity::entityName())));
  if (!found) return nullptr;
  for (Entity* entity : *found)
    if (entity->name() == nameOf(kind)) return entity;
  return nullptr;
}

CustomPFeature* seedFeature() {
  auto* feature = named<CustomPFeature>(UVLType::feature);
  platform::foundation::checkSucceeded(feature->setType(std::string("leveledFeature")), "a tour fixture");
  platform::foundation::checkSucceeded(feature->setLevel(1), "a tour fixture");
  platform::foundation::checkSucceeded(
      feature->setFeatureDescription(std::string("While you hold a lit lantern, allies within 10 feet "
                                                 "cannot be surprised.")),
      "a tour fixture");
  return feature;
}

// Builds from the bottom up, as a link needs both of its ends: the feature exists before the class
// takes it in, and the class before the subclass points to it.
void seedClassKinds() {
  CustomPFeature* feature = seedFeature();
  auto* wardenClass = named<CustomPClass>(UVLType::classObject);
  platform::foundation::checkSucceeded(
      wardenClass->setCustomDescription(std::string("Keepers of the roadside lanterns.")), "a tour fixture");
  platform::foundation::checkSucceeded(wardenClass->setHitDice(10), "a tour fixture");
  platform::foundation::checkSucceeded(wardenClass->setSubclassUnlock(3), "a tour fixture");
  platform::foundation::checkSucceeded(wardenClass->addToFeatures(feature), "a tour fixture");
  auto* subclass = named<CustomPSubclass>(UVLType::subclass);
  platform::foundation::checkSucceeded(
      subclass->setScDescription(std::string("Wardens sworn to the first flame.")), "a tour fixture");
  platform::foundation::checkSucceeded(subclass->setIsCustomClass(true), "a tour fixture");
  platform::foundation::checkSucceeded(subclass->setCustomClass(wardenClass), "a tour fixture");
}

void seedRaceKinds() {
  auto* race = named<CustomPRace>(UVLType::race);
  platform::foundation::checkSucceeded(
      race->setCustomDescription(std::string("Folk born of cooled cinders.")), "a tour fixture");
  auto* movement = context().insert<CustomPMovement>();
  platform::foundation::checkSucceeded(movement->setSpeed(30), "a tour fixture");
  // The five setters are walked through as member function pointers in one braced list, which
  // compiles only while they share one signature. Each gets -1; the plain speed of 30 is set
  // apart, above.
  for (auto setter : {&CustomPMovement::setClimb, &CustomPMovement::setFly, &CustomPMovement::setHover,
                      &CustomPMovement::setBurrow, &CustomPMovement::setSwim})
    (void)(movement->*setter)(-1);
  platform::foundation::checkSucceeded(race->setMovement(movement), "a tour fixture");
  auto* sizes = context().insert<VLCDFilterSize>();
  platform::foundation::checkSucceeded(sizes->setMedium(true), "a tour fixture");
  platform::foundation::checkSucceeded(race->setSizes(sizes), "a tour fixture");
  auto* subrace = named<CustomPSubrace>(UVLType::subrace);
  platform::foundation::checkSucceeded(
      subrace->setSubraceDescription(std::string("Ashborn of the deep kilns.")), "a tour fixture");
  platform::foundation::checkSucceeded(subrace->setIsCustomRace(true), "a tour fixture");
  platform::foundation::checkSucceeded(subrace->setCustomRace(race), "a tour fixture");
  auto* background = named<CustomPBackground>(UVLType::background);
  platform::foundation::checkSucceeded(
      background->setBgDescription(std::string("You kept the lamps of a city lit.")), "a tour fixture");
  // Both bonds travel in one string with "##" between them, while the deity's domains in
  // seedSpellKinds use "#####". Keep each field's own separator when changing the texts.
  platform::foundation::checkSucceeded(
      background->setBonds(std::string("My old street##The lamplighters' guild")), "a tour fixture");
}

void seedEquipment() {
  auto* weapon = named<CustomPWeapon>(UVLType::weapon);
  platform::foundation::checkSucceeded(weapon->setComplexity(std::string("martial")), "a tour fixture");
  platform::foundation::checkSucceeded(weapon->setRange(std::string("melee")), "a tour fixture");
  platform::foundation::checkSucceeded(weapon->setCostValue(15), "a tour fixture");
  platform::foundation::checkSucceeded(weapon->setCostType(std::string("gold")), "a tour fixture");
  platform::foundation::checkSucceeded(weapon->setWeight(3), "a tour fixture");
  auto* armor = named<CustomPArmor>(UVLType::armor);
  platform::foundation::checkSucceeded(armor->setType(std::string("medium")), "a tour fixture");
  platform::foundation::checkSucceeded(armor->setAc(13), "a tour fixture");
  platform::foundation::checkSucceeded(armor->setDexBonusTypeIndex(2), "a tour fixture");
  platform::foundation::checkSucceeded(armor->setWeight(20), "a tour fixture");
  auto* item = named<CustomPItem>(UVLType::item);
  platform::foundation::checkSucceeded(item->setCostValue(1), "a tour fixture");
  platform::foundation::checkSucceeded(item->setCostType(std::string("gold")), "a tour fixture");
  platform::foundation::checkSucceeded(item->setWeight(1), "a tour fixture");
  platform::foundation::checkSucceeded(item->setProperties(std::string("Lights a fire in one action.")),
                                       "a tour fixture");
  auto* magicItem = named<CustomPMagicItem>(UVLType::magicItem);
  platform::foundation::checkSucceeded(magicItem->setBaseType(std::string("magical")), "a tour fixture");
  platform::foundation::checkSucceeded(magicItem->setBaseItemType(std::string("magical")), "a tour fixture");
  platform::foundation::checkSucceeded(magicItem->setAttunement(true), "a tour fixture");
  platform::foundation::checkSucceeded(
      magicItem->setAdditionalInformation(std::string("Its light shows what is hidden.")), "a tour fixture");
}

void seedSpellKinds() {
  auto* spell = named<CustomPSpell>(UVLType::spell);
  platform::foundation::checkSucceeded(spell->setLevel(1), "a tour fixture");
  platform::foundation::checkSucceeded(spell->setSchool(std::string("evocation")), "a tour fixture");
  platform::foundation::checkSucceeded(spell->setCastingTime(std::string("1 action")), "a tour fixture");
  platform::foundation::checkSucceeded(spell->setRange(std::string("60 feet")), "a tour fixture");
  platform::foundation::checkSucceeded(spell->setDuration(std::string("Instantaneous")), "a tour fixture");
  platform::foundation::checkSucceeded(spell->setAppliedDamageIndex(2), "a tour fixture");
  quorin::VLDiceRoll roll(std::make_shared<quorin::VLDice>(2, 6), quorin::DnDDamageTypes::fire, std::nullopt);
  // The slot level is not among the constructor arguments used here, so it is set afterwards, but
  // before createCDDice makes the stored dice from the roll. It matches the spell's level of 1.
  roll.slotLevel = 1;
  platform::foundation::checkSucceeded(spell->addToDamageDice(createCDDice(roll)), "a tour fixture");
  auto* invocation = named<CustomPEldritchInvocation>(UVLType::eldritchInvocation);
  platform::foundation::checkSucceeded(invocation->setLevel(5), "a tour fixture");
  platform::foundation::checkSucceeded(
      invocation->setContent(std::string("You see through magical darkness.")), "a tour fixture");
  platform::foundation::checkSucceeded(invocation->setLongRest(true), "a tour fixture");
  auto* group = named<CustomPSelectionGroup>(UVLType::selectionGroup);
  platform::foundation::checkSucceeded(group->setType(std::string("custom")), "a tour fixture");
  platform::foundation::checkSucceeded(group->setAdditionalInformation(std::string("Pick one at 2nd level.")),
                                       "a tour fixture");
  auto* language = named<CustomPLanguage>(UVLType::language);
  platform::foundation::checkSucceeded(
      language->setAdditionalInfo(std::string("The hand signs of the lamplighters.")), "a tour fixture");
  auto* deity = named<CustomPDeity>(UVLType::deity);
  platform::foundation::checkSucceeded(deity->setDomains(std::string("Light#####Life")), "a tour fixture");
  platform::foundation::checkSucceeded(deity->setSymbol(std::string("A hooded lantern")), "a tour fixture");
  platform::foundation::checkSucceeded(deity->setColor(4), "a tour fixture");
  auto* monster = named<CustomPMonster>(UVLType::monster);
  platform::foundation::checkSucceeded(monster->setChallengeRating(2), "a tour fixture");
  platform::foundation::checkSucceeded(monster->setExperiencePoints(450), "a tour fixture");
  platform::foundation::checkSucceeded(monster->setSize(std::string("medium")), "a tour fixture");
  platform::foundation::checkSucceeded(monster->setRace(std::string("Elemental hound")), "a tour fixture");
  platform::foundation::checkSucceeded(monster->setAc(13), "a tour fixture");
  platform::foundation::checkSucceeded(monster->setHp(22), "a tour fixture");
  platform::foundation::checkSucceeded(
      monster->setMonsterDescription(std::string("A hound of smoke and embers.")), "a tour fixture");
}

void seedTiles() {
  auto* text = named<CDMSSimpleText>(UVLType::simpleText);
  platform::foundation::checkSucceeded(text->setContent(std::string("Flanking gives advantage.")),
                                       "a tour fixture");
  platform::foundation::checkSucceeded(text->setColorIndex(3), "a tour fixture");
  auto* rollTable = named<CDMSRollTable>(UVLType::rollTable);
  platform::foundation::checkSucceeded(
      rollTable->setTableDescription(std::string("What the innkeeper heard.")), "a tour fixture");
  auto* information = named<CDMSInformationTable>(UVLType::informationTable);
  platform::foundation::checkSucceeded(
      information->setTableDescription(std::string("Miles per day by pace.")), "a tour fixture");
  auto* image = named<CDMSScrollableImage>(UVLType::scrollableImage);
  platform::foundation::checkSucceeded(image->setImageDescription(std::string("The roads around Vell.")),
                                       "a tour fixture");
  auto* pdf = named<CDMSPDFLocation>(UVLType::pdfLocation);
  platform::foundation::checkSucceeded(pdf->setAdditionalInformation(std::string("The opening scene.")),
                                       "a tour fixture");
  auto* glossary = named<CDMSGlossaryDropdown>(UVLType::dropdownGlossary);
  platform::foundation::checkSucceeded(glossary->setGlossaryDescription(std::string("Words of the road.")),
                                       "a tour fixture");
  std::int16_t order = 0;
  // std::pair deduces plain character pointers from the literals, so pairs of texts of different
  // lengths have one type and fit in one braced list. Two rows come out: order 0 holds "Lamp-lane"
  // at position 0 and its meaning at position 1, and order 1 holds "Cinderfolk" and its meaning
  // likewise.
  for (const auto& [term, meaning] : {std::pair{"Lamp-lane", "A road lit at night."},
                                      std::pair{"Cinderfolk", "The Ashborn, as others call them."}}) {
    auto* row = context().insert<CDMSTableRow>();
    platform::foundation::checkSucceeded(row->setOrder(order++), "a tour fixture");
    platform::foundation::checkSucceeded(row->setGlossary(glossary), "a tour fixture");
    // Declared inside the row loop so that positions start from 0 again in each row, whereas
    // `order` runs on across the rows.
    std::int16_t position = 0;
    for (const char* content : {term, meaning}) {
      auto* entry = context().insert<CDMSTableRowEntry>();
      platform::foundation::checkSucceeded(entry->setContent(std::string(content)), "a tour fixture");
      platform::foundation::checkSucceeded(entry->setOrder(position++), "a tour fixture");
      platform::foundation::checkSucceeded(entry->setRow(row), "a tour fixture");
    }
  }
  auto* group = named<CDMSCompendiumGroup>(UVLType::compendiumGroup);
  platform::foundation::checkSucceeded(
      group->setAdditionalInformatino(std::string("What every warden carries.")), "a tour fixture");
  auto* blade = context().insert<CDMSCompendiumGroupItem>();
  // The item refers to the weapon by name and type, not by a link to the entity. Taking the name
  // from nameOf keeps it equal to the one seedEquipment stored, where a literal could drift away
  // from the table.
  platform::foundation::checkSucceeded(blade->setName(nameOf(UVLType::weapon)), "a tour fixture");
  platform::foundation::checkSucceeded(blade->setType(std::string("weapon")), "a tour fixture");
  platform::foundation::checkSucceeded(blade->setGroup(group), "a tour fixture");
}

// Wraps a stored entity in its kind's wrapper and that in a UVLObject. Callers name only the
// wrapper type; the entity type follows from the argument, and the members to fill are picked at
// compile time. Types that fit none of the tested members end in the last branch, which is meant
// for the monster, so a new kind needs a branch in both chains.
template <class Wrapper, class Entity>
UVLObjectPtr homeMade(UVLType kind, Entity* entity) {
  Wrapper wrapper{};
  wrapper.isCustom = true;
  // The first assignment that compiles is the one made, and the others are discarded because they
  // depend on the template's types. For UVLClass with a CustomPClass pointer that is customClass;
  // for UVLMonster the six tests fail and customMonster is left.
  if constexpr (requires { wrapper.customClass = entity; })
    wrapper.customClass = entity;
  else if constexpr (requires { wrapper.customSubclass = entity; })
    wrapper.customSubclass = entity;
  else if constexpr (requires { wrapper.customRace = entity; })
    wrapper.customRace = entity;
  else if constexpr (requires { wrapper.customSubrace = entity; })
    wrapper.customSubrace = entity;
  else if constexpr (requires { wrapper.customBackground = entity; })
    wrapper.customBackground = entity;
  else if constexpr (requires { wrapper.customSelectionGroup = entity; })
    wrapper.customSelectionGroup = entity;
  else
    wrapper.customMonster = entity;
  auto object = std::make_shared<UVLObject>(kind);
  // The same choice again, now by the wrapper's type, since a shared pointer fits only a member
  // that can hold that type. make_shared copies the wrapper, so its fields have to be set by now.
  if constexpr (requires { object->uvlClass = std::make_shared<Wrapper>(wrapper); })
    object->uvlClass = std::make_shared<Wrapper>(wrapper);
  else if constexpr (requires { object->subclass = std::make_shared<Wrapper>(wrapper); })
    object->subclass = std::make_shared<Wrapper>(wrapper);
  else if constexpr (requires { object->race = std::make_shared<Wrapper>(wrapper); })
    object->race = std::make_shared<Wrapper>(wrapper);
  else if constexpr (requires { object->subrace = std::make_shared<Wrapper>(wrapper); })
    object->subrace = std::make_shared<Wrapper>(wrapper);
  else if constexpr (requires { object->background = std::make_shared<Wrapper>(wrapper); })
    object->background = std::make_shared<Wrapper>(wrapper);
  else if constexpr (requires { object->selectionGroup = std::make_shared<Wrapper>(wrapper); })
    object->selectionGroup = std::make_shared<Wrapper>(wrapper);
  else
    object->monster = std::make_shared<Wrapper>(wrapper);
  return object;
}

// The tiles share one option type and differ only in which of its pointers is set, so that member
// is passed as a template argument. Pairing a member with the wrong entity type does not compile.
// A tile that is not stored gives null, which openCreationDetail answers with false.
template <auto Tile, class Entity>
UVLObjectPtr tileObject(UVLType kind) {
  Entity* tile = fetchNamed<Entity>(kind);
  if (tile == nullptr) return nullptr;
  UVLDMScreenOption option;
  option.isCustom = true;
  option.*Tile = tile;
  auto object = std::make_shared<UVLObject>(kind);
  object->dmScreen = option;
  return object;
}

// Chooses how a kind's object is put together: through homeMade, convert, a UVLEquipment, a braced
// value's asObject or tileObject. The entity and wrapper types are template arguments, fixed at
// compile time, so the runtime kind has to be spelt out case by case.
UVLObjectPtr storedObject(UVLType kind) {
  switch (kind.value()) {
  case UVLType::classObject:
    return homeMade<UVLClass>(kind, fetchNamed<CustomPClass>(kind));
  case UVLType::subclass:
    return homeMade<UVLSubclass>(kind, fetchNamed<CustomPSubclass>(kind));
  case UVLType::race:
    return homeMade<UVLRace>(kind, fetchNamed<CustomPRace>(kind));
  case UVLType::subrace:
    return homeMade<UVLSubrace>(kind, fetchNamed<CustomPSubrace>(kind));
  case UVLType::background:
    return homeMade<UVLBackground>(kind, fetchNamed<CustomPBackground>(kind));
  case UVLType::selectionGroup:
    return homeMade<UVLSelectionGroup>(kind, fetchNamed<CustomPSelectionGroup>(kind));
  case UVLType::monster:
    return homeMade<UVLMonster>(kind, fetchNamed<CustomPMonster>(kind));
  case UVLType::feature:
    return UVLObject::make(convert(fetchNamed<CustomPFeature>(kind)));
  // The braces give the case its own scope: the next cases declare `equipment` again, and a jump
  // past its initialisation into a later case would not compile.
  case UVLType::weapon: {
    UVLEquipment equipment;
    // `type` tells which of the equipment's members is filled, so it has to agree with the member
    // set on the next line; the other gear cases keep the same pairing.
    equipment.type = quorin::DnDEquipmentType::weapon;
    equipment.weapon = UVLWeapon{true, std::nullopt, fetchNamed<CustomPWeapon>(kind)};
    return UVLObject::make(equipment);
  }
  case UVLType::armor: {
    UVLEquipment equipment;
    equipment.type = quorin::DnDEquipmentType::armor;
    equipment.armor = UVLArmor{true, std::nullopt, fetchNamed<CustomPArmor>(kind)};
    return UVLObject::make(equipment);
  }
  case UVLType::item: {
    UVLEquipment equipment;
    equipment.type = quorin::DnDEquipmentType::item;
    equipment.item = UVLItem{true, std::nullopt, fetchNamed<CustomPItem>(kind)};
    return UVLObject::make(equipment);
  }
  case UVLType::magicItem: {
    UVLEquipment equipment;
    equipment.type = quorin::DnDEquipmentType::magicItem;
    equipment.magicItem = UVLMagicItem{true, std::nullopt, fetchNamed<CustomPMagicItem>(kind)};
    return UVLObject::make(equipment);
  }
  case UVLType::spell:
    return UVLSpell{true, std::nullopt, fetchNamed<CustomPSpell>(kind)}.asObject();
  case UVLType::eldritchInvocation:
    return UVLEldritchInvocation{true, std::nullopt, fetchNamed<CustomPEldritchInvocation>(kind)}.asObject();
  case UVLType::language:
    return UVLLanguage{true, std::nullopt, fetchNamed<CustomPLanguage>(kind)}.asObject();
  case UVLType::deity:
    return UVLDeity{true, std::nullopt, fetchNamed<CustomPDeity>(kind)}.asObject();
  case UVLType::dropdownGlossary:
    return tileObject<&UVLDMScreenOption::customGlossaryDropdown, CDMSGlossaryDropdown>(kind);
  case UVLType::rollTable:
    return tileObject<&UVLDMScreenOption::customRollTable, CDMSRollTable>(kind);
  case UVLType::informationTable:
    return tileObject<&UVLDMScreenOption::customInformationTable, CDMSInformationTable>(kind);
  case UVLType::scrollableImage:
    return tileObject<&UVLDMScreenOption::customScrollableImage, CDMSScrollableImage>(kind);
  case UVLType::simpleText:
    return tileObject<&UVLDMScreenOption::customSimpleText, CDMSSimpleText>(kind);
  case UVLType::pdfLocation:
    return tileObject<&UVLDMScreenOption::customPDFLocation, CDMSPDFLocation>(kind);
  case UVLType::compendiumGroup:
    return tileObject<&UVLDMScreenOption::customCompendiumGroup, CDMSCompendiumGroup>(kind);
  }
  return nullptr;
}

} // namespace

// Indexes without a bounds check, so the kind's value has to lie between 0 and 22. The table lives
// as long as the program, so the reference may be kept.
const CreationStopRow& creationStopRow(UVLType kind) {
  return kStops[static_cast<std::size_t>(kind.value())];
}

// The five steps only insert and link, and the one save at the end writes their work out. No link
// crosses from one step to another, so the steps may change places. Run it once per store: another
// call adds a second object of each kind under the same name, and fetchNamed stops at whichever it
// meets first.
void seedCreationTourFixture() {
  seedClassKinds();
  seedRaceKinds();
  seedEquipment();
  seedSpellKinds();
  seedTiles();
  CoreDataStack::saveContext();
}

// Gives false, with nothing pushed, when home has no navigation controller or storedObject returns
// null.
bool openCreationDetail(MainTableVC& home, UVLType kind) {
  platform::ui::NavigationController* navigation = home.navigationController();
  UVLObjectPtr object = storedObject(kind);
  if (navigation == nullptr || !object) return false;
  auto detail = mainStoryboard().instantiate(scene::creatorDetail);
  // Set before the push, so that the screen has its object when it comes up. The move empties
  // `object`, so the null test has to stand above it.
  detail->customObject = std::move(object);
  navigation->pushViewController(detail, false);
  return true;
}

} // namespace velmora
