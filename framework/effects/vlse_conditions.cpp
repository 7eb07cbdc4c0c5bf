/*
 * Words and checks effects that concern damage types or conditions, driven by one table with a row
 * per supported kind. Factories fill in the kind, one of the two lists and the level; `readable`,
 * `isValid` and `isValidWith` then look up the row and let it choose the list to read, the phrases
 * and the refusals. A kind without a row can be constructed, but each of the three methods turns
 * it down in its own way. Most changes of wording therefore belong in the table, not in the
 * methods.
 */
#include "framework/effects/vlse_conditions.h"

#include "framework/effects/first_shared.h"
#include "framework/effects/level_clash.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace quorin {

namespace {

using Kind = DnDSpecialEffectType;

/// What one kind says and how it meets the other effects of a feature.
struct KindRule {
  // Holds the plain enum case, which is why `ruleOf` compares it with `value()`. The texts are
  // views of string literals, so they stay valid for the whole run.
  DnDSpecialEffectType::Case kind;
  /// Follows "This special effect" in the sentence.
  std::string_view phrase;
  // Chooses the list this kind works on: `damageTypes` when true, `conditions` when false. The
  // other list is ignored by the sentence and by `isValid`.
  bool readsDamageTypes;
  /// Without anything listed the sentence reads this text instead; none keeps the bare sentence.
  std::optional<std::string_view> emptyListText;
  /// Refusals of a second effect of the same kind.
  std::string_view twoWithoutLevel;
  std::string_view twoAtSameLevel;
  /// The kind that may not touch the same condition; none when only the same kind is a rival.
  std::optional<DnDSpecialEffectType::Case> opposite;
  /// Refusal of an opposite touching the same condition: the start, then the condition's name,
  /// then the ending for a missing level or for equal levels.
  std::string_view sharedStart;
  // The three shared texts are empty in rows without an opposite; `isValidWith` moves on before
  // reading them there.
  std::string_view sharedEndWithoutLevel;
  std::string_view sharedEndAtSameLevel;
};

constexpr std::string_view kNoDamageTypes = "❌ Please select at least 1 damage type";
constexpr std::string_view kNoConditions = "❌ Please select some conditions";
constexpr std::string_view kTwoOfThese =
    "You cannot have two of these special effects. Try adjusting the effect you already have";
constexpr std::string_view kTwoOfTheseAtLevel = "You cannot have two of these special effects at the same "
                                                "level. Try adjusting the effect you already have";
// The bracket opened here is closed by the ending texts, so start, condition name and ending read
// properly only when joined in that order.
constexpr std::string_view kRollsStart =
    "You cannot have an advantage and disadvantage special effect that influences the same condition (";
constexpr std::string_view kApplyRemoveStart =
    "You cannot have an apply and remove special effect that influences the same condition (";
constexpr std::string_view kSharedEnd = "). Try adjusting the effects you already have";
constexpr std::string_view kSharedEndAtLevel =
    ") at the same level. Try adjusting the effects you already have";

// Opposites have to be entered in both rows of a pair, because `isValidWith` consults just the row
// of the effect being checked. Keep the array size equal to the number of rows: a spare slot would
// be a value-initialised rule that `ruleOf` could still match.
constexpr std::array<KindRule, 8> kRules{{
    {Kind::resistance,
     " gives resistance against",
     true,
     kNoDamageTypes,
     kTwoOfThese,
     kTwoOfTheseAtLevel,
     std::nullopt,
     {},
     {},
     {}},
    {Kind::vulnerability,
     " gives vulnerability against",
     true,
     kNoDamageTypes,
     kTwoOfThese,
     kTwoOfTheseAtLevel,
     std::nullopt,
     {},
     {},
     {}},
    {Kind::immunity,
     " gives immunity against",
     true,
     kNoDamageTypes,
     kTwoOfThese,
     kTwoOfTheseAtLevel,
     std::nullopt,
     {},
     {},
     {}},
    {Kind::conditionImmunity,
     " gives immunity against",
     false,
     std::nullopt,
     kTwoOfThese,
     kTwoOfTheseAtLevel,
     std::nullopt,
     {},
     {},
     {}},
    {Kind::advantage, " gives advantage on dice checks against", false, kNoConditions,
     "You cannot have two advantage special effects. Try adjusting the effect you already have",
     "You cannot have two advantage special effects at the same level. Try adjusting the effect you already "
     "have",
     Kind::disadvantage, kRollsStart, kSharedEnd, kSharedEndAtLevel},
    {Kind::disadvantage, " gives disadvantage on dice checks against", false, kNoConditions,
     "You cannot have two disadvantage condition(s) special effects. Try adjusting the effect you already "
     "have",
     "You cannot have two disadvantage special effects at the same level. Try adjusting the effect you "
     "already "
     "have",
     Kind::advantage, kRollsStart, kSharedEnd, kSharedEndAtLevel},
    {Kind::apply, " applies the side effects of", false, kNoConditions,
     "You cannot have two apply condition(s) special effects. Try adjusting the effect you already have",
     "You cannot have two apply special effects at the same level. Try adjusting the effect you already have",
     Kind::remove, kApplyRemoveStart, kSharedEnd, kSharedEnd},
    {Kind::remove, " removes all the side effects of", false, kNoConditions,
     "You cannot have two remove special effects. Try adjusting the effect you already have",
     "You cannot have two remove special effects at the same level. Try adjusting the effect you already "
     "have",
     Kind::apply, kApplyRemoveStart, kSharedEnd, kSharedEnd},
}};

// Returns a pointer into the constant table, so it never dangles and must not be freed. A kind
// without a row, such as `toHit`, gives null, which each caller tests first.
const KindRule* ruleOf(DnDSpecialEffectType kind) {
  const auto found = std::find_if(kRules.begin(), kRules.end(),
                                  [kind](const KindRule& rule) { return rule.kind == kind.value(); });
  return found == kRules.end() ? nullptr : &*found;
}

/// "Blinded", "Fire": the raw value with a capital first letter.
template <typename Item>
std::string itemNameOf(Item item) {
  return platform::foundation::capitalized(item.rawValue());
}

template <typename Item>
std::string itemNamesOf(const std::vector<Item>& items) {
  // Names keep the order in which the items were stored, without sorting or removing duplicates.
  std::vector<std::string> names;
  names.reserve(items.size());
  for (const Item& item : items)
    names.push_back(itemNameOf(item));
  return joinedWithCommas(names);
}

/// " Fire damage", " the Prone condition", " the following conditions : Blinded, Deafened".
template <typename Item>
std::string listedItems(const std::vector<Item>& items, std::string_view singleStart,
                        std::string_view singleEnd, std::string_view pluralStart) {
  // Condition immunity is the kind that gets here with an empty list, since its row has no
  // `emptyListText`. Its sentence then ends at "gives immunity against", plus any level.
  if (items.empty()) return {};
  if (items.size() == 1) return std::string(singleStart) + itemNameOf(items.front()) + std::string(singleEnd);
  return std::string(pluralStart) + itemNamesOf(items);
}

// The constructor sets just the kind, so the list and the level are filled in here; `conditions`
// stays untouched.
std::shared_ptr<VLSEConditions> madeWithDamageTypes(Kind kind, const std::vector<DnDDamageTypes>& damageTypes,
                                                    std::optional<std::int64_t> level) {
  auto effect = std::make_shared<VLSEConditions>(kind);
  effect->damageTypes = damageTypes;
  effect->level = level;
  return effect;
}

std::shared_ptr<VLSEConditions> madeWithConditions(Kind kind, const std::vector<DnDConditions>& conditions,
                                                   std::optional<std::int64_t> level) {
  auto effect = std::make_shared<VLSEConditions>(kind);
  effect->conditions = conditions;
  effect->level = level;
  return effect;
}

} // namespace

