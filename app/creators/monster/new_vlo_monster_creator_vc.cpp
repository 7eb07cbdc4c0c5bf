/*
 * Drives the screen on which a user builds or edits a custom monster. Pages are described by
 * makePages(), their panes are built by makePane(), and what is entered lands in the temp...
 * working values or in the sizes, skills, movement, source and tags wrappers. Edits end in
 * updateReview(), while loading a template or a stored monster sets the working values first and
 * fills the panes from them afterwards. Saving passes through problem(), write() and didStore().
 * keptFields() encodes the same working values so that an interrupted session can be restored.
 */
#include "app/creators/monster/new_vlo_monster_creator_vc.h"

#include "alert/quorin_alert.h"
#include "app/content-file/records/monster_record.h"
#include "app/creators/monster/create_monster_coder_object.h"
#include "app/ui/content_alerts/vl_search_uvl_object_alert.h"
#include "app/ui/creator/creator_alerts.h"
#include "app/ui/creator/creator_entries.h"
#include "app/ui/creator/creator_image_picker.h"
#include "app/ui/creator/creator_page_rows.h"
#include "app/ui/creator/creator_scenes.h"
#include "app/ui/dice_picker/quorin_dice_picker_alert.h"
#include "app/ui/number_entry.h"
#include "app/ui/nvl_monster_action_alert.h"
#include "app/ui/nvl_monster_trait_alert.h"
#include "app/ui/screen_colors.h"
#include "app/universal/monsters/monster_lists.h"
#include "app/universal/monsters/uvl_monster.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/stored/content_flag_records.h"
#include "app/universal/stored/stored_source.h"
#include "app/writers/monster_writer.h"
#include "framework/data/monsters/dnd_monster.h"
#include "framework/models/dnd_monster_attributes.h"
#include "framework/models/vl_monster.h"
#include "framework/rules/challenge_rating_experience.h"
#include "framework/rules/dnd_stats.h"
#include "framework/support/text_helpers.h"
#include "pages/vlo_page.h"
#include "pages/vlo_page_button.h"
#include "pages/vlo_page_button_type.h"
#include "pages/vlo_pages.h"
#include "pages/vlo_pane_constraint_options.h"
#include "pages/vlo_review_pane.h"
#include "platform/foundation/decimal_text.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"
#include "platform/services/main_queue.h"
#include "platform/ui/keyed_coder.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/text_field.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace velmora {

namespace {

using platform::graphics::Color;
using platform::ui::KeyedCoder;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using quorin_alert::QuorinAlertButtonStyle;
using quorin_alert::QuorinAlertShape;
using quorin_alert::QuorinAlertTheme;
using quorin_alert::QuorinAlertType;
using vlo::VLOPageButton;
using vlo::VLOPageButtonType;

// Used as the list colour in dark mode, after being lightened by 20; light mode takes the creation
// colour instead.
constexpr Color kMonsterDarkGrey = Color::fromRgb255(53, 65, 71);
/// The largest experience the store holds.
constexpr std::int64_t kMostExperience = std::numeric_limits<std::int32_t>::max();

// Handed to the base class by the constructor, which then copies the creation name from kind()
// into the wrappers, so the wording is set in one place.
CreatorKind monsterCreatorKind() {
  CreatorKind kind;
  kind.creationName = "monster";
  kind.creationColor = NewVLOMonsterCreatorVC::kCreationColor;
  kind.icon = quorin::ZiVUzeri::monster;
  return kind;
}

// Drawn once: every row and alert shows the same icon.
const platform::graphics::Image& monsterCreatorCancelIcon() {
  // A function-local static is built on the first call and lives until the program ends, so the
  // returned reference stays valid for callers.
  static const platform::graphics::Image icon = quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).template_();
  return icon;
}

// The mode is looked up on each call, but a list pane takes the colour once, when makePane()
// builds it.
Color monsterListColor() {
  return screen_colors::isDark() ? kMonsterDarkGrey.lightened(20) : NewVLOMonsterCreatorVC::kCreationColor;
}

Color monsterButtonListColor() {
  return NewVLOMonsterCreatorVC::kCreationColor.lightened(50);
}

// The request takes over ownership of the pane. Code that still needs the pane afterwards has to
// find it through paneOf() and must not keep a pointer from before the move.
template <class Pane>
vlo::VLOPaneRequest monsterPadded(std::unique_ptr<Pane> pane) {
  return {vlo::VLOPaneConstraintOptions::padded, std::move(pane)};
}

// Changes a first byte between 'a' and 'z' and nothing else: "huge" becomes "Huge", while an empty
// text, a digit or a non-ASCII letter comes back as it was.
std::string monsterCapitalised(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

// The separator is added once some text is there, so a single part comes back bare and an empty
// list gives an empty text. Empty parts at the front add no separator either.
std::string monsterJoined(const std::vector<std::string>& parts, const std::string& separator) {
  std::string text;
  for (const std::string& part : parts)
    text += (text.empty() ? "" : separator) + part;
  return text;
}

/// "STR 10 (0)  DEX 14 (2)  CON 12 (1)\r\nINT 3 (-4)  WIS 12 (1)  CHR 6 (-2)".
std::string monsterStatsSummary(const std::vector<std::int64_t>& stats) {
  static constexpr std::array<const char*, 6> kCodes{"STR", "DEX", "CON", "INT", "WIS", "CHR"};
  std::array<std::string, 2> lines;
  // Stops at the shorter of the two lists, so a list with fewer than six scores gives a shorter
  // summary and is not read past its end.
  for (std::size_t index = 0; index < kCodes.size() && index < stats.size(); ++index) {
    // The floor matters for odd scores below 10: a score of 3 gives -3.5 and so -4, where integer
    // division would round towards zero and give -3.
    const auto modifier = static_cast<std::int64_t>(std::floor((static_cast<double>(stats[index]) - 10) / 2));
    // Indices 0 to 2 go to the first line and 3 to 5 to the second.
    std::string& line = lines[index / 3];
    line += (line.empty() ? "" : "  ") + std::string(kCodes[index]) + " " + std::to_string(stats[index]) +
            " (" + std::to_string(modifier) + ")";
  }
  // The line break is written even when the second line is empty.
  return lines[0] + "\r\n" + lines[1];
}

// These capitalised names go into the kept coder record, and keptFields() turns them back into
// sizes with getSizeFrom(), so both directions have to agree on the spelling.
std::vector<std::string> monsterSizeNames(const std::vector<quorin::DnDSizes>& sizes) {
  std::vector<std::string> names;
  for (const quorin::DnDSizes size : sizes)
    names.push_back(monsterCapitalised(size.rawValue()));
  return names;
}

// Entries are parted by a blank line. The callers in reviewRows() test for an empty list first, so
// that no row with an empty text appears.
std::string monsterActionsText(const std::vector<quorin::VLMonsterAction>& actions) {
  std::vector<std::string> texts;
  for (const auto& action : actions)
    texts.push_back(action.cleanReadable());
  return monsterJoined(texts, "\r\n\r\n");
}

/// The list is taken whole when the record's count fits, else left as it was.
std::vector<std::int64_t> monsterSixOr(const std::vector<std::int64_t>& kept,
                                       const std::vector<std::int64_t>& fallback) {
  // A list of five or seven entries is dropped as a whole, neither padded nor cut, because
  // positions carry the meaning: a shifted list would give scores or speeds to the wrong entry.
  return kept.size() == 6 ? kept : fallback;
}

// Traits are kept in the same record type as actions, but just the name and the description are
// read back here.
std::vector<quorin::VLMonsterAttribute>
monsterTraitsOf(const std::vector<DnDImportCustomMonsterAction>& records) {
  std::vector<quorin::VLMonsterAttribute> traits;
  for (const auto& record : records)
    traits.emplace_back(record.name, record.actionDescription);
  return traits;
}

// The challenge ratings below 1, as game masters write them.
constexpr std::pair<std::string_view, double> kFractionalChallengeRatings[] = {
    {"1/8", 0.125}, {"1/4", 0.25}, {"1/2", 0.5}};

// Matches the whole trimmed text: " 1/4 " gives 0.25, while "1 / 4" or "1/3" gives nothing and is
// left to the caller's check for text that is no number.
std::optional<double> fractionalChallengeRating(const std::string& text) {
  const std::string typed = platform::foundation::trimmingWhitespaceAndNewlines(text);
  for (const auto& [written, rating] : kFractionalChallengeRatings)
    if (typed == written) return rating;
  return std::nullopt;
}

} // namespace

