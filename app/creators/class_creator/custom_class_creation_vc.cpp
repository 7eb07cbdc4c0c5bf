/*
 * Runs the step-by-step form that builds or edits a custom class. The form's state lives in
 * `values`, a set of `temp` lists and the page wrappers for skills, spells, equipment, tags and
 * source. Pane callbacks change that state and refresh the review, while `fillOwnPanes` goes the
 * other way and pushes state into the panes after a load or template. Pickers and child creators
 * hand back objects that are filtered, sorted and added to the lists. `problem` checks the result,
 * `write` gathers state and wrappers into one record for storing, and `keptFields` with
 * `restoreContent` saves and rebuilds an unfinished form.
 */
#include "app/creators/class_creator/custom_class_creation_vc.h"

#include "alert/quorin_alert.h"
#include "app/creators/class_creator/class_list_rows.h"
#include "app/creators/class_creator/class_weapon_groups.h"
#include "app/creators/class_creator/create_class_coder_object.h"
#include "app/creators/quick_feature/vle_quick_create_feature_vc.h"
#include "app/store/stored_ability_flags.h"
#include "app/ui/cards/content_card_presenter.h"
#include "app/ui/content_alerts/vl_search_uvl_object_alert.h"
#include "app/ui/creator/child_creator.h"
#include "app/ui/creator/creator_alerts.h"
#include "app/ui/creator/creator_entries.h"
#include "app/ui/creator/creator_page_rows.h"
#include "app/ui/creator/creator_panes.h"
#include "app/ui/creator/creator_scenes.h"
#include "app/ui/dnd_segue.h"
#include "app/ui/later.h"
#include "app/ui/screen_colors.h"
#include "app/universal/classes/class_languages.h"
#include "app/universal/effects/vlse_equipment_proficiency.h"
#include "app/universal/equipment/equipment_lists.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/monsters/monster_spells.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/spells/spell_lists.h"
#include "app/universal/stored/content_flag_records.h"
#include "app/universal/stored/stored_source.h"
#include "framework/data/classes/dnd_levels.h"
#include "framework/look/du_di_vozar.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/rules/dnd_armor_type.h"
#include "framework/rules/dnd_skills.h"
#include "framework/rules/dnd_stats.h"
#include "framework/support/text_helpers.h"
#include "framework/ui/cards/quorin_card_alert.h"
#include "pages/vlo_page.h"
#include "pages/vlo_pane_constraint_options.h"
#include "pages/vlo_review_pane.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"
#include "platform/ui/keyed_coder.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/segue.h"
#include "platform/ui/subview_search.h"

#include <QPointer>

#include <algorithm>
#include <utility>

