#pragma once

// A sheet alert in which the game master writes or edits one attack of a monster or character:
// name, attack kind, to-hit bonus, reach and range, targets, damage rolls and extra text. Each row
// opens a small prompt over the card; nothing reaches the caller until a save that passes the
// checks, and a refused save keeps every entry.

#include "framework/models/vl_dice_roll.h"
#include "framework/models/vl_monster_action.h"
#include "framework/rules/dnd_monster_attack_shape.h"
#include "framework/rules/dnd_monster_attack_type.h"
#include "platform/ui/forward.h"
#include "sheets/vle_content.h"
#include "sheets/vle_sheet_alert.h"
#include "sheets/vle_sheet_delegate.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

class NVLMonsterActionAlert : public vle::VLESheetAlert, public vle::VLESheetDelegate {
public:
  using Completion = std::function<void(const quorin::VLMonsterAction&)>;
  using Move = std::function<void()>;
  using RollCompletion = std::function<void(std::shared_ptr<quorin::VLDiceRoll>)>;

  /// The built alert, not shown; the caller owns it until `showUsing`. With both an action and a
  /// move callback the card offers "Move" between "Cancel" and "Done".
  static std::unique_ptr<NVLMonsterActionAlert> make(platform::ui::ViewController* parent,
                                                     std::optional<quorin::VLMonsterAction> action,
                                                     Completion completion, Move move);

  explicit NVLMonsterActionAlert(platform::graphics::Rect frame);

  std::optional<quorin::VLMonsterAction> previous;
  bool isEditing = false;
  std::string tempName;
  std::optional<quorin::DnDMonsterAttackType> tempAttackType;
  std::int64_t tempToHit = 0;
  std::string tempReach;
  quorin::DnDMonsterAttackShape tempTarget = quorin::DnDMonsterAttackShape::singleTarget;
  std::string tempRange;
  std::vector<std::shared_ptr<quorin::VLDiceRoll>> tempDamage;
  std::string tempExtraInfo;
  Completion completion;
  Move move;

  /// The bonuses the to-hit picker offers.
  static constexpr std::int64_t kLowestToHit = -100;
  static constexpr std::int64_t kHighestToHit = 100;
  /// Beyond these a roll could freeze the program; an imported action may hold such dice.
  static constexpr std::int64_t kMostDice = 10'000;
  static constexpr std::int64_t kMostFaces = 1'000'000;

  /// Copies `previous` into the working fields; its own description is not used.
  void loadPrevious();
  /// The action built from the working fields, or the reasons it cannot be saved (joined by "; ").
  std::pair<std::optional<quorin::VLMonsterAction>, std::optional<std::string>> currentAction() const;
  /// Row 6: "Damage" and the rolls' texts joined by " + ", or "❌ No damage".
  vle::VLEContent damageContent() const;
  /// Row 4: "Reach" and "Range" with their texts.
  vle::VLEKeyContent reachRangeContent() const;
  /// The dice picker when there is no roll yet, else the list of rolls (a press removes one).
  void editDamage();
  /// True when the action can be built; otherwise shows why over the parent.
  bool validate();
  /// Validates, answers, closes, then moves when asked and a move callback exists.
  void save(bool moving);

  void VLESheetUserInteractedWith(std::int64_t sheet, std::int64_t section, std::int64_t element,
                                  std::optional<std::int64_t> secondaryIndex) override;

  static constexpr const char* kNoAttackType = "No Attack Type";
  static constexpr const char* kErrorLead =
      "Please fix the following issues before saving this monster attack : ";

private:
  void addRows();
  void addButtons();
  void editName();
  void editAttackType();
  void editToHit();
  void editReachOrRange(std::int64_t which);
  void editExtraInfo();
  /// The dice picker with damage types, average damage and reset, over the parent; answers the
  /// built roll, or null when none was built.
  void pickDice(RollCompletion answer);
  void addDice(bool thenEditDamage);
  void showDamageList();
  void updateRow(std::int64_t element, vle::VLEContent content);
  void updateTypeRow();
  void updateToHitRow();
  void updateTargetRow();
  std::weak_ptr<platform::ui::ViewController> parent_;

public:
  /// Where prompts open: the parent while it lives, else null (the top-most screen).
  platform::ui::ViewController* parentOrTop() const;
};

} // namespace velmora