// The wrappers report back through their delegate, which is this screen. The page names given to
// the skills and movement wrappers are the keys that VLOListSubclassDidUpdate() and
// VLOWrappingListSubclassPageFor() compare later, so they have to be set before either wrapper
// reports.
NewVLOMonsterCreatorVC::NewVLOMonsterCreatorVC() : CreatorScreenOf(monsterCreatorKind()) {
  setRestorationIdentifier(std::string(scene::monsterCreator.name));
  sizesWrapper->delegate = this;
  sizesWrapper->creationName = kind().creationName;
  skillsWrapper->delegate = this;
  skillsWrapper->creationName = kind().creationName;
  skillsWrapper->pageName = MPages(MPages::skills).rawValue();
  movementWrapper->delegate = this;
  movementWrapper->creationName = kind().creationName;
  movementWrapper->pageName = MPages(MPages::movement).rawValue();
}

// Pages and panes.

std::vector<CreatorPage> NewVLOMonsterCreatorVC::makePages() {
  std::vector<CreatorPage> pages;
  // The rows follow the order of MPages::pages(). VLOPagesPageFor() uses a page's position in that
  // list to find its buttons, and page() looks a built page up by its index, so the orders have to
  // agree.
  for (const MPages page : MPages::pages()) {
    CreatorPage row = pageRow(page);
    row.light = page == MPages::stats || page == MPages::picture;
    // Name and description bind their text to a working value through editsText(). Source, tags
    // and review keep what pageRow() gave them, and the remaining pages have their pane built by
    // makePane(). A page newly added to MPages needs a case here and in the switches of makePane()
    // and VLOPagesPageFor().
    switch (page.value()) {
    case MPages::name:
      editsText(row, tempName, "name");
      break;
    case MPages::description:
      editsText(row, tempDescription, "additionalInformation");
      break;
    case MPages::source:
      break;
    case MPages::tags:
      break;
    case MPages::review:
      break;
    case MPages::actions:
    case MPages::bonusActions:
    case MPages::legendaryActions:
    case MPages::reactions:
    case MPages::monsterTraits:
    case MPages::stats:
    case MPages::movement:
    case MPages::hp:
    case MPages::ac:
    case MPages::sizes:
    case MPages::race:
    case MPages::alignment:
    case MPages::challengeRating:
    case MPages::experiencePoints:
    case MPages::picture:
    case MPages::skills:
      // The page is captured by value because the loop variable is gone by the time the row asks
      // for its pane. The captured this means that the row must not outlive the screen.
      row.makePane = [this, page] { return makePane(page); };
      break;
    }
    pages.push_back(std::move(row));
  }
  return pages;
}

// Builds a fresh pane and picks who hears from it: sizes, skills and movement report to their
// wrappers, the others to this screen. The small lambdas hold the set-up that several pages share.
vlo::VLOPaneRequest NewVLOMonsterCreatorVC::makePane(MPages page) {
  // Just the challenge rating asks for a number pad with decimals; armour class, hit points and
  // experience are kept as whole numbers by takeNumber().
  const auto numberPane = [this](bool decimals) {
    auto pane = std::make_unique<vlo::VLONumberFieldPane>();
    pane->setNumberPad(decimals, false);
    pane->delegate = this;
    return monsterPadded(std::move(pane));
  };
  const auto buttonList = [](const std::vector<std::string>& names,
                             vlo::VLOWrappingListPaneDelegate* delegate) {
    auto pane = std::make_unique<vlo::VLOWrappingListPane>();
    pane->setUpWrappingListFor(names, monsterButtonListColor());
    // The pane switches the look of a pressed button itself. The delegate therefore changes its
    // list of choices and does not toggle the button again.
    pane->toggleButtonsAutomatically = true;
    // No page of these lists has a status to show: an empty one would stand under the buttons.
    pane->showStatus(false);
    pane->delegate = delegate;
    return monsterPadded(std::move(pane));
  };
  const auto list = [](vlo::VLOListPaneDelegate* delegate) {
    auto pane = std::make_unique<vlo::VLOListPane>(monsterListColor(), false);
    pane->delegate = delegate;
    return monsterPadded(std::move(pane));
  };
  switch (page.value()) {
  case MPages::sizes:
    // restoreWrappingList() finds a button by the position of its size in DnDSizes::allCases(), so
    // the names have to stand in that same order. The skills list follows the same rule with
    // DnDSkills::constants::all().
    return buttonList(quorin::DnDSizes::actions{}.allNames(), sizesWrapper.get());
  case MPages::alignment: {
    std::vector<std::string> names;
    // Button positions equal positions in constants::std(). VLOWrappingListPanePressed() turns a
    // pressed index straight into an alignment by that rule.
    for (const quorin::DnDAlignment alignment : quorin::DnDAlignment::constants::std())
      names.push_back(alignment.proper());
    return buttonList(names, this);
  }
  case MPages::skills:
    return buttonList(quorin::DnDSkills::constants::allNames(), skillsWrapper.get());
  case MPages::race: {
    auto pane = std::make_unique<vlo::VLOPickerPane>();
    // The delegate is set before setUpPicker() because the rows and their titles come from this
    // screen; without it the build would have nobody to ask.
    pane->delegate = this;
    pane->numLines = 2;
    pane->setUpPicker();
    return monsterPadded(std::move(pane));
  }
  case MPages::ac:
  case MPages::hp:
  case MPages::experiencePoints:
    return numberPane(false);
  case MPages::challengeRating:
    return numberPane(true);
  case MPages::stats: {
    auto pane = std::make_unique<vlo::VLOStatPane>();
    pane->delegate = this;
    pane->setUpFor(vlo::VLOStatsType::custom);
    pane->update(kCreationColor);
    return monsterPadded(std::move(pane));
  }
  case MPages::movement:
    return list(movementWrapper.get());
  case MPages::monsterTraits:
  case MPages::actions:
  case MPages::bonusActions:
  case MPages::legendaryActions:
  case MPages::reactions:
    return list(this);
  case MPages::picture: {
    auto pane = std::make_unique<vlo::VLOImageButtonPane>();
    pane->set(quorin::ZiVUzeri(quorin::ZiVUzeri::camera).icon());
    pane->delegate = this;
    return monsterPadded(std::move(pane));
  }
  case MPages::name:
  case MPages::description:
  case MPages::review:
  case MPages::source:
  case MPages::tags:
    // makePages() sets no makePane for these pages, so the empty request is there to complete the
    // switch.
    return {std::nullopt, nullptr};
  }
  platform::foundation::unreachable("a monster page without a pane");
}

// Gives null while the pages have not been created, so callers have to check the result before
// they use it.
vlo::VLOPage* NewVLOMonsterCreatorVC::page(MPages page) const {
  return vloPages != nullptr ? vloPages->getPageAt(page.index()) : nullptr;
}

