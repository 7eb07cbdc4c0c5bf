#pragma once

// The prompt of one option of the roll-table editor: its range, its result (with inline dice and
// object names) and its nested table, worked on apart from the editor's list and written into it
// only when accepted.

#include <cstdint>
#include <optional>

namespace velmora {

class VLSearchCreateRollTableAlert;

/// "Custom" for a new option starting at `firstRoll` (no `index`), "Edit" for the option at `index`.
void showOptionPrompt(VLSearchCreateRollTableAlert& editor, std::optional<std::int64_t> index,
                      std::int64_t firstRoll);

} // namespace velmora
