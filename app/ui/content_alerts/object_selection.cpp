/*
 * Fills a search alert with one row per content item and installs what a tap, a confirm or a
 * detail press does. Spells and equipment are wrapped as general objects, go through the same
 * chooser and are unwrapped in the answer. The handlers hold their own copy of the item list and a
 * weak pointer to the alert, and do their work on a later turn, so they check the alert again
 * before using it. The loaders go the other way: they read the titles of the marked rows and look
 * up items of one kind by name.
 */
#include "app/ui/content_alerts/object_selection.h"

#include "alert/quorin_alert.h"
#include "app/services/filters/flag_lists.h"
#include "app/ui/content_alerts/content_card_opening.h"
#include "app/ui/later.h"
#include "app/universal/equipment/equipment_lists.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/spells/spell_lists.h"
#include "framework/look/zi_vu_zeri.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"
#include "platform/services/main_queue.h"
#include "platform/ui/search_bar.h"

#include <QPointer>
#include <algorithm>
#include <set>
#include <utility>

namespace velmora {

using quorin::VLSearchAlert;

namespace {

// Compares the items by value, not by pointer. A null on either side equals nothing, not even
// another null.
bool equalItems(const UVLObjectPtr& lhs, const UVLObjectPtr& rhs) {
  return lhs && rhs && *lhs == *rhs;
}

// Null means the row is outside the list. The pointer refers into `objects`, so it is valid only
// while that list is alive and unchanged. Negative rows are refused before the cast to an unsigned
// type.
const UVLObjectPtr* itemAt(const UVLObjectList& objects, std::int64_t row) {
  if (row < 0 || static_cast<std::size_t>(row) >= objects.size()) return nullptr;
  return &objects[static_cast<std::size_t>(row)];
}

// The titles, badges, colours, subtitles and states are parallel lists matched by row, so `rows`
// and `states` must describe the same items in the same order. The search items are created once
// all of them are in place.
void fill(VLSearchAlert& alert, ContentRows rows, const std::vector<bool>& states) {
  alert.all = std::move(rows.titles);
  alert.shorts = std::move(rows.badges);
  alert.colors = std::move(rows.colors);
  alert.subtitles = std::move(rows.subtitles);
  alert.states = optionals(states);
  alert.createSearchItems();
}

std::vector<bool> preMarks(std::int64_t quantity, const UVLObjectList& objects,
                           const UVLObjectList& selected) {
  // With nothing selected, three items start as on, on, on for a quantity of 1 and as off, off,
  // off for any other quantity.
  if (selected.empty()) return std::vector<bool>(objects.size(), quantity == 1);
  std::vector<bool> marks(objects.size(), false);
  // Each row is compared with the whole selection, so duplicates of a selected item are all
  // marked, and a selected item that is not in the list has no effect.
  for (std::size_t row = 0; row < objects.size(); ++row)
    marks[row] = std::ranges::any_of(
        selected, [&](const UVLObjectPtr& item) { return equalItems(objects[row], item); });
  return marks;
}

/// The marks read back, one per item; none when the rows no longer match the items.
std::optional<std::vector<bool>> marksOf(const VLSearchAlert& alert, const UVLObjectList& objects) {
  std::vector<bool> marks;
  // Rows without a state are skipped, which shortens the result. Four items with one such row give
  // three marks, and the size check below then refuses them instead of pairing marks with the
  // wrong items.
  for (const auto& state : alert.getStates())
    if (state) marks.push_back(*state);
  if (marks.size() != objects.size()) return std::nullopt;
  return marks;
}

/// Opens the card of the item at a row, one turn later; the alert stays open under it.
VLSearchAlert::IndexCompletion cardStep(VLSearchAlert& alert, const UVLObjectList& objects,
                                        CardPresenter presenter) {
  QPointer<VLSearchAlert> weak = &alert;
  // The list is captured by value because the caller's list may be gone by the time a row is
  // pressed.
  return [weak, objects, presenter](std::int64_t row) {
    later([weak, objects, presenter, row] {
      // Ends editing in the search field before the card appears. Each link is tested because the
      // alert may have been closed in the turn between the press and this step.
      if (weak && weak->view && weak->view->searchBar) weak->view->searchBar->endEditing();
      // This does not depend on the alert: the card opens even if the alert has gone meanwhile,
      // and a row outside the list opens nothing.
      if (const UVLObjectPtr* item = itemAt(objects, row)) showContentCard(*item, presenter);
    });
  };
}

void explainCount(std::int64_t allowed, std::int64_t selected, const CardPresenter& presenter) {
  using namespace quorin_alert;
  auto alert =
      QuorinAlert::message(SelectionCountTexts::kTitle, SelectionCountTexts::message(allowed, selected));
  alert->setButton(QuorinAlertButtonStyle::singleIcon, {},
                   {quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).icon()});
  QuorinAlert::present(std::move(alert), presenter.lock().get());
}

using Completion = std::function<void(const UVLObjectList&)>;

// A tap is the whole answer here, so no confirm handler is installed.
void installSinglePick(VLSearchAlert& alert, const UVLObjectList& objects, Completion completion) {
  QPointer<VLSearchAlert> weak = &alert;
  alert.setIndexCompletion([weak, objects, completion = std::move(completion)](std::int64_t row) {
    later([weak, objects, completion, row] {
      platform::foundation::log("index completion/toggle : " + std::to_string(row));
      const UVLObjectPtr* item = itemAt(objects, row);
      // The answer is a list of one, so single and multiple choices share one completion type. A
      // row outside the list gives no answer, but the alert still closes.
      if (item && completion) completion({*item});
      // Checked after the completion has run, since the caller's code may have destroyed the
      // alert.
      if (weak) weak->cleanDismiss();
    });
  });
}

/// Confirm hands over the marked items when `allowed` accepts their count; cancel keeps the base
/// alert's own handling and closes without an answer, so cancelling never changes the caller's choice.
void installConfirm(VLSearchAlert& alert, const UVLObjectList& objects, std::int64_t quantity,
                    CardPresenter presenter, Completion completion) {
  QPointer<VLSearchAlert> weak = &alert;
  alert.setConfirmCompletion([weak, objects, quantity, presenter, completion = std::move(completion)] {
    later([weak, objects, quantity, presenter, completion] {
      // The marks live in the alert, so without it there is nothing to hand over.
      if (!weak) return;
      const auto marks = marksOf(*weak, objects);
      // Marks that do not fit the items give no answer, and the alert stays open.
      if (!marks) return;
      const auto marked = static_cast<std::int64_t>(std::ranges::count(*marks, true));
      // Returning before the dismissal keeps the chooser and its marks. With a quantity of 3 and
      // two rows marked, the user reads allowed 3 and selected 2 and can go on choosing. A
      // quantity of 0 or less skips this check, so even an empty choice is handed over.
      if (quantity > 1 && marked != quantity) return explainCount(quantity, marked, presenter);
      // The marks and the items have equal length here, as `marksOf` has checked, so they pair up
      // row by row.
      if (completion) completion(*mapBools(*marks, objects));
      weak->cleanDismiss();
    });
  });
}

// Picks the items whose folded name is among the folded titles. The titles " Elvish" and "elvish"
// become one key; from the items Elvish, Orc, ELVISH the result is Elvish, ELVISH. The order comes
// from `items`, not from the titles, and a title that matches nothing is passed over.
template <class Item>
std::vector<Item> itemsNamed(const std::vector<std::string>& titles, const std::vector<Item>& items,
                             const std::function<std::string(const Item&)>& nameOf) {
  // Both sides go through this same key; folding only one of them would lose matches that differ
  // in case or outer spaces.
  const auto key = [](const std::string& text) {
    return platform::foundation::lowercased(platform::foundation::trimmingWhitespaceAndNewlines(text));
  };
  std::set<std::string> wanted;
  for (const std::string& title : titles)
    wanted.insert(key(title));
  std::vector<Item> named;
  for (const Item& item : items)
    if (wanted.contains(key(nameOf(item)))) named.push_back(item);
  return named;
}

} // namespace