namespace velmora {

namespace {

using platform::graphics::Color;
using quorin::DnDArmorType;
using quorin::DnDLevels;
using quorin::DnDStats;

// The one weapon combination that no row of the weapon group list stands for. It needs its own key
// in the kept state, because the group flags cannot carry it.
const quorin::VLWeaponCombination kFirearmMelee{quorin::DnDWeaponComplexity::firearm,
                                                quorin::DnDWeaponRange::melee};
using platform::ui::KeyedCoder;
using quorin_alert::QuorinAlertButton;
using vlo::VLOPageButton;

// Upper bound of the skill count wheel, which starts at 0, so the wheel has 19 rows (0 to 18).
constexpr std::int64_t kClassMostSkills = 18;
// Bounds both the ability score buttons and the subclass unlock wheel. Both start at level 1, so
// position 0 means level 1 and position 19 means level 20.
constexpr std::int64_t kClassLevels = 20;
// Tool names are joined into one string on write, so a name holding this character could not be
// told apart from two names.
constexpr std::string_view kClassToolSeparator = ",";

// The creation name is copied to the wrappers and spliced into the messages of `problem`; the
// unnamed title stands in for a blank name on the review card.
CreatorKind classCreatorKind() {
  CreatorKind kind;
  kind.creationName = "class";
  kind.creationColor = CustomClassCreationVC::kCreationColor;
  kind.unnamedTitle = "❌ None";
  return kind;
}

// Builds a pane of on/off buttons in which the position of a title is the index reported on a
// press. `VLOWrappingListPanePressed` and `selectWrappingLists` turn that index into a value and
// back, so the order of `titles` must match the order those two methods use.
vlo::VLOPaneRequest classTogglePane(const std::vector<std::string>& titles,
                                    vlo::VLOWrappingListPaneDelegate* delegate) {
  auto pane = std::make_unique<vlo::VLOWrappingListPane>();
  pane->setUpWrappingListFor(titles, CustomClassCreationVC::kCreationColor.lightened(50));
  pane->wrappingList->state = vlo::WrappingListButtons::WLType::twoState;
  // The pane flips a button itself. The press handler then reads the new state from
  // `wrappingList->selected` instead of working it out, so without this setting a press would
  // leave the class data as it was.
  pane->toggleButtonsAutomatically = true;
  pane->showStatus(false);
  pane->delegate = delegate;
  return {vlo::VLOPaneConstraintOptions::padded, std::move(pane)};
}

// The delegate decides who supplies the rows: this screen for its own lists, or a wrapper for
// spells and starting equipment. `showStatus` is true for the two pages whose status text
// `updateWeaponStatus` keeps current.
vlo::VLOPaneRequest classListPane(vlo::VLOListPaneDelegate* delegate, bool showStatus) {
  const auto color =
      screen_colors::isDark() ? kCreatorPaneDarkGrey.lightened(20) : CustomClassCreationVC::kCreationColor;
  auto pane = std::make_unique<vlo::VLOListPane>(color, showStatus);
  pane->delegate = delegate;
  return {vlo::VLOPaneConstraintOptions::padded, std::move(pane)};
}

// Gives "1" to "20" in order, so the button at position 3 is level 4. Readers of the position add
// 1 and writers subtract 1.
std::vector<std::string> classLevelTitles() {
  std::vector<std::string> titles;
  for (std::int64_t level = 1; level <= kClassLevels; ++level)
    titles.push_back(std::to_string(level));
  return titles;
}

/// Level ascending (none counting as 0), then name; stable.
void sortClassFeatures(UVLFeatureContainerList& features) {
  // Null entries are tolerated: they count as level 0 with an empty name and so come first. For
  // example, a level 1 "Zeal" goes before a level 3 "Aim", and two level 3 features are ordered by
  // name.
  std::ranges::stable_sort(features, [](const auto& left, const auto& right) {
    const auto leftLevel = left ? left->level().value_or(0) : 0;
    const auto rightLevel = right ? right->level().value_or(0) : 0;
    if (leftLevel != rightLevel) return leftLevel < rightLevel;
    return (left ? left->name() : "") < (right ? right->name() : "");
  });
}

// Equal names keep the order in which they were added, because the sort is stable.
void sortClassEquipment(std::vector<UVLEquipment>& equipment) {
  std::ranges::stable_sort(equipment, {}, [](const UVLEquipment& entry) { return entry.name(); });
}

void sortClassSubclasses(std::vector<UVLSubclass>& subclasses) {
  std::ranges::stable_sort(subclasses, {}, [](const UVLSubclass& subclass) { return subclass.name(); });
}

// Wraps a bare weapon in the equipment type that the proficiency list holds. The type tag and the
// filled member have to agree, as they do in `classItemEntry`.
UVLEquipment classWeaponEntry(const UVLWeapon& weapon) {
  UVLEquipment entry;
  entry.type = quorin::DnDEquipmentType::weapon;
  entry.weapon = weapon;
  return entry;
}

UVLEquipment classItemEntry(const UVLItem& item) {
  UVLEquipment entry;
  entry.type = quorin::DnDEquipmentType::item;
  entry.item = item;
  return entry;
}

// A feature qualifies when its type says leveled and a level is really present; either one alone
// is not enough. The picker, the child creator callback and the clean-up after an edit share this
// test, so they accept the same features.
bool isLeveledClassFeature(const UVLFeatureContainer& feature) {
  return feature.type == quorin::DnDFeatureType::leveledFeature && feature.level().has_value();
}

// Equipment without an item, such as a weapon entry, is not a tool; the null test has to come
// before `isTool`.
bool isClassTool(const UVLEquipment& equipment) {
  return equipment.item && equipment.item->isTool();
}

// An empty list reads "None" in the review instead of leaving a blank row.
std::string classNamesJoined(const std::vector<std::string>& names) {
  return quorin::nonBlank(quorin::joinedText(names, ", "), "None");
}

// Collects names in list order. They serve both the kept state and the stored tool text, and
// content is found again by these names after a restore. `Item` must be a value with a `name()`,
// so lists of pointers such as the features need their own loop.
template <class Item>
std::vector<std::string> classEntryNames(const std::vector<Item>& items) {
  std::vector<std::string> names;
  for (const Item& item : items)
    names.push_back(item.name());
  return names;
}

} // namespace

// Starts the form from values that agree with what untouched wheels display. A user who accepts
// the first rows makes no selection, so without these defaults the stored class could differ from
// what was on screen.
CustomClassCreationVC::CustomClassCreationVC() : CreatorScreenOf(classCreatorKind()) {
  setRestorationIdentifier(std::string(scene::classCreator.name));
  // The wheels show their first rows until a class is loaded: the values they stand for.
  values.hitDie = kHitDice.front();
  values.numberOfSkillProficiencies = 0;
  values.subclassLevel = 1;
}

// Gives the wrappers their names and delegates before the frame's own `viewDidLoad` runs, so they
// are ready for whatever that call asks of them. The status and visibility updates come last,
// because they look for panes that must already be in place.
void CustomClassCreationVC::viewDidLoad() {
  for (auto* wrapper : {&spellcastingWrapper->creationName, &startingEquipmentWrapper->creationName,
                        &skillsWrapper->creationName})
    *wrapper = kind().creationName;
  // These names must match the page names of the form: the update callbacks compare them, and
  // `pageIndex` and `reloadListPane` look pages up by them.
  spellcastingWrapper->pageName = "spells";
  spellcastingWrapper->delegate = this;
  spellcastingWrapper->uniqueDelegate = this;
  skillsWrapper->pageName = "skills";
  skillsWrapper->delegate = this;
  startingEquipmentWrapper->pageName = "startingEquipment";
  startingEquipmentWrapper->delegate = this;
  CreatorScreenOf::viewDidLoad();
  // Lets the language, feature and spell creators return to this screen through their unwinds.
  acceptChildUnwinds(*this, {segue::unwindFromCreateLanguageToCreateClass.name,
                             segue::unwindFromCreateFeatureToCreateClass.name,
                             segue::unwindFromCreateSpellToCreateClass.name});
  updateWeaponStatus();
  updateVisibility();
}

// Pages.

std::vector<CreatorPage> CustomClassCreationVC::makePages() {
  // The wheels carry their page's index from the start, so that their rows are the page's own
  // while the form builds them.
  const auto picker = [this](CustCPage page) {
    // Makes a wheel for the given page. The tag goes in before the delegate and `setUpPicker`,
    // because the row callbacks recognise a wheel by its tag and report 0 rows for an unknown one.
    auto pane = std::make_unique<vlo::VLOPickerPane>();
    pane->setTag(page.index());
    pane->delegate = this;
    pane->setUpPicker();
    return vlo::VLOPaneRequest{vlo::VLOPaneConstraintOptions::padded, std::move(pane)};
  };
  const auto list = [this] { return classListPane(this, false); };
  const auto stats = [this] { return classTogglePane(DnDStats::constants::allNames(), this); };
  // Turns a template method into a button handler. The method pointer travels through the picker
  // and is called on the chosen class; `casters` limits the offer to classes with a spell table.
  // The handler ignores which button was pressed, so pages with two buttons must test that first.
  const auto templates = [this](void (CustomClassCreationVC::*apply)(const UVLClass&), bool casters) {
    return [this, apply, casters](VLOPageButton) { showTemplates(apply, casters); };
  };
  std::vector<CreatorPage> pages;
  // Starts each page from the frame's `pageRow` and adds what is particular to it: the bound text,
  // the pane, the buttons and their action.
  for (const CustCPage page : CustCPage::ordered()) {
    CreatorPage row = pageRow(page);
    // Opens the content picker for this loop's page. `page` is captured by value, since the
    // handler runs long after the loop has ended.
    const auto picks = [this, page](VLOPageButton) { presentContentPicker(page); };
    switch (page.value()) {
    case CustCPage::name:
      editsText(row, values.name, "name");
      row.buttons = {"Start from..."};
      row.pressed = templates(&CustomClassCreationVC::applyClassTemplate, false);
      break;
    case CustCPage::description:
      editsText(row, values.description, "additionalInformation");
      break;
    // The three stat pages share one factory. Their presses are told apart later by the tag of the
    // pane, not by anything set here.
    case CustCPage::primaryStats:
    case CustCPage::secondaryStats:
    case CustCPage::savingThrows:
      row.makePane = stats;
      break;
    case CustCPage::armorProficiencies:
      row.makePane = [this] { return classTogglePane(DnDArmorType::actions{}.allNames(), this); };
      break;
    case CustCPage::abilityScoreIncrease:
      row.makePane = [this] { return classTogglePane(classLevelTitles(), this); };
      row.buttons = {"Copy Other"};
      row.pressed = templates(&CustomClassCreationVC::applyLevelTemplate, false);
      break;
    case CustCPage::skills:
      // The skills pane reports to its wrapper, not to this screen, so the chosen skills live in
      // `skillsWrapper->skills`.
      row.makePane = [this] {
        return classTogglePane(quorin::DnDSkills::constants::allNames(), skillsWrapper.get());
      };
      row.buttons = {"Deselect", "Select"};
      // With two titles the first is the left button and the second the right, so "Deselect"
      // clears and "Select" opens the options.
      row.pressed = [this](VLOPageButton button) {
        if (button == VLOPageButton::doubleTextLeft) skillsWrapper->clearSelection();
        if (button == VLOPageButton::doubleTextRight) skillsWrapper->showSelectOptions();
      };
      break;
    case CustCPage::hitDice:
    case CustCPage::numSkills:
    case CustCPage::unlockLevel:
      row.makePane = [picker, page] { return picker(page); };
      break;
    case CustCPage::weaponProficiencies:
      // The rows are fixed weapon groups that are switched on and off, while "Select" picks single
      // weapons. The status line is shown because those single weapons have no rows of their own
      // and appear there as a count.
      row.makePane = [this] { return classListPane(this, true); };
      row.buttons = {"Select"};
      row.pressed = picks;
      break;
    case CustCPage::startingEquipment:
      row.makePane = [this] { return classListPane(startingEquipmentWrapper.get(), true); };
      row.buttons = {"Clear", "Add"};
      row.pressed = [this](VLOPageButton button) {
        if (button == VLOPageButton::doubleTextLeft) startingEquipmentWrapper->confirmClearAll();
        if (button == VLOPageButton::doubleTextRight) startingEquipmentWrapper->addOption();
      };
      break;
    case CustCPage::toolProficiencies:
    case CustCPage::features:
    case CustCPage::subclasses:
    case CustCPage::customSpellList:
      row.makePane = list;
      row.buttons = {"Select"};
      row.pressed = picks;
      // This page shows while the class uses its own spell list. The condition is a function, so
      // it follows the wrapper's flag as it changes.
      if (page == CustCPage::customSpellList)
        row.isShown = [this] { return spellcastingWrapper->isCustomSpellList; };
      break;
    case CustCPage::spells:
      row.makePane = [this] { return classListPane(spellcastingWrapper.get(), false); };
      row.buttons = {"Copy Other", "Reset"};
      row.pressed = [this, templates](VLOPageButton button) {
        if (button == VLOPageButton::doubleTextLeft) {
          platform::foundation::log("copy other");
          // Builds the template handler and calls it at once. Passing `true` leaves out classes
          // that have no spell table to copy.
          templates(&CustomClassCreationVC::applySpellcastingTemplate, true)(button);
        }
        if (button == VLOPageButton::doubleTextRight) confirmSpellReset();
      };
      break;
    case CustCPage::icon:
      row.makePane = [this] {
        auto pane = std::make_unique<vlo::VLOIconPickerPane>();
        pane->delegate = this;
        return vlo::VLOPaneRequest{vlo::VLOPaneConstraintOptions::padded, std::move(pane)};
      };
      break;
    case CustCPage::color:
      row.light = true;
      row.makePane = [this] {
        auto pane = std::make_unique<vlo::VLOColorPickerPane>();
        pane->delegate = this;
        return vlo::VLOPaneRequest{vlo::VLOPaneConstraintOptions::padded, std::move(pane)};
      };
      break;
    // The source, tags and review pages stay as `pageRow` made them.
    case CustCPage::source:
      break;
    case CustCPage::tags:
      break;
    case CustCPage::review:
      break;
    case CustCPage::languages:
      // Skips the `push_back` below, so the form gets no language page; `loadEdited` carries the
      // languages of an edited class along unseen.
      continue;
    }
    pages.push_back(std::move(row));
  }
  return pages;
}

// Compares the form index of the page with the tag of the pane. A page that is not in the form has
// no index and therefore matches no pane, so callers can test for it without a separate check.
bool CustomClassCreationVC::isPage(const vlo::VLOPane& pane, CustCPage page) const {
  return pageIndex(std::string(page.rawValue())) == pane.tag();
}

// Finds the live pane of a page, or null when the pages are not built, the page is not in the
// form, or it holds no pane of that type. Callers must test the result; the refresh methods depend
// on this to do nothing before the form exists.
template <class Pane>
Pane* CustomClassCreationVC::paneOf(CustCPage page) const {
  const auto index = pageIndex(std::string(page.rawValue()));
  vlo::VLOPage* shown = vloPages != nullptr && index ? vloPages->getPageAt(*index) : nullptr;
  return shown != nullptr ? platform::ui::findSubview<Pane>(*shown) : nullptr;
}

// `updateReview` tells whether the review follows along. Callers that refresh several lists in a
// row pass false.
void CustomClassCreationVC::refreshList(CustCPage page, bool updateReview) {
  reloadListPane(std::string(page.rawValue()), updateReview);
}

// Counts the individually picked weapons and not the weapon groups, which are already visible as
// rows.
std::string CustomClassCreationVC::weaponStatusText() const {
  return "Other Proficiencies (" + std::to_string(tempWeaponProficiencies.size()) + ")";
}

// Also writes the starting gold text, despite the name, so a change of either status can call this
// one method.
void CustomClassCreationVC::updateWeaponStatus() {
  if (auto* weapons = paneOf<vlo::VLOListPane>(CustCPage::weaponProficiencies))
    weapons->updateStatusWith(weaponStatusText());
  if (auto* equipment = paneOf<vlo::VLOListPane>(CustCPage::startingEquipment))
    equipment->updateStatusWith(startingEquipmentWrapper->startingGoldText());
}

// Copies the form's state into the panes, for use after that state was replaced as a whole. It
// changes no class data, so it can be repeated.
void CustomClassCreationVC::fillOwnPanes() {
  selectPickerRows();
  selectWrappingLists();
  // Seven lists are reloaded, each without asking for a review update.
  for (const CustCPage page :
       {CustCPage::startingEquipment, CustCPage::customSpellList, CustCPage::features, CustCPage::spells,
        CustCPage::weaponProficiencies, CustCPage::subclasses, CustCPage::toolProficiencies})
    refreshList(page, false);
  if (auto* icons = paneOf<vlo::VLOIconPickerPane>(CustCPage::icon)) icons->setActive(values.iconIndex);
  if (auto* colors = paneOf<vlo::VLOColorPickerPane>(CustCPage::color)) colors->setActive(values.colorIndex);
  updateWeaponStatus();
  updateVisibility();
}

// Translates values into wheel rows: a skill count of 3 is row 3, an unlock level of 3 is row 2,
// and a hit die is found by its position in `kHitDice`. A value the wheel cannot show, such as a
// hit die missing from the table or 19 skills, gives no row and leaves the wheel where it is,
// while the value itself is kept.
void CustomClassCreationVC::selectPickerRows() {
  const auto hitDie = std::ranges::find(kHitDice, values.hitDie);
  const std::array<std::pair<CustCPage, std::optional<std::int64_t>>, 3> rows{{
      {CustCPage::hitDice,
       hitDie != kHitDice.end() ? std::optional(hitDie - kHitDice.begin()) : std::nullopt},
      {CustCPage::numSkills,
       values.numberOfSkillProficiencies >= 0 && values.numberOfSkillProficiencies <= kClassMostSkills
           ? std::optional(values.numberOfSkillProficiencies)
           : std::nullopt},
      // The wheel offers the levels 1 to 20; a level of 0 or past 20 selects no row.
      {CustCPage::unlockLevel, values.subclassLevel >= 1 && values.subclassLevel <= kClassLevels
                                   ? std::optional(values.subclassLevel - 1)
                                   : std::nullopt},
  }};
  // A missing wheel or an empty row is skipped, so one value out of range does not stop the others
  // from being shown.
  for (const auto& [page, row] : rows)
    if (auto* wheel = paneOf<vlo::VLOPickerPane>(page); wheel != nullptr && row) wheel->setUpSelected(*row);
}

// Sets the toggle pages from the lists they edit. Each pane wants positions, so the work is in
// turning stats, armor types, levels and skills into the index of their button.
void CustomClassCreationVC::selectWrappingLists() {
  const auto show = [this](CustCPage page, const std::vector<std::int64_t>& positions) {
    auto* pane = paneOf<vlo::VLOWrappingListPane>(page);
    if (pane == nullptr) return;
    // Clears the old selection first; otherwise buttons left on from earlier values would stay on
    // beside the new ones.
    pane->wrappingList->toggleAll(false);
    for (const std::int64_t position : positions)
      pane->wrappingList->toggle(position, true);
  };
  const auto statPositions = [](const std::vector<DnDStats>& stats) {
    std::vector<std::int64_t> positions;
    // A stat with a negative index has no button and is passed over.
    for (const DnDStats stat : stats)
      if (stat.index() >= 0) positions.push_back(stat.index());
    return positions;
  };
  show(CustCPage::savingThrows, statPositions(values.savingThrows));
  show(CustCPage::primaryStats, statPositions(values.primaryAbilities));
  show(CustCPage::secondaryStats, statPositions(values.secondaryAbilities));
  std::vector<std::int64_t> armor;
  // Uses the numeric value of the armor type as its button position. The press handler reads
  // `allCases()` at the same position, so the two orders must stay equal.
  for (const DnDArmorType type : values.armorProficiencies)
    armor.push_back(static_cast<std::int64_t>(type.value()));
  show(CustCPage::armorProficiencies, armor);
  std::vector<std::int64_t> levels;
  // Level 4 lights the button at position 3; `VLOWrappingListPanePressed` undoes this with `index
  // + 1`.
  for (const DnDLevels level : values.abilityScoreImprovementLevels)
    levels.push_back(level.value() - 1);
  show(CustCPage::abilityScoreIncrease, levels);
  std::vector<std::int64_t> skills;
  // Skills are located by searching the full list, whose order has to match `allNames()`, from
  // which the buttons were titled. A skill that is not found is skipped.
  const auto& all = quorin::DnDSkills::constants::all();
  for (const quorin::DnDSkills skill : skillsWrapper->skills)
    if (const auto found = std::ranges::find(all, skill); found != all.end())
      skills.push_back(found - all.begin());
  show(CustCPage::skills, skills);
}

// Pickers, toggle buttons, colour and icon.

std::int64_t CustomClassCreationVC::VLOPickerPaneNumberOfRows(vlo::VLOPickerPane& pane) {
  // The tag decides how many rows a wheel has. The other wheel callbacks use this count as their
  // range check.
  if (isPage(pane, CustCPage::hitDice)) return std::ssize(kHitDice);
  // One more than the largest count, because row 0 stands for no skills.
  if (isPage(pane, CustCPage::numSkills)) return kClassMostSkills + 1;
  if (isPage(pane, CustCPage::unlockLevel)) return kClassLevels;
  // A wheel of no known page has no rows, so the range checks in the title and selection callbacks
  // reject whatever row it reports.
  return 0;
}

std::optional<std::string> CustomClassCreationVC::VLOPickerPaneTitleFor(vlo::VLOPickerPane& pane,
                                                                        std::int64_t row) {
  // The bound also protects the read from `kHitDice` on the next line. For the other wheels, row 4
  // reads "4" on the skill count and "5" on the unlock level, which starts at 1.
  if (row < 0 || row >= VLOPickerPaneNumberOfRows(pane)) return std::nullopt;
  if (isPage(pane, CustCPage::hitDice)) return "d" + std::to_string(kHitDice[static_cast<std::size_t>(row)]);
  if (isPage(pane, CustCPage::numSkills)) return std::to_string(row);
  return std::to_string(row + 1);
}

// Stores the value behind the chosen row. It first picks the field and the converted value, then
// writes once at the end, so the three wheels share the same test for an unchanged value.
void CustomClassCreationVC::VLOPickerPaneDidSelect(vlo::VLOPickerPane& pane, std::int64_t row) {
  // The build's reports of row 0 are no choice: a restored or loaded value stays.
  if (!takesPaneReports() || row < 0 || row >= VLOPickerPaneNumberOfRows(pane)) return;
  std::int64_t* field = nullptr;
  std::int64_t chosen = row;
  if (isPage(pane, CustCPage::hitDice)) {
    field = &values.hitDie;
    chosen = kHitDice[static_cast<std::size_t>(row)];
  } else if (isPage(pane, CustCPage::numSkills)) {
    field = &values.numberOfSkillProficiencies;
  } else if (isPage(pane, CustCPage::unlockLevel)) {
    field = &values.subclassLevel;
    chosen = row + 1;
  }
  // A wheel of no known page, or a row that equals the stored value, ends here and spares a review
  // refresh.
  if (field == nullptr || *field == chosen) return;
  *field = chosen;
  refreshReview();
}

std::optional<Color> CustomClassCreationVC::VLOPickerPaneTextColorFor(vlo::VLOPickerPane&) {
  return Color::white();
}

// Ties the text size to the pane: a pane 210 high gets a size of 30.
double CustomClassCreationVC::VLOPickerPaneFontSize(vlo::VLOPickerPane& pane) {
  return pane.frame().size.height / 7;
}

// Brings one stat list in line with the state of its button. `index` is a position in
// `DnDStats::constants::all()`; positions outside it are ignored. New stats go to the end, so the
// list keeps the order of pressing.
void CustomClassCreationVC::toggleStat(std::vector<DnDStats>& stats, std::int64_t index, bool on) {
  const auto& all = DnDStats::constants::all();
  if (index < 0 || index >= std::ssize(all)) return;
  const DnDStats stat = all[static_cast<std::size_t>(index)];
  const bool held = std::ranges::find(stats, stat) != stats.end();
  // If the list already agrees with the button, nothing happens. A repeated report therefore
  // cannot add a stat twice.
  if (on == held) return;
  if (on) {
    stats.push_back(stat);
  } else {
    stats = DnDStats::actions{}.remove(stat, stats);
  }
  refreshReview();
}

// Handles the stat, armor and level pages; skill presses go to the skills wrapper. The tag of the
// pane selects which list the index belongs to.
void CustomClassCreationVC::VLOWrappingListPanePressed(vlo::VLOWrappingListPane& pane, std::int64_t index) {
  const auto& selected = pane.wrappingList->selected;
  if (index < 0 || index >= std::ssize(selected)) return;
  // This is the state after the press, since the pane toggles its buttons itself.
  const bool on = selected[static_cast<std::size_t>(index)];
  if (isPage(pane, CustCPage::savingThrows)) return toggleStat(values.savingThrows, index, on);
  if (isPage(pane, CustCPage::primaryStats)) return toggleStat(values.primaryAbilities, index, on);
  if (isPage(pane, CustCPage::secondaryStats)) return toggleStat(values.secondaryAbilities, index, on);
  // The same rule as `toggleStat` for lists whose values can be erased directly: add when switched
  // on, remove when switched off, and leave a list that already agrees alone.
  const auto toggle = [this, on](auto& list, auto value) {
    const bool held = std::ranges::find(list, value) != list.end();
    if (on == held) return;
    if (on) {
      list.push_back(value);
    } else {
      std::erase(list, value);
    }
    refreshReview();
  };
  if (isPage(pane, CustCPage::armorProficiencies)) {
    const auto& all = DnDArmorType::allCases();
    // The pane's own size was checked above; this second bound covers the list of armor types that
    // is actually read.
    if (index < std::ssize(all)) toggle(values.armorProficiencies, all[static_cast<std::size_t>(index)]);
  } else if (isPage(pane, CustCPage::abilityScoreIncrease)) {
    // Position 3 asks for level 4. A number that yields no level is dropped.
    if (const auto level = DnDLevels::actions{}.getLevelFrom(index + 1))
      toggle(values.abilityScoreImprovementLevels, *level);
  }
}

void CustomClassCreationVC::VLOColorPickerPaneSelected(vlo::VLOColorPickerPane&, std::int64_t index) {
  values.colorIndex = index;
  refreshReview();
}

void CustomClassCreationVC::VLOIconPickerPaneSelected(std::int64_t index) {
  values.iconIndex = index;
  refreshReview();
}

// Lists.

std::optional<std::int64_t> CustomClassCreationVC::VLOListPaneNumberOfItems(vlo::VLOListPane& pane) {
  // The weapon page lists the fixed groups, so its count does not depend on what is chosen, unlike
  // the lists below it.
  if (isPage(pane, CustCPage::weaponProficiencies)) return std::ssize(classWeaponGroups());
  if (isPage(pane, CustCPage::toolProficiencies)) return std::ssize(tempToolProficiencies);
  if (isPage(pane, CustCPage::features)) return std::ssize(tempFeatures);
  if (isPage(pane, CustCPage::subclasses)) return std::ssize(tempSubclasses);
  if (isPage(pane, CustCPage::customSpellList)) return std::ssize(tempCustomSpellList);
  // A pane that belongs to none of these pages gets no count. The row, press and detail callbacks
  // treat this as a reason to stop.
  return std::nullopt;
}

// Builds one row. The count check at the top does two jobs: it bounds the index, and it limits the
// pane to the five pages handled below, which is why the final `else` may assume the custom spell
// list.
std::optional<vlo::VLOListPaneItem> CustomClassCreationVC::VLOListPaneItemFor(vlo::VLOListPane& pane,
                                                                              std::int64_t index) {
  const auto count = VLOListPaneNumberOfItems(pane);
  if (!count || index < 0 || index >= *count) return std::nullopt;
  const auto at = static_cast<std::size_t>(index);
  vlo::VLOListPaneItem row = creatorListRow();
  // Default icon for rows that can be taken out of their list through the detail press.
  row.icon = quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).template_();
  if (isPage(pane, CustCPage::weaponProficiencies)) {
    row.title = classWeaponGroups()[at].text;
    row.subtitle = "weapon proficiency";
    // A weapon group is switched, not removed, so it carries no cancel icon.
    row.icon = std::nullopt;
    // Flags are derived from the chosen combinations for each row. Groups that are off are dimmed
    // to 0.4 but stay listed, so they can still be pressed.
    row.alpha = classWeaponGroupFlags(tempWeaponProficiencyCombinations)[at] ? 1.0 : 0.4;
  } else if (isPage(pane, CustCPage::toolProficiencies)) {
    row.title = tempToolProficiencies[at].name();
  } else if (isPage(pane, CustCPage::features)) {
    // Replaces the whole row, including the icon set above; the same holds for the spell row.
    row = classFeatureRow(tempFeatures[at]);
  } else if (isPage(pane, CustCPage::subclasses)) {
    row.title = tempSubclasses[at].name();
    row.subtitle = "subclass " + std::to_string(index + 1);
  } else {
    row = classSpellRow(tempCustomSpellList[at]);
  }
  return row;
}

