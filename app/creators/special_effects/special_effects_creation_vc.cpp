/*
 * Runs the form on which one special effect is put together and hands the result to the receiver
 * named in the order. `receive` sets the starting values, then refills them from an effect being
 * edited; `makePages` builds three tables keyed by page (choices, toggles, rows). Pane callbacks
 * find their entry through the pane's tag, which is the page's place in `effectPages_`, and write
 * straight into `values`; the refresh functions go the other way, from `values` to the panes.
 * Saving checks the values, builds the effect and passes it on in `write`. Many table entries hold
 * references into `values`, so it must stay in place while they exist.
 */
#include "app/creators/special_effects/special_effects_creation_vc.h"

#include "app/creators/special_effects/equipment_edit_segue.h"
#include "app/creators/special_effects/special_effect_page_lists.h"
#include "app/creators/special_effects/special_effect_page_texts.h"
#include "app/ui/cards/content_card_presenter.h"
#include "app/ui/creator/creator_alerts.h"
#include "app/ui/creator/creator_scenes.h"
#include "app/ui/dnd_segue.h"
#include "app/ui/number_entry.h"
#include "app/ui/screen_colors.h"
#include "framework/support/text_helpers.h"
#include "framework/support/text_lists.h"
#include "framework/ui/cards/quorin_card_actions.h"
#include "framework/ui/cards/quorin_card_alert.h"
#include "pages/vlo_card_pane.h"
#include "pages/vlo_page.h"
#include "pages/vlo_page_button.h"
#include "pages/vlo_page_button_type.h"
#include "pages/vlo_pane_constraint_options.h"
#include "pages/vlo_review_pane.h"
#include "platform/foundation/log.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/text_field.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <sstream>
#include <tuple>
#include <utility>

namespace velmora {

namespace {

using platform::foundation::log;
using platform::graphics::Color;
using quorin_alert::QuorinAlertButton;
using vlo::VLOPageButton;
using vlo::VLOPageButtonType;
using Kind = quorin::DnDSpecialEffectType;
using P = CSEPages;

constexpr Color kEffectCardGrey = Color::fromRgb255(53, 65, 71);
constexpr std::int64_t kLastEffectLevel = 20;

CreatorKind specialEffectCreatorKind() {
  CreatorKind kind;
  kind.creationName = "special effect";
  kind.creationColor = SpecialEffectsCreationVC::kCreationColor;
  kind.icon = quorin::ZiVUzeri::wizard;
  kind.saveTitle = "Done";
  return kind;
}

// Both ends are included: 3 through 5 gives 3, 4, 5. A start above the end gives an empty list.
std::vector<std::int64_t> numbersFrom(std::int64_t from, std::int64_t through) {
  std::vector<std::int64_t> numbers;
  for (std::int64_t number = from; number <= through; ++number)
    numbers.push_back(number);
  return numbers;
}

// Turns a value into its wheel row. In a list that starts at -1, the value -1 is row 0 and 8 is
// row 9; a value the list does not hold gives no row.
std::optional<std::int64_t> positionIn(const std::vector<std::int64_t>& list, std::int64_t value) {
  const auto found = std::find(list.begin(), list.end(), value);
  if (found == list.end()) return std::nullopt;
  return found - list.begin();
}

/// "1.0", "0.25", "1.5": at least one digit after the point.
std::string multiplierText(double value) {
  std::ostringstream text;
  text << value;
  std::string written = text.str();
  // The stream writes 1.0 as "1", so the point and a zero are added to whole numbers; "0.25"
  // already has its point and stays as it is.
  if (written.find('.') == std::string::npos) written += ".0";
  return written;
}

std::string multiplierTitle(double multiplier) {
  return "Multiplier : " + multiplierText(multiplier) + "X";
}

/// The nearest quarter, halves away from zero.
double nearestQuarterOf(double value) {
  // 1.1 becomes 4.4, rounds to 4 and gives 1.0; 0.125 becomes 0.5, rounds to 1 and gives 0.25.
  // Anything nearer to zero than an eighth gives 0, which the callers of `askMultiplier` treat as
  // no multiplier.
  return std::round(value * 4.0) / 4.0;
}

template <class Case>
std::vector<std::string> properNames(const std::vector<Case>& cases) {
  std::vector<std::string> names;
  for (const Case value : cases)
    names.push_back(value.proper());
  return names;
}

// The flags follow the order of `all`, not the order of choosing, so flag 3 belongs to title 3 on
// the page. A chosen case that is not in `all` gets no flag.
template <class Case>
std::vector<bool> chosenFlags(const std::vector<Case>& all, const std::vector<Case>& chosen) {
  std::vector<bool> on;
  for (const Case value : all)
    on.push_back(std::find(chosen.begin(), chosen.end(), value) != chosen.end());
  return on;
}

// Switching on what is already chosen, or off what is not, changes nothing, so the list holds no
// duplicates through this function. That matters for weapon groups, which share pairs. New choices
// go to the end, in the order they were made.
template <class Case>
void setChoice(std::vector<Case>& chosen, Case value, bool on) {
  const auto found = std::find(chosen.begin(), chosen.end(), value);
  if (on && found == chosen.end()) chosen.push_back(value);
  if (!on && found != chosen.end()) chosen.erase(found);
}

std::string skillTitle(quorin::DnDSkills skill) {
  if (skill == quorin::DnDSkills::animalHandling) return "Animal Handling";
  if (skill == quorin::DnDSkills::sleightOfHand) return "Sleight of Hand";
  std::string raw(skill.rawValue());
  // The cast to unsigned char is needed because `std::toupper` is undefined for a negative char.
  if (!raw.empty()) raw[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(raw[0])));
  return raw;
}

// Title and group belong together by position: entry 2 here names entry 2 of `weaponGroups`. A
// change of order or length has to be made in both lists.
const std::vector<std::string>& weaponGroupTitles() {
  static const std::vector<std::string> titles = {
      "All Simple Weapons",     "All Martial Weapons",   "Simple Ranged Weapons", "Simple Melee Weapons",
      "Martial Ranged Weapons", "Martial Melee Weapons", "Firearm Ranged Weapons"};
  return titles;
}

const std::vector<std::vector<quorin::VLWeaponCombination>>& weaponGroups() {
  using C = quorin::DnDWeaponComplexity;
  using R = quorin::DnDWeaponRange;
  // The groups overlap. The first one is simple melee plus simple ranged, so choosing the two
  // single groups also turns the "All Simple Weapons" row on, and removing either pair turns it
  // off again.
  static const std::vector<std::vector<quorin::VLWeaponCombination>> groups = {
      {{C::simple, R::melee}, {C::simple, R::ranged}},
      {{C::martial, R::melee}, {C::martial, R::ranged}},
      {{C::simple, R::ranged}},
      {{C::simple, R::melee}},
      {{C::martial, R::ranged}},
      {{C::martial, R::melee}},
      {{C::firearm, R::ranged}}};
  return groups;
}

/// Whether every pair of the group is chosen: the group's row shows on.
bool groupChosen(const std::vector<quorin::VLWeaponCombination>& group,
                 const std::vector<quorin::VLWeaponCombination>& chosen) {
  return std::all_of(group.begin(), group.end(), [&chosen](const auto& pair) {
    return std::find(chosen.begin(), chosen.end(), pair) != chosen.end();
  });
}

/// "Evocation - Level 3", "Illusion - Cantrip"; "error" for a school the spell does not name.
std::string spellRowSubtitle(const UVLSpell& spell) {
  const auto school = spell.school();
  const std::int64_t level = spell.level();
  return (school ? school->proper() : "error") + " - " +
         (level == 0 ? std::string("Cantrip") : "Level " + std::to_string(level));
}

// The order is what the user sees on the same-as page. `sameAsSpeedRows` walks this list once for
// drawing and once for a press, and both walks must meet the same kinds in the same order.
const std::vector<Kind>& speedKinds() {
  static const std::vector<Kind> kinds = {Kind::speed, Kind::fly,   Kind::swim,
                                          Kind::climb, Kind::hover, Kind::burrow};
  return kinds;
}

// The order has to match the rows "Base", "Bonus", "Same As" in `speedTypeChoice`, which turns a
// row number into a key by position.
const std::vector<std::string>& speedTypeKeys() {
  static const std::vector<std::string> keys = {kBaseSpeed, kBonusSpeed, kSameAsSpeed};
  return keys;
}

/// One row of an effect's list page.
vlo::VLOListPaneItem effectRow(std::string title, std::string subtitle, bool chosen = true,
                               std::optional<std::string> detail = std::nullopt, bool deletable = false) {
  const bool dark = screen_colors::isDark();
  vlo::VLOListPaneItem item;
  item.title = std::move(title);
  item.subtitle = std::move(subtitle);
  item.detail = std::move(detail);
  if (deletable) item.icon = quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).icon();
  item.textColor = dark ? Color::white() : Color::black();
  item.backerColor = dark ? kEffectCardGrey.lightened(30) : Color::white();
  // A row that is not chosen stays in the list and is drawn faint. The list keeps its full length
  // that way, and a pressed index still points at the same entry.
  item.alpha = chosen ? 1.0 : 0.4;
  return item;
}

/// A row for each of `names`.
std::vector<vlo::VLOListPaneItem> listedRows(std::vector<std::string> names, const std::string& subtitle,
                                             bool deletable) {
  std::vector<vlo::VLOListPaneItem> items;
  for (auto& name : names)
    items.push_back(effectRow(std::move(name), subtitle, true, std::nullopt, deletable));
  return items;
}

/// The name of each item of `list`.
template <class List, class Name>
std::vector<std::string> namesOf(const List& list, Name name) {
  std::vector<std::string> texts;
  for (const auto& item : list)
    texts.push_back(name(item));
  return texts;
}

/// The rows of a wheel of numbers, signed where `signedRows`; `first` names the first row instead.
std::vector<std::string> numberRows(const std::vector<std::int64_t>& list, bool signedRows,
                                    std::optional<std::string> first = {}) {
  std::vector<std::string> rows;
  for (const std::int64_t number : list)
    rows.push_back(signedRows ? quorin::signedText(number) : std::to_string(number));
  // For the list -1, 0, 1 and the name "Unlimited" the rows read "Unlimited", "0", "1". Just the
  // text of the first row changes; the value behind it is still -1.
  if (first && !rows.empty()) rows.front() = *first;
  return rows;
}

