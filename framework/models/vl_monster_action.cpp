/*
 * Reads a stat-block entry into a name plus either a description or a structured attack, and
 * prints it back in several forms. Parsing lets VLMonsterAttribute split off the name, then
 * decides whether the rest is an attack. The readable forms share contentAfterName. Spell names
 * come from a second path: labels are removed from the description, and the remaining lines are
 * split at commas.
 */
#include "framework/models/vl_monster_action.h"

#include "framework/look/dnd_font_tag.h"
#include "framework/support/stat_block_text.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/text.h"

#include <array>
#include <utility>

namespace quorin {

using namespace stat_block_text;

namespace {

// Removed in this order; labels with a slot count ("1st level (4 slots):") stay.
constexpr std::array<std::string_view, 18> kSpellcastingLabels{
    "1/day each:", "1/day:",     "2/day each:", "2/day:",     "3/day each:", "3/day:",
    "At will:",    "1st level:", "2nd level:",  "3rd level:", "4th level:",  "5th level:",
    "6th level:",  "7th level:", "8th level:",  "9th level:", "Cantrips:",   "Cantrips (at will):",
};

/// "fire bolt, light" → "fire bolt", "light"; a line with one colon is read after it.
void appendSpellNames(const std::string& line, std::vector<std::string>& names) {
  const std::vector<std::string> halves = nonBlankComponents(line, ":");
  // Exactly two parts mean a label and its list: "1st level (4 slots): shield" gives "shield".
  // With "x: y: z" there are three, so the whole line is read.
  const std::string& list = halves.size() == 2 ? halves[1] : line;
  for (const std::string& piece : nonBlankComponents(list, ","))
    names.push_back(trimmed(piece));
}

} // namespace

VLMonsterAction::VLMonsterAction(std::string name, std::string description,
                                 std::optional<VLMonsterAttack> attack)
    : name_(std::move(name)), description_(std::move(description)), attack_(std::move(attack)) {}

std::optional<VLMonsterAction> VLMonsterAction::fromString(std::string_view string) {
  const auto line = VLMonsterAttribute::fromString(string);
  if (!line) return std::nullopt;
  // Both markers are needed because either can occur in ordinary prose, as in "It has +6 to hit
  // with spell attacks."
  if (contains(string, "Hit:") && contains(string, "to hit")) {
    return VLMonsterAction(line->name(), "", VLMonsterAttack::fromString(line->description()));
  }
  return VLMonsterAction(line->name(), line->description(), std::nullopt);
}

VLMonsterAttribute VLMonsterAction::trait() const {
  return VLMonsterAttribute(name_, description_);
}

std::string VLMonsterAction::contentAfterName(std::string_view firstSeparator) const {
  std::string text;
  if (!description_.empty()) text += std::string(firstSeparator) + description_;
  // The opening separator is written once, before whichever part comes first; a comma joins the
  // attack to a description.
  if (attack_) text += (description_.empty() ? std::string(firstSeparator) : ", ") + attack_->readable();
  return text;
}

std::string VLMonsterAction::readable() const {
  return DnDFontTag::mediumS + name_ + DnDFontTag::mediumE + contentAfterName(" - ");
}

std::string VLMonsterAction::cleanReadable() const {
  return name_ + contentAfterName(" - ");
}

std::string VLMonsterAction::cleanContentReadable() const {
  return contentAfterName("");
}

std::string VLMonsterAction::cleanSpellcastingDescription() const {
  // The name is lower-cased first, so "Innate Spellcasting" and "SPELLCASTING" both pass.
  if (!contains(trimmed(platform::foundation::lowercased(name_)), "spellcasting")) return "";
  std::string cleaned = description_;
  // Only the label goes: "At will: light" becomes " light", and the leading space stays until the
  // names are trimmed.
  for (std::string_view label : kSpellcastingLabels)
    cleaned = removingAll(cleaned, label);
  return cleaned;
}

// Labels are removed before the split, so most lines reach appendSpellNames without a colon. A
// description of one line gives no names, since that line counts as the introduction.
std::vector<std::string> VLMonsterAction::possibleSpellNames() const {
  const std::vector<std::string> lines = nonBlankComponents(cleanSpellcastingDescription(), "\n");
  std::vector<std::string> names;
  // The first line introduces the list.
  for (std::size_t position = 1; position < lines.size(); ++position)
    appendSpellNames(lines[position], names);
  return names;
}

} // namespace quorin
