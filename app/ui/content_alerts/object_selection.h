#pragma once

// A plain search alert turned into a chooser or a browser of content items of any kind, and the
// loaders that turn the rows a user marked into content items of one kind. None of these creates
// or shows an alert: the caller makes a `VLSearchAlert`, calls one of them, may set a title and
// shows it. Every row position refers to the list given, whatever the search text.

#include "app/ui/cards/content_card_presenter.h"
#include "app/universal/deities/uvl_deity.h"
#include "app/universal/equipment/uvl_equipment.h"
#include "app/universal/invocations/uvl_eldritch_invocation.h"
#include "app/universal/languages/uvl_language.h"
#include "app/universal/monsters/monster_lists.h"
#include "app/universal/spells/uvl_spell.h"
#include "framework/ui/vl_search_alert.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace velmora {

/// The texts of the alert that says an exact-count choice has the wrong number of items.
struct SelectionCountTexts {
  static constexpr const char* kTitle = "Selections";
  static std::string message(std::int64_t allowed, std::int64_t selected);
};

/// The chooser. `quantity` 1: one item, a tap picks it and closes. 0 or less: any number, also
/// none; confirm hands the marked items over, cancel closes without an answer. 2 or more: exactly
/// that many; confirm with another count explains and keeps the choice open. Items equal to one in
/// `selected` start marked (with none selected, a single choice starts with every row on). Each
/// row opens its item's card over `presenter`. Answers come on a later turn, in list order.
void presentObjectSelection(quorin::VLSearchAlert& alert, CardPresenter presenter, std::int64_t quantity,
                            const UVLObjectList& objects, const UVLObjectList& selected,
                            std::function<void(const UVLObjectList&)> completion);

/// A read-only list: every row on, a tap opens the item's card and leaves the list open.
void presentObjectList(quorin::VLSearchAlert& alert, const UVLObjectList& objects, CardPresenter presenter);

/// The chooser over spells, answering with the chosen spells.
void presentSpellSelection(quorin::VLSearchAlert& alert, CardPresenter presenter, std::int64_t quantity,
                           const std::vector<UVLSpell>& spells, const std::vector<UVLSpell>& selected,
                           std::function<void(const std::vector<UVLSpell>&)> completion);

/// The chooser over equipment, answering with the chosen equipment (one turn later still).
void presentEquipmentSelection(quorin::VLSearchAlert& alert, CardPresenter presenter, std::int64_t quantity,
                               const std::vector<UVLEquipment>& equipment,
                               const std::vector<UVLEquipment>& selected,
                               std::function<void(const std::vector<UVLEquipment>&)> completion);

/// The titles of the rows that are on, in row order.
std::vector<std::string> selectedRowTitles(const quorin::VLSearchAlert& alert);

// The items of one kind whose name (trimmed, lower-cased) is the title of a marked row, in the
// kind's list order, every match kept; handed over on a later turn of the main queue.

void loadLanguages(const quorin::VLSearchAlert& alert,
                   std::function<void(const std::vector<UVLLanguage>&)> completion);
void loadDeities(const quorin::VLSearchAlert& alert,
                 std::function<void(const std::vector<UVLDeity>&)> completion);
void loadMonsters(const quorin::VLSearchAlert& alert, std::function<void(const UVLMonsterList&)> completion);
void loadSpells(const quorin::VLSearchAlert& alert,
                std::function<void(const std::vector<UVLSpell>&)> completion);
void loadEquipment(const quorin::VLSearchAlert& alert,
                   std::function<void(const std::vector<UVLEquipment>&)> completion);
void loadEldritchInvocations(const quorin::VLSearchAlert& alert,
                             std::function<void(const std::vector<UVLEldritchInvocation>&)> completion);

} // namespace velmora
