/*
 * Presents a spell table as list rows and edits it through a chain of alerts. Without casting
 * there is a single yes-or-no row; with it come seven setting rows and one row per class level. A
 * level row opens a menu, which leads to a count picker or to the slot list and its own picker.
 * These share one `LevelMenu`, so a new count shows in the menus still open. Answers are applied
 * in a later turn through weak handles, and edits end in `changed`. The spells come either from
 * chosen classes or from the host's custom list, as `isCustomSpellList` says.
 */
#include "app/ui/creator/page_wrappers/vlo_spellcasting_page_wrapper.h"

#include "alert/quorin_alert.h"
#include "app/store/velmora_model.h"
#include "app/ui/content_alerts/vl_search_uvl_object_alert.h"
#include "app/ui/later.h"
#include "app/ui/nvl_table_alert.h"
#include "app/ui/screen_colors.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/spells/spell_lists.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"
#include "platform/graphics/color.h"
#include "platform/ui/navigation_controller.h"

#include <QPointer>

#include <array>
#include <utility>

namespace velmora {

namespace {

using platform::graphics::Color;
using quorin::DnDStats;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using quorin_alert::QuorinAlertButtonStyle;

constexpr Color kSpellcastingDarkGrey = Color::fromRgb255(53, 65, 71);
// Fixes the number of level rows. The row arithmetic below assumes that they follow directly after
// the seven setting rows.
constexpr std::int64_t kSpellcastingLevels = 20;
// The picker's rows run from 0 to this number, so a row's index is itself the count and needs no
// conversion.
constexpr std::int64_t kMostCantripsOrKnown = 100;
constexpr std::int64_t kMostSlots = 300;
// Indexed from zero: entry 0 is spell level 1. Its size also sets how many buttons the slot list
// has.
constexpr std::array<const char*, 9> kSpellLevelOrdinals{"1st", "2nd", "3rd", "4th", "5th",
                                                         "6th", "7th", "8th", "9th"};

// A full caster has neither `half` nor `third` set; there is no flag of its own for it.
struct CasterTypeFlags {
  bool prepared;
  bool half;
  bool third;
};

// One entry per row of `casterTypeRows`, in the same order, so the two must change together. Row
// 4, "Prepared - Half", takes {true, true, false}.
constexpr std::array<CasterTypeFlags, 6> kCasterTypeFlags{{
    {false, false, false},
    {false, true, false},
    {false, false, true},
    {true, false, false},
    {true, true, false},
    {true, false, true},
}};

platform::graphics::Image spellcastingCancelIcon() {
  return quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).icon();
}

std::string countSuffix(std::int64_t count) {
  // A count of 3 gives " (3)", while 0 adds nothing and leaves the bare label.
  return count != 0 ? " (" + std::to_string(count) + ")" : "";
}

std::vector<std::string> numberRows(std::int64_t most) {
  std::vector<std::string> rows;
  // The bound is included, so `most` = 100 gives 101 rows.
  for (std::int64_t number = 0; number <= most; ++number)
    rows.push_back(std::to_string(number));
  return rows;
}

std::string plainName(const std::string& name) {
  // Makes names comparable regardless of case and of surrounding blanks or line breaks: " Wizard"
  // and "wizard" come out equal.
  return platform::foundation::lowercased(platform::foundation::trimmingWhitespaceAndNewlines(name));
}

std::string spellListName(const UVLClass& caster) {
  // A custom class reads "error" both when its record is missing and when the record has no name.
  // A standard entry without a class gives an empty text.
  if (caster.isCustom)
    return caster.customClass != nullptr ? caster.customClass->name().value_or("error") : "error";
  return caster.classSTD ? caster.classSTD->short_() : "";
}

/// A single-row pick of a picker alert; none for any other answer.
std::optional<std::int64_t> singleRow(const std::optional<std::vector<std::int64_t>>& rows) {
  if (!rows || rows->size() != 1) return std::nullopt;
  return rows->front();
}

} // namespace

