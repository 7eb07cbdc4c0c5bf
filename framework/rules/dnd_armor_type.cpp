/*
 * Keeps the armor types' texts in one compile-time table and answers name lists, lookups and list
 * edits from it. The .def file is expanded here into rows and in the class into enum cases, so
 * both follow the same order. caseIndex() hands the table to CaseTable, which supplies the case
 * list and texts used below.
 */
#include "framework/rules/dnd_armor_type.h"

#include "framework/support/match_rule.h"
#include "framework/support/text_helpers.h"

#include <array>
#include <functional>

namespace quorin {

namespace {

struct ArmorTypeRow {
  std::string_view rawValue;
  std::string_view displayName;
  std::string_view shortName;
};

constexpr auto kArmorTypeRows = std::to_array<ArmorTypeRow>({
#define DND_ARMOR_TYPE_CASE(name, ...) {__VA_ARGS__},
#include "framework/rules/dnd_armor_type.def"
});

} // namespace

// Built on the first call, so it is ready even if another static initializer asks for a case.
const DnDArmorType::Index& DnDArmorType::caseIndex() {
  static const Index index(kArmorTypeRows);
  return index;
}

std::string DnDArmorType::proper() const {
  return displayName();
}

std::vector<std::string> DnDArmorType::actions::allNames() const {
  std::vector<std::string> names;
  for (const ArmorTypeRow& row : kArmorTypeRows)
    names.emplace_back(row.shortName);
  return names;
}

std::optional<DnDArmorType>
DnDArmorType::actions::getArmorTypeFrom(const std::optional<std::string>& string) const {
  return firstMatch(allCases(), string, MatchRule::caseInsensitive, std::mem_fn(&DnDArmorType::proper),
                    std::mem_fn(&DnDArmorType::rawValue));
}

std::vector<DnDArmorType> DnDArmorType::actions::remove(DnDArmorType type,
                                                        std::vector<DnDArmorType> from) const {
  // `from` is a by-value copy, so the caller's list stays unchanged.
  std::erase(from, type);
  return from;
}

std::string DnDArmorType::actions::getStringFrom(const std::vector<DnDArmorType>& armor) const {
  std::vector<std::string> names;
  for (DnDArmorType type : armor)
    names.push_back(type.proper());
  return joinedText(names, ", ");
}

const std::vector<DnDArmorType>& DnDArmorType::constants::all() {
  return allCases();
}

} // namespace quorin
