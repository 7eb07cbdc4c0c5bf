#pragma once

// All equipment of chosen kinds as one list, look-ups of equipment by name, and the parallel name
// and kind-letter lists that pickers show. Every list is built anew on each call (but the one the
// look-up by names at once keeps), sorted by name (plain code-point order, case-sensitive, stable:
// weapons, armor, items, magic items among equal names). A name matches a value when both are equal
// once lower-cased and trimmed.

#include "app/store/name_order.h"
#include "app/universal/equipment/uvl_equipment.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// Every built-in and stored piece of the chosen kinds; a kind not chosen is not fetched.
std::vector<UVLEquipment> allEquipment(bool weapons, bool armor, bool items, bool magicItems);
/// `allEquipment` with the names it was sorted by.
NameSortedList<UVLEquipment> allEquipmentKeepingNames(bool weapons, bool armor, bool items, bool magicItems);
/// The four kinds' lists, each with the names it is sorted by.
struct EquipmentKindLists {
  NameSortedList<UVLWeapon> weapons;
  NameSortedList<UVLArmor> armor;
  NameSortedList<UVLItem> items;
  NameSortedList<UVLMagicItem> magicItems;
};
/// One kind's list of `allEquipmentKeepingNames`, made into `lists` as that call makes it, for work
/// that leaves the main queue between kinds.
void listEquipmentKind(EquipmentKindLists& lists, quorin::DnDEquipmentType type);
/// The same list from the four kinds' providers, chained one after another whatever the flags; the
/// completion runs once, on a later turn of the main queue.
void getAllEquipment(bool weapons, bool armor, bool items, bool magicItems,
                     std::function<void(std::vector<UVLEquipment> equipment)> completion);

/// Every piece of equipment that one of the names matches, in list order, each once. The list it
/// looks in is kept, with its names, while no stored equipment changes: it is asked once a record
/// of an import.
std::vector<UVLEquipment> getEquipmentFrom(const std::vector<std::string>& names);
/// The same, handed over once on a later turn of the main queue.
void getEquipmentFrom(const std::vector<std::string>& names,
                      std::function<void(std::vector<UVLEquipment> equipment)> completion);
/// The first piece of equipment the name matches, or none, handed over once on a later turn of the
/// main queue.
void getEquipment(const std::string& name,
                  std::function<void(std::optional<UVLEquipment> equipment)> completion);

/// The names in the list's order, or sorted when asked.
std::vector<std::string> getNamesFrom(const std::vector<UVLEquipment>& equipment, bool sorted);
/// "W", "A", "I" or "M" per value, in the list's order.
std::vector<std::string> getTypeShortsFrom(const std::vector<UVLEquipment>& equipment);
/// The tools of the list, in order, handed over on a later turn of the main queue.
void getTools(const std::vector<UVLEquipment>& from,
              std::function<void(std::vector<UVLEquipment> tools)> completion);

} // namespace velmora
