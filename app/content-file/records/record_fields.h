#pragma once

// What the records of home-made content share when they are filled from the store or handed to
// its writers: tag texts, texts the store may lack, and costs written as JSON numbers but stored as
// whole 32-bit numbers.

#include "app/content-file/records/dnd_import_dice.h"
#include "app/store/velmora_model.h"
#include "platform/foundation/expected.h"

#include <memory>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// The stored text, or none when it is absent or empty.
std::optional<std::string> presentText(const std::optional<std::string>& stored);

/// The tag names of a record's tag text (joined with "#####"); none without the text.
std::optional<std::vector<std::string>> tagNamesOf(const std::optional<std::string>& tags);

/// The whole part of a cost (cut toward zero); refused, naming `field`, when it is not a number or
/// does not fit the store's 32 bits.
platform::foundation::Expected<std::int64_t> wholeCost(std::string_view field, double value);

/// One record per stored damage roll, in the store's order.
std::vector<DnDImportDice> diceRecords(const std::vector<VLCDDice*>& stored);
/// One roll per record; none for no list.
std::vector<std::shared_ptr<quorin::VLDiceRoll>>
diceRolls(const std::optional<std::vector<DnDImportDice>>& records);

} // namespace velmora