// Finds the first subview of the given type on a built page. Null means that the page is not there
// or holds no such pane, and callers then leave the display alone and rely on the working value.
template <class Pane>
Pane* NewVLOMonsterCreatorVC::paneOf(MPages shown) const {
  vlo::VLOPage* built = page(shown);
  return built != nullptr ? platform::ui::findSubview<Pane>(*built) : nullptr;
}

// The form's lists ask for these from a file of their own.
template vlo::VLOStatPane* NewVLOMonsterCreatorVC::paneOf<vlo::VLOStatPane>(MPages) const;
template vlo::VLONumberFieldPane* NewVLOMonsterCreatorVC::paneOf<vlo::VLONumberFieldPane>(MPages) const;
template vlo::VLOWrappingListPane* NewVLOMonsterCreatorVC::paneOf<vlo::VLOWrappingListPane>(MPages) const;

// Asks the field and not the working value, because an empty challenge rating is kept as 0, which
// is a rating too. Only the field tells "nothing entered" from "0 entered".
bool NewVLOMonsterCreatorVC::hasNumber(MPages shown) const {
  const auto* pane = paneOf<vlo::VLONumberFieldPane>(shown);
  return pane != nullptr && pane->getValue().has_value();
}

// Lets the base class build the page, then replaces its buttons with the ones that belong to this
// monster page.
std::unique_ptr<vlo::VLOPage> NewVLOMonsterCreatorVC::VLOPagesPageFor(std::int64_t pageIndex) {
  auto built = CreatorScreen::VLOPagesPageFor(pageIndex);
  // An index outside the list has no MPages value; the base class's result goes back unchanged,
  // and the lookup below stays within bounds.
  if (pageIndex < 0 || pageIndex >= std::ssize(MPages::pages())) return built;
  // One or two titles are expected: the count decides between the single and the double button
  // layout further down.
  struct Buttons {
    std::vector<std::string> titles;
    Color text;
    std::optional<Color> background;
  };
  const auto buttons = [](MPages shown) -> std::optional<Buttons> {
    switch (shown.value()) {
    case MPages::tags:
      return Buttons{{"Clear", "Add"}, Color::white(), std::nullopt};
    case MPages::alignment:
      return Buttons{{"Deselect", "Select All"}, Color::white(), std::nullopt};
    case MPages::source:
      return Buttons{{"Clear", "Default"}, Color::white(), std::nullopt};
    case MPages::skills:
      return Buttons{{"Deselect", "Select"}, Color::white(), std::nullopt};
    case MPages::review:
      return Buttons{{"Save"}, Color::white(), kCreationColor};
    case MPages::experiencePoints:
      return Buttons{{"Autofill Exp."}, Color::white(), Color::clear()};
    case MPages::stats:
      return Buttons{{"Reset"}, Color::black(), Color::clear()};
    case MPages::race:
      return Buttons{{"Edit Custom"}, Color::white(), Color::clear()};
    case MPages::ac:
      return Buttons{{"AC Note"}, Color::white(), Color::clear()};
    case MPages::movement:
      return Buttons{{"Reset"}, Color::white(), Color::clear()};
    case MPages::hp:
      return Buttons{{"HP Roll"}, Color::white(), Color::clear()};
    case MPages::actions:
    case MPages::monsterTraits:
    case MPages::reactions:
    case MPages::picture:
    case MPages::bonusActions:
    case MPages::legendaryActions:
      return Buttons{{"Add"}, Color::white(), Color::clear()};
    case MPages::description:
      return Buttons{{"Clear", "Paste"}, Color::black(), Color::clear()};
    case MPages::name:
      return Buttons{{"Start from..."}, Color::black(), Color::clear()};
    case MPages::sizes:
    case MPages::challengeRating:
      return std::nullopt;
    }
    platform::foundation::unreachable("a monster page without buttons");
  };
  const MPages shown = MPages::pages()[static_cast<std::size_t>(pageIndex)];
  // This status line is what updateLegendaryDescriptionStatus() writes to, telling whether the
  // legendary text is the default or a custom one.
  if (shown == MPages::legendaryActions) built->shouldShowStatus(true);
  // Cleared before the lookup, so that pages without a set of their own, sizes and challenge
  // rating, end up with no buttons and not with those of the base class.
  built->clearPageButtons();
  if (const auto set = buttons(shown)) {
    // Save on the review page is filled with the creation colour and has no outline; the buttons
    // of the other pages are outlined.
    const bool outlined = shown != MPages::review;
    built->setButtonType(set->titles.size() == 2 ? VLOPageButtonType::doubleText
                                                 : VLOPageButtonType::singleText,
                         set->titles, std::nullopt, set->text, set->background, outlined);
  }
  return built;
}

// The first appearance.

void NewVLOMonsterCreatorVC::viewDidAppear(bool animated) {
  // Read before the base call, so that nothing done there to the flag can change the decision
  // below.
  const bool first = isInitialLoad;
  CreatorScreenOf::viewDidAppear(animated);
  if (!first) return;
  if (auto* stats = paneOf<vlo::VLOStatPane>(MPages::stats)) {
    stats->setCustom(false);
    stats->reloadAllStats();
  }
  updateLegendaryDescriptionStatus();
  // The keyboard opens on the name just for a new, empty monster. When a stored monster is edited
  // or an earlier session is restored, the user is not pulled into a field that may already be
  // filled.
  if (previous == nullptr && !wasRestored())
    if (auto* name = paneOf<vlo::VLOTextfieldPane>(MPages::name)) name->startEditing();
}

// Does nothing while the legendary page is not built. It is called on the first appearance and
// again from fillOwnPanes(), so the line catches up once the page exists.
void NewVLOMonsterCreatorVC::updateLegendaryDescriptionStatus() {
  if (vlo::VLOPage* legendary = page(MPages::legendaryActions))
    legendary->updateStatusWith("Description: " +
                                std::string(tempLegendaryActionsDescription.empty() ? "Default" : "Custom"));
}

// Rebuilding the panes from the working values.

void NewVLOMonsterCreatorVC::fillOwnPanes() {
  // Experience and challenge rating show an empty field for 0, whereas armour class and hit points
  // show 0 and are empty only below zero.
  if (auto* experience = paneOf<vlo::VLONumberFieldPane>(MPages::experiencePoints))
    experience->textfield->setText(tempExperiencePoints == 0 ? "" : std::to_string(tempExperiencePoints));
  if (auto* challenge = paneOf<vlo::VLONumberFieldPane>(MPages::challengeRating))
    challenge->textfield->setText(
        tempChallengeRating == 0 ? "" : platform::foundation::decimalText(tempChallengeRating));
  // These lists read their entries again on refresh; the working values have to be in place before
  // this runs.
  for (const MPages list : {MPages::monsterTraits, MPages::actions, MPages::legendaryActions,
                            MPages::movement, MPages::reactions, MPages::bonusActions})
    if (auto* pane = paneOf<vlo::VLOListPane>(list)) pane->refreshList();
  for (const MPages toggles : {MPages::skills, MPages::alignment, MPages::sizes})
    restoreWrappingList(toggles);
  restoreRace();
  // An armour class or hit points never given leaves its field empty, so that saving asks for it.
  if (auto* armor = paneOf<vlo::VLONumberFieldPane>(MPages::ac)) {
    armor->textfield->setText(tempAC < 0 ? "" : std::to_string(tempAC));
    // The empty text is passed on purpose: it removes the note left by an earlier monster when the
    // new values have none. The roll under the hit points works the same way.
    armor->setLowerLabel(tempACString.empty() ? "" : "Note : " + tempACString, std::nullopt);
  }
  if (auto* hits = paneOf<vlo::VLONumberFieldPane>(MPages::hp)) {
    hits->textfield->setText(tempHP < 0 ? "" : std::to_string(tempHP));
    hits->setLowerLabel(tempHPDice ? "Roll : " + tempHPDice->readable() : "", std::nullopt);
  }
  if (auto* stats = paneOf<vlo::VLOStatPane>(MPages::stats))
    stats->update(vlo::VLOStatsType::custom, tempStats);
  // Without a picture the pane is left as it is, so a newly built one goes on showing the camera
  // icon set in makePane().
  if (auto* picture = paneOf<vlo::VLOImageButtonPane>(MPages::picture))
    if (tempImage) picture->set(tempImage);
  updateLegendaryDescriptionStatus();
}

