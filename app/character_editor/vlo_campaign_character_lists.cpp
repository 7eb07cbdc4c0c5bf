// The character editor's list pages (classes, equipment, spells, spell slots, actions), their
// prompts and removals, the portrait and the review page's shortcuts.

#include "alert/quorin_alert.h"
#include "app/character_editor/vl_create_class_object.h"
#include "app/character_editor/vlo_campaign_character_vc.h"
#include "app/ui/cards/content_card_presenter.h"
#include "app/ui/content_alerts/vl_search_uvl_object_alert.h"
#include "app/ui/creator/creator_alerts.h"
#include "app/ui/creator/creator_image_picker.h"
#include "app/ui/nvl_monster_action_alert.h"
#include "app/ui/nvl_monster_trait_alert.h"
#include "app/universal/equipment/equipment_lists.h"
#include "app/universal/spells/spell_lists.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/ui/viewers/vl_image_viewer_alert.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"
#include "platform/services/main_queue.h"

#include <algorithm>

namespace velmora {

namespace {

using platform::foundation::log;
using platform::graphics::Color;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using quorin_alert::QuorinAlertButtonStyle;
using quorin_alert::QuorinAlertShape;
using quorin_alert::QuorinAlertTheme;
using quorin_alert::QuorinAlertType;

/// The most slots of one level a prompt offers.
constexpr std::int64_t kMostSlotsOffered = 30;

// Built on the first call and then shared: the removable rows and the cancel buttons of the
// prompts below all take this one image.
const platform::graphics::Image& characterListCancelIcon() {
  static const platform::graphics::Image icon = quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).template_();
  return icon;
}

// Builds a row in the look the list pages share. `removable` decides whether the cancel icon is
// there at all; classes, spells, equipment and actions pass true, spell slots pass false.
vlo::VLOListPaneItem characterRow(std::string title, std::string subtitle, bool removable,
                                  double alpha = 1.0) {
  return {std::move(title),
          std::move(subtitle),
          std::nullopt,
          removable ? std::optional(characterListCancelIcon()) : std::nullopt,
          Color::black(),
          Color::white(),
          alpha};
}

// Turns the stored level into a subtitle: "C" becomes "Cantrip" and "3" becomes "Level 3". An
// empty level gives an empty subtitle, so that no bare "Level " is shown.
std::string characterSpellLevel(const UVLSpell& spell) {
  const std::string level = spell.levelText();
  if (level == "C") return "Cantrip";
  return level.empty() ? "" : "Level " + level;
}

// Two names count as the same class when they differ only in letter case or in white space around
// them, so " Wizard" matches "wizard". appendClass and changeClass both rely on it to keep a class
// from being listed twice.
bool characterSameClass(const std::string& left, const std::string& right) {
  using platform::foundation::lowercased;
  using platform::foundation::trimmingWhitespaceAndNewlines;
  return lowercased(trimmingWhitespaceAndNewlines(left)) == lowercased(trimmingWhitespaceAndNewlines(right));
}

/// Plain text order of the names, stable.
template <class Item>
void sortByName(std::vector<Item>& items) {
  // The projection compares items by name() alone, so entries with equal names keep the order in
  // which the picker returned them.
  std::ranges::stable_sort(items, {}, [](const Item& item) { return item.name(); });
}

} // namespace

// The rows.

std::optional<std::int64_t> VLOCampaignCharacterVC::VLOListPaneNumberOfItems(vlo::VLOListPane& pane) {
  // A pane is recognised by its tag, which holds the index of its page. The same test is used in
  // the row, press and detail callbacks below, so a new list page needs a branch in each of them
  // that applies to it.
  const std::int64_t tag = pane.tag();
  if (tag == NCCPages(NCCPages::classes).index()) return std::ssize(values.classes);
  if (tag == NCCPages(NCCPages::spells).index()) return std::ssize(values.spells);
  if (tag == NCCPages(NCCPages::equipment).index()) return std::ssize(values.equipment);
  if (tag == NCCPages(NCCPages::characterActions).index()) return std::ssize(values.actions);
  // Long-rest and short-rest slots share one list, with the long-rest levels first.
  // VLOListPaneItemFor and VLOListPanePressedFor split the row index at the size of longRestSlots,
  // so the order has to stay the same in all three.
  if (tag == NCCPages(NCCPages::spellSlots).index())
    return std::ssize(values.longRestSlots) + std::ssize(values.shortRestSlots);
  return std::nullopt;
}

