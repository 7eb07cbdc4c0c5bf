/*
 * Runs the armor creator: the members hold the armor being made, the panes show them, and the
 * delegate methods copy choices and numbers back into them. makePages ties panes to this object,
 * and isPage tells which page a reporting pane belongs to, so the page keys used here must match
 * the rows. A new armor starts from defaults or applyTemplate, an edited one from takeRecord and
 * then loadEdited. On the way out problem checks the armour class, write passes the members to the
 * store writer, and didStore tells the parent. keptFields carries the members across a restart.
 */
#include "app/creators/armor/custom_armor_creation_vc.h"

#include "alert/quorin_alert.h"
#include "app/ui/creator/creator_alerts.h"
#include "app/ui/creator/creator_cost_list.h"
#include "app/ui/creator/creator_entries.h"
#include "app/ui/creator/creator_page_rows.h"
#include "app/ui/creator/creator_panes.h"
#include "app/ui/creator/creator_scenes.h"
#include "app/ui/creator/creator_template_picker.h"
#include "app/ui/later.h"
#include "app/ui/number_entry.h"
#include "app/ui/screen_colors.h"
#include "app/universal/creator_pages/ca_pages.h"
#include "app/universal/equipment/equipment_sources.h"
#include "app/universal/equipment/uvl_armor.h"
#include "app/universal/equipment/uvl_equipment.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/stored/stored_source.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/support/text_helpers.h"
#include "pages/vlo_page.h"
#include "pages/vlo_pane_constraint_options.h"
#include "pages/vlo_review_pane.h"
#include "platform/foundation/decimal_text.h"
#include "platform/foundation/text.h"
#include "platform/ui/keyed_coder.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/text_field.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace velmora {

namespace {

using platform::graphics::Color;
using platform::ui::KeyedCoder;
using quorin::DnDArmorType;
using quorin::DnDCurrency;
using quorin::DnDRarity;
using quorin::ZiVUzeri;
using quorin_alert::QuorinAlert;

constexpr Color kArmorDarkGrey = Color::fromRgb255(53, 65, 71);
// Row 0 is "None" and rows 1 to 20 each stand for their own number, so a row index can be used
// directly as the strength.
constexpr std::int64_t kArmorStrengthRows = 21;
// What a stored armor says when it has no stealth or strength line: never copied as notes.
constexpr std::string_view kArmorNoProperties = "No properties";

CreatorKind armorCreatorKind() {
  CreatorKind kind;
  kind.creationName = "armor";
  kind.creationColor = CustomArmorCreationVC::kCreationColor;
  kind.icon = ZiVUzeri::paladin;
  kind.unnamedTitle = "\u274C None";
  return kind;
}

// Gives null when there is no form, no index, no page at that index, or no pane of the wanted type
// on it. Callers test the result, so the fill and label code may run for a page that has no such
// pane.
template <class Pane>
Pane* armorPaneOn(vlo::VLOPages* form, std::optional<std::int64_t> index) {
  vlo::VLOPage* page = form != nullptr && index ? form->getPageAt(*index) : nullptr;
  return page != nullptr ? platform::ui::findSubview<Pane>(*page) : nullptr;
}

// The row is the value's position in allCases, the same order the pickers use for titles and
// choices. A value not found there gives row 0.
template <class Case>
std::int64_t armorCaseRow(const Case& value) {
  const auto& cases = Case::allCases();
  const auto found = std::ranges::find(cases, value);
  return found != cases.end() ? found - cases.begin() : 0;
}

// A typed armour class as a whole number toward zero; none for nothing, 0, or a number too large.
constexpr std::int64_t kMostArmorClass = std::numeric_limits<std::int16_t>::max();

// The checks come before the cast because converting a non-finite or far too large double to an
// integer is undefined in C++. 12.9 gives 12, -1.5 gives -1, and 0.4 truncates to 0 and so gives
// none.
std::optional<std::int64_t> armorClassFrom(std::optional<double> value) {
  if (!value || !std::isfinite(*value) || std::fabs(*value) >= 1e15) return std::nullopt;
  const auto whole = static_cast<std::int64_t>(std::trunc(*value));
  return whole != 0 ? std::optional(whole) : std::nullopt;
}

// An index outside the list, which a stored record or kept state could bring, reads as "No DEX
// Bonus" instead of reaching past the end.
std::string armorDexBonusName(std::int64_t index) {
  const auto& names = CustomArmorCreationVC::dexBonusNames();
  return index >= 0 && index < std::ssize(names) ? names[static_cast<std::size_t>(index)] : names.front();
}

} // namespace