/// "No" and "Yes" for `flag`; `after` runs after each choice.
SpecialEffectsCreationVC::ChoicePage yesNoChoice(bool& flag, std::function<void()> after = {}) {
  // The flag is held by reference, so it has to outlive the page; the callers pass members of
  // `values`. Row 0 is "No" and row 1 is "Yes", for reading as well as for choosing.
  return {[] {
            return std::vector<std::string>{"No", "Yes"};
          },
          [&flag] { return std::optional<std::int64_t>(flag ? 1 : 0); },
          [&flag, after](std::int64_t row) {
            flag = row == 1;
            if (after) after();
          }};
}

/// A wheel of fixed rows.
SpecialEffectsCreationVC::ChoicePage fixedChoice(std::vector<std::string> rows,
                                                 std::function<std::int64_t()> current,
                                                 std::function<void(std::int64_t)> choose) {
  // The row texts are copied into the page, while `current` is asked again on each call. The
  // number it returns and the number given to `choose` are both positions in `rows`.
  return {[rows] { return rows; }, [current] { return std::optional(current()); }, std::move(choose)};
}

} // namespace

SpecialEffectsCreationVC::SpecialEffectsCreationVC() : CreatorScreen(specialEffectCreatorKind()) {}

// The order and the pages.

void SpecialEffectsCreationVC::receive(SpecialEffectOrder order) {
  // The order of steps matters. The opener's fields must be in `values` before `setUpPages` reads
  // them, and `setUpPages` must run before the refill, because it puts starting points and level
  // in place that would overwrite those of an effect being edited.
  order_ = std::move(order);
  values.kind = order_.kind;
  values.subKind = order_.subKind;
  values.featureType = order_.featureType;
  values.baseLevel = order_.baseLevel;
  // Stays null without a kind or when the lookup finds no row for it. The review, saving and
  // `write` test for that before they use it.
  row_ = values.kind ? specialEffectKindRow(*values.kind) : nullptr;
  setUpPages();
  if (order_.previous && row_ != nullptr) {
    log("need to set up previous special effect");
    // A previous effect that does not fit is logged and the form opens anyway, as there is nothing
    // to ask the user here.
    if (!row_->refill(*order_.previous, values)) log("The effect handed over is not of its kind's class");
  }
}

void SpecialEffectsCreationVC::setUpPages() {
  levels_ = numbersFrom(1, kLastEffectLevel);
  // A levelled feature cannot give an effect below its own level. With a base level of 5 the wheel
  // runs from 5 to 20, so row 0 stands for level 5; the lower bound is kept at 1 or more.
  if (values.isLevelled() && values.baseLevel) {
    levels_ = numbersFrom(std::max<std::int64_t>(*values.baseLevel, 1), kLastEffectLevel);
    values.level = *values.baseLevel;
  }
  // These ranges serve when the kind has none of its own. `points_` also feeds the minimum and
  // maximum pages, so a range set for the kind below changes those wheels too.
  points_ = numbersFrom(0, 30);
  // The list starts with -1, the value for unlimited, which puts it on row 0 where `pointsChoice`
  // shows the word "Unlimited".
  unlimited_ = numbersFrom(-1, 1000);
  if (!values.kind) return;
  const auto feats = static_cast<std::int64_t>(UVLFeat::allFeats().size());
  if (const auto points = specialEffectPointsRange(*values.kind, values.subKind, feats)) {
    points_ = numbersFrom(points->from, points->through);
    // The starting number comes with the range. For an effect being edited, the refill that
    // follows in `receive` may replace it.
    values.points = points->start;
    if (points->resetsMinimum) values.minimum = 0;
  }
  effectPages_ = specialEffectPages(*values.kind, values.subKind, values.isLevelled());
}

// A pane or page tag is a position in `effectPages_`. A tag outside it gives no page, and
// comparing that empty result with a page is false, so callers can compare without testing first.
std::optional<CSEPages> SpecialEffectsCreationVC::pageOf(std::int64_t tag) const {
  if (tag < 0 || tag >= std::ssize(effectPages_)) return std::nullopt;
  return effectPages_[static_cast<std::size_t>(tag)];
}

// The reverse of `pageOf`. It is empty when the current kind does not have the page, which lets
// the refresh functions be called for a page whether or not the form shows it.
std::optional<std::int64_t> SpecialEffectsCreationVC::indexOf(CSEPages page) const {
  const auto index = CSEPages::firstIndex(effectPages_, page);
  if (!index) return std::nullopt;
  return static_cast<std::int64_t>(*index);
}

std::vector<CreatorPage> SpecialEffectsCreationVC::makePages() {
  // The tables come first: `makePane` decides by them which sort of pane a page gets, and the pane
  // callbacks answer from them.
  buildChoicePages();
  buildTogglePages();
  buildRowsPages();
  std::vector<CreatorPage> pages;
  for (const CSEPages page : effectPages_) {
    CreatorPage row;
    row.key = std::string(page.rawValue());
    std::tie(row.title, row.question) = specialEffectPageTexts(page, values);
    row.isShown = visibilityOf(page);
    row.light = page == P::cardButton || page == P::dropdown || page == P::selectionGroup;
    if (page == P::review) {
      row.pane = CreatorPane::review;
    } else if (page == P::name) {
      row.pane = CreatorPane::textfield;
      // The form gets a pointer to the name itself, so text goes into `values` without a callback
      // here.
      row.text = &values.name;
      row.buttons = {"Template"};
      row.pressed = [this](VLOPageButton) { showEquationTemplates(); };
    } else {
      // The pane is made through a callback and not here, so the page is captured by value; the
      // loop variable is gone by the time it runs.
      row.makePane = [this, page] { return makePane(page); };
      row.buttons = buttonsOf(page);
      row.pressed = [this, page](VLOPageButton type) { pressed(page, type); };
    }
    pages.push_back(std::move(row));
  }
  return pages;
}

std::function<bool()> SpecialEffectsCreationVC::visibilityOf(CSEPages page) {
  using Rule = std::function<bool()>;
  // The result is a rule to be asked again after each change, not an answer for now, so the
  // lambdas read `values` when they run. Kind and sub-kind are read once, here, because `receive`
  // has fixed them by then. This rule hides the formula while the count is unlimited: -1 hides it,
  // 0 shows it.
  const auto formulaShown = [this] { return values.points != -1; };
  const auto always = [] { return true; };
  // The review page stands in for a missing kind: it matches none of the rules below, so the pages
  // are shown.
  const CFPages kind = values.kind.value_or(CFPages::review);
  // Charges and equations hide nearly the same pages when unlimited. The difference is that
  // charges hide the resting page and equations the dice page.
  if (kind == CFPages::charges &&
      (page == P::characterLevel || page == P::rounding || page == P::classLevel ||
       page == P::statsMultipliersList || page == P::minimumScore || page == P::proficiencyBonus ||
       page == P::resting))
    return formulaShown;
  if (kind == CFPages::equations &&
      (page == P::characterLevel || page == P::rounding || page == P::classLevel ||
       page == P::statsMultipliersList || page == P::proficiencyBonus || page == P::dice ||
       page == P::minimumScore))
    return formulaShown;
  // Replacing damage works on one particular weapon, so the weapon groups go away while "Replace"
  // is chosen.
  if (kind == CFPages::damage && page == P::standardEquipmentButtons)
    return [this] { return !values.doesReplace; };
  if (kind == CFPages::selectionGroup && page == P::selectionGroup)
    return [this] { return !values.canSelectAny; };
  // Custom and simple groups offer no choice between "Any" and "Subset". `groupTypeRows` sets
  // `canSelectAny` to false for these two, so the page for picking a group is shown instead.
  if (kind == CFPages::selectionGroup && page == P::groupSelectionType)
    return [this] {
      return values.groupType != quorin::DnDFeatureGroupType::custom &&
             values.groupType != quorin::DnDFeatureGroupType::simple;
    };
  if (kind == CFPages::speed && page == P::bonusSpeed)
    return [this] { return values.speedType == kBonusSpeed; };
  if (kind == CFPages::speed && page == P::baseSpeed)
    return [this] { return values.speedType == kBaseSpeed; };
  if (kind == CFPages::speed && page == P::sameAsSpeed)
    return [this] { return values.speedType == kSameAsSpeed; };
  // This rule and the next are opposites: of the custom and the filtered spell list, one is shown
  // at a time.
  if (kind == CFPages::spells && values.subKind == Kind::select && page == P::customSpellList)
    return [this] { return values.isCreatingCustomSpellList; };
  if (kind == CFPages::spells && values.subKind == Kind::select && page == P::standardSpellList)
    return [this] { return !values.isCreatingCustomSpellList; };
  if (kind == CFPages::featSelection && page == P::customFeatsList)
    return [this] { return !values.isAnyFeat; };
  return Rule(always);
}

std::vector<std::string> SpecialEffectsCreationVC::buttonsOf(CSEPages page) const {
  switch (page.value()) {
  case P::skills:
    return {"Deselect", "Select"};
  // The two buttons appear where several abilities may be chosen. The same conditions decide
  // `onlyOne` in `buildTogglePages`; if the two drift apart, "Select" could fill a page that
  // allows a single choice.
  case P::abilityScores:
    if (values.subKind == Kind::distributePoints || values.subKind == Kind::advantage ||
        values.subKind == Kind::disadvantage ||
        (isKind(CFPages::savingThrows) && values.subKind == Kind::select))
      return {"Deselect", "Select"};
    return {};
  // The 1.0 is just the first label. `refreshMultiplierButton` replaces it with the real
  // multiplier, or with the words for none, once the panes are filled.
  case P::characterLevel:
  case P::classLevel:
  case P::proficiencyBonus:
    return {multiplierTitle(1.0)};
  // Having a button here is also the test for having a base multiplier: `pressed` and
  // `refreshMultiplierButton` both ask whether this list is empty. A kind added here gets the
  // question and the label with it.
  case P::points:
    if (isKind(CFPages::charges) || isKind(CFPages::damage) || isKind(CFPages::toHit) ||
        isKind(CFPages::equations) || isKind(CFPages::hitpoints))
      return {multiplierTitle(values.baseMultiplier)};
    return {};
  case P::dice:
  case P::customFeatsList:
  case P::race:
  case P::subrace:
    return {"Clear", "Add"};
  case P::specialCircumstances:
    return {"What does this mean?"};
  case P::help:
    return {"Nevermind"};
  case P::languages:
  case P::customSpellList:
  case P::features:
  case P::selectionGroup:
  case P::customEquipmentList:
    return {"Select"};
  case P::wrappingList:
  case P::dropdown:
  case P::imageButton:
  case P::numberTextfield:
  case P::picker:
  case P::list:
  case P::cardButton:
  case P::level:
  case P::statsMultipliersList:
  case P::minimumScore:
  case P::maximumScore:
  case P::review:
  case P::proficiency:
  case P::standardSpellList:
  case P::spellList:
  case P::resting:
  case P::conditions:
  case P::damageTypes:
  case P::numberOfStats:
  case P::rounding:
  case P::baseSpeed:
  case P::bonusSpeed:
  case P::speedType:
  case P::sameAsSpeed:
  case P::featList:
  case P::equipmentList:
  case P::standardEquipmentButtons:
  case P::groupType:
  case P::groupSelectionType:
  case P::replace:
  case P::name:
    return {};
  }
  // Reached if the page's value matches none of the cases.
  return {};
}

