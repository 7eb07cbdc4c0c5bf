/*
 * Turns a stored properties record into plain details. A table pairs each property with its flag
 * getter, and walking it gives both the list and its order. Numbers and texts are then added flag
 * by flag, so a value left behind under a cleared flag does not get out.
 */
#include "app/universal/equipment/weapon_property_details.h"

#include "app/store/stored_numbers.h"
#include "app/store/velmora_model.h"

namespace velmora {

using quorin::DnDWeaponProperties;

namespace {

using Stored = CustomPStandardWeaponProperties;

// Ties a property to the getter that says whether a record has it.
struct PropertyDetailsPropertyFlag {
  DnDWeaponProperties::Case property;
  bool (Stored::*isSet)() const;
};

// The order in which stored properties are listed, which is not the declaration order.
constexpr PropertyDetailsPropertyFlag kPropertyFlags[] = {
    {DnDWeaponProperties::ammunition, &Stored::ammunition},
    {DnDWeaponProperties::finesse, &Stored::finesse},
    {DnDWeaponProperties::heavy, &Stored::heavy},
    {DnDWeaponProperties::light, &Stored::light},
    {DnDWeaponProperties::loading, &Stored::loading},
    {DnDWeaponProperties::reach, &Stored::reach},
    {DnDWeaponProperties::special, &Stored::special},
    {DnDWeaponProperties::misfire, &Stored::misfire},
    {DnDWeaponProperties::range, &Stored::range},
    {DnDWeaponProperties::reload, &Stored::reload},
    {DnDWeaponProperties::thrown, &Stored::thrown},
    {DnDWeaponProperties::twoHanded, &Stored::twoHanded},
    {DnDWeaponProperties::versatile, &Stored::versatile},
    {DnDWeaponProperties::cleave, &Stored::cleave},
    {DnDWeaponProperties::graze, &Stored::graze},
    {DnDWeaponProperties::nick, &Stored::nick},
    {DnDWeaponProperties::push, &Stored::push},
    {DnDWeaponProperties::sap, &Stored::sap},
    {DnDWeaponProperties::slow, &Stored::slow},
    {DnDWeaponProperties::topple, &Stored::topple},
    {DnDWeaponProperties::vex, &Stored::vex},
};

// Only 0 means none; a negative number passes through unchanged.
std::optional<std::int64_t> propertyDetailsNonZero(std::int64_t value) {
  return value != 0 ? std::optional<std::int64_t>(value) : std::nullopt;
}

// Gives null when the die fails isValid, so a weapon can list versatile and still have no die.
std::shared_ptr<quorin::VLDice> versatileDieOf(const Stored& stored) {
  auto die = std::make_shared<quorin::VLDice>(stored.versatileNum(), stored.versatileType(),
                                              optionalFromStored(stored.versatileBase()));
  return die->isValid() ? die : nullptr;
}

} // namespace

std::optional<WeaponPropertyDetails> weaponProperties(const CustomPStandardWeaponProperties* stored) {
  // No record and a deleted one look alike to the caller, while a live record without flags gives
  // details with an empty list.
  if (stored == nullptr || stored->isDeleted()) return std::nullopt;
  WeaponPropertyDetails details;
  for (const PropertyDetailsPropertyFlag& flag : kPropertyFlags)
    if ((stored->*flag.isSet)()) details.properties.emplace_back(flag.property);
  if (stored->versatile()) details.versatileDamage = versatileDieOf(*stored);
  // The two numbers are judged separately: with 80 and 0 stored, the result is a normal range of
  // 80 and no maximum.
  if (stored->range()) {
    details.normalRange = propertyDetailsNonZero(stored->normalRange());
    details.maxRange = propertyDetailsNonZero(stored->maxRange());
  }
  // The text is passed on as stored, so blank text is left to the reader to handle.
  if (stored->special()) details.specialDescription = stored->specialDescription();
  if (stored->reload()) details.reloadMag = propertyDetailsNonZero(stored->reloadMag());
  if (stored->misfire()) details.misfireDescription = stored->misfireDescription();
  return details;
}

} // namespace velmora