/// The values a level menu and the editors it opens share while it is open.
struct VLOSpellcastingPageWrapper::LevelMenu {
  // The class level, counted from 1, unlike the `spellLevel` arguments below, which count from 0.
  std::int64_t level = 1;
  std::int64_t cantrips = 0;
  std::int64_t known = 0;
  // Null when the level has no slots record; `slotCount` then reads 0. `showSlotPicker` renews the
  // pointer after each edit.
  std::shared_ptr<quorin::VLSpellSlot> slots;
  // The menu does not own the alerts. These pointers turn null when an alert is destroyed, and
  // they are tested before each use, because a picker's answer can arrive after the menu beneath
  // it has closed.
  QPointer<QuorinAlert> menu;
  QPointer<QuorinAlert> slotList;

  // A label's position is the row number that the menu's callback receives. A prepared caster has
  // no count of known spells, which moves "Slots" from row 2 to row 1.
  std::vector<std::string> labels(bool prepared) const {
    if (prepared) return {"# of Cantrip" + countSuffix(cantrips), "Slots"};
    return {"# of Cantrips" + countSuffix(cantrips), "# of Known" + countSuffix(known), "Slots"};
  }
  std::int64_t slotCount(std::size_t spellLevel) const { return slots ? slots->array()[spellLevel] : 0; }
  // `spellLevel` 2 with a count of 3 gives "3rd - 3".
  std::string slotLabel(std::size_t spellLevel, std::int64_t count) const {
    return std::string(kSpellLevelOrdinals[spellLevel]) + " - " + std::to_string(count);
  }
};

const std::vector<std::string>& VLOSpellcastingPageWrapper::casterTypeRows() {
  static const std::vector<std::string> rows{"Fixed - Full",    "Fixed - Half",    "Fixed - Third",
                                             "Prepared - Full", "Prepared - Half", "Prepared - Third"};
  return rows;
}

platform::ui::ViewController* VLOSpellcastingPageWrapper::presenter() const {
  return delegate != nullptr ? delegate->VLOListSubclassNavigationController() : nullptr;
}

std::string VLOSpellcastingPageWrapper::hostName() const {
  // Without a host the name is empty, and `chooseStandardLists` then has no own name to leave out.
  return uniqueDelegate != nullptr ? uniqueDelegate->VLOSpellcastingPageCreationName() : "";
}

std::size_t VLOSpellcastingPageWrapper::customSpellCount() const {
  return uniqueDelegate != nullptr ? uniqueDelegate->VLOSpellcastingPageCustomSpellList().size() : 0;
}

void VLOSpellcastingPageWrapper::changed() {
  if (delegate != nullptr) delegate->VLOListSubclassDidUpdate(pageName, true);
}

// The rows.

std::string VLOSpellcastingPageWrapper::casterTypeTitle() const {
  // Half is tested before third, so a table with both flags set would read "Half". `setCasterType`
  // never sets both.
  const char* share = spellTable->isHalfCaster ? "Half" : spellTable->isThirdCaster ? "Third" : "Full";
  return std::string(spellTable->isPreparedCaster ? "Prepared - " : "Fixed - ") + share + " Caster";
}

std::string VLOSpellcastingPageWrapper::spellListTitle() const {
  // The two sources are described differently: the custom list by its number of spells, taken
  // afresh from the host, and the standard one by the names of the chosen classes.
  if (isCustomSpellList) {
    const std::size_t count = customSpellCount();
    return count == 0 ? "❌ No spells selected" : std::to_string(count) + " spells selected";
  }
  if (tempUVLSpellClasses.empty()) return "❌ No caster spell lists";
  std::vector<std::string> names;
  for (const UVLClass& caster : tempUVLSpellClasses)
    names.push_back(spellListName(caster));
  return "Pick from " + quorin::joinedText(names, ", ") + " list(s)";
}

std::optional<std::int64_t> VLOSpellcastingPageWrapper::VLOListPaneNumberOfItems(vlo::VLOListPane&) {
  // A caster has 7 + 20 = 27 rows: 0 to 6 are settings and 7 to 26 are the levels.
  // `VLOListPaneItemFor` and `VLOListPanePressedFor` repeat this layout, so a new setting row
  // means changing all three.
  return isCaster ? 7 + kSpellcastingLevels : 1;
}