void SpecialEffectsCreationVC::pressed(CSEPages page, VLOPageButton type) {
  // For a page with two buttons, left and right follow the order in `buttonsOf`: "Deselect" or
  // "Clear" is left, "Select" or "Add" is right.
  const bool right = type == VLOPageButton::doubleTextRight;
  const bool left = type == VLOPageButton::doubleTextLeft;
  if (page == P::abilityScores && (left || right)) {
    // "Select" takes the full list and "Deselect" an empty one. The toggles are then redrawn from
    // `values`, because the pane does not follow a change made behind it.
    values.stats = right ? quorin::DnDStats::constants::all() : std::vector<quorin::DnDStats>{};
    refreshToggles(page);
    return changed();
  }
  if (page == P::skills && (left || right)) {
    values.skills = right ? quorin::DnDSkills::constants::all() : std::vector<quorin::DnDSkills>{};
    refreshToggles(page);
    return changed();
  }
  if (page == P::dice || page == P::race || page == P::subrace || page == P::customFeatsList) {
    // Clearing goes through a question first, while adding opens the picker directly. For dice, no
    // index means a new roll; pressing a row in the dice list passes that row's index instead.
    if (left) return askClear(page);
    if (!right) return;
    if (page == P::dice) return editDice(std::nullopt);
    if (page == P::race) return selectRaces();
    if (page == P::subrace) return selectSubraces();
    return selectFeats();
  }
  if (page == P::specialCircumstances) return explainSpecialCircumstances();
  if (page == P::help) return leave();
  // The pages whose one button opens their picker.
  const std::vector<std::pair<CSEPages, void (SpecialEffectsCreationVC::*)()>> pickers = {
      {P::languages, &SpecialEffectsCreationVC::selectLanguages},
      {P::features, &SpecialEffectsCreationVC::selectFreeFeature},
      {P::selectionGroup, &SpecialEffectsCreationVC::selectSelectionGroup},
      {P::customSpellList, &SpecialEffectsCreationVC::selectCustomSpells},
      {P::customEquipmentList, &SpecialEffectsCreationVC::selectEquipment}};
  // The kind of button is not looked at, as these pages have one each.
  for (const auto& [picked, select] : pickers)
    if (page == picked) return (this->*select)();
  // `field` refers to a member of `values`, and the inner callback keeps that reference, so the
  // answer lands there after this function has returned. Nothing is asked while the term is
  // switched off, since its multiplier would have no effect.
  const auto ask = [this, page](const std::string& question, bool on, double& field) {
    if (!on) return;
    askMultiplier(question, field, [this, page, &field](double multiplier) {
      // Less than an eighth is no multiplier at all: the page keeps one of 1.
      field = multiplier == 0.0 ? 1.0 : multiplier;
      refreshMultiplierButton(page);
      changed();
    });
  };
  if (page == P::classLevel)
    return ask("What is your class level multiplier? (closest 0.25X)", values.classLevel,
               values.classLevelMultiplier);
  if (page == P::characterLevel)
    return ask("What is your character level multiplier? (closest 0.25X)", values.characterLevel,
               values.characterLevelMultiplier);
  if (page == P::proficiencyBonus)
    return ask("What is your proficiency bonus multiplier? (closest 0.25X)", values.proficiencyBonus,
               values.proficiencyBonusMultiplier);
  // The base multiplier is asked for from 1 upwards. With 0 there is nothing to multiply, and -1
  // stands for unlimited.
  if (page == P::points && !buttonsOf(page).empty())
    return ask("What is your charge multiplier? (closest 0.25X)", values.points >= 1, values.baseMultiplier);
}

void SpecialEffectsCreationVC::askMultiplier(const std::string& question, double current,
                                             std::function<void(double)> store, std::function<void()> trash) {
  // Asks for a number and gives `store` the nearest quarter, so 0.3 arrives as 0.25. The result
  // can be 0, and what that means is left to the caller. Passing `trash` adds a second button that
  // runs it; without it the alert has just its cancel button.
  auto alert =
      quorin_alert::QuorinAlert::question("Multiplier", question, quorin_alert::QuorinAlertType::textfield);
  alert->setTextfieldPreviousDouble(current);
  alert->setNumberPad(true, false);
  alert->performDismissActions = true;
  const auto cancel = quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).icon();
  if (trash) {
    // The callbacks hold the screen through a weak pointer, so an open alert does not keep it
    // alive, and the work is handed to `laterWhileAlive` together with that pointer.
    alert->setButton(quorin_alert::QuorinAlertButtonStyle::doubleIcon, {},
                     {quorin::ZiVUzeri(quorin::ZiVUzeri::trash).icon(), cancel},
                     [self = weak_from_this(), trash](QuorinAlertButton button) {
                       if (button == QuorinAlertButton::doubleIconLeft) laterWhileAlive(self, trash);
                     });
  } else {
    alert->setButton(quorin_alert::QuorinAlertButtonStyle::singleIcon, {}, {cancel}, {});
  }
  alert->setTextfieldDoubleCompletion(refusingNoNumber(
      *alert, [self = weak_from_this(), store = std::move(store)](std::optional<double> entered) {
        // Without a number nothing is stored and the multiplier stays as it was.
        if (!entered) return;
        laterWhileAlive(self, [store, entered] { store(nearestQuarterOf(*entered)); });
      }));
  // The alert is moved into `present`, so `alert` is empty from here on. Editing has to be started
  // through the reference that comes back.
  quorin_alert::QuorinAlert& shown =
      quorin_alert::QuorinAlert::present(std::move(alert), navigationController());
  shown.startEditing();
}

void SpecialEffectsCreationVC::showEquationTemplates() {
  // One title per ability, in the order of the constants. The pressed index is used by
  // `applyEquationTemplate` as a position in that same list, so the titles must not be sorted or
  // filtered.
  std::vector<std::string> titles;
  for (const quorin::DnDStats ability : quorin::DnDStats::constants::all())
    titles.push_back(ability.short_() + " Save");
  auto alert =
      quorin_alert::QuorinAlert::choice("Template", "What kind of equation would you like to template?");
  alert->setButtonList(titles, std::nullopt);
  alert->set(quorin_alert::QuorinAlertShape::padded);
  alert->setButtonList([self = weak_from_this(), this](std::optional<std::int64_t> index) {
    laterWhileAlive(self, [this, index] { applyEquationTemplate(index); });
  });
  alert->setButton(quorin_alert::QuorinAlertButtonStyle::singleIcon, {},
                   {quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).icon()}, {});
  quorin_alert::QuorinAlert::present(std::move(alert), navigationController());
}

void SpecialEffectsCreationVC::applyEquationTemplate(std::optional<std::int64_t> index) {
  const auto& abilities = quorin::DnDStats::constants::all();
  // No index, or one outside the list, leaves the equation as it is.
  if (!index || *index < 0 || *index >= std::ssize(abilities)) return;
  const quorin::DnDStats ability = abilities[static_cast<std::size_t>(*index)];
  // A saving throw's difficulty: 8 + proficiency bonus + the ability's modifier.
  values.name = ability.short_() + " Save";
  // With a proficiency bonus of 3 and an ability modifier of 2, these settings give 8 + 3 + 2 =
  // 13. Level terms, minimum, dice and rounding keep what was set before.
  values.points = 8;
  values.proficiencyBonus = true;
  values.proficiencyBonusMultiplier = 1.0;
  values.modifierStats = {ability};
  // The whole table is set to 0 before the chosen ability gets 1.0, so multipliers from an earlier
  // formula do not linger. `assign` also gives the table one place per ability, which the indexing
  // on the next line depends on.
  values.multipliers.assign(abilities.size(), 0.0);
  values.multipliers[static_cast<std::size_t>(ability.index())] = 1.0;
  // The template changes several pages at once, so the panes are filled again instead of
  // refreshing one of them.
  fillPanes();
  changed();
}

void SpecialEffectsCreationVC::explainSpecialCircumstances() {
  informCreator(
      navigationController(), "Special Circumstances",
      "If there are certain factors (equipment requirements, environmental factors, or things that are "
      "very specific and are not tracked by the app) you should set this to YES.\r\n\r\nIf this is set "
      "to YES : this special effect WILL NOT be automatically added/calculated/applied with other "
      "special effects of similar types\r\n\r\nIf this is set to NO : this special effect WILL be "
      "automatically added/calculated/applied with other special effects of similar type.\r\n\r\nFor "
      "example, the feature Dark Velocity gives you +10 FT movement speed when you're in a dimly lit "
      "environment. The app does not track if you're in a dimly lit environment, meaning that this "
      "special effect should be set to YES.\r\n\r\nAs we continue to improve, the amount of fringe "
      "and special circumstance tracked in the app will increase, making this less necessary.");
}

std::string SpecialEffectsCreationVC::specialCircumstancesStatus() const {
  return "📝 Note: " + quorin::nonBlank(values.specialCircumstancesNote.value_or(""), "None");
}

std::unique_ptr<vlo::VLOPage> SpecialEffectsCreationVC::VLOPagesPageFor(std::int64_t pageIndex) {
  auto page = CreatorScreen::VLOPagesPageFor(pageIndex);
  // The base class builds the page; just this one gets a status line on top, which shows the note.
  // A tag without a page compares unequal and gets none.
  if (pageOf(pageIndex) == P::specialCircumstances) {
    page->shouldShowStatus(true);
    page->updateStatusWith(specialCircumstancesStatus());
  }
  return page;
}