std::string SelectionCountTexts::message(std::int64_t allowed, std::int64_t selected) {
  return "You haven't selected the right quantity of options.\r\nAllowed : (" + std::to_string(allowed) +
         ")\r\nSelected : (" + std::to_string(selected) + ")";
}

void presentObjectSelection(VLSearchAlert& alert, CardPresenter presenter, std::int64_t quantity,
                            const UVLObjectList& objects, const UVLObjectList& selected,
                            Completion completion) {
  fill(alert, pickerEntries(objects), preMarks(quantity, objects, selected));
  const bool single = quantity == 1;
  // A single choice is made by the tap itself, so its rows cannot be switched on or off; the other
  // choices need marks that change before confirm reads them.
  alert.canChangeState = !single;
  alert.setCanSelectMultiple(!single);
  if (single)
    installSinglePick(alert, objects, std::move(completion));
  else
    installConfirm(alert, objects, quantity, presenter, std::move(completion));
  // Installed last because it moves `presenter` away; the confirm handler above received its own
  // copy. Both kinds of choice get this step, apart from their tap or confirm.
  alert.setDetailCompletion(cardStep(alert, objects, std::move(presenter)));
}

void presentObjectList(VLSearchAlert& alert, const UVLObjectList& objects, CardPresenter presenter) {
  fill(alert, searchListRows(objects), std::vector<bool>(objects.size(), true));
  alert.canChangeState = false;
  alert.setCanSelectMultiple(true);
  // The card step takes the place of picking on a plain tap, whereas the chooser ties it to the
  // detail press.
  alert.setIndexCompletion(cardStep(alert, objects, std::move(presenter)));
}