// Builds the row for one index of the pane's list. The class, spell, equipment and action branches
// include their own bounds check, so an index past the end falls through them and ends as nullopt.
std::optional<vlo::VLOListPaneItem> VLOCampaignCharacterVC::VLOListPaneItemFor(vlo::VLOListPane& pane,
                                                                               std::int64_t index) {
  const std::int64_t tag = pane.tag();
  // Must come before the cast: a negative index would turn into a huge unsigned number.
  if (index < 0) return std::nullopt;
  const auto at = static_cast<std::size_t>(index);
  if (tag == NCCPages(NCCPages::classes).index() && at < values.classes.size()) {
    const CampaignCharacterClassEntry& entry = values.classes[at];
    // The subclass goes in front of the class name, so subclass "Champion" of class "Fighter"
    // reads "Champion Fighter"; without a subclass the name stands alone.
    return characterRow((entry.subclass ? *entry.subclass + " " : "") + entry.name,
                        "Level " + std::to_string(entry.level), true);
  }
  if (tag == NCCPages(NCCPages::spells).index() && at < values.spells.size())
    return characterRow(values.spells[at].name(), characterSpellLevel(values.spells[at]), true);
  if (tag == NCCPages(NCCPages::equipment).index() && at < values.equipment.size())
    return characterRow(values.equipment[at].name(), values.equipment[at].type.proper(), true);
  if (tag == NCCPages(NCCPages::characterActions).index() && at < values.actions.size())
    return characterRow(values.actions[at].name(), values.actions[at].cleanContentReadable(), true);
  // Reached by the spell slot pane, and also by the other list panes when their index was out of
  // range; only the former goes on.
  if (tag != NCCPages(NCCPages::spellSlots).index()) return std::nullopt;
  // Splits the joined index into a list and a zero-based level. If the long-rest list has nine
  // entries, row 2 is long-rest level 3, while row 11 gives 11 - 9 = 2, which is short-rest level
  // 3.
  const bool longRest = at < values.longRestSlots.size();
  const std::size_t level = longRest ? at : at - values.longRestSlots.size();
  const CharacterSlotCounts& expended = longRest ? values.longRestSlots : values.shortRestSlots;
  const CharacterSlotCounts& total = longRest ? values.longRestTotals : values.shortRestTotals;
  // This is the only upper bound check for slot rows. Both arrays are tested because both are read
  // at `level` below.
  if (level >= expended.size() || level >= total.size()) return std::nullopt;
  // Only a level with nothing expended and no total is faded: "0 / 0" is drawn at 0.4, while "0 /
  // 4" keeps full strength.
  const bool none = expended[level] == 0 && total[level] == 0;
  return characterRow(
      "Level " + std::to_string(level + 1) + (longRest ? " Spell Slot (LR)" : " Spell Slot (SR)"),
      std::to_string(expended[level]) + " / " + std::to_string(total[level]), false, none ? 0.4 : 1.0);
}