// The status line doubles as the button for the note: pressing it opens the editor that
// `refreshSpecialCircumstancesStatus` later reports back from.
void SpecialEffectsCreationVC::VLOPagesStatusPressed(vlo::VLOPage& page) {
  if (pageOf(page.tag()) == P::specialCircumstances) editSpecialCircumstancesNote();
}

void SpecialEffectsCreationVC::refreshSpecialCircumstancesStatus() {
  const auto index = indexOf(P::specialCircumstances);
  // There may be no form yet, or the kind may not have this page. Both leave `page` null and the
  // call does nothing.
  vlo::VLOPage* page = vloPages != nullptr && index ? vloPages->getPageAt(*index) : nullptr;
  if (page != nullptr) page->updateStatusWith(specialCircumstancesStatus());
}

void SpecialEffectsCreationVC::editSpecialCircumstancesNote() {
  auto alert = quorin_alert::QuorinAlert::question(
      "📝 Note", "What notes would you like to associate with this special effect?",
      quorin_alert::QuorinAlertType::textview, values.specialCircumstancesNote);
  alert->set(quorin_alert::QuorinAlertShape::padded);
  alert->setTextview([self = weak_from_this(), this](std::optional<std::string> note) {
    laterWhileAlive(self, [this, note] {
      // The note is taken as it comes, so an empty answer removes the earlier one. Review and
      // status line are refreshed but not the visibility, because no page's rule depends on the
      // note.
      values.specialCircumstancesNote = note;
      refreshSpecialCircumstancesStatus();
      refreshReview();
    });
  });
  alert->setButton(quorin_alert::QuorinAlertButtonStyle::singleIcon, {},
                   {quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).icon()}, {});
  alert->performDismissActions = true;
  quorin_alert::QuorinAlert& shown =
      quorin_alert::QuorinAlert::present(std::move(alert), navigationController());
  // `alert` has been moved from by now, so editing starts through the returned reference.
  shown.startEditing();
}

// The panes.

vlo::VLOPaneRequest SpecialEffectsCreationVC::makePane(CSEPages page) {
  const bool dark = screen_colors::isDark();
  const Color listColor = dark ? kEffectCardGrey.lightened(20) : kCreationColor;
  const Color toggleColor = kCreationColor.lightened(50);
  const auto padded = [](auto pane) {
    return vlo::VLOPaneRequest{vlo::VLOPaneConstraintOptions::padded, std::move(pane)};
  };
  // The tables decide the pane: a choice gets a wheel, toggles get buttons, rows get a list. What
  // is in none of them is a number field or a card by name, and anything left gets no pane. The
  // tables also hold pages this kind does not use, which does no harm, since just the pages in
  // `effectPages_` are asked for.
  if (choicePages_.contains(page.value())) {
    auto pane = std::make_unique<vlo::VLOPickerPane>();
    // The delegate is set before the wheel is set up, so that questions asked during the set-up
    // can reach this screen.
    pane->delegate = this;
    pane->setUpPicker();
    return padded(std::move(pane));
  }
  if (togglePages_.contains(page.value())) {
    auto pane = std::make_unique<vlo::VLOWrappingListPane>();
    pane->delegate = this;
    // The pane flips its own buttons. `VLOWrappingListPanePressed` therefore reads the state from
    // the list and does not work it out itself.
    pane->toggleButtonsAutomatically = true;
    pane->showStatus(false);
    const TogglePage& toggles = togglePages_.at(page.value());
    pane->setUpWrappingListFor(toggles.titles(), toggleColor);
    return padded(std::move(pane));
  }
  if (rowsPages_.contains(page.value())) {
    auto pane = std::make_unique<vlo::VLOListPane>(listColor, false);
    pane->delegate = this;
    return padded(std::move(pane));
  }
  if (page == P::baseSpeed || page == P::bonusSpeed) {
    auto pane = std::make_unique<vlo::VLONumberFieldPane>();
    pane->delegate = this;
    // Just the bonus page changes its number pad: a bonus may go below zero, a base speed may not,
    // as the ranges in `VLONumberfieldPaneDidEndEditing` show.
    if (page == P::bonusSpeed) pane->setNumberPad(false, true);
    return padded(std::move(pane));
  }
  if (page == P::selectionGroup || page == P::features) {
    auto pane = std::make_unique<vlo::VLOCardPane>();
    pane->delegate = this;
    // An empty card to begin with; `refreshCard` writes the chosen feature or group over it when
    // the panes are filled.
    pane->setCard("❌ None", page == P::features ? "free feature" : "selection group", std::nullopt,
                  quorin::ZiVUzeri(quorin::ZiVUzeri::defaultCharacter).icon(), kEffectCardGrey, std::nullopt);
    return padded(std::move(pane));
  }
  return {std::nullopt, nullptr};
}

// Row texts, current row and choice in `pointsChoice` must all go through this one list. Row 0 is
// -1 for charges and equations but the start of the kind's range elsewhere, so mixing the lists
// would store the wrong number.
std::vector<std::int64_t> SpecialEffectsCreationVC::pointsChoices() const {
  return isKind(CFPages::charges) || isKind(CFPages::equations) ? unlimited_ : points_;
}

void SpecialEffectsCreationVC::buildChoicePages() {
  // Clearing is needed because `emplace` does not replace an entry that is already there; without
  // it a second build would keep the old one. Entries are made for pages of every kind, and the
  // page list of the kind decides which are used.
  choicePages_.clear();
  choicePages_.emplace(P::level, levelChoice());
  choicePages_.emplace(P::points, pointsChoice());
  choicePages_.emplace(P::minimumScore, minimumScoreChoice());
  choicePages_.emplace(P::maximumScore, maximumScoreChoice());
  choicePages_.emplace(P::numberOfStats, numberOfStatsChoice());
  // Switching the term also switches its button between the multiplier and "No Multiplier", so the
  // button is refreshed after the choice.
  choicePages_.emplace(P::characterLevel, yesNoChoice(values.characterLevel, [this] {
                         refreshMultiplierButton(P::characterLevel);
                       }));
  choicePages_.emplace(P::classLevel,
                       yesNoChoice(values.classLevel, [this] { refreshMultiplierButton(P::classLevel); }));
  choicePages_.emplace(P::proficiencyBonus, yesNoChoice(values.proficiencyBonus, [this] {
                         refreshMultiplierButton(P::proficiencyBonus);
                       }));
  choicePages_.emplace(P::specialCircumstances, yesNoChoice(values.hasSpecialCircumstances));
  choicePages_.emplace(P::rounding, fixedChoice(
                                        {"Down", "Up"}, [this] { return values.roundsUp ? 1 : 0; },
                                        [this](std::int64_t row) { values.roundsUp = row == 1; }));
  // The row number itself is the stored value: 0 is a short rest, 1 a long rest, 2 no reset and 3
  // the next dawn. Changing the order would change the meaning of effects already built.
  choicePages_.emplace(P::resting, fixedChoice(
                                       {"Short Rest", "Long Rest", "No Reset", "Next Dawn"},
                                       [this] { return values.restingIndex; },
                                       [this](std::int64_t row) { values.restingIndex = row; }));
  choicePages_.emplace(P::replace, fixedChoice(
                                       {"Add", "Replace"}, [this] { return values.doesReplace ? 1 : 0; },
                                       [this](std::int64_t row) {
                                         values.doesReplace = row == 1;
                                         // One weapon's damage is replaced at a time.
                                         if (values.doesReplace && values.equipment.size() > 1)
                                           values.equipment.resize(1);
                                         // The list of weapons may just have been cut to its first
                                         // entry, so it is drawn again. Going back to "Add" does
                                         // not bring the others back.
                                         refreshRows(P::customEquipmentList);
                                       }));
  // The rows run against the flag: row 0, "Any", means true and row 1 means false. The spell list
  // and feat list pages below are turned round in the same way, so both lambdas of a page must
  // agree on it.
  choicePages_.emplace(P::groupSelectionType,
                       fixedChoice(
                           {"Any", "Subset"}, [this] { return values.canSelectAny ? 0 : 1; },
                           [this](std::int64_t row) { values.canSelectAny = row == 0; }));
  choicePages_.emplace(
      P::spellList, fixedChoice(
                        {"Custom", "Filtered"}, [this] { return values.isCreatingCustomSpellList ? 0 : 1; },
                        [this](std::int64_t row) { values.isCreatingCustomSpellList = row == 0; }));
  choicePages_.emplace(P::featList, fixedChoice(
                                        {"Any Feat", "Custom"}, [this] { return values.isAnyFeat ? 0 : 1; },
                                        [this](std::int64_t row) { values.isAnyFeat = row == 0; }));
  choicePages_.emplace(P::speedType, speedTypeChoice());
}

SpecialEffectsCreationVC::ChoicePage SpecialEffectsCreationVC::levelChoice() {
  return ChoicePage{[this] { return numberRows(levels_, false); },
                    [this] { return positionIn(levels_, values.level); },
                    [this](std::int64_t row) {
                      values.level = levels_[static_cast<std::size_t>(row)];
                      if (isKind(CFPages::features)) values.freeFeature = nullptr;
                    }};
}

SpecialEffectsCreationVC::ChoicePage SpecialEffectsCreationVC::pointsChoice() {
  // Signs are shown where the number is a bonus, so 2 reads "+2". For abilities, saving throws and
  // skills that holds for the flat bonus alone; their other sub-kinds use `points` as a plain
  // number or a count.
  const bool signedPoints =
      isKind(CFPages::initiative) || isKind(CFPages::passiveInsight) ||
      isKind(CFPages::passiveInvestigation) || isKind(CFPages::passivePerception) || isKind(CFPages::toHit) ||
      ((isKind(CFPages::abilityScores) || isKind(CFPages::savingThrows) || isKind(CFPages::skills)) &&
       values.subKind == Kind::flatBonus);
  const bool unlimitedPoints = isKind(CFPages::charges) || isKind(CFPages::equations);
  return ChoicePage{[this, signedPoints, unlimitedPoints] {
                      return numberRows(pointsChoices(), signedPoints,
                                        unlimitedPoints ? std::optional<std::string>("Unlimited")
                                                        : std::nullopt);
                    },
                    [this] { return positionIn(pointsChoices(), values.points); },
                    [this](std::int64_t row) {
                      values.points = pointsChoices()[static_cast<std::size_t>(row)];
                      // Going from 1 to 0 or to unlimited takes the multiplier out of use, so its
                      // button has to follow the number.
                      refreshMultiplierButton(P::points);
                    }};
}