// A press on a weapon group switches it, while a press on an entry of the other lists opens its
// card.
void CustomClassCreationVC::VLOListPanePressedFor(vlo::VLOListPane& pane, std::int64_t index) {
  const auto count = VLOListPaneNumberOfItems(pane);
  if (!count || index < 0 || index >= *count) return;
  if (isPage(pane, CustCPage::weaponProficiencies)) {
    toggleClassWeaponGroup(tempWeaponProficiencyCombinations, static_cast<std::size_t>(index));
    refreshList(CustCPage::weaponProficiencies, true);
    return;
  }
  for (const CustCPage page :
       {CustCPage::toolProficiencies, CustCPage::features, CustCPage::subclasses, CustCPage::customSpellList})
    if (isPage(pane, page)) return showEntryCard(page, index);
}

// Takes the entry out of the list held by this form. Weapon groups pass through without effect,
// since no branch names their page.
void CustomClassCreationVC::VLOListPaneDetailPressedFor(vlo::VLOListPane& pane, std::int64_t index) {
  const auto count = VLOListPaneNumberOfItems(pane);
  if (!count || index < 0 || index >= *count) return;
  const auto removeFrom = [this, index](auto& list, CustCPage page) {
    // The index was checked against the count of the same list above, which `erase` needs in order
    // to be valid.
    list.erase(list.begin() + index);
    refreshList(page, true);
  };
  if (isPage(pane, CustCPage::toolProficiencies))
    return removeFrom(tempToolProficiencies, CustCPage::toolProficiencies);
  if (isPage(pane, CustCPage::features)) return removeFrom(tempFeatures, CustCPage::features);
  if (isPage(pane, CustCPage::subclasses)) return removeFrom(tempSubclasses, CustCPage::subclasses);
  if (isPage(pane, CustCPage::customSpellList)) removeFrom(tempCustomSpellList, CustCPage::customSpellList);
}

