/*
 * Builds movement speed effects, words them as short and long texts, checks them and finds the
 * largest speed they refer to. One table ties a speed kind to its wordings and to its place in a
 * list of values, and a kind without a row there is treated as not being a speed. The named
 * factories share a helper that drops zeros, but the fields are public, so the methods can meet
 * them in other combinations. When several are set, the condensed text puts the base number first
 * and the readable text the same-as kind.
 */
#include "framework/effects/vlse_speed.h"

#include "framework/support/text_helpers.h"
#include "platform/foundation/log.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace quorin {

namespace {

// Links one speed kind to what the texts and the value lookup need. The views point at string
// literals, so they stay valid for the whole run.
struct SpeedEffectRow {
  DnDSpecialEffectType::Case kind;
  // Stands on either side of a condensed same-as text, as in "FLY = BUR".
  std::string_view tag;
  /// In the base and bonus sentences.
  std::string_view phrase;
  /// In the same-as sentence.
  std::string_view sameAsName;
  /// Position in a creature's list of speeds.
  std::size_t valueIndex;
};

// The row order carries no meaning, since rows are found by kind. The last column does: swimming
// is the second row but reads entry 5 of the values passed to getMaxValueFromSpeedEffects, so it
// must follow the order of that list.
constexpr std::array<SpeedEffectRow, 6> kSpeedEffectRows{{
    {DnDSpecialEffectType::speed, "SPD", "walking speed", "walking speed", 0},
    {DnDSpecialEffectType::swim, "SWM", "swimming speed", "swimming speed", 5},
    {DnDSpecialEffectType::fly, "FLY", "flying speed", "flying speed", 2},
    {DnDSpecialEffectType::burrow, "BUR", "burrowing speed", "burrow speed", 4},
    {DnDSpecialEffectType::climb, "CLB", "climbing speed", "climbing speed", 1},
    {DnDSpecialEffectType::hover, "HOV", "hovering speed", "hover speed", 3},
}};

// Starts with a space because it is appended directly to a finished text.
constexpr std::string_view kCircumstances =
    " (if special circumstances specified in the feature description are met)";
constexpr std::string_view kNoValuesLine = "VLSESpeed speedType no valid values";

// Takes an optional so that both `type` and the possibly empty `s1` can be passed as they are.
// Null means either no kind or a kind that is not a speed; otherwise the pointer leads into the
// constant table and never expires.
const SpeedEffectRow* speedEffectRowOf(std::optional<DnDSpecialEffectType> kind) {
  if (!kind) return nullptr;
  const auto found = std::find_if(kSpeedEffectRows.begin(), kSpeedEffectRows.end(),
                                  [kind](const SpeedEffectRow& row) { return row.kind == kind->value(); });
  return found == kSpeedEffectRows.end() ? nullptr : &*found;
}

// An empty optional does not compare equal to 0, so it passes through unchanged, as does a
// negative penalty.
std::optional<std::int64_t> nonZero(std::optional<std::int64_t> value) {
  if (value == 0) return std::nullopt;
  return value;
}

// Base and bonus are stored independently: 30 and 10 keep both, while 0 and 5 leave `i1` empty,
// which makes the effect count as a bonus. `s1` is never set here, so a same-as speed needs the
// five-argument constructor.
std::shared_ptr<VLSESpeed> baseOrBonus(DnDSpecialEffectType kind, std::optional<std::int64_t> base,
                                       std::optional<std::int64_t> bonus, std::optional<std::int64_t> level,
                                       bool specialCircumstances, std::optional<std::string> note) {
  auto effect = std::make_shared<VLSESpeed>(kind);
  effect->i1 = nonZero(base);
  effect->i2 = nonZero(bonus);
  effect->level = level;
  effect->setHasSpecialCircumstances(specialCircumstances, std::move(note));
  return effect;
}

} // namespace

VLSESpeed::VLSESpeed(DnDSpecialEffectType type) : type(type) {}

// Leaves `i1` and `i2` empty, so speedTypeIndex gives 2 until one of them is set.
VLSESpeed::VLSESpeed(DnDSpecialEffectType speedType, DnDSpecialEffectType sameAs,
                     std::optional<std::int64_t> level, bool specialCircumstances,
                     std::optional<std::string> note)
    : VLSEProtocol(level), type(speedType), s1(sameAs), hasSpecialCircumstances(specialCircumstances),
      specialCircumstancesNote(std::move(note)) {}