void NewVLOMonsterCreatorVC::restoreRace() {
  auto* pane = paneOf<vlo::VLOPickerPane>(MPages::race);
  if (pane == nullptr) return;
  // Reloaded before a row is selected, because the title of the last row comes from tempCustomRace
  // and may have changed.
  pane->picker->reloadComponent(0);
  // The custom entry comes right after the listed races: with 14 races in rows 0 to 13 it would be
  // row 14, which is the size of the list.
  if (isUsingCustomRace)
    return pane->picker->selectRow(std::ssize(quorin::DnDMonsterRaces::allCases()), 0, true);
  // A race without a position in the list leaves the picker's selection where it was.
  if (const auto index = tempRace.index()) pane->picker->selectRow(*index, 0, false);
}

void NewVLOMonsterCreatorVC::restoreWrappingList(MPages shown) {
  auto* pane = paneOf<vlo::VLOWrappingListPane>(shown);
  if (pane == nullptr) return;
  auto& buttons = *pane->wrappingList;
  // Everything is switched off first. The method can therefore run repeatedly, and choices of an
  // earlier monster do not stay lit.
  buttons.toggleAll(false);
  // An item that is not in the list gives the list's size, which is no button's position. The
  // alignment loop below checks for that case before it toggles.
  const auto positionIn = [](const auto& all, const auto& item) {
    return std::distance(all.begin(), std::ranges::find(all, item));
  };
  if (shown == MPages::sizes)
    for (const quorin::DnDSizes size : sizesWrapper->sizes)
      buttons.toggle(positionIn(quorin::DnDSizes::allCases(), size), true);
  if (shown == MPages::skills)
    for (const quorin::DnDSkills skill : skillsWrapper->skills)
      buttons.toggle(positionIn(quorin::DnDSkills::constants::all(), skill), true);
  if (shown == MPages::alignment) {
    const auto& standard = quorin::DnDAlignment::constants::std();
    // Alignments outside the standard list have no button. They stay in tempAlignments and still
    // reach the review and the saved monster, though nothing on this page shows them.
    for (const quorin::DnDAlignment alignment : tempAlignments)
      if (std::ranges::find(standard, alignment) != standard.end())
        buttons.toggle(positionIn(standard, alignment), true);
  }
}

// The review.

void NewVLOMonsterCreatorVC::fillReviewCard(vlo::VLOReviewPane& pane) {
  pane.card->setUp(vlo::VLOCardState::long_, quorin::nonBlank(tempName, "None"), "Custom", "Monster",
                   std::vector{quorin::ZiVUzeri(quorin::ZiVUzeri::monster).icon()});
  // The card's colour is derived from the challenge rating, with a second shade darkened by 30, so
  // it changes when the rating does.
  const Color color = quorin::DnDMonster::actions{}.colorFor(tempChallengeRating);
  pane.card->set(color, color.darkened(30));
  // The source type may be absent; the card is then given no icon, which also clears one set for
  // an earlier source.
  const auto& type = sourceWrapper->source->sourceType;
  pane.card->set(type ? std::optional(type->icon()) : std::nullopt);
}

// Returns two parallel lists: the title at a position belongs to the text at the same position.
// Rows are added through the lambda below, which pushes to both, so the lists cannot drift apart.
// A cross in the text marks an entry that problem() refuses to save without.
std::pair<std::vector<std::string>, std::vector<std::string>> NewVLOMonsterCreatorVC::reviewRows() {
  std::vector<std::string> titles;
  std::vector<std::string> content;
  const auto row = [&](std::string title, std::string text) {
    titles.push_back(std::move(title));
    content.push_back(std::move(text));
  };
  // Optional parts such as the picture, traits and actions get no row when they are absent, while
  // the remaining rows stay and say "None" or carry a cross.
  if (tempImage) row("Picture", "Press to view saved image");
  row("Stats", monsterStatsSummary(tempStats));
  row("Description", quorin::nonBlank(tempDescription, "None"));
  row("Sizes", quorin::nonBlank(sizesWrapper->reviewText(), "❌ None"));
  row("Race", isUsingCustomRace && tempCustomRace ? *tempCustomRace : tempRace.proper());
  // The cross depends on the field being empty and not on the value, since 0 is a valid rating.
  row("CR/Exp Pts.", std::string(hasNumber(MPages::challengeRating) ? "" : "❌ ") +
                         platform::foundation::decimalText(tempChallengeRating) + " / " +
                         std::to_string(tempExperiencePoints) + " experience pts.");
  row("Alignment", quorin::DnDAlignment::actions{}.getReadableFrom(tempAlignments));
  // An armour class of 15 with the note "shield" reads "15 (shield)"; without a note it reads
  // "15". The value -1 stands for not yet given. Hit points follow the same pattern with their
  // roll.
  row("Armor Class", tempAC == -1
                         ? "❌ None"
                         : std::to_string(tempAC) + (tempACString.empty() ? "" : " (" + tempACString + ")"));
  row("Hitpoints", tempHP == -1
                       ? "❌ None"
                       : std::to_string(tempHP) + (tempHPDice ? " (" + tempHPDice->readable() + ")" : ""));
  row("Movement", movementWrapper->reviewText());
  row("Skill Proficiencies", skillsWrapper->reviewText());
  if (!tempMonsterTraits.empty()) {
    std::vector<std::string> texts;
    for (const auto& trait : tempMonsterTraits)
      texts.push_back(trait.cleanReadable());
    row("Monster Traits", monsterJoined(texts, "\r\n\r\n"));
  }
  if (!tempActions.empty()) row("Actions", monsterActionsText(tempActions));
  if (!tempBonusActions.empty()) row("Bonus Actions", monsterActionsText(tempBonusActions));
  // The legendary description appears only together with at least one legendary action; "Default"
  // stands in when no text of its own was written.
  if (!tempLegendaryActions.empty())
    row("Legendary Actions",
        "Legendary Action Description: " + quorin::nonBlank(tempLegendaryActionsDescription, "Default") +
            "\r\n\r\n" + monsterActionsText(tempLegendaryActions));
  if (!tempReactions.empty()) row("Reactions", monsterActionsText(tempReactions));
  row("Source", quorin::nonBlank(sourceWrapper->source->readable(), "None"));
  row("Tags", tagsWrapper->reviewText());
  return {std::move(titles), std::move(content)};
}

// Entry on the value pages.

void NewVLOMonsterCreatorVC::VLONumberfieldPaneDidEndEditing(vlo::VLONumberFieldPane& pane,
                                                             std::optional<double> value) {
  // A pane is recognised by its tag, which has to equal the index of its page. A pane with a tag
  // outside these four is ignored.
  for (const MPages numbered : {MPages::experiencePoints, MPages::ac, MPages::hp, MPages::challengeRating})
    if (pane.tag() == numbered.index()) return takeNumber(numbered, pane, value);
}