void CustomClassCreationVC::VLOListPaneStatusPressedFor(vlo::VLOListPane& pane) {
  if (isPage(pane, CustCPage::weaponProficiencies)) presentContentPicker(CustCPage::weaponProficiencies);
}

// Shows the card of one entry and offers to edit it. `index` must already be valid for the list of
// `page`, as `VLOListPanePressedFor` ensures; nothing is checked again here.
void CustomClassCreationVC::showEntryCard(CustCPage page, std::int64_t index) {
  const auto at = static_cast<std::size_t>(index);
  std::unique_ptr<quorin::QuorinCardAlert> card;
  UVLObjectPtr entry;
  bool homeMade = false;
  if (page == CustCPage::toolProficiencies) {
    const UVLEquipment& tool = tempToolProficiencies[at];
    card = makeCardAlert(tool);
    homeMade = tool.item && tool.item->isCustom;
    entry = UVLObject::make(tool);
  } else if (page == CustCPage::features) {
    // A feature slot may be null, and the card needs an object, so there is nothing to show.
    if (!tempFeatures[at]) return;
    card = makeCardAlert(*tempFeatures[at]);
    homeMade = tempFeatures[at]->isCustom;
    entry = tempFeatures[at]->asObject();
  } else if (page == CustCPage::subclasses) {
    card = makeCardAlert(tempSubclasses[at]);
    homeMade = tempSubclasses[at].isCustom;
    entry = tempSubclasses[at].asObject();
  } else {
    card = makeCardAlert(tempCustomSpellList[at]);
    homeMade = tempCustomSpellList[at].isCustom;
    entry = tempCustomSpellList[at].asObject();
  }
  // The callback holds the object and not the index, so it still means the same entry if the list
  // is sorted or shortened before it runs. Subclasses take a separate path because their creator
  // is opened by its own segue.
  presentEntryCard(*this, std::move(card), homeMade, [this, page, entry] {
    if (page == CustCPage::subclasses) return openSubclassCreator(entry);
    openChildCreator(page, entry);
  });
}

// Adds one tool, or refuses it with a notice and returns false. With the joined form, a tool
// called "Pipes, reed" would read back as the two names "Pipes" and "reed". The list is not sorted
// or refreshed here; callers do that after their last addition.
bool CustomClassCreationVC::addToolProficiency(const UVLEquipment& tool) {
  // The stored list separates its tools with commas: a comma inside a name would split it.
  if (tool.name().find(kClassToolSeparator) != std::string::npos) {
    // Made in the tool creator, the tool arrives while that creator closes: the notice waits for
    // the class to show again.
    informWhenShown("Not Added", "\"" + tool.name() +
                                     "\" has a comma in its name, which a class's tool proficiencies cannot "
                                     "keep. Rename the tool to add it.");
    return false;
  }
  tempToolProficiencies.push_back(tool);
  return true;
}

// Returns the objects on offer first and the ones ticked at the start second. The final `else`
// takes the remaining page to be the custom spell list, so a new page with a picker needs a branch
// of its own here and in `takePicked`.
std::pair<UVLObjectList, UVLObjectList> CustomClassCreationVC::pickerContent(CustCPage page) const {
  UVLObjectList objects;
  UVLObjectList selected;
  const auto wrap = [](const auto& items, UVLObjectList& into) {
    for (const auto& item : items)
      into.push_back(UVLObject::make(item));
  };
  if (page == CustCPage::weaponProficiencies) {
    wrap(allEquipment(true, false, false, false), objects);
    wrap(tempWeaponProficiencies, selected);
  } else if (page == CustCPage::toolProficiencies) {
    std::vector<UVLEquipment> tools = allEquipment(false, false, true, false);
    // Filters by the same test that `didUpdateChildObject` uses, so an entry offered here is not
    // thrown out by it.
    std::erase_if(tools, [](const UVLEquipment& item) { return !isClassTool(item); });
    wrap(tools, objects);
    wrap(tempToolProficiencies, selected);
  } else if (page == CustCPage::features) {
    // Features without a level are not offered, because a class cannot hold them.
    for (const auto& feature : UVLFeatureContainer::allFeatures(false))
      if (feature && isLeveledClassFeature(*feature)) objects.push_back(feature->asObject());
    for (const auto& feature : tempFeatures)
      if (feature) selected.push_back(feature->asObject());
  } else if (page == CustCPage::subclasses) {
    // Subclasses of no class, then the class's own, each name once.
    for (const auto& subclass : UVLSubclass::allSubclasses())
      if (subclass && !subclass->parentClass()) objects.push_back(subclass->asObject());
    for (const UVLSubclass& subclass : tempSubclasses) {
      selected.push_back(subclass.asObject());
      // Compares subclasses by value and skips offered objects that hold none. Without this search
      // a parentless subclass already chosen for the class would be listed twice.
      if (std::ranges::none_of(objects, [&subclass](const UVLObjectPtr& offered) {
            return offered->subclass && *offered->subclass == subclass;
          }))
        objects.push_back(subclass.asObject());
    }
  } else {
    for (const UVLSpell& spell : allSpells(true, true))
      objects.push_back(spell.asObject());
    for (const UVLSpell& spell : tempCustomSpellList)
      selected.push_back(spell.asObject());
  }
  return {std::move(objects), std::move(selected)};
}

