#pragma once

// Which kinds of tile a DM screen shows, and the order of its list: folders first, then tiles by
// kind in the order of the filter, then by name. Each screen stores one flag per filterable kind;
// class tables have no flag and count as information tables.

#include "app/universal/content_kind/dnd_dm_screen_tile_type.h"
#include "platform/foundation/expected.h"

#include <cstdint>
#include <vector>

namespace velmora {

class Screen;
struct UVLDMScreenObject;

/// The nine kinds a screen can be limited to, in the order of its flags.
const std::vector<DnDDMScreenTileType>& filterableTileKinds();
/// The kind's position in `filterableTileKinds()`; a class table takes the information table's,
/// any other kind 100, after every listed one.
std::int64_t filterListPosition(DnDDMScreenTileType kind);

/// The screen's flags, one per filterable kind in list order.
std::vector<bool> tileKindFlags(const Screen& screen);
/// Sets the screen's flags from the first one on and saves the store. A list longer than the
/// filterable kinds changes nothing; a shorter one leaves the remaining flags as they are.
[[nodiscard]] platform::foundation::Status setTileKindFlags(Screen& screen, const std::vector<bool>& flags);
/// The kinds whose flag is on; every filterable kind when all flags agree.
std::vector<DnDDMScreenTileType> visibleTileKinds(const Screen& screen);

/// A folder always passes; a tile passes when its kind (an information table for a class table)
/// is selected. A tile whose kind cannot be told fails, with a console line.
bool passesTileKindFilter(const UVLDMScreenObject& entry, const std::vector<DnDDMScreenTileType>& selected);

/// Whether `first` goes before `second`: folders before tiles, tiles by filter position (a tile of
/// unknown kind after every listed kind), then by name in code-point order, reversed when
/// `alphaForward` is false. A strict weak order, so lists can be sorted with it.
bool dmScreenObjectPrecedes(const UVLDMScreenObject& first, const UVLDMScreenObject& second,
                            bool alphaForward);
/// Sorts stably in the order of `dmScreenObjectPrecedes`, reading each entry's kind and name once.
void sortDMScreenObjects(std::vector<UVLDMScreenObject>& entries, bool alphaForward);

} // namespace velmora
