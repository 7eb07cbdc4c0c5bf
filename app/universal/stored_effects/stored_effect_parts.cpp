/*
 * Builds the parts of an effect record that do not depend on its kind. A writer first obtains a
 * record from the view context, then hangs ability flags and dice on it; nothing here saves the
 * context.
 */
#include "app/universal/stored_effects/stored_effect_parts.h"

#include "app/store/core_data_stack.h"
#include "app/store/stored_dice.h"
#include "app/store/stored_numbers.h"
#include "app/universal/stored_effects/stat_selections.h"
#include "platform/store/object_context.h"

namespace velmora {

CustomPNSpecialEffectObject* newEffectRecord(std::optional<std::int64_t> level,
                                             std::optional<std::string> type) {
  auto* record = CoreDataStack::persistentContainer().viewContext().insert<CustomPNSpecialEffectObject>();
  platform::foundation::checkSucceeded(record->setLevel(storedInt16(level.value_or(0))),
                                       "a clamped value or link of a new effect record");
  platform::foundation::checkSucceeded(record->setType(std::move(type)),
                                       "a clamped value or link of a new effect record");
  return record;
}

void storeFormulaStats(CustomPNSpecialEffectObject& record, const quorin::VLSEFormula& formula) {
  // A stat record is linked even when the formula names no abilities. Six entries in `m1Arr` are
  // taken by ability, any other count by position in `formula.stats`.
  platform::foundation::checkSucceeded(record.setStats(makeStatObject(formula.stats, formula.m1Arr)),
                                       "a clamped value or link of a new effect record");
}

void storeDice(CustomPNSpecialEffectObject& record,
               const std::vector<std::shared_ptr<quorin::VLDiceRoll>>& dice) {
  // Empty pointers are passed over, since the conversion needs an actual roll to dereference.
  for (const auto& roll : dice)
    if (roll)
      platform::foundation::checkSucceeded(record.addToDice(createCDDice(*roll)),
                                           "a clamped value or link of a new effect record");
}

} // namespace velmora