std::optional<vlo::VLOListPaneItem> VLOSpellcastingPageWrapper::VLOListPaneItemFor(vlo::VLOListPane&,
                                                                                   std::int64_t index) {
  std::pair<std::string, std::string> texts;
  const quorin::VLSpellTable& table = *spellTable;
  if (!isCaster) {
    if (index != 0) return std::nullopt;
    texts = {"No", "cannot cast spells"};
  } else if (index == 0) {
    texts = {"Yes", "can cast spells"};
  } else if (index == 1) {
    texts = {table.castingAbility ? table.castingAbility->proper() : "❌ None", "spellcasting ability"};
  } else if (index == 2) {
    texts = {casterTypeTitle(), table.isPreparedCaster
                                    ? "can change out spells after long rest(s)"
                                    : "memorizes spells and cannot change them apart from leveling"};
  } else if (index == 3) {
    texts = {spellListTitle(), "spells"};
  } else if (index == 4) {
    texts = {"See table", "press to see current spellcasting table"};
  } else if (index == 5) {
    texts = {table.shouldRoundUp ? "⬆️ Round Up" : "⬇️ Round Down",
             std::string("When calculating multiclass spellcaster level, ") +
                 (table.shouldRoundUp ? "ROUND UP" : "ROUND DOWN")};
  } else if (index == 6) {
    texts = {table.hasShortRestSlots ? "SHORT Rest" : "LONG Rest",
             std::string("Spell Slots reset on a ") + (table.hasShortRestSlots ? "SHORT REST" : "LONG REST")};
  } else if (index < 7 + kSpellcastingLevels) {
    // Row 7 is level 1 and row 26 is level 20. The table's text is asked for by an index from
    // zero, hence `level - 1`.
    const std::int64_t level = index - 6;
    texts = {"Level " + std::to_string(level) + " Spells",
             table.getContentReadableForIndex(level - 1, table.isPreparedCaster)};
  } else {
    return std::nullopt;
  }
  const bool dark = screen_colors::isDark();
  return vlo::VLOListPaneItem{texts.first,
                              texts.second,
                              std::nullopt,
                              std::nullopt,
                              dark ? Color::white() : Color::black(),
                              dark ? kSpellcastingDarkGrey.lightened(30) : Color::white(),
                              1.0};
}

void VLOSpellcastingPageWrapper::VLOListPanePressedFor(vlo::VLOListPane&, std::int64_t index) {
  // For a non-caster only row 0 reacts. The switch flips `isCaster` and leaves `spellTable` as it
  // is, so turning casting off and on again here keeps the table's values.
  if (!isCaster || index == 0) {
    if (index != 0) return;
    isCaster = !isCaster;
    return changed();
  }
  switch (index) {
  case 1:
    return showAbilityPicker();
  case 2:
    return showCasterTypes();
  case 3:
    // Pressing the row opens the editor of the current mode; each of the two editors offers the
    // way to the other mode.
    return isCustomSpellList ? chooseCustomSpellList() : chooseStandardLists();
  case 4:
    return showTable();
  case 5:
    spellTable->shouldRoundUp = !spellTable->shouldRoundUp;
    return changed();
  case 6:
    spellTable->hasShortRestSlots = !spellTable->hasShortRestSlots;
    return changed();
  default:
    // The lower bound also keeps out negative indexes, which reach this default case too. Row 26
    // opens level 20.
    if (index > 6 && index < 7 + kSpellcastingLevels) showLevelMenu(index - 6);
  }
}

// The ability, the caster type and the table.

