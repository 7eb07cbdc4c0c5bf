/*
 * Derives short texts and scores from a stored character without changing it. getClasses copies
 * the stored classes into plain entries, and totalLevelText and classesText both work from that
 * copy, so the fallback for a missing name also appears in the joined text.
 */
#include "app/universal/quick_rolls/campaign_character_summary.h"

#include "framework/support/saturating_math.h"
#include "framework/support/text_helpers.h"

namespace velmora {

namespace {

bool isGiven(const std::optional<std::string>& text) {
  return text && !text->empty();
}

std::string entryText(const CampaignCharacterClassEntry& entry) {
  // The blank belongs to the subclass, so an entry without one reads "Rogue 3" with no space in
  // front.
  std::string text = isGiven(entry.subclass) ? *entry.subclass + " " : std::string();
  return text + entry.name + " " + std::to_string(entry.level);
}

} // namespace

std::vector<CampaignCharacterClassEntry> getClasses(const CampaignCharacter& character) {
  std::vector<CampaignCharacterClassEntry> entries;
  for (const CampaignCharacterClass* stored : character.multiclasses())
    entries.push_back({stored->name().value_or("error"), stored->level(), stored->subclass()});
  return entries;
}

std::vector<std::int64_t> statValues(const CampaignCharacter& character) {
  const CampaignCharacterStats* stats = character.stats();
  // Has the same length as the list of stored scores, so a caller can use the same positions in
  // both cases.
  if (!stats) return std::vector<std::int64_t>(6, 0);
  return {stats->str(), stats->dex(), stats->con(), stats->int_(), stats->wis(), stats->chr()};
}

std::string totalLevelText(const CampaignCharacter& character) {
  std::int64_t total = 0;
  // The sum saturates, so extreme stored levels stop at the limit of the type instead of
  // overflowing.
  for (const auto& entry : getClasses(character))
    total = quorin::saturatingAdd(total, entry.level);
  return total > 0 ? std::to_string(total) : "C";
}

std::optional<std::string> classesText(const CampaignCharacter& character) {
  const auto entries = getClasses(character);
  if (entries.empty()) return std::nullopt;
  std::vector<std::string> texts;
  for (const auto& entry : entries)
    texts.push_back(entryText(entry));
  return quorin::joinedText(texts, ", ");
}

std::optional<std::string> raceText(const CampaignCharacter& character) {
  const auto race = character.race();
  const auto subrace = character.subrace();
  // Must come before the single checks, which would otherwise return one half of the pair.
  if (isGiven(race) && isGiven(subrace)) return *subrace + " - " + *race;
  if (isGiven(subrace)) return subrace;
  if (isGiven(race)) return race;
  return std::nullopt;
}

} // namespace velmora
