/*
 * Turns one line of stat-block attack wording into a VLMonsterAttack, writes an attack back as
 * text and rolls it. fromString cuts the line at colons, then the middle piece at commas, and
 * hands the pieces to small helpers. Those report unreadable text as nullopt or nullptr, and
 * fromString decides whether that ends the parse or only drops one damage piece. The constructor
 * removes null rolls, which is why readable and rollDamage follow the pointers without a check.
 */
#include "framework/models/vl_monster_attack.h"

#include "framework/models/dnd_dice.h"
#include "framework/support/saturating_math.h"
#include "framework/support/stat_block_text.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/decimal_text.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"

#include <array>
#include <utility>

namespace quorin {

using platform::foundation::RandomSource;
using namespace stat_block_text;

namespace {

struct MarkedFace {
  std::int64_t face;
  std::string_view text;
};

// Natural 1 and natural 20 are shown with a sign before the number.
constexpr std::array<MarkedFace, 2> kMarkedFaces{{
    {1, "\u2620\uFE0F 1"},
    {20, "\U0001F389 20"},
}};

// Serves as the highest face of the die in rollToHit and as the face that makes a hit critical, so
// a change affects both.
constexpr std::int64_t kCriticalFace = 20;

std::string faceText(std::int64_t face) {
  for (const MarkedFace& marked : kMarkedFaces) {
    if (marked.face == face) return std::string(marked.text);
  }
  return std::to_string(face);
}

/// The words before "Attack:" without "Weapon Attack" and " Attack" ("Melee Weapon Attack" → "Melee").
/// Both removals match letter case, so "melee weapon attack" stays whole and names no kind.
std::string kindText(std::string_view firstPiece) {
  return trimmed(removingAll(removingAll(firstPiece, "Weapon Attack"), " Attack"));
}

// " +6 to hit" gives 6 and " -1 to hit" gives -1. Other words beside the number, as in "4 or 5",
// or a number beyond 64 bits give nullopt.
std::optional<std::int64_t> bonusFrom(std::string_view bonusPart) {
  return platform::foundation::parseInteger(trimmed(removingFirst(bonusPart, "to hit")));
}

struct Distance {
  std::string reach;
  std::string range;
};

/// A part that mentions "range" anywhere is a range, even "reach 5 ft. or range 20/60 ft.".
Distance distanceFrom(std::string_view part) {
  if (contains(part, "range")) return {"", trimmed(removingAll(part, "range"))};
  return {trimmed(removingAll(part, "reach")), ""};
}

// Searches the whole line, so "one creature." in the text after the damage also makes a single
// target. The full stop belongs to the phrase; "one or two targets." matches neither.
DnDMonsterAttackShape shapeOf(std::string_view text) {
  const bool single = contains(text, "one target.") || contains(text, "one creature.");
  return single ? DnDMonsterAttackShape::singleTarget : DnDMonsterAttackShape::multiTarget;
}

std::optional<DnDDamageTypes> damageTypeFrom(const std::vector<std::string>& fields, std::size_t position) {
  // A missing word yields no type, which drops the piece, instead of a read past the end of
  // fields.
  if (fields.size() <= position) return std::nullopt;
  return DnDDamageTypes::actions().getDamageTypeFrom(fields[position]);
}

/// "7 (2d6 + 3) fire": the printed average, the dice and the type.
std::shared_ptr<VLDiceRoll> averagedDamageFrom(std::string_view piece) {
  using platform::foundation::replacingOccurrences;
  // Both bracket edges become the same mark so that one split yields three fields: "7 (2d6 + 3)
  // fire" turns into "7##2d6 + 3##fire", then "7", "2d6 + 3" and "fire".
  const std::vector<std::string> fields = platform::foundation::split(
      replacingOccurrences(replacingOccurrences(piece, " (", "##"), ") ", "##"), "##");
  const auto average = platform::foundation::parseInteger(fields[0]);
  if (!average || fields.size() < 2) return nullptr;
  std::shared_ptr<VLDice> dice = DnDDice::actions().getDiceFrom(fields[1]);
  if (!dice) return nullptr;
  const auto type = damageTypeFrom(fields, 2);
  if (!type) return nullptr;
  return std::make_shared<VLDiceRoll>(std::move(dice), *type, *average);
}

/// "1 piercing": a fixed amount and the type.
std::shared_ptr<VLDiceRoll> fixedDamageFrom(std::string_view piece) {
  const std::vector<std::string> fields = platform::foundation::split(piece, " ");
  const auto amount = platform::foundation::parseInteger(fields[0]);
  if (!amount) return nullptr;
  const auto type = damageTypeFrom(fields, 1);
  if (!type) return nullptr;
  // "1 piercing" becomes zero dice with a flat 1 and an average of 1, so a critical, which doubles
  // only dice, still gives 1.
  return std::make_shared<VLDiceRoll>(std::make_shared<VLDice>(0, 0, *amount), *type, *amount);
}

std::shared_ptr<VLDiceRoll> damageFrom(std::string_view piece) {
  if (contains(piece, "(") && contains(piece, ")")) return averagedDamageFrom(piece);
  return fixedDamageFrom(piece);
}

/// The damage pieces of a damage clause without its " damage" words.
std::vector<std::string> damagePieces(std::string_view clause) {
  const std::string withoutWord = removingAll(clause, " damage");
  if (!contains(withoutWord, " plus ")) return {withoutWord};
  std::vector<std::string> pieces = platform::foundation::split(withoutWord, " plus ");
  for (std::string& piece : pieces)
    piece = trimmed(piece);
  return pieces;
}

/// The text after "Hit:" up to its first full stop and first comma.
std::string damageClause(std::string_view hitText) {
  // Cutting twice ends the clause at whichever mark comes first.
  return textBefore(textBefore(trimmed(hitText), "."), ",");
}

// Needs the clause as damageClause cut it, " damage" included, because it is found in hitText by
// its text. What follows keeps its leading mark, as in ". The target ignites."
std::string additionalText(std::string_view hitText, std::string_view clause) {
  std::string rest = trimmed(removingFirst(hitText, clause));
  // The full stop that closed the damage alone is no further text.
  if (rest == ".") rest.clear();
  return rest;
}

std::vector<std::shared_ptr<VLDiceRoll>> withoutNullRolls(std::vector<std::shared_ptr<VLDiceRoll>> rolls) {
  std::erase(rolls, nullptr);
  return rolls;
}

} // namespace

VLMonsterAttack::VLMonsterAttack(DnDMonsterAttackType attackType, std::int64_t attackBonus, std::string reach,
                                 std::string range, DnDMonsterAttackShape shape,
                                 std::vector<std::shared_ptr<VLDiceRoll>> damage,
                                 std::string additionalDescription)
    : attackType_(attackType), attackBonus_(attackBonus), reach_(std::move(reach)), range_(std::move(range)),
      shape_(shape), damage_(withoutNullRolls(std::move(damage))),
      additionalDescription_(std::move(additionalDescription)) {}

std::optional<VLMonsterAttack> VLMonsterAttack::fromString(std::string_view string) {
  const std::vector<std::string> pieces = platform::foundation::split(string, ":");
  const std::string kind = kindText(pieces[0]);
  const auto attackType = DnDMonsterAttackType::actions().getAttackTypeFrom(kind);
  // The size checks come before kind and bonus are judged, so a line with too few pieces is
  // refused without a log entry. They also guard the reads of parts[1] and pieces[2].
  if (pieces.size() < 3) return std::nullopt;
  const std::vector<std::string> parts = platform::foundation::split(pieces[1], ",");
  if (parts.size() < 2) return std::nullopt;
  const auto bonus = bonusFrom(parts[0]);
  Distance distance = distanceFrom(parts[1]);
  // Judged before the bonus, so a line with both unreadable logs only the kind.
  if (!attackType) {
    platform::foundation::log("atkType failed cast: " + kind);
    return std::nullopt;
  }
  if (!bonus) {
    platform::foundation::log("atkBonus failed cast: " + parts[0]);
    return std::nullopt;
  }
  const std::string clause = damageClause(pieces[2]);
  std::vector<std::shared_ptr<VLDiceRoll>> damage;
  for (const std::string& piece : damagePieces(clause)) {
    // The attack survives an unreadable piece, even if no damage is left: "4d6 fire" is dropped
    // because "4d6" is no integer.
    if (auto roll = damageFrom(piece)) damage.push_back(std::move(roll));
  }
  return VLMonsterAttack(*attackType, *bonus, std::move(distance.reach), std::move(distance.range),
                         shapeOf(string), std::move(damage), additionalText(pieces[2], clause));
}

std::string VLMonsterAttack::readable() const {
  const bool namesWeapon =
      attackType_ == DnDMonsterAttackType::melee || attackType_ == DnDMonsterAttackType::ranged;
  std::vector<std::string> parts{attackType_.proper() + (namesWeapon ? " Weapon" : "") +
                                 " Attack: " + signedText(attackBonus_) + " to hit"};
  if (!reach_.empty()) parts.push_back("reach " + reach_);
  if (!range_.empty()) parts.push_back("range " + range_);
  std::vector<std::string> damageTexts;
  for (const auto& roll : damage_)
    damageTexts.push_back(roll->standardDamageReadable());
  // Shape and hit text form one part because a full stop, not the joining comma, stands between
  // them.
  std::string hit = shape_.proper() + ". Hit: " + joinedText(damageTexts, " + ");
  if (!additionalDescription_.empty()) hit += (damageTexts.empty() ? "" : " ") + additionalDescription_;
  parts.push_back(std::move(hit));
  return joinedText(parts, ", ");
}

VLMonsterAttack::ToHitRoll VLMonsterAttack::rollToHit(RandomSource& source) const {
  const std::int64_t face = source.uniformInRange(1, kCriticalFace);
  // A bonus read from text can be as large as 64 bits allow, so the sum stops at the limit instead
  // of overflowing.
  const std::int64_t total = saturatingAdd(face, attackBonus_);
  std::string text = std::to_string(total) + " = " + faceText(face) + " + " + std::to_string(attackBonus_);
  // Judged by the face, not the total: a 20 with a bonus of -2 totals 18 and is still critical.
  return {total, std::move(text), face == kCriticalFace, face == 1};
}

VLMonsterAttack::DamageRoll VLMonsterAttack::rollDamage(bool critical, RandomSource& source) const {
  DamageRoll result;
  for (const auto& roll : damage_) {
    // The same flag picks the value here and its text below, so the two agree: 2d6 + 3 is rolled
    // and written as 4d6 + 3 on a critical.
    const std::int64_t value = critical ? roll->dice->critical(source) : roll->dice->roll(source);
    result.total = saturatingAdd(result.total, value);
    result.texts.push_back(std::to_string(value) + " = " +
                           (critical ? roll->readableCritical() : roll->readable()));
  }
  return result;
}

VLMonsterAttack::BothRolls VLMonsterAttack::rollBoth(RandomSource& source) const {
  // The attack die must be drawn first, because its critical flag decides how many damage dice
  // follow.
  ToHitRoll toHit = rollToHit(source);
  DamageRoll damage = rollDamage(toHit.critical, source);
  return {std::move(toHit), std::move(damage)};
}

} // namespace quorin
