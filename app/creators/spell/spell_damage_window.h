#pragma once

// The damage window of the spell creator: a new entry or an existing one, its three rows (dice,
// damage type, level) each opening a wheel over it, and its bottom icons (add or close; save,
// delete after asking, duplicate to higher slot levels). It changes no spell itself: it hands its
// choices to the handlers, which run on a later turn of the main queue.

#include "app/creators/spell/spell_damage_entries.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace platform::ui {
class ViewController;
}

namespace velmora {

struct SpellDamageHandlers {
  /// The new-entry window's checkmark.
  std::function<void(const SpellDamageChoice&)> add;
  /// The edit window's checkmark.
  std::function<void(const SpellDamageChoice&)> save;
  /// The edit window's trash, once confirmed.
  std::function<void()> remove;
  /// The duplicate window's checkmark, with the dice to add per level (none: no usable answer).
  std::function<void(const SpellDamageChoice&, std::optional<std::int64_t>)> duplicate;
};

/// Opens the window over `presenter` (the creator's navigation controller); `editing` selects the
/// edit window. A cantrip (`spellLevel` 0) chooses a character level, a levelled spell a slot level.
void openSpellDamageWindow(platform::ui::ViewController& presenter, const SpellDamageChoice& choice,
                           std::int64_t spellLevel, bool editing, SpellDamageHandlers handlers);

} // namespace velmora
