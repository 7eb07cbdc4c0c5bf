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

std::string nameOf(UVLType kind) {
  return creationStopRow(kind).shows;
}

template <class Entity>
Entity* named(UVLType kind) {
  auto* entity = context().insert<Entity>();
  (void)entity->setName(nameOf(kind));
  auto* source = context().insert<VLCDSource>();
  (void)source->setSourceType(std::string("homebrew"));
  if constexpr (requires { entity->setSource(source); }) (void)entity->setSource(source);
  return entity;
}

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
  (void)feature->setType(std::string("leveledFeature"));
  (void)feature->setLevel(1);
  (void)feature->setFeatureDescription(std::string("While you hold a lit lantern, allies within 10 feet "
                                                   "cannot be surprised."));
  return feature;
}

void seedClassKinds() {
  CustomPFeature* feature = seedFeature();
  auto* wardenClass = named<CustomPClass>(UVLType::classObject);
  (void)wardenClass->setCustomDescription(std::string("Keepers of the roadside lanterns."));
  (void)wardenClass->setHitDice(10);
  (void)wardenClass->setSubclassUnlock(3);
  (void)wardenClass->addToFeatures(feature);
  auto* subclass = named<CustomPSubclass>(UVLType::subclass);
  (void)subclass->setScDescription(std::string("Wardens sworn to the first flame."));
  (void)subclass->setIsCustomClass(true);
  (void)subclass->setCustomClass(wardenClass);
}

void seedRaceKinds() {
  auto* race = named<CustomPRace>(UVLType::race);
  (void)race->setCustomDescription(std::string("Folk born of cooled cinders."));
  auto* movement = context().insert<CustomPMovement>();
  (void)movement->setSpeed(30);
  for (auto setter : {&CustomPMovement::setClimb, &CustomPMovement::setFly, &CustomPMovement::setHover,
                      &CustomPMovement::setBurrow, &CustomPMovement::setSwim})
    (void)(movement->*setter)(-1);
  (void)race->setMovement(movement);
  auto* sizes = context().insert<VLCDFilterSize>();
  (void)sizes->setMedium(true);
  (void)race->setSizes(sizes);
  auto* subrace = named<CustomPSubrace>(UVLType::subrace);
  (void)subrace->setSubraceDescription(std::string("Ashborn of the deep kilns."));
  (void)subrace->setIsCustomRace(true);
  (void)subrace->setCustomRace(race);
  auto* background = named<CustomPBackground>(UVLType::background);
  (void)background->setBgDescription(std::string("You kept the lamps of a city lit."));
  (void)background->setBonds(std::string("My old street##The lamplighters' guild"));
}

void seedEquipment() {
  auto* weapon = named<CustomPWeapon>(UVLType::weapon);
  (void)weapon->setComplexity(std::string("martial"));
  (void)weapon->setRange(std::string("melee"));
  (void)weapon->setCostValue(15);
  (void)weapon->setCostType(std::string("gold"));
  (void)weapon->setWeight(3);
  auto* armor = named<CustomPArmor>(UVLType::armor);
  (void)armor->setType(std::string("medium"));
  (void)armor->setAc(13);
  (void)armor->setDexBonusTypeIndex(2);
  (void)armor->setWeight(20);
  auto* item = named<CustomPItem>(UVLType::item);
  (void)item->setCostValue(1);
  (void)item->setCostType(std::string("gold"));
  (void)item->setWeight(1);
  (void)item->setProperties(std::string("Lights a fire in one action."));
  auto* magicItem = named<CustomPMagicItem>(UVLType::magicItem);
  (void)magicItem->setBaseType(std::string("magical"));
  (void)magicItem->setBaseItemType(std::string("magical"));
  (void)magicItem->setAttunement(true);
  (void)magicItem->setAdditionalInformation(std::string("Its light shows what is hidden."));
}

