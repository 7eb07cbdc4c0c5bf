/*
 * Writes home-made weapons, armor, items and magic items into the store. The four writers share
 * one path: check the values, prepare the tags, take the record to write, set its fields, replace
 * its dependent records and source, then finish. A refused check returns before the record is
 * taken, so an earlier record stays unchanged. Weapon properties and the base items of a magic
 * item have their own replace steps, which clear what was stored before adding the new content.
 */
#include "app/store/writers/equipment_writers.h"

#include "app/store/writers/content_writer.h"
#include "app/universal/stored/stored_flags.h"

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
struct PropertyFlag {
  // Pairs a property with its setter; one loop over the table then writes the whole set of flags.
  DnDWeaponProperties::Case property;
  Status (Properties::*set)(const bool&);
};
// Range, reload, misfire, special and versatile are absent on purpose: they carry further values
// and are stored one by one in replaceStandardProperties.
constexpr PropertyFlag propertyFlags[] = {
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

// The case is wrapped in the property type first, because the list holds that type and not bare
// cases.
bool lists(const StandardWeaponProperties& standard, DnDWeaponProperties::Case property) {
  return std::ranges::find(standard.properties, DnDWeaponProperties(property)) != standard.properties.end();
}

// A range needs the listed property and both distances. With a normal range of 20 and no maximum
// it counts as having no range. The check and the writer both ask this, so a number is checked
// exactly when it is stored.
bool storesRange(const StandardWeaponProperties& standard) {
  return lists(standard, DnDWeaponProperties::range) && standard.normalRange && standard.maxRange;
}

// As with range, a magazine size counts only while the property is listed; a size left over from
// an unlisted property is ignored.
bool storesReload(const StandardWeaponProperties& standard) {
  return lists(standard, DnDWeaponProperties::reload) && standard.reloadMagazine;
}

// Holding both conditions here lets the callers read the dice without testing them again.
bool storesVersatile(const StandardWeaponProperties& standard) {
  return lists(standard, DnDWeaponProperties::versatile) && standard.versatileDice;
}

// Empty entries in the list are passed over. Every roll is checked under the same label, so a
// refusal doesn't tell which roll it was.
void checkRolls(WriteCheck& check, const std::vector<std::shared_ptr<quorin::VLDiceRoll>>& rolls) {
  for (const auto& roll : rolls)
    if (roll) check.diceRoll("damageDice", *roll);
}

// Collects the checks for all the numbers a weapon stores. The steps add to one check object, and
// its status is read once at the end, after the source is added.
Status checkWeapon(const WeaponValues& values) {
  const StandardWeaponProperties& standard = values.standardProperties;
  WriteCheck check;
  check.int32("costValue", values.cost);
  checkRolls(check, values.damageDice);
  // The optionals may be read only behind these tests. A value that won't be stored is not
  // checked, so it can't block the save.
  if (storesRange(standard))
    check.int16("normalRange", *standard.normalRange).int16("maxRange", *standard.maxRange);
  if (storesReload(standard)) check.int16("reloadMag", *standard.reloadMagazine);
  if (storesVersatile(standard)) check.dice("versatile", *standard.versatileDice);
  return check.source(values.source).status();
}

// An empty list leaves the weapon with no ability record instead of an empty one. The old record
// is deleted before the link to it is overwritten.
void replaceToHitAbilities(CustomPWeapon& weapon, const std::vector<quorin::DnDStats>& abilities) {
  if (auto* old = weapon.toHitAbilities()) static_cast<void>(writerContext().deleteObject(old));
  weapon.setToHitAbilities(abilities.empty() ? nullptr : createCDStatsEffect(abilities));
}

// The optional description of a property, stored only with its property listed.
std::optional<std::string> describedProperty(const StandardWeaponProperties& standard,
                                             DnDWeaponProperties::Case property,
                                             const std::optional<std::string>& description) {
  // A listed property without a description gives no value, and the caller then clears its flag as
  // well. A description that is present but empty still counts as a value, so the flag stays set.
  if (!lists(standard, property) || !description) return std::nullopt;
  return trimmedText(*description);
}

// Adds one base item, either as a link to a home-made record or as a new reference to a built-in
// one. The member pointer picks the link for weapons or armor, so both kinds share the code.
template <class Base, class Link>
void addBase(CustomPMagicItem& magicItem, bool isCustom, Base* custom,
             const std::optional<quorin::DnDEquipment>& builtIn, Link link, std::string_view type) {
  // The flag and the matching pointer or value must agree. An entry marked home-made but without
  // its record adds nothing, even if a built-in item is also set.
  if (isCustom && custom) {
    (magicItem.*link)(custom);
  } else if (!isCustom && builtIn) {
    // Built-in equipment has no stored record to link, so its name, raw value and type are kept in
    // a reference.
    magicItem.addToStdBaseItems(makeReference(builtIn->proper(), builtIn->rawValue(), type));
  }
}

} // namespace

