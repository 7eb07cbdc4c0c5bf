#pragma once

// The attack line of a monster's action in structured form ("Melee Weapon Attack: +4 to hit,
// reach 5 ft., one target. Hit: 5 (1d6 + 2) piercing damage."): the kind, the to-hit bonus, reach or
// range, the targets, the damage rolls and the text after the damage. It reads and writes that
// wording and rolls the attack and its damage.

#include "framework/models/vl_dice_roll.h"
#include "framework/rules/dnd_monster_attack_shape.h"
#include "framework/rules/dnd_monster_attack_type.h"
#include "platform/foundation/random_source.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

/// A plain value: every field is fixed at creation. The damage rolls are shared reference objects,
/// so a copy of an attack holds the same rolls.
class VLMonsterAttack {
public:
  /// One attack roll: the total, its text ("17 = 13 + 4") and whether the die showed 20 or 1.
  struct ToHitRoll {
    std::int64_t total = 0;
    std::string text;
    bool critical = false;
    bool fumble = false;
  };
  /// One roll of every damage entry: the sum and one text per entry in order ("9 = 2d6 + 2 ...").
  struct DamageRoll {
    std::int64_t total = 0;
    std::vector<std::string> texts;
  };
  struct BothRolls {
    ToHitRoll toHit;
    DamageRoll damage;
  };

  /// Stores the seven fields; a null damage entry holds no roll and is left out.
  VLMonsterAttack(DnDMonsterAttackType attackType, std::int64_t attackBonus, std::string reach,
                  std::string range, DnDMonsterAttackShape shape,
                  std::vector<std::shared_ptr<VLDiceRoll>> damage, std::string additionalDescription);

  /// Reads stat-block attack wording, "<Kind> [Weapon] Attack: <bonus> to hit, reach|range
  /// <distance>, <target>. Hit: <damage> [plus <damage> ...][more text]". None for fewer than three
  /// colon pieces or two comma parts, a kind that names no attack kind (logs "atkType failed cast: "
  /// and the kind) or an unreadable bonus (logs "atkBonus failed cast: " and the bonus part). Damage
  /// pieces that cannot be read are skipped one by one.
  static std::optional<VLMonsterAttack> fromString(std::string_view string);

  DnDMonsterAttackType attackType() const { return attackType_; }
  /// May be negative.
  std::int64_t attackBonus() const { return attackBonus_; }
  /// As written ("5 ft."); empty for a ranged attack.
  const std::string& reach() const { return reach_; }
  /// As written ("80/320 ft."); empty for a melee attack.
  const std::string& range() const { return range_; }
  DnDMonsterAttackShape shape() const { return shape_; }
  /// In the order of the text; each holds its dice, damage type and printed average.
  const std::vector<std::shared_ptr<VLDiceRoll>>& damage() const { return damage_; }
  /// The text after the damage (saving throws, conditions), or empty.
  const std::string& additionalDescription() const { return additionalDescription_; }

  /// The attack in stat-block wording: "Melee Weapon Attack: +4 to hit, reach 5 ft., single target.
  /// Hit: 5 (1d6 + 2 Piercing Damage)".
  std::string readable() const;

  /// A d20 plus the bonus; a natural 20 is critical, a natural 1 a fumble.
  ToHitRoll rollToHit(
      platform::foundation::RandomSource& source = platform::foundation::RandomSource::standard()) const;
  /// Every damage entry rolled once; a critical doubles the dice but not the flat number. The
  /// printed averages play no part.
  DamageRoll rollDamage(bool critical, platform::foundation::RandomSource& source =
                                           platform::foundation::RandomSource::standard()) const;
  /// The attack roll, then the damage, critical when the attack roll was.
  BothRolls
  rollBoth(platform::foundation::RandomSource& source = platform::foundation::RandomSource::standard()) const;

private:
  DnDMonsterAttackType attackType_;
  std::int64_t attackBonus_;
  std::string reach_;
  std::string range_;
  DnDMonsterAttackShape shape_;
  std::vector<std::shared_ptr<VLDiceRoll>> damage_;
  std::string additionalDescription_;
};

} // namespace quorin