// The position in this list is what write stores as the DEX bonus kind. Reordering the names would
// change the meaning of armors already stored; the first entry also serves as the fallback name.
const std::vector<std::string>& CustomArmorCreationVC::dexBonusNames() {
  static const std::vector<std::string> names{"No DEX Bonus", "+ DEX Modifier", "+ DEX Modifier (MAX +2)"};
  return names;
}

CustomArmorCreationVC::CustomArmorCreationVC() : CreatorScreenOf(armorCreatorKind()) {
  setRestorationIdentifier(std::string(scene::armorCreator.name));
}

// Built anew at each use. press and clear are called on such a passing value, so their changes
// have to reach cost and currency through it for the reloaded list to show them.
CreatorCost CustomArmorCreationVC::costList() {
  return {cost, currency};
}

// Only the value of the chosen kind is shown. A base of 13 with DEX index 2 reads "Base", a line
// break, then "13 + DEX Modifier (MAX +2)"; index 0 adds nothing after the number.
std::string CustomArmorCreationVC::armorClassText() const {
  if (hasBaseAC) {
    if (!baseAC) return "Base\r\n\u274C AC not set";
    return "Base\r\n" + std::to_string(*baseAC) +
           (dexBonusIndex != 0 ? " " + armorDexBonusName(dexBonusIndex) : "");
  }
  return bonusAC ? "Bonus\r\n" + quorin::signedText(*bonusAC) : "Bonus\r\n\u274C AC not set";
}

// Pages.

std::vector<CreatorPage> CustomArmorCreationVC::makePages() {
  // One maker serves the five picker pages. Their rows, titles and choices come from the
  // VLOPickerPane methods below, which tell the pages apart by key.
  const auto picker = [this] { return creatorPickerPane(this); };
  std::vector<CreatorPage> pages;
  for (const CAPages page : CAPages::allCases()) {
    // pageRow gives the common part of the row; the switch adds what is particular to the armor
    // page. CAPages::allCases sets the order of the pages.
    CreatorPage row = pageRow(page);
    switch (page.value()) {
    case CAPages::name:
      editsText(row, name, "name");
      startsFromTemplates(row, [this] { showTemplates(); });
      break;
    case CAPages::armorType:
    case CAPages::armorClassType:
    case CAPages::strengthRequirement:
    case CAPages::stealthDisadvantage:
    case CAPages::rarity:
      row.makePane = picker;
      break;
    case CAPages::weight:
      row.makePane = [this] {
        auto pane = std::make_unique<vlo::VLONumberFieldPane>();
        pane->delegate = this;
        // Decimals, but no minus sign: a weight is never below zero.
        pane->setNumberPad(true, false);
        return vlo::VLOPaneRequest{vlo::VLOPaneConstraintOptions::padded, std::move(pane)};
      };
      break;
    case CAPages::cost:
      row.makePane = [this] {
        // The colour is chosen when the pane is made, not when the row is listed, so it follows
        // the look in force at that moment.
        auto pane = std::make_unique<vlo::VLOListPane>(
            screen_colors::isDark() ? kArmorDarkGrey.lightened(20) : kCreationColor, false);
        pane->delegate = this;
        return vlo::VLOPaneRequest{vlo::VLOPaneConstraintOptions::padded, std::move(pane)};
      };
      break;
    case CAPages::armorClassBase:
      row.makePane = [this] {
        auto pane = std::make_unique<vlo::VLONumberFieldPane>();
        pane->delegate = this;
        pane->setNumberPad(false, false);
        // A pane made after the DEX bonus was chosen starts with the right label;
        // updateDexBonusLabel changes it on a pane that already exists.
        pane->setLowerLabel(armorDexBonusName(dexBonusIndex), Color::white());
        return vlo::VLOPaneRequest{vlo::VLOPaneConstraintOptions::padded, std::move(pane)};
      };
      // This condition and the one on the bonus page are opposites of the same flag, so one of the
      // two pages shows at a time. After hasBaseAC changes, updateVisibility has to run for the
      // form to follow.
      row.isShown = [this] { return hasBaseAC; };
      row.buttons = {"Adjust DEX Bonus"};
      row.pressed = [this](vlo::VLOPageButton) { askDexBonus(); };
      break;
    case CAPages::armorClassBonus:
      row.makePane = [this] {
        auto pane = std::make_unique<vlo::VLONumberFieldPane>();
        pane->delegate = this;
        // A bonus may be typed below zero; the save refuses it.
        pane->setNumberPad(false, true);
        return vlo::VLOPaneRequest{vlo::VLOPaneConstraintOptions::padded, std::move(pane)};
      };
      row.isShown = [this] { return !hasBaseAC; };
      break;
    case CAPages::additionalInformation:
      editsText(row, notes, "additionalInformation");
      break;
    // Source, tags and review need nothing armor-specific here: their rows stay as pageRow
    // returned them.
    case CAPages::source:
      break;
    case CAPages::tags:
      break;
    case CAPages::review:
      break;
    }
    pages.push_back(std::move(row));
  }
  return pages;
}