// The six factories differ only in the kind they pass on. Within each, the first parameter hides
// the function's own name and means the base speed in feet.
std::shared_ptr<VLSESpeed> VLSESpeed::speed(std::optional<std::int64_t> speed,
                                            std::optional<std::int64_t> bonus,
                                            std::optional<std::int64_t> level, bool specialCircumstances,
                                            std::optional<std::string> note) {
  return baseOrBonus(DnDSpecialEffectType::speed, speed, bonus, level, specialCircumstances, std::move(note));
}

std::shared_ptr<VLSESpeed> VLSESpeed::swim(std::optional<std::int64_t> swim,
                                           std::optional<std::int64_t> bonus,
                                           std::optional<std::int64_t> level, bool specialCircumstances,
                                           std::optional<std::string> note) {
  return baseOrBonus(DnDSpecialEffectType::swim, swim, bonus, level, specialCircumstances, std::move(note));
}

std::shared_ptr<VLSESpeed> VLSESpeed::fly(std::optional<std::int64_t> fly, std::optional<std::int64_t> bonus,
                                          std::optional<std::int64_t> level, bool specialCircumstances,
                                          std::optional<std::string> note) {
  return baseOrBonus(DnDSpecialEffectType::fly, fly, bonus, level, specialCircumstances, std::move(note));
}

std::shared_ptr<VLSESpeed> VLSESpeed::burrow(std::optional<std::int64_t> burrow,
                                             std::optional<std::int64_t> bonus,
                                             std::optional<std::int64_t> level, bool specialCircumstances,
                                             std::optional<std::string> note) {
  return baseOrBonus(DnDSpecialEffectType::burrow, burrow, bonus, level, specialCircumstances,
                     std::move(note));
}

std::shared_ptr<VLSESpeed> VLSESpeed::climb(std::optional<std::int64_t> climb,
                                            std::optional<std::int64_t> bonus,
                                            std::optional<std::int64_t> level, bool specialCircumstances,
                                            std::optional<std::string> note) {
  return baseOrBonus(DnDSpecialEffectType::climb, climb, bonus, level, specialCircumstances, std::move(note));
}

std::shared_ptr<VLSESpeed> VLSESpeed::hover(std::optional<std::int64_t> hover,
                                            std::optional<std::int64_t> bonus,
                                            std::optional<std::int64_t> level, bool specialCircumstances,
                                            std::optional<std::string> note) {
  return baseOrBonus(DnDSpecialEffectType::hover, hover, bonus, level, specialCircumstances, std::move(note));
}

// Tests whether a field is present, not its value, so a base of 0 assigned directly still gives 0
// here.
std::int64_t VLSESpeed::speedTypeIndex() const {
  if (i1) return 0;
  if (i2) return 1;
  if (s1) return 2;
  platform::foundation::log(kNoValuesLine);
  return -1;
}

std::string VLSESpeed::speedType() const {
  static constexpr std::array<std::string_view, 3> kNames{{"base", "bonus", "sameAs"}};
  const std::int64_t index = speedTypeIndex();
  // Must come before the lookup: -1 cast to an unsigned index would point far outside the array.
  if (index < 0) return {};
  return std::string(kNames[static_cast<std::size_t>(index)]);
}

// Replaces flag and note together, so passing no note erases an earlier one. A note given with a
// false flag is still kept.
void VLSESpeed::setHasSpecialCircumstances(bool hasSpecialCircumstances, std::optional<std::string> note) {
  this->hasSpecialCircumstances = hasSpecialCircumstances;
  specialCircumstancesNote = std::move(note);
}

std::string VLSESpeed::condensed(bool includeLevel) const {
  const SpeedEffectRow* row = speedEffectRowOf(type);
  if (!row) return "❌ error";
  std::string text(row->tag);
  // Base, then bonus, then same-as, the precedence of speedTypeIndex, but written out here so that
  // an effect with nothing set logs nothing.
  if (i1) {
    text += " " + std::to_string(*i1) + " FT.";
  } else if (i2) {
    text += " " + signedText(*i2) + " FT.";
  } else {
    // Covers both an empty `s1` and one naming a kind outside the table, since the lookup gives
    // null for either.
    const SpeedEffectRow* sameAs = speedEffectRowOf(s1);
    if (!sameAs) return "❌ error";
    text += " = " + std::string(sameAs->tag);
  }
  if (includeLevel) text += levelSuffix(level);
  if (hasSpecialCircumstances) text += kCircumstances;
  return text;
}

