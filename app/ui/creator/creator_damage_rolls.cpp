#include "app/ui/creator/creator_damage_rolls.h"

#include "app/ui/dice_picker/quorin_dice_picker_alert.h"
#include "app/ui/screen.h"
#include "framework/rules/dnd_damage_types.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/view_controller.h"

#include <utility>

namespace velmora {

void editCreatorDamageRoll(platform::ui::ViewController& creator,
                           std::vector<std::shared_ptr<quorin::VLDiceRoll>>& rolls,
                           std::optional<std::size_t> index, std::function<void()> changed) {
  std::shared_ptr<quorin::VLDice> dice;
  std::optional<quorin::DnDDamageTypes> type = quorin::DnDDamageTypes::none;
  if (index && rolls[*index]) {
    dice = rolls[*index]->dice;
    type = rolls[*index]->type;
  }
  auto picker =
      QuorinDicePickerAlert::make(dice, type,
                                  [&rolls, self = creator.weak_from_this(), index,
                                   changed = std::move(changed)](std::shared_ptr<quorin::VLDiceRoll> roll) {
                                    laterWhileAlive(self, [&rolls, index, roll, changed] {
                                      if (!roll) return;
                                      if (index && *index < rolls.size()) {
                                        rolls[*index] = roll;
                                      } else {
                                        rolls.push_back(roll);
                                      }
                                      changed();
                                    });
                                  });
  quorin_alert::QuorinAlert::present(std::move(picker), creator.navigationController());
}

} // namespace velmora
