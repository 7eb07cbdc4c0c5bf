#pragma once

// How the quick-roll modal meets its host and its composer: the host's delegate (told of saving and
// closing), the data source that supplies a character's numbers, and what the composer asks of the
// modal that holds it.

#include "app/services/quick_rolls/vl_quick_roll_object.h"
#include "app/universal/classes/uvl_class.h"
#include "framework/rules/dnd_skills.h"
#include "framework/rules/dnd_stats.h"
#include "platform/graphics/color.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

/// The host screen of a quick-roll modal; observed, never owned.
class VLQuickRollAlertDelegate {
public:
  virtual ~VLQuickRollAlertDelegate() = default;
  /// The name prompt went up.
  virtual void quickRollWillSave() {}
  /// The modal started to close.
  virtual void quickRollWillDismiss() {}
  /// The modal's closing was handed to the host.
  virtual void quickRollDidDismiss() {}
};

/// The character whose numbers a quick roll uses; observed, never owned. Every answer may be absent.
class VLQuickRollAlertDataSource {
public:
  virtual ~VLQuickRollAlertDataSource() = default;
  /// Shows the saved rolls, after the modal has closed itself.
  virtual void showSavedRolls(VLQuickRollAlertDelegate* /*delegate*/) {}
  /// The colour of the roll's owner, which a saved roll keeps.
  virtual std::optional<platform::graphics::Color> rollOwnerColor() { return std::nullopt; }
  virtual std::vector<quorin::DnDStats> castingAbilities() { return {}; }
  virtual std::optional<std::int64_t> spellAttackBonus(quorin::DnDStats /*ability*/) { return std::nullopt; }
  virtual std::optional<std::int64_t> abilityModifier(quorin::DnDStats /*ability*/) { return std::nullopt; }
  virtual std::optional<std::int64_t> savingThrowModifier(quorin::DnDStats /*ability*/) {
    return std::nullopt;
  }
  virtual std::optional<std::int64_t> skillModifier(quorin::DnDSkills /*skill*/) { return std::nullopt; }
  virtual std::optional<std::int64_t> initiativeModifier() { return std::nullopt; }
  virtual std::optional<std::int64_t> characterLevel() { return std::nullopt; }
  virtual std::vector<std::pair<UVLClass, std::int64_t>> classes() { return {}; }
  virtual std::optional<std::int64_t> proficiencyBonus() { return std::nullopt; }
};

/// What the composer asks of the modal that holds it.
class VLQuickRollAlertViewDelegate {
public:
  using StatAnswer = std::function<void(std::optional<quorin::DnDStats>, std::optional<std::int64_t>)>;
  using SkillAnswer = std::function<void(std::optional<quorin::DnDSkills>, std::optional<std::int64_t>)>;
  using ClassLevelAnswer = std::function<void(std::optional<std::pair<std::int64_t, std::string>>)>;
  using SpellAttackAnswer =
      std::function<void(std::optional<std::pair<std::int64_t, std::optional<quorin::DnDStats>>>)>;

  virtual ~VLQuickRollAlertViewDelegate() = default;
  virtual void dismiss() = 0;
  /// Asks for a name and stores the roll.
  virtual void saveRollPrompt(const QuickRollObjects& objects) = 0;
  /// Closing the modal saves the roll.
  virtual bool updatesOnDismiss() const = 0;
  virtual VLQuickRollAlertDataSource* quickRollDataSource() const = 0;
  /// Closes the modal, then asks the data source to show the saved rolls.
  virtual void showSavedRolls() = 0;
  virtual void abilityModifierPrompt(StatAnswer completion) = 0;
  virtual void savingThrowPrompt(StatAnswer completion) = 0;
  virtual void skillModifierPrompt(SkillAnswer completion) = 0;
  virtual void classLevelPrompt(ClassLevelAnswer completion) = 0;
  virtual void spellAttackBonusPrompt(SpellAttackAnswer completion) = 0;
};

} // namespace velmora