// Accepts any kind without a check; an unsupported one comes to light in `readable`, `isValid` or
// `isValidWith`.
VLSEConditions::VLSEConditions(DnDSpecialEffectType type) : type(type) {}

std::shared_ptr<VLSEConditions>
VLSEConditions::damageResistance(const std::vector<DnDDamageTypes>& damageResistance,
                                 std::optional<std::int64_t> level) {
  return madeWithDamageTypes(Kind::resistance, damageResistance, level);
}

std::shared_ptr<VLSEConditions>
VLSEConditions::damageVulnerability(const std::vector<DnDDamageTypes>& damageVulnerability,
                                    std::optional<std::int64_t> level) {
  return madeWithDamageTypes(Kind::vulnerability, damageVulnerability, level);
}

std::shared_ptr<VLSEConditions>
VLSEConditions::damageImmunity(const std::vector<DnDDamageTypes>& damageImmunity,
                               std::optional<std::int64_t> level) {
  return madeWithDamageTypes(Kind::immunity, damageImmunity, level);
}

std::shared_ptr<VLSEConditions>
VLSEConditions::conditionImmunity(const std::vector<DnDConditions>& conditionImmunity,
                                  std::optional<std::int64_t> level) {
  return madeWithConditions(Kind::conditionImmunity, conditionImmunity, level);
}

