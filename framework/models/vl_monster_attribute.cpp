/*
 * Splits one line of stat-block text into a name and a description, and turns the pair back into
 * display text or an action. Parsing tries the known headings first and splits at the full stop
 * only when none matches, so a heading wins even on a line that also has a full stop.
 */
#include "framework/models/vl_monster_attribute.h"

#include "framework/look/dnd_font_tag.h"
#include "framework/models/dnd_monster_attributes.h"
#include "framework/models/vl_monster_action.h"
#include "framework/support/stat_block_text.h"
#include "framework/support/text_helpers.h"

#include <utility>

namespace quorin {

using namespace stat_block_text;

namespace {

/// The heading whose words begin the line (or that the line begins), in parser order.
std::optional<std::string> headingOf(std::string_view line) {
  // The first match wins, so where one heading begins another, the order of the table decides
  // which name the line gets.
  for (const std::string& heading : DnDMonsterAttributes::actions().names()) {
    if (fuzzyMatch(heading, line)) return heading;
  }
  return std::nullopt;
}

VLMonsterAttribute headedLine(std::string heading, std::string_view line) {
  // The blank form goes first, then the full-stop form: "Challenge 1/4" loses "Challenge ", while
  // "Spellcasting. The mage" holds no "Spellcasting " and loses "Spellcasting. " in the second
  // pass.
  const std::string description = removingAll(removingAll(line, heading + " "), heading + ". ");
  return VLMonsterAttribute(std::move(heading), trimmed(description));
}

VLMonsterAttribute namedLine(std::string_view line) {
  std::string name = textBefore(line, ".");
  const std::string lead = name + ". ";
  // Only the first occurrence is cut, so rules text that repeats the name keeps the later one.
  std::string description = contains(line, lead) ? removingFirst(line, lead) : std::string(line);
  return VLMonsterAttribute(std::move(name), std::move(description));
}

} // namespace

VLMonsterAttribute::VLMonsterAttribute(std::string name, std::string description)
    : name_(std::move(name)), description_(std::move(description)) {}

std::optional<VLMonsterAttribute> VLMonsterAttribute::fromString(std::string_view string) {
  if (trimmed(string).empty()) return std::nullopt;
  if (auto heading = headingOf(string)) return headedLine(std::move(*heading), string);
  return namedLine(string);
}

std::string VLMonsterAttribute::readable() const {
  return DnDFontTag::mediumS + name_ + DnDFontTag::mediumE + " - " + description_;
}

std::string VLMonsterAttribute::cleanReadable() const {
  return name_ + " - " + description_;
}

VLMonsterAction VLMonsterAttribute::action() const {
  return VLMonsterAction(name_, description_, std::nullopt);
}

} // namespace quorin