// Turns an ended edit into a working value in a fixed order: read fractions, refuse text that is
// no number, refuse numbers out of range, then store and update the review. A refused entry leaves
// the working value as it was.
void NewVLOMonsterCreatorVC::takeNumber(MPages numbered, vlo::VLONumberFieldPane& pane,
                                        std::optional<double> value) {
  // A fraction such as "1/4" arrives without a value. It has to be translated before the check for
  // text that is no number, which would otherwise see an entry it cannot read.
  if (numbered == MPages::challengeRating && !value) {
    // A rating written as a fraction is shown as the number kept, which saving reads.
    value = fractionalChallengeRating(pane.textfield->text());
    // The field is rewritten as well, since hasNumber() asks the pane for its value: "1/2" turns
    // into the decimal text of 0.5.
    if (value) pane.textfield->setText(platform::foundation::decimalText(*value));
  }
  if (refusedAsNoNumber(pane, value)) return;
  if (numbered == MPages::challengeRating) {
    // A rating is kept finite and within whole numbers' reach: beyond the bound it is refused.
    if (value && refusedAsOutOfRange(*value, {"challenge rating", 0, kMostChallengeRating}, false))
      return pane.textfield->setText(pane.textBeforeEditing);
    // An emptied field is kept as 0. The review and problem() notice the missing entry through
    // hasNumber().
    tempChallengeRating = value.value_or(0);
    return updateReview();
  }
  const bool experience = numbered == MPages::experiencePoints;
  // The reference lets one path serve three values. The rating has returned above, so what is
  // neither experience nor armour class is hit points.
  std::int64_t& field = experience ? tempExperiencePoints : numbered == MPages::ac ? tempAC : tempHP;
  // An emptied field: nothing entered, as before the first entry.
  if (!value) {
    // Experience has no "not given" state and falls back to 0. For armour class and hit points -1
    // means not given: fillOwnPanes() shows it as an empty field and problem() asks for a value.
    field = experience ? 0 : -1;
    return updateReview();
  }
  // The range has to be checked before the cast below, because converting a double that does not
  // fit the integer type is undefined behaviour in C++. Experience may go up to 2147483647; the
  // other two stop at kMostStoredNumber.
  const std::int64_t most = experience ? kMostExperience : kMostStoredNumber;
  if (refusedAsOutOfRange(*value, {numbered.title(), 0, most}, true)) {
    // Puts back the last accepted number, or an empty field if there was none, so that the field
    // and the working value agree again.
    pane.textfield->setText(field < 0 ? "" : std::to_string(field));
    return;
  }
  // The whole number kept is what the field shows: "1.5" reads 1.
  field = static_cast<std::int64_t>(std::trunc(*value));
  pane.textfield->setText(std::to_string(field));
  updateReview();
}

std::int64_t NewVLOMonsterCreatorVC::VLOPickerPaneNumberOfRows(vlo::VLOPickerPane&) {
  // One row more than there are races: the last is the custom one.
  return std::ssize(quorin::DnDMonsterRaces::allCases()) + 1;
}

std::optional<std::string> NewVLOMonsterCreatorVC::VLOPickerPaneTitleFor(vlo::VLOPickerPane& pane,
                                                                         std::int64_t row) {
  if (pane.tag() != MPages(MPages::race).index()) return std::nullopt;
  const auto& races = quorin::DnDMonsterRaces::allCases();
  // Rows inside the list take the race's own name; the row after them shows the custom race, or
  // "Custom" while none was entered.
  if (row >= 0 && row < std::ssize(races)) return races[static_cast<std::size_t>(row)].proper();
  return tempCustomRace.value_or("Custom");
}

void NewVLOMonsterCreatorVC::VLOPickerPaneDidSelect(vlo::VLOPickerPane& pane, std::int64_t row) {
  // The report of the picker's own build is no choice of the user's.
  if (pane.tag() != MPages(MPages::race).index() || !takesPaneReports()) return;
  const auto& races = quorin::DnDMonsterRaces::allCases();
  // A row equal to the size passes, since it is the custom row; anything beyond it, or below zero,
  // is dropped before it can index the list.
  if (row < 0 || row > std::ssize(races)) return;
  // Nothing is changed yet: isUsingCustomRace is set once a name has been entered, so leaving the
  // prompt keeps the earlier race in force.
  if (row == std::ssize(races)) return askCustomRace();
  // The custom name itself is kept, so the last row still shows it and the prompt opens with it if
  // the user returns.
  isUsingCustomRace = false;
  tempRace = races[static_cast<std::size_t>(row)];
  updateReview();
}

std::optional<Color> NewVLOMonsterCreatorVC::VLOPickerPaneTextColorFor(vlo::VLOPickerPane&) {
  return Color::white();
}

double NewVLOMonsterCreatorVC::VLOPickerPaneFontSize(vlo::VLOPickerPane&) {
  return 20;
}

// Handles the alignment page alone; the size and skill buttons report to their wrappers.
void NewVLOMonsterCreatorVC::VLOWrappingListPanePressed(vlo::VLOWrappingListPane& pane, std::int64_t index) {
  if (index < 0) return;
  const auto at = static_cast<std::size_t>(index);
  // Adds the item if it is missing and removes it if present, so two presses cancel out. New items
  // go to the end, which means that the list is in order of pressing and not in button order.
  const auto flip = [](auto& list, auto item) {
    const auto found = std::ranges::find(list, item);
    if (found != list.end()) {
      list.erase(found);
    } else {
      list.push_back(item);
    }
  };
  // The index is checked against the standard list before it is used there.
  if (pane.tag() == MPages(MPages::alignment).index() && at < quorin::DnDAlignment::constants::std().size())
    flip(tempAlignments, quorin::DnDAlignment::constants::std()[at]);
  else
    return;
  updateReview();
}

// The page wrappers.

void NewVLOMonsterCreatorVC::VLOListSubclassDidUpdate(const std::string& pageName, bool updateReview) {
  // The movement list lives in a wrapper of this screen, so it is reloaded here; other page names
  // go on to the base class.
  if (pageName == movementWrapper->pageName) return reloadListPane(pageName, updateReview);
  CreatorScreenOf::VLOListSubclassDidUpdate(pageName, updateReview);
}

vlo::VLOPage* NewVLOMonsterCreatorVC::VLOWrappingListSubclassPageFor(const std::string& pageName) {
  // Just the skills wrapper gets a page from this method; for other names the answer is null.
  return pageName == skillsWrapper->pageName ? page(MPages::skills) : nullptr;
}

void NewVLOMonsterCreatorVC::VLOStatPaneStatsChanged(vlo::VLOStatPane& pane) {
  // The pane's scores replace the whole list, so the pane has to hold the current ones.
  // editScore() and fillOwnPanes() push tempStats into it for that reason.
  tempStats = pane.getStats();
  updateReview();
}

void NewVLOMonsterCreatorVC::VLOStatsCustomEditRequest(vlo::VLOStatPane&, std::int64_t index) {
  editScore(index);
}