void seedSpellKinds() {
  auto* spell = named<CustomPSpell>(UVLType::spell);
  (void)spell->setLevel(1);
  (void)spell->setSchool(std::string("evocation"));
  (void)spell->setCastingTime(std::string("1 action"));
  (void)spell->setRange(std::string("60 feet"));
  (void)spell->setDuration(std::string("Instantaneous"));
  (void)spell->setAppliedDamageIndex(2);
  quorin::VLDiceRoll roll(std::make_shared<quorin::VLDice>(2, 6), quorin::DnDDamageTypes::fire, std::nullopt);
  roll.slotLevel = 1;
  (void)spell->addToDamageDice(createCDDice(roll));
  auto* invocation = named<CustomPEldritchInvocation>(UVLType::eldritchInvocation);
  (void)invocation->setLevel(5);
  (void)invocation->setContent(std::string("You see through magical darkness."));
  (void)invocation->setLongRest(true);
  auto* group = named<CustomPSelectionGroup>(UVLType::selectionGroup);
  (void)group->setType(std::string("custom"));
  (void)group->setAdditionalInformation(std::string("Pick one at 2nd level."));
  auto* language = named<CustomPLanguage>(UVLType::language);
  (void)language->setAdditionalInfo(std::string("The hand signs of the lamplighters."));
  auto* deity = named<CustomPDeity>(UVLType::deity);
  (void)deity->setDomains(std::string("Light#####Life"));
  (void)deity->setSymbol(std::string("A hooded lantern"));
  (void)deity->setColor(4);
  auto* monster = named<CustomPMonster>(UVLType::monster);
  (void)monster->setChallengeRating(2);
  (void)monster->setExperiencePoints(450);
  (void)monster->setSize(std::string("medium"));
  (void)monster->setRace(std::string("Elemental hound"));
  (void)monster->setAc(13);
  (void)monster->setHp(22);
  (void)monster->setMonsterDescription(std::string("A hound of smoke and embers."));
}

void seedTiles() {
  auto* text = named<CDMSSimpleText>(UVLType::simpleText);
  (void)text->setContent(std::string("Flanking gives advantage."));
  (void)text->setColorIndex(3);
  auto* rollTable = named<CDMSRollTable>(UVLType::rollTable);
  (void)rollTable->setTableDescription(std::string("What the innkeeper heard."));
  auto* information = named<CDMSInformationTable>(UVLType::informationTable);
  (void)information->setTableDescription(std::string("Miles per day by pace."));
  auto* image = named<CDMSScrollableImage>(UVLType::scrollableImage);
  (void)image->setImageDescription(std::string("The roads around Vell."));
  auto* pdf = named<CDMSPDFLocation>(UVLType::pdfLocation);
  (void)pdf->setAdditionalInformation(std::string("The opening scene."));
  auto* glossary = named<CDMSGlossaryDropdown>(UVLType::dropdownGlossary);
  (void)glossary->setGlossaryDescription(std::string("Words of the road."));
  std::int16_t order = 0;
  for (const auto& [term, meaning] : {std::pair{"Lamp-lane", "A road lit at night."},
                                      std::pair{"Cinderfolk", "The Ashborn, as others call them."}}) {
    auto* row = context().insert<CDMSTableRow>();
    (void)row->setOrder(order++);
    (void)row->setGlossary(glossary);
    std::int16_t position = 0;
    for (const char* content : {term, meaning}) {
      auto* entry = context().insert<CDMSTableRowEntry>();
      (void)entry->setContent(std::string(content));
      (void)entry->setOrder(position++);
      (void)entry->setRow(row);
    }
  }
  auto* group = named<CDMSCompendiumGroup>(UVLType::compendiumGroup);
  (void)group->setAdditionalInformatino(std::string("What every warden carries."));
  auto* blade = context().insert<CDMSCompendiumGroupItem>();
  (void)blade->setName(nameOf(UVLType::weapon));
  (void)blade->setType(std::string("weapon"));
  (void)blade->setGroup(group);
}

template <class Wrapper, class Entity>
UVLObjectPtr homeMade(UVLType kind, Entity* entity) {
  Wrapper wrapper{};
  wrapper.isCustom = true;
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
  case UVLType::weapon: {
    UVLEquipment equipment;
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

const CreationStopRow& creationStopRow(UVLType kind) {
  return kStops[static_cast<std::size_t>(kind.value())];
}

void seedCreationTourFixture() {
  seedClassKinds();
  seedRaceKinds();
  seedEquipment();
  seedSpellKinds();
  seedTiles();
  (void)CoreDataStack::saveContext();
}

bool openCreationDetail(MainTableVC& home, UVLType kind) {
  platform::ui::NavigationController* navigation = home.navigationController();
  UVLObjectPtr object = storedObject(kind);
  if (navigation == nullptr || !object) return false;
  auto detail = mainStoryboard().instantiate(scene::creatorDetail);
  detail->customObject = std::move(object);
  navigation->pushViewController(detail, false);
  return true;
}

} // namespace velmora