// Matches a pane to a page by comparing its tag with the index of the page's key. This lets one
// delegate method serve several panes of the same type.
bool CustomArmorCreationVC::isPage(const vlo::VLOPane& pane, const char* key) const {
  return pageIndex(key) == pane.tag();
}

void CustomArmorCreationVC::updateDexBonusLabel() {
  if (auto* base = armorPaneOn<vlo::VLONumberFieldPane>(vloPages, pageIndex("armorClassBase")))
    base->setLowerLabel(armorDexBonusName(dexBonusIndex), Color::white());
}

// Copies the members into the armor's own panes, the reverse of the delegate methods. After
// members are set in code, as a template does, the panes show the old values until this has run.
void CustomArmorCreationVC::fillOwnPanes() {
  const auto select = [this](const char* key, std::int64_t row) {
    if (auto* picker = armorPaneOn<vlo::VLOPickerPane>(vloPages, pageIndex(key))) picker->setUpSelected(row);
  };
  select("armorType", armorCaseRow(armorType));
  select("rarity", armorCaseRow(rarity));
  select("stealthDisadvantage", hasStealthDisadvantage ? 1 : 0);
  // Row 0 is the base and row 1 the bonus, matching the titles in VLOPickerPaneTitleFor and the
  // test in VLOPickerPaneDidSelect. All three have to change together.
  select("armorClassType", hasBaseAC ? 0 : 1);
  // A strength of 15 selects row 15. None, or a value outside 1 to 20, selects row 0, so the
  // picker is never sent to a row it lacks.
  select("strengthRequirement",
         strengthRequirement && *strengthRequirement > 0 && *strengthRequirement < kArmorStrengthRows
             ? *strengthRequirement
             : 0);
  // A weight of 0 means no weight and leaves the field empty.
  if (auto* field = armorPaneOn<vlo::VLONumberFieldPane>(vloPages, pageIndex("weight")))
    field->textfield->setText(weight != 0 ? platform::foundation::decimalText(weight) : "");
  if (auto* field = armorPaneOn<vlo::VLONumberFieldPane>(vloPages, pageIndex("armorClassBase")))
    field->setIntValue(baseAC);
  // The bonus is written as text so that it keeps its sign: 2 shows as "+2".
  if (auto* field = armorPaneOn<vlo::VLONumberFieldPane>(vloPages, pageIndex("armorClassBonus")))
    field->textfield->setText(bonusAC ? quorin::signedText(*bonusAC) : "");
  updateDexBonusLabel();
  // hasBaseAC may differ from what the form last showed, so the two armour-class pages are checked
  // again here.
  updateVisibility();
  reloadListPane("cost", false);
}