void VLOSpellcastingPageWrapper::showAbilityPicker() {
  auto picker = QuorinAlert::question("Spellcasting Ability", "What is this class's spellcasting ability?",
                                      quorin_alert::QuorinAlertType::picker);
  // The leading "--" stands for no ability and pushes the abilities down by one: row 1 is the
  // first ability.
  std::vector<std::string> names{"--"};
  for (const std::string& name : DnDStats::actions{}.allNames())
    names.push_back(name);
  picker->setPicker({names}, std::nullopt);
  std::int64_t preselected = 0;
  // An ability with a negative index has no row of its own, so "--" stays selected, as it does
  // when none is set.
  if (spellTable->castingAbility && spellTable->castingAbility->index() >= 0)
    preselected = spellTable->castingAbility->index() + 1;
  picker->setPicker(std::vector<std::int64_t>{preselected});
  picker->performDismissActions = true;
  picker->setPicker([self = weak_from_this()](std::optional<std::vector<std::int64_t>> rows) {
    later([self, rows] {
      auto wrapper = self.lock();
      if (!wrapper) return;
      const auto row = singleRow(rows);
      const auto& all = DnDStats::constants::all();
      // The upper bound is `>` because of the extra "--" row: the last ability sits at row
      // `ssize(all)`. Any other answer is logged and leaves the ability unchanged.
      if (!row || *row < 0 || *row > std::ssize(all)) return platform::foundation::log("bad result data");
      wrapper->spellTable->castingAbility =
          *row == 0 ? std::nullopt : std::optional(all[static_cast<std::size_t>(*row - 1)]);
      wrapper->changed();
    });
  });
  QuorinAlert::present(std::move(picker), presenter());
}

void VLOSpellcastingPageWrapper::setCasterType(std::int64_t row) {
  // A row outside the table changes nothing. Otherwise all three flags are written together, so
  // that no flag of the former type survives.
  if (row < 0 || row >= std::ssize(kCasterTypeFlags)) return;
  const CasterTypeFlags& flags = kCasterTypeFlags[static_cast<std::size_t>(row)];
  spellTable->isPreparedCaster = flags.prepared;
  spellTable->isHalfCaster = flags.half;
  spellTable->isThirdCaster = flags.third;
}

void VLOSpellcastingPageWrapper::showCasterTypes() {
  auto list = QuorinAlert::choice("Caster Type", "What type of caster is your class?");
  list->setButtonList(casterTypeRows(), std::nullopt);
  list->set(quorin_alert::QuorinAlertShape::padded);
  list->setButtonList(QuorinAlert::NumCompletion([self = weak_from_this()](std::optional<std::int64_t> row) {
    // Closing the list without a pick brings no row, and the caster type stays.
    if (!row) return;
    later([self, row] {
      auto wrapper = self.lock();
      if (!wrapper) return;
      wrapper->setCasterType(*row);
      wrapper->changed();
    });
  }));
  QuorinAlert::present(std::move(list), presenter());
}

void VLOSpellcastingPageWrapper::showTable() {
  platform::ui::ViewController* host = presenter();
  // The table is only for viewing, so without a controller to present on there is nothing to
  // build.
  if (host == nullptr) return;
  vle::VLESheetAlert::present(
      NVLTableAlert::make(hostName(), spellTable->characteristicsString(), spellTable->rows()), host);
}

// The spell lists.

void VLOSpellcastingPageWrapper::chooseStandardLists() {
  // The mode switches as soon as this editor opens, not when a class is picked, so dismissing the
  // picker leaves the standard mode on. Page visibility is updated only on a real switch, before
  // the refresh.
  if (isCustomSpellList) {
    isCustomSpellList = false;
    if (delegate != nullptr) delegate->VLOListSubclassUpdatePageVisibility();
    changed();
  }
  const std::string own = plainName(hostName());
  UVLObjectList candidates;
  // Leaves out the creation itself, so that a class cannot take its spells from its own list. The
  // match is by name alone: a creation called " Wizard" also removes a class named "wizard".
  for (const auto& caster : allSpellcastingClasses())
    if (caster && plainName(caster->name()) != own) candidates.push_back(caster->asObject());
  UVLObjectList selected;
  for (const UVLClass& caster : tempUVLSpellClasses)
    selected.push_back(caster.asObject());
  CardPresenter cards;
  // The picker gets a weak handle to the controller and so does not keep it alive; without a host
  // the handle stays empty.
  if (auto* host = presenter()) cards = host->weak_from_this();
  auto picker = VLSearchUVLObjectAlert::make(
      cards, selected, candidates, [self = weak_from_this()](std::optional<UVLObjectList> chosen) {
        later([self, chosen = std::move(chosen)] {
          auto wrapper = self.lock();
          // No value means that nothing was chosen, and the lists stay. An empty list is a valid
          // choice and clears them.
          if (!wrapper || !chosen) return;
          wrapper->tempUVLSpellClasses.clear();
          // Objects that carry no class are skipped. The others are copied, so the wrapper's list
          // does not depend on the picker's objects.
          for (const UVLObjectPtr& object : *chosen)
            if (object && object->uvlClass) wrapper->tempUVLSpellClasses.push_back(*object->uvlClass);
          wrapper->changed();
        });
      });
  picker->set("Spellcaster\r\nClasses");
  // Taken before the picker is moved into `present`, as the option handler needs a way to reach
  // the alert afterwards.
  const QPointer<VLSearchUVLObjectAlert> shown(picker.get());
  picker->setOption({"Custom Spell List"}, [self = weak_from_this(), shown](std::int64_t) {
    if (auto wrapper = self.lock()) wrapper->chooseCustomSpellList();
    if (shown) shown->cleanDismiss();
  });
  quorin::VLSearchAlert::present(std::move(picker), presenter());
}