// Opens the editor that fits the pressed row: the class dialog, the slot prompt, the action sheet
// or a card. Nothing in `values` changes here; the changes come later through the completions.
void VLOCampaignCharacterVC::VLOListPanePressedFor(vlo::VLOListPane& pane, std::int64_t index) {
  const std::int64_t tag = pane.tag();
  if (index < 0) return;
  if (tag == NCCPages(NCCPages::classes).index() && index < std::ssize(values.classes)) {
    const CampaignCharacterClassEntry& entry = values.classes[static_cast<std::size_t>(index)];
    // The dialog gets a copy of the entry, and its completion keeps only the index. The list may
    // be different by the time the answer arrives, so changeClass checks that index again.
    VLCreateClassObject::make(DnDImportDMClassObject{entry.name, entry.level, entry.subclass},
                              [self = weak_from_this(), this, index](const DnDImportDMClassObject& changed) {
                                laterWhileAlive(self,
                                                [this, index, changed] { changeClass(index, changed); });
                              })
        .show();
    return;
  }
  if (tag == NCCPages(NCCPages::spellSlots).index()) {
    // Turns the zero-based row into the one-based level the slot editors expect. With nine
    // long-rest entries, row 0 edits long-rest level 1 and row 9 edits short-rest level 9 - 9 + 1
    // = 1.
    const std::int64_t levels = std::ssize(values.longRestSlots);
    return index < levels ? editLongRestSlots(index + 1) : editShortRestSlots(index - levels + 1);
  }
  if (tag == NCCPages(NCCPages::characterActions).index()) return editAction(index);
  if (tag == NCCPages(NCCPages::spells).index()) return showSpellCard(index);
  if (tag == NCCPages(NCCPages::equipment).index()) return showEquipmentCard(index);
}

// Handles the row's removal icon. Classes and actions are removed only after a question, whereas
// equipment and spells go at once; from their cards, the latter two are asked about first. Slot
// rows have no branch, in line with their missing icon.
void VLOCampaignCharacterVC::VLOListPaneDetailPressedFor(vlo::VLOListPane& pane, std::int64_t index) {
  log("detail pressed");
  const std::int64_t tag = pane.tag();
  if (tag == NCCPages(NCCPages::classes).index())
    return confirmRemoval(NCCPages::classes, index, "Are you sure you want to delete this class/subclass?");
  if (tag == NCCPages(NCCPages::characterActions).index())
    return confirmRemoval(NCCPages::characterActions, index, "Are you sure you want to remove this action?");
  if (tag == NCCPages(NCCPages::equipment).index()) return removeAt(NCCPages::equipment, index);
  if (tag == NCCPages(NCCPages::spells).index()) return removeAt(NCCPages::spells, index);
}

// Asks first and calls removeAt only for the right-hand button, "Yes"; every other result leaves
// the list as it is. The page and index are captured by value because the answer comes after this
// method has returned.
void VLOCampaignCharacterVC::confirmRemoval(NCCPages page, std::int64_t index, const std::string& message) {
  askCreator(navigationController(), "Delete", message, "No", "Yes",
             [self = weak_from_this(), this, page, index](QuorinAlertButton button) {
               if (button != QuorinAlertButton::doubleTextRight) return;
               laterWhileAlive(self, [this, page, index] {
                 log("right");
                 removeAt(page, index);
               });
             });
}

// The one place where entries are removed, for the row icons as well as the cards. A page other
// than the four listed erases nothing and is merely refreshed.
void VLOCampaignCharacterVC::removeAt(NCCPages page, std::int64_t index) {
  // Generic because the four lists hold different element types. The range check matters since the
  // index may have been captured before a question was answered, and the list can have become
  // shorter meanwhile; such an index is ignored.
  const auto erase = [index](auto& list) {
    if (index >= 0 && index < std::ssize(list)) list.erase(list.begin() + index);
  };
  if (page == NCCPages::classes) erase(values.classes);
  if (page == NCCPages::characterActions) erase(values.actions);
  if (page == NCCPages::equipment) erase(values.equipment);
  if (page == NCCPages::spells) erase(values.spells);
  refreshListPage(page, true);
}

// Classes.

void VLOCampaignCharacterVC::addClass() {
  // No previous class is passed, so the dialog starts a new one. The completion receives a
  // reference, and the inner lambda copies the object so that it is still valid when appendClass
  // runs.
  VLCreateClassObject::make(std::nullopt, [self = weak_from_this(),
                                           this](const DnDImportDMClassObject& added) {
    laterWhileAlive(self, [this, added] { appendClass(added); });
  }).show();
}