// The overloads are told apart by the type of the previous record, so a null passed for a new
// weapon must still be typed as a weapon pointer.
Expected<CustomPWeapon*> mastermind(CustomPWeapon* previous, const WeaponValues& values) {
  if (auto refused = checkWeapon(values); !refused) return std::move(refused).error();
  // Comes after the check, so refused values don't reach the tag step.
  const std::string tags = prepareTags(values.tagNames, DnDTags::typeWeapon);

  CustomPWeapon* weapon = entityToWrite(previous);
  weapon->setName(trimmedText(values.name));
  weapon->setIsEditing(false);
  weapon->setComplexity(trimmedText(values.complexity));
  weapon->setCostType(trimmedText(values.costCurrency));
  weapon->setCostValue(values.cost);
  weapon->setProperties(trimmedText(values.propertiesText));
  weapon->setRange(trimmedText(values.range));
  weapon->setWeight(values.weight);
  weapon->setRarity(values.rarity);
  weapon->setTags(tags);
  // The damage rolls were checked above under the same values; the dependent records follow once
  // the plain fields are set.
  setStoredDamageDice(values.damageDice, *weapon);
  replaceStandardProperties(*weapon, values.standardProperties);
  replaceToHitAbilities(*weapon, values.toHitAbilities);
  replaceSource(*weapon, values.source);
  return finishWrite(weapon);
}

Expected<CustomPArmor*> mastermind(CustomPArmor* previous, const ArmorValues& values) {
  // All the armor numbers are checked, including the bonus and the strength requirement when their
  // flags are off, because they are stored whatever the flags say.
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

  CustomPArmor* armor = entityToWrite(previous);
  armor->setName(trimmedText(values.name));
  armor->setIsEditing(false);
  armor->setType(trimmedText(values.armorType));
  armor->setAc(values.armorClass);
  armor->setCostType(trimmedText(values.costCurrency));
  armor->setCostValue(values.cost);
  armor->setProperties(trimmedText(values.propertiesText));
  armor->setWeight(values.weight);
  armor->setRarity(trimmedText(values.rarity));
  // The flags and their numbers are stored side by side: with the flag off, the number is still
  // kept and not set to 0.
  armor->setHasBonusAC(values.hasBonusArmorClass);
  armor->setBonusAC(values.bonusArmorClass);
  armor->setDexBonusTypeIndex(values.dexterityBonusKind);
  armor->setHasStrengthRequirement(values.hasStrengthRequirement);
  armor->setStrengthRequirement(values.strengthRequirement);
  armor->setHasStealthDisadvantage(values.hasStealthDisadvantage);
  armor->setTags(tags);
  replaceSource(*armor, values.source);
  return finishWrite(armor);
}

Expected<CustomPItem*> mastermind(CustomPItem* previous, const ItemValues& values) {
  // The check is a named object here because checkRolls adds a varying number of rolls to it
  // between the fixed steps.
  WriteCheck check;
  check.int32("costValue", values.cost);
  checkRolls(check, values.damageDice);
  if (auto refused = check.source(values.source).status(); !refused) return std::move(refused).error();
  const std::string tags = prepareTags(values.tagNames, DnDTags::typeItem);

  CustomPItem* item = entityToWrite(previous);
  item->setName(trimmedText(values.name));
  item->setIsEditing(false);
  item->setCostType(values.costCurrency);
  item->setCostValue(values.cost);
  item->setProperties(trimmedText(values.propertiesText));
  item->setWeight(values.weight);
  item->setRarity(trimmedText(values.rarity));
  item->setIsTool(values.isTool);
  item->setIsContainer(values.isContainer);
  setStoredDamageDice(values.damageDice, *item);
  item->setTags(tags);
  replaceSource(*item, values.source);
  return finishWrite(item);
}

Expected<CustomPMagicItem*> mastermind(CustomPMagicItem* previous, const MagicItemValues& values) {
  // The base items and properties are not part of this check; they are links and references with
  // no numbers of their own here.
  const auto refused = WriteCheck()
                           .int32("cost", values.cost)
                           .int16("magicBonus", values.magicBonus)
                           .source(values.source)
                           .status();
  if (!refused) return refused.error();
  const std::string tags = prepareTags(values.tagNames, DnDTags::typeMagicItem);

  CustomPMagicItem* magicItem = entityToWrite(previous);
  magicItem->setName(trimmedText(values.name));
  magicItem->setIsEditing(false);
  magicItem->setCurrency(values.currency);
  magicItem->setCost(values.cost);
  magicItem->setAdditionalInformation(trimmedText(values.additionalInformation));
  magicItem->setRarity(values.rarity);
  magicItem->setAttunement(values.requiresAttunement);
  magicItem->setMagicBonus(values.magicBonus);
  magicItem->setWeight(values.weight);
  magicItem->setIsAnyVariant(values.isAnyVariant);
  magicItem->setIsContainer(values.isContainer);
  // Both steps clear the earlier links before adding, so saving the same magic item twice doesn't
  // double its properties or base items.
  replaceMagicItemProperties(values.propertyFeatures, *magicItem);
  replaceMagicItemBaseItems(values.baseKind, values.baseItems, *magicItem);
  replaceSource(*magicItem, values.source);
  magicItem->setTags(tags);
  return finishWrite(magicItem);
}

