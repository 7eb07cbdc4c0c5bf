/*
 * Builds spell grants through three factories and words each one as a sentence or as a message
 * about what is missing. Most fields are public and may change after construction, so `readable()`
 * works from the current values and not from the factory used. It settles the type first, then
 * that a count is present, then which kind of choice applies; the private helpers make the
 * remaining checks before they compose text. The sentences end with the level suffix, the messages
 * do not.
 */
#include "framework/effects/vlse_spells_std.h"

#include "framework/effects/vlse_protocol.h"
#include "framework/support/text_helpers.h"

#include <functional>
#include <string_view>

namespace quorin {

namespace {

using Kind = DnDSpecialEffectType;

constexpr std::string_view kNoSpells = "❌ No spells selected";
constexpr std::string_view kNoKind = "❌ No special effect type selected";
constexpr std::string_view kNoCount = "❌ Number of spell choices is nil";
constexpr std::string_view kZeroCount = "❌ Number of spell choices is 0";
constexpr std::string_view kCountAbovePool =
    "❌ Number of spell choices is greater than the number of selected spells";

// The separator is added once the text has content, not by position, so leading items with an
// empty name produce no separator.
template <typename Item, typename Name>
std::string joinedItems(const std::vector<Item>& items, std::string_view separator, Name name) {
  std::string text;
  for (const Item& item : items) {
    if (!text.empty()) text += separator;
    text += name(item);
  }
  return text;
}

/// "Cantrip/1": the levels joined by "/", with the first character 0 read as a cantrip.
std::string spellLevelsText(const std::vector<std::int64_t>& levels) {
  std::string text =
      joinedItems(levels, "/", [](std::int64_t spellLevel) { return std::to_string(spellLevel); });
  // The search runs over the joined text and not item by item, so it relies on levels of one
  // digit. {1, 0} becomes "1/0" and then "1/Cantrip"; {0, 0} becomes "Cantrip/0", as one
  // replacement is made.
  if (const auto zero = text.find('0'); zero != std::string::npos) text.replace(zero, 1, "Cantrip");
  return text;
}

} // namespace

VLSESpellsSTD::VLSESpellsSTD(DnDSpecialEffectType type, bool isCustom, std::optional<std::int64_t> level)
    : level(level), isCustom(isCustom), type(type) {}

std::shared_ptr<VLSESpellsSTD> VLSESpellsSTD::pick(std::int64_t pick, const std::vector<DnDSpells>& from,
                                                   std::optional<std::int64_t> level) {
  // Uses `new` because the constructor is private, which `std::make_shared` cannot reach.
  std::shared_ptr<VLSESpellsSTD> effect(new VLSESpellsSTD(Kind::select, true, level));
  effect->i1 = pick;
  effect->customSpells = from;
  return effect;
}

std::shared_ptr<VLSESpellsSTD> VLSESpellsSTD::pick(std::int64_t pick, const std::vector<DnDClasses>& from,
                                                   const std::vector<DnDSpellSchools>& fromSchools,
                                                   const std::vector<std::int64_t>& at,
                                                   std::optional<std::int64_t> level) {
  std::shared_ptr<VLSESpellsSTD> effect(new VLSESpellsSTD(Kind::select, false, level));
  effect->i1 = pick;
  effect->casters = from;
  effect->schools = fromSchools;
  effect->levels = at;
  return effect;
}

std::shared_ptr<VLSESpellsSTD>
VLSESpellsSTD::expandUsingSpells(const std::vector<DnDSpells>& expandUsingSpells,
                                 std::optional<std::int64_t> level) {
  std::shared_ptr<VLSESpellsSTD> effect(new VLSESpellsSTD(Kind::expandedSpellList, true, level));
  effect->customSpells = expandUsingSpells;
  return effect;
}

std::string VLSESpellsSTD::readable() const {
  // An expansion has no count, so it must branch off before `i1` is tested; otherwise it would
  // report a nil count.
  if (type == Kind::expandedSpellList) return readableExpansion();
  if (type != Kind::select) return std::string(kNoKind);
  // The two choice helpers dereference `i1` without a test and depend on this check.
  if (!i1) return std::string(kNoCount);
  return isCustom ? readableChoiceOfNamed() : readableChoiceByParameters();
}

std::string VLSESpellsSTD::readableExpansion() const {
  if (customSpells.empty()) return std::string(kNoSpells);
  // Expansions use the record name and choices the display name, and the two can differ.
  return "This feature expands your spell list with the following spell(s) : " +
         joinedItems(customSpells, ", ", [](DnDSpells spell) { return spell.recordName(); }) +
         levelSuffix(level);
}

std::string VLSESpellsSTD::readableChoiceByParameters() const {
  // Negative counts get the same message as 0.
  if (*i1 < 1) return std::string(kZeroCount);
  std::vector<std::string> lines;
  if (!casters.empty()) {
    lines.push_back(
        joinedItems(casters, "/", [](DnDClasses caster) { return readableFromKey(caster.rawValue()); }) +
        " spell list(s)");
  }
  if (!levels.empty()) lines.push_back("Levels: " + spellLevelsText(levels));
  if (!schools.empty()) {
    lines.push_back("Schools: " +
                    joinedItems(schools, "/", [](DnDSpellSchools school) { return school.proper(); }));
  }
  std::string text = "Choose " + std::to_string(*i1) + " spell(s)";
  // With casters cleric and wizard and levels {0, 1}, the lines are "Cleric/Wizard spell list(s)"
  // and "Levels: Cantrip/1". An empty list adds no line, and with no lines the text stays "Choose
  // 2 spell(s)".
  if (!lines.empty())
    text += " with the following parameters:\r\n" + joinedItems(lines, "\r\n", std::identity());
  return text + levelSuffix(level);
}

std::string VLSESpellsSTD::readableChoiceOfNamed() const {
  if (customSpells.empty()) return std::string(kNoSpells);
  // The size is made signed so that a count of -2 compares as less than the pool and reaches the
  // zero message. In an unsigned comparison it would count as a huge number and be reported as
  // above the pool.
  const auto poolSize = static_cast<std::int64_t>(customSpells.size());
  if (poolSize < *i1) return std::string(kCountAbovePool);
  if (*i1 < 1) return std::string(kZeroCount);
  const std::string names = joinedItems(customSpells, ", ", [](DnDSpells spell) { return spell.proper(); });
  // When the count equals the pool there is nothing to choose, so the names stand alone. One of
  // two spells reads "Choose 1 from" and both names.
  const std::string text = poolSize == *i1 ? names : "Choose " + std::to_string(*i1) + " from " + names;
  return text + levelSuffix(level);
}

} // namespace quorin