void VLOSpellcastingPageWrapper::chooseCustomSpellList() {
  // The switch runs only when the mode differs, but the message below appears on each call, also
  // when the row is pressed again in custom mode.
  if (!isCustomSpellList) {
    isCustomSpellList = true;
    if (delegate != nullptr) delegate->VLOListSubclassUpdatePageVisibility();
    changed();
  }
  auto message = QuorinAlert::message(
      "Custom Spell List", "You can edit the spells that your class can cast by going to the next page");
  message->setButton(QuorinAlertButtonStyle::singleTextRightIcon, {"Standard List"},
                     {spellcastingCancelIcon()}, [self = weak_from_this()](QuorinAlertButton button) {
                       // Only the "Standard List" text leads back; the cancel icon changes nothing
                       // here. The switch waits for a later turn, and `chooseStandardLists` can
                       // lead here again, so each round needs a new press.
                       if (button != QuorinAlertButton::singleTextRightIconText) return;
                       later([self] {
                         if (auto wrapper = self.lock()) wrapper->chooseStandardLists();
                       });
                     });
  QuorinAlert::present(std::move(message), presenter());
}

// A level's menu and its editors.

void VLOSpellcastingPageWrapper::showLevelMenu(std::int64_t level) {
  const auto levels = spellTable->levels();
  // The level rows are a fixed 20, while the table has its own number of levels, so the level is
  // checked against the table before it is read.
  if (level < 1 || level > std::ssize(levels)) return;
  const auto& record = levels[static_cast<std::size_t>(level - 1)];
  // Copies the level's counts, with a missing one read as 0. The callbacks hold the struct by
  // shared pointer, which keeps it alive while any of them may still run.
  auto menu = std::make_shared<LevelMenu>();
  menu->level = level;
  menu->cantrips = record->cantrips.value_or(0);
  menu->known = record->known.value_or(0);
  menu->slots = record->slots;
  const bool prepared = spellTable->isPreparedCaster;
  const std::string number = std::to_string(level);
  auto list = QuorinAlert::choice("Level " + number,
                                  "What would you like to adjust about your level " + number + " spells?");
  list->setButtonList(menu->labels(prepared), std::nullopt);
  list->setButtonListIsCounting(false);
  list->setButtonListAutomaticallyTogglesState(false);
  list->setButtonListMaxCount(3);
  list->setButtonList(true, 3);
  // The menu stays open under the pickers, which is why their callbacks have to write new labels
  // into it, and why the icon's handler below dismisses it explicitly.
  list->dismissOnButtonPressed = false;
  menu->menu = list.get();
  list->setButton(QuorinAlertButtonStyle::singleIcon, {}, {spellcastingCancelIcon()},
                  [menu](QuorinAlertButton) {
                    later([menu] {
                      if (menu->menu) menu->menu->dismiss();
                    });
                  });
  list->setButtonList(
      QuorinAlert::NumCompletion([self = weak_from_this(), menu, prepared](std::optional<std::int64_t> row) {
        if (!row) return;
        later([self, menu, prepared, row] {
          auto wrapper = self.lock();
          if (!wrapper) return;
          // `prepared` is the value from when the menu was built, so the row numbers always match
          // the labels that were shown. Row 1 means "Slots" for a prepared caster and "# of Known"
          // for a fixed one.
          const std::int64_t slotRow = prepared ? 1 : 2;
          if (*row == 0) wrapper->showCountPicker(menu, false);
          if (!prepared && *row == 1) wrapper->showCountPicker(menu, true);
          if (*row == slotRow) wrapper->showSlotList(menu);
        });
      }));
  QuorinAlert::present(std::move(list), presenter());
}

