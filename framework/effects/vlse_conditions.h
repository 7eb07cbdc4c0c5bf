#pragma once

// A feature's grant about conditions and damage types: resistance, vulnerability or immunity to
// damage types, immunity to conditions, advantage or disadvantage against conditions, and the
// application or removal of conditions.

#include "framework/effects/dnd_special_effect_type.h"
#include "framework/effects/vlse_protocol.h"
#include "framework/rules/dnd_conditions.h"
#include "framework/rules/dnd_damage_types.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorin {

class VLSEConditions : public VLSEProtocol {
public:
  /// `resistance`, `vulnerability` or `immunity` (read `damageTypes`); `conditionImmunity`,
  /// `advantage`, `disadvantage`, `apply` or `remove` (read `conditions`).
  DnDSpecialEffectType type;
  std::vector<DnDConditions> conditions;
  std::vector<DnDDamageTypes> damageTypes;

  explicit VLSEConditions(DnDSpecialEffectType type);

  static std::shared_ptr<VLSEConditions> damageResistance(const std::vector<DnDDamageTypes>& damageResistance,
                                                          std::optional<std::int64_t> level);
  static std::shared_ptr<VLSEConditions>
  damageVulnerability(const std::vector<DnDDamageTypes>& damageVulnerability,
                      std::optional<std::int64_t> level);
  static std::shared_ptr<VLSEConditions> damageImmunity(const std::vector<DnDDamageTypes>& damageImmunity,
                                                        std::optional<std::int64_t> level);
  static std::shared_ptr<VLSEConditions>
  conditionImmunity(const std::vector<DnDConditions>& conditionImmunity, std::optional<std::int64_t> level);
  static std::shared_ptr<VLSEConditions> advantageAgainst(const std::vector<DnDConditions>& advantageAgainst,
                                                          std::optional<std::int64_t> level);
  static std::shared_ptr<VLSEConditions>
  disadvantageAgainst(const std::vector<DnDConditions>& disadvantageAgainst,
                      std::optional<std::int64_t> level);
  static std::shared_ptr<VLSEConditions> apply(const std::vector<DnDConditions>& apply,
                                               std::optional<std::int64_t> level);
  static std::shared_ptr<VLSEConditions> remove(const std::vector<DnDConditions>& remove,
                                                std::optional<std::int64_t> level);

  std::string readable() const override;
  /// Only the four resistance and immunity kinds can be valid, and only with something listed.
  VLSEValidity isValid() const;
  /// One effect of a kind per level; opposite kinds (advantage and disadvantage, apply and remove)
  /// may not touch the same condition at the same level. (false, none) for a kind this class does
  /// not use. The effect's own lists are not checked.
  VLSEValidity isValidWith(const std::vector<std::shared_ptr<VLSEConditions>>& others) const;
};

} // namespace quorin