// The review.

void CustomArmorCreationVC::fillReviewCard(vlo::VLOReviewPane& pane) {
  pane.card->setUp(vlo::VLOCardState::long_, quorin::nonBlank(name, kind().unnamedTitle), kind().cardSubtitle,
                   "Armor", std::vector{kind().icon.icon()});
  pane.card->set(kCreationColor, kCreationColor.darkened(20));
  // The source type is optional; without one the card is given no source icon.
  const auto& type = sourceWrapper->source->sourceType;
  pane.card->set(type ? std::optional(type->icon()) : std::nullopt);
}

// The two lists are paired by position: ten labels, then ten values in the same order. A row added
// to one needs its partner at the same place in the other.
std::pair<std::vector<std::string>, std::vector<std::string>> CustomArmorCreationVC::reviewRows() {
  return {{"Armor Type", "Armor Class", "Weight", "Cost", "Strength Requirements", "Stealth Disadvantage",
           "Rarity", "Additional Information", "Source", "Tags"},
          {armorType.proper(), armorClassText(),
           weight != 0 ? platform::foundation::decimalText(weight) + " lbs." : "None",
           costList().reviewText(),
           strengthRequirement
               ? "You MUST HAVE " + std::to_string(*strengthRequirement) + " strength to wear this armor."
               : "There is NO strength requirement to wear this armor.",
           hasStealthDisadvantage ? "While wearing this armor, you have disadvantage on stealth checks."
                                  : "While wearing this armor, you roll normally on your stealth checks.",
           rarity.proper(), quorin::nonBlank(notes, "None"),
           quorin::nonBlank(sourceWrapper->source->readable(), "None"), tagsWrapper->reviewText()}};
}

// Pickers and number fields.

std::int64_t CustomArmorCreationVC::VLOPickerPaneNumberOfRows(vlo::VLOPickerPane& pane) {
  if (isPage(pane, "armorType")) return std::ssize(DnDArmorType::allCases());
  if (isPage(pane, "rarity")) return std::ssize(DnDRarity::allCases());
  if (isPage(pane, "strengthRequirement")) return kArmorStrengthRows;
  // The armour-class kind and stealth pages have two rows each; any other pane that reaches this
  // point gets two as well.
  return 2;
}

std::optional<std::string> CustomArmorCreationVC::VLOPickerPaneTitleFor(vlo::VLOPickerPane& pane,
                                                                        std::int64_t row) {
  // The bounds check comes before the conversion to an unsigned index, where a negative row would
  // become a huge one and read past the lists.
  if (row < 0 || row >= VLOPickerPaneNumberOfRows(pane)) return std::nullopt;
  const auto at = static_cast<std::size_t>(row);
  if (isPage(pane, "armorType"))
    return platform::foundation::capitalized(DnDArmorType::allCases()[at].rawValue());
  if (isPage(pane, "rarity")) return DnDRarity::allCases()[at].proper();
  if (isPage(pane, "strengthRequirement")) return row == 0 ? "None" : std::to_string(row);
  if (isPage(pane, "armorClassType")) return row == 0 ? "Base" : "Bonus";
  // What is left is the stealth page, where row 1 is the disadvantage, as in
  // VLOPickerPaneDidSelect.
  return row == 1 ? "Yes" : "No";
}

void CustomArmorCreationVC::VLOPickerPaneDidSelect(vlo::VLOPickerPane& pane, std::int64_t row) {
  // The form's build reports row 0 of every picker: that is no choice.
  if (!takesPaneReports() || row < 0 || row >= VLOPickerPaneNumberOfRows(pane)) return;
  const auto at = static_cast<std::size_t>(row);
  if (isPage(pane, "armorType")) {
    armorType = DnDArmorType::allCases()[at];
  } else if (isPage(pane, "rarity")) {
    rarity = DnDRarity::allCases()[at];
  } else if (isPage(pane, "strengthRequirement")) {
    // "None" is kept as an empty value, not as 0, because write derives its has-requirement flag
    // from whether a value is present.
    strengthRequirement = row == 0 ? std::nullopt : std::optional(row);
  } else if (isPage(pane, "stealthDisadvantage")) {
    hasStealthDisadvantage = row == 1;
  } else if (isPage(pane, "armorClassType")) {
    // Returns at once because chooseBaseAC refreshes the review itself, and only when the kind
    // really changed.
    return chooseBaseAC(row == 0);
  } else {
    return;
  }
  refreshReview();
}