void VLOSpellcastingPageWrapper::showCountPicker(const std::shared_ptr<LevelMenu>& menu, bool known) {
  const std::string number = std::to_string(menu->level);
  auto picker = QuorinAlert::question(known ? "Spells" : "Cantrips",
                                      "How many " + std::string(known ? "spells" : "cantrips") +
                                          " does your " + creationName + " know at level " + number,
                                      quorin_alert::QuorinAlertType::picker);
  picker->setPicker({numberRows(kMostCantripsOrKnown)}, std::nullopt);
  // The count doubles as the row to preselect, as row n shows the number n.
  picker->setPicker(std::vector<std::int64_t>{known ? menu->known : menu->cantrips});
  picker->performDismissActions = true;
  picker->setPicker([self = weak_from_this(), menu, known](std::optional<std::vector<std::int64_t>> rows) {
    later([self, menu, known, rows] {
      auto wrapper = self.lock();
      const auto row = singleRow(rows);
      if (!wrapper || !row || *row < 0 || *row > kMostCantripsOrKnown) return;
      // The table stores 0 as no value, while the menu keeps the plain 0 so that the next picker
      // can preselect it. Picking 5 stores 5 in both.
      const std::optional<std::int64_t> stored = *row != 0 ? std::optional(*row) : std::nullopt;
      if (known) {
        wrapper->spellTable->setKnown(menu->level, stored);
        menu->known = *row;
      } else {
        wrapper->spellTable->setCantrips(menu->level, stored);
        menu->cantrips = *row;
      }
      // Matches the order in `labels`. Row 1 is "# of Known" only for a fixed caster, which holds
      // because `showLevelMenu` asks for known spells in that case alone.
      const std::int64_t labelRow = known ? 1 : 0;
      if (menu->menu)
        menu->menu->setButtonList(menu->labels(wrapper->spellTable->isPreparedCaster)[labelRow], labelRow);
      wrapper->changed();
    });
  });
  QuorinAlert::present(std::move(picker), presenter());
}

void VLOSpellcastingPageWrapper::showSlotList(const std::shared_ptr<LevelMenu>& menu) {
  std::vector<std::string> labels;
  for (std::size_t spellLevel = 0; spellLevel < kSpellLevelOrdinals.size(); ++spellLevel)
    labels.push_back(menu->slotLabel(spellLevel, menu->slotCount(spellLevel)));
  auto list = QuorinAlert::choice("Level " + std::to_string(menu->level) + " Slots", "");
  list->setButtonList(labels, std::nullopt);
  list->set(quorin_alert::QuorinAlertShape::padded);
  // Without a slots record every button starts switched off; otherwise the record's states replace
  // the whole vector.
  std::vector<bool> active(kSpellLevelOrdinals.size(), false);
  if (menu->slots) {
    const auto states = menu->slots->states();
    active.assign(states.begin(), states.end());
  }
  list->setButtonList(active);
  list->setButtonListIsCounting(false);
  list->setButtonListAutomaticallyTogglesState(false);
  list->setButtonListMaxCount(9);
  list->setButtonList(true, 9);
  list->setButtonListShowMultiplier(false);
  list->dismissOnButtonPressed = false;
  menu->slotList = list.get();
  list->setButton(QuorinAlertButtonStyle::singleIcon, {}, {spellcastingCancelIcon()},
                  [menu](QuorinAlertButton) {
                    later([menu] {
                      if (menu->slotList) menu->slotList->dismiss();
                    });
                  });
  list->setButtonList(
      QuorinAlert::NumCompletion([self = weak_from_this(), menu](std::optional<std::int64_t> row) {
        // The row is checked before it is queued, because `showSlotPicker` uses it as an array
        // index without a check of its own. Row 0 is passed on as spell level 1.
        if (!row || *row < 0 || *row >= std::ssize(kSpellLevelOrdinals)) return;
        later([self, menu, row] {
          if (auto wrapper = self.lock()) wrapper->showSlotPicker(menu, *row + 1);
        });
      }));
  QuorinAlert::present(std::move(list), presenter());
}

