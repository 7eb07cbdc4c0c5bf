#pragma once

// The kinds of mundane gear. Nothing stores it, so it has no raw value and no case list.

#include <cstdint>

namespace quorin {

enum class DnDItemType : std::uint8_t { adventuringGear, equipmentPack, tool, transportation, tradeGoods };

} // namespace quorin