// Flips just the flag. baseAC and bonusAC stay as they are, so switching to Bonus and back finds
// the earlier base again.
void CustomArmorCreationVC::chooseBaseAC(bool base) {
  if (base == hasBaseAC) return;
  hasBaseAC = base;
  updateVisibility();
  refreshReview();
}

std::optional<Color> CustomArmorCreationVC::VLOPickerPaneTextColorFor(vlo::VLOPickerPane&) {
  return Color::white();
}

double CustomArmorCreationVC::VLOPickerPaneFontSize(vlo::VLOPickerPane& pane) {
  // Dividing by 7 gives larger text than dividing by 10: a pane 210 high uses 30 on these two
  // pages and 21 on the others.
  const bool tall = isPage(pane, "strengthRequirement") || isPage(pane, "stealthDisadvantage");
  return pane.frame().size.height / (tall ? 7 : 10);
}

// Takes a finished number entry, checks it, stores it and writes back what was kept. A refused
// entry leaves the member alone and returns before the review is refreshed.
void CustomArmorCreationVC::VLONumberfieldPaneDidEndEditing(vlo::VLONumberFieldPane& pane,
                                                            std::optional<double> value) {
  if (refusedAsNoNumber(pane, value)) return;
  if (isPage(pane, "weight")) {
    // The last accepted weight goes back into the field before the message shows, so field and
    // member agree again.
    if (value && *value < 0) {
      pane.textfield->setText(weight != 0 ? platform::foundation::decimalText(weight) : "");
      informCreator(navigationController(), "Invalid Weight", "An armor cannot weigh less than nothing.");
      return;
    }
    // An emptied field counts as 0, which the review shows as "None".
    weight = value.value_or(0);
  } else if (isPage(pane, "armorClassBase") || isPage(pane, "armorClassBonus")) {
    // Both are kept in 16 bits; the field shows the whole number kept ("12.9" reads 12).
    const bool base = isPage(pane, "armorClassBase");
    // A reference to the member of the page being edited, so the refusal and the update below
    // serve both kinds with one piece of code.
    std::optional<std::int64_t>& kept = base ? baseAC : bonusAC;
    const auto shown = [base](std::optional<std::int64_t> ac) {
      if (!ac) return std::string();
      return base ? std::to_string(*ac) : quorin::signedText(*ac);
    };
    // The base runs from 0 to 32767 and the bonus from -32768 to 32767. The lower limit is written
    // as -kMostArmorClass - 1 because 16-bit integers reach one further below zero than above it.
    const WholeNumberRange range =
        base ? WholeNumberRange{"armor class", 0, kMostArmorClass}
             : WholeNumberRange{"armor class bonus", -kMostArmorClass - 1, kMostArmorClass};
    // The fraction is dropped before the range check, so 32767.9 passes as 32767 while 40000 is
    // refused. On refusal the field returns to the value still kept.
    if (value && refusedAsOutOfRange(std::trunc(*value), range, true))
      return pane.textfield->setText(shown(kept));
    // Stored first and shown second, so the field displays the result of the conversion: 2.7 as a
    // bonus becomes "+2", and 0 becomes none and empties the field.
    kept = armorClassFrom(value);
    pane.textfield->setText(shown(kept));
  } else {
    return;
  }
  refreshReview();
}

// The cost list and the DEX bonus.

std::optional<std::int64_t> CustomArmorCreationVC::VLOListPaneNumberOfItems(vlo::VLOListPane& pane) {
  return isPage(pane, "cost") ? std::optional(std::ssize(DnDCurrency::allCases())) : std::nullopt;
}

std::optional<vlo::VLOListPaneItem> CustomArmorCreationVC::VLOListPaneItemFor(vlo::VLOListPane& pane,
                                                                              std::int64_t index) {
  return isPage(pane, "cost") ? costList().row(index) : std::nullopt;
}

