/*
 * Reads a weapon from one of two sources, a stored entity or a built-in record, and turns it into
 * values and display texts. Each instance reader follows isCustom, directly or through another
 * reader, and falls back when its source is absent. propertyDetails brings both sources into one
 * structure; for home-made weapons customPropertiesText turns that structure into paragraphs,
 * which propertiesText then shows. Nothing is cached, so a change to the entity appears at the
 * next read. The static functions at the end combine both sources into full lists.
 */
#include "app/universal/equipment/uvl_weapon.h"

#include "app/store/fetches/stored_content_fetches.h"
#include "app/store/stored_ability_flags.h"
#include "app/store/velmora_model.h"
#include "app/universal/equipment/equipment_sources.h"
#include "app/universal/equipment/kind_lists.h"
#include "app/universal/tags/uvl_tag.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/assert.h"
#include "platform/foundation/log.h"

#include <string_view>
#include <utility>

namespace velmora {

using quorin::DnDEquipment;
using quorin::DnDEquipmentType;
using quorin::DnDWeaponProperties;

namespace {

constexpr std::string_view kParagraphSeparator = "\r\n\r\n";
constexpr std::string_view kWeaponLineBreak = "\r\n";

// One built-in weapon with its normal and maximum range in feet.
struct BuiltInRangeRow {
  DnDEquipment::Case weapon;
  std::int64_t normalRange;
  std::int64_t maxRange;
};

// Weapons not listed here get no range numbers from setBuiltInRanges. A new row needs the normal
// range first, then the maximum.
constexpr BuiltInRangeRow kBuiltInRanges[] = {
    {DnDEquipment::dagger, 20, 60},   {DnDEquipment::handaxe, 20, 60}, {DnDEquipment::lightHammer, 20, 60},
    {DnDEquipment::spear, 20, 60},    {DnDEquipment::dart, 20, 60},    {DnDEquipment::trident, 20, 60},
    {DnDEquipment::javelin, 30, 120}, {DnDEquipment::net, 5, 15},
};

// The view points at a string literal, which lives as long as the program, so the row owns
// nothing.
struct BuiltInSpecialRow {
  DnDEquipment::Case weapon;
  std::string_view text;
};

constexpr BuiltInSpecialRow kBuiltInSpecials[] = {
    {DnDEquipment::net,
     "A Large or smaller creature hit by a net is Restrained until it is freed. A net has no effect on "
     "creatures that are formless, or creatures that are Huge or larger. A creature can use its action to "
     "make "
     "a DC 10 Strength check, freeing itself or another creature within its reach on a success. Dealing 5 "
     "slashing damage to the net (AC 10) also frees the creature without harming it, ending the effect and "
     "destroying the net. When you use an action, Bonus Action, or reaction to Attack with a net, you can "
     "make "
     "only one Attack regardless of the number of attacks you can normally make."},
    {DnDEquipment::lance,
     "You have disadvantage when you use a lance to attack a target within 5 feet of you. "
     "Also, a lance requires two hands to wield when you aren't mounted."},
};

// Writes both ranges together or neither, so details never ends up with half a pair from this
// table.
void setBuiltInRanges(DnDEquipment weapon, WeaponPropertyDetails& details) {
  for (const BuiltInRangeRow& row : kBuiltInRanges)
    if (row.weapon == weapon.value()) {
      details.normalRange = row.normalRange;
      details.maxRange = row.maxRange;
    }
}

// Returns an owned copy, because the result is kept in a WeaponPropertyDetails. Nullopt means the
// weapon has no row.
std::optional<std::string> builtInSpecialOf(DnDEquipment weapon) {
  for (const BuiltInSpecialRow& row : kBuiltInSpecials)
    if (row.weapon == weapon.value()) return std::string(row.text);
  return std::nullopt;
}

/// The stored text, or the marked placeholder when it is missing or blank.
std::string describedOr(const std::optional<std::string>& text, std::string_view missing) {
  // Trimming serves only the blank check. A text with content is returned as stored, with its
  // surrounding whitespace.
  if (!text || platform::foundation::trimmingWhitespaceAndNewlines(*text).empty())
    return std::string(missing);
  return *text;
}

/// The heading's detail in brackets, before the line break: "Range (20 ft./ 60 ft.)".
std::string headingDetail(DnDWeaponProperties property, const WeaponPropertyDetails& details) {
  // There is no default branch, so a compiler that checks switches can point out a newly added
  // property; the call at the end catches a value that matches no case.
  switch (property.value()) {
  case DnDWeaponProperties::range:
    // Both numbers are needed. If either is missing, both places show the mark, so 20 without a
    // maximum does not appear as half a range.
    if (details.normalRange && details.maxRange)
      return " (" + std::to_string(*details.normalRange) + " ft./ " + std::to_string(*details.maxRange) +
             " ft.)";
    return " (❌ ft./ ❌ ft.)";
  case DnDWeaponProperties::reload:
    // A stored count of 6 gives " (6)". The leading space is part of the detail, so properties
    // without a detail leave no gap after their name.
    return details.reloadMag ? " (" + std::to_string(*details.reloadMag) + ")" : std::string(" (❌)");
  case DnDWeaponProperties::versatile:
    return details.versatileDamage ? " (" + details.versatileDamage->readable() + ")" : std::string(" (❌ 🎲)");
  case DnDWeaponProperties::ammunition:
  case DnDWeaponProperties::finesse:
  case DnDWeaponProperties::heavy:
  case DnDWeaponProperties::light:
  case DnDWeaponProperties::loading:
  case DnDWeaponProperties::misfire:
  case DnDWeaponProperties::reach:
  case DnDWeaponProperties::special:
  case DnDWeaponProperties::thrown:
  case DnDWeaponProperties::twoHanded:
  case DnDWeaponProperties::cleave:
  case DnDWeaponProperties::graze:
  case DnDWeaponProperties::nick:
  case DnDWeaponProperties::push:
  case DnDWeaponProperties::sap:
  case DnDWeaponProperties::slow:
  case DnDWeaponProperties::topple:
  case DnDWeaponProperties::vex:
    return {};
  }
  platform::foundation::unreachable("a case of DnDWeaponProperties without its branch");
}

/// The text after the rules of a property that carries its own description.
std::string trailingDescription(DnDWeaponProperties property, const WeaponPropertyDetails& details) {
  // Each text starts with its own line break, which lets propertyParagraph append the result
  // without checking whether it is empty.
  switch (property.value()) {
  case DnDWeaponProperties::misfire:
    return std::string(kWeaponLineBreak) +
           describedOr(details.misfireDescription, "❌ Missing Misfire Description");
  case DnDWeaponProperties::special:
    return std::string(kWeaponLineBreak) +
           describedOr(details.specialDescription, "❌ Missing Special Ability Description");
  case DnDWeaponProperties::ammunition:
  case DnDWeaponProperties::finesse:
  case DnDWeaponProperties::heavy:
  case DnDWeaponProperties::light:
  case DnDWeaponProperties::loading:
  case DnDWeaponProperties::range:
  case DnDWeaponProperties::reach:
  case DnDWeaponProperties::reload:
  case DnDWeaponProperties::thrown:
  case DnDWeaponProperties::twoHanded:
  case DnDWeaponProperties::versatile:
  case DnDWeaponProperties::cleave:
  case DnDWeaponProperties::graze:
  case DnDWeaponProperties::nick:
  case DnDWeaponProperties::push:
  case DnDWeaponProperties::sap:
  case DnDWeaponProperties::slow:
  case DnDWeaponProperties::topple:
  case DnDWeaponProperties::vex:
    return {};
  }
  platform::foundation::unreachable("a case of DnDWeaponProperties without its branch");
}

// Builds name and detail on the first line, the rules below, then the property's own text if it
// has one. Ranges 20 and 60 put " (20 ft./ 60 ft.)" after the name.
std::string propertyParagraph(DnDWeaponProperties property, const WeaponPropertyDetails& details) {
  return property.proper() + headingDetail(property, details) + std::string(kWeaponLineBreak) +
         property.description() + trailingDescription(property, details);
}

// Keeps the order of the list. What an empty list should show is left to toHitAbilitiesText.
std::string shortAbilitiesText(const std::vector<quorin::DnDStats>& abilities) {
  std::vector<std::string> names;
  names.reserve(abilities.size());
  for (const quorin::DnDStats ability : abilities)
    names.push_back(ability.short_());
  return quorin::joinedText(names, "/");
}

} // namespace

std::string UVLWeapon::name() const {
  if (isCustom) {
    // The entity can be deleted while this value still holds its pointer, so the pointer goes
    // through liveEntity on every read and is not used directly.
    const CustomPWeapon* entity = liveEntity(customWeapon);
    return entity != nullptr ? storedText(entity->name()) : std::string();
  }
  return recordNameOf(weapon);
}

// Both branches ask for tags of the weapon type; without an entity or a case the list is empty.
std::vector<UVLTag> UVLWeapon::tags() const {
  if (isCustom) {
    const CustomPWeapon* entity = liveEntity(customWeapon);
    return entity != nullptr ? storedKindTags(entity->tags(), quorin::DnDTags::typeWeapon)
                             : std::vector<UVLTag>{};
  }
  if (!weapon) return {};
  return builtInKindTags(*weapon, quorin::DnDTags::typeWeapon);
}

std::optional<quorin::DnDWeaponComplexity> UVLWeapon::complexity() const {
  if (isCustom) {
    const CustomPWeapon* entity = liveEntity(customWeapon);
    if (entity == nullptr) return std::nullopt;
    // The stored value is looked up among the known complexities, so the result can be empty even
    // for a live entity.
    return quorin::DnDWeaponComplexity::actions().getWeaponComplexityFrom(entity->complexity());
  }
  const auto record = weaponRecordOf(weapon);
  // The explicit optional gives both arms of the conditional a common type with nullopt.
  return record ? std::optional(record->complexity) : std::nullopt;
}

std::optional<quorin::DnDWeaponRange> UVLWeapon::range() const {
  if (isCustom) {
    const CustomPWeapon* entity = liveEntity(customWeapon);
    if (entity == nullptr) return std::nullopt;
    // As with the complexity, a live entity can still have no range; icon() then uses its default.
    return quorin::DnDWeaponRange::actions().getWeaponRangeFrom(entity->range());
  }
  const auto record = weaponRecordOf(weapon);
  return record ? std::optional(record->range) : std::nullopt;
}

// Built-in weapons share the path of a missing entity, so they are common without a look at their
// record.
quorin::DnDRarity UVLWeapon::rarity() const {
  const CustomPWeapon* entity = isCustom ? liveEntity(customWeapon) : nullptr;
  if (entity == nullptr) return quorin::DnDRarity::common;
  return quorin::DnDRarity::actions().getRarityFrom(entity->rarity()).value_or(quorin::DnDRarity::common);
}

double UVLWeapon::weight() const {
  if (isCustom) {
    const CustomPWeapon* entity = liveEntity(customWeapon);
    return entity != nullptr ? entity->weight() : 0;
  }
  const auto record = weaponRecordOf(weapon);
  // Two fallbacks meet here: no record, and a record without a weight. Both read as 0, so a caller
  // cannot tell them from a weight of zero.
  return record ? record->weight.value_or(0) : 0;
}

platform::graphics::Image UVLWeapon::icon() const {
  // The emblem depends on the range alone, so weapons with the same range share it.
  if (const auto weaponRange = range()) return weaponRange->icon();
  return quorin::ZiVUzeri(quorin::ZiVUzeri::defaultCharacter).icon();
}

std::int64_t UVLWeapon::costValue() const {
  if (isCustom) {
    const CustomPWeapon* entity = liveEntity(customWeapon);
    return entity != nullptr ? entity->costValue() : 0;
  }
  const auto record = weaponRecordOf(weapon);
  return record ? record->cost.value_or(0) : 0;
}

quorin::DnDCurrency UVLWeapon::costCurrency() const {
  if (isCustom) {
    const CustomPWeapon* entity = liveEntity(customWeapon);
    // A missing entity is passed on as an empty coin, so the one value_or covers that case as well
    // as a coin that cannot be read.
    return storedCurrency(entity != nullptr ? entity->costType() : std::nullopt)
        .value_or(quorin::DnDCurrency::copper);
  }
  const auto record = weaponRecordOf(weapon);
  return record ? record->currency.value_or(quorin::DnDCurrency::copper) : quorin::DnDCurrency::copper;
}

// For a built-in weapon the list is a copy but its rolls are shared with the record, so changing a
// roll through the result would change the record's too.
std::vector<std::shared_ptr<quorin::VLDiceRoll>> UVLWeapon::damageDice() const {
  if (isCustom) {
    const CustomPWeapon* entity = liveEntity(customWeapon);
    return entity != nullptr ? storedDamageDice(entity->damageDice())
                             : std::vector<std::shared_ptr<quorin::VLDiceRoll>>{};
  }
  const auto record = weaponRecordOf(weapon);
  return record ? record->damage : std::vector<std::shared_ptr<quorin::VLDiceRoll>>{};
}

std::vector<quorin::DnDStats> UVLWeapon::toHitAbilities() const {
  if (isCustom) {
    const CustomPWeapon* entity = liveEntity(customWeapon);
    return entity != nullptr ? statIndexes(entity->toHitAbilities()) : std::vector<quorin::DnDStats>{};
  }
  const auto record = weaponRecordOf(weapon);
  return record ? record->toHitSkill : std::vector<quorin::DnDStats>{};
}

std::string UVLWeapon::toHitAbilitiesText() const {
  // Only a live home-made weapon says "None". A deleted one, or a built-in one without abilities,
  // falls through to the plain joined text.
  if (isCustom && liveEntity(customWeapon) != nullptr)
    return quorin::nonBlank(shortAbilitiesText(toHitAbilities()), "None");
  return shortAbilitiesText(toHitAbilities());
}

std::optional<std::string> UVLWeapon::damageText() const {
  // Home-made weapons may have several rolls, and all of them are shown: 1d8 and 1d6 Fire give
  // "1d8 Fire Damage + 1d6 Fire Damage".
  if (isCustom) return joinedRollTexts(damageDice());
  const auto rolls = damageDice();
  // front() below needs at least one roll, and a built-in weapon such as the net has none.
  if (rolls.empty()) return std::nullopt;
  // More than one roll on a built-in weapon is only logged; the text still shows the first.
  if (rolls.size() > 1) platform::foundation::log("error!, " + name());
  return rolls.front()->readable();
}

// Gives both sources the same shape. Nullopt means there is no source, which differs from details
// with an empty property list.
std::optional<WeaponPropertyDetails> UVLWeapon::propertyDetails() const {
  if (isCustom) {
    const CustomPWeapon* entity = liveEntity(customWeapon);
    return entity != nullptr ? weaponProperties(entity->weaponProperties()) : std::nullopt;
  }
  const auto record = weaponRecordOf(weapon);
  // Must stay ahead of the lines below, which dereference weapon and rely on a record having been
  // found for it.
  if (!record) return std::nullopt;
  // The record supplies only the properties. The versatile damage comes from the case, the ranges
  // and the special text from the tables above; reload and misfire details are not filled for
  // built-in weapons.
  WeaponPropertyDetails details;
  details.properties = record->properties;
  details.versatileDamage = weapon->versatileDamage();
  setBuiltInRanges(*weapon, details);
  details.specialDescription = builtInSpecialOf(*weapon);
  return details;
}

// Built-in weapons stop at the first line although propertyDetails could describe them, because
// propertiesText takes their wording from the framework.
std::optional<std::string> UVLWeapon::customPropertiesText() const {
  if (!isCustom) return std::nullopt;
  const auto details = propertyDetails();
  if (!details) return std::nullopt;
  std::vector<std::string> paragraphs;
  paragraphs.reserve(details->properties.size());
  // Paragraphs follow the order of the property list. All of them read the same details, and each
  // picks out the fields its own property needs.
  for (const DnDWeaponProperties property : details->properties)
    paragraphs.push_back(propertyParagraph(property, *details));
  return quorin::joinedText(paragraphs, kParagraphSeparator);
}

std::string UVLWeapon::propertiesText() const {
  constexpr std::string_view noProperties = "No properties";
  // A missing entity and an entity without properties both become the empty text here, so they end
  // in the same "No properties".
  if (isCustom) return quorin::nonBlank(customPropertiesText().value_or(std::string()), noProperties);
  if (!weapon) return std::string(noProperties);
  const std::string text = weapon->readableProperties();
  return text.empty() ? std::string(noProperties) : text;
}

// Home-made entries hold a bare entity pointer. A list that is kept can outlive an entity, and
// that entry's readers then give their fallbacks.
std::vector<UVLWeapon> UVLWeapon::allWeapons() {
  return builtInFirst<UVLWeapon>(DnDEquipmentType::weapon, getCustomWeapons());
}

// The callback is moved on and must not be used here afterwards. Among equal names the order
// differs from allWeapons, so the two lists are not interchangeable by index.
void UVLWeapon::getAllWeapons(std::function<void(std::vector<UVLWeapon> weapons)> completion) {
  deliverStoredFirst<UVLWeapon>(DnDEquipmentType::weapon, getCustomWeapons(), std::move(completion));
}
} // namespace velmora
