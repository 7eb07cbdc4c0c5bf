/*
 * Holds one spell record and writes it out as a block of labelled sections. The constructor only
 * moves its arguments into the fields, and `readable()` later appends the sections in a fixed
 * order. Every section after the first brings its own leading blank line, so one that is left out
 * leaves no gap behind.
 */
#include "framework/models/vl_spell.h"

#include "framework/support/text_helpers.h"
#include "platform/foundation/text.h"

#include <string_view>
#include <utility>

namespace quorin {

namespace {

std::string yesNo(bool flag) {
  return flag ? "Yes" : "No";
}

/// "\r\n\r\n<label> : <text>", or nothing for an empty text (blanks count as text).
std::string labelledUnlessEmpty(std::string_view label, const std::string& text) {
  if (text.empty()) return {};
  return "\r\n\r\n" + std::string(label) + " : " + text;
}

// Keeps the order of the list and repeats duplicates. An empty list gives "None", so the label in
// `readable()` never stands without a value.
std::string classNames(const std::vector<DnDSpellCastingClasses>& classes) {
  if (classes.empty()) return "None";
  std::vector<std::string> names;
  names.reserve(classes.size());
  for (DnDSpellCastingClasses list : classes)
    names.push_back(platform::foundation::capitalized(list.rawValue()));
  return joinedText(names, ", ");
}

} // namespace

// Nothing is checked here: any level and a null source are accepted as given.
VLSpell::VLSpell(std::string name, DnDSpellSchools school, std::vector<DnDSpellCastingClasses> classes,
                 std::int64_t level, std::string castingTime, std::string range, std::string components,
                 std::string duration, std::optional<std::vector<std::shared_ptr<VLDiceRoll>>> damage,
                 std::string officialDescription, std::string additionalInfo,
                 std::shared_ptr<VLSource> source, bool ogl, bool isRitual, bool isHomebrew,
                 std::int64_t appliedDamageIndex)
    : name_(std::move(name)), school_(school), classes_(std::move(classes)), level_(level),
      castingTime_(std::move(castingTime)), range_(std::move(range)), components_(std::move(components)),
      duration_(std::move(duration)), damage_(std::move(damage)),
      officialDescription_(std::move(officialDescription)), additionalInfo_(std::move(additionalInfo)),
      source_(std::move(source)), ogl_(ogl), isRitual_(isRitual), isHomebrew_(isHomebrew),
      appliedDamageIndex_(appliedDamageIndex) {}

std::string VLSpell::readable() const {
  std::string text = "School : " + school_.proper();
  // Only 0 is replaced by a word; any other level is printed as its number.
  text += "\r\n\r\nLevel : " + (level_ == 0 ? std::string("Cantrip") : std::to_string(level_));
  text += labelledUnlessEmpty("Casting Time", castingTime_);
  text += labelledUnlessEmpty("Range", range_);
  text += labelledUnlessEmpty("Components", components_);
  text += labelledUnlessEmpty("Duration", duration_);
  text += "\r\n\r\nRitual : " + yesNo(isRitual_);
  text += "\r\n\r\nClasses That Know : " + classNames(classes_);
  // Tests whether the list is present, not whether it holds rolls.
  text += damage_ ? "\r\n\r\nDamage : Has Damage" : "\r\n\r\nDamage : None";
  text += labelledUnlessEmpty("Official Description", officialDescription_);
  text += labelledUnlessEmpty("Additional Information", additionalInfo_);
  // A null source drops the whole section, while a source with no field set has an empty text and
  // is shown as "None".
  if (source_) text += "\r\n\r\nSource: " + nonBlank(source_->readable(), "None");
  text += "\r\n\r\nHomebrew : " + yesNo(isHomebrew_);
  return text;
}

} // namespace quorin