// press says through its result whether an amount has to be asked for. The list is reloaded in
// either case, so a press that needs no amount still shows its effect.
void CustomArmorCreationVC::VLOListPanePressedFor(vlo::VLOListPane& pane, std::int64_t index) {
  if (!isPage(pane, "cost")) return;
  if (costList().press(index)) askCreatorCostAmount(*this, costList());
  reloadListPane("cost", true);
}

// The row index is ignored: there is one cost in one coin, so the detail button clears it
// whichever row it sits on.
void CustomArmorCreationVC::VLOListPaneDetailPressedFor(vlo::VLOListPane& pane, std::int64_t) {
  if (!isPage(pane, "cost")) return;
  costList().clear();
  reloadListPane("cost", true);
}

// Offers the DEX bonus kinds with the current one marked. A choice changes dexBonusIndex, the
// review and the label under the base field.
void CustomArmorCreationVC::askDexBonus() {
  auto alert =
      QuorinAlert::choice("Dex Bonus", "Does this armor get any bonus based on the wearer's dexterity stat?");
  alert->setButtonList(dexBonusNames(), std::nullopt);
  alert->set(quorin_alert::QuorinAlertShape::padded);
  // One flag for each button, in the order of the names. An index outside the list marks no
  // button.
  std::vector<bool> active(dexBonusNames().size(), false);
  if (dexBonusIndex >= 0 && dexBonusIndex < std::ssize(active))
    active[static_cast<std::size_t>(dexBonusIndex)] = true;
  // The alert may answer after this screen has gone. The callback therefore holds a weak pointer,
  // and laterWhileAlive touches the members only while the screen still lives.
  alert->setButtonList(
      QuorinAlert::NumCompletion([this, self = weak_from_this()](std::optional<std::int64_t> row) {
        laterWhileAlive(self, [this, row] {
          // An answer without a row, or with one outside the list, leaves the bonus as it was.
          if (!row || *row < 0 || *row >= std::ssize(dexBonusNames())) return;
          dexBonusIndex = *row;
          refreshReview();
          updateDexBonusLabel();
        });
      }));
  alert->setButtonList(active);
  alert->setButton(quorin_alert::QuorinAlertButtonStyle::singleIcon, {}, {ZiVUzeri(ZiVUzeri::cancel).icon()},
                   nullptr);
  QuorinAlert::present(std::move(alert), navigationController());
}

// Templates.

void CustomArmorCreationVC::showTemplates() {
  // The armors are delivered to a callback, so the same weak pointer guard as in askDexBonus
  // applies. Each armor is wrapped as equipment and then as an object, the form the shared picker
  // takes, and is unwrapped again once chosen.
  UVLArmor::getCustomArmor([this, self = weak_from_this()](std::vector<UVLArmor> armor) {
    laterWhileAlive(self, [this, armor = std::move(armor)] {
      UVLObjectList objects;
      for (const UVLArmor& piece : armor) {
        UVLEquipment equipment;
        equipment.type = quorin::DnDEquipmentType::armor;
        equipment.armor = piece;
        objects.push_back(UVLObject::make(equipment));
      }
      showCreatorTemplatePicker(*this, objects, [this](const UVLObjectPtr& chosen) {
        if (chosen->armor) applyTemplate(*chosen->armor);
      });
    });
  });
}

