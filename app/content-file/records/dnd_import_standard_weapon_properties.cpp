/*
 * Converts a weapon's property flags and their values between three forms: the content file
 * record, the stored object and the writer's form. A single table ties each property to its record
 * flag and its stored getter, and the conversions loop over it, so a new property needs a row
 * there. The accompanying values, such as ranges and dice, are copied one by one outside the
 * table.
 */
#include "app/content-file/records/dnd_import_standard_weapon_properties.h"

#include "platform/foundation/log.h"

#include <algorithm>

#include <string>

namespace velmora {

using quorin::DnDWeaponProperties;
using Record = DnDImportStandardWeaponProperties;
using Stored = CustomPStandardWeaponProperties;

namespace {

// One row of the table. The getter is a member function of the stored object, while the record's
// flag is a plain member, so the two are reached differently.
struct PropertyFlag {
  DnDWeaponProperties::Case property;
  std::optional<bool> Record::*flag;
  bool (Stored::*stored)() const;
};

// In the enumeration's order, which is also the order of the flags in the record.
constexpr PropertyFlag propertyFlags[] = {
    {DnDWeaponProperties::ammunition, &Record::ammunition, &Stored::ammunition},
    {DnDWeaponProperties::finesse, &Record::finesse, &Stored::finesse},
    {DnDWeaponProperties::heavy, &Record::heavy, &Stored::heavy},
    {DnDWeaponProperties::light, &Record::light, &Stored::light},
    {DnDWeaponProperties::loading, &Record::loading, &Stored::loading},
    {DnDWeaponProperties::misfire, &Record::misfire, &Stored::misfire},
    {DnDWeaponProperties::range, &Record::range, &Stored::range},
    {DnDWeaponProperties::reach, &Record::reach, &Stored::reach},
    {DnDWeaponProperties::reload, &Record::reload, &Stored::reload},
    {DnDWeaponProperties::special, &Record::special, &Stored::special},
    {DnDWeaponProperties::thrown, &Record::thrown, &Stored::thrown},
    {DnDWeaponProperties::twoHanded, &Record::twoHanded, &Stored::twoHanded},
    {DnDWeaponProperties::versatile, &Record::versatile, &Stored::versatile},
    {DnDWeaponProperties::cleave, &Record::cleave, &Stored::cleave},
    {DnDWeaponProperties::graze, &Record::graze, &Stored::graze},
    {DnDWeaponProperties::nick, &Record::nick, &Stored::nick},
    {DnDWeaponProperties::push, &Record::push, &Stored::push},
    {DnDWeaponProperties::sap, &Record::sap, &Stored::sap},
    {DnDWeaponProperties::slow, &Record::slow, &Stored::slow},
    {DnDWeaponProperties::topple, &Record::topple, &Stored::topple},
    {DnDWeaponProperties::vex, &Record::vex, &Stored::vex},
};

} // namespace

std::vector<DnDWeaponProperties> Record::toProperties() const {
  std::vector<DnDWeaponProperties> properties;
  // Follows the table's order, and an absent flag counts as false. With light and finesse true and
  // heavy false, the result is finesse, then light.
  for (const PropertyFlag& row : propertyFlags)
    if ((this->*row.flag).value_or(false)) properties.emplace_back(row.property);
  return properties;
}

Record Record::fromStored(const Stored& stored) {
  Record record;
  // Sets each flag to true or false, so a record made this way has no absent flags.
  for (const PropertyFlag& row : propertyFlags)
    record.*row.flag = (stored.*row.stored)();
  // Built whether or not the weapon is versatile, so the dice pointer is never null in a record
  // from here.
  record.versatileDamage =
      std::make_shared<quorin::VLDice>(stored.versatileNum(), stored.versatileType(), stored.versatileBase());
  record.rangeMaximum = stored.maxRange();
  record.rangeNormal = stored.normalRange();
  record.specialDescription = stored.specialDescription();
  record.reloadMag = stored.reloadMag();
  record.misfireDescription = stored.misfireDescription();
  return record;
}

StandardWeaponProperties Record::toStandardProperties() const {
  StandardWeaponProperties standard;
  standard.properties = toProperties();
  standard.normalRange = rangeNormal;
  standard.maxRange = rangeMaximum;
  standard.reloadMagazine = reloadMag;
  standard.misfireDescription = misfireDescription;
  standard.specialDescription = specialDescription;
  // Cloned instead of sharing the pointer, so that the record and the writer's form do not hold
  // the same dice object.
  if (versatileDamage) standard.versatileDice = versatileDamage->clone();
  return standard;
}

Record Record::fromStandardProperties(const StandardWeaponProperties& standard) {
  Record record;
  // Looks up each property in the list, so the list's order and any duplicates are lost: light,
  // finesse, light comes back from toProperties as finesse, light. A flag that was absent before a
  // trip through the writer's form returns as false.
  for (const PropertyFlag& row : propertyFlags)
    record.*row.flag = std::ranges::find(standard.properties, DnDWeaponProperties(row.property)) !=
                       standard.properties.end();
  // Null dice stay null here, unlike in fromStored.
  if (standard.versatileDice) record.versatileDamage = standard.versatileDice->clone();
  record.rangeMaximum = standard.maxRange;
  record.rangeNormal = standard.normalRange;
  record.specialDescription = standard.specialDescription;
  record.reloadMag = standard.reloadMagazine;
  record.misfireDescription = standard.misfireDescription;
  return record;
}

bool operator==(const Record& lhs, const Record& rhs) {
  return record::equal(lhs, rhs);
}

void debugPrintCount(std::string_view label, std::int64_t number) {
  // The label is copied into a string first because a string view cannot be joined to a literal
  // with +. The label "rows" with 20 gives "rows: 20".
  platform::foundation::log(std::string(label) + ": " + std::to_string(number));
}

} // namespace velmora