void VLOSpellcastingPageWrapper::showSlotPicker(const std::shared_ptr<LevelMenu>& menu,
                                                std::int64_t spellLevel) {
  // Expects `spellLevel` from 1 to 9; `position` is the same level counted from 0, for the labels
  // and the slot array.
  const auto position = static_cast<std::size_t>(spellLevel - 1);
  auto picker = QuorinAlert::question(std::string(kSpellLevelOrdinals[position]) + " Slots",
                                      "How many slots does your " + creationName + " get at level " +
                                          std::to_string(menu->level),
                                      quorin_alert::QuorinAlertType::picker);
  picker->setPicker({numberRows(kMostSlots)}, std::nullopt);
  picker->setPicker(std::vector<std::int64_t>{menu->slotCount(position)});
  picker->performDismissActions = true;
  picker->setPicker(
      [self = weak_from_this(), menu, spellLevel, position](std::optional<std::vector<std::int64_t>> rows) {
        later([self, menu, spellLevel, position, rows] {
          auto wrapper = self.lock();
          const auto row = singleRow(rows);
          // A closed picker, a pick outside 0 to 300 or a wrapper that is gone ends here, before
          // the label or the table is touched.
          if (!wrapper || !row || *row < 0 || *row > kMostSlots) return;
          if (menu->slotList) menu->slotList->setButtonList(menu->slotLabel(position, *row), spellLevel - 1);
          wrapper->spellTable->setSlotLevel(menu->level, spellLevel,
                                            *row != 0 ? std::optional(*row) : std::nullopt);
          // Reads the record again after the edit, so that the menu holds the slots the table has
          // now and the next picker preselects the new count.
          menu->slots = wrapper->spellTable->levels()[static_cast<std::size_t>(menu->level - 1)]->slots;
          // The list does not toggle its buttons by itself, so the state is set here: on from one
          // slot upwards, off at 0.
          if (menu->slotList)
            menu->slotList->setButtonList(*row >= 1 ? quorin_alert::QuorinAlertButtonCellState::selected
                                                    : quorin_alert::QuorinAlertButtonCellState::deselected,
                                          spellLevel - 1);
          wrapper->changed();
        });
      });
  QuorinAlert::present(std::move(picker), presenter());
}

// The review.

std::string VLOSpellcastingPageWrapper::reviewText() const {
  if (!isCaster) return "Cannot cast spells";
  const quorin::VLSpellTable& table = *spellTable;
  // With standard lists the table writes its own review. The sections below are for the custom
  // list, whose number of spells comes from the host and not from the table.
  if (!isCustomSpellList) return table.readable();
  std::vector<std::string> sections;
  sections.push_back(table.castingAbility ? "Casting Ability : " + table.castingAbility->proper()
                                          : "❌ Casting Ability : None");
  if (table.isPreparedCaster) {
    // Half is tested before third, as in `casterTypeTitle`, so the row and the review name the
    // same share.
    sections.emplace_back(table.isHalfCaster    ? "1/2 Prepared Caster"
                          : table.isThirdCaster ? "1/3 Prepared Caster"
                                                : "Full Prepared Caster");
  } else {
    sections.emplace_back("Fixed Caster");
  }
  sections.push_back("Custom Spell List : " + std::to_string(customSpellCount()) + " spell(s)");
  // The levels form one section with a line break before each, while the sections themselves are
  // parted by a blank line.
  std::string slots = "Slots : ";
  for (const auto& level : table.levels())
    slots += "\r\n" + level->readable(table.isPreparedCaster, true);
  sections.push_back(std::move(slots));
  return quorin::joinedText(sections, "\r\n\r\n");
}

} // namespace velmora