// Asks for one score and offers "Next", which calls this method again with the following index.
// With six scores, starting at 2 leads through 3 and 4 to 5, where the alert has a cancel icon
// alone and the chain ends.
void NewVLOMonsterCreatorVC::editScore(std::int64_t index) {
  // The six abilities, strength to charisma ("any" follows them among the cases).
  const auto& abilities = quorin::DnDStats::allCases();
  const std::int64_t last = std::ssize(tempStats) - 1;
  // Both lists are indexed below, so the index has to fit the scores as well as the abilities.
  if (index < 0 || index > last || index >= std::ssize(abilities)) return;
  const std::string ability = abilities[static_cast<std::size_t>(index)].proper();
  const std::int64_t current = tempStats[static_cast<std::size_t>(index)];
  auto& alert = makeAlert<QuorinAlert>(ability, "What is this monster's " + ability + " ability score?",
                                       QuorinAlertType::textfield, QuorinAlertShape::square,
                                       QuorinAlertTheme::light, std::nullopt);
  alert.setTextFieldEntryToNumbers();
  // A score of 0 or less, which includes the unset -1, is not shown as the previous number.
  alert.setTextfieldPreviousNum(current <= 0 ? std::nullopt : std::optional(current));
  alert.setTextfieldNumCompletion(
      refusingNoWholeNumber(alert, {ability + " score", 0, kMostStoredNumber},
                            [self = weak_from_this(), this, index](std::optional<std::int64_t> score) {
                              // The score is stored in a later step and only while the screen is
                              // alive; the weak pointer guards the raw this that the closure uses.
                              laterWhileAlive(self, [this, index, score] {
                                // No score is stored as 0, which problem() accepts, and not as the
                                // -1 that it treats as unset.
                                tempStats[static_cast<std::size_t>(index)] = score.value_or(0);
                                if (auto* stats = paneOf<vlo::VLOStatPane>(MPages::stats))
                                  stats->update(vlo::VLOStatsType::custom, tempStats);
                                updateReview();
                              });
                            }));
  if (index == last) {
    alert.setButton(QuorinAlertButtonStyle::singleIcon, {}, {monsterCreatorCancelIcon()});
  } else {
    alert.setButton(QuorinAlertButtonStyle::singleTextRightIcon, {"Next"}, {monsterCreatorCancelIcon()},
                    [self = weak_from_this(), this, index](QuorinAlertButton button) {
                      // The cancel icon ends up here too and must not open the next ability.
                      if (button != QuorinAlertButton::singleTextRightIconText) return;
                      // Deferred like the score itself, so the next alert is not built from inside
                      // this alert's own button callback.
                      laterWhileAlive(self, [this, index] { editScore(index + 1); });
                    });
  }
  alert.performDismissActions = true;
  alert.showUsing(navigationController());
  alert.startEditing();
}

// Custom race, experience and template.

void NewVLOMonsterCreatorVC::askCustomRace() {
  // The prompt starts with the custom name entered before, if there is one. Its answer may come
  // after the screen has gone, hence the check on the weak pointer before this is used.
  promptCreator(navigationController(), "Custom", "What race do you want your monster to be?",
                tempCustomRace.value_or(""), [self = weak_from_this(), this](const std::string& typed) {
                  if (!self.expired()) setCustomRace(typed);
                });
}

// No text changes nothing, and an empty text is logged and ignored, so isUsingCustomRace is never
// switched on here without a name to go with it.
void NewVLOMonsterCreatorVC::setCustomRace(const std::optional<std::string>& text) {
  if (!text) return;
  if (text->empty()) return platform::foundation::log("race is empty, stay where you are");
  isUsingCustomRace = true;
  tempCustomRace = *text;
  updateReview();
  if (auto* pane = paneOf<vlo::VLOPickerPane>(MPages::race)) {
    // The title of the last row is tempCustomRace, so the component is reloaded after the name is
    // set and before its row is selected.
    pane->picker->reloadComponent(0);
    pane->picker->selectRow(std::ssize(quorin::DnDMonsterRaces::allCases()), 0, true);
  }
}

// Looks the rating up in the experience table. A rating without an entry there keeps the
// experience already entered, and the field is then written with that same number.
void NewVLOMonsterCreatorVC::autofillExperiencePoints() {
  if (const auto experience = quorin::experienceForChallengeRating(tempChallengeRating))
    tempExperiencePoints = *experience;
  updateReview();
  if (auto* pane = paneOf<vlo::VLONumberFieldPane>(MPages::experiencePoints))
    pane->setIntValue(tempExperiencePoints);
}

void NewVLOMonsterCreatorVC::startFromTemplate() {
  // Works in two queued steps: the first switches off touches, the second gathers the monsters and
  // opens the picker. The user therefore cannot press anything while the list is being collected.
  later([this] {
    if (auto* shown = view()) shown->setUserInteractionEnabled(false);
    later([this] { showTemplatePicker(allMonsters()); });
  });
}

void NewVLOMonsterCreatorVC::showTemplatePicker(const std::vector<std::shared_ptr<UVLMonster>>& monsters) {
  // Undoes the switch-off from startFromTemplate(). Without this line the screen would stay deaf
  // to touches after the picker closes.
  view()->setUserInteractionEnabled(true);
  UVLObjectList objects;
  for (const auto& monster : monsters)
    objects.push_back(monster->asObject());
  quorin::VLSearchAlert::present(VLSearchUVLObjectAlert::make(
                                     weak_from_this(), nullptr, objects,
                                     [self = weak_from_this(), this](const UVLObjectPtr& picked) {
                                       // The answer comes later, so the screen may be gone, and a
                                       // null pick means that there is nothing to apply.
                                       if (self.expired() || !picked) return;
                                       applyTemplate(picked->monster);
                                     },
                                     true),
                                 navigationController());
}

// Overwrites the working values with those of the chosen monster. The name, description, source
// and picture are not touched, so what the user entered there remains; a null monster changes
// nothing.
void NewVLOMonsterCreatorVC::applyTemplate(const std::shared_ptr<UVLMonster>& monster) {
  if (!monster) return;
  if (const auto race = quorin::DnDMonsterRaces::actions{}.getMonsterRaceFrom(monster->race())) {
    tempRace = *race;
    tempCustomRace.reset();
    isUsingCustomRace = false;
  } else {
    // A race that is not in the list is kept word for word as the custom race. tempRace takes the
    // first listed race just to hold a valid value, and isUsingCustomRace makes sure that it is
    // not the one shown or saved.
    tempRace = quorin::DnDMonsterRaces::allCases().front();
    tempCustomRace = monster->race();
    isUsingCustomRace = true;
  }
  // Non-null only for a custom monster with its stored record. The rating, armour class,
  // experience, skills and legendary text are read from that record when it exists.
  CustomPMonster* stored = monster->isCustom ? monster->customMonster : nullptr;
  // If the monster has neither a stored record nor a built-in one, these three values stay as they
  // were.
  if (stored != nullptr) {
    tempChallengeRating = stored->challengeRating();
    tempAC = stored->ac();
    tempExperiencePoints = stored->experiencePoints();
  } else if (monster->monster) {
    const auto record = monster->monster->object();
    tempChallengeRating = record.challengeRating();
    tempAC = record.ac();
    tempExperiencePoints = record.experiencePoints();
  }
  sizesWrapper->sizes = monster->sizes();
  tempAlignments = monster->alignments();
  tempACString = monster->armorClassNote();
  // Missing hit points become 0, which counts as given, and not the -1 that would make saving ask
  // for them.
  tempHP = monster->hitPoints().value_or(0);
  tempHPDice = monster->hitDice();
  movementWrapper->takeSpeeds(monster->movementValues());
  tempStats = monster->stats();
  // Skills and the legendary text come from a stored custom monster alone. For others they are
  // emptied, so that nothing from an earlier template is left behind.
  skillsWrapper->skills = stored != nullptr ? toSkills(stored->skills()) : std::vector<quorin::DnDSkills>{};
  tempMonsterTraits = monster->traits();
  tempActions = monster->actions();
  tempLegendaryActions = monster->legendaryActions();
  tempReactions = monster->reactions();
  tempBonusActions = monster->bonusActions();
  tempLegendaryActionsDescription =
      stored != nullptr ? stored->legendaryActionDescription().value_or("") : "";
  tagsWrapper->tags = templateTags(monster->tags());
  // Has to follow the last assignment, since the panes are filled from the working values;
  // problem() in turn reads the number fields.
  reloadAllPanes();
  tellUsingTemplate(monster->name());
}

// Saving.