// Replaces the armor values, notes and tags, each with a fallback where the template may lack one,
// then fills the panes in one go at the end.
void CustomArmorCreationVC::applyTemplate(const UVLArmor& armor) {
  // Both parts are needed: the flag alone does not prove that there is an entity to read, and the
  // lines below dereference it whenever stored is true.
  const bool stored = armor.isCustom && armor.customArmor != nullptr;
  armorType = armor.armorType().value_or(DnDArmorType::light);
  const auto record = armorRecordOf(armor.armor);
  weight = stored ? armor.customArmor->weight() : (record ? record->weight.value_or(0) : 0);
  cost = armor.costValue();
  currency = armor.costCurrency();
  rarity = stored
               ? DnDRarity::actions{}.getRarityFrom(armor.customArmor->rarity()).value_or(DnDRarity::common)
               : DnDRarity(DnDRarity::common);
  // The notes are the template's own notes, never its generated property lines.
  const std::string lines = stored ? armor.customArmor->properties().value_or("") : armor.properties();
  notes = lines == kArmorNoProperties ? "" : lines;
  // A stored armor states its own kind. Any other is a bonus armor exactly when it is a shield, so
  // armorType has to be set before this line.
  hasBaseAC = stored ? !armor.customArmor->hasBonusAC() : armorType != DnDArmorType::shield;
  baseAC = armor.baseAC();
  bonusAC = armor.bonusAC();
  dexBonusIndex = armor.dexBonusTypeIndex();
  hasStealthDisadvantage = armor.hasStealthDisadvantage();
  strengthRequirement = armor.strengthRequirement();
  tagsWrapper->tags = templateTags(armor.tags());
  // Comes after the last member is set, so the panes and the visible armour-class page match the
  // template as a whole.
  fillPanes();
  tellUsingTemplate(armor.name());
}

// The edited armor, the checks, the name check and the write.

void CustomArmorCreationVC::takeRecord(const UVLObject& record) {
  // previous is set only for a custom armor; loadEdited reads its values from there.
  if (record.armor && record.armor->isCustom) previous = record.armor->customArmor;
}

// Needs previous to be set, as it is dereferenced throughout. A stored type, coin or rarity that
// cannot be read falls back to light, copper or common.
void CustomArmorCreationVC::loadEdited() {
  // Wraps the entity in a UVLArmor to read its tags through the same accessor a template uses.
  const UVLArmor stored{true, std::nullopt, previous};
  name = previous->name().value_or("");
  armorType = DnDArmorType::actions{}.getArmorTypeFrom(previous->type()).value_or(DnDArmorType::light);
  currency = DnDCurrency::actions{}.getCurrencyFrom(previous->costType(), true).value_or(DnDCurrency::copper);
  cost = previous->costValue();
  notes = previous->properties().value_or("");
  weight = previous->weight();
  sourceWrapper->source = getSourceFrom(previous->source());
  rarity = DnDRarity::actions{}.getRarityFrom(previous->rarity()).value_or(DnDRarity::common);
  hasBaseAC = !previous->hasBonusAC();
  bonusAC = previous->bonusAC();
  baseAC = previous->ac();
  dexBonusIndex = previous->dexBonusTypeIndex();
  // The stored flag decides, not the number, since write stores 0 as the number when there is no
  // requirement.
  strengthRequirement =
      previous->hasStrengthRequirement() ? std::optional(previous->strengthRequirement()) : std::nullopt;
  hasStealthDisadvantage = previous->hasStealthDisadvantage();
  tagsWrapper->tags = stored.tags();
}

// The shared checks come first, then the value of the chosen kind alone. A bonus armor with a
// bonus of -1 is refused even if a base of 15 is still kept, and the key sends the user to the
// page that shows.
std::optional<CreatorProblem> CustomArmorCreationVC::problem() {
  if (auto refused = CreatorScreen::problem()) return refused;
  const std::optional<std::int64_t> value = hasBaseAC ? baseAC : bonusAC;
  if (!value || *value <= 0)
    return CreatorProblem{"Come on!", "You need to add a non-zero armor class value.",
                          hasBaseAC ? "armorClassBase" : "armorClassBonus"};
  return std::nullopt;
}

void CustomArmorCreationVC::fetchNames(std::function<void(std::vector<NameCandidate>)> delivered) {
  UVLArmor::getCustomArmor([delivered = std::move(delivered)](std::vector<UVLArmor> armor) {
    std::vector<NameCandidate> names;
    // A custom armor's name comes with its entity, any other name with null.
    for (const UVLArmor& piece : armor)
      names.push_back({piece.name(), piece.isCustom ? piece.customArmor : nullptr});
    delivered(names);
  });
}

