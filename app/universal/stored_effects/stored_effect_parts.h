#pragma once

// Pieces that the writers of every effect kind share: a new record with its level and kind, a
// formula's abilities with their multipliers, and dice.

#include "app/store/velmora_model.h"
#include "framework/effects/vlse_formula.h"
#include "framework/models/vl_dice_roll.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// A new record on the view context; no level is stored as 0.
CustomPNSpecialEffectObject* newEffectRecord(std::optional<std::int64_t> level,
                                             std::optional<std::string> type);
/// The abilities a formula adds, each with its multiplier, as the record's `stats`.
void storeFormulaStats(CustomPNSpecialEffectObject& record, const quorin::VLSEFormula& formula);
void storeDice(CustomPNSpecialEffectObject& record,
               const std::vector<std::shared_ptr<quorin::VLDiceRoll>>& dice);

} // namespace velmora
