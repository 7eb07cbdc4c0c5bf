/*
 * Runs the weapon creator: it builds the pages, answers their pickers, lists and alerts, and moves
 * the weapon between the screen, the store and the kept state. `values` holds what the writer
 * takes, while complexity, range, rarity and currency stay typed beside it and become text in
 * write(). A report from a pane changes a value and then refreshes the review or reloads its list;
 * fillOwnPanes carries the values back into the panes. Answers of the property alerts go through
 * laterWhileAlive with a weak reference, so they do not touch a creator that is gone.
 */
#include "app/creators/weapon/custom_weapon_creation_vc.h"

#include "alert/quorin_alert.h"
#include "app/creators/weapon/create_weapon_coder_object.h"
#include "app/creators/weapon/weapon_property_texts.h"
#include "app/ui/creator/creator_alerts.h"
#include "app/ui/creator/creator_cost_list.h"
#include "app/ui/creator/creator_damage_rolls.h"
#include "app/ui/creator/creator_entries.h"
#include "app/ui/creator/creator_page_rows.h"
#include "app/ui/creator/creator_panes.h"
#include "app/ui/creator/creator_scenes.h"
#include "app/ui/creator/creator_template_picker.h"
#include "app/ui/dice_picker/quorin_dice_picker_alert.h"
#include "app/ui/later.h"
#include "app/ui/number_entry.h"
#include "app/ui/screen_colors.h"
#include "app/universal/creator_pages/cw_pages.h"
#include "app/universal/equipment/uvl_equipment.h"
#include "app/universal/equipment/uvl_weapon.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/stored/stored_source.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/support/text_helpers.h"
#include "framework/ui/vl_search_alert.h"
#include "pages/kit/wrapping_list_buttons.h"
#include "pages/vlo_page.h"
#include "pages/vlo_pane_constraint_options.h"
#include "pages/vlo_review_pane.h"
#include "platform/foundation/decimal_text.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"
#include "platform/ui/keyed_coder.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/text_field.h"

#include <QPointer>

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