// Copies the members into plain values and hands them to the armor writer together with
// writeTarget. A failure is passed on to the caller as it is.
platform::foundation::Expected<platform::store::ManagedObject*> CustomArmorCreationVC::write() {
  ArmorValues written;
  written.name = name;
  written.armorType = std::string(armorType.rawValue());
  // Both armour-class numbers are written, whichever kind is chosen, with 0 for a missing one;
  // hasBonusArmorClass tells which of them counts.
  written.armorClass = baseAC.value_or(0);
  written.costCurrency = creatorCoinName(currency);
  written.cost = cost;
  written.propertiesText = notes;
  written.weight = weight;
  written.rarity = std::string(rarity.rawValue());
  written.hasBonusArmorClass = !hasBaseAC;
  written.bonusArmorClass = bonusAC.value_or(0);
  written.dexterityBonusKind = dexBonusIndex;
  written.hasStrengthRequirement = strengthRequirement.has_value();
  written.strengthRequirement = strengthRequirement.value_or(0);
  written.hasStealthDisadvantage = hasStealthDisadvantage;
  // A plain pointer: sourceWrapper still owns the source, which must live until the writer has
  // returned.
  written.source = sourceWrapper->source.get();
  written.tagNames = tagsWrapper->names();
  auto stored = mastermind(writeTarget(), written);
  if (!stored) return std::move(stored).error();
  platform::store::ManagedObject* object = *stored;
  return object;
}

void CustomArmorCreationVC::didStore(platform::store::ManagedObject* stored, bool wasEdit) {
  // The parent is held weakly, so it may be gone by now. The armor is already stored at this
  // point; there is just no one to tell.
  const auto parent = delegate.lock();
  if (!parent) return;
  // An edit changes armor the parent already holds: it hears of an update, not of a new one.
  if (wasEdit) return parent->didUpdateChildObject();
  UVLEquipment piece;
  piece.type = quorin::DnDEquipmentType::armor;
  piece.armor = UVLArmor{true, std::nullopt, asEntity<CustomPArmor>(stored)};
  parent->didCreateArmor(UVLObject::make(piece));
}

// Kept state: the name, notes, source, tags and page are the frame's. The armour-class kind is kept
// too, so that a shield comes back a bonus armor with its bonus.

std::vector<KeptField> CustomArmorCreationVC::keptFields() {
  // The keys are read back from states kept earlier, so renaming one loses that value on the next
  // restore.
  return {
      keptFlag("stealth_disadvantage", hasStealthDisadvantage),
      keptNumber("dex_bonus_index", dexBonusIndex),
      keptOptionalNumber("strength_requirement", strengthRequirement),
      keptOptionalNumber("class_base", baseAC),
      keptOptionalNumber("class_bonus", bonusAC),
      // Kept states of before the kind was kept have no key: those come back with a base AC.
      keptValue(
          "hasBaseAC",
          [this](KeyedCoder& coder, const std::string& key) { coder.encodeBool(key, hasBaseAC); },
          [this](const KeyedCoder& coder, const std::string& key) {
            // A missing key gives true. A key holding false gives false, which brings back a bonus
            // armor.
            hasBaseAC = !coder.containsValue(key) || coder.decodeBool(key);
          }),
      keptNumber("cost", cost),
      keptValue(
          "currency",
          [this](KeyedCoder& coder, const std::string& key) {
            // The coin is kept as its position in allCases, so the order of the coins has to stay
            // stable between keeping and restoring.
            coder.encodeInteger(key, armorCaseRow(currency));
          },
          [this](const KeyedCoder& coder, const std::string& key) {
            // An index that matches no coin leaves the currency at the value it already has.
            if (const auto coin = DnDCurrency::actions{}.getCurrencyFromIndex(coder.decodeInteger(key)))
              currency = *coin;
          }),
      keptDecimal("weight", weight),
      keptProper<DnDRarity>("rarity", rarity,
                            [](const auto& name) { return DnDRarity::actions{}.getRarityFrom(name); }),
      keptProper<DnDArmorType>(
          "type", armorType, [](const auto& name) { return DnDArmorType::actions{}.getArmorTypeFrom(name); }),
  };
}

} // namespace velmora