// Replaces the list of a page with the picked objects. Entries of the wrong kind are skipped, so a
// mixed or partly null selection is accepted. An empty selection empties the list; a dismissed
// picker must not reach this method.
void CustomClassCreationVC::takePicked(CustCPage page, const UVLObjectList& chosen) {
  if (page == CustCPage::weaponProficiencies) {
    // Clears the single weapons and leaves the weapon groups alone, as these are chosen on the
    // page itself.
    tempWeaponProficiencies.clear();
    for (const UVLObjectPtr& object : chosen)
      if (object && object->weapon) tempWeaponProficiencies.push_back(classWeaponEntry(*object->weapon));
    // Single weapons show up as a number in the status line, so the status is updated and no rows
    // are reloaded.
    updateWeaponStatus();
    return refreshReview();
  }
  if (page == CustCPage::toolProficiencies) {
    tempToolProficiencies.clear();
    // Tools go through the comma check, so the resulting list can be shorter than the selection.
    for (const UVLObjectPtr& object : chosen)
      if (object && object->item) addToolProficiency(classItemEntry(*object->item));
    sortClassEquipment(tempToolProficiencies);
  } else if (page == CustCPage::features) {
    tempFeatures.clear();
    // Tests the level again, because the new list must hold nothing but leveled features whatever
    // was handed in.
    for (const UVLObjectPtr& object : chosen)
      if (object && object->feature && isLeveledClassFeature(*object->feature))
        tempFeatures.push_back(object->feature);
    sortClassFeatures(tempFeatures);
  } else if (page == CustCPage::subclasses) {
    tempSubclasses.clear();
    for (const UVLObjectPtr& object : chosen)
      if (object && object->subclass) tempSubclasses.push_back(*object->subclass);
    sortClassSubclasses(tempSubclasses);
  } else {
    tempCustomSpellList.clear();
    for (const UVLObjectPtr& object : chosen)
      if (object && object->spell) tempCustomSpellList.push_back(*object->spell);
    sortSpellsByLevelAndName(tempCustomSpellList);
    // The spells page is reloaded along with the custom list; `didCreate` does the same.
    refreshList(CustCPage::spells, false);
  }
  refreshList(page, true);
}

// Opens the search picker for a page and wires its two ways out: a finished selection, or the
// detour through creating something new. In both cases the selection is stored by `takePicked`.
void CustomClassCreationVC::presentContentPicker(CustCPage page) {
  auto [objects, selected] = pickerContent(page);
  CardPresenter presenter;
  // The presenter refers to the navigation controller weakly and stays empty when there is none.
  if (auto* navigation = navigationController()) presenter = navigation->weak_from_this();
  auto owned = VLSearchUVLObjectAlert::make(
      presenter, selected, objects,
      [self = weak_from_this(), this, page](std::optional<UVLObjectList> chosen) {
        laterWhileAlive(self, [this, page, chosen = std::move(chosen)] {
          if (chosen) takePicked(page, *chosen);
        });
      });
  // The plain pointer is taken now because ownership moves to the presented alert at the end,
  // after which `owned` is empty. The creation options are attached before that point.
  auto* picker = owned.get();
  // A new item made on the way joins the rows ticked so far.
  if (page != CustCPage::subclasses) {
    // Features alone offer two options, "Quick Create" at position 0 and "Create New" at position
    // 1. Elsewhere position 0 is "Create New", which is why the callback tests the page together
    // with the option.
    const bool features = page == CustCPage::features;
    offerChildCreation(*picker, weak_from_this(), objects,
                       features ? std::vector<std::string>{"Quick Create", "Create New"}
                                : std::vector<std::string>{"Create New"},
                       [this, page, features](const UVLObjectList& ticked, std::int64_t option) {
                         // The ticked rows are stored before the creator opens. The new item is
                         // appended when it comes back, so storing them afterwards would overwrite
                         // it.
                         takePicked(page, ticked);
                         if (features && option == 0) return quickCreateFeature();
                         openChildCreator(page, nullptr);
                       });
  }
  if (page == CustCPage::subclasses) {
    // What is switched on so far stays chosen while the new subclass is made.
    picker->setOption({"Create New"}, [self = weak_from_this(), this, picker, objects](std::int64_t) {
      // The states are read while the picker is still up, before `cleanDismiss`.
      const auto states = picker->getStates();
      UVLObjectList chosen;
      // Row n of the states stands for `objects[n]`; the loop stops at the shorter of the two. A
      // row without a state counts as off.
      for (std::size_t row = 0; row < states.size() && row < objects.size(); ++row)
        if (states[row].value_or(false)) chosen.push_back(objects[row]);
      picker->cleanDismiss();
      laterWhileAlive(self, [this, chosen] {
        takePicked(CustCPage::subclasses, chosen);
        openSubclassCreator(nullptr);
      });
    });
  }
  quorin::VLSearchAlert::present(std::move(owned), navigationController());
}

// Asks first, then puts the spell settings back to a non-caster with an empty table and no caster
// classes.
void CustomClassCreationVC::confirmSpellReset() {
  platform::foundation::log("reset");
  askCreator(navigationController(), "Reset", "Are you sure you want to reset your spells?", "No", "Yes",
             [self = weak_from_this(), this](QuorinAlertButton button) {
               if (button != QuorinAlertButton::doubleTextRight) return;
               laterWhileAlive(self, [this] {
                 // A fresh table replaces the old one instead of a null pointer, because `problem`
                 // and `keptFields` read through it without a test when the class is a caster.
                 spellcastingWrapper->spellTable = std::make_shared<quorin::VLSpellTable>();
                 spellcastingWrapper->isCaster = false;
                 spellcastingWrapper->tempUVLSpellClasses.clear();
                 refreshReview();
                 refreshList(CustCPage::spells, false);
                 refreshList(CustCPage::customSpellList, false);
               });
             });
}

// Templates.

void CustomClassCreationVC::showTemplates(void (CustomClassCreationVC::*apply)(const UVLClass&),
                                          bool spellcastersOnly) {
  UVLObjectList objects;
  // A spell table marks a class as a spellcaster. Without the filter, "Copy Other" on the spells
  // page could offer classes with nothing to copy.
  for (const auto& candidate : UVLClass::allClasses(true, true, false))
    if (candidate && (!spellcastersOnly || candidate->spellTable())) objects.push_back(candidate->asObject());
  CardPresenter presenter;
  if (auto* navigation = navigationController()) presenter = navigation->weak_from_this();
  auto picker = VLSearchUVLObjectAlert::make(
      presenter, nullptr, objects,
      [self = weak_from_this(), this, apply](const UVLObjectPtr& chosen) {
        laterWhileAlive(self, [this, apply, chosen] {
          if (chosen && chosen->uvlClass) (this->*apply)(*chosen->uvlClass);
        });
      },
      true);
  quorin::VLSearchAlert::present(std::move(picker), navigationController());
}

// Fills the form from another class. The name, icon and subclasses are left untouched. The
// spellcasting part has to come last, because `applySpellcastingTemplate` also fills the panes and
// announces the template; a value set after it would not reach the screen.
void CustomClassCreationVC::applyClassTemplate(const UVLClass& template_) {
  skillsWrapper->skills = template_.selectSkills();
  // A custom class stores its number of skills. For a standard class it is chosen here: 4 for a
  // rogue, 3 for a bard or ranger, and 2 otherwise, so a wizard gives 2.
  if (template_.isCustom && template_.customClass != nullptr) {
    values.numberOfSkillProficiencies = template_.customClass->numSkillProf();
  } else {
    const bool three = template_.classSTD && (*template_.classSTD == quorin::DnDClasses::bard ||
                                              *template_.classSTD == quorin::DnDClasses::ranger);
    const bool four = template_.classSTD && *template_.classSTD == quorin::DnDClasses::rogue;
    values.numberOfSkillProficiencies = four ? 4 : three ? 3 : 2;
  }
  values.savingThrows = template_.savingThrows();
  values.armorProficiencies = template_.armorProficiencies();
  // The weapons come from the stored proficiency effect, which every save writes.
  if (const auto weapons = template_.weaponProficiencyEffect()) {
    tempWeaponProficiencies = weapons->equipment;
    tempWeaponProficiencyCombinations = weapons->weaponCombinations;
  }
  tempFeatures = template_.features();
  sortClassFeatures(tempFeatures);
  values.subclassLevel = template_.subclassUnlockLevel();
  // A template that is not a custom class empties the description, so text from before does not
  // stay behind.
  values.description = template_.isCustom && template_.customClass != nullptr
                           ? template_.customClass->customDescription().value_or("")
                           : "";
  // Falls back to a d6 when the template names no hit die.
  values.hitDie = template_.hitDice().value_or(6);
  values.abilityScoreImprovementLevels = template_.levelIncreases();
  tempToolProficiencies.clear();
  // Applies the comma rule of `addToolProficiency` but drops such tools quietly, so loading a
  // template does not raise notices.
  for (const UVLEquipment& tool : template_.toolProficiencies())
    if (tool.name().find(kClassToolSeparator) == std::string::npos) tempToolProficiencies.push_back(tool);
  startingEquipmentWrapper->startingEquipment = template_.startingEquipment();
  if (template_.isCustom && template_.customClass != nullptr)
    values.colorIndex = template_.customClass->colorIndex();
  tagsWrapper->tags = templateTags(template_.tags());
  applySpellcastingTemplate(template_);
}

// Copies the ability score levels and nothing else, then fills the panes so that the buttons show
// them.
void CustomClassCreationVC::applyLevelTemplate(const UVLClass& template_) {
  values.abilityScoreImprovementLevels = template_.levelIncreases();
  fillPanes();
  tellUsingTemplate(template_.name());
}

