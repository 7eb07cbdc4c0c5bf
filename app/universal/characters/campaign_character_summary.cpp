/*
 * Turns the stored fields of a campaign character into the numbers and texts shown for it. Small
 * helpers decide whether a field counts as given and how one line looks, and the public functions
 * collect such lines and join them. Class entries feed the level and class texts, while spells and
 * equipment are first resolved to content items, so a name that matches nothing is absent from the
 * text. Spell slots are read through two tables of getters, one for each kind of rest, which lets
 * the same code serve both. What a text says for missing data differs: some functions return no
 * value, others a fixed phrase.
 */
#include "app/universal/characters/campaign_character_summary.h"

#include "app/store/condition_ability_flags.h"
#include "app/universal/characters/campaign_character_content.h"
#include "app/universal/equipment/uvl_equipment.h"
#include "app/universal/spells/uvl_spell.h"
#include "app/universal/stored/content_flag_records.h"
#include "framework/rules/dnd_alignment.h"
#include "framework/rules/dnd_stats.h"
#include "framework/support/saturating_math.h"
#include "framework/support/text_helpers.h"

#include <utility>

namespace velmora {

namespace {

constexpr const char* kLineBreak = "\r\n";

bool characterSummaryIsGiven(const std::optional<std::string>& text) {
  return text && !text->empty();
}

// The subclass goes in front: Fighter of level 2 with Champion gives "Champion Fighter 2", and
// without a subclass "Fighter 2".
std::string entryText(const CampaignCharacterClassEntry& entry) {
  std::string text = characterSummaryIsGiven(entry.subclass) ? *entry.subclass + " " : std::string();
  return text + entry.name + " " + std::to_string(entry.level);
}

// The heading carries markup, so the result is meant for a view that understands the "<medium>"
// tag.
std::string headed(const std::string& heading, const std::string& content) {
  return "<medium>" + heading + "</medium> : " + content;
}

template <class Value>
std::string properNames(const std::vector<Value>& values) {
  std::vector<std::string> names;
  for (const Value& value : values)
    names.push_back(value.proper());
  return quorin::joinedText(names, ", ");
}

// The stored counts of one rest kind: expended then total, levels 1 to 9.
using SlotField = decltype(&CampaignCharacterSpellSlots::level1ExpendedLR);
// Each entry points to a getter of the stored record. Index 0 stands for spell level 1 and index 8
// for level 9, in both arrays.
struct RestFields {
  std::array<SlotField, 9> expended;
  std::array<SlotField, 9> total;
};

// The order of these entries is the only link between a getter and its level. A swapped pair would
// compile and show the counts under the wrong level.
constexpr RestFields kLongRest{
    {&CampaignCharacterSpellSlots::level1ExpendedLR, &CampaignCharacterSpellSlots::level2ExpendedLR,
     &CampaignCharacterSpellSlots::level3ExpendedLR, &CampaignCharacterSpellSlots::level4ExpendedLR,
     &CampaignCharacterSpellSlots::level5ExpendedLR, &CampaignCharacterSpellSlots::level6ExpendedLR,
     &CampaignCharacterSpellSlots::level7ExpendedLR, &CampaignCharacterSpellSlots::level8ExpendedLR,
     &CampaignCharacterSpellSlots::level9ExpendedLR},
    {&CampaignCharacterSpellSlots::level1TotalLR, &CampaignCharacterSpellSlots::level2TotalLR,
     &CampaignCharacterSpellSlots::level3TotalLR, &CampaignCharacterSpellSlots::level4TotalLR,
     &CampaignCharacterSpellSlots::level5TotalLR, &CampaignCharacterSpellSlots::level6TotalLR,
     &CampaignCharacterSpellSlots::level7TotalLR, &CampaignCharacterSpellSlots::level8TotalLR,
     &CampaignCharacterSpellSlots::level9TotalLR}};

// The same layout as the long rest table, with the getters ending in SR.
constexpr RestFields kShortRest{
    {&CampaignCharacterSpellSlots::level1ExpendedSR, &CampaignCharacterSpellSlots::level2ExpendedSR,
     &CampaignCharacterSpellSlots::level3ExpendedSR, &CampaignCharacterSpellSlots::level4ExpendedSR,
     &CampaignCharacterSpellSlots::level5ExpendedSR, &CampaignCharacterSpellSlots::level6ExpendedSR,
     &CampaignCharacterSpellSlots::level7ExpendedSR, &CampaignCharacterSpellSlots::level8ExpendedSR,
     &CampaignCharacterSpellSlots::level9ExpendedSR},
    {&CampaignCharacterSpellSlots::level1TotalSR, &CampaignCharacterSpellSlots::level2TotalSR,
     &CampaignCharacterSpellSlots::level3TotalSR, &CampaignCharacterSpellSlots::level4TotalSR,
     &CampaignCharacterSpellSlots::level5TotalSR, &CampaignCharacterSpellSlots::level6TotalSR,
     &CampaignCharacterSpellSlots::level7TotalSR, &CampaignCharacterSpellSlots::level8TotalSR,
     &CampaignCharacterSpellSlots::level9TotalSR}};

// A character without a slot record gets the counts as they are constructed. Otherwise index n is
// filled from the getters for level n + 1.
SpellSlotCounts slotCounts(const CampaignCharacter& character, const RestFields& fields) {
  SpellSlotCounts counts;
  const CampaignCharacterSpellSlots* slots = character.spellSlots();
  if (slots == nullptr) return counts;
  for (std::size_t index = 0; index < 9; ++index) {
    counts.expended[index] = (slots->*fields.expended[index])();
    counts.total[index] = (slots->*fields.total[index])();
  }
  return counts;
}

// The part is left out only when neither count is positive. One expended of four gives "1/4 LR";
// two expended of zero is still shown, as "2/0 LR".
std::optional<std::string> restPart(const SpellSlotCounts& counts, std::size_t index, const char* rest) {
  if (counts.expended[index] <= 0 && counts.total[index] <= 0) return std::nullopt;
  return std::to_string(counts.expended[index]) + "/" + std::to_string(counts.total[index]) + " " + rest;
}

constexpr std::array<const char*, 9> kLevelLabels{"1st Level", "2nd Level", "3rd Level",
                                                  "4th Level", "5th Level", "6th Level",
                                                  "7th Level", "8th Level", "9th Level"};

// The level must lie between 1 and 9, as it indexes the labels without a check; the loop in
// spellsText keeps to that. The slots and the names are both optional, so a full line reads "3rd
// Level (1/2 LR slots) : Fireball, Haste" and one without spells ends after the bracket.
std::string levelLine(std::int64_t level, const std::vector<std::string>& names,
                      const std::optional<std::string>& slots) {
  std::string line = kLevelLabels[static_cast<std::size_t>(level - 1)];
  if (slots) line += " (" + *slots + ")";
  if (!names.empty()) line += " : " + quorin::joinedText(names, ", ");
  return line;
}

// The names of each kind of equipment, in list order.
struct EquipmentLine {
  quorin::DnDEquipmentType type;
  const char* label;
  const char* none;
};
// The order here is the order of the lines in the text. Equipment of a type that is not in this
// table would not be printed.
constexpr std::array<EquipmentLine, 4> kEquipmentLines{{
    {quorin::DnDEquipmentType::weapon, "Weapons : ", "No weapons"},
    {quorin::DnDEquipmentType::armor, "Armor : ", "No armor"},
    {quorin::DnDEquipmentType::item, "Items : ", "No items"},
    {quorin::DnDEquipmentType::magicItem, "Magic Items : ", "No magic items"},
}};

} // namespace

// A class without a name is kept under the name "error", so its level still counts towards the
// total and the entry shows up in the class text.
std::vector<CampaignCharacterClassEntry> getClasses(const CampaignCharacter& character) {
  std::vector<CampaignCharacterClassEntry> entries;
  for (const CampaignCharacterClass* stored : character.multiclasses())
    entries.push_back({stored->name().value_or("error"), stored->level(), stored->subclass()});
  return entries;
}

// The order is strength, dexterity, constitution, intelligence, wisdom, charisma. Without a stat
// record all six are 0, which statModifiers turns into -5 each and not into 0.
std::vector<std::int64_t> statValues(const CampaignCharacter& character) {
  const CampaignCharacterStats* stats = character.stats();
  if (!stats) return std::vector<std::int64_t>(6, 0);
  return {stats->str(), stats->dex(), stats->con(), stats->int_(), stats->wis(), stats->chr()};
}

std::vector<std::int64_t> statModifiers(const CampaignCharacter& character) {
  std::vector<std::int64_t> modifiers;
  for (const std::int64_t score : statValues(character)) {
    const std::int64_t above = score - 10;
    // Halves are rounded down, also below 10, where plain integer division would round towards
    // zero. A score of 15 gives 5 / 2 = 2. A score of 7 gives above = -3 and -((1 + 3) / 2) = -2,
    // while -3 / 2 would be -1.
    modifiers.push_back(above >= 0 ? above / 2 : -((1 - above) / 2));
  }
  return modifiers;
}

// The sum stops at the limit of the type instead of overflowing. A total of zero or less, as for a
// character without classes, is shown as "C".
std::string totalLevelText(const CampaignCharacter& character) {
  std::int64_t total = 0;
  for (const auto& entry : getClasses(character))
    total = quorin::saturatingAdd(total, entry.level);
  return total > 0 ? std::to_string(total) : "C";
}

// No classes gives no value, so the caller can choose its own wording. Entries keep their stored
// order.
std::optional<std::string> classesText(const CampaignCharacter& character) {
  const auto entries = getClasses(character);
  if (entries.empty()) return std::nullopt;
  std::vector<std::string> texts;
  for (const auto& entry : entries)
    texts.push_back(entryText(entry));
  return quorin::joinedText(texts, ", ");
}

// With both given the subrace comes first, as in "High Elf - Elf". With only one given that one
// stands alone, and empty texts count as missing.
std::optional<std::string> raceText(const CampaignCharacter& character) {
  const auto race = character.race();
  const auto subrace = character.subrace();
  if (characterSummaryIsGiven(race) && characterSummaryIsGiven(subrace)) return *subrace + " - " + *race;
  if (characterSummaryIsGiven(subrace)) return subrace;
  if (characterSummaryIsGiven(race)) return race;
  return std::nullopt;
}

// Only the first skill record is read; further ones have no effect on the result.
std::vector<quorin::DnDSkills> getSkills(const CampaignCharacter& character) {
  const std::vector<VLCDSkills*> records = character.skills();
  return records.empty() ? std::vector<quorin::DnDSkills>{} : toSkills(records.front());
}

// Each line appears only when it has something to say, so the text may be empty. The order of the
// checks is the order of the lines.
std::string proficienciesText(const CampaignCharacter& character) {
  std::vector<std::string> lines;
  if (const auto saves = getStatsFrom(character.savingThrows()); !saves.empty())
    lines.push_back(headed("Saving Throws", properNames(saves)));
  if (const auto skills = getSkills(character); !skills.empty())
    lines.push_back(headed("Skill Proficiencies", properNames(skills)));
  // A negative value hides the line, while 0 is a value like others and is printed.
  if (character.passivePerception() >= 0)
    lines.push_back(headed("Passive Perception", std::to_string(character.passivePerception())));
  if (character.inspiration()) lines.emplace_back("<medium>Has Inspiration \u2B50\uFE0F</medium>");
  // An alignment that is not recognised leaves its line out instead of printing the raw stored
  // value.
  if (const auto alignment = quorin::DnDAlignment::actions{}.getAlignmentFrom(character.alignment()))
    lines.push_back(headed("Alignment", alignment->proper()));
  return quorin::joinedText(lines, kLineBreak);
}

SpellSlotCounts longRestSpellSlots(const CampaignCharacter& character) {
  return slotCounts(character, kLongRest);
}

SpellSlotCounts shortRestSpellSlots(const CampaignCharacter& character) {
  return slotCounts(character, kShortRest);
}

std::optional<std::string> spellSlotText(const CampaignCharacter& character, std::int64_t level) {
  // This check has to come before the index is computed: level 0 would give -1, which becomes a
  // huge number as an unsigned index.
  if (level < 1 || level > 9) return std::nullopt;
  const auto index = static_cast<std::size_t>(level - 1);
  std::vector<std::string> parts;
  if (auto part = restPart(longRestSpellSlots(character), index, "LR")) parts.push_back(std::move(*part));
  if (auto part = restPart(shortRestSpellSlots(character), index, "SR")) parts.push_back(std::move(*part));
  if (parts.empty()) return std::nullopt;
  // The word is added once behind both kinds, as in "1/4 LR, 0/2 SR slots".
  return quorin::joinedText(parts, ", ") + " slots";
}

std::string spellsText(const CampaignCharacter& character) {
  // One list for each spell level, with cantrips at index 0. Spells are put in as getSpells
  // delivers them, so names within a level keep that order.
  std::array<std::vector<std::string>, 10> byLevel;
  for (const UVLSpell& spell : getSpells(&character)) {
    const std::int64_t level = spell.level();
    // A level outside 0 to 9 has no list, so the spell is left out rather than written past the
    // array.
    if (level >= 0 && level <= 9) byLevel[static_cast<std::size_t>(level)].push_back(spell.name());
  }
  std::vector<std::string> lines;
  // Cantrips have a line of their own because they use no slots; spellSlotText has no answer for
  // level 0.
  if (!byLevel[0].empty())
    lines.push_back("Cantrips (at will) : " + quorin::nonBlank(quorin::joinedText(byLevel[0], ", "), "None"));
  for (std::int64_t level = 1; level <= 9; ++level) {
    const auto& names = byLevel[static_cast<std::size_t>(level)];
    const auto slots = spellSlotText(character, level);
    // A level is listed when it has spells, slots or both. Slots without a known spell are shown,
    // and so are spells without slots.
    if (!names.empty() || slots) lines.push_back(levelLine(level, names, slots));
  }
  return quorin::nonBlank(quorin::joinedText(lines, kLineBreak), "No spells");
}

// The short answer is given when no stored name resolves to a piece of equipment. As soon as one
// does, all four kinds get a line: a single dagger gives "Weapons : Dagger" followed by "Armor :
// No armor" and the like.
std::string equipmentText(const CampaignCharacter& character) {
  const std::vector<UVLEquipment> equipment = getEquipment(&character);
  if (equipment.empty()) return "No equipment";
  std::vector<std::string> lines;
  for (const EquipmentLine& kind : kEquipmentLines) {
    std::vector<std::string> names;
    for (const UVLEquipment& piece : equipment)
      if (piece.type == kind.type) names.push_back(piece.name());
    lines.push_back(kind.label + (names.empty() ? std::string(kind.none) : quorin::joinedText(names, ", ")));
  }
  return quorin::joinedText(lines, kLineBreak);
}

} // namespace velmora
