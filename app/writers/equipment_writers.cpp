/*
 * Writes the user's own weapons, armor, items and magic items into the store, with one
 * `mastermind` overload for each kind. Each overload checks its numbers first, then prepares the
 * tags, takes the entity to write, sets its fields, replaces the records that hang on it and
 * finishes the write. The checks come before `entityToWrite`, so a number that does not fit is
 * refused while the entity is still untouched. From there on a `WriteCheck` gathers the result of
 * each setter and helper, and `finishWrite` receives it together with the entity.
 */
#include "app/writers/equipment_writers.h"

#include "app/universal/equipment/uvl_magic_item.h"
#include "app/universal/stored/content_flag_records.h"
#include "app/writers/content_writer.h"
#include "app/writers/renamed_references.h"

#include <algorithm>

namespace velmora {

using platform::foundation::Expected;
using platform::foundation::Status;
using quorin::DnDMagicItemType;
using quorin::DnDTags;
using quorin::DnDWeaponProperties;
using Properties = CustomPStandardWeaponProperties;

namespace {

// The properties that are a flag alone.
struct EquipmentWritersPropertyFlag {
  DnDWeaponProperties::Case property;
  // Held as a member pointer so that one loop can write all the flags. Such pointers do not
  // convert, so a setter listed below must take exactly `const bool&`.
  Status (Properties::*set)(const bool&);
};
// Range, reload, versatile, misfire and special are left out because they carry numbers or texts;
// `replaceStandardProperties` writes those by hand. A new property that is a flag alone needs just
// a row here.
constexpr EquipmentWritersPropertyFlag equipmentWritersPropertyFlags[] = {
    {DnDWeaponProperties::ammunition, &Properties::setAmmunition},
    {DnDWeaponProperties::finesse, &Properties::setFinesse},
    {DnDWeaponProperties::heavy, &Properties::setHeavy},
    {DnDWeaponProperties::light, &Properties::setLight},
    {DnDWeaponProperties::loading, &Properties::setLoading},
    {DnDWeaponProperties::cleave, &Properties::setCleave},
    {DnDWeaponProperties::graze, &Properties::setGraze},
    {DnDWeaponProperties::nick, &Properties::setNick},
    {DnDWeaponProperties::push, &Properties::setPush},
    {DnDWeaponProperties::sap, &Properties::setSap},
    {DnDWeaponProperties::slow, &Properties::setSlow},
    {DnDWeaponProperties::topple, &Properties::setTopple},
    {DnDWeaponProperties::vex, &Properties::setVex},
    {DnDWeaponProperties::reach, &Properties::setReach},
    {DnDWeaponProperties::thrown, &Properties::setThrown},
    {DnDWeaponProperties::twoHanded, &Properties::setTwoHanded},
};

bool equipmentWritersLists(const StandardWeaponProperties& standard, DnDWeaponProperties::Case property) {
  return std::ranges::find(standard.properties, DnDWeaponProperties(property)) != standard.properties.end();
}

// A range counts only when the property is listed and both distances are given: a normal range of
// 20 without a maximum is stored as no range at all. The check and the write both ask this
// function, so the numbers checked are the ones stored, and neither dereferences a missing
// distance.
bool storesRange(const StandardWeaponProperties& standard) {
  return equipmentWritersLists(standard, DnDWeaponProperties::range) && standard.normalRange &&
         standard.maxRange;
}

// Asks whether a magazine is given, not how large it is: a given 0 still counts, while a listed
// reload without a magazine does not.
bool storesReload(const StandardWeaponProperties& standard) {
  return equipmentWritersLists(standard, DnDWeaponProperties::reload) && standard.reloadMagazine;
}

// The same rule for the versatile die: listed without dice, the property is stored as not
// versatile.
bool storesVersatile(const StandardWeaponProperties& standard) {
  return equipmentWritersLists(standard, DnDWeaponProperties::versatile) && standard.versatileDice;
}

// Null rolls are passed over and do not refuse the write. The others are checked under one field
// name, so a refusal does not say which roll was at fault.
void checkRolls(WriteCheck& check, const std::vector<std::shared_ptr<quorin::VLDiceRoll>>& rolls) {
  for (const auto& roll : rolls)
    if (roll) check.diceRoll("damageDice", *roll);
}

// Checks a weapon's values without touching the store. Numbers that belong to a property are
// checked only when that property will be stored: a maximum range of 40000 refuses a weapon that
// lists range with both distances, but not one that does not list it, because 0 is written there
// instead.
Status checkWeapon(const WeaponValues& values) {
  const StandardWeaponProperties& standard = values.standardProperties;
  WriteCheck check;
  check.int32("costValue", values.cost);
  checkRolls(check, values.damageDice);
  if (storesRange(standard))
    check.int16("normalRange", *standard.normalRange).int16("maxRange", *standard.maxRange);
  if (storesReload(standard)) check.count("reloadMag", *standard.reloadMagazine);
  if (storesVersatile(standard)) check.dice("versatile", *standard.versatileDice);
  return check.source(values.source).status();
}

// Replaces the record of the abilities used to hit. The old record is deleted before the link is
// set, since the weapon no longer leads to it afterwards. An empty list stores no record at all,
// not an empty one.
void replaceToHitAbilities(CustomPWeapon& weapon, const std::vector<quorin::DnDStats>& abilities,
                           WriteCheck& check) {
  deleteRecord(weapon.toHitAbilities(), check);
  check.stored(weapon.setToHitAbilities(abilities.empty() ? nullptr : createCDStatsEffect(abilities)));
}

// The optional description of a property, stored only with its property listed.
std::optional<std::string> describedProperty(const StandardWeaponProperties& standard,
                                             DnDWeaponProperties::Case property,
                                             const std::optional<std::string>& description) {
  // None is returned both for an unlisted property and for a listed one without a description. The
  // caller takes the flag from this result too, so a misfire listed without a description is
  // stored as no misfire.
  if (!equipmentWritersLists(standard, property) || !description) return std::nullopt;
  return trimmedText(*description);
}

// Adds one base item to a magic item. A home-made one is linked as an entity through `link`; a
// built-in one becomes a reference record. When the flag and the given value do not match, for
// example `isCustom` with a null `custom`, nothing is added and no failure is recorded, even if
// `builtIn` is filled.
template <class Base, class Link>
void addBase(CustomPMagicItem& magicItem, bool isCustom, Base* custom,
             const std::optional<quorin::DnDEquipment>& builtIn, Link link, std::string_view type,
             WriteCheck& check) {
  if (isCustom && custom) {
    check.stored((magicItem.*link)(custom));
  } else if (!isCustom && builtIn) {
    // Built-in armor and weapons share this one list, so the type text is what tells their
    // references apart.
    check.stored(magicItem.addToStdBaseItems(makeReference(builtIn->proper(), builtIn->rawValue(), type)));
  }
}

} // namespace

Expected<CustomPWeapon*> mastermind(CustomPWeapon* previous, const WeaponValues& values) {
  // `refused` holds the result of the check and is true when the check passed, so `!refused` is
  // the case of a refusal. The other overloads read the same way.
  if (auto refused = checkWeapon(values); !refused) return std::move(refused).error();
  const std::string tags = prepareTags(values.tagNames, DnDTags::typeWeapon);

  WriteCheck check;
  CustomPWeapon* weapon = entityToWrite(previous);
  // The name goes through a helper that keeps references to it, not through a plain setter. All
  // four overloads pass the same kind, `NamedKind::equipment`.
  setNameKeepingReferences(*weapon, NamedKind::equipment, trimmedText(values.name), check);
  // Each setter returns a status, and handing it to `check.stored` is what brings a failure to
  // `finishWrite`. A setter called without it would fail unnoticed.
  check.stored(weapon->setIsEditing(false));
  check.stored(weapon->setComplexity(trimmedText(values.complexity)));
  check.stored(weapon->setCostType(trimmedText(values.costCurrency)));
  check.stored(weapon->setCostValue(values.cost));
  check.stored(weapon->setProperties(trimmedText(values.propertiesText)));
  check.stored(weapon->setRange(trimmedText(values.range)));
  check.stored(weapon->setWeight(values.weight));
  check.stored(weapon->setRarity(values.rarity));
  check.stored(weapon->setTags(tags));
  setStoredDamageDice(values.damageDice, *weapon, check);
  // The checks in `checkWeapon` cover the values used here, so a range or die that does not fit
  // has already been refused before the old record is deleted.
  replaceStandardProperties(*weapon, values.standardProperties, check);
  replaceToHitAbilities(*weapon, values.toHitAbilities, check);
  replaceSource(*weapon, values.source, check);
  return finishWrite(weapon, check);
}

Expected<CustomPArmor*> mastermind(CustomPArmor* previous, const ArmorValues& values) {
  // The bonus and the strength requirement are checked even when their flags are off, because they
  // are stored either way: a requirement of 40000 is refused although `hasStrengthRequirement` is
  // false.
  const auto refused = WriteCheck()
                           .int16("ac", values.armorClass)
                           .int32("costValue", values.cost)
                           .int16("bonusAC", values.bonusArmorClass)
                           .int16("dexBonusTypeIndex", values.dexterityBonusKind)
                           .int16("strengthRequirement", values.strengthRequirement)
                           .source(values.source)
                           .status();
  if (!refused) return refused.error();
  const std::string tags = prepareTags(values.tagNames, DnDTags::typeArmor);

  WriteCheck check;
  CustomPArmor* armor = entityToWrite(previous);
  setNameKeepingReferences(*armor, NamedKind::equipment, trimmedText(values.name), check);
  check.stored(armor->setIsEditing(false));
  check.stored(armor->setType(trimmedText(values.armorType)));
  check.stored(armor->setAc(values.armorClass));
  check.stored(armor->setCostType(trimmedText(values.costCurrency)));
  check.stored(armor->setCostValue(values.cost));
  check.stored(armor->setProperties(trimmedText(values.propertiesText)));
  check.stored(armor->setWeight(values.weight));
  check.stored(armor->setRarity(trimmedText(values.rarity)));
  check.stored(armor->setHasBonusAC(values.hasBonusArmorClass));
  // The number is stored apart from its flag, so a bonus of 2 stays in the store while
  // `hasBonusAC` is false. Readers have to look at the flag first.
  check.stored(armor->setBonusAC(values.bonusArmorClass));
  check.stored(armor->setDexBonusTypeIndex(values.dexterityBonusKind));
  check.stored(armor->setHasStrengthRequirement(values.hasStrengthRequirement));
  check.stored(armor->setStrengthRequirement(values.strengthRequirement));
  check.stored(armor->setHasStealthDisadvantage(values.hasStealthDisadvantage));
  check.stored(armor->setTags(tags));
  replaceSource(*armor, values.source, check);
  return finishWrite(armor, check);
}

Expected<CustomPItem*> mastermind(CustomPItem* previous, const ItemValues& values) {
  // One check serves both halves here: its status is read before the entity is taken, and if that
  // passes, the same object goes on to gather the setters' results.
  WriteCheck check;
  check.int32("costValue", values.cost);
  checkRolls(check, values.damageDice);
  // This must stay ahead of `entityToWrite`: it is the only point at which a cost, die or source
  // that does not fit can be refused with the item unchanged.
  if (auto refused = check.source(values.source).status(); !refused) return std::move(refused).error();
  const std::string tags = prepareTags(values.tagNames, DnDTags::typeItem);

  CustomPItem* item = entityToWrite(previous);
  setNameKeepingReferences(*item, NamedKind::equipment, trimmedText(values.name), check);
  check.stored(item->setIsEditing(false));
  check.stored(item->setCostType(values.costCurrency));
  check.stored(item->setCostValue(values.cost));
  check.stored(item->setProperties(trimmedText(values.propertiesText)));
  check.stored(item->setWeight(values.weight));
  check.stored(item->setRarity(trimmedText(values.rarity)));
  check.stored(item->setIsTool(values.isTool));
  check.stored(item->setIsContainer(values.isContainer));
  setStoredDamageDice(values.damageDice, *item, check);
  check.stored(item->setTags(tags));
  replaceSource(*item, values.source, check);
  return finishWrite(item, check);
}

// Works on the values alone and changes nothing, so it can be called ahead of a write. The
// overload below runs it again by itself and does not rely on the caller having done so.
Status checkMagicItem(const MagicItemValues& values) {
  return WriteCheck()
      .int32("cost", values.cost)
      .int16("magicBonus", values.magicBonus)
      .source(values.source)
      .status();
}

Expected<CustomPMagicItem*> mastermind(CustomPMagicItem* previous, const MagicItemValues& values) {
  if (auto refused = checkMagicItem(values); !refused) return refused.error();
  const std::string tags = prepareTags(values.tagNames, DnDTags::typeMagicItem);

  WriteCheck check;
  CustomPMagicItem* magicItem = entityToWrite(previous);
  setNameKeepingReferences(*magicItem, NamedKind::equipment, trimmedText(values.name), check);
  check.stored(magicItem->setIsEditing(false));
  check.stored(magicItem->setCurrency(values.currency));
  check.stored(magicItem->setCost(values.cost));
  check.stored(magicItem->setAdditionalInformation(trimmedText(values.additionalInformation)));
  check.stored(magicItem->setRarity(values.rarity));
  check.stored(magicItem->setAttunement(values.requiresAttunement));
  check.stored(magicItem->setMagicBonus(values.magicBonus));
  // Written as given for now; it is replaced further down when the linked base items lead to
  // another weight.
  check.stored(magicItem->setWeight(values.weight));
  check.stored(magicItem->setIsAnyVariant(values.isAnyVariant));
  check.stored(magicItem->setIsContainer(values.isContainer));
  // When the properties are linked apart, the links already stored are neither cleared nor added
  // to, so whoever set the flag has to bring them up to date.
  if (!values.propertiesLinkedApart) replaceMagicItemProperties(values.propertyFeatures, *magicItem, check);
  // Has to come before the weight is worked out below, which reads the entity and its base items:
  // run later, the weight would follow the former base. A sword given as 0 whose first base weighs
  // 3 ends up stored with 3.
  replaceMagicItemBaseItems(values.baseKind, values.baseItems, *magicItem, check);
  // A magic weapon or armor weighs what its first base item weighs: its card shows that and its
  // file carries it, so the store holds it too.
  if (const double weighs = UVLMagicItem{true, std::nullopt, magicItem}.weight(); weighs != values.weight)
    check.stored(magicItem->setWeight(weighs));
  replaceSource(*magicItem, values.source, check);
  check.stored(magicItem->setTags(tags));
  return finishWrite(magicItem, check);
}

// Builds a new record for the weapon's standard properties instead of changing the old one, so
// nothing of a property dropped from the list remains. The weapon gets a record even when it lists
// no properties; its flags are then false and its numbers 0.
void replaceStandardProperties(CustomPWeapon& weapon, const StandardWeaponProperties& standard,
                               WriteCheck& check) {
  deleteRecord(weapon.weaponProperties(), check);
  auto* record = writerContext().insert<Properties>();
  for (const EquipmentWritersPropertyFlag& flag : equipmentWritersPropertyFlags)
    check.stored((record->*flag.set)(equipmentWritersLists(standard, flag.property)));

  const bool range = storesRange(standard);
  check.stored(record->setRange(range));
  // The distance is read only when `range` is true, which guarantees that it is there. Otherwise 0
  // is written, so a distance without a listed range is dropped.
  check.stored(record->setNormalRange(range ? *standard.normalRange : 0));
  check.stored(record->setMaxRange(range ? *standard.maxRange : 0));

  const bool reload = storesReload(standard);
  check.stored(record->setReload(reload));
  check.stored(record->setReloadMag(reload ? *standard.reloadMagazine : 0));

  // Flag and text come from the same optional, so the record cannot say misfire without having a
  // description, or hold a description without the flag. Special works the same way.
  const auto misfire = describedProperty(standard, DnDWeaponProperties::misfire, standard.misfireDescription);
  check.stored(record->setMisfire(misfire.has_value()));
  check.stored(record->setMisfireDescription(misfire));
  const auto special = describedProperty(standard, DnDWeaponProperties::special, standard.specialDescription);
  check.stored(record->setSpecial(special.has_value()));
  check.stored(record->setSpecialDescription(special));

  const bool versatile = storesVersatile(standard);
  check.stored(record->setVersatile(versatile));
  check.stored(record->setVersatileNum(versatile ? standard.versatileDice->num : 0));
  check.stored(record->setVersatileType(versatile ? standard.versatileDice->type : 0));
  // A die without a base is stored with 0, so the store does not tell it from one whose base is 0.
  check.stored(record->setVersatileBase(versatile ? standard.versatileDice->base.value_or(0) : 0));
  // Linked once the record is filled. The former record was deleted at the top, so this also gives
  // the weapon a valid link again.
  check.stored(weapon.setWeaponProperties(record));
}

// Names the accessors that the shared link code needs for a magic item: read, remove and add for
// home-made properties, then read and add for built-in ones. They are matched by position, so
// their order must stay that of the fields in `FeatureLinks`.
FeatureLinks<CustomPMagicItem> magicItemPropertyLinks() {
  return {&CustomPMagicItem::customProperties, &CustomPMagicItem::removeFromCustomProperties,
          &CustomPMagicItem::addToCustomProperties, &CustomPMagicItem::stdProperties,
          &CustomPMagicItem::addToStdProperties};
}

void replaceMagicItemProperties(const UVLFeatureContainerList& features, CustomPMagicItem& magicItem,
                                WriteCheck& check) {
  replaceFeatureLinks(magicItem, features, magicItemPropertyLinks(), check);
}

// Replaces the kind and the base items together. Home-made weapons and armor are only unlinked,
// since they are equipment in their own right, while the references to built-in ones are deleted.
// No list and an empty list have the same effect: the magic item ends up without base items.
void replaceMagicItemBaseItems(DnDMagicItemType kind, const std::optional<std::vector<UVLEquipment>>& items,
                               CustomPMagicItem& magicItem, WriteCheck& check) {
  for (CustomPWeapon* linked : magicItem.baseWeapons())
    check.stored(magicItem.removeFromBaseWeapons(linked));
  for (CustomPArmor* linked : magicItem.baseArmor())
    check.stored(magicItem.removeFromBaseArmor(linked));
  deleteAll(magicItem.stdBaseItems(), check);

  const bool armor = kind == DnDMagicItemType::armor;
  const bool weapon = kind == DnDMagicItemType::weapon;
  // Any kind other than armor or weapon is stored as "magical", and its exact kind goes into the
  // base item type. For armor and weapons that second field is emptied, so no former kind lingers
  // there.
  check.stored(magicItem.setBaseType(armor ? "armor" : weapon ? "weapon" : "magical"));
  check.stored(magicItem.setBaseItemType(armor || weapon ? std::string() : std::string(kind.rawValue())));
  // Only items that fit the kind are added: armor in the list of a magic weapon is passed over,
  // and for a "magical" kind the whole list is.
  for (const UVLEquipment& item : items.value_or(std::vector<UVLEquipment>{})) {
    if (armor && item.armor)
      addBase(magicItem, item.armor->isCustom, item.armor->customArmor, item.armor->armor,
              &CustomPMagicItem::addToBaseArmor, "armor", check);
    if (weapon && item.weapon)
      addBase(magicItem, item.weapon->isCustom, item.weapon->customWeapon, item.weapon->weapon,
              &CustomPMagicItem::addToBaseWeapons, "weapon", check);
  }
}

} // namespace velmora