std::shared_ptr<VLSEConditions>
VLSEConditions::advantageAgainst(const std::vector<DnDConditions>& advantageAgainst,
                                 std::optional<std::int64_t> level) {
  return madeWithConditions(Kind::advantage, advantageAgainst, level);
}

std::shared_ptr<VLSEConditions>
VLSEConditions::disadvantageAgainst(const std::vector<DnDConditions>& disadvantageAgainst,
                                    std::optional<std::int64_t> level) {
  return madeWithConditions(Kind::disadvantage, disadvantageAgainst, level);
}

std::shared_ptr<VLSEConditions> VLSEConditions::apply(const std::vector<DnDConditions>& apply,
                                                      std::optional<std::int64_t> level) {
  return madeWithConditions(Kind::apply, apply, level);
}

std::shared_ptr<VLSEConditions> VLSEConditions::remove(const std::vector<DnDConditions>& remove,
                                                       std::optional<std::int64_t> level) {
  return madeWithConditions(Kind::remove, remove, level);
}

std::string VLSEConditions::readable() const {
  const KindRule* rule = ruleOf(type);
  if (!rule) return "❌ error";
  // Looks at the list this kind reads, so a resistance holding conditions but no damage types
  // still counts as empty.
  const bool listsNothing = rule->readsDamageTypes ? damageTypes.empty() : conditions.empty();
  if (listsNothing && rule->emptyListText) return std::string(*rule->emptyListText);
  // One item is named in the singular and several are listed. Resistance to fire at level 3 gives
  // "This special effect gives resistance against Fire damage @ level 3".
  const std::string items =
      rule->readsDamageTypes ? listedItems(damageTypes, " ", " damage", " the following damage types : ")
                             : listedItems(conditions, " the ", " condition", " the following conditions : ");
  return "This special effect" + std::string(rule->phrase) + items + levelSuffix(level);
}

VLSEValidity VLSEConditions::isValid() const {
  const KindRule* rule = ruleOf(type);
  // Lets through the three damage kinds and condition immunity. Advantage, disadvantage, apply and
  // remove have rows, yet they are refused here whatever they list.
  if (!rule || (type != Kind::conditionImmunity && !rule->readsDamageTypes))
    return {false, "❌ invalid resistance/condition type"};
  if (rule->readsDamageTypes) {
    if (damageTypes.empty()) return {false, "no damage type(s) selected"};
    return {true, std::nullopt};
  }
  if (conditions.empty()) return {false, "no condition(s) selected"};
  return {true, std::nullopt};
}

// Goes through the neighbours in order and returns the first refusal, so their order decides which
// message appears when several clash. A kind without a row is refused with no message, so callers
// cannot count on a text.
VLSEValidity VLSEConditions::isValidWith(const std::vector<std::shared_ptr<VLSEConditions>>& others) const {
  const KindRule* rule = ruleOf(type);
  if (!rule) return {false, std::nullopt};
  for (const auto& other : others) {
    if (!other) continue;
    const LevelClash clash = levelClash(level, other->level);
    // Two effects of one kind are rivals by level alone, whatever they list: resistance to fire
    // and resistance to cold at the same level are still refused. The `continue` keeps a same-kind
    // neighbour away from the opposite check below.
    if (other->type == type) {
      if (auto message = clashMessage(clash, rule->twoWithoutLevel, rule->twoAtSameLevel))
        return {false, std::move(message)};
      continue;
    }
    // `opposite` has to be tested before it is dereferenced. Effects whose levels do not clash may
    // touch the same condition, so they are passed over before the lists are compared.
    if (!rule->opposite || other->type != *rule->opposite || clash == LevelClash::none) continue;
    const auto shared = firstShared(other->conditions, conditions);
    // Opposites may stand together as long as their lists have no condition in common, such as
    // advantage against Blinded beside disadvantage against Prone.
    if (!shared) continue;
    // A clash of `none` was skipped above, so whatever is not `atSameLevel` takes the ending
    // without a level. Advantage and disadvantage that share Blinded at level 3 give "... the same
    // condition (Blinded) at the same level. Try adjusting the effects you already have".
    const std::string_view end =
        clash == LevelClash::atSameLevel ? rule->sharedEndAtSameLevel : rule->sharedEndWithoutLevel;
    return {false, std::string(rule->sharedStart) + itemNameOf(*shared) + std::string(end)};
  }
  return {true, std::nullopt};
}

} // namespace quorin