// Builds a whole new record from the values. Nothing is carried over from the old one, so a
// property missing from the list ends up cleared.
void replaceStandardProperties(CustomPWeapon& weapon, const StandardWeaponProperties& standard) {
  if (auto* old = weapon.weaponProperties()) static_cast<void>(writerContext().deleteObject(old));
  auto* record = writerContext().insert<Properties>();
  // Each flag in the table is written, true or false, so none is left at whatever a new record
  // starts with.
  for (const PropertyFlag& flag : propertyFlags)
    (record->*flag.set)(lists(standard, flag.property));

  const bool range = storesRange(standard);
  // Flag and numbers move together: a range of 20 and 60 is stored as true, 20, 60, and an
  // incomplete one as false, 0, 0.
  record->setRange(range);
  record->setNormalRange(range ? *standard.normalRange : 0);
  record->setMaxRange(range ? *standard.maxRange : 0);

  const bool reload = storesReload(standard);
  record->setReload(reload);
  record->setReloadMag(reload ? *standard.reloadMagazine : 0);

  // The flag follows from the stored description, so the two can't disagree.
  const auto misfire = describedProperty(standard, DnDWeaponProperties::misfire, standard.misfireDescription);
  record->setMisfire(misfire.has_value());
  record->setMisfireDescription(misfire);
  const auto special = describedProperty(standard, DnDWeaponProperties::special, standard.specialDescription);
  record->setSpecial(special.has_value());
  record->setSpecialDescription(special);

  const bool versatile = storesVersatile(standard);
  record->setVersatile(versatile);
  record->setVersatileNum(versatile ? standard.versatileDice->num : 0);
  record->setVersatileType(versatile ? standard.versatileDice->type : 0);
  // The base of the dice is optional and a missing one is stored as 0. Dice with num 1, type 10
  // and no base become 1, 10, 0.
  record->setVersatileBase(versatile ? standard.versatileDice->base.value_or(0) : 0);
  // Linked last, when the record is fully set.
  weapon.setWeaponProperties(record);
}

// Magic items name these accessors differently from classes and races, so the pointers are listed
// here in the same order: read, remove, add, then read and add for the built-in ones.
void replaceMagicItemProperties(const UVLFeatureContainerList& features, CustomPMagicItem& magicItem) {
  replaceFeatureLinks(magicItem, features,
                      FeatureLinks<CustomPMagicItem>{
                          &CustomPMagicItem::customProperties, &CustomPMagicItem::removeFromCustomProperties,
                          &CustomPMagicItem::addToCustomProperties, &CustomPMagicItem::stdProperties,
                          &CustomPMagicItem::addToStdProperties});
}

// Clears both kinds of base item whatever the new kind is, so a magic item changed from weapon to
// armor keeps no weapon links. A missing list therefore also removes all base items.
void replaceMagicItemBaseItems(DnDMagicItemType kind, const std::optional<std::vector<UVLEquipment>>& items,
                               CustomPMagicItem& magicItem) {
  for (CustomPWeapon* linked : magicItem.baseWeapons())
    magicItem.removeFromBaseWeapons(linked);
  for (CustomPArmor* linked : magicItem.baseArmor())
    magicItem.removeFromBaseArmor(linked);
  // The references belong to this magic item and are deleted, while the home-made weapons and
  // armor above are only unlinked.
  deleteAll(magicItem.stdBaseItems());

  const bool armor = kind == DnDMagicItemType::armor;
  const bool weapon = kind == DnDMagicItemType::weapon;
  magicItem.setBaseType(armor ? "armor" : weapon ? "weapon" : "magical");
  // The exact kind is kept only when the base type is "magical". A weapon gives "weapon" and an
  // empty text, any other kind gives "magical" and its raw value.
  magicItem.setBaseItemType(armor || weapon ? std::string() : std::string(kind.rawValue()));
  // Entries that don't fit the kind are skipped: an armor entry under a weapon kind adds nothing,
  // and a kind that is neither takes no base items.
  for (const UVLEquipment& item : items.value_or(std::vector<UVLEquipment>{})) {
    if (armor && item.armor)
      addBase(magicItem, item.armor->isCustom, item.armor->customArmor, item.armor->armor,
              &CustomPMagicItem::addToBaseArmor, "armor");
    if (weapon && item.weapon)
      addBase(magicItem, item.weapon->isCustom, item.weapon->customWeapon, item.weapon->weapon,
              &CustomPMagicItem::addToBaseWeapons, "weapon");
  }
}

} // namespace velmora