// Copies the spellcasting of a class; also the last step of `applyClassTemplate`. Having a table
// is what makes the class a caster, so the flag and the table are set together.
void CustomClassCreationVC::applySpellcastingTemplate(const UVLClass& template_) {
  const auto table = template_.spellTable();
  spellcastingWrapper->isCaster = table != nullptr;
  if (table) {
    // Passes the table through its kept form and builds a new one from it, so the form does not
    // edit through the pointer the template handed out.
    const auto kept = CreateClassCoderObject::keepSpellTable(*table);
    CreateClassCoderObject copy;
    copy.spellTable = kept;
    spellcastingWrapper->spellTable = copy.keptSpellTable();
  } else {
    // `spellTable` is kept non-null even for a class without spells.
    spellcastingWrapper->spellTable = std::make_shared<quorin::VLSpellTable>();
  }
  // Clears first, so that a second template replaces the caster classes of the first instead of
  // adding to them.
  spellcastingWrapper->tempUVLSpellClasses.clear();
  for (const auto& caster : template_.casterClasses())
    if (caster) spellcastingWrapper->tempUVLSpellClasses.push_back(*caster);
  fillPanes();
  tellUsingTemplate(template_.name());
}

// Child creators.

void CustomClassCreationVC::openChildCreator(CustCPage page, UVLObjectPtr edited) {
  // Pairs a page with the segue to the creator of its content. Subclasses are absent because
  // `openSubclassCreator` handles them; a page that is not in the table opens nothing.
  struct ClassChildCreator {
    CustCPage page;
    DnDSegue segue;
  };
  static constexpr ClassChildCreator kChildren[] = {
      {CustCPage::customSpellList, DnDSegue::toCreateSpellFromCreateClass},
      {CustCPage::features, DnDSegue::toCreateFeatureFromCreateClass},
      {CustCPage::weaponProficiencies, DnDSegue::toCreateWeaponFromCreateClass},
      {CustCPage::toolProficiencies, DnDSegue::toCreateItemFromCreateClass}};
  const auto* child = std::ranges::find(kChildren, page, &ClassChildCreator::page);
  if (child == std::end(kChildren)) return;
  // Must be set before the segue is performed, since `prepare` reads it to fill the child. Null
  // means a new object, anything else is edited.
  targetObject = std::move(edited);
  performDeclaredSegue(child->segue);
}

// Makes a leveled feature on a small sheet without leaving the class. The selection of the picker
// was stored before this call, so the result is added to it.
void CustomClassCreationVC::quickCreateFeature() {
  auto sheet = std::make_shared<VLEQuickCreateFeatureVC>();
  sheet->isLevelFeature = true;
  sheet->editCompletion = [this, self = weak_from_this()](const std::shared_ptr<UVLFeatureContainer>& made) {
    // Runs later and only if this screen is still alive; a null result adds nothing.
    laterWhileAlive(self, [this, made] {
      if (!made) return;
      tempFeatures.push_back(made);
      sortClassFeatures(tempFeatures);
      refreshList(CustCPage::features, true);
    });
  };
  if (auto* presenter = navigationController()) sheet->presentOn(*presenter);
}

// The subclass counterpart of `openChildCreator`, with the same rule that the target is set before
// the segue starts.
void CustomClassCreationVC::openSubclassCreator(UVLObjectPtr subclass) {
  targetObject = std::move(subclass);
  performSegue(segue::toCreateSubclassFromCreateClass);
}

// Hands a child creator what it needs to open. The frame prepares first, and transitions that do
// not lead to a child creator end there.
void CustomClassCreationVC::prepare(platform::ui::Segue& transition, const std::any& sender) {
  CreatorScreenOf::prepare(transition, sender);
  if (!opensChildCreator(transition)) return;
  ChildOpening opening{targetObject};
  // The class is still being built: the subclass shows its working name, colour and icon.
  if (transition.is(segue::toCreateSubclassFromCreateClass))
    opening.parent = ParentInCreation{values.name, values.colorIndex, values.iconIndex, nullptr};
  // Made for the tool proficiencies, the item is a tool: the class takes no other.
  opening.toolOnly = transition.is(segue::toCreateItemFromCreateClass);
  handToChildCreator(transition, *this, std::move(opening));
}

// Receives a finished spell and keeps the list in its order of level and name. `didCreateSpell`
// unwraps its object and comes here, ignoring one that holds no spell.
void CustomClassCreationVC::didCreate(const UVLSpell& spell) {
  tempCustomSpellList.push_back(spell);
  sortSpellsByLevelAndName(tempCustomSpellList);
  refreshList(CustCPage::customSpellList, true);
  refreshList(CustCPage::spells, false);
}

void CustomClassCreationVC::didCreateSpell(const UVLObjectPtr& spell) {
  if (spell && spell->spell) didCreate(*spell->spell);
}

void CustomClassCreationVC::didCreateFeature(const UVLObjectPtr& feature) {
  if (!feature || !feature->feature) return;
  // The child creator can also make features without a level. Such a feature stays saved but is
  // refused here, with a notice saying why.
  if (!isLeveledClassFeature(*feature->feature)) {
    informWhenShown(
        "Error",
        "Your new feature was saved but this is an invalid feature for this creation type and was not "
        "added to your creation's feature list.\r\n\r\nClasses can only have leveled features. (❌ "
        "No-level features, ✅ Leveled features)");
    return;
  }
  tempFeatures.push_back(feature->feature);
  sortClassFeatures(tempFeatures);
  refreshList(CustCPage::features, true);
}

// Adds the weapon to the single weapons. These have no rows, so the count in the status line is
// what changes on the page.
void CustomClassCreationVC::didCreateWeapon(const UVLObjectPtr& weapon) {
  if (!weapon || !weapon->weapon) return;
  tempWeaponProficiencies.push_back(classWeaponEntry(*weapon->weapon));
  updateWeaponStatus();
  refreshReview();
}

// Adds a copy of the subclass and sorts by name. Null objects and objects of another kind are
// ignored.
void CustomClassCreationVC::didCreateSubclass(const UVLObjectPtr& subclass) {
  if (!subclass || !subclass->subclass) return;
  tempSubclasses.push_back(*subclass->subclass);
  sortClassSubclasses(tempSubclasses);
  refreshList(CustCPage::subclasses, true);
}

void CustomClassCreationVC::didCreateEquipment(const UVLObjectPtr& equipment) {
  // Covers a missing object, a missing item and an item that is no tool in one flag, so the code
  // after the notice may read `equipment->item` directly.
  const bool tool = equipment && equipment->item && equipment->item->isTool();
  if (!tool)
    return informWhenShown(
        "Error",
        "Your new item was saved but this is an invalid item to add to your class's tool proficiencies.");
  // A refused name has already been reported by `addToolProficiency`, so there is nothing left to
  // sort or show.
  if (!addToolProficiency(classItemEntry(*equipment->item))) return;
  sortClassEquipment(tempToolProficiencies);
  refreshList(CustCPage::toolProficiencies, true);
}

// Called after an existing entry was edited. An edit can change a name, a level or a type, so the
// lists are sorted again and entries that no longer qualify are dropped. The lists refresh without
// the review, which is refreshed once at the end.
void CustomClassCreationVC::didUpdateChildObject() {
  sortSpellsByLevelAndName(tempCustomSpellList);
  refreshList(CustCPage::customSpellList, false);
  // For example, a level 3 feature that lost its level leaves the class here. Null entries go
  // first in the test, before they are read through.
  std::erase_if(tempFeatures,
                [](const auto& feature) { return !feature || !isLeveledClassFeature(*feature); });
  sortClassFeatures(tempFeatures);
  refreshList(CustCPage::features, false);
  std::erase_if(tempToolProficiencies, [](const UVLEquipment& entry) { return !isClassTool(entry); });
  sortClassEquipment(tempToolProficiencies);
  refreshList(CustCPage::toolProficiencies, false);
  sortClassSubclasses(tempSubclasses);
  refreshList(CustCPage::subclasses, false);
  updateWeaponStatus();
  refreshReview();
}

// Page wrappers.

void CustomClassCreationVC::VLOListSubclassDidUpdate(const std::string& pageName, bool updateReview) {
  // The spells and starting equipment pages show list panes that can be reloaded by name; updates
  // from other wrappers go to the frame.
  if (pageName == spellcastingWrapper->pageName || pageName == startingEquipmentWrapper->pageName)
    return reloadListPane(pageName, updateReview);
  CreatorScreenOf::VLOListSubclassDidUpdate(pageName, updateReview);
}

void CustomClassCreationVC::VLOListSubclassUpdateStatus(const std::string& pageName) {
  // Starting equipment is the one wrapper with a status line here, its gold text; other names are
  // ignored.
  if (pageName != startingEquipmentWrapper->pageName) return;
  refreshReview();
  updateWeaponStatus();
}

// Finds the page whose buttons the skills wrapper works on. Null for other names, before the pages
// exist, or when the page is not in the form.
vlo::VLOPage* CustomClassCreationVC::VLOWrappingListSubclassPageFor(const std::string& pageName) {
  if (pageName != skillsWrapper->pageName || vloPages == nullptr) return nullptr;
  const auto index = pageIndex(pageName);
  return index ? vloPages->getPageAt(*index) : nullptr;
}

// The review.

void CustomClassCreationVC::fillReviewCard(vlo::VLOReviewPane& pane) {
  // An index without an icon falls back to the default character a few lines below, so the card
  // has a picture either way.
  const auto icon = quorin::ZiVUzeri::actions{}.getIconFromClassIndex(values.iconIndex);
  const Color color = quorin::DuDIvozar::actions{}.colorFrom(values.colorIndex);
  pane.card->setUp(vlo::VLOCardState::long_, quorin::nonBlank(values.name, kind().unnamedTitle), "Custom",
                   "Class",
                   std::vector{icon.value_or(quorin::ZiVUzeri(quorin::ZiVUzeri::defaultCharacter)).icon()});
  // The second colour is derived from the chosen one, 20 darker, so the two stay matched.
  pane.card->set(color, color.darkened(20));
  // A source without a type clears the icon of the card instead of leaving an old one.
  const auto& type = sourceWrapper->source->sourceType;
  pane.card->set(type ? std::optional(type->icon()) : std::nullopt);
}