void VLOCampaignCharacterVC::appendClass(const DnDImportDMClassObject& added) {
  log("completion");
  // Only the class name is compared, not level or subclass: with "Wizard" in the list, "wizard "
  // with another subclass is turned away too. The list then stays unchanged and no message is
  // shown.
  if (std::ranges::any_of(values.classes, [&added](const CampaignCharacterClassEntry& entry) {
        return characterSameClass(entry.name, added.name);
      }))
    return;
  values.classes.push_back({added.name, added.level, added.subclass});
  refreshListPage(NCCPages::classes, true);
}

// Takes the answer of the dialog opened from a class row. The change is dropped if the row no
// longer exists or if another row already has the new name.
void VLOCampaignCharacterVC::changeClass(std::int64_t index, const DnDImportDMClassObject& changed) {
  log("completion");
  if (index < 0 || index >= std::ssize(values.classes)) return;
  // The edited row itself is skipped, otherwise a change of level alone would clash with its own
  // name. With "Wizard" in row 0 and "Rogue" in row 1, renaming row 0 to "rogue" is refused, but
  // "WIZARD" is accepted.
  for (std::int64_t other = 0; other < std::ssize(values.classes); ++other)
    if (other != index &&
        characterSameClass(values.classes[static_cast<std::size_t>(other)].name, changed.name))
      return;
  // The whole entry is replaced, so a subclass left out in the dialog disappears from the row as
  // well.
  values.classes[static_cast<std::size_t>(index)] = {changed.name, changed.level, changed.subclass};
  refreshListPage(NCCPages::classes, true);
}

// Spells and equipment.

void VLOCampaignCharacterVC::chooseSpells() {
  // The search alert works on generic objects, so both the full offer and the character's current
  // spells are converted first. The current ones are passed as the initial choice, because
  // takeSpells replaces the list with whatever comes back.
  UVLObjectList offered;
  for (const UVLSpell& spell : allSpells(true, true))
    offered.push_back(spell.asObject());
  UVLObjectList chosen;
  for (const UVLSpell& spell : values.spells)
    chosen.push_back(spell.asObject());
  auto alert =
      VLSearchUVLObjectAlert::make(weak_from_this(), chosen, offered,
                                   [self = weak_from_this(), this](std::optional<UVLObjectList> picked) {
                                     laterWhileAlive(self, [this, picked] { takeSpells(picked); });
                                   });
  // The number in the title is how many spells are offered, not how many are chosen. It has to be
  // set before the next line, which moves the alert away.
  alert->set("Spells (" + std::to_string(offered.size()) + ")");
  quorin::VLSearchAlert::present(std::move(alert), navigationController());
}

void VLOCampaignCharacterVC::takeSpells(const std::optional<UVLObjectList>& chosen) {
  // An absent answer and an empty one differ: nullopt keeps the current spells, while an empty
  // list goes on and removes them all.
  if (!chosen) return;
  log("with : " + std::to_string(chosen->size()));
  values.spells.clear();
  // Null objects and objects that carry no spell are skipped, so the stored list can be shorter
  // than the number just logged.
  for (const UVLObjectPtr& object : *chosen)
    if (object && object->spell) values.spells.push_back(*object->spell);
  sortByName(values.spells);
  refreshListPage(NCCPages::spells, true);
}

// Works as chooseSpells does: everything on offer plus the current equipment as the initial
// choice, with the answer going to takeEquipment as the complete new list.
void VLOCampaignCharacterVC::chooseEquipment() {
  UVLObjectList offered;
  for (const UVLEquipment& item : allEquipment(true, true, true, true))
    offered.push_back(UVLObject::make(item));
  UVLObjectList chosen;
  for (const UVLEquipment& item : values.equipment)
    chosen.push_back(UVLObject::make(item));
  auto alert =
      VLSearchUVLObjectAlert::make(weak_from_this(), chosen, offered,
                                   [self = weak_from_this(), this](std::optional<UVLObjectList> picked) {
                                     laterWhileAlive(self, [this, picked] { takeEquipment(picked); });
                                   });
  alert->set("Equipment (" + std::to_string(offered.size()) + ")");
  quorin::VLSearchAlert::present(std::move(alert), navigationController());
}