void presentSpellSelection(VLSearchAlert& alert, CardPresenter presenter, std::int64_t quantity,
                           const std::vector<UVLSpell>& spells, const std::vector<UVLSpell>& selected,
                           std::function<void(const std::vector<UVLSpell>&)> completion) {
  // Wraps in list order, one object per spell, so the row positions of the chooser match the
  // caller's list. The current selection is wrapped in the same way, which lets the two be
  // compared by value.
  const auto wrap = [](const std::vector<UVLSpell>& list) {
    UVLObjectList objects;
    for (const UVLSpell& spell : list)
      objects.push_back(spell.asObject());
    return objects;
  };
  presentObjectSelection(alert, std::move(presenter), quantity, wrap(spells), wrap(selected),
                         [completion = std::move(completion)](const UVLObjectList& chosen) {
                           std::vector<UVLSpell> picked;
                           // Objects that carry no spell are left out of the answer.
                           for (const auto& object : chosen)
                             if (object->spell) picked.push_back(*object->spell);
                           if (completion) completion(picked);
                         });
}

void presentEquipmentSelection(VLSearchAlert& alert, CardPresenter presenter, std::int64_t quantity,
                               const std::vector<UVLEquipment>& equipment,
                               const std::vector<UVLEquipment>& selected,
                               std::function<void(const std::vector<UVLEquipment>&)> completion) {
  const auto wrap = [](const std::vector<UVLEquipment>& list) {
    UVLObjectList objects;
    for (const UVLEquipment& piece : list)
      objects.push_back(UVLObject::make(piece));
    return objects;
  };
  presentObjectSelection(alert, std::move(presenter), quantity, wrap(equipment), wrap(selected),
                         [completion = std::move(completion)](const UVLObjectList& chosen) {
                           // The chooser calls this and then dismisses the alert in the same turn.
                           // Waiting one more turn means the caller hears the equipment after that
                           // dismissal, while a spell answer arrives just before it.
                           later([completion, chosen] {
                             std::vector<UVLEquipment> picked;
                             for (const auto& object : chosen)
                               if (auto piece = object->equipment()) picked.push_back(*piece);
                             if (completion) completion(picked);
                           });
                         });
}

std::vector<std::string> selectedRowTitles(const VLSearchAlert& alert) {
  std::vector<std::string> titles;
  const VLSearchAlert::States states = alert.getStates();
  // Bounded by both lists, so a difference in length cannot read past either end. A row without a
  // state counts as off: the states on, none, off, on over A, B, C, D give A and D.
  for (std::size_t row = 0; row < states.size() && row < alert.all.size(); ++row)
    if (states[row].value_or(false)) titles.push_back(alert.all[row]);
  return titles;
}

void loadLanguages(const VLSearchAlert& alert,
                   std::function<void(const std::vector<UVLLanguage>&)> completion) {
  // The titles are read now, while the alert is at hand, and are captured by value; the alert
  // itself is not kept, so it may close before the languages arrive. `completion` is called
  // without a test and must hold a function.
  UVLLanguage::getAllLanguages(
      [titles = selectedRowTitles(alert), completion](std::vector<UVLLanguage> languages) {
        const auto named = itemsNamed<UVLLanguage>(titles, languages, &UVLLanguage::name);
        later([completion, named] { completion(named); });
      });
}

void loadDeities(const VLSearchAlert& alert, std::function<void(const std::vector<UVLDeity>&)> completion) {
  // Matches by name among the deities this call delivers; the titles are again a copy made when
  // loading starts.
  getCustomDeities([titles = selectedRowTitles(alert), completion](const std::vector<UVLDeity>& deities) {
    const auto named = itemsNamed<UVLDeity>(titles, deities, &UVLDeity::name);
    later([completion, named] { completion(named); });
  });
}

void loadMonsters(const VLSearchAlert& alert, std::function<void(const UVLMonsterList&)> completion) {
  // Passes on the marked titles and the whole monster list and leaves the matching to
  // `getMonsters`, so `itemsNamed` plays no part here.
  getMonsters(selectedRowTitles(alert), allMonsters(), std::move(completion));
}

void loadSpells(const VLSearchAlert& alert, std::function<void(const std::vector<UVLSpell>&)> completion) {
  // As for monsters, the lookup does the matching. The small lambda takes the spells by value and
  // hands them on by reference.
  getSpellsFrom(selectedRowTitles(alert), allSpells(true, true),
                [completion = std::move(completion)](std::vector<UVLSpell> spells) { completion(spells); });
}

void loadEquipment(const VLSearchAlert& alert,
                   std::function<void(const std::vector<UVLEquipment>&)> completion) {
  getEquipmentFrom(
      selectedRowTitles(alert),
      [completion = std::move(completion)](std::vector<UVLEquipment> equipment) { completion(equipment); });
}

void loadEldritchInvocations(const VLSearchAlert& alert,
                             std::function<void(const std::vector<UVLEldritchInvocation>&)> completion) {
  // Follows the same path as languages: titles copied first, then matched by name once the
  // invocations arrive, then answered on a later turn.
  getCustomEldritchInvocations(
      [titles = selectedRowTitles(alert), completion](std::vector<UVLEldritchInvocation> all) {
        const auto named = itemsNamed<UVLEldritchInvocation>(titles, all, &UVLEldritchInvocation::name);
        later([completion, named] { completion(named); });
      });
}

} // namespace velmora
