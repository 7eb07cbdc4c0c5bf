/*
 * Drives a table whose first section is a banner, whose middle sections follow pageOrder and whose
 * last is an empty spacer; optionOf turns a section number into one of the middle ones, and the
 * table callbacks build on it. The reload methods fill the object lists and, beside them, row
 * texts at the same indices, which the cells then read. Taps go through selectItem, which stores a
 * target in a member before it starts a segue, and prepare hands that target to the next screen.
 * session and campaign have to be set before the view loads, because the colours are taken from
 * the session once in viewDidLoad. Changes to the session's characters are committed through a
 * StoreEdit first, and the list is read again only when that succeeded.
 */
#include "app/campaigns/session/session_menu_vc.h"

#include "alert/quorin_alert.h"
#include "app/campaigns/encounters/encounter_builder.h"
#include "app/campaigns/encounters/encounter_runner.h"
#include "app/campaigns/journal/vl_search_journal_alert.h"
#include "app/campaigns/notes/session_notes_vc.h"
#include "app/store/read_failure_watch.h"
#include "app/store/store_edit.h"
#include "app/ui/calculator_receiver.h"
#include "app/ui/campaign_map_receiver.h"
#include "app/ui/campaign_receiver.h"
#include "app/ui/character_editor_receiver.h"
#include "app/ui/characters/character_card_actions.h"
#include "app/ui/orientation_lock.h"
#include "app/ui/read_failure_notice.h"
#include "app/ui/screen_colors.h"
#include "app/ui/session_receiver.h"
#include "framework/kit/edge_pinning.h"
#include "framework/kit/gradient_operations.h"
#include "framework/kit/navigation_bar_appearance.h"
#include "framework/look/du_di_vozar.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/support/text_helpers.h"
#include "framework/utility/quorin.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"
#include "platform/ui/accessibility.h"
#include "platform/ui/bar_button_item.h"
#include "platform/ui/device.h"
#include "platform/ui/font_library.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/segue.h"

#include <algorithm>

