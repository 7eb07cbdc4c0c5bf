#pragma once

// What the weapon creator says about a weapon's properties and the details five of them need
// (misfire and special a description, range two distances, reload a count, versatile a die):
// which chosen property still lacks its details, the property rows and their alerts, and the
// properties block of the review. Choosing or removing a property drops the details of the ones
// that are no longer chosen, so nothing stale is written or shows up again.

#include "app/writers/equipment_writers.h"
#include "framework/data/equipment/dnd_weapon_properties.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// Whether the property asks for details of its own.
bool weaponPropertyHasDetails(quorin::DnDWeaponProperties property);
/// True when the property is not chosen or its details are there (reload is never refused).
bool isWeaponPropertyComplete(const StandardWeaponProperties& standard, quorin::DnDWeaponProperties property);
/// The message that refuses the save for the first chosen property without its details, in the
/// order versatile, misfire, special, range; none when nothing is missing.
std::optional<std::string> missingWeaponPropertyDetails(const StandardWeaponProperties& standard);

/// The chosen properties become `chosen`, in the enumeration's order; the details of the others are
/// cleared.
void chooseWeaponProperties(StandardWeaponProperties& standard,
                            const std::vector<quorin::DnDWeaponProperties>& chosen);
/// Removes the property at `index` with its details; an index past the end changes nothing.
void removeWeaponProperty(StandardWeaponProperties& standard, std::size_t index);

/// A property's row: "✅ " or "❌ " before the name of a property with details, the details in
/// brackets where they are numbers or a die.
std::string weaponPropertyRowTitle(const StandardWeaponProperties& standard,
                                   quorin::DnDWeaponProperties property);
/// The rules text, and for a property with details what it holds or lacks.
std::string weaponPropertyAlertText(const StandardWeaponProperties& standard,
                                    quorin::DnDWeaponProperties property);
/// One block per chosen property, an empty line between blocks; empty without properties.
std::string weaponPropertiesText(const StandardWeaponProperties& standard);

} // namespace velmora