SpecialEffectsCreationVC::ChoicePage SpecialEffectsCreationVC::minimumScoreChoice() {
  // The minimum of these kinds is its own value; the others keep their points on that page.
  const bool minimumOfItsOwn =
      isKind(CFPages::armorClass) || isKind(CFPages::charges) || isKind(CFPages::equations) ||
      isKind(CFPages::hitpoints) || isKind(CFPages::initiative) || isKind(CFPages::passiveInsight) ||
      isKind(CFPages::passiveInvestigation) || isKind(CFPages::passivePerception) ||
      isKind(CFPages::savingThrows) || isKind(CFPages::skills) || isKind(CFPages::concentration) ||
      isKind(CFPages::deathSavingThrows) || isKind(CFPages::damage) || isKind(CFPages::toHit) ||
      isKind(CFPages::spellAttackBonus) || isKind(CFPages::spellSaveDC);
  // Reading and choosing use the same flag to pick the field, so the wheel shows what it stores.
  // For an ability score with a minimum of 15 the 15 goes into `points`, which is where its refill
  // puts it back.
  return ChoicePage{[this] { return numberRows(points_, isKind(CFPages::savingThrows)); },
                    [this, minimumOfItsOwn] {
                      return positionIn(points_, minimumOfItsOwn ? values.minimum : values.points);
                    },
                    [this, minimumOfItsOwn](std::int64_t row) {
                      (minimumOfItsOwn ? values.minimum : values.points) =
                          points_[static_cast<std::size_t>(row)];
                    }};
}

SpecialEffectsCreationVC::ChoicePage SpecialEffectsCreationVC::maximumScoreChoice() {
  // A maximum has no field of its own and is kept in `points`, over the same list of numbers as
  // the minimum page.
  return ChoicePage{[this] { return numberRows(points_, false); },
                    [this] { return positionIn(points_, values.points); },
                    [this](std::int64_t row) { values.points = points_[static_cast<std::size_t>(row)]; }};
}

SpecialEffectsCreationVC::ChoicePage SpecialEffectsCreationVC::numberOfStatsChoice() {
  return ChoicePage{[] {
                      // The row number is the count itself: row 0 is "Any" and stored as 0, row 3
                      // is "3 Unique" and stored as 3.
                      std::vector<std::string> rows{"Any"};
                      for (int count = 1; count <= 6; ++count)
                        rows.push_back(std::to_string(count) + " Unique");
                      return rows;
                    },
                    [this] { return std::optional(values.numberOfStats); },
                    [this](std::int64_t row) {
                      // "Any" names no abilities, so the ones chosen before are dropped, and the
                      // toggles are redrawn to show it.
                      if (row == 0) values.stats.clear();
                      values.numberOfStats = row;
                      refreshToggles(P::abilityScores);
                    }};
}

SpecialEffectsCreationVC::ChoicePage SpecialEffectsCreationVC::speedTypeChoice() {
  return ChoicePage{[] {
                      return std::vector<std::string>{"Base", "Bonus", "Same As"};
                    },
                    [this] {
                      const auto& keys = speedTypeKeys();
                      const auto found = std::find(keys.begin(), keys.end(), values.speedType);
                      return std::optional<std::int64_t>(found - keys.begin());
                    },
                    [this](std::int64_t row) {
                      values.speedType = speedTypeKeys()[static_cast<std::size_t>(row)];
                      // Just the value that belongs to the chosen type survives. After a base
                      // speed of 30, choosing "Bonus" empties the base speed, so the effect does
                      // not carry two kinds of speed at once. The fields are then redrawn from
                      // what is left.
                      if (values.speedType != kBaseSpeed) values.baseSpeed.reset();
                      if (values.speedType != kBonusSpeed) values.bonusSpeed.reset();
                      if (values.speedType != kSameAsSpeed) values.sameAsSpeed.reset();
                      refreshSpeedFields();
                    }};
}

void SpecialEffectsCreationVC::buildTogglePages() {
  // An entry has four parts: the titles, which of them are on, what a press does, and whether a
  // single choice is allowed. The lambdas keep references to the constant lists, so those lists
  // have to outlive the pages. Index and title belong together by position.
  togglePages_.clear();
  const auto& abilities = quorin::DnDStats::constants::all();
  togglePages_.emplace(
      P::abilityScores,
      TogglePage{[&abilities] { return properNames(abilities); },
                 [this, &abilities] { return chosenFlags(abilities, values.stats); },
                 [this, &abilities](std::int64_t index, bool on) {
                   const quorin::DnDStats ability = abilities[static_cast<std::size_t>(index)];
                   // With a single choice allowed, the new ability replaces the list instead of
                   // joining it, and switching off the chosen one leaves none. The redraw turns
                   // off the button that was on before.
                   if (togglePages_.at(P::abilityScores).onlyOne()) {
                     values.stats = on ? std::vector{ability} : std::vector<quorin::DnDStats>{};
                     return refreshToggles(P::abilityScores);
                   }
                   setChoice(values.stats, ability, on);
                 },
                 [this] {
                   // These conditions have to stay the same as those in `buttonsOf`, which offers
                   // "Select" for the whole list in just these cases.
                   const bool several = values.subKind == Kind::distributePoints ||
                                        values.subKind == Kind::advantage ||
                                        values.subKind == Kind::disadvantage ||
                                        (isKind(CFPages::savingThrows) && values.subKind == Kind::select);
                   return !several;
                 }});
  const auto& skills = quorin::DnDSkills::constants::all();
  togglePages_.emplace(P::skills, TogglePage{[&skills] {
                                               std::vector<std::string> titles;
                                               for (const quorin::DnDSkills skill : skills)
                                                 titles.push_back(skillTitle(skill));
                                               return titles;
                                             },
                                             [this, &skills] { return chosenFlags(skills, values.skills); },
                                             [this, &skills](std::int64_t index, bool on) {
                                               setChoice(values.skills,
                                                         skills[static_cast<std::size_t>(index)], on);
                                             },
                                             [] { return false; }});
  togglePages_.emplace(
      P::proficiency,
      TogglePage{[] {
                   return std::vector<std::string>{"Half Modifier", "Proficiency", "Expertise"};
                 },
                 [this] {
                   // The index is 0 for half the modifier, 1 for proficiency and 2 for expertise.
                   // A missing or out-of-range index lights no button, and the test also keeps the
                   // write inside the three flags.
                   std::vector<bool> on(3, false);
                   if (values.proficiencyIndex && *values.proficiencyIndex >= 0 &&
                       *values.proficiencyIndex < 3)
                     on[static_cast<std::size_t>(*values.proficiencyIndex)] = true;
                   return on;
                 },
                 [this](std::int64_t index, bool on) {
                   values.proficiencyIndex = on ? std::optional(index) : std::nullopt;
                 },
                 [] { return true; }});
  const auto& conditions = quorin::DnDConditions::constants::canApply();
  togglePages_.emplace(
      P::conditions,
      TogglePage{[&conditions] { return quorin::DnDConditions::actions{}.stringArrayFrom(conditions); },
                 [this, &conditions] { return chosenFlags(conditions, values.conditions); },
                 [this, &conditions](std::int64_t index, bool on) {
                   setChoice(values.conditions, conditions[static_cast<std::size_t>(index)], on);
                 },
                 [] { return false; }});
  const auto& damageTypes = quorin::DnDDamageTypes::constants::officialDamageTypes();
  togglePages_.emplace(
      P::damageTypes,
      TogglePage{[&damageTypes] {
                   std::vector<std::string> titles;
                   for (const quorin::DnDDamageTypes type : damageTypes) {
                     std::string raw(type.rawValue());
                     if (!raw.empty())
                       raw[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(raw[0])));
                     titles.push_back(raw);
                   }
                   return titles;
                 },
                 [this, &damageTypes] { return chosenFlags(damageTypes, values.damageTypes); },
                 [this, &damageTypes](std::int64_t index, bool on) {
                   setChoice(values.damageTypes, damageTypes[static_cast<std::size_t>(index)], on);
                 },
                 [] { return false; }});
  // Armor proficiency names armor categories with buttons; the weapon kinds list weapon groups.
  if (isKind(CFPages::armorProficiency)) {
    // The page is registered here for armor proficiency and in `buildRowsPages` for the other
    // kinds, so its key is in one of the two tables and `makePane` gets a clear answer.
    const auto& armor = quorin::DnDArmorType::constants::all();
    togglePages_.emplace(P::standardEquipmentButtons,
                         TogglePage{[&armor] { return properNames(armor); },
                                    [this, &armor] { return chosenFlags(armor, values.armorTypes); },
                                    [this, &armor](std::int64_t index, bool on) {
                                      setChoice(values.armorTypes, armor[static_cast<std::size_t>(index)],
                                                on);
                                    },
                                    [] { return false; }});
  }
}

// Makes the delete action for a list page. The list is kept by reference, so it has to be a member
// of `values` or something else that outlives the page. The index is checked when the press
// arrives, because the list may have become shorter since its rows were drawn.
template <class List>
std::function<void(std::int64_t)> SpecialEffectsCreationVC::removing(List& list, CSEPages page) {
  return [this, &list, page](std::int64_t index) {
    if (index < 0 || index >= std::ssize(list)) return;
    list.erase(list.begin() + index);
    refreshRows(page);
    changed();
  };
}