std::optional<CreatorProblem> NewVLOMonsterCreatorVC::problem() {
  // Returns the first problem found, the base class's own ones before those of a monster, so the
  // user is told of one at a time. No value means that the monster may be saved.
  if (auto refused = CreatorScreenOf::problem()) return refused;
  if (sizesWrapper->sizes.empty())
    return CreatorProblem{"Size", "Please select at least 1 size class for this monster.", "sizes"};
  // Checks the field, because the working value is 0 both for an empty field and for a rating of
  // 0.
  if (!hasNumber(MPages::challengeRating))
    return CreatorProblem{"Challenge Rating", "How about a challenge rating for your new monster?",
                          "challengeRating"};
  // Needs a number in the field and a working value that is not negative, as -1 means not given.
  // Zero is accepted.
  if (!hasNumber(MPages::ac) || tempAC < 0)
    return CreatorProblem{"Armor Class", "How about setting an armor class value for your new monster?",
                          "ac"};
  if (!hasNumber(MPages::hp) || tempHP < 0)
    return CreatorProblem{"Hitpoints", "How about some hitpoints for your new monster?", "hp"};
  // -1 marks a score never set. Its position in tempStats is also its position among the
  // abilities, so a hit at index 2 names the third ability.
  const auto unset = std::ranges::find(tempStats, -1);
  if (unset != tempStats.end()) {
    const std::string ability =
        quorin::DnDStats::allCases()[static_cast<std::size_t>(unset - tempStats.begin())].proper();
    return CreatorProblem{ability, "How about you give your monster a value for their " + ability + " stat?",
                          "stats"};
  }
  return std::nullopt;
}

// Custom monsters come with their stored record and others with null, so a candidate can be told
// apart by more than its name. The list is gathered at once, but the callback runs in a later step
// and not inside this call.
void NewVLOMonsterCreatorVC::fetchNames(std::function<void(std::vector<NameCandidate>)> delivered) {
  std::vector<NameCandidate> names;
  for (const auto& monster : allMonsters())
    names.push_back({monster->name(), monster->isCustom ? monster->customMonster : nullptr});
  later([delivered = std::move(delivered), names = std::move(names)] { delivered(names); });
}

// Copies the working values into one MonsterValues and hands it to mastermind() together with
// writeTarget(). Nothing is checked here; problem() is where incomplete values are refused. A
// value newly added to the screen has to be copied here, or it will not be stored.
platform::foundation::Expected<platform::store::ManagedObject*> NewVLOMonsterCreatorVC::write() {
  MonsterValues values;
  values.name = tempName;
  values.description = tempDescription;
  values.sizes = sizesWrapper->sizes;
  // The custom name counts only when it is both in use and present; otherwise the listed race's
  // name is written, trimmed.
  values.race = isUsingCustomRace && tempCustomRace
                    ? *tempCustomRace
                    : platform::foundation::trimmingWhitespaceAndNewlines(tempRace.proper());
  values.challengeRating = tempChallengeRating;
  values.alignments = tempAlignments;
  values.armorClass = tempAC;
  values.armorClassNote = tempACString;
  values.hitPoints = tempHP;
  values.hitDice = tempHPDice;
  // The targets have a fixed size, so copying stops at the shorter side. Entries without a
  // counterpart keep the value that MonsterValues starts with.
  const std::vector<std::int64_t>& speeds = movementWrapper->movement;
  for (std::size_t index = 0; index < values.speeds.size() && index < speeds.size(); ++index)
    values.speeds[index] = speeds[index];
  for (std::size_t index = 0; index < values.abilityScores.size() && index < tempStats.size(); ++index)
    values.abilityScores[index] = tempStats[index];
  values.experiencePoints = tempExperiencePoints;
  values.skills = skillsWrapper->skills;
  values.traits = tempMonsterTraits;
  values.actions = tempActions;
  values.legendaryActions = tempLegendaryActions;
  values.legendaryActionDescription = tempLegendaryActionsDescription;
  values.reactions = tempReactions;
  values.bonusActions = tempBonusActions;
  // The flag travels with the picture: a picture just loaded from the stored monster leaves it
  // unset, and one the user picked sets it.
  values.pictureChanged = pictureDidChange;
  values.picture = tempImage;
  // A plain pointer: the wrapper goes on owning the source, which has to stay alive until
  // mastermind() returns.
  values.source = sourceWrapper->source.get();
  values.tagNames = tagsWrapper->names();
  auto stored = mastermind(writeTarget(), values);
  // A failed write is passed on as an error and not as a null object.
  if (!stored) return std::move(stored).error();
  platform::store::ManagedObject* object = *stored;
  return object;
}

void NewVLOMonsterCreatorVC::didStore(platform::store::ManagedObject* stored, bool wasEdit) {
  // The parent is held weakly; if it has gone, there is nobody to tell and the stored monster is
  // left as it is.
  auto parent = delegate.lock();
  if (!parent) return;
  // An edit changes a monster the parent already holds: it is told of an update, not of a new one.
  if (wasEdit) return parent->didUpdateChildObject();
  parent->didCreateMonster(UVLMonster{true, std::nullopt, asEntity<CustomPMonster>(stored)}.asObject());
}

// Editing a stored monster.

void NewVLOMonsterCreatorVC::takeRecord(const UVLObject& record) {
  // Sets previous for a custom monster only. That pointer is what marks the session as an edit:
  // loadEdited() reads from it, and viewDidAppear() keeps the keyboard closed because of it.
  if (record.monster && record.monster->isCustom) previous = record.monster->customMonster;
}

// Needs previous to be set, as it is read without a check. Unlike applyTemplate(), it also takes
// over the name, description, source and picture, and the tags as they are.
void NewVLOMonsterCreatorVC::loadEdited() {
  // Wrapped so that sizes, alignments, speeds, traits and actions are read through the same
  // methods that applyTemplate() uses.
  const UVLMonster monster{true, std::nullopt, previous};
  tempName = previous->name().value_or("");
  tempDescription = previous->monsterDescription().value_or("");
  if (const auto race = quorin::DnDMonsterRaces::actions{}.getMonsterRaceFrom(previous->race())) {
    tempRace = *race;
    tempCustomRace = "";
    isUsingCustomRace = false;
  } else {
    tempRace = quorin::DnDMonsterRaces::allCases().front();
    tempCustomRace = previous->race();
    isUsingCustomRace = true;
  }
  tempChallengeRating = previous->challengeRating();
  sizesWrapper->sizes = monster.sizes();
  tempAlignments = monster.alignments();
  tempAC = previous->ac();
  tempACString = previous->armorClassNote().value_or("");
  tempHP = previous->hp();
  tempExperiencePoints = previous->experiencePoints();
  tempLegendaryActionsDescription = previous->legendaryActionDescription().value_or("");
  // Dice are replaced only if the stored monster has some; otherwise tempHPDice is left alone.
  if (auto dice = monster.hitDice()) tempHPDice = std::move(dice);
  sourceWrapper->source = getSourceFrom(previous->source());
  movementWrapper->takeSpeeds(monster.movementValues());
  tagsWrapper->tags = monster.tags();
  tempStats = monster.stats();
  skillsWrapper->skills = toSkills(previous->skills());
  tempMonsterTraits = monster.traits();
  tempActions = monster.actions();
  tempLegendaryActions = monster.legendaryActions();
  tempReactions = monster.reactions();
  tempBonusActions = monster.bonusActions();
  loadPicture(std::make_shared<UVLMonster>(monster),
              [self = weak_from_this(), this](const std::optional<platform::graphics::Image>& image,
                                              const std::shared_ptr<UVLMonster>&) {
                // The picture may arrive after the screen has gone. It goes through setPicture(),
                // which leaves pictureDidChange alone, so merely loading a picture does not count
                // as a change by the user.
                if (self.expired()) return;
                setPicture(image);
                updateReview();
              });
}

// Kept state.

