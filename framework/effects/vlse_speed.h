#pragma once

// A movement speed a feature sets or changes: a base speed in feet, a bonus or penalty in feet,
// or a speed equal to another of the character's speeds (a flying speed equal to the walking
// speed). The numbers are plain feet, without a formula.

#include "framework/effects/dnd_special_effect_type.h"
#include "framework/effects/vlse_protocol.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorin {

class VLSESpeed : public VLSEProtocol {
public:
  /// Which speed: `speed` (walking), `swim`, `fly`, `burrow`, `climb` or `hover`.
  DnDSpecialEffectType type;
  /// Base speed in feet.
  std::optional<std::int64_t> i1;
  /// Bonus (positive) or penalty (negative) in feet.
  std::optional<std::int64_t> i2;
  /// The speed this one equals.
  std::optional<DnDSpecialEffectType> s1;
  /// The effect holds only under circumstances the feature's description tells.
  bool hasSpecialCircumstances = false;
  /// Kept with the effect; no text shows it.
  std::optional<std::string> specialCircumstancesNote;

  explicit VLSESpeed(DnDSpecialEffectType type);
  /// A speed equal to another speed.
  VLSESpeed(DnDSpecialEffectType speedType, DnDSpecialEffectType sameAs, std::optional<std::int64_t> level,
            bool specialCircumstances, std::optional<std::string> note);

  // A base and/or bonus speed of one kind; a 0 is stored as none.
  static std::shared_ptr<VLSESpeed> speed(std::optional<std::int64_t> speed,
                                          std::optional<std::int64_t> bonus,
                                          std::optional<std::int64_t> level, bool specialCircumstances,
                                          std::optional<std::string> note);
  static std::shared_ptr<VLSESpeed> swim(std::optional<std::int64_t> swim, std::optional<std::int64_t> bonus,
                                         std::optional<std::int64_t> level, bool specialCircumstances,
                                         std::optional<std::string> note);
  static std::shared_ptr<VLSESpeed> fly(std::optional<std::int64_t> fly, std::optional<std::int64_t> bonus,
                                        std::optional<std::int64_t> level, bool specialCircumstances,
                                        std::optional<std::string> note);
  static std::shared_ptr<VLSESpeed> burrow(std::optional<std::int64_t> burrow,
                                           std::optional<std::int64_t> bonus,
                                           std::optional<std::int64_t> level, bool specialCircumstances,
                                           std::optional<std::string> note);
  static std::shared_ptr<VLSESpeed> climb(std::optional<std::int64_t> climb,
                                          std::optional<std::int64_t> bonus,
                                          std::optional<std::int64_t> level, bool specialCircumstances,
                                          std::optional<std::string> note);
  static std::shared_ptr<VLSESpeed> hover(std::optional<std::int64_t> hover,
                                          std::optional<std::int64_t> bonus,
                                          std::optional<std::int64_t> level, bool specialCircumstances,
                                          std::optional<std::string> note);

  /// 0 for a base speed, 1 for a bonus, 2 for a same-as speed, in that precedence; -1 (with a
  /// console line) when none is set.
  std::int64_t speedTypeIndex() const;
  /// "base", "bonus", "sameAs" by the same precedence; empty (with a console line) when none is set.
  std::string speedType() const;

  void setHasSpecialCircumstances(bool hasSpecialCircumstances, std::optional<std::string> note);

  /// "SPD 30 FT.", "SWM +10 FT.", "FLY = SPD"; "❌ error" when nothing readable is set.
  std::string condensed(bool includeLevel) const;
  /// "This special effect gives a base walking speed of 30 ft. @ level 3".
  std::string readable() const override;
  /// A base or bonus of a speed kind; a same-as speed carries neither and is refused too.
  VLSEValidity isValid() const;
  /// One effect per speed kind, or per kind and level when levelled.
  VLSEValidity isValidWith(const std::vector<std::shared_ptr<VLSESpeed>>& others) const;
};

/// The largest of the speeds that `type` effects of the list say they equal, looked up in
/// `values` (walking, climb, fly, hover, burrow, swim; a missing entry counts as none), with the
/// kind it came from; ties keep the earlier effect. None when no effect gives a value.
std::optional<std::pair<std::int64_t, DnDSpecialEffectType>>
getMaxValueFromSpeedEffects(const std::vector<std::shared_ptr<VLSESpeed>>& effects, DnDSpecialEffectType type,
                            const std::vector<std::optional<std::int64_t>>& values);

} // namespace quorin