void SpecialEffectsCreationVC::buildRowsPages() {
  rowsPages_.clear();
  // The entries are made first and some get their press action afterwards. `at` throws for a key
  // that is missing, so a page named in the loop below must have been added before it.
  rowsPages_.emplace(P::statsMultipliersList, statsMultipliersListRows());
  rowsPages_.emplace(P::groupType, groupTypeRows());
  rowsPages_.emplace(P::sameAsSpeed, sameAsSpeedRows());
  if (!isKind(CFPages::armorProficiency))
    rowsPages_.emplace(P::standardEquipmentButtons, standardEquipmentButtonsRows());
  rowsPages_.emplace(P::languages, languagesRows());
  rowsPages_.emplace(P::dice, diceRows());
  rowsPages_.emplace(P::customEquipmentList, customEquipmentListRows());
  rowsPages_.emplace(P::customSpellList, customSpellListRows());
  rowsPages_.emplace(P::race, raceRows());
  rowsPages_.emplace(P::subrace, subraceRows());
  rowsPages_.emplace(P::customFeatsList, customFeatsListRows());
  rowsPages_.emplace(P::standardSpellList, standardSpellListRows());
  // A content row opens its card; a roll opens the dice picker on it.
  for (const CSEPages page :
       {P::languages, P::customEquipmentList, P::customSpellList, P::race, P::subrace, P::customFeatsList})
    rowsPages_.at(page.value()).press = [this, page](std::int64_t index) { showRowCard(page, index); };
  // The index of the roll tells `editDice` which one to change; the "Add" button passes none and
  // so makes a new one.
  rowsPages_.at(P::dice).press = [this](std::int64_t index) {
    if (index >= 0) editDice(static_cast<std::size_t>(index));
  };
  // The numbers follow the rows of `standardSpellListRows`: casters, schools, spell levels. A row
  // moved there has to be moved here as well.
  rowsPages_.at(P::standardSpellList).press = [this](std::int64_t index) {
    if (index == 0) selectCasters();
    if (index == 1) selectSchools();
    if (index == 2) selectSpellLevels();
  };
}

SpecialEffectsCreationVC::RowsPage SpecialEffectsCreationVC::statsMultipliersListRows() {
  const auto& abilities = quorin::DnDStats::constants::all();
  return RowsPage{
      [this, &abilities] {
        const std::string subtitle = isKind(CFPages::charges)      ? "charges multiplier"
                                     : isKind(CFPages::armorClass) ? "armor class multiplier"
                                                                   : "";
        std::vector<vlo::VLOListPaneItem> items;
        for (const quorin::DnDStats ability : abilities) {
          // The rows cover every ability, and the chosen ones stand out by full opacity. The
          // multiplier is shown for the others as well, so the user sees what a press would bring
          // in.
          const bool chosen = std::find(values.modifierStats.begin(), values.modifierStats.end(), ability) !=
                              values.modifierStats.end();
          items.push_back(
              effectRow(ability.proper(), subtitle, chosen,
                        multiplierText(values.multipliers[static_cast<std::size_t>(ability.index())]) + "X"));
        }
        return items;
      },
      [this, &abilities](std::int64_t index) {
        const quorin::DnDStats ability = abilities[static_cast<std::size_t>(index)];
        const auto found = std::find(values.modifierStats.begin(), values.modifierStats.end(), ability);
        // The first press adds the ability with the multiplier already in the table. A press on a
        // chosen ability asks for its multiplier instead, and removing it goes through that
        // question.
        if (found == values.modifierStats.end()) {
          values.modifierStats.push_back(ability);
          refreshRows(P::statsMultipliersList);
          return changed();
        }
        // Shared by two ways out: the trash button, and a number that rounds to 0, such as 0.1.
        // The entry in `multipliers` is left alone.
        const auto drop = [this, ability] {
          setChoice(values.modifierStats, ability, false);
          refreshRows(P::statsMultipliersList);
          changed();
        };
        // A reference into the table is held while the question is open, so the table must not
        // grow or shrink in the meantime.
        double& multiplier = values.multipliers[static_cast<std::size_t>(ability.index())];
        askMultiplier(
            "What is your " + ability.proper() + " multiplier? (closest 0.25X)", multiplier,
            [this, &multiplier, drop](double entered) {
              // No multiplier takes the ability out of the formula; its old one is kept
              // for when it comes back.
              if (entered == 0.0) return drop();
              multiplier = entered;
              refreshRows(P::statsMultipliersList);
              changed();
            },
            drop);
      },
      {}};
}

SpecialEffectsCreationVC::RowsPage SpecialEffectsCreationVC::groupTypeRows() {
  return RowsPage{
      [this] {
        std::vector<vlo::VLOListPaneItem> items;
        for (const auto type : quorin::DnDFeatureGroupType::constants::alphaCustomLast())
          items.push_back(effectRow(type.proper(), "selection group", type == values.groupType));
        return items;
      },
      [this](std::int64_t index) {
        const auto type =
            quorin::DnDFeatureGroupType::constants::alphaCustomLast()[static_cast<std::size_t>(index)];
        // Pressing the type already chosen does nothing. Without this test such a press would
        // throw away the selection group below.
        if (type == values.groupType) return;
        values.groupType = type;
        // Custom and simple groups start on a chosen group, the other types on "Any". The page for
        // this choice is hidden for the first two, so the value has to be set here.
        values.canSelectAny =
            type != quorin::DnDFeatureGroupType::custom && type != quorin::DnDFeatureGroupType::simple;
        values.selectionGroup = nullptr;
        refreshRows(P::groupType);
        // The wheel does not notice that the flag was changed from another page and has to be
        // moved to the matching row.
        refreshChoice(P::groupSelectionType);
        changed();
      },
      {}};
}

SpecialEffectsCreationVC::RowsPage SpecialEffectsCreationVC::sameAsSpeedRows() {
  return RowsPage{[this] {
                    std::vector<vlo::VLOListPaneItem> items;
                    std::int64_t number = 0;
                    for (const Kind kind : speedKinds()) {
                      // A speed cannot be the same as itself, so the kind being built is left out.
                      // For `swim` the rows are speed, fly, climb, hover, burrow, numbered 1 to 5
                      // without a gap.
                      if (kind == values.subKind) continue;
                      items.push_back(effectRow(kind.proper(), "speed option " + std::to_string(++number),
                                                kind == values.sameAsSpeed));
                    }
                    return items;
                  },
                  [this](std::int64_t index) {
                    // The same filter is applied again to turn the row back into a kind. For
                    // `swim`, row 2 is `climb`, although `swim` holds place 2 in the full list.
                    std::vector<Kind> kinds;
                    for (const Kind kind : speedKinds())
                      if (kind != values.subKind) kinds.push_back(kind);
                    const Kind chosen = kinds[static_cast<std::size_t>(index)];
                    if (values.sameAsSpeed == chosen) return;
                    values.sameAsSpeed = chosen;
                    refreshRows(P::sameAsSpeed);
                    changed();
                  },
                  {}};
}

SpecialEffectsCreationVC::RowsPage SpecialEffectsCreationVC::standardEquipmentButtonsRows() {
  const std::string subtitle = isKind(CFPages::weaponProficiency) ? "weapon proficiency" : "weapon";
  return RowsPage{[this, subtitle] {
                    std::vector<vlo::VLOListPaneItem> items;
                    for (std::size_t group = 0; group < weaponGroups().size(); ++group)
                      items.push_back(
                          effectRow(weaponGroupTitles()[group], subtitle,
                                    groupChosen(weaponGroups()[group], values.weaponCombinations)));
                    return items;
                  },
                  [this](std::int64_t index) {
                    const auto& group = weaponGroups()[static_cast<std::size_t>(index)];
                    // A press on a partly chosen group completes it. With just simple melee
                    // chosen, pressing "All Simple Weapons" adds simple ranged; pressing again
                    // removes both pairs, which also turns off the rows for the two single groups.
                    const bool on = !groupChosen(group, values.weaponCombinations);
                    for (const auto& pair : group)
                      setChoice(values.weaponCombinations, pair, on);
                    refreshRows(P::standardEquipmentButtons);
                    changed();
                  },
                  {}};
}

// The three parts of a rows page are the items, the press action and the delete action. The press
// is empty here because `buildRowsPages` sets it for the content pages in one loop.
SpecialEffectsCreationVC::RowsPage SpecialEffectsCreationVC::languagesRows() {
  return RowsPage{[this] {
                    return listedRows(namesOf(values.languages,
                                              [](const UVLLanguage& language) { return language.name(); }),
                                      "language", true);
                  },
                  {},
                  removing(values.languages, P::languages)};
}

SpecialEffectsCreationVC::RowsPage SpecialEffectsCreationVC::diceRows() {
  return RowsPage{[this] {
                    return listedRows(namesOf(values.dice,
                                              [](const auto& roll) {
                                                // An entry without a roll still gets a row, reading
                                                // "error", so row numbers keep matching the list
                                                // that `removing` erases from.
                                                return roll ? roll->readable() : std::string("error");
                                              }),
                                      "dice roll", true);
                  },
                  {},
                  removing(values.dice, P::dice)};
}

SpecialEffectsCreationVC::RowsPage SpecialEffectsCreationVC::customEquipmentListRows() {
  return RowsPage{[this] {
                    std::vector<vlo::VLOListPaneItem> items;
                    for (const UVLEquipment& piece : values.equipment)
                      items.push_back(effectRow(piece.name(), piece.type.proper(), true, std::nullopt, true));
                    return items;
                  },
                  {},
                  removing(values.equipment, P::customEquipmentList)};
}

SpecialEffectsCreationVC::RowsPage SpecialEffectsCreationVC::customSpellListRows() {
  return RowsPage{[this] {
                    std::vector<vlo::VLOListPaneItem> items;
                    for (const UVLSpell& spell : values.customSpells)
                      items.push_back(
                          effectRow(spell.name(), spellRowSubtitle(spell), true, std::nullopt, true));
                    return items;
                  },
                  {},
                  removing(values.customSpells, P::customSpellList)};
}

// Races, subraces and feats have no delete action and no delete icon on their rows. The "Clear"
// button of the page handles the list as a whole.
SpecialEffectsCreationVC::RowsPage SpecialEffectsCreationVC::raceRows() {
  return RowsPage{[this] {
                    return listedRows(
                        namesOf(values.races,
                                [](const auto& race) { return race ? race->name() : std::string("error"); }),
                        "race", false);
                  },
                  {},
                  {}};
}

SpecialEffectsCreationVC::RowsPage SpecialEffectsCreationVC::subraceRows() {
  return RowsPage{[this] {
                    return listedRows(namesOf(values.subraces,
                                              [](const auto& subrace) {
                                                return subrace ? subrace->name() : std::string("error");
                                              }),
                                      "subrace", false);
                  },
                  {},
                  {}};
}