namespace velmora {

namespace {

using platform::graphics::Color;
using platform::ui::KeyedCoder;
using quorin::DnDCurrency;
using quorin::DnDRarity;
using quorin::DnDStats;
using quorin::DnDWeaponComplexity;
using quorin::DnDWeaponProperties;
using quorin::DnDWeaponRange;
using quorin::ZiVUzeri;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using quorin_alert::QuorinAlertButtonStyle;

constexpr Color kWeaponDarkGrey = Color::fromRgb255(53, 65, 71);
// The range picker's distances: every 5 ft. below 3000 ft.
constexpr std::int64_t kWeaponRangeStep = 5;
// Row n stands for n * 5 ft., so the last row, 599, is 2995 ft. The alert's titles, its starting
// rows and its results depend on this same conversion.
constexpr std::int64_t kWeaponRangeCount = 600;

CreatorKind weaponCreatorKind() {
  CreatorKind kind;
  kind.creationName = "weapon";
  kind.creationColor = CustomWeaponCreationVC::kCreationColor;
  kind.icon = ZiVUzeri::barbarian;
  kind.unnamedTitle = "\u274C None";
  return kind;
}

// Takes the result of pageIndex as it comes: an empty index gives null, as do a missing form, a
// missing page and a page without such a pane.
template <class Pane>
Pane* weaponPaneOn(vlo::VLOPages* form, std::optional<std::int64_t> index) {
  vlo::VLOPage* page = form != nullptr && index ? form->getPageAt(*index) : nullptr;
  return page != nullptr ? platform::ui::findSubview<Pane>(*page) : nullptr;
}

// A picker row is the value's position in allCases(), and VLOPickerPaneDidSelect turns the row
// back through the same list. A value that is not in the list shows as row 0.
template <class Case>
std::int64_t weaponCaseRow(const Case& value) {
  const auto& cases = Case::allCases();
  const auto found = std::ranges::find(cases, value);
  return found != cases.end() ? found - cases.begin() : 0;
}

// The titles run "0", "5", "10" up to "2995". Their positions matter, since askRanges computes the
// distance from the row and does not read the title.
std::vector<std::string> weaponRangeDistances() {
  std::vector<std::string> distances;
  for (std::int64_t row = 0; row < kWeaponRangeCount; ++row)
    distances.push_back(std::to_string(row * kWeaponRangeStep));
  return distances;
}

// Gives none for a distance the picker cannot show. 60 becomes row 12; 62 leaves a remainder of 2
// and is refused; 3000 would be row 600, one past the last, and is refused too.
std::optional<std::int64_t> weaponRangeRow(std::optional<std::int64_t> distance) {
  if (!distance || *distance < 0 || *distance % kWeaponRangeStep != 0 ||
      *distance / kWeaponRangeStep >= kWeaponRangeCount)
    return std::nullopt;
  return *distance / kWeaponRangeStep;
}

platform::graphics::Image weaponAlertIcon(ZiVUzeri::Case icon) {
  return ZiVUzeri(icon).icon();
}

} // namespace

CustomWeaponCreationVC::CustomWeaponCreationVC() : CreatorScreenOf(weaponCreatorKind()) {
  setRestorationIdentifier(std::string(scene::weaponCreator.name));
}

// One line for each roll that is set; null rolls are skipped and leave no blank line. An empty
// list gives empty text, which the review shows as "None".
std::string CustomWeaponCreationVC::damageText() const {
  std::vector<std::string> lines;
  for (const auto& roll : values.damageDice)
    if (roll) lines.push_back(roll->readable());
  return quorin::joinedText(lines, "\r\n");
}

CreatorCost CustomWeaponCreationVC::costList() {
  return {values.cost, currency};
}

// Pages.

std::vector<CreatorPage> CustomWeaponCreationVC::makePages() {
  // The two makers are copied into several rows. The panes they make share this creator as their
  // delegate, which is why the delegate methods below start by asking isPage which page is
  // calling.
  const auto picker = [this] { return creatorPickerPane(this); };
  const auto list = [this] { return creatorListPane(kCreationColor, this); };
  std::vector<CreatorPage> pages;
  // The page order is the order of CWPages::allCases(). pageRow gives the common row and the
  // switch adds what a page needs beyond it; source, tags and review take the row unchanged.
  for (const CWPages page : CWPages::allCases()) {
    CreatorPage row = pageRow(page);
    switch (page.value()) {
    case CWPages::name:
      editsText(row, values.name, "name");
      startsFromTemplates(row, [this] { showTemplates(); });
      break;
    case CWPages::range:
      row.makePane = picker;
      // A firearm is ranged by definition here, as chooseComplexity sets it, so the range question
      // is hidden for it. The test reads the present complexity, so updateVisibility has to run
      // after a change for the page to appear or vanish.
      row.isShown = [this] { return complexity != DnDWeaponComplexity::firearm; };
      break;
    case CWPages::complexity:
    case CWPages::rarity:
      row.makePane = picker;
      break;
    case CWPages::weight:
      row.makePane = [this] {
        auto pane = std::make_unique<vlo::VLONumberFieldPane>();
        pane->delegate = this;
        // Decimals, but no minus sign: a weight is never below zero.
        pane->setNumberPad(true, false);
        return vlo::VLOPaneRequest{vlo::VLOPaneConstraintOptions::padded, std::move(pane)};
      };
      break;
    case CWPages::cost:
      row.makePane = list;
      break;
    case CWPages::toHitAbility:
      row.makePane = [this] {
        std::vector<std::string> names;
        // The button order is the order of DnDStats::constants::all(). fillOwnPanes and
        // VLOWrappingListPanePressed use a position in that list as the button index, so the three
        // places must keep using the same list.
        for (const DnDStats stat : DnDStats::constants::all())
          names.push_back(stat.proper());
        return creatorToggleButtonsPane(names, kCreationColor.lightened(50), this);
      };
      break;
    case CWPages::damage:
      row.makePane = list;
      row.buttons = {"Clear", "Add"};
      // The right button is "Add", where no index means a new roll; the left one is "Clear", which
      // asks before it empties the list.
      row.pressed = [this](vlo::VLOPageButton button) {
        if (button == vlo::VLOPageButton::doubleTextRight) return editDamageRoll(std::nullopt);
        if (button != vlo::VLOPageButton::doubleTextLeft) return;
        confirmClear("Are you sure you would like to remove all damage rolls from your list?", [this] {
          values.damageDice.clear();
          reloadListPane("damage", true);
        });
      };
      break;
    case CWPages::properties:
      row.makePane = list;
      row.buttons = {"Clear", "Add"};
      row.pressed = [this](vlo::VLOPageButton button) {
        if (button == vlo::VLOPageButton::doubleTextRight) return showPropertyPicker();
        if (button != vlo::VLOPageButton::doubleTextLeft) return;
        confirmClear("Are you sure you would like to remove all weapon properties from your list?", [this] {
          // Clearing is a choice of nothing, sent through the same function as the property
          // picker's result instead of emptying the list by hand.
          chooseWeaponProperties(values.standardProperties, {});
          reloadListPane("properties", true);
        });
      };
      break;
    case CWPages::additionalInformation:
      editsText(row, values.propertiesText, "additionalInformation");
      break;
    case CWPages::source:
      break;
    case CWPages::tags:
      break;
    case CWPages::review:
      break;
    }
    pages.push_back(std::move(row));
  }
  return pages;
}

// A pane's tag is taken as the index of its page. pageIndex gives an optional, and an empty one
// equals no tag, so an unknown key simply answers false.
bool CustomWeaponCreationVC::isPage(const vlo::VLOPane& pane, const char* key) const {
  return pageIndex(key) == pane.tag();
}

// Writes the present values into the panes that exist; a pane that is not found is skipped. It
// must cover the values a template, an edit or a restored state can change, or the pane would show
// something other than what is saved.
void CustomWeaponCreationVC::fillOwnPanes() {
  if (auto* picker = weaponPaneOn<vlo::VLOPickerPane>(vloPages, pageIndex("complexity")))
    picker->setUpSelected(weaponCaseRow(complexity));
  if (auto* picker = weaponPaneOn<vlo::VLOPickerPane>(vloPages, pageIndex("range")))
    picker->setUpSelected(range == DnDWeaponRange::melee ? 0 : 1);
  if (auto* picker = weaponPaneOn<vlo::VLOPickerPane>(vloPages, pageIndex("rarity")))
    picker->setUpSelected(weaponCaseRow(rarity));
  // A weight of 0 is shown as an empty field, and an empty field is read back as 0 when editing
  // ends, so the two directions agree.
  if (auto* weight = weaponPaneOn<vlo::VLONumberFieldPane>(vloPages, pageIndex("weight")))
    weight->textfield->setText(values.weight != 0 ? platform::foundation::decimalText(values.weight) : "");
  if (auto* toHit = weaponPaneOn<vlo::VLOWrappingListPane>(vloPages, pageIndex("toHitAbility"));
      toHit != nullptr && toHit->wrappingList != nullptr) {
    // The buttons are switched off first, because abilities from an earlier fill would otherwise
    // stay lit beside the held ones. An ability missing from the list of stats has no button and
    // is passed over.
    toHit->wrappingList->toggleAll(false);
    const auto& stats = DnDStats::constants::all();
    for (const DnDStats stat : values.toHitAbilities)
      if (const auto found = std::ranges::find(stats, stat); found != stats.end())
        toHit->wrappingList->toggle(found - stats.begin(), true);
  }
  // The complexity may have changed together with the other values, and the range page is shown or
  // hidden by it.
  updateVisibility();
  reloadListPane("cost", false);
  reloadListPane("damage", false);
  reloadListPane("properties", false);
}

// The review.

void CustomWeaponCreationVC::fillReviewCard(vlo::VLOReviewPane& pane) {
  pane.card->setUp(
      vlo::VLOCardState::long_, quorin::nonBlank(values.name, kind().unnamedTitle), kind().cardSubtitle,
      "Weapon",
      std::vector{ZiVUzeri(range == DnDWeaponRange::ranged ? ZiVUzeri::ranger : ZiVUzeri::barbarian).icon()});
  pane.card->set(kCreationColor, kCreationColor.darkened(20));
  const auto& type = sourceWrapper->source->sourceType;
  pane.card->set(type ? std::optional(type->icon()) : std::nullopt);
}

// Titles and texts are two lists matched by position, ten in each, so a new row needs an entry at
// the same place in both. Missing values read "None"; a weight of 0 counts as missing.
std::pair<std::vector<std::string>, std::vector<std::string>> CustomWeaponCreationVC::reviewRows() {
  return {{"Weapon Type", "Weight", "Cost", "To-Hit Abilities", "Damage", "Properties", "Rarity",
           "Additional Information", "Source", "Tags"},
          {complexity.proper() + " " + range.proper(),
           values.weight != 0 ? platform::foundation::decimalText(values.weight) + " lbs." : "None",
           costList().reviewText(),
           quorin::nonBlank(quorin::shortStringFromStatsArray(values.toHitAbilities), "None"),
           quorin::nonBlank(damageText(), "None"),
           quorin::nonBlank(weaponPropertiesText(values.standardProperties), "None"), rarity.proper(),
           quorin::nonBlank(values.propertiesText, "None"),
           quorin::nonBlank(sourceWrapper->source->readable(), "None"), tagsWrapper->reviewText()}};
}

// Pickers, the weight and the to-hit abilities.

std::int64_t CustomWeaponCreationVC::VLOPickerPaneNumberOfRows(vlo::VLOPickerPane& pane) {
  if (isPage(pane, "rarity")) return std::ssize(DnDRarity::allCases());
  if (isPage(pane, "complexity")) return std::ssize(DnDWeaponComplexity::allCases());
  // What is left is the range picker with its two rows, melee and ranged.
  return 2;
}

std::optional<std::string> CustomWeaponCreationVC::VLOPickerPaneTitleFor(vlo::VLOPickerPane& pane,
                                                                         std::int64_t row) {
  // The lists hold different types, so the bounds check and the title lookup are written once as a
  // generic lambda. A row outside the list has no title.
  const auto title = [row](const auto& cases) -> std::optional<std::string> {
    if (row < 0 || row >= std::ssize(cases)) return std::nullopt;
    return cases[static_cast<std::size_t>(row)].proper();
  };
  if (isPage(pane, "rarity")) return title(DnDRarity::allCases());
  if (isPage(pane, "complexity")) return title(DnDWeaponComplexity::allCases());
  if (isPage(pane, "range"))
    return title(std::vector<DnDWeaponRange>{DnDWeaponRange::melee, DnDWeaponRange::ranged});
  return std::nullopt;
}

void CustomWeaponCreationVC::VLOPickerPaneDidSelect(vlo::VLOPickerPane& pane, std::int64_t row) {
  // The form's build reports row 0 of every picker: that is no choice.
  if (!takesPaneReports() || row < 0) return;
  const auto& rarities = DnDRarity::allCases();
  const auto& complexities = DnDWeaponComplexity::allCases();
  if (isPage(pane, "rarity") && row < std::ssize(rarities)) {
    rarity = rarities[static_cast<std::size_t>(row)];
  } else if (isPage(pane, "range") && row < 2) {
    range = row == 0 ? DnDWeaponRange::melee : DnDWeaponRange::ranged;
  } else if (isPage(pane, "complexity") && row < std::ssize(complexities)) {
    // Returns at once because chooseComplexity refreshes the review itself, and does nothing when
    // the choice is unchanged.
    return chooseComplexity(complexities[static_cast<std::size_t>(row)]);
  } else {
    return;
  }
  refreshReview();
}

// Choosing a firearm also sets the range to ranged and moves the range picker there, since that
// page is about to be hidden. Changing back from a firearm shows the page again with ranged still
// chosen.
void CustomWeaponCreationVC::chooseComplexity(DnDWeaponComplexity chosen) {
  if (chosen == complexity) return;
  const bool wasFirearm = complexity == DnDWeaponComplexity::firearm;
  complexity = chosen;
  if (chosen == DnDWeaponComplexity::firearm) {
    range = DnDWeaponRange::ranged;
    if (auto* picker = weaponPaneOn<vlo::VLOPickerPane>(vloPages, pageIndex("range")))
      picker->setUpSelected(1);
  }
  // Page visibility depends on being a firearm or not, so it is updated when that flips. From
  // martial to firearm, wasFirearm is false and the new test true, so the pages change; between
  // two other complexities both are false and they stay.
  if (wasFirearm != (chosen == DnDWeaponComplexity::firearm)) updateVisibility();
  refreshReview();
}

std::optional<Color> CustomWeaponCreationVC::VLOPickerPaneTextColorFor(vlo::VLOPickerPane&) {
  return Color::white();
}

// The text size follows the pane's height, slightly smaller for rarity: a pane 180 high gives 18
// there and 20 on the other pickers.
double CustomWeaponCreationVC::VLOPickerPaneFontSize(vlo::VLOPickerPane& pane) {
  return pane.frame().size.height / (isPage(pane, "rarity") ? 10 : 9);
}

void CustomWeaponCreationVC::VLONumberfieldPaneDidEndEditing(vlo::VLONumberFieldPane& pane,
                                                             std::optional<double> value) {
  // Text that is not a number is dealt with first, so an empty value further down means an empty
  // field.
  if (refusedAsNoNumber(pane, value)) return;
  if (value && *value < 0) {
    // A negative entry changes nothing: with a stored weight of 3, entering -2 puts 3 back into
    // the field, tells the user and leaves the review alone.
    pane.textfield->setText(values.weight != 0 ? platform::foundation::decimalText(values.weight) : "");
    informCreator(navigationController(), "Invalid Weight", "A weapon cannot weigh less than nothing.");
    return;
  }
  values.weight = value.value_or(0);
  refreshReview();
}

void CustomWeaponCreationVC::VLOWrappingListPanePressed(vlo::VLOWrappingListPane& pane, std::int64_t index) {
  const auto& stats = DnDStats::constants::all();
  // The pane's own state list is checked as well as the stats, because the index is used on both
  // below.
  if (!isPage(pane, "toHitAbility") || index < 0 || index >= std::ssize(stats) ||
      pane.wrappingList == nullptr || index >= std::ssize(pane.wrappingList->selected))
    return;
  const DnDStats stat = stats[static_cast<std::size_t>(index)];
  // The button's state in the pane decides, not the press itself. When it already matches the held
  // abilities the report is dropped, which keeps an ability from being added twice.
  const bool on = pane.wrappingList->selected[static_cast<std::size_t>(index)];
  const bool held = std::ranges::find(values.toHitAbilities, stat) != values.toHitAbilities.end();
  if (on == held) return;
  if (on) {
    values.toHitAbilities.push_back(stat);
  } else {
    std::erase(values.toHitAbilities, stat);
  }
  refreshReview();
}

// The cost, damage and property lists.

std::optional<std::int64_t> CustomWeaponCreationVC::VLOListPaneNumberOfItems(vlo::VLOListPane& pane) {
  if (isPage(pane, "cost")) return std::ssize(DnDCurrency::allCases());
  if (isPage(pane, "damage")) return std::ssize(values.damageDice);
  if (isPage(pane, "properties")) return std::ssize(values.standardProperties.properties);
  return std::nullopt;
}

std::optional<vlo::VLOListPaneItem> CustomWeaponCreationVC::VLOListPaneItemFor(vlo::VLOListPane& pane,
                                                                               std::int64_t index) {
  const bool dark = screen_colors::isDark();
  const Color text = dark ? Color::white() : Color::black();
  const Color backer = dark ? kWeaponDarkGrey.lightened(30) : Color::white();
  const auto cancel = ZiVUzeri(ZiVUzeri::cancel).template_();
  if (isPage(pane, "cost")) return costList().row(index);
  if (isPage(pane, "damage")) {
    if (index < 0 || index >= std::ssize(values.damageDice)) return std::nullopt;
    const auto& roll = values.damageDice[static_cast<std::size_t>(index)];
    // A null roll still gets a row, with an empty title. Leaving it out would shift the later rows
    // against values.damageDice, and presses and deletions would then hit the wrong roll.
    return vlo::VLOListPaneItem{
        roll ? roll->readable() : "", "dice roll", std::nullopt, cancel, text, backer, 1.0};
  }
  const auto& properties = values.standardProperties.properties;
  if (!isPage(pane, "properties") || index < 0 || index >= std::ssize(properties)) return std::nullopt;
  const DnDWeaponProperties property = properties[static_cast<std::size_t>(index)];
  // A property with details shows no cancel icon in its row; it is removed through the trash
  // button of its info alert, which opens when the row is pressed.
  return vlo::VLOListPaneItem{weaponPropertyRowTitle(values.standardProperties, property),
                              property.description(),
                              std::nullopt,
                              weaponPropertyHasDetails(property) ? std::nullopt : std::optional(cancel),
                              text,
                              backer,
                              1.0};
}

void CustomWeaponCreationVC::VLOListPanePressedFor(vlo::VLOListPane& pane, std::int64_t index) {
  // Negative indices are refused before the casts below, where -1 would become a huge unsigned
  // number.
  if (index < 0) return;
  if (isPage(pane, "damage")) {
    if (index < std::ssize(values.damageDice)) editDamageRoll(static_cast<std::size_t>(index));
    return;
  }
  if (isPage(pane, "properties")) return showPropertyInfo(static_cast<std::size_t>(index));
  if (!isPage(pane, "cost")) return;
  // press() tells whether an amount still has to be asked for. The list is reloaded either way, so
  // the chosen coin shows even while the question is open.
  if (costList().press(index)) askCreatorCostAmount(*this, costList());
  reloadListPane("cost", true);
}

void CustomWeaponCreationVC::VLOListPaneDetailPressedFor(vlo::VLOListPane& pane, std::int64_t index) {
  if (index < 0) return;
  if (isPage(pane, "cost")) {
    costList().clear();
    return reloadListPane("cost", true);
  }
  if (isPage(pane, "properties")) {
    removeWeaponProperty(values.standardProperties, static_cast<std::size_t>(index));
    return reloadListPane("properties", true);
  }
  // The upper bound is checked here because erasing past the end of the vector is undefined
  // behaviour.
  if (!isPage(pane, "damage") || index >= std::ssize(values.damageDice)) return;
  values.damageDice.erase(values.damageDice.begin() + index);
  reloadListPane("damage", true);
}

// The clearing action runs on "Yes" alone. The actions passed in hold a plain pointer to the
// creator, so they are run through laterWhileAlive with the weak reference taken here.
void CustomWeaponCreationVC::confirmClear(const std::string& message, std::function<void()> clear) {
  askCreator(navigationController(), "Clear", message, "No", "Yes",
             [self = weak_from_this(), clear = std::move(clear)](QuorinAlertButton answer) {
               if (answer == QuorinAlertButton::doubleTextRight) laterWhileAlive(self, clear);
             });
}

// No index adds a new roll, as the "Add" button asks; an index edits the roll in that row. The
// list is reloaded by the callback once the change is made.
void CustomWeaponCreationVC::editDamageRoll(std::optional<std::size_t> index) {
  editCreatorDamageRoll(*this, values.damageDice, index, [this] { reloadListPane("damage", true); });
}

// The properties and their details.

void CustomWeaponCreationVC::showPropertyPicker() {
  // Names, states and the "P" marks are parallel lists in the order of allCases(). The completions
  // below turn a row back into a property through that same order.
  const auto& all = DnDWeaponProperties::allCases();
  std::vector<std::string> names;
  quorin::VLSearchAlert::States states;
  for (const DnDWeaponProperties property : all) {
    names.push_back(property.proper());
    states.emplace_back(std::ranges::find(values.standardProperties.properties, property) !=
                        values.standardProperties.properties.end());
  }
  // Ownership passes to present(), and the raw pointer is there for the settings that follow. The
  // completions do not capture it, so they do not depend on how long the alert lives.
  auto* picker = &quorin::VLSearchAlert::present(
      std::make_unique<quorin::VLSearchAlert>(names, states, std::vector<std::string>(all.size(), "P"),
                                              std::nullopt),
      navigationController());
  picker->setCanSelectMultiple(true);
  picker->setBaseColor(kCreationColor);
  picker->set("Properties");
  // Explains a property without changing the choice. `this` is captured beside the weak reference
  // and is used inside laterWhileAlive, where the creator is known to exist.
  picker->setDetailCompletion([this, self = weak_from_this()](std::int64_t row) {
    laterWhileAlive(self, [this, row] {
      const auto& cases = DnDWeaponProperties::allCases();
      if (row < 0 || row >= std::ssize(cases)) return;
      const DnDWeaponProperties property = cases[static_cast<std::size_t>(row)];
      informCreator(navigationController(), property.proper(), property.description());
    });
  });
  picker->setStatesCompletion([this, self = weak_from_this()](const std::vector<bool>& on) {
    // The states are captured by copy, because the reference belongs to the caller and the work
    // runs later.
    laterWhileAlive(self, [this, on] {
      const auto& cases = DnDWeaponProperties::allCases();
      std::vector<DnDWeaponProperties> chosen;
      // Stops at the shorter of the two lists. States of on, off, on choose cases 0 and 2, so the
      // chosen properties come in the order of allCases() and not in the order of pressing.
      for (std::size_t row = 0; row < on.size() && row < cases.size(); ++row)
        if (on[row]) chosen.push_back(cases[row]);
      chooseWeaponProperties(values.standardProperties, chosen);
      reloadListPane("properties", true);
    });
  });
}

void CustomWeaponCreationVC::showPropertyInfo(std::size_t index) {
  const auto& properties = values.standardProperties.properties;
  // The row may come from a list that has since become shorter, so an index past the end opens no
  // alert.
  if (index >= properties.size()) return;
  // Copied rather than referenced: the button handler runs after this call has returned, when the
  // list may have changed.
  const DnDWeaponProperties property = properties[index];
  const bool detailed = weaponPropertyHasDetails(property);
  auto alert = QuorinAlert::message(property.proper(), property.description());
  alert->setSubtitleText(weaponPropertyAlertText(values.standardProperties, property));
  // The icon order fixes the meaning of the buttons. With details they are trash, cancel and
  // pencil, from left to right; without details trash is on the left and cancel on the right.
  std::vector<platform::graphics::Image> icons{weaponAlertIcon(ZiVUzeri::trash),
                                               weaponAlertIcon(ZiVUzeri::cancel)};
  if (detailed) icons.push_back(weaponAlertIcon(ZiVUzeri::pencil));
  alert->setButton(detailed ? QuorinAlertButtonStyle::threeIcon : QuorinAlertButtonStyle::doubleIcon, {},
                   icons, [this, self = weak_from_this(), index, property](QuorinAlertButton button) {
                     laterWhileAlive(self, [this, index, property, button] {
                       // Left is trash in both layouts. Cancel, in the middle of three or on the
                       // right of two, falls out at the next test, so what goes on from there is
                       // the pencil.
                       if (button == QuorinAlertButton::threeIconsLeft ||
                           button == QuorinAlertButton::doubleIconLeft) {
                         removeWeaponProperty(values.standardProperties, index);
                         return reloadListPane("properties", true);
                       }
                       if (button != QuorinAlertButton::threeIconsRight) return;
                       // The pencil opens the question that fits the property's own detail; a
                       // property outside these five opens none.
                       if (property == DnDWeaponProperties::misfire) return askMisfireDescription();
                       if (property == DnDWeaponProperties::special) return askSpecialDescription();
                       if (property == DnDWeaponProperties::reload) return askReloadCount();
                       if (property == DnDWeaponProperties::range) return askRanges();
                       if (property == DnDWeaponProperties::versatile) askVersatileDamage();
                     });
                   });
  alert->dismissOnButtonPressed = true;
  QuorinAlert::present(std::move(alert), navigationController());
}

void CustomWeaponCreationVC::askMisfireDescription() {
  promptCreator(
      navigationController(), "Misfire", "What misfire properties does this weapon have?",
      values.standardProperties.misfireDescription.value_or(""),
      [this, self = weak_from_this()](const std::string& text) {
        laterWhileAlive(self, [this, text] {
          // Empty text is stored as none, so a missing description has one form instead of two.
          values.standardProperties.misfireDescription = text.empty() ? std::nullopt : std::optional(text);
          reloadListPane("properties", true);
        });
      },
      quorin_alert::QuorinAlertType::textview);
}

void CustomWeaponCreationVC::askSpecialDescription() {
  promptCreator(
      navigationController(), "Special", "What special properties does this weapon have?",
      values.standardProperties.specialDescription.value_or(""),
      [this, self = weak_from_this()](const std::string& text) {
        laterWhileAlive(self, [this, text] {
          // Treated like the misfire text: emptying the field removes the description.
          values.standardProperties.specialDescription = text.empty() ? std::nullopt : std::optional(text);
          reloadListPane("properties", true);
        });
      },
      quorin_alert::QuorinAlertType::textview);
}

// Accepts 0 up to 32767, the largest 16-bit signed number. An answer without a number clears the
// count.
void CustomWeaponCreationVC::askReloadCount() {
  promptCreatorNumber(
      navigationController(), "Reload", "How many times can you attack before you have to reload?",
      values.standardProperties.reloadMagazine, {"reload count", 0, std::numeric_limits<std::int16_t>::max()},
      [this, self = weak_from_this()](std::optional<std::int64_t> count) {
        laterWhileAlive(self, [this, count] {
          values.standardProperties.reloadMagazine = count;
          reloadListPane("properties", true);
        });
      });
}

// Offers both distances in one picker of five columns: distance, "ft.", "/", distance, "ft.". The
// text columns have a single row, so the answer lies in columns 0 and 3.
void CustomWeaponCreationVC::askRanges() {
  const auto distances = weaponRangeDistances();
  auto alert = QuorinAlert::question("Range", "What is the normal and max range of this weapon?",
                                     quorin_alert::QuorinAlertType::picker);
  alert->setPicker(std::vector<std::vector<std::string>>{distances, {"ft."}, {"/"}, distances, {"ft."}},
                   std::nullopt);
  const auto normal = weaponRangeRow(values.standardProperties.normalRange);
  const auto maximum = weaponRangeRow(values.standardProperties.maxRange);
  // Both stored distances must have a row, or the picker opens at zero for both. 60 and 120 open
  // at rows 12 and 24, that is {12, 0, 0, 24, 0}.
  alert->setPicker(normal && maximum ? std::vector<std::int64_t>{*normal, 0, 0, *maximum, 0}
                                     : std::vector<std::int64_t>{0, 0, 0, 0, 0});
  // A QPointer does not own the alert and turns null once it is destroyed, so the handler tests it
  // before use. The alert itself is moved into present() below.
  QPointer<QuorinAlert> asked(alert.get());
  alert->setButton(QuorinAlertButtonStyle::doubleIcon, {},
                   {weaponAlertIcon(ZiVUzeri::cancel), weaponAlertIcon(ZiVUzeri::checkmark)},
                   [this, self = weak_from_this(), asked](QuorinAlertButton button) {
                     if (button != QuorinAlertButton::doubleIconRight) {
                       if (asked) asked->dismiss();
                       return;
                     }
                     // The rows are read before the alert is dismissed, while its picker is still
                     // there.
                     const auto rows = asked ? asked->getIntArrayResult() : std::nullopt;
                     if (asked) asked->dismiss();
                     // A result without exactly five columns is logged and the stored ranges stay
                     // as they are, which also keeps the indexing below within bounds.
                     if (!rows || rows->size() != 5) return platform::foundation::log("bad result data");
                     // Row 12 gives 12 * 5 = 60 ft., the reverse of weaponRangeRow.
                     const std::int64_t normalRange = (*rows)[0] * kWeaponRangeStep;
                     const std::int64_t maxRange = (*rows)[3] * kWeaponRangeStep;
                     laterWhileAlive(self, [this, normalRange, maxRange] {
                       values.standardProperties.normalRange = normalRange;
                       values.standardProperties.maxRange = maxRange;
                       reloadListPane("properties", true);
                     });
                   });
  // The alert must not close by itself, because the handler still has to read the picker; both of
  // its branches dismiss the alert themselves.
  alert->dismissOnButtonPressed = false;
  QuorinAlert::present(std::move(alert), navigationController());
}

// Opens on the present versatile dice, and the picker's answer replaces them as a whole.
void CustomWeaponCreationVC::askVersatileDamage() {
  auto picker =
      QuorinDicePickerAlert::make(values.standardProperties.versatileDice,
                                  [this, self = weak_from_this()](std::shared_ptr<quorin::VLDice> dice) {
                                    laterWhileAlive(self, [this, dice] {
                                      values.standardProperties.versatileDice = dice;
                                      reloadListPane("properties", true);
                                    });
                                  });
  quorin_alert::QuorinAlert::present(std::move(picker), navigationController());
}

// Templates.

void CustomWeaponCreationVC::showTemplates() {
  UVLWeapon::getAllWeapons([this, self = weak_from_this()](std::vector<UVLWeapon> weapons) {
    laterWhileAlive(self, [this, weapons = std::move(weapons)] {
      UVLObjectList objects;
      // The template picker works on general objects, so a weapon is wrapped as a piece of
      // equipment and then as an object. The choice comes back in that form and is unwrapped again
      // before it is applied.
      for (const UVLWeapon& weapon : weapons) {
        UVLEquipment piece;
        piece.type = quorin::DnDEquipmentType::weapon;
        piece.weapon = weapon;
        objects.push_back(UVLObject::make(piece));
      }
      showCreatorTemplatePicker(*this, objects, [this](const UVLObjectPtr& chosen) {
        if (chosen->weapon) applyTemplate(*chosen->weapon);
      });
    });
  });
}

// Copies a weapon's values into the one being made. The name and the source are left as the user
// has them, and the chosen weapon does not become `previous`, so saving does not overwrite it.
void CustomWeaponCreationVC::applyTemplate(const UVLWeapon& weapon) {
  range = weapon.range().value_or(DnDWeaponRange::melee);
  // Set directly and not through chooseComplexity, as the range is taken from the template as well
  // and the panes are refilled at the end.
  complexity = weapon.complexity().value_or(DnDWeaponComplexity::martial);
  values.weight = weapon.weight();
  values.cost = weapon.costValue();
  currency = weapon.costCurrency();
  values.damageDice.clear();
  // The rolls are cloned, so editing them here leaves the template's own rolls unchanged. The
  // versatile dice below are cloned for the same reason.
  for (const auto& roll : weapon.damageDice())
    if (roll) values.damageDice.push_back(roll->clone());
  rarity = weapon.rarity();
  // Free text is read from a stored custom weapon; with a built-in template the field becomes
  // empty.
  values.propertiesText =
      weapon.isCustom && weapon.customWeapon != nullptr ? weapon.customWeapon->properties().value_or("") : "";
  values.toHitAbilities = weapon.toHitAbilities();
  tagsWrapper->tags = templateTags(weapon.tags());
  if (const auto details = weapon.propertyDetails()) {
    StandardWeaponProperties& standard = values.standardProperties;
    standard.properties = details->properties;
    standard.versatileDice = details->versatileDamage ? details->versatileDamage->clone() : nullptr;
    standard.normalRange = details->normalRange;
    standard.maxRange = details->maxRange;
    standard.specialDescription = details->specialDescription;
    standard.misfireDescription = details->misfireDescription;
    standard.reloadMagazine = details->reloadMag;
  }
  // Comes after the assignments, since the panes are filled from the values as they stand now.
  fillPanes();
  tellUsingTemplate(weapon.name());
}

// The edited weapon, the checks, the name check and the write.

void CustomWeaponCreationVC::takeRecord(const UVLObject& record) {
  // Accepts a custom weapon alone, because a built-in one has no stored entity to edit; for other
  // records `previous` stays as it was.
  if (record.weapon && record.weapon->isCustom) previous = record.weapon->customWeapon;
}

// Needs `previous` to be set. Stored words that match no known case fall back to martial, melee,
// copper and common, and a later save writes these fallbacks.
void CustomWeaponCreationVC::loadEdited() {
  // Wraps the stored weapon so that its abilities, rolls and tags are read by the same methods
  // that serve templates.
  const UVLWeapon stored{true, std::nullopt, previous};
  values.name = previous->name().value_or("");
  complexity = DnDWeaponComplexity::actions{}
                   .getWeaponComplexityFrom(previous->complexity())
                   .value_or(DnDWeaponComplexity::martial);
  range = DnDWeaponRange::actions{}.getWeaponRangeFrom(previous->range()).value_or(DnDWeaponRange::melee);
  currency = DnDCurrency::actions{}.getCurrencyFrom(previous->costType(), true).value_or(DnDCurrency::copper);
  values.cost = previous->costValue();
  values.propertiesText = previous->properties().value_or("");
  values.weight = previous->weight();
  values.toHitAbilities = stored.toHitAbilities();
  values.damageDice = stored.damageDice();
  sourceWrapper->source = getSourceFrom(previous->source());
  tagsWrapper->tags = stored.tags();
  rarity = DnDRarity::actions{}.getRarityFrom(previous->rarity()).value_or(DnDRarity::common);
  if (const auto details = weaponProperties(previous->weaponProperties())) {
    StandardWeaponProperties& standard = values.standardProperties;
    standard.properties = details->properties;
    standard.versatileDice = details->versatileDamage;
    standard.normalRange = details->normalRange;
    standard.maxRange = details->maxRange;
    standard.specialDescription = details->specialDescription;
    standard.misfireDescription = details->misfireDescription;
    standard.reloadMagazine = details->reloadMag;
  }
}

std::optional<CreatorProblem> CustomWeaponCreationVC::problem() {
  // The frame's own check comes first, so the user hears about missing property details once it
  // has passed. The last part of the refusal is the key of the page it concerns.
  if (auto refused = CreatorScreen::problem()) return refused;
  if (const auto missing = missingWeaponPropertyDetails(values.standardProperties))
    return CreatorProblem{"Come on!", *missing, "properties"};
  return std::nullopt;
}

void CustomWeaponCreationVC::fetchNames(std::function<void(std::vector<NameCandidate>)> delivered) {
  UVLWeapon::getAllWeapons([delivered = std::move(delivered)](std::vector<UVLWeapon> weapons) {
    std::vector<NameCandidate> names;
    // Built-in weapons count as taken names too, but with a null entity; a custom weapon carries
    // its own, which lets an edited weapon be told apart from the others.
    for (const UVLWeapon& weapon : weapons)
      names.push_back({weapon.name(), weapon.isCustom ? weapon.customWeapon : nullptr});
    delivered(names);
  });
}

platform::foundation::Expected<platform::store::ManagedObject*> CustomWeaponCreationVC::write() {
  // Works on a copy, so the text forms and the borrowed source pointer do not end up in the
  // creator's working values. sourceWrapper still holds the source during the write.
  WeaponValues written = values;
  written.complexity = std::string(complexity.rawValue());
  written.range = std::string(range.rawValue());
  written.costCurrency = creatorCoinName(currency);
  written.rarity = std::string(rarity.rawValue());
  written.source = sourceWrapper->source.get();
  written.tagNames = tagsWrapper->names();
  auto stored = mastermind(writeTarget(), written);
  if (!stored) return std::move(stored).error();
  // The named variable turns the pointer to the stored weapon into the base pointer that the
  // return type carries.
  platform::store::ManagedObject* object = *stored;
  return object;
}

void CustomWeaponCreationVC::didStore(platform::store::ManagedObject* stored, bool wasEdit) {
  auto parent = delegate.lock();
  // The weapon is already stored at this point; if the opener is gone there is just nobody to
  // tell.
  if (!parent) return;
  // An edit changes a weapon the parent already holds: it hears of an update, not of a new one.
  if (wasEdit) return parent->didUpdateChildObject();
  UVLEquipment piece;
  piece.type = quorin::DnDEquipmentType::weapon;
  piece.weapon = UVLWeapon{true, std::nullopt, asEntity<CustomPWeapon>(stored)};
  parent->didCreateWeapon(UVLObject::make(piece));
}

// Kept state: the name, notes, source, tags and page are the frame's; the lists go as one record.

std::vector<KeptField> CustomWeaponCreationVC::keptFields() {
  return {
      keptCurrency("currency", currency),
      keptNumber("cost", values.cost),
      keptDecimal("weight", values.weight),
      keptProper<DnDWeaponComplexity>(
          "complexity", complexity,
          [](const auto& name) { return DnDWeaponComplexity::actions{}.getWeaponComplexityFrom(name); }),
      keptProper<DnDWeaponRange>(
          "range", range,
          [](const auto& name) { return DnDWeaponRange::actions{}.getWeaponRangeFrom(name); }),
      keptProper<DnDRarity>("rarity", rarity,
                            [](const auto& name) { return DnDRarity::actions{}.getRarityFrom(name); }),
      // A record that cannot be written is left out rather than kept empty.
      keptValue(
          "coder_object",
          [this](KeyedCoder& coder, const std::string& key) {
            const std::string record = CreateWeaponCoderObject::from(values).restorationText();
            if (!record.empty()) coder.encodeString(key, record);
          },
          [this](const KeyedCoder& coder, const std::string& key) {
            const auto text = coder.decodeString(key);
            // Missing or unreadable text leaves the lists as they are. A readable record replaces
            // the damage rolls, to-hit abilities and standard properties together, leaving the
            // cost and weight to their own fields.
            if (const auto record = text ? CreateWeaponCoderObject::parse(*text) : std::nullopt)
              record->restore(values);
          }),
  };
}

} // namespace velmora