// Puts the chosen weapons into a temporary effect and lets it word itself. `write` builds its
// effect from the same two lists, so the review describes what will be stored.
std::string CustomClassCreationVC::weaponProficiencyReviewText() const {
  VLSEEquipmentProficiency effect(quorin::DnDSpecialEffectType::weapon, std::nullopt);
  effect.equipment = tempWeaponProficiencies;
  effect.weaponCombinations = tempWeaponProficiencyCombinations;
  return effect.condensed(false);
}

std::string CustomClassCreationVC::featuresReviewText() const {
  return classFeaturesReviewText(tempFeatures);
}

// Returns titles and texts as two parallel lists of 15. They are matched by position, so a row
// added or moved in one must be added or moved in the other.
std::pair<std::vector<std::string>, std::vector<std::string>> CustomClassCreationVC::reviewRows() {
  std::vector<std::string> subclassNames;
  for (const UVLSubclass& subclass : tempSubclasses)
    subclassNames.push_back(subclass.name());
  std::vector<std::string> toolNames;
  for (const UVLEquipment& tool : tempToolProficiencies)
    toolNames.push_back(tool.name());
  // Shared by the saving throws and both recommended lists, so an empty choice reads "None" in
  // each.
  const auto stats = [](const std::vector<DnDStats>& chosen) {
    return quorin::nonBlank(quorin::stringFromStatsArray(chosen), "None");
  };
  return {
      {"Description", "Hit Dice", "Level Adjustments", "Skill Proficiencies", "Saving Throws",
       "Recommended Stats", "Weapon Proficiencies", "Armor Proficiencies", "Tool Proficiencies",
       "Starting Equipment", "Features", "Subclasses", "Spells", "Source", "Tags"},
      {quorin::nonBlank(values.description, "None"), "d" + std::to_string(values.hitDie),
       quorin::nonBlank(DnDLevels::actions{}.readableFrom(values.abilityScoreImprovementLevels), "None"),
       quorin::DnDSkills::actions{}.getReadableFrom({}, values.numberOfSkillProficiencies,
                                                    skillsWrapper->skills),
       stats(values.savingThrows),
       "Primary : " + stats(values.primaryAbilities) + "\r\nSecondary : " + stats(values.secondaryAbilities),
       weaponProficiencyReviewText(),
       quorin::nonBlank(DnDArmorType::actions{}.getStringFrom(values.armorProficiencies), "None"),
       classNamesJoined(toolNames),
       quorin::nonBlank(quorin::numberedText(startingEquipmentWrapper->startingEquipment, "\r\n"), "None"),
       featuresReviewText(),
       "Unlock @ Level " + std::to_string(values.subclassLevel) +
           "\r\nArchetypes : " + classNamesJoined(subclassNames),
       spellcastingWrapper->reviewText(), quorin::nonBlank(sourceWrapper->source->readable(), "None"),
       tagsWrapper->reviewText()}};
}

// The edited class, the checks and the write.

void CustomClassCreationVC::takeRecord(const UVLObject& record) {
  // Accepts custom classes and leaves `previous` as it was for anything else.
  if (record.uvlClass && record.uvlClass->isCustom) previous = record.uvlClass->customClass;
}

// Fills the form from the stored class. `previous` must be set, since it is read without a test.
// Plain fields come straight from it, while lists that need resolving are read through a temporary
// `UVLClass` around the same record.
void CustomClassCreationVC::loadEdited() {
  const UVLClass stored{true, std::nullopt, previous, {}};
  values.name = previous->name().value_or("");
  values.description = previous->customDescription().value_or("");
  values.hitDie = previous->hitDice();
  values.abilityScoreImprovementLevels = stored.levelIncreases();
  startingEquipmentWrapper->isRollingStartingGold = previous->isRollingStartingGold();
  startingEquipmentWrapper->startingGold = previous->startingGold();
  // Builds the dice from a stored count and type, so 5 and 4 become 5d4.
  startingEquipmentWrapper->startingGoldRollDice.emplace(previous->startingGoldNum(),
                                                         previous->startingGoldType());
  startingEquipmentWrapper->startingGoldMultiplier = previous->startingGoldMultiplier();
  startingEquipmentWrapper->startingEquipment = stored.startingEquipment();
  values.primaryAbilities = stored.primaryStats();
  values.secondaryAbilities = stored.secondaryStats();
  skillsWrapper->skills = stored.selectSkills();
  values.numberOfSkillProficiencies = previous->numSkillProf();
  values.savingThrows = statIndexes(previous->savingThrows());
  values.armorProficiencies = stored.armorProficiencies();
  tempToolProficiencies = stored.toolProficiencies();
  tagsWrapper->tags = stored.tags();
  // Single weapons and weapon groups belong to one effect and are taken together.
  if (const auto weapons = stored.weaponProficiencyEffect()) {
    tempWeaponProficiencies = weapons->equipment;
    tempWeaponProficiencyCombinations = weapons->weaponCombinations;
  }
  tempFeatures = stored.features();
  values.subclassLevel = stored.subclassUnlockLevel();
  tempSubclasses.clear();
  // Subclasses are copied by value into the form, and null entries are left out.
  for (const auto& subclass : stored.subclasses(false))
    if (subclass) tempSubclasses.push_back(*subclass);
  // A class draws on either its own spell list or the lists of caster classes, so one of the two
  // is loaded, depending on the stored flag.
  spellcastingWrapper->isCustomSpellList = previous->hasCustomSpellList();
  if (spellcastingWrapper->isCustomSpellList) {
    tempCustomSpellList = stored.availableSpells(std::nullopt);
  } else {
    for (const auto& caster : stored.casterClasses())
      if (caster) spellcastingWrapper->tempUVLSpellClasses.push_back(*caster);
  }
  const auto table = stored.spellTable();
  spellcastingWrapper->isCaster = table != nullptr;
  // A class without a table gets an empty one, which keeps the pointer non-null for later readers.
  spellcastingWrapper->spellTable = table ? table : std::make_shared<quorin::VLSpellTable>();
  values.iconIndex = previous->iconIndex();
  values.colorIndex = previous->colorIndex();
  sourceWrapper->source = getSourceFrom(previous->source());
  // Kept as they are: the creator has no page for them, and an imported class may carry them.
  values.languages = classLanguages(stored);
  values.freeSkills = getSkillsFrom(previous->freeSkills());
}

// Returns the first problem found, or nothing when the class may be stored. Each problem ends with
// the name of the page it concerns. The checks of the frame go first, then skills, then spells.
std::optional<CreatorProblem> CustomClassCreationVC::problem() {
  if (auto named = CreatorScreenOf::problem()) return named;
  const std::string word = kind().creationName;
  // The pool must be at least as large as the number to choose: choosing 3 from a pool of 2 is a
  // problem, choosing 2 from 2 is fine.
  if (std::ssize(skillsWrapper->skills) < values.numberOfSkillProficiencies)
    return CreatorProblem{
        "Come on!",
        "You need to have the number skills you can select smaller than the number of skills you "
        "can pick from.\r\n\r\n1. Adjust the number of skills to be less\r\n2. Increase the "
        "number of skills you can pick from",
        "numSkills"};
  // The checks below are about spellcasting, so other classes are done here.
  if (!spellcastingWrapper->isCaster) return std::nullopt;
  // Reads through the table without a null test, which holds because loads, templates and resets
  // put an empty table in place of none.
  if (!spellcastingWrapper->spellTable->castingAbility)
    return CreatorProblem{"Come on!",
                          "If your " + word +
                              " can cast spells, they need to have a spellcasting ability.\r\n\r\n"
                              "Please select a spellcasting ability.",
                          "spells"};
  // Of this check and the next, the flag lets one apply: caster classes are needed without a
  // custom list, and spells are needed with one.
  if (!spellcastingWrapper->isCustomSpellList && spellcastingWrapper->tempUVLSpellClasses.empty())
    return CreatorProblem{"Come on!",
                          "If your " + word +
                              " can cast spells, they need to have spells they can pick from.\r\n\r\n"
                              "Please select some spells caster class lists to your spell table.",
                          "spells"};
  if (spellcastingWrapper->isCustomSpellList && tempCustomSpellList.empty())
    return CreatorProblem{"Come on!",
                          "If your " + word +
                              " can cast spells, they need to have spells they can pick from.\r\n\r\n"
                              "Please add some spells.",
                          "customSpellList"};
  return std::nullopt;
}

// Delivers the names of existing classes together with the stored record of the custom ones; a
// standard class has null there.
void CustomClassCreationVC::fetchNames(std::function<void(std::vector<NameCandidate>)> delivered) {
  std::vector<NameCandidate> names;
  for (const auto& candidate : UVLClass::allClasses(true, true, false))
    if (candidate)
      names.push_back({candidate->name(), candidate->isCustom ? candidate->customClass : nullptr});
  // The names are ready at once, yet they are delivered later, so the caller is not called back
  // before this method has returned.
  later([delivered = std::move(delivered), names = std::move(names)] { delivered(names); });
}