std::string VLSESpeed::readable() const {
  std::string text = "This special effect";
  const SpeedEffectRow* row = speedEffectRowOf(type);
  // Looked at before the numbers, so a same-as kind hides any base or bonus also set.
  if (s1) {
    const SpeedEffectRow* sameAs = speedEffectRowOf(s1);
    if (!row || !sameAs) return "❌ error";
    text +=
        " gives you a " + std::string(row->sameAsName) + " equal to your " + std::string(sameAs->sameAsName);
  } else {
    if (!row) return "❌ Invalid special effect type";
    // A base that is present is chosen even when it is 0, so base 0 with bonus 5 ends in the
    // non-zero message instead of falling back to the bonus.
    const std::optional<std::int64_t> feet = i1 ? i1 : i2;
    if (!feet) return "❌ Please enter a bonus or base value.";
    if (*feet == 0) return "❌ Please enter a non-zero value.";
    const std::string phrase(row->phrase);
    if (i1) {
      text += " gives a base " + phrase + " of " + std::to_string(*i1) + " ft.";
    } else {
      // Zero has already been turned away, so `< 1` picks out exactly the negatives: -10 reads
      // "applies a -10 ft. swimming speed penalty".
      text += " applies a " + signedText(*i2) + " ft. " + phrase + (*i2 < 1 ? " penalty" : " bonus");
    }
  }
  text += levelSuffix(level);
  if (hasSpecialCircumstances) text += kCircumstances;
  return text;
}

VLSEValidity VLSESpeed::isValid() const {
  // Comes first, so an effect lacking both a number and a speed kind is reported for the number.
  if (!i1 && !i2) return {false, "No valid speed constant"};
  if (!speedEffectRowOf(type)) return {false, "Invalid speed type"};
  return {true, std::nullopt};
}

VLSEValidity VLSESpeed::isValidWith(const std::vector<std::shared_ptr<VLSESpeed>>& others) const {
  // Without a level the kind may stand only once; with one, once per level.
  const bool clashes = std::any_of(others.begin(), others.end(), [this](const auto& other) {
    // Null entries are passed over. Entries are not compared by identity, so an effect that is
    // itself in the list clashes with itself.
    if (!other || other->type != type) return false;
    // A levelled effect does not clash with one that has no level, since an empty optional differs
    // from 5. The reverse does clash, so the answer depends on which of the two is being checked.
    return !level || other->level == level;
  });
  if (!clashes) return {true, std::nullopt};
  if (!level) {
    return {false,
            "You already have a movement speed special effect of that type. Try adjusting the one you have."};
  }
  return {false,
          "You already have a movement speed special effect of that type and level. Try adjusting the one "
          "you have."};
}

std::optional<std::pair<std::int64_t, DnDSpecialEffectType>>
getMaxValueFromSpeedEffects(const std::vector<std::shared_ptr<VLSESpeed>>& effects, DnDSpecialEffectType type,
                            const std::vector<std::optional<std::int64_t>>& values) {
  std::optional<std::pair<std::int64_t, DnDSpecialEffectType>> best;
  for (const auto& effect : effects) {
    // Besides nulls and other kinds, this drops effects without a same-as kind and those equal to
    // their own kind, which would only refer back to the speed being worked out.
    if (!effect || effect->type != type || !effect->s1 || *effect->s1 == type) continue;
    const SpeedEffectRow* sameAs = speedEffectRowOf(effect->s1);
    // The list may be shorter than six entries; the bounds test keeps the read below inside it.
    if (!sameAs || sameAs->valueIndex >= values.size()) continue;
    const std::optional<std::int64_t> value = values[sameAs->valueIndex];
    if (!value) continue;
    // Strictly greater, so an equal later value does not replace the earlier one. With 10 for
    // burrow and then 40 for swim, the result ends as 40 and swim.
    if (!best || *value > best->first) best.emplace(*value, *effect->s1);
  }
  return best;
}

} // namespace quorin