void VLOCampaignCharacterVC::takeEquipment(const std::optional<UVLObjectList>& chosen) {
  // As with spells, nullopt means no change, while an empty selection clears the equipment.
  if (!chosen) return;
  log("with : " + std::to_string(chosen->size()));
  values.equipment.clear();
  // equipment() yields an optional, and only objects that really hold an item add one. The local
  // optional is not needed afterwards, so its item can be moved into the list.
  for (const UVLObjectPtr& object : *chosen)
    if (object)
      if (auto item = object->equipment()) values.equipment.push_back(std::move(*item));
  sortByName(values.equipment);
  refreshListPage(NCCPages::equipment, true);
}

// Shows the spell as a card whose trash button leads to removal in two steps: the card's action
// opens a question, and "Yes" calls removeAt, which checks the index again.
void VLOCampaignCharacterVC::showSpellCard(std::int64_t index) {
  if (index >= std::ssize(values.spells)) return;
  auto card = makeCardAlert(values.spells[static_cast<std::size_t>(index)]);
  card->setButton({quorin::QuorinCardActions::dismiss, quorin::QuorinCardActions::trash},
                  [self = weak_from_this(), this, index](const quorin::QuorinCardActions& action) {
                    // Dismiss needs no work here; only trash goes on to the question.
                    if (action.value() != quorin::QuorinCardActions::trash) return;
                    laterWhileAlive(self, [this, index] {
                      askCreator(navigationController(), "Delete",
                                 "Are you sure you want to remove this spell?", "No", "Yes",
                                 [this, index](QuorinAlertButton button) {
                                   if (button == QuorinAlertButton::doubleTextRight)
                                     later([this, index] { removeAt(NCCPages::spells, index); });
                                 });
                    });
                  });
  showAlert(std::move(card));
}

// The counterpart of showSpellCard for equipment: trash asks, and "Yes" ends in removeAt for the
// equipment page.
void VLOCampaignCharacterVC::showEquipmentCard(std::int64_t index) {
  if (index >= std::ssize(values.equipment)) return;
  auto card = makeCardAlert(values.equipment[static_cast<std::size_t>(index)]);
  card->setButton({quorin::QuorinCardActions::dismiss, quorin::QuorinCardActions::trash},
                  [self = weak_from_this(), this, index](const quorin::QuorinCardActions& action) {
                    if (action.value() != quorin::QuorinCardActions::trash) return;
                    laterWhileAlive(self, [this, index] {
                      askCreator(navigationController(), "Delete",
                                 "Are you sure you want to remove this equipment?", "No", "Yes",
                                 [this, index](QuorinAlertButton button) {
                                   if (button != QuorinAlertButton::doubleTextRight) return;
                                   log("right");
                                   later([this, index] { removeAt(NCCPages::equipment, index); });
                                 });
                    });
                  });
  showAlert(std::move(card));
}

// Actions.

void VLOCampaignCharacterVC::addAction() {
  // First asks for the kind of action, then opens the editor for it. Each editor appends its
  // result to values.actions when it completes, so giving up at either stage leaves the list
  // untouched.
  auto& alert = makeAlert<QuorinAlert>("Type", "What type of action would you like to add?",
                                       QuorinAlertType::buttonList, QuorinAlertShape::square,
                                       QuorinAlertTheme::light, std::nullopt);
  alert.setButtonList(std::vector<std::string>{"Ability", "Attack"}, std::nullopt);
  // The row number follows the titles above: 0 is "Ability" and 1 is "Attack". No row means that
  // nothing was chosen.
  alert.setButtonList([self = weak_from_this(), this](std::optional<std::int64_t> row) {
    if (!row) return;
    // The weak handle is captured again because the editor's own completion runs later still and
    // needs its own check that this page exists.
    laterWhileAlive(self, [self, this, row] {
      if (*row == 1) {
        vle::VLESheetAlert::present(NVLMonsterActionAlert::make(
                                        navigationController(), std::nullopt,
                                        [self, this](const quorin::VLMonsterAction& action) {
                                          laterWhileAlive(self, [this, action] {
                                            values.actions.push_back(action);
                                            refreshListPage(NCCPages::characterActions, true);
                                          });
                                        },
                                        nullptr),
                                    navigationController());
        return;
      }
      NVLMonsterTraitAlert::present(
          *navigationController(), std::string(), std::string(),
          [self, this](const std::optional<std::string>& name, const std::string& description) {
            // Without a name there is no ability to add, and the description is ignored.
            if (!name) return;
            laterWhileAlive(self, [this, name, description] {
              values.actions.emplace_back(*name, description, std::nullopt);
              refreshListPage(NCCPages::characterActions, true);
            });
          });
    });
  });
  alert.setButton(QuorinAlertButtonStyle::singleIcon, {}, {characterListCancelIcon()});
  alert.showUsing(navigationController());
}