platform::foundation::Expected<platform::store::ManagedObject*> CustomClassCreationVC::write() {
  // Works on a copy, so merging in the wrappers' data leaves the form's own values as they were if
  // the store fails.
  ClassValues written = values;
  const auto& dice = startingEquipmentWrapper->startingGoldRollDice;
  written.rollsStartingGold = startingEquipmentWrapper->isRollingStartingGold;
  written.startingGold = startingEquipmentWrapper->startingGold;
  // Without chosen dice the record gets 1d4, since it needs a count and a type in any case.
  written.startingGoldDiceCount = dice ? dice->num : 1;
  written.startingGoldDiceType = dice ? dice->type : 4;
  written.startingGoldMultiplier = startingEquipmentWrapper->startingGoldMultiplier;
  written.startingEquipment = startingEquipmentWrapper->startingEquipment;
  // Groups and single weapons are stored together as one proficiency effect, the same effect that
  // `loadEdited` and the templates read back.
  auto weapons =
      std::make_shared<VLSEEquipmentProficiency>(quorin::DnDSpecialEffectType::weapon, std::nullopt);
  weapons->equipment = tempWeaponProficiencies;
  weapons->weaponCombinations = tempWeaponProficiencyCombinations;
  written.weaponProficiencies = std::move(weapons);
  // Tools are stored as one text, for example "Lute, Dice". This is where a comma inside a name
  // would do harm, and why `addToolProficiency` refuses it.
  written.toolProficiencies = quorin::joinedText(classEntryNames(tempToolProficiencies), ", ");
  written.skills = skillsWrapper->skills;
  written.spellcasting.isSpellCaster = spellcastingWrapper->isCaster;
  written.spellcasting.spellTable = spellcastingWrapper->spellTable;
  written.spellcasting.spellcastingClasses = spellcastingWrapper->tempUVLSpellClasses;
  written.spellcasting.hasCustomSpellList = spellcastingWrapper->isCustomSpellList;
  written.spellcasting.customSpellList = tempCustomSpellList;
  written.features = tempFeatures;
  written.subclasses = tempSubclasses;
  // A plain pointer into the source wrapper, which keeps the ownership and outlives this call.
  written.source = sourceWrapper->source.get();
  written.tagNames = tagsWrapper->names();
  auto stored = mastermind(writeTarget(), written);
  // Passes the failure on to the caller instead of reporting it here.
  if (!stored) return std::move(stored).error();
  platform::store::ManagedObject* object = *stored;
  return object;
}

void CustomClassCreationVC::didStore(platform::store::ManagedObject*, bool) {}

// Kept state: the texts, source, tags and page are the frame's.

std::vector<KeptField> CustomClassCreationVC::keptFields() {
  // Lists the state that survives when the screen is closed and restored. Simple flags and numbers
  // have a key each; lists and the spell table travel together in one record under `coder_object`.
  // New state of the form has to be added here, or it is lost on a restore.
  return {
      keptFlag("isCaster", spellcastingWrapper->isCaster),
      keptFlag("isCustomSpellList", spellcastingWrapper->isCustomSpellList),
      keptNumber("hitDice", values.hitDie),
      keptNumber("numSkills", values.numberOfSkillProficiencies),
      keptNumber("subclassUnlock", values.subclassLevel),
      keptNumber("icon", values.iconIndex),
      keptNumber("color", values.colorIndex),
      keptNumber("startingGold", startingEquipmentWrapper->startingGold),
      keptNumber("startingGoldMultiplier", startingEquipmentWrapper->startingGoldMultiplier),
      keptFlag("isRollingStartingGold", startingEquipmentWrapper->isRollingStartingGold),
      // The firearm melee weapons are kept beside the record and read back with it: no row of its
      // weapon flags stands for them, so the flags alone would drop them.
      keptValue(
          "coder_object",
          [this](KeyedCoder& coder, const std::string& key) {
            CreateClassCoderObject record;
            // Content is kept by name and looked up again on restore. The features are pointers
            // that may be null, hence the loop in place of `classEntryNames`.
            for (const auto& feature : tempFeatures)
              if (feature) record.features.push_back(feature->name());
            record.customSpellList = classEntryNames(tempCustomSpellList);
            record.casterClasses = classEntryNames(spellcastingWrapper->tempUVLSpellClasses);
            // The table is kept for casters; otherwise the record stays with its default.
            if (spellcastingWrapper->isCaster)
              record.spellTable = CreateClassCoderObject::keepSpellTable(*spellcastingWrapper->spellTable);
            record.subclasses = classEntryNames(tempSubclasses);
            // When the conversion gives nothing, an empty set is kept in its place.
            record.primaryStats =
                DnDImportStats::fromStats(values.primaryAbilities).value_or(DnDImportStats{});
            record.secondaryStats =
                DnDImportStats::fromStats(values.secondaryAbilities).value_or(DnDImportStats{});
            record.armorProficiencies =
                DnDImportArmorProficiencies::fromArmorTypes(values.armorProficiencies);
            record.toolProficiencies = classEntryNames(tempToolProficiencies);
            record.savingThrows = DnDImportStats::fromStats(values.savingThrows).value_or(DnDImportStats{});
            record.skills = DnDImportSkills::fromSkills(skillsWrapper->skills);
            record.startingEquipment = startingEquipmentWrapper->startingEquipment;
            // Keeps level numbers and not button positions, so level 4 is kept as 4 and read back
            // through `getLevelFrom(4)`.
            for (const DnDLevels level : values.abilityScoreImprovementLevels)
              record.abilityScoreIncreases.push_back(level.value());
            if (const auto& dice = startingEquipmentWrapper->startingGoldRollDice)
              record.startingGoldRoll = std::make_shared<quorin::VLDice>(dice->num, dice->type, dice->base);
            record.otherWeaponProficiencies = classEntryNames(tempWeaponProficiencies);
            // One flag for each weapon group row, in row order. The reader depends on that same
            // order.
            const auto flags = classWeaponGroupFlags(tempWeaponProficiencyCombinations);
            record.weaponProficiencies.assign(flags.begin(), flags.end());
            coder.encodeBool(restorationKey("firearmMeleeWeapons"),
                             std::ranges::find(tempWeaponProficiencyCombinations, kFirearmMelee) !=
                                 tempWeaponProficiencyCombinations.end());
            coder.encodeData(key, restorationData(record));
          },
          [this](const KeyedCoder& coder, const std::string& key) {
            const auto data = coder.decodeData(key);
            auto record = data ? parseCreateClassCoderObject(*data) : std::nullopt;
            // Missing or unreadable data leaves the lists as they are instead of clearing them.
            if (!record) return;
            spellcastingWrapper->spellTable = record->keptSpellTable();
            values.primaryAbilities = record->primaryStats.toStats();
            values.secondaryAbilities = record->secondaryStats.toStats();
            values.armorProficiencies = record->armorProficiencies.toArmorTypes();
            values.savingThrows = record->savingThrows.toStats();
            skillsWrapper->skills = record->skills.toSkills();
            startingEquipmentWrapper->startingEquipment = record->startingEquipment;
            // Dice absent from the record leave the current ones in place.
            if (const auto& roll = record->startingGoldRoll)
              startingEquipmentWrapper->startingGoldRollDice.emplace(roll->num, roll->type, roll->base);
            values.abilityScoreImprovementLevels.clear();
            // Numbers that are no valid level are skipped, so a damaged entry does not spoil the
            // rest.
            for (const std::int64_t number : record->abilityScoreIncreases)
              if (const auto level = DnDLevels::actions{}.getLevelFrom(number))
                values.abilityScoreImprovementLevels.push_back(*level);
            // The flags begin as off, and the loop stops at the shorter side. A record with fewer
            // flags leaves the remaining groups off, and extra ones are ignored.
            std::array<bool, kClassWeaponGroupCount> flags{};
            for (std::size_t row = 0; row < flags.size() && row < record->weaponProficiencies.size(); ++row)
              flags[row] = record->weaponProficiencies[row];
            tempWeaponProficiencyCombinations = classWeaponCombinations(flags);
            // Comes after the assignment above, which replaces the whole list and would otherwise
            // wipe out this addition.
            if (coder.decodeBool(restorationKey("firearmMeleeWeapons")))
              tempWeaponProficiencyCombinations.push_back(kFirearmMelee);
            // Must be the last step, because it moves the record away and the lines above still
            // read from it.
            restoreContent(std::move(*record));
          }),
  };
}

// Turns the kept names back into content: caster classes, subclasses, features, spells, tools and
// weapons. It replaces what the lists held before.
void CustomClassCreationVC::restoreContent(CreateClassCoderObject record) {
  // The record names its content; each piece is looked up again, and a name that matches nothing
  // any more is left out.
  const auto byName = [](const auto& list, const std::vector<std::string>& names) {
    using Item = typename std::decay_t<decltype(list)>::value_type;
    std::vector<Item> found;
    for (const std::string& name : names) {
      // Both sides are trimmed and lowercased, so " Fire Bolt " finds "fire bolt".
      const std::string wanted =
          platform::foundation::lowercased(platform::foundation::trimmingWhitespaceAndNewlines(name));
      for (const Item& item : list)
        if (item && platform::foundation::lowercased(
                        platform::foundation::trimmingWhitespaceAndNewlines(item->name())) == wanted) {
          // The first match wins and the search stops, so two entries sharing a name do not both
          // return. Results follow the order of the kept names.
          found.push_back(item);
          break;
        }
    }
    return found;
  };
  spellcastingWrapper->tempUVLSpellClasses.clear();
  // The pointers can be read directly, since `byName` does not return null entries.
  for (const auto& caster : byName(UVLClass::allClasses(true, true, false), record.casterClasses))
    spellcastingWrapper->tempUVLSpellClasses.push_back(*caster);
  tempSubclasses.clear();
  for (const auto& subclass : byName(UVLSubclass::allSubclasses(), record.subclasses))
    tempSubclasses.push_back(*subclass);
  tempFeatures = byName(UVLFeatureContainer::allFeatures(true), record.features);
  // Spells and equipment have lookups of their own that take the list of names directly, so they
  // do not pass through `byName`.
  tempCustomSpellList = spells(record.customSpellList);
  tempToolProficiencies = getEquipmentFrom(record.toolProficiencies);
  tempWeaponProficiencies = getEquipmentFrom(record.otherWeaponProficiencies);
}

} // namespace velmora
