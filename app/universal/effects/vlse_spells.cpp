/*
 * Puts a feature's spell effect into words and checks it against the feature's other spell
 * effects. `readable` and `isValidWith` both branch on `type` first and hand over to one helper
 * for an expansion and another for a choice, so a new type needs a branch in both. Problems are
 * not thrown: `readable` gives a text that starts with ❌, and `isValidWith` gives false with a
 * message.
 */
#include "app/universal/effects/vlse_spells.h"

#include "app/universal/classes/uvl_class.h"
#include "framework/support/text_helpers.h"

#include <algorithm>
#include <utility>

namespace velmora {

using quorin::DnDSpecialEffectType;

namespace {

// Levels {0, 1} are joined to "0/1" and come out as "Cantrip/1".
std::string levelsText(const std::vector<std::int64_t>& levels) {
  std::vector<std::string> texts;
  for (const std::int64_t level : levels)
    texts.push_back(std::to_string(level));
  std::string text = quorin::joinedText(texts, "/");
  // Only the first cantrip is renamed, as the level list holds each level once.
  if (const auto zero = text.find('0'); zero != std::string::npos) text.replace(zero, 1, "Cantrip");
  return text;
}

} // namespace

// `type` and `i1` stay empty here, so `readable` gives an error text until the caller sets them.
VLSESpells::VLSESpells(bool isCustom) : isCustom(isCustom) {}

VLSESpells::VLSESpells(std::optional<std::int64_t> level, std::vector<std::shared_ptr<UVLClass>> casters,
                       std::vector<quorin::DnDSpellSchools> schools, std::vector<std::int64_t> levels,
                       std::optional<std::int64_t> i1)
    : VLSEProtocol(level), casters(std::move(casters)), schools(std::move(schools)),
      levels(std::move(levels)), i1(i1), isCustom(false), type(DnDSpecialEffectType::select) {}

// An expansion returns before the count is looked at, as it needs none. The nil test has to stay
// ahead of both choice helpers, which dereference `i1` without testing it.
std::string VLSESpells::readable() const {
  if (type == DnDSpecialEffectType::expandedSpellList) return readableExpansion();
  if (type != DnDSpecialEffectType::select) return "❌ No special effect type selected.";
  if (!i1) return "❌ Number of spell choices is nil";
  return isCustom ? readableChoiceOfNamed() : readableChoiceByParameters();
}

std::string VLSESpells::readableExpansion() const {
  if (customSpells.empty()) return "❌ No spells selected";
  return "This feature expands your spell list with the following spell(s) : " +
         spellNamesText(customSpells) + quorin::levelSuffix(level);
}

// The order of the tests decides which message wins: with no spells and a count of 0, the missing
// spells are reported.
std::string VLSESpells::readableChoiceOfNamed() const {
  if (customSpells.empty()) return "❌ No spells selected";
  // The size is made signed first. Compared with an unsigned size, a count of -1 would turn into a
  // huge number and get this message instead of the next one.
  if (static_cast<std::int64_t>(customSpells.size()) < *i1)
    return "❌ Number of spell choices is greater than the number of selected spells";
  if (*i1 < 1) return "❌ Number of spell choices is 0";
  const std::string names = spellNamesText(customSpells);
  // Two spells with a count of 2 leave nothing to choose, so the names stand alone; three spells
  // with a count of 2 give "Choose 2 from ...".
  const std::string choice = static_cast<std::int64_t>(customSpells.size()) == *i1
                                 ? names
                                 : "Choose " + std::to_string(*i1) + " from " + names;
  return choice + quorin::levelSuffix(level);
}

// Each filter that is set adds one line, and the number of lines then decides the layout of the
// whole text.
std::string VLSESpells::readableChoiceByParameters() const {
  if (*i1 < 1) return "❌ Number of spell choices is 0";
  std::vector<std::string> lines;
  if (!casters.empty()) {
    std::vector<std::string> names;
    // A null class is shown as "error" and not dereferenced.
    for (const auto& caster : casters)
      names.push_back(caster ? caster->name() : "error");
    lines.push_back(quorin::joinedText(names, "/") + " spell list(s)");
  }
  if (!levels.empty()) lines.push_back("Levels: " + levelsText(levels));
  std::vector<std::string> schoolNames;
  for (const quorin::DnDSpellSchools school : schools)
    schoolNames.push_back(school.proper());
  // The joined text is tested, not the list, so no line ends right after "Schools: ".
  if (const std::string schoolText = quorin::joinedText(schoolNames, "/"); !schoolText.empty())
    lines.push_back("Schools: " + schoolText);

  const std::string count = std::to_string(*i1);
  std::string text = lines.empty() ? "Choose " + count + " spell(s)"
                                   : "Choose " + count + " spell(s) with the following parameters:\r\n" +
                                         quorin::joinedText(lines, "\r\n");
  // The level gets a line of its own below the parameters, but stays on the first line without
  // them: "Choose 2 spell(s) @ level 4".
  if (level) text += (lines.empty() ? " " : "\r\n") + std::string("@ level ") + std::to_string(*level);
  return text;
}

// `others` must leave this effect out: an expansion has the same level as itself and would clash.
quorin::VLSEValidity VLSESpells::isValidWith(const std::vector<std::shared_ptr<VLSESpells>>& others) const {
  if (type == DnDSpecialEffectType::expandedSpellList) return expansionIsValidWith(others);
  if (type == DnDSpecialEffectType::select) return choiceIsValidWith(others);
  return {false, "No special effect type set."};
}

quorin::VLSEValidity
VLSESpells::expansionIsValidWith(const std::vector<std::shared_ptr<VLSESpells>>& others) const {
  // Only the levels are compared. Two missing levels are equal and clash, while a missing level
  // and level 3 do not.
  const bool clash = std::any_of(others.begin(), others.end(),
                                 [this](const auto& other) { return other && other->level == level; });
  if (!clash) return {true, std::nullopt};
  return {false, level
                     ? "You already have a spell list expansion special effect at this level. Please adjust "
                       "the special effect that you already have."
                     : "You already have a spell list expansion special effect. Please adjust the special "
                       "effect that you already have."};
}

// Collects the keys of the spells named by the other custom effects, then stops at the first own
// spell found among them. The keys decide the match, but the message shows this effect's own
// spelling of the name.
quorin::VLSEValidity
VLSESpells::choiceIsValidWith(const std::vector<std::shared_ptr<VLSESpells>>& others) const {
  std::vector<std::string> pool;
  for (const auto& other : others) {
    if (!other || !other->isCustom) continue;
    for (const UVLSpell& spell : other->customSpells)
      pool.push_back(spell.identityKey());
  }
  for (const UVLSpell& spell : customSpells) {
    if (std::find(pool.begin(), pool.end(), spell.identityKey()) != pool.end())
      return {false, "You already have the " + spell.name() + " spell in another special effect"};
  }
  return {true, std::nullopt};
}

std::vector<quorin::VLSELevelGroup<VLSESpells>>
VLSESpells::groupedByLevel(const std::vector<std::shared_ptr<VLSESpells>>& effects) {
  return quorin::groupSpecialEffectsByLevel(effects);
}

} // namespace velmora
