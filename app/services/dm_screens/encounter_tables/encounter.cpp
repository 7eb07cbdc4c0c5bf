/*
 * Rolls on encounter lists and turns the chosen rows into text. `encounterText` picks a row with
 * `rollEncounter`, writes it with `rowText`, then repeats on that row's nested list until a row
 * has none.
 */
#include "app/services/dm_screens/encounter_tables/encounter.h"

#include "platform/foundation/log.h"

#include <algorithm>

namespace velmora {

namespace {

constexpr std::string_view kPlaceholder = "##";

} // namespace

std::string Encounter::rowText(platform::foundation::RandomSource& source) const {
  std::string text = name;
  if (!description.empty()) text += "\r\n" + description;
  for (std::size_t position = 0; position < dice.size(); ++position) {
    platform::foundation::log("i:" + std::to_string(position));
    // A null die counts as 0. Dice are rolled even when no "##" is left, so the draws taken do not
    // depend on the text.
    const std::int64_t result = dice[position] ? dice[position]->roll(source) : 0;
    const std::size_t found = text.find(kPlaceholder);
    if (found == std::string::npos) continue;
    text.replace(found, kPlaceholder.size(), std::to_string(result));
  }
  return text;
}

std::optional<Encounter> rollEncounter(const std::vector<Encounter>& list,
                                       platform::foundation::RandomSource& source) {
  std::int64_t die = 0;
  for (const Encounter& row : list)
    die = std::max(die, row.index);
  if (die < 1) return std::nullopt;
  // With indexes 2, 4 and 6 this is a d6; a 3 falls to the row with index 4.
  const std::int64_t result = source.uniformInRange(1, die);
  platform::foundation::log("randomNumber: " + std::to_string(result));
  const Encounter* chosen = rowCovering(list, result, [](const Encounter& row) { return row.index; });
  if (chosen == nullptr) return std::nullopt;
  return *chosen;
}

std::string encounterText(const std::vector<Encounter>& list, platform::foundation::RandomSource& source) {
  platform::foundation::log(std::string("has encounters underneath? : ") + (list.empty() ? "no" : "yes"));
  if (list.empty()) {
    platform::foundation::log("no encounters to nest");
    return "";
  }
  std::optional<Encounter> current = rollEncounter(list, source);
  if (!current) return "";
  if (current->encounter.empty()) return current->rowText(source);
  std::string result;
  while (current) {
    result += "\r\n" + current->rowText(source);
    if (current->encounter.empty()) break;
    // The new row is a full copy, made before the assignment replaces the row that owns the list
    // being read.
    current = rollEncounter(current->encounter, source);
  }
  return result;
}

} // namespace velmora