SpecialEffectsCreationVC::RowsPage SpecialEffectsCreationVC::customFeatsListRows() {
  return RowsPage{[this] {
                    return listedRows(namesOf(values.feats, [](const UVLFeat& feat) { return feat.name(); }),
                                      "feat", false);
                  },
                  {},
                  {}};
}

SpecialEffectsCreationVC::RowsPage SpecialEffectsCreationVC::standardSpellListRows() {
  return RowsPage{
      [this] {
        std::vector<std::string> casters;
        for (const auto& caster : values.casters)
          if (caster) casters.push_back(caster->name());
        // The names are sorted in a copy; `values.casters` keeps its own order. A missing caster
        // is skipped, since these names are display text and no row depends on their number.
        std::sort(casters.begin(), casters.end());
        std::vector<std::string> levels;
        for (const std::int64_t level : values.spellLevels)
          levels.push_back(level == 0 ? "Cantrip" : std::to_string(level));
        // An empty list is shown as "Any", because no choice means no filter. The order of the
        // three rows is what the press action in `buildRowsPages` counts on.
        return std::vector<vlo::VLOListPaneItem>{
            effectRow("Casters", quorin::nonBlank(quorin::joinedText(casters, ", "), "Any caster")),
            effectRow("Schools of Magic",
                      quorin::nonBlank(quorin::joinedText(properNames(values.schools), ", "),
                                       "Any school of magic")),
            effectRow("Spell Levels", quorin::nonBlank(quorin::joinedText(levels, ", "), "Any spell level"))};
      },
      {},
      {}};
}

// Pane answers.

std::int64_t SpecialEffectsCreationVC::VLOPickerPaneNumberOfRows(vlo::VLOPickerPane& pane) {
  const auto page = pageOf(pane.tag());
  // A wheel that is not in the table is answered as a plain No and Yes wheel. The 2 here goes with
  // the two titles in `VLOPickerPaneTitleFor`.
  if (!page || !choicePages_.contains(page->value())) return 2;
  return std::ssize(choicePages_.at(page->value()).rows());
}

std::optional<std::string> SpecialEffectsCreationVC::VLOPickerPaneTitleFor(vlo::VLOPickerPane& pane,
                                                                           std::int64_t row) {
  const auto page = pageOf(pane.tag());
  if (!page || !choicePages_.contains(page->value())) return row == 1 ? "Yes" : "No";
  const auto rows = choicePages_.at(page->value()).rows();
  // The rows are worked out again on each call, so a row number from before a change may lie past
  // the end and gets no title.
  if (row < 0 || row >= std::ssize(rows)) return std::nullopt;
  return rows[static_cast<std::size_t>(row)];
}

void SpecialEffectsCreationVC::VLOPickerPaneDidSelect(vlo::VLOPickerPane& pane, std::int64_t row) {
  // A wheel reports its first row while the form builds it: that is no choice, and taking it would
  // replace a starting value (unlimited charges, a bonus of -20).
  if (!takesPaneReports()) return;
  const auto page = pageOf(pane.tag());
  if (!page || !choicePages_.contains(page->value())) return;
  const ChoicePage& choice = choicePages_.at(page->value());
  // A report of the row that already holds is ignored. Choosing has side effects, such as emptying
  // the abilities on the "Any" row, which should not happen without a change.
  if (choice.current() == row) return;
  choice.choose(row);
  changed();
}

std::optional<Color> SpecialEffectsCreationVC::VLOPickerPaneTextColorFor(vlo::VLOPickerPane&) {
  return Color::white();
}

double SpecialEffectsCreationVC::VLOPickerPaneFontSize(vlo::VLOPickerPane&) {
  return 24;
}

void SpecialEffectsCreationVC::VLOWrappingListPanePressed(vlo::VLOWrappingListPane& pane,
                                                          std::int64_t index) {
  const auto page = pageOf(pane.tag());
  if (!page || !togglePages_.contains(page->value()) || pane.wrappingList == nullptr) return;
  // The list already holds the new state of the button, so the flag read below is what the user
  // has just made of it, not what was there before.
  const auto& selected = pane.wrappingList->selected;
  if (index < 0 || index >= std::ssize(selected)) return;
  togglePages_.at(page->value()).toggle(index, selected[static_cast<std::size_t>(index)]);
  changed();
}

std::optional<std::int64_t> SpecialEffectsCreationVC::VLOListPaneNumberOfItems(vlo::VLOListPane& pane) {
  const auto page = pageOf(pane.tag());
  // No answer is given for a page without rows. `VLOListPaneItemFor` makes the same test, so the
  // count and the items agree.
  if (!page || !rowsPages_.contains(page->value())) return std::nullopt;
  return std::ssize(rowsPages_.at(page->value()).items());
}

std::optional<vlo::VLOListPaneItem> SpecialEffectsCreationVC::VLOListPaneItemFor(vlo::VLOListPane& pane,
                                                                                 std::int64_t index) {
  const auto page = pageOf(pane.tag());
  if (!page || !rowsPages_.contains(page->value())) return std::nullopt;
  auto items = rowsPages_.at(page->value()).items();
  if (index < 0 || index >= std::ssize(items)) return std::nullopt;
  // `items` is a list made for this call, so its entry can be moved out without touching the page.
  return std::move(items[static_cast<std::size_t>(index)]);
}

void SpecialEffectsCreationVC::VLOListPanePressedFor(vlo::VLOListPane& pane, std::int64_t index) {
  const auto page = pageOf(pane.tag());
  if (!page || !rowsPages_.contains(page->value())) return;
  // A page without a press action holds an empty function, and calling that would throw, hence the
  // test. The delete action below is tested in the same way.
  if (const auto& press = rowsPages_.at(page->value()).press) press(index);
}

void SpecialEffectsCreationVC::VLOListPaneDetailPressedFor(vlo::VLOListPane& pane, std::int64_t index) {
  const auto page = pageOf(pane.tag());
  if (!page || !rowsPages_.contains(page->value())) return;
  if (const auto& remove = rowsPages_.at(page->value()).remove) remove(index);
}

void SpecialEffectsCreationVC::VLONumberfieldPaneDidEndEditing(vlo::VLONumberFieldPane& pane,
                                                               std::optional<double> value) {
  // An entry that is no number, or no entry at all, leaves both speeds as they were.
  if (refusedAsNoNumber(pane, value) || !value) return;
  const auto page = pageOf(pane.tag());
  // An effect keeps a speed in 16 bits; a base speed is never below nothing.
  constexpr std::int64_t most = std::numeric_limits<std::int16_t>::max();
  // A bonus may run from -32768 to 32767, a base speed from 0 to 32767.
  const WholeNumberRange range = page == P::bonusSpeed ? WholeNumberRange{"bonus speed", -most - 1, most}
                                                       : WholeNumberRange{"base speed", 0, most};
  // The fraction is cut off before the range is tested, so the test sees the number that would be
  // stored: 30.9 counts as 30. A refused number puts back the text from before the edit and leaves
  // `values` alone.
  if (refusedAsOutOfRange(std::trunc(*value), range, true))
    return pane.textfield->setText(pane.textBeforeEditing);
  const auto feet = static_cast<std::int64_t>(std::trunc(*value));
  // The stored number is written back into the field, so after typing 30.9 the user sees 30.
  pane.textfield->setText(std::to_string(feet));
  // A speed typed in also settles the type and empties the other number, in line with what
  // `speedTypeChoice` does when a type is picked.
  if (page == P::bonusSpeed) {
    values.bonusSpeed = feet;
    values.baseSpeed.reset();
    values.speedType = kBonusSpeed;
  }
  if (page == P::baseSpeed) {
    values.baseSpeed = feet;
    values.bonusSpeed.reset();
    values.speedType = kBaseSpeed;
  }
  refreshReview();
}

// Bringing the panes in line with the values.

void SpecialEffectsCreationVC::changed() {
  // To be called after a change to `values` that the user made: the review text depends on nearly
  // anything in there, and a choice on one page may show or hide others.
  refreshReview();
  updateVisibility();
}

namespace {

template <class Pane>
Pane* effectPaneOn(vlo::VLOPages* form, std::optional<std::int64_t> index) {
  // Gives null when there is no form yet, when the kind lacks the page, or when the page holds
  // another sort of pane. The refresh functions rely on this and can be called for any page.
  if (form == nullptr || !index) return nullptr;
  vlo::VLOPage* page = form->getPageAt(*index);
  return page != nullptr ? platform::ui::findSubview<Pane>(*page) : nullptr;
}

} // namespace

void SpecialEffectsCreationVC::refreshChoice(CSEPages page) {
  auto* pane = effectPaneOn<vlo::VLOPickerPane>(vloPages, indexOf(page));
  if (pane == nullptr || !choicePages_.contains(page.value())) return;
  // A value that is not on the wheel has no row, and the wheel is then left where it stands.
  if (const auto row = choicePages_.at(page.value()).current()) pane->setUpSelected(*row);
  refreshMultiplierButton(page);
}

void SpecialEffectsCreationVC::refreshToggles(CSEPages page) {
  auto* pane = effectPaneOn<vlo::VLOWrappingListPane>(vloPages, indexOf(page));
  if (pane == nullptr || pane->wrappingList == nullptr || !togglePages_.contains(page.value())) return;
  const TogglePage& toggles = togglePages_.at(page.value());
  // This is where a pane learns whether it allows one choice or several; `makePane` does not set
  // it. It comes before the buttons are switched on, so they go on under the right rule.
  pane->wrappingList->canOnlySelectOne = toggles.onlyOne();
  const std::vector<bool> on = toggles.on();
  // Everything is switched off first and then the chosen ones on, so buttons left over from an
  // earlier state cannot stay lit.
  pane->wrappingList->toggleAll(false);
  for (std::size_t index = 0; index < on.size(); ++index)
    if (on[index]) pane->wrappingList->toggle(static_cast<std::int64_t>(index), true);
}

void SpecialEffectsCreationVC::refreshRows(CSEPages page) {
  if (auto* pane = effectPaneOn<vlo::VLOListPane>(vloPages, indexOf(page))) pane->refreshList();
}