void VLOCampaignCharacterVC::editAction(std::int64_t index) {
  if (index < 0 || index >= std::ssize(values.actions)) return;
  // A copy, so the editors are filled from a value that does not depend on the list staying as it
  // is.
  const quorin::VLMonsterAction action = values.actions[static_cast<std::size_t>(index)];
  auto self = weak_from_this();
  // The action's content decides the editor: one with an attack opens the full action sheet, any
  // other the editor for name and description.
  if (action.attack()) {
    vle::VLESheetAlert::present(NVLMonsterActionAlert::make(
                                    navigationController(), action,
                                    [self, this, index](const quorin::VLMonsterAction& edited) {
                                      laterWhileAlive(self, [this, index, edited] {
                                        // The list may have become shorter while the sheet was
                                        // open. The lower bound was checked on entry and the
                                        // captured index cannot change, so the upper one is
                                        // enough.
                                        if (index >= std::ssize(values.actions)) return;
                                        values.actions[static_cast<std::size_t>(index)] = edited;
                                        refreshListPage(NCCPages::characterActions, true);
                                      });
                                    },
                                    nullptr),
                                navigationController());
    return;
  }
  NVLMonsterTraitAlert::present(
      *navigationController(), action.name(), action.description(),
      [self, this, index](const std::optional<std::string>& name, const std::string& description) {
        if (!name) return;
        laterWhileAlive(self, [this, index, name, description] {
          if (index >= std::ssize(values.actions)) return;
          // The action is built anew from the name and description instead of being changed in
          // place, so nothing else of the old one is carried over.
          values.actions[static_cast<std::size_t>(index)] =
              quorin::VLMonsterAction(*name, description, std::nullopt);
          refreshListPage(NCCPages::characterActions, true);
        });
      });
}

// Spell slots.

void VLOCampaignCharacterVC::editLongRestSlots(std::int64_t level) {
  editSlots(level, true);
}

void VLOCampaignCharacterVC::editShortRestSlots(std::int64_t level) {
  editSlots(level, false);
}

// Shared by both kinds of rest: `longRest` picks the pair of arrays and the wording, and is passed
// on so that storeSlotCounts writes to the same pair.
void VLOCampaignCharacterVC::editSlots(std::int64_t level, bool longRest) {
  // Levels count from 1 and the arrays from 0; this check keeps `level - 1` within both of them.
  if (level < 1 || level > static_cast<std::int64_t>(kCharacterSlotLevels)) return;
  const auto at = static_cast<std::size_t>(level - 1);
  const CharacterSlotCounts& expended = longRest ? values.longRestSlots : values.shortRestSlots;
  const CharacterSlotCounts& total = longRest ? values.longRestTotals : values.shortRestTotals;
  const std::string rest = longRest ? " long rest" : " short rest";
  auto& alert = makeAlert<QuorinAlert>("L" + std::to_string(level) + " Slots",
                                       "How many level " + std::to_string(level) + rest +
                                           " spell slots does this character have? (expended/total)",
                                       QuorinAlertType::picker, QuorinAlertShape::square,
                                       QuorinAlertTheme::light, std::nullopt);
  // setPicker is called three times with different arguments: here the handler for the answer,
  // then the two columns, and last the starting selection.
  alert.setPicker(
      [self = weak_from_this(), this, level, longRest](std::optional<std::vector<std::int64_t>> answer) {
        laterWhileAlive(self, [this, level, longRest, answer] {
          // A missing answer becomes an empty vector, which storeSlotCounts rejects because it
          // does not hold two numbers. Closing the prompt without an answer therefore keeps the
          // stored counts.
          storeSlotCounts(answer.value_or(std::vector<std::int64_t>{}), level, longRest);
        });
      });
  alert.performDismissActions = true;
  std::vector<std::int64_t> counts;
  // The upper bound is included, so each column has 31 entries from 0 to 30, and every count is
  // equal to its position in the column.
  for (std::int64_t count = 0; count <= kMostSlotsOffered; ++count)
    counts.push_back(count);
  alert.setPicker(std::vector<std::vector<std::int64_t>>{counts, counts}, std::nullopt);
  alert.setButton(QuorinAlertButtonStyle::singleIcon, {}, {characterListCancelIcon()});
  alert.dismissOnButtonPressed = true;
  // The order is expended, then total, the same order in which storeSlotCounts reads the answer.
  // Clamping keeps the selection within the columns: a stored 35 starts at 30.
  alert.setPicker(std::vector<std::int64_t>{std::clamp<std::int64_t>(expended[at], 0, kMostSlotsOffered),
                                            std::clamp<std::int64_t>(total[at], 0, kMostSlotsOffered)});
  alert.showUsing(navigationController());
}

