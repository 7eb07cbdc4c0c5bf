#pragma once

// One component of a quick roll: its kind, the few numbers and texts that kind keeps, the roll
// group it is summed into and whether it is switched off; with the label and the number it adds
// to its group.

#include "app/services/quick_rolls/dnd_quick_roll_types.h"
#include "framework/models/vl_dice_roll.h"
#include "framework/rules/dnd_conditions.h"
#include "framework/rules/dnd_skills.h"
#include "framework/rules/dnd_stats.h"
#include "platform/foundation/random_source.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// A shared, mutable reference object: the composer's list, its rows and the result texts hold the
/// same component through `std::shared_ptr`. Which fields a kind uses is listed beside each field;
/// a field a kind needs but lacks makes its label and number absent, never a failure.
class VLQuickRollObject {
public:
  /// A level, bonus or modifier, or the index of the ability or skill the component is about.
  std::optional<std::int64_t> i1;
  /// The modifier of ability, skill and saving-throw components.
  std::optional<std::int64_t> i2;
  /// The dice of a dice component.
  std::shared_ptr<quorin::VLDiceRoll> d1;
  /// Scales the component's number (the composer writes 1.0).
  std::optional<double> m1;
  /// The conditions of a condition component.
  std::optional<std::vector<std::string>> stArr1;
  /// The class name of a class-level component.
  std::optional<std::string> s1;
  /// A character level counts only when true; a condition component applies (true) or removes.
  std::optional<bool> b1;
  /// The roll group, 0 or 1.
  std::int64_t objIndex = 0;
  /// Left out of every sum.
  bool isOff = false;
  /// Without a kind the component is ignored by sums and by saving.
  std::optional<DnDQuickRollTypes> type;

  VLQuickRollObject() = default;
  /// A condition component of the conditions' capitalised names, applying or removing them.
  VLQuickRollObject(const std::vector<quorin::DnDConditions>& conditions, bool apply);
  VLQuickRollObject(const VLQuickRollObject&) = delete;
  VLQuickRollObject& operator=(const VLQuickRollObject&) = delete;

  /// A new component of `kind` in roll group `objIndex`, every other field absent.
  static std::shared_ptr<VLQuickRollObject> make(DnDQuickRollTypes kind, std::int64_t objIndex = 0);

  bool isKind(DnDQuickRollTypes kind) const { return type && *type == kind; }

  /// How the component reads in a breakdown ("STR Mod", "Char. Level (2.0X)", "4d6 + 3"); absent
  /// for kinds that add nothing and when a needed field is missing. A critical doubles the dice.
  std::optional<std::string> label(bool isCritical) const;
  /// The number the component adds to its group; dice and d20s are rolled from `source`. A
  /// critical doubles the dice count; the multiplier scales levels, bonuses and modifiers.
  std::optional<std::int64_t>
  value(bool isCritical,
        platform::foundation::RandomSource& source = platform::foundation::RandomSource::standard()) const;
};

using QuickRollObjects = std::vector<std::shared_ptr<VLQuickRollObject>>;

/// The ability of an index 0 (strength) to 5 (charisma); none for any other index.
std::optional<quorin::DnDStats> statAtIndex(std::optional<std::int64_t> index);
/// The skill of an index 0 (acrobatics) to 17 (survival); none for any other index.
std::optional<quorin::DnDSkills> skillAtIndex(std::optional<std::int64_t> index);
/// The multiplier as the label writes it: "2.0X", "0.5X".
std::string multiplierText(double multiplier);

} // namespace velmora
