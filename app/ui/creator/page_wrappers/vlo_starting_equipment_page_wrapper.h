#pragma once

// The starting-equipment page of the background and class creators. Each row is one option line,
// "(1) Longsword and (2) Dagger or (1) Simple Weapon(s)": built from the compendium's equipment in
// the option builder (choices, the items of each choice, their quantities) or typed freely, edited,
// removed or cleared. The list's status button holds the starting gold that may be taken instead:
// a fixed amount or a roll of dice times a multiplier, each prompt able to switch to the other.

#include "app/ui/creator/page_wrappers/vlo_list_subclass_delegate.h"
#include "framework/models/vl_dice.h"
#include "pages/vlo_list_pane.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorin_alert {
class QuorinAlert;
}

namespace velmora {

class VLOStartingEquipmentPageWrapper : public vlo::VLOListPaneDelegate,
                                        public std::enable_shared_from_this<VLOStartingEquipmentPageWrapper> {
public:
  /// The option lines, in display order.
  std::vector<std::string> startingEquipment;
  std::int64_t startingGoldMultiplier = 10;
  std::optional<quorin::VLDice> startingGoldRollDice;
  std::int64_t startingGold = 0;
  bool isRollingStartingGold = false;
  std::string creationName;
  std::string pageName;
  /// Whether the status button opens the starting-gold prompts.
  bool allowGoldEdit = true;
  /// The host, which owns the wrapper.
  VLOListSubclassDelegate* delegate = nullptr;

  /// The groups an item of a choice may name in place of one piece of equipment.
  static const std::vector<std::string>& specialGroups();
  /// The line of one option: each choice's items joined by " and ", the choices by " or ", empty
  /// choices left out; "❌ None" without items.
  static std::string optionLine(const std::vector<std::vector<std::string>>& choices);

  /// The option builder.
  void addOption();
  /// Asks before removing every line; nothing to ask without lines.
  void confirmClearAll();
  /// The free-text editor of the line; an emptied text keeps the line.
  void editOption(std::int64_t index);
  void removeOption(std::int64_t index);
  /// The fixed-amount prompt, or the roll prompt while the gold is rolled.
  void editStartingGold();
  /// "or Starting Gold : 15 gp", "or Starting Gold : 5d4 x 10 gp": the host's status text.
  std::string startingGoldText() const;

  std::optional<std::int64_t> VLOListPaneNumberOfItems(vlo::VLOListPane& pane) override;
  std::optional<vlo::VLOListPaneItem> VLOListPaneItemFor(vlo::VLOListPane& pane, std::int64_t index) override;
  void VLOListPanePressedFor(vlo::VLOListPane& pane, std::int64_t index) override;
  void VLOListPaneDetailPressedFor(vlo::VLOListPane& pane, std::int64_t index) override;
  void VLOListPaneStatusPressedFor(vlo::VLOListPane& pane) override;

private:
  struct OptionBuilder;

  platform::ui::ViewController* presenter() const;
  bool isLine(std::int64_t index) const;
  /// False, and the user told why, for a typed line the stored list cannot keep whole.
  bool isStorable(const std::string& line) const;
  void askCustomLine();
  void askChoiceCount(const std::shared_ptr<OptionBuilder>& builder);
  void chooseItems(const std::shared_ptr<OptionBuilder>& builder, std::size_t choice);
  void editQuantities(const std::shared_ptr<OptionBuilder>& builder, std::size_t choice,
                      std::vector<std::pair<std::string, std::int64_t>> items);
  void askFixedGold();
  void askGoldRoll();
  void listChanged(bool updateReview);
  void goldChanged();
};

} // namespace velmora