void SpecialEffectsCreationVC::refreshCard(CSEPages page) {
  auto* pane = effectPaneOn<vlo::VLOCardPane>(vloPages, indexOf(page));
  if (pane == nullptr) return;
  const auto icon = quorin::ZiVUzeri(quorin::ZiVUzeri::defaultCharacter).icon();
  if (page == P::selectionGroup) {
    const auto& group = values.selectionGroup;
    // A group without a name reads the same as no group, so the line with the number of items is
    // what tells them apart.
    const std::string name = group ? quorin::nonBlank(group->name(), "❌ None") : "❌ None";
    const std::size_t items = group ? group->items().size() : 0;
    pane->setCard(name, values.groupType.proper(), std::to_string(items) + " item(s)", icon, kEffectCardGrey,
                  std::nullopt);
  }
  if (page == P::features) {
    const auto& feature = values.freeFeature;
    if (!feature)
      return pane->setCard("❌ None", "free feature", std::nullopt, icon, kEffectCardGrey, std::nullopt);
    const auto level = feature->level();
    // A feature without a level gets no third line. The card takes its color from the feature's
    // type, while the empty card is grey.
    pane->setCard(quorin::nonBlank(feature->name(), "❌ None"), feature->type.proper(),
                  level ? std::optional("Level " + std::to_string(*level)) : std::nullopt, icon,
                  feature->type.color(), std::nullopt);
  }
}

void SpecialEffectsCreationVC::VLOCardPanePressed(vlo::VLOCardPane& pane) {
  // Pressing the card does the same as the page's "Select" button.
  const auto page = pageOf(pane.tag());
  if (page == P::selectionGroup) selectSelectionGroup();
  if (page == P::features) selectFreeFeature();
}

void SpecialEffectsCreationVC::refreshSpeedFields() {
  for (const auto& [page, speed] :
       {std::pair{P::baseSpeed, values.baseSpeed}, std::pair{P::bonusSpeed, values.bonusSpeed}})
    if (auto* pane = effectPaneOn<vlo::VLONumberFieldPane>(vloPages, indexOf(page)))
      pane->textfield->setText(speed ? std::to_string(*speed) : "");
  // The same-as choice is part of the speed as well, so its rows are redrawn together with the two
  // number fields.
  refreshRows(P::sameAsSpeed);
}

void SpecialEffectsCreationVC::refreshMultiplierButton(CSEPages page) {
  const auto index = indexOf(page);
  vlo::VLOPage* view = vloPages != nullptr && index ? vloPages->getPageAt(*index) : nullptr;
  if (view == nullptr) return;
  // Stays empty while the term is switched off, and the button then says that there is no
  // multiplier. The stored multiplier is not lost and shows up again when the term is switched on.
  std::optional<double> multiplier;
  if (page == P::characterLevel && values.characterLevel) multiplier = values.characterLevelMultiplier;
  if (page == P::classLevel && values.classLevel) multiplier = values.classLevelMultiplier;
  if (page == P::proficiencyBonus && values.proficiencyBonus) multiplier = values.proficiencyBonusMultiplier;
  const bool pointsButton = page == P::points && !buttonsOf(page).empty();
  if (pointsButton && values.points >= 1) multiplier = values.baseMultiplier;
  // `refreshChoice` calls this for any wheel page, so pages without a multiplier have to be turned
  // away here. Without the test a rounding or resting page would get a multiplier button.
  if (page != P::characterLevel && page != P::classLevel && page != P::proficiencyBonus && !pointsButton)
    return;
  view->setButtonType(VLOPageButtonType::singleText,
                      std::vector<std::string>{multiplier ? multiplierTitle(*multiplier) : "❌ No Multiplier"},
                      std::nullopt, Color::white(), std::nullopt, true);
}

void SpecialEffectsCreationVC::fillOwnPanes() {
  // All three refreshes are tried on every page. The ones that do not fit the page's pane find
  // nothing and return, so no table of which page needs which is kept here.
  for (const CSEPages page : effectPages_) {
    refreshChoice(page);
    refreshToggles(page);
    refreshRows(page);
  }
  refreshCard(P::features);
  refreshCard(P::selectionGroup);
  refreshSpeedFields();
  refreshSpecialCircumstancesStatus();
}

// Appearing, the review, saving and leaving.

void SpecialEffectsCreationVC::viewDidAppear(bool animated) {
  // Read before the base class runs, since that call may change the flag. The panes are filled on
  // the first appearance alone; later ones, for instance after a picker closes, leave them as they
  // are.
  const bool first = isInitialLoad;
  CreatorScreen::viewDidAppear(animated);
  if (first) fillPanes();
}

std::string SpecialEffectsCreationVC::reviewText() const {
  if (!values.kind) return "ERROR : NO SPECIAL EFFECT TYPE";
  const std::string error = "ERROR : " + quorin::camelCaseToWords(values.kind->rawValue());
  if (row_ == nullptr) return error;
  // The effect is built anew from `values` for each call, with the same builder that saving uses,
  // so the text describes what would be handed over now. Values that build nothing give the error
  // line with the kind's name.
  const auto effect = row_->build(values);
  return effect ? specialEffectReadable(*effect) : error;
}

void SpecialEffectsCreationVC::fillReviewCard(vlo::VLOReviewPane& pane) {
  std::string kindName = "error";
  if (values.kind) kindName = values.kind->title();
  const std::string featureWords =
      values.featureType ? quorin::camelCaseToWords(values.featureType->rawValue()) : "error";
  std::optional<std::string> subtitle;
  const CFPages kind = values.kind.value_or(CFPages::review);
  const std::string subKind = values.subKind ? values.subKind->proper() : "error";
  // For these kinds the sub-kind tells the effects apart, so it becomes the subtitle. The kinds
  // below have a better word of their own, and the rest get an empty subtitle.
  for (const CFPages sub : {CFPages::abilityScores, CFPages::armorClass, CFPages::concentration,
                            CFPages::conditions, CFPages::deathSavingThrows, CFPages::initiative,
                            CFPages::prerequisite, CFPages::savingThrows, CFPages::skills, CFPages::speed})
    if (kind == sub) subtitle = subKind;
  if (kind == CFPages::selectionGroup) subtitle = values.groupType.proper();
  if (kind == CFPages::spells)
    subtitle = values.subKind == Kind::select
                   ? (values.isCreatingCustomSpellList ? "Custom" : "Caster/Spell Level")
                   : subKind;
  if (kind == CFPages::featSelection) subtitle = values.isAnyFeat ? "Any Feat" : "Custom";
  pane.card->setUp(vlo::VLOCardState::long_, kindName, featureWords, subtitle.value_or(""),
                   std::vector{quorin::ZiVUzeri(quorin::ZiVUzeri::wizard).icon()});
  pane.card->set(kCreationColor, kCreationColor.darkened(20));
}

std::pair<std::vector<std::string>, std::vector<std::string>> SpecialEffectsCreationVC::reviewRows() {
  return {{"Effect"}, {reviewText()}};
}

void SpecialEffectsCreationVC::VLOPagesButtonPressed(std::int64_t page, VLOPageButton type) {
  // The review's button saves through `validateAndSave`, which checks the effect first. Buttons of
  // the other pages go on to the base class.
  if (pageOf(page) == P::review) {
    log(std::string(vlo::rawValue(type)) + " " + std::to_string(page));
    return validateAndSave();
  }
  CreatorScreen::VLOPagesButtonPressed(page, type);
}

void SpecialEffectsCreationVC::validateAndSave() {
  if (isSaving() || row_ == nullptr) return;
  // Editing is ended before the check, so that a number still being typed can reach `values`
  // first.
  view()->endEditing();
  // The check comes before the build because it can name the page to go to, while a failed build
  // can give just a general message.
  if (const auto refused = row_->check(values)) return refuse(*refused);
  // Every kind has a builder: values that pass their check but build nothing are told, never
  // dropped on the way back.
  if (!row_->build(values)) return refuse({"Something went wrong!", std::nullopt, {}});
  validateCreation();
}

void SpecialEffectsCreationVC::refuse(const EffectRefusal& refusal) {
  // Two choices become a question with one button per page. With any other number of choices the
  // message is shown alone, followed by a jump to the refusal's page if it names one.
  if (refusal.choices.size() != 2) {
    informCreator(navigationController(), "Come on!", refusal.message);
    if (refusal.page) goToPage(std::string(refusal.page->rawValue()));
    return;
  }
  // A copy, because the refusal is passed by reference and may be gone when the user answers. The
  // lambda takes its own copy along.
  const auto pages = refusal.choices;
  askCreator(navigationController(), "Come on!", refusal.message, pages[0].first, pages[1].first,
             [self = weak_from_this(), this, pages](QuorinAlertButton button) {
               // The screen may have closed while the question was open, so the weak pointer is
               // tested before anything is done through `this`.
               if (self.expired()) return;
               if (button == QuorinAlertButton::doubleTextLeft)
                 goToPage(std::string(pages[0].second.rawValue()));
               if (button == QuorinAlertButton::doubleTextRight)
                 goToPage(std::string(pages[1].second.rawValue()));
             });
}

platform::foundation::Expected<platform::store::ManagedObject*> SpecialEffectsCreationVC::write() {
  // Nothing is stored here: the feature's creator keeps the effect and stores it with the feature.
  const auto effect = row_ != nullptr ? row_->build(values) : std::nullopt;
  // The receiver is not owned by this screen. Locking the weak pointer keeps it alive during the
  // handover.
  auto receiver = order_.delegate.lock();
  if (effect && receiver && !row_->handOver(*receiver, *effect)) log("The effect is not of its kind's class");
  // A null object is a successful answer and not an error: it says that nothing was stored here.
  platform::store::ManagedObject* nothingStored = nullptr;
  return nothingStored;
}

void SpecialEffectsCreationVC::confirmLeave() {
  view()->endEditing();
  // Back on an effect being edited is done: it goes back as it now stands.
  if (isEditing()) return validateAndSave();
  askCreator(navigationController(), "Exiting",
             "Are you sure you want to leave custom special effect creation?", "No", "Yes",
             [self = weak_from_this(), this](QuorinAlertButton button) {
               // The screen is left in a later step and not inside the alert's own callback.
               if (!self.expired() && button == QuorinAlertButton::doubleTextRight)
                 later([this] { leave(); });
             });
}

void SpecialEffectsCreationVC::leave() {
  // Leaving goes back to the feature's creator without handing anything over; `write` is the one
  // place here that passes the effect on.
  performSegue(segue::unwindFromCreateSpecialEffectToCreateFeature);
}

} // namespace velmora