std::vector<KeptField> NewVLOMonsterCreatorVC::keptFields() {
  // Each entry pairs a key with a way to write the value and a way to read it back. The key and
  // the written form have to stay the same on both sides, or a kept session loses that value.
  // Reading mostly leaves the working value alone when nothing usable was kept.
  return {
      keptNumber("experiencePoints", tempExperiencePoints),
      keptNumber("armorClass", tempAC),
      keptNumber("hitpoints", tempHP),
      keptDecimal("challengeRating", tempChallengeRating),
      keptValue(
          "race",
          [this](KeyedCoder& coder, const std::string& key) { coder.encodeString(key, tempRace.proper()); },
          [this](const KeyedCoder& coder, const std::string& key) {
            // A name that is not among the races leaves tempRace unchanged.
            if (const auto race =
                    quorin::DnDMonsterRaces::actions{}.getMonsterRaceFrom(coder.decodeString(key)))
              tempRace = *race;
          }),
      keptValue(
          "armorClassString",
          [this](KeyedCoder& coder, const std::string& key) { coder.encodeString(key, tempACString); },
          [this](const KeyedCoder& coder, const std::string& key) {
            if (auto note = coder.decodeString(key)) tempACString = std::move(*note);
          }),
      keptValue(
          "customRace",
          [this](KeyedCoder& coder, const std::string& key) {
            // Having no custom race is written as an empty text, and reading skips an empty text,
            // so "none" comes back as none.
            coder.encodeString(key, tempCustomRace.value_or(""));
          },
          [this](const KeyedCoder& coder, const std::string& key) {
            if (auto custom = coder.decodeString(key); custom && !custom->empty())
              tempCustomRace = std::move(*custom);
          }),
      // Beside what the coder object holds: the custom race's use, the legendary text and the picture.
      keptValue(
          "usingCustomRace",
          [this](KeyedCoder& coder, const std::string& key) { coder.encodeBool(key, isUsingCustomRace); },
          [this](const KeyedCoder& coder, const std::string& key) {
            // Reads tempCustomRace, so this entry has to stay after "customRace". The flag is
            // dropped when no name was restored, which avoids a custom race without a name.
            isUsingCustomRace = coder.decodeBool(key) && tempCustomRace.has_value();
          }),
      keptValue(
          "legendaryActionsDescription",
          [this](KeyedCoder& coder, const std::string& key) {
            coder.encodeString(key, tempLegendaryActionsDescription);
          },
          [this](const KeyedCoder& coder, const std::string& key) {
            if (auto text = coder.decodeString(key)) tempLegendaryActionsDescription = std::move(*text);
          }),
      keptValue(
          "picture",
          [this](KeyedCoder& coder, const std::string& key) {
            // Nothing is written under the key when there is no picture or it gives no PNG data;
            // reading then finds no data and keeps tempImage as it is.
            if (tempImage)
              if (auto png = tempImage->pngData()) coder.encodeData(key, std::move(*png));
          },
          [this](const KeyedCoder& coder, const std::string& key) {
            // Data that cannot be turned into an image is ignored as well.
            if (const auto png = coder.decodeData(key))
              if (auto image = platform::graphics::Image::fromData(*png)) tempImage = std::move(*image);
          }),
      keptFlag("pictureDidChange", pictureDidChange),
      keptValue(
          "coder_object",
          [this](KeyedCoder& coder, const std::string& key) {
            // Gathers the values that are lists, along with the hit dice, into one record.
            // Alignments and sizes are written as names and looked up again on reading.
            CreateMonsterCoderObject record;
            for (const quorin::DnDAlignment alignment : tempAlignments)
              record.alignments.push_back(alignment.proper());
            record.sizes = monsterSizeNames(sizesWrapper->sizes);
            record.stats = tempStats;
            record.movement = movementWrapper->movement;
            record.skills = DnDImportSkills::fromSkills(skillsWrapper->skills);
            record.traits = traitRecords(tempMonsterTraits);
            record.actions = actionRecords(tempActions, "action");
            record.legendaryActions = actionRecords(tempLegendaryActions, "legendaryAction");
            record.reactions = actionRecords(tempReactions, "reaction");
            record.bonusActions = actionRecords(tempBonusActions, "bonusActions");
            record.hpDice = tempHPDice;
            coder.encodeData(key, encodeCreateMonsterCoderObject(record));
          },
          [this](const KeyedCoder& coder, const std::string& key) {
            const auto data = coder.decodeData(key);
            if (!data) return;
            auto record = parseCreateMonsterCoderObject(*data);
            // A record that cannot be parsed is logged and dropped before any list is cleared, so
            // a failed restore does not leave the values half replaced.
            if (!record)
              return platform::foundation::log("parseCreateMonsterCoderObject : " + record.error().message);
            // The old choices are cleared, then names that are still recognised are added; an
            // unknown name is skipped without stopping the rest.
            tempAlignments.clear();
            for (const std::string& name : record->alignments)
              if (const auto alignment = quorin::DnDAlignment::actions{}.getAlignmentFrom(name))
                tempAlignments.push_back(*alignment);
            sizesWrapper->sizes.clear();
            for (const std::string& name : record->sizes)
              if (const auto size = quorin::DnDSizes::actions{}.getSizeFrom(name))
                sizesWrapper->sizes.push_back(*size);
            tempStats = monsterSixOr(record->stats, tempStats);
            movementWrapper->movement = monsterSixOr(record->movement, movementWrapper->movement);
            skillsWrapper->skills = record->skills.toSkills();
            tempMonsterTraits = monsterTraitsOf(record->traits);
            tempActions = DnDImportCustomMonsterAction::toMonsterActions(record->actions);
            tempLegendaryActions = DnDImportCustomMonsterAction::toMonsterActions(record->legendaryActions);
            tempBonusActions = DnDImportCustomMonsterAction::toMonsterActions(record->bonusActions);
            tempReactions = DnDImportCustomMonsterAction::toMonsterActions(record->reactions);
            // Taken as it stands, so a record without dice removes any that were set before.
            tempHPDice = record->hpDice;
          }),
  };
}

// The picture.

void NewVLOMonsterCreatorVC::VLOImageButtonPanePressed(vlo::VLOImageButtonPane&, std::int64_t) {
  askImageSource();
}

void NewVLOMonsterCreatorVC::askImageSource() {
  askCreator(navigationController(), "Monster Image", "Where do you want to get your image from?", "Library",
             "Camera", [self = weak_from_this(), this](QuorinAlertButton button) {
               if (self.expired()) return;
               // The left button is "Library" and the right one "Camera", in the order of the
               // titles above. Any other button, such as cancel, matches neither and picks
               // nothing.
               if (button == QuorinAlertButton::doubleTextLeft)
                 pickImage(platform::services::ImagePickerSource::photoLibrary);
               if (button == QuorinAlertButton::doubleTextRight)
                 pickImage(platform::services::ImagePickerSource::camera);
             });
}

void NewVLOMonsterCreatorVC::pickImage(platform::services::ImagePickerSource source) {
  pickCreatorImage(*this, source, [this](const platform::graphics::Image& image) {
    // The image is taken only while the picture page has its pane; otherwise the working picture
    // and the change flag both stay as they were.
    auto* pane = paneOf<vlo::VLOImageButtonPane>(MPages::picture);
    if (pane == nullptr) return;
    pane->set(image);
    tempImage = image;
    // Tells write() that the picture is new. It is set here, where the user picks an image, and
    // not in setPicture().
    pictureDidChange = true;
    updateReview();
  });
}

// Sets the working picture and the pane together without marking a change. No image is passed on
// to the pane too, unlike in fillOwnPanes(), which skips the pane in that case.
void NewVLOMonsterCreatorVC::setPicture(const std::optional<platform::graphics::Image>& image) {
  tempImage = image;
  if (auto* pane = paneOf<vlo::VLOImageButtonPane>(MPages::picture)) pane->set(image);
}

} // namespace velmora