void VLOCampaignCharacterVC::storeSlotCounts(const std::vector<std::int64_t>& answer, std::int64_t level,
                                             bool longRest) {
  // Exactly two numbers are expected, expended and total. Anything else is logged and nothing is
  // written, so the pair is never updated by half.
  if (answer.size() != 2) return log("bad result data");
  if (level < 1 || level > static_cast<std::int64_t>(kCharacterSlotLevels)) return;
  const auto at = static_cast<std::size_t>(level - 1);
  (longRest ? values.longRestSlots : values.shortRestSlots)[at] = answer[0];
  (longRest ? values.longRestTotals : values.shortRestTotals)[at] = answer[1];
  refreshListPage(NCCPages::spellSlots, true);
}

// The portrait.

void VLOCampaignCharacterVC::VLOImageButtonPanePressed(vlo::VLOImageButtonPane&, std::int64_t index) {
  // The index is only logged; whichever image button is pressed, the same question about the
  // source follows.
  log("index: " + std::to_string(index));
  askImageSource();
}

void VLOCampaignCharacterVC::askImageSource() {
  askCreator(navigationController(), "Character Image", "Where do you want to get your image from?",
             "Library", "Camera", [this](QuorinAlertButton button) {
               // Left is "Library" and right is "Camera", in the order of the titles above. Any
               // other result matches neither test and picks nothing.
               if (button == QuorinAlertButton::doubleTextLeft) {
                 log("photoLibrary");
                 pickImageFrom(platform::services::ImagePickerSource::photoLibrary);
               }
               if (button == QuorinAlertButton::doubleTextRight) {
                 log("camera");
                 pickImageFrom(platform::services::ImagePickerSource::camera);
               }
             });
}

void VLOCampaignCharacterVC::pickImageFrom(platform::services::ImagePickerSource source) {
  pickCreatorImage(*this, source, [this](const platform::graphics::Image& image) {
    // Encoding comes first, so a failure is reported before the pane, the preview image or the
    // stored picture has been touched.
    auto data = image.jpegData(1.0);
    if (!data) {
      informCreator(navigationController(), "Failed", "Failed to get photo, please try again!");
      return;
    }
    // Without the image pane nothing is stored either, so the pane, tempCharacterImage and
    // values.picture change together.
    auto* pane = paneOf<vlo::VLOImageButtonPane>(NCCPages::image);
    if (pane == nullptr) return;
    pane->set(image);
    // Kept as a decoded image for the viewer that the review page's image box opens, while
    // values.picture holds the JPEG data.
    tempCharacterImage = image;
    values.picture = std::move(data);
    updateReviewPage();
  });
}

// The review's shortcuts.

void VLOCampaignCharacterVC::VLOReviewPaneTileCardPressed(vlo::VLOReviewPane&) {
  showEditMenu();
}

