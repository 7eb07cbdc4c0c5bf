#pragma once

// Dice rolls in the store: a roll becomes one `VLCDDice` record and comes back from it.

#include "app/store/velmora_model.h"
#include "framework/models/vl_dice.h"
#include "framework/models/vl_dice_roll.h"

#include <memory>

namespace velmora {

/// A new record on the view context holding every field of `roll`; not linked, not saved. Whole numbers
/// that do not fit the record's 16 bits are stored as 0; a missing one is stored as the smallest
/// 16-bit number.
VLCDDice* createCDDice(const quorin::VLDiceRoll& roll);
/// A new record holding only the dice's count, faces and base, stored as a roll's are; the other
/// fields keep the record's defaults.
VLCDDice* createCDDice(const quorin::VLDice& dice);

/// The roll a record holds; none only without a record. An unknown damage type reads as `none`.
std::shared_ptr<quorin::VLDiceRoll> getDiceRollFrom(const VLCDDice* cdDice);

} // namespace velmora