namespace velmora {

namespace {

using platform::foundation::log;
using platform::graphics::Color;
using quorin::ZiVUzeri;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButtonStyle;
using quorin_alert::QuorinAlertShape;
using Option = SessionMenuTableOptions;

// Reuse identifier of the blank cell in the last section; viewDidLoad registers it and
// cellForRowAt dequeues it, so both have to use this constant.
constexpr const char* kSessionMenuSpacer = "spacer";
// Share of the screen height given to the banner and also to the spacer below the sections, as
// heightForRowAt treats both alike.
constexpr double kBannerShare = 0.4;

// The mode is asked on each call, so a cell configured later follows a change between dark and
// light, while colours set in viewDidLoad stay as they were taken then.
Color background() {
  return screen_colors::isDark() ? screen_colors::kDarkSurface : Color::white();
}

Color tint() {
  return screen_colors::isDark() ? Color::white() : Color::black();
}

// The darker shade comes first and the plain colour second; SessionCell::setColors gets its front
// and backer pairs in this order.
std::array<Color, 2> pairOf(Color color) {
  return {color.darkened(20), color};
}

struct SectionRow {
  Option option;
  const char* title;
};
// Needs one entry for each option, since titleOf looks titles up here. The order on screen comes
// from pageOrder, not from this table.
constexpr std::array<SectionRow, 4> kSections{{
    {Option::characters, "Characters"},
    {Option::notes, "Notes"},
    {Option::encounters, "Encounters"},
    {Option::maps, "Maps"},
}};

// Dereferences the search result without comparing it to the end, so a new option must be added to
// kSections before a header can be drawn for it.
const char* titleOf(Option option) {
  return std::ranges::find(kSections, option, &SectionRow::option)->title;
}

// Label and placeholder text of the note rows, in row order: row 1 shows entry 0, "Before".
// itemCount takes the number of note rows from here, while selectItem maps the tapped row through
// noteTypeOfRow, so the two orders have to agree.
const std::array<std::pair<const char*, const char*>, 3> kSessionMenuNotes{{
    {"Before", "Preparation notes for this session..."},
    {"During", "Fact and event tracking..."},
    {"After", "Things to remember for next time..."},
}};

// One button of the bottom bar. template_ chooses between the template and the plain form of the
// icon; an empty segue means the button's handler decides by index what to open.
struct SessionMenuAction {
  const char* title;
  ZiVUzeri icon;
  bool template_;
  std::optional<DnDSegue> segue;
};
// A button's position here is the index its completion receives, so moving an entry also moves
// what a tap on that index does.
const std::array<SessionMenuAction, 6> kSessionMenuActions{{
    {"🗺 DM Screen", ZiVUzeri::fourSquare, true, DnDSegue::toScreenFromSession},
    {"📚 Compendium", ZiVUzeri::bookshelf, true, DnDSegue::toCompendiumFromSession},
    {"⚔️ Initiative Tracker", ZiVUzeri::fighter, true, DnDSegue::toInitiativeTrackerFromSession},
    {"🧮 Calculator", ZiVUzeri::paddedDice, false, DnDSegue::toCalculatorFromSession},
    {"📓 Notes", ZiVUzeri::pencil, true, std::nullopt},
    {"⚙️ Settings", ZiVUzeri::settings, true, std::nullopt},
}};
// Index of the Notes entry in kSessionMenuActions. It must move with that entry, because the
// button handler tells Notes from Settings by this number alone.
constexpr std::int64_t kSessionMenuNotesAction = 4;

// Builds the detail text of a character row, with one part such as "LVL 3 Wizard" for each class.
// A class without a name reads "error", and a character without classes gives an empty list to
// join.
std::string classesOf(const CampaignCharacter& character) {
  std::vector<std::string> classes;
  for (const CampaignCharacterClass* entry : character.multiclasses())
    classes.push_back("LVL " + std::to_string(entry->level()) + " " + entry->name().value_or("error"));
  return quorin::joinedWithCommas(classes);
}

} // namespace

// The parts are added to the content view, which keeps them; the members are plain pointers for
// later access. Text, arrow image and the visibility of the bottom line are left to headerCell,
// which sets them each time the cell is dequeued.
SessionHeaderCell::SessionHeaderCell(std::string reuseIdentifier)
    : TableViewCell(std::move(reuseIdentifier)) {
  platform::ui::View& content = *contentView();
  itemTitle = &content.add<platform::ui::Label>();
  itemTitle->setFont(platform::ui::FontLibrary::font("Montserrat-SemiBold", 17));
  itemTitle->setTextColor(screen_colors::kAppPurple);
  expandArrow = &content.add<platform::ui::ImageView>();
  topBar = &content.add<platform::ui::View>();
  bottomBar = &content.add<platform::ui::View>();
  for (platform::ui::View* bar : {topBar, bottomBar})
    bar->setBackgroundColor(screen_colors::kAppPurple);
  // Automatic constraints made from the frames would conflict with the explicit ones below, so
  // they are turned off for each part first.
  for (platform::ui::View* part :
       std::initializer_list<platform::ui::View*>{itemTitle, expandArrow, topBar, bottomBar})
    part->setTranslatesAutoresizingMaskIntoConstraints(false);
  platform::ui::LayoutConstraint::activate({
      itemTitle->leadingAnchor().constraintEqualTo(content.leadingAnchor(), 16),
      itemTitle->centerYAnchor().constraintEqualTo(content.centerYAnchor()),
      expandArrow->trailingAnchor().constraintEqualTo(content.trailingAnchor(), -16),
      expandArrow->centerYAnchor().constraintEqualTo(content.centerYAnchor()),
      expandArrow->widthAnchor().constraintEqualToConstant(20),
      expandArrow->heightAnchor().constraintEqualToConstant(20),
      topBar->topAnchor().constraintEqualTo(content.topAnchor()),
      topBar->leadingAnchor().constraintEqualTo(content.leadingAnchor()),
      topBar->trailingAnchor().constraintEqualTo(content.trailingAnchor()),
      topBar->heightAnchor().constraintEqualToConstant(1),
      bottomBar->bottomAnchor().constraintEqualTo(content.bottomAnchor()),
      bottomBar->leadingAnchor().constraintEqualTo(content.leadingAnchor()),
      bottomBar->trailingAnchor().constraintEqualTo(content.trailingAnchor()),
      bottomBar->heightAnchor().constraintEqualToConstant(1),
  });
}

// Builds the screen once. Both subviews have to exist before the constraints, as the table's
// bottom edge is tied to the top of the action bar.
void SessionMenuVC::viewDidLoad() {
  ScreenController::viewDidLoad();
  view()->setBackgroundColor(background());
  tableView = &view()->add<platform::ui::TableView>();
  actionStack = &view()->add<quorin::VLBottomButtonsView>();
  platform::ui::View& root = *view();
  for (platform::ui::View* part : std::initializer_list<platform::ui::View*>{tableView, actionStack})
    part->setTranslatesAutoresizingMaskIntoConstraints(false);
  platform::ui::LayoutConstraint::activate({
      tableView->topAnchor().constraintEqualTo(root.topAnchor()),
      tableView->leadingAnchor().constraintEqualTo(root.leadingAnchor()),
      tableView->trailingAnchor().constraintEqualTo(root.trailingAnchor()),
      tableView->bottomAnchor().constraintEqualTo(actionStack->topAnchor()),
      actionStack->leadingAnchor().constraintEqualTo(root.leadingAnchor()),
      actionStack->trailingAnchor().constraintEqualTo(root.trailingAnchor()),
      actionStack->bottomAnchor().constraintEqualTo(root.bottomAnchor()),
      actionStack->heightAnchor().constraintEqualToConstant(kBarHeight),
  });
  setUpActionStack();
  // Each identifier that cellForRowAt and its helpers dequeue is registered here, before the table
  // gets its data source and can ask for cells.
  tableView->registerClass<CampaignBannerCell>(CampaignBannerCell::kReuseIdentifier);
  tableView->registerClass<SessionHeaderCell>(SessionHeaderCell::kReuseIdentifier);
  tableView->registerClass<SessionCell>(SessionCell::kReuseIdentifier);
  tableView->registerClass<SessionAddCell>(SessionAddCell::kReuseIdentifier);
  tableView->registerClass<platform::ui::TableViewCell>(kSessionMenuSpacer);
  tableView->setBackgroundColor(Color::clear());
  tableView->setDataSource(this);
  tableView->setDelegate(this);
  setUpRowColors();
  // weak_from_this needs this screen to be owned by a shared_ptr by now. The builder is made
  // before the runner, because the runner receives it as an argument.
  const SessionScreenRef self(*this, weak_from_this());
  encounterBuilder = std::make_shared<EncounterBuilder>(self);
  encounterRunner = std::make_shared<EncounterRunner>(self, encounterBuilder);
  // The handler is empty because nothing needs doing on the way back: viewWillAppear reloads the
  // lists when the screen is shown again.
  addUnwindAction(std::string(segue::unwindToSession.name), [](platform::ui::Segue&) {});
  setUpNavigationBar();
}

void SessionMenuVC::viewDidAppear(bool animated) {
  ScreenController::viewDidAppear(animated);
  setOrientationLock(portraitExceptOnIPad());
}

// Lifts the lock to all orientations rather than to whatever was set before viewDidAppear, so no
// earlier value is remembered.
void SessionMenuVC::viewDidDisappear(bool animated) {
  ScreenController::viewDidDisappear(animated);
  setOrientationLock(platform::ui::InterfaceOrientationMask::all());
}

// Reads the lists on each appearance, so edits made on a screen opened from here show up on
// return. The bar is styled in a deferred call, which looks the navigation controller up only when
// it runs and does nothing without one.
void SessionMenuVC::viewWillAppear(bool animated) {
  ScreenController::viewWillAppear(animated);
  later([this] {
    if (platform::ui::NavigationController* navigation = navigationController())
      quorin::setAppearance(navigation->navigationBar(), Color::clear(), screen_colors::kAppPurple);
  });
  reloadLists();
}

// Passes on the members that the caller filled just before performSegue: targetMap,
// targetCharacter or targetNote. A null targetCharacter asks the editor for a new character.
// Segues without a branch here, such as the one to the compendium, go out with nothing handed
// over.
void SessionMenuVC::prepare(platform::ui::Segue& transition, const std::any& sender) {
  ScreenController::prepare(transition, sender);
  if (transition.is(segue::toCalculatorFromSession)) {
    transition.destinationAs<CalculatorReceiver>().openFrom(DnDLocation::session);
    return;
  }
  if (transition.is(segue::toInitiativeTrackerFromSession))
    return transition.destinationAs<SessionReceiver>().receive(session, campaign);
  if (transition.is(segue::toScreenFromSession)) {
    transition.destinationAs<CampaignReceiver>().receive(campaign);
    // Tells the DM screen which place it was opened from; the calculator gets the same value
    // through openFrom.
    transition.destinationAs<ScreenController<platform::ui::ViewController>>().conductor =
        DnDLocation::session;
    return;
  }
  if (transition.is(segue::toMapFromSession))
    return transition.destinationAs<CampaignMapReceiver>().receive(targetMap);
  if (transition.is(segue::toCreateCampaignCharacterFromSession))
    return transition.destinationAs<CharacterEditorReceiver>().receive(targetCharacter, campaign, session,
                                                                       false);
  if (!transition.is(segue::toSessionNotesFromSession)) return;
  auto& destination = transition.destinationAs<SessionNotesVC>();
  destination.session = session;
  destination.noteType = targetNote;
}

// Treats the three lists as one unit: if any read fails, all three go back to their previous
// contents, even those that were read without trouble. Otherwise an old notice is cleared and the
// table is redrawn.
void SessionMenuVC::reloadLists() {
  // The copies have to be taken before the reload calls, since those overwrite the members even
  // when a read fails.
  const std::vector<CampaignCharacter*> lastCharacters = characters;
  const std::vector<CustomPEncounter*> lastEncounters = encounters;
  const std::vector<CampaignMap*> lastMaps = maps;
  // Created ahead of the three reads so that it is in place while they run; sawFailure is asked
  // only after the last of them.
  const ReadFailureWatch watch;
  reloadCharacters();
  reloadEncounters();
  reloadMaps();
  if (!watch.sawFailure()) {
    clearReadFailureNotice(*tableView);
    return tableView->reloadData();
  }
  log("error reading the session's lists");
  // Objects deleted since the last good read are dropped from the restored lists, so no row is
  // left that would open one of them.
  const auto deleted = [](const auto* object) { return object->isDeleted(); };
  characters = lastCharacters;
  std::erase_if(characters, deleted);
  encounters = lastEncounters;
  std::erase_if(encounters, deleted);
  maps = lastMaps;
  std::erase_if(maps, deleted);
  // The row texts were overwritten by the failed reload as well. They are built again from the
  // restored lists, because itemCell uses one index for both the texts and the objects.
  readCharacterRows();
  readEncounterRows();
  readMapRows();
  showReadFailureNotice(*tableView, kListsReadFailureText);
  tableView->reloadData();
}

// Refreshes the list and its texts but not the table. A caller must follow with reloadData, or the
// table's row count no longer matches what numberOfRowsInSection reports.
void SessionMenuVC::reloadCharacters() {
  characters = session != nullptr ? session->characters() : std::vector<CampaignCharacter*>{};
  readCharacterRows();
}

// Keeps characterRows_ parallel to characters, one entry per object in the same order; the
// encounter and map versions hold to the same rule.
void SessionMenuVC::readCharacterRows() {
  characterRows_.clear();
  for (const CampaignCharacter* character : characters)
    characterRows_.push_back({character->name().value_or("error"), classesOf(*character)});
}

// Sorted by name, with the stable sort keeping the store's order for equal names. A nameless
// encounter sorts as an empty string and so comes first, although its row reads "error".
void SessionMenuVC::reloadEncounters() {
  encounters = session != nullptr ? session->encounters() : std::vector<CustomPEncounter*>{};
  std::ranges::stable_sort(encounters, {},
                           [](const CustomPEncounter* encounter) { return encounter->name().value_or(""); });
  readEncounterRows();
}

void SessionMenuVC::readEncounterRows() {
  encounterRows_.clear();
  for (const CustomPEncounter* encounter : encounters)
    encounterRows_.push_back({encounter->name().value_or("error"),
                              std::to_string(encounter->participants().size()) + " participant(s)"});
}

// Maps come from the campaign and not from the session, so the same maps are listed for each
// session of a campaign.
void SessionMenuVC::reloadMaps() {
  maps = campaign != nullptr ? campaign->maps() : std::vector<CampaignMap*>{};
  readMapRows();
}

// A map has no text of its own here: title and description are those of its parent picture.
// Without a parent the row still appears, titled "ERROR" with an empty detail, so the indices stay
// in step with maps.
void SessionMenuVC::readMapRows() {
  mapRows_.clear();
  for (const CampaignMap* map : maps) {
    const CDMSScrollableImage* parent = map->parent();
    mapRows_.push_back({parent != nullptr ? parent->name().value_or("ERROR") : "ERROR",
                        parent != nullptr ? parent->imageDescription().value_or("") : ""});
  }
}

// The add button opens the campaign's character list through showCharacters; adding a character to
// this session is done from the add row of the Characters section instead.
void SessionMenuVC::setUpNavigationBar() {
  auto menu = std::make_shared<platform::ui::BarButtonItem>(
      ZiVUzeri(ZiVUzeri::more).template_(), platform::ui::BarButtonItem::Style::plain,
      [this](platform::ui::BarButtonItem&) { showMenu(); });
  auto add = std::make_shared<platform::ui::BarButtonItem>(
      ZiVUzeri(ZiVUzeri::add).template_(), platform::ui::BarButtonItem::Style::plain,
      [this](platform::ui::BarButtonItem&) { showCharacters(); });
  for (const auto& item : {menu, add})
    item->setTintColor(screen_colors::kAppPurple);
  navigationItem().setRightBarButtonItems({menu, add});
}

// Rows take these two colours in turn, so two equal session colours are split into a darker and a
// lighter shade to keep neighbours apart. Without a session color1 stays empty and itemCell falls
// back to the background colour.
void SessionMenuVC::setUpRowColors() {
  if (session == nullptr) return log("failed to cast session");
  const Color c1 = quorin::DuDIvozar::actions().colorFrom(session->color1());
  const Color c2 = quorin::DuDIvozar::actions().colorFrom(session->color2());
  color1 = c1 == c2 ? std::vector<Color>{c2.darkened(20), c1.lightened(20)} : std::vector<Color>{c1, c2};
}

// Without a session both colours come from index 0, so the bar is still built. The gradient behind
// the whole view runs from the second colour to the first, the reverse of the order given to the
// bar's backer.
void SessionMenuVC::setUpActionStack() {
  const Color c1 = quorin::DuDIvozar::actions().colorFrom(session != nullptr ? session->color1() : 0);
  const Color c2 = quorin::DuDIvozar::actions().colorFrom(session != nullptr ? session->color2() : 0);
  quorin::addGradient(*view(), std::vector<Color>{c2, c1});
  std::vector<platform::graphics::Image> icons;
  for (const SessionMenuAction& action : kSessionMenuActions)
    icons.push_back(action.template_ ? action.icon.template_() : action.icon.icon());
  actionStack->setButtonHeight(kRowHeight);
  actionStack->setButtonTintColor(tint());
  actionStack->setButtonsFor(icons, std::vector<Color>(kSessionMenuActions.size(), background()));
  actionStack->setBacker(c1, c2);
  for (std::size_t index = 0; index < kSessionMenuActions.size(); ++index)
    actionStack->setTitleFor(static_cast<std::int64_t>(index), kSessionMenuActions[index].title);
  // The handler holds the screen weakly, so the bar inside the view does not keep its own screen
  // alive, and an expired screen or an index outside the table is ignored.
  actionStack->setButtonCompletion([self = weak_from_this(), this](std::int64_t index) {
    if (self.expired() || index < 0 || index >= std::ssize(kSessionMenuActions)) return;
    const SessionMenuAction& action = kSessionMenuActions[static_cast<std::size_t>(index)];
    if (action.segue) return performDeclaredSegue(*action.segue);
    // Only Notes and Settings get this far, as the others have a segue. With index 5, Settings
    // opens the session menu; with index 4, Notes opens the journal search, or does nothing when
    // there is no campaign.
    if (index != kSessionMenuNotesAction) return showMenu();
    if (campaign != nullptr) quorin::VLSearchAlert::present(VLSearchJournalAlert::make(*campaign));
  });
}

// Section 0 is the banner, sections 1 to 4 map to pageOrder[0] to pageOrder[3], and section 5 is
// the spacer. Encounters, at pageOrder[2], is therefore section 3. Banner and spacer both give
// nullopt, so callers that treat them differently test for section 0 first.
std::optional<Option> SessionMenuVC::optionOf(std::int64_t section) const {
  if (section < 1 || section > std::ssize(pageOrder)) return std::nullopt;
  return pageOrder[static_cast<std::size_t>(section - 1)];
}

// Counts the rows under a header, without the header itself. The extra one is the add row at the
// end, which Notes lacks: three characters give 4, while notes stay at 3.
std::int64_t SessionMenuVC::itemCount(Option option) const {
  switch (option) {
  case Option::characters:
    return std::ssize(characters) + 1;
  case Option::notes:
    return std::ssize(kSessionMenuNotes);
  case Option::encounters:
    return std::ssize(encounters) + 1;
  case Option::maps:
    return std::ssize(maps) + 1;
  }
  platform::foundation::unreachable("a section without rows");
}

std::int64_t SessionMenuVC::numberOfSections(platform::ui::TableView&) {
  return std::ssize(pageOrder) + 2;
}

// The header row is there even when the section is closed. An open Characters section with three
// characters has 1 + 4 = 5 rows, a closed one has 1.
std::int64_t SessionMenuVC::numberOfRowsInSection(platform::ui::TableView&, std::int64_t section) {
  const auto option = optionOf(section);
  if (!option) return 1;
  return isExpanded[static_cast<std::size_t>(section - 1)] ? 1 + itemCount(*option) : 1;
}

// Cells are reused, so each branch sets again the texts, colours and visibility it depends on. The
// banner is tested before optionOf, which would not tell it from the spacer.
platform::ui::TableViewCell* SessionMenuVC::cellForRowAt(platform::ui::TableView& table,
                                                         platform::ui::IndexPath indexPath) {
  if (indexPath.section == 0) {
    auto& banner = table.dequeue<CampaignBannerCell>(CampaignBannerCell::kReuseIdentifier, indexPath);
    banner.setBackgroundColor(Color::clear());
    banner.mainLabel->setText("Session " + std::to_string(session != nullptr ? session->num() : 0));
    banner.subLabel->setText(session != nullptr ? session->name().value_or("Error") : "Error");
    for (platform::ui::Label* label : {banner.mainLabel, banner.subLabel})
      label->setTextColor(tint());
    banner.icon->setHidden(true);
    banner.smallIcon->setHidden(true);
    return &banner;
  }
  if (!optionOf(indexPath.section)) {
    auto& spacer = table.dequeue<platform::ui::TableViewCell>(kSessionMenuSpacer, indexPath);
    spacer.setSelectionStyle(platform::ui::TableViewCell::SelectionStyle::none);
    spacer.setBackgroundColor(background());
    // Room below the rows, nothing to read.
    platform::ui::setAccessibility(spacer, {.hidden = true});
    return &spacer;
  }
  if (indexPath.row == 0) return headerCell(table, indexPath);
  return itemCell(table, indexPath);
}

platform::ui::TableViewCell* SessionMenuVC::headerCell(platform::ui::TableView& table,
                                                       platform::ui::IndexPath indexPath) {
  auto& header = table.dequeue<SessionHeaderCell>(SessionHeaderCell::kReuseIdentifier, indexPath);
  header.setBackgroundColor(background());
  header.itemTitle->setText(titleOf(*optionOf(indexPath.section)));
  // Each header draws its own top line, which also closes off the section above. Only the last
  // one, section 4, needs a bottom line as well.
  header.bottomBar->setHidden(indexPath.section != std::ssize(pageOrder));
  const bool open = isExpanded[static_cast<std::size_t>(indexPath.section - 1)];
  header.expandArrow->setImage(ZiVUzeri(open ? ZiVUzeri::downChevron : ZiVUzeri::rightChevron).template_());
  header.expandArrow->setTintColor(tint());
  header.expandArrow->setHidden(false);
  return &header;
}

// Expects a row of 1 or more in one of the middle sections, since row 0 went to headerCell. Row r
// shows entry r - 1 of its list.
platform::ui::TableViewCell* SessionMenuVC::itemCell(platform::ui::TableView& table,
                                                     platform::ui::IndexPath indexPath) {
  const Option option = *optionOf(indexPath.section);
  const std::int64_t row = indexPath.row;
  // The last row of a section other than Notes is the add row: with three characters, rows 1 to 3
  // are characters and row 4 adds one. It must be caught before the lists are indexed, as index 3
  // would lie past their end.
  if (option != Option::notes && row == itemCount(option))
    return &table.dequeue<SessionAddCell>(SessionAddCell::kReuseIdentifier, indexPath);
  auto& cell = table.dequeue<SessionCell>(SessionCell::kReuseIdentifier, indexPath);
  cell.setBackgroundColor(background());
  cell.sessionName->setTextColor(tint());
  const auto index = static_cast<std::size_t>(row - 1);
  std::array<Color, 2> front{};
  // The backer takes the colours of the row above, so each row seems to lie on its predecessor.
  // The first row has only the header above it and keeps the background pair.
  std::array<Color, 2> backer = pairOf(background());
  if (option == Option::notes) {
    cell.sessionNumber->setText(kSessionMenuNotes[index].first);
    cell.sessionName->setText(kSessionMenuNotes[index].second);
  } else {
    const std::vector<RowText>& texts = option == Option::characters   ? characterRows_
                                        : option == Option::encounters ? encounterRows_
                                                                       : mapRows_;
    cell.sessionNumber->setText(texts[index].title);
    cell.sessionName->setText(texts[index].detail);
  }
  if (option == Option::characters) {
    front = pairOf(quorin::DuDIvozar::actions().colorFrom(characters[index]->colorIndex()));
    if (row >= 2)
      backer = pairOf(quorin::DuDIvozar::actions().colorFrom(characters[index - 1]->colorIndex()));
  } else {
    // Missing colours are filled in before use: an empty color1 gives the background for both, and
    // a single colour serves as both.
    const Color a = color1.empty() ? background() : color1[0];
    const Color b = color1.size() < 2 ? a : color1[1];
    // Row 1 has b in front; row 2 has a in front of b; row 3 has b in front of a, and so on. The
    // backer thus matches the front of the row before.
    const bool useA = row >= 2 && (row - 1) % 2 != 0;
    front = pairOf(useA ? a : b);
    if (row >= 2) backer = pairOf(useA ? b : a);
  }
  cell.setColors(front, backer);
  return &cell;
}

// Headers, items and add rows share one fixed height. Banner and spacer scale with the screen: on
// one 800 points high, each takes 320.
std::optional<double> SessionMenuVC::heightForRowAt(platform::ui::TableView&,
                                                    platform::ui::IndexPath indexPath) {
  if (optionOf(indexPath.section)) return kRowHeight;
  return kBannerShare * platform::ui::Device::current().screenBounds().height();
}

// Animates the rows of one section instead of reloading the table. Banner and spacer have no
// option and are ignored.
void SessionMenuVC::toggleSection(std::int64_t section) {
  const auto option = optionOf(section);
  if (!option) return;
  bool& open = isExpanded[static_cast<std::size_t>(section - 1)];
  std::vector<platform::ui::IndexPath> rows;
  for (std::int64_t row = 1; row <= itemCount(*option); ++row)
    rows.push_back({.section = section, .row = row});
  // The flag has to change before the table update, because the table compares
  // numberOfRowsInSection with the inserted or deleted rows. Opening Characters with three entries
  // inserts rows 1 to 4, and the count must then go from 1 to 5. A header that is off screen
  // yields no cell here and gets its arrow from headerCell when it is next dequeued.
  open = !open;
  // Only the section's rows come or go; the header cell on screen turns its arrow in place.
  if (auto* header = dynamic_cast<SessionHeaderCell*>(tableView->cellForRow({.section = section, .row = 0})))
    header->expandArrow->setImage(
        ZiVUzeri(open ? ZiVUzeri::downChevron : ZiVUzeri::rightChevron).template_());
  tableView->beginUpdates();
  if (open) {
    tableView->insertRows(rows, platform::ui::TableView::RowAnimation::top);
  } else {
    tableView->deleteRows(rows, platform::ui::TableView::RowAnimation::fade);
  }
  tableView->endUpdates();
}

// Row 0 of a middle section toggles it, and is deselected so that the header does not stay
// highlighted. Other rows there are passed on with their number unchanged, still counted from 1.
void SessionMenuVC::didSelectRowAt(platform::ui::TableView&, platform::ui::IndexPath indexPath) {
  if (indexPath.section == 0) return log("selected banner");
  const auto option = optionOf(indexPath.section);
  if (!option) return log("selected blocker");
  if (indexPath.row == 0) {
    tableView->deselectRow(indexPath, true);
    return toggleSection(indexPath.section);
  }
  selectItem(*option, indexPath.row);
}

// Rows are numbered as in itemCell, so the object is at row - 1 and the add row equals itemCount.
// Targets are stored before performSegue, as prepare reads them while the segue starts.
void SessionMenuVC::selectItem(Option option, std::int64_t row) {
  const bool addRow = option != Option::notes && row == itemCount(option);
  if (option == Option::notes) {
    targetNote = noteTypeOfRow(row);
    return performSegue(segue::toSessionNotesFromSession);
  }
  if (option == Option::characters && addRow) return addCharacter();
  if (option == Option::characters) return showCharacterCardAt(row - 1);
  if (option == Option::maps && addRow) return showMapSourcePrompt();
  if (option == Option::maps) {
    targetMap = maps[static_cast<std::size_t>(row - 1)];
    return performSegue(segue::toMapFromSession);
  }
  if (option == Option::encounters && addRow) {
    log("create new encounter");
    return encounterBuilder->editEncounter(nullptr);
  }
  if (option == Option::encounters)
    return encounterRunner->showEncounterSummary(encounters[static_cast<std::size_t>(row - 1)]);
}

// The button list starts with "New", so button i stands for candidate i - 1: button 0 opens an
// empty editor and button 2 adds the second candidate.
void SessionMenuVC::addCharacter() {
  const std::vector<CampaignCharacter*> candidates =
      campaign != nullptr ? campaign->characters() : std::vector<CampaignCharacter*>{};
  std::vector<std::string> entries{"New"};
  for (const CampaignCharacter* candidate : candidates)
    entries.push_back(candidate->name().value_or("error"));
  auto alert = QuorinAlert::choice("Add", "What character would you like to add to this session?");
  alert->setButtonList(entries, std::nullopt);
  alert->set(QuorinAlertShape::padded);
  // The handler keeps its own copy of the candidates, so an index still means the name that was
  // shown even if the campaign's list changes meanwhile. An index equal to the number of
  // candidates is valid, because "New" shifts them by one.
  alert->setButtonList([this, candidates](std::optional<std::int64_t> index) {
    if (!index || *index < 0 || *index > std::ssize(candidates)) return;
    if (*index == 0) {
      // Clears a character left over from an earlier edit, which the editor would otherwise open
      // on.
      targetCharacter = nullptr;
      return performSegue(segue::toCreateCampaignCharacterFromSession);
    }
    addToSession(*candidates[static_cast<std::size_t>(*index - 1)]);
  });
  alert->setButton(QuorinAlertButtonStyle::singleIcon, {}, {ZiVUzeri(ZiVUzeri::cancel).icon()}, {});
  showAlert(std::move(alert));
}

// The list, the table and the "Added" message follow only after a successful save; on failure the
// method returns early and the rows stay as they were.
void SessionMenuVC::addToSession(CampaignCharacter& character) {
  if (session == nullptr) return;
  // Stored at once, like every other change: a link left for some later save could be lost.
  StoreEdit edit("adding a character to a session");
  edit.change(character.addToSessions(session));
  edit.commit(); // a save that failed is told and stays pending
  if (!edit.ok()) return;
  reloadCharacters();
  tableView->reloadData();
  showMessage("Added", "Added " + character.name().value_or("error") + " to your current session.");
}

// An index outside the list is ignored. The card is presented from the navigation controller when
// there is one, otherwise from this screen.
void SessionMenuVC::showCharacterCardAt(std::int64_t index) {
  if (index < 0 || index >= std::ssize(characters)) return;
  CampaignCharacter* character = characters[static_cast<std::size_t>(index)];
  platform::ui::ViewController* host = navigationController();
  if (host == nullptr) host = this;
  openCharacterCard(*character, {.showsDelete = true,
                                 .showsEdit = true,
                                 .presenter = host->weak_from_this(),
                                 .completion = [screen = weak_from_this(), this,
                                                character](const quorin::QuorinCardActions& action) {
                                   // The card may outlive the screen, so the weak reference is
                                   // tested before any member is touched. The pencil sets
                                   // targetCharacter first, since prepare passes it to the editor;
                                   // the trash only leads to the confirmation.
                                   if (screen.expired()) return;
                                   if (action.value() == quorin::QuorinCardActions::pencil) {
                                     targetCharacter = character;
                                     return performSegue(segue::toCreateCampaignCharacterFromSession);
                                   }
                                   if (action.value() == quorin::QuorinCardActions::trash)
                                     confirmRemoval(*character);
                                 }});
}

void SessionMenuVC::confirmRemoval(CampaignCharacter& character) {
  auto alert =
      QuorinAlert::message("Delete", "Are you sure you want to remove this player from this session?");
  alert->setButton(
      QuorinAlertButtonStyle::doubleText, {"No", "Yes"}, {ZiVUzeri(ZiVUzeri::cancel).icon()},
      [screen = weak_from_this(), this, character = &character](quorin_alert::QuorinAlertButton button) {
        // The right button is "Yes"; any other answer leaves the session unchanged.
        if (button != quorin_alert::QuorinAlertButton::doubleTextRight) return;
        // The removal runs in a later turn of the main queue, by which time the screen may be
        // gone, so the check belongs inside the queued block and not before it.
        platform::services::MainQueue::main().async([screen, this, character] {
          if (!screen.expired()) removeFromSession(*character);
        });
      });
  showAlert(std::move(alert));
}

// Undoes the link from the session's side, while addToSession sets it from the character's side;
// the character object itself is not deleted. As there, a failed save returns before the list is
// read again, so the row stays.
void SessionMenuVC::removeFromSession(CampaignCharacter& character) {
  if (session == nullptr) return;
  StoreEdit edit("removing a character from a session");
  edit.change(session->removeFromCharacters(&character));
  edit.commit(); // a save that failed is told and stays pending
  if (!edit.ok()) return;
  reloadCharacters();
  tableView->reloadData();
}

// A notice with a single cancel icon and no handler, so closing it triggers nothing further on
// this screen.
void SessionMenuVC::showMessage(const std::string& title, const std::string& message) {
  auto alert = QuorinAlert::message(title, message);
  alert->setButton(QuorinAlertButtonStyle::singleIcon, {}, {ZiVUzeri(ZiVUzeri::cancel).icon()}, {});
  showAlert(std::move(alert));
}

} // namespace velmora