void VLOCampaignCharacterVC::showEditMenu() {
  auto& alert = makeAlert<QuorinAlert>("Edit", "What would you like to edit?", QuorinAlertType::buttonList,
                                       QuorinAlertShape::square, QuorinAlertTheme::light, std::nullopt);
  alert.setButtonList(std::vector<std::string>{"Icon", "Color", "Name", "Player Name"}, std::nullopt);
  alert.set(QuorinAlertShape::padded);
  alert.setButtonList([self = weak_from_this(), this](std::optional<std::int64_t> row) {
    // Must keep the order and number of the button titles above, since the pressed row is used
    // directly as an index: row 3, "Player Name", leads to NCCPages::playerName.
    static constexpr std::array<NCCPages::Case, 4> kTargets{NCCPages::icon, NCCPages::color, NCCPages::name,
                                                            NCCPages::playerName};
    if (!row || *row < 0 || *row >= std::ssize(kTargets)) return;
    laterWhileAlive(self, [this, page = NCCPages(kTargets[static_cast<std::size_t>(*row)])] {
      goToPage(std::string(page.rawValue()));
    });
  });
  alert.setButton(QuorinAlertButtonStyle::singleIcon, {}, {characterListCancelIcon()});
  alert.showUsing(navigationController());
}

void VLOCampaignCharacterVC::VLOReviewPaneContentBoxPressed(vlo::VLOReviewPane&, std::int64_t index) {
  // The boxes are matched to pages by position, so the index is looked up in reviewPages() and
  // ignored when it lies outside.
  const auto& boxes = NCCPages::reviewPages();
  if (index < 0 || index >= std::ssize(boxes)) return;
  const NCCPages page = boxes[static_cast<std::size_t>(index)];
  // This box stands for two pages, so it asks which one to open instead of the plain yes or no of
  // askToEdit.
  if (page == NCCPages::race) {
    askCreator(navigationController(), "Race/Subrace", "Do you want to edit your character's race/subrace?",
               "Race", "Subrace", [this](QuorinAlertButton button) {
                 if (button == QuorinAlertButton::doubleTextLeft)
                   later([this] { goToPage(std::string(NCCPages(NCCPages::race).rawValue())); });
                 if (button == QuorinAlertButton::doubleTextRight)
                   later([this] { goToPage(std::string(NCCPages(NCCPages::subrace).rawValue())); });
               });
    return;
  }
  // With an image at hand the box shows it in the viewer, and the viewer's info action offers the
  // edit. Without one, control falls through to askToEdit like any ordinary page.
  if (page == NCCPages::image && tempCharacterImage) {
    auto& viewer = makeAlert<quorin::VLImageViewerAlert>(*tempCharacterImage, std::string("Character Image"));
    viewer.setInfo([self = weak_from_this(), this, viewer = &viewer] {
      laterWhileAlive(self, [this, viewer] {
        askCreator(navigationController(), NCCPages(NCCPages::image).title(),
                   "Do you want to edit your character's image?", "No", "Yes",
                   [this, viewer](QuorinAlertButton button) {
                     // On "No" the viewer stays open; only "Yes" changes the page and dismisses
                     // it.
                     if (button != QuorinAlertButton::doubleTextRight) return;
                     log("right");
                     goToPage(std::string(NCCPages(NCCPages::image).rawValue()));
                     viewer->dismissImage();
                   });
      });
    });
    viewer.show();
    return;
  }
  askToEdit(page);
}

// The question is built from the page's title in lower case, so a page titled "Name" asks about
// "your character's name". Only "Yes", on the right, leads to the page.
void VLOCampaignCharacterVC::askToEdit(NCCPages page) {
  const std::string title = page.title();
  askCreator(navigationController(), title,
             "Do you want to edit your character's " + platform::foundation::lowercased(title) + "?", "No",
             "Yes", [this, page](QuorinAlertButton button) {
               if (button != QuorinAlertButton::doubleTextRight) return;
               log("right");
               later([this, page] { goToPage(std::string(page.rawValue())); });
             });
}

} // namespace velmora
