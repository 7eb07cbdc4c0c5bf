/*
 * Shows one campaign as a table: row 0 is the banner, the sessions follow, then the add row and a
 * spacer, with a bar of six actions below. The campaign has to be received before the view loads,
 * because the gradient and the bar's buttons are built once from it; the sessions are read again
 * whenever the screen is about to appear. A choice that opens a session or a character is first
 * left in targetSession or targetCharacter, then a segue starts and prepare hands it over. Dialog
 * callbacks pass their work to later and test the campaign pointer again there, since deleting the
 * campaign sets it to null.
 */
#include "app/campaigns/hub/campaign_menu_vc.h"

#include "alert/quorin_alert.h"
#include "app/campaigns/confirmed_text_alert.h"
#include "app/campaigns/hub/campaign_hub_cells.h"
#include "app/campaigns/journal/vl_search_journal_alert.h"
#include "app/campaigns/new_session/new_session_alert.h"
#include "app/campaigns/play_times/campaign_play_times_alert.h"
#include "app/campaigns/session/session_menu_vc.h"
#include "app/store/core_data_manager.h"
#include "app/store/store_edit.h"
#include "app/ui/calculator_receiver.h"
#include "app/ui/character_editor_receiver.h"
#include "app/ui/characters/character_card_actions.h"
#include "app/ui/orientation_lock.h"
#include "app/ui/read_failure_notice.h"
#include "app/ui/screen_colors.h"
#include "app/ui/web_receiver.h"
#include "app/universal/adventures/dnd_campaign.h"
#include "app/universal/web/character_web_store.h"
#include "framework/kit/gradient_operations.h"
#include "framework/kit/navigation_bar_appearance.h"
#include "framework/look/du_di_vozar.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/utility/quorin.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"
#include "platform/ui/accessibility.h"
#include "platform/ui/bar_button_item.h"
#include "platform/ui/device.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/navigation_item.h"
#include "platform/ui/segue.h"

#include <algorithm>
#include <array>

namespace velmora {

namespace {

using platform::foundation::log;
using platform::graphics::Color;
using quorin::ZiVUzeri;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using quorin_alert::QuorinAlertButtonStyle;
using quorin_alert::QuorinAlertShape;
using quorin_alert::QuorinAlertTheme;
using quorin_alert::QuorinAlertType;

// The same identifier has to be registered in setUpTableView and dequeued in cellForRowAt; the
// other cells bring their own kReuseIdentifier.
constexpr const char* kSpacer = "spacer";

// Sessions and custom campaigns store their colours as indexes, and both are looked up in this one
// palette.
Color colorAt(std::int64_t index) {
  return quorin::DuDIvozar::actions().colorFrom(index);
}

// One button of the action bar: its title, its icon and whether the icon follows the tint.
struct Action {
  const char* title;
  ZiVUzeri icon;
  bool template_;
  std::optional<DnDSegue> segue; // none: handled by the hub itself
};

// The position in this array ties everything together: icons and titles are handed to the bar in
// this order, and the bar's completion gets the same index back. Moving an entry moves its button
// and its action with it, except for the two entries without a segue.
const std::array<Action, 6> kActions{{
    {"🗺 DM Screen", ZiVUzeri::fourSquare, true, DnDSegue::toScreenFromCampaignMenu},
    {"📚 Compendium", ZiVUzeri::bookshelf, true, DnDSegue::toCompendiumFromCampaign},
    {"📓 Notes", ZiVUzeri::pencil, true, std::nullopt},
    {"🧮 Calculator", ZiVUzeri::paddedDice, false, DnDSegue::toCalculatorFromCampaign},
    {"🕸 Web", ZiVUzeri::www, true, DnDSegue::toWebFromCampaignMenu},
    {"⚙️ Settings", ZiVUzeri::settings, true, std::nullopt},
}};
// Positions of the two kActions entries without a segue, which the bar's completion tells apart by
// index. An entry inserted before Notes shifts both, so these numbers have to follow.
constexpr std::int64_t kNotesAction = 2;
constexpr std::int64_t kSettingsAction = 5;

// The texts are also the keys: showMenu compares the chosen row with these words, so a new wording
// has to be changed there too. The order is free, since nothing depends on a row's position.
const std::vector<std::string> kMenuRows{"Rename", "Play Times", "Characters", "Delete"};

} // namespace

// Stores the pointer and refreshes the navigation bar, nothing more: the gradient, the action bar
// and the table are not rebuilt. It may run before the hub has a navigation controller, as
// updateNavigationBar copes with none.
void CampaignMenuVC::receive(Campaign* shown) {
  campaign = shown;
  updateNavigationBar();
}

void CampaignMenuVC::viewDidLoad() {
  ScreenController::viewDidLoad();
  // Creates tableView and actionStack, which are null until now; reloadSessions uses the table
  // without a check, so it must not run earlier.
  setUp();
  updateNavigationBar();
  // Makes the hub a target that later screens can unwind to. The handler is empty because
  // viewWillAppear does the refreshing.
  addUnwindAction(std::string(segue::unwindToCampaign.name), [](platform::ui::Segue&) {});
}

void CampaignMenuVC::viewDidAppear(bool animated) {
  ScreenController::viewDidAppear(animated);
  // Paired with the release in viewDidDisappear; without that the restriction would stay set after
  // the hub is gone.
  setOrientationLock(portraitExceptOnIPad());
}

void CampaignMenuVC::viewDidDisappear(bool animated) {
  ScreenController::viewDidDisappear(animated);
  setOrientationLock(platform::ui::InterfaceOrientationMask::all());
}

void CampaignMenuVC::viewWillAppear(bool animated) {
  ScreenController::viewWillAppear(animated);
  reloadSessions();
  // The QPointer turns null when the alert is destroyed, so a list that has already gone is not
  // touched here.
  if (playerViewAlert) playerViewAlert->dismiss();
  updateNavigationBar();
}

// Runs between performSegue and the destination's appearance, and fills the destination from the
// hub's members. A segue that matches no branch, such as the compendium's, goes ahead with nothing
// handed over.
void CampaignMenuVC::prepare(platform::ui::Segue& transition, const std::any& sender) {
  ScreenController::prepare(transition, sender);
  if (transition.is(segue::toCalculatorFromCampaign)) {
    transition.destinationAs<CalculatorReceiver>().openFrom(DnDLocation::campaign);
    return;
  }
  if (transition.is(segue::toScreenFromCampaignMenu)) {
    // The segue is not cancelled without a campaign: the screen opens all the same, but receives
    // neither the campaign nor the conductor below.
    if (campaign == nullptr) return log("error: prepare to screen, campaign = nil, showing main screen");
    transition.destinationAs<CampaignReceiver>().receive(campaign);
    transition.destinationAs<ScreenController<platform::ui::ViewController>>().conductor =
        DnDLocation::campaign;
    return;
  }
  if (transition.is(segue::toCampaignCharacterCreationFromCampaign)) {
    // targetCharacter was set by openCharacterEditor just before the segue; null stands for a new
    // player.
    transition.destinationAs<CharacterEditorReceiver>().receive(targetCharacter, campaign, nullptr, true);
    return;
  }
  if (transition.is(segue::toWebFromCampaignMenu)) {
    if (campaign == nullptr) return log("error: prepare to character web, campaign = nil");
    transition.destinationAs<WebReceiver>().receive(getWeb(*campaign));
    return;
  }
  // The last segue that needs data; the rest leave here. targetSession was set by didSelectRowAt,
  // and the session screen gets the same objects as plain pointers, not copies.
  if (!transition.is(segue::toSessionFromCampaignMenu)) return;
  auto& destination = transition.destinationAs<SessionMenuVC>();
  destination.session = targetSession;
  destination.campaign = campaign;
}

// Reads into a local result first, so that a failed read leaves the previous list in place.
// Without a campaign the table is just drawn again from the sessions already held.
void CampaignMenuVC::reloadSessions() {
  if (campaign == nullptr) return tableView->reloadData();
  auto read = CoreDataManager::readSessions(*campaign);
  if (read) {
    sessions = std::move(*read);
    // Takes away the notice that an earlier failed read may have left on the table.
    clearReadFailureNotice(*tableView);
  } else {
    // The list stays as last read, less what was deleted since, and says that it is not current.
    log("error getting campaign");
    // For example, with sessions 1, 2 and 3 last read and 2 deleted since, 1 and 3 remain and the
    // table goes from six rows to five. This has to come before reloadData, which counts rows from
    // this vector.
    std::erase_if(sessions, [](const Session* session) { return session->isDeleted(); });
    showReadFailureNotice(*tableView, kReadFailureText);
  }
  // Reached after a good and a failed read alike. The row count, the add row's position and each
  // row's backing colours derive from the vector, so a change to it calls for a full reload.
  tableView->reloadData();
}

// The order matters: both views are added to the root before constraints join them to it and to
// each other, and both exist before the two helper methods fill them.
void CampaignMenuVC::setUp() {
  view()->setBackgroundColor(screen_colors::surface());
  tableView = &view()->add<platform::ui::TableView>();
  actionStack = &view()->add<quorin::VLBottomButtonsView>();
  platform::ui::View& root = *view();
  // Left on, the automatic masks would become constraints of their own and conflict with the ones
  // below.
  for (platform::ui::View* part : std::initializer_list<platform::ui::View*>{tableView, actionStack})
    part->setTranslatesAutoresizingMaskIntoConstraints(false);
  // The bar keeps its fixed height at the bottom and the table takes the rest: in a view 800 high,
  // 84 go to the bar and 716 to the table.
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
  setUpTableView();
  // Opens the same menu as the bar's Settings button. It is added whatever the adventure is, so
  // the menu stays within reach when setUpActionStack returns early and leaves the bar without
  // buttons.
  auto menu = std::make_shared<platform::ui::BarButtonItem>(
      ZiVUzeri(ZiVUzeri::more).template_(), platform::ui::BarButtonItem::Style::plain,
      [this](platform::ui::BarButtonItem&) { showMenu(); });
  menu->setTintColor(screen_colors::kAppPurple);
  navigationItem().setRightBarButtonItem(menu);
}

// Each identifier that cellForRowAt and its helpers dequeue has to be registered here first. Once
// the data source is set the table may ask for rows; until the first read it is told three, for
// the banner, the add row and the spacer.
void CampaignMenuVC::setUpTableView() {
  tableView->registerClass<CampaignBannerCell>(CampaignBannerCell::kReuseIdentifier);
  tableView->registerClass<SessionCell>(SessionCell::kReuseIdentifier);
  tableView->registerClass<SessionAddCell>(SessionAddCell::kReuseIdentifier);
  tableView->registerClass<platform::ui::TableViewCell>(kSpacer);
  // The table and the banner cell are clear so that the root view's gradient shows through, while
  // session cells and the spacer paint the surface colour over it.
  tableView->setBackgroundColor(Color::clear());
  tableView->setDataSource(this);
  tableView->setDelegate(this);
}

// Needs a known adventure, for its colours. With no campaign, no type or a type that DnDCampaign
// does not recognise, it returns before adding the gradient or any button.
void CampaignMenuVC::setUpActionStack() {
  const auto adventure = campaign != nullptr && campaign->campaignType()
                             ? DnDCampaign::from(*campaign->campaignType())
                             : std::nullopt;
  if (!adventure) return;
  const bool custom = *adventure == DnDCampaign::custom;
  // A custom campaign carries its own palette indexes; the other adventures bring a fixed pair of
  // colours with their appearance.
  const Color a = custom ? colorAt(campaign->color1Index()) : adventure->appearance().color1;
  const Color b = custom ? colorAt(campaign->color2Index()) : adventure->appearance().color2;
  // The gradient takes b first, whereas setBacker below takes a first; the two orders are opposite
  // and should be kept so.
  quorin::addGradient(*view(), std::vector<Color>{b, a});
  std::vector<platform::graphics::Image> icons;
  for (const Action& action : kActions)
    icons.push_back(action.template_ ? action.icon.template_() : action.icon.icon());
  actionStack->setButtonHeight(kRowHeight);
  actionStack->setButtonTintColor(screen_colors::isDark() ? Color::white() : Color::black());
  // One background colour per button, so this vector has to be as long as icons; both get their
  // length from kActions.
  actionStack->setButtonsFor(icons, std::vector<Color>(kActions.size(), screen_colors::surface()));
  actionStack->setBacker(a, b);
  // Titles are addressed by button index, so they come after the buttons themselves have been set.
  for (std::size_t index = 0; index < kActions.size(); ++index)
    actionStack->setTitleFor(static_cast<std::int64_t>(index), kActions[index].title);
  // The closure is kept by a view that the hub owns, so a strong reference to the hub would keep
  // it alive through its own bar. The weak one is tested before any member is used, and an index
  // outside 0 to 5 is dropped.
  actionStack->setButtonCompletion([self = weak_from_this(), this](std::int64_t index) {
    if (self.expired() || index < 0 || index >= std::ssize(kActions)) return;
    const Action& action = kActions[static_cast<std::size_t>(index)];
    // Entries with a segue are done here, which leaves indexes 2 and 5 for the lines below.
    if (action.segue) return performDeclaredSegue(*action.segue);
    if (index == kSettingsAction) return showMenu();
    // The journal search takes the campaign by reference, so Notes does nothing when there is
    // none.
    if (index == kNotesAction && campaign != nullptr)
      quorin::VLSearchAlert::present(VLSearchJournalAlert::make(*campaign));
  });
}

// Looks the navigation controller up inside the callback rather than at the call, so a controller
// that is set in between is still found. It is called from several places; a repeat just sets the
// same colours again.
void CampaignMenuVC::updateNavigationBar() {
  later([this] {
    if (platform::ui::NavigationController* navigation = navigationController())
      quorin::setAppearance(navigation->navigationBar(), Color::clear(), screen_colors::kAppPurple);
  });
}

// The three extra rows are the banner, the add row and the spacer: no sessions give 3 rows, two
// sessions give 5.
std::int64_t CampaignMenuVC::numberOfRowsInSection(platform::ui::TableView&, std::int64_t) {
  return std::ssize(sessions) + 3;
}

// With two sessions addRow() is 3, so row 0 is the banner, 1 and 2 are sessions, 3 is the add row
// and 4 the spacer. numberOfRowsInSection, heightForRowAt and didSelectRowAt rely on the same
// layout and have to change together with this.
platform::ui::TableViewCell* CampaignMenuVC::cellForRowAt(platform::ui::TableView& table,
                                                          platform::ui::IndexPath indexPath) {
  if (indexPath.row == 0) return bannerCell(table, indexPath);
  if (indexPath.row == addRow()) {
    auto& add = table.dequeue<SessionAddCell>(SessionAddCell::kReuseIdentifier, indexPath);
    add.titleLabel->setText("+ New Session");
    return &add;
  }
  // Row 0 has been dealt with above, so the row is at least 1 here and sessionCell's index cannot
  // become negative.
  if (indexPath.row < addRow()) return sessionCell(table, indexPath);
  auto& spacer = table.dequeue<platform::ui::TableViewCell>(kSpacer, indexPath);
  spacer.setSelectionStyle(platform::ui::TableViewCell::SelectionStyle::none);
  spacer.setBackgroundColor(screen_colors::surface());
  // Room below the rows, nothing to read.
  platform::ui::setAccessibility(spacer, {.hidden = true});
  return &spacer;
}

// Copes with a missing campaign, name or type by showing "Error" in the label concerned, so one
// bad value does not hide the other.
platform::ui::TableViewCell* CampaignMenuVC::bannerCell(platform::ui::TableView& table,
                                                        platform::ui::IndexPath indexPath) {
  auto& cell = table.dequeue<CampaignBannerCell>(CampaignBannerCell::kReuseIdentifier, indexPath);
  cell.setBackgroundColor(Color::clear());
  const auto name = campaign != nullptr ? campaign->userDefinedName() : std::nullopt;
  cell.mainLabel->setText(name.value_or("Error"));
  const auto type = campaign != nullptr ? campaign->campaignType() : std::nullopt;
  const auto adventure = type ? DnDCampaign::from(*type) : std::nullopt;
  cell.subLabel->setText(adventure ? adventure->title() : "Error");
  const Color text = screen_colors::isDark() ? Color::white() : Color::black();
  cell.mainLabel->setTextColor(text);
  cell.subLabel->setTextColor(text);
  const auto picture = campaign != nullptr ? campaignImage(*campaign) : std::nullopt;
  // Comparing the empty optional with custom gives false, so an unknown adventure falls to the
  // large picture. So does a custom campaign whose index lies outside the class icons, such as -1
  // or the list's own size.
  const bool classIcon = adventure == DnDCampaign::custom && campaign != nullptr &&
                         campaign->iconIndex() >= 0 &&
                         campaign->iconIndex() < std::ssize(ZiVUzeri::constants::classIcons());
  // Both image views are set in full each time, because a dequeued cell may still hold what it
  // showed before. One gets the picture and is visible, the other is emptied and hidden.
  cell.smallIcon->setImage(classIcon ? picture : std::nullopt);
  cell.icon->setImage(classIcon ? std::nullopt : picture);
  cell.smallIcon->setHidden(!classIcon);
  cell.icon->setHidden(classIcon);
  return &cell;
}

platform::ui::TableViewCell* CampaignMenuVC::sessionCell(platform::ui::TableView& table,
                                                         platform::ui::IndexPath indexPath) {
  auto& cell = table.dequeue<SessionCell>(SessionCell::kReuseIdentifier, indexPath);
  // The banner takes row 0, so row 1 is sessions[0]. Callers must pass a row from 1 up to, but not
  // including, addRow().
  const Session& session = *sessions[static_cast<std::size_t>(indexPath.row - 1)];
  cell.sessionNumber->setText("Session " + std::to_string(session.num()));
  cell.sessionName->setText(session.name().value_or("None"));
  cell.sessionName->setTextColor(screen_colors::isDark() ? Color::white() : Color::black());
  // The second colour comes first: a session stored with colours 3 and 7 gets the front pair 7, 3.
  const std::array<Color, 2> front{colorAt(session.color2()), colorAt(session.color1())};
  std::array<Color, 2> backer{Color::clear(), Color::clear()};
  // The first session has no session above it and keeps a clear backer. From row 2 on, the backer
  // repeats the front pair of the row above in the same order: row 2 reads sessions[0].
  if (indexPath.row > 1) {
    const Session& above = *sessions[static_cast<std::size_t>(indexPath.row - 2)];
    backer = {colorAt(above.color2()), colorAt(above.color1())};
  }
  cell.setColors(front, backer);
  cell.setBackgroundColor(screen_colors::surface());
  return &cell;
}

// The banner and the spacer are measured against the whole screen, not the table: a screen 800
// high makes each 320. Session rows and the add row are 44.
std::optional<double> CampaignMenuVC::heightForRowAt(platform::ui::TableView&,
                                                     platform::ui::IndexPath indexPath) {
  const bool tall = indexPath.row == 0 || indexPath.row > addRow();
  return tall ? kBannerShare * platform::ui::Device::current().screenBounds().height() : kRowHeight;
}

void CampaignMenuVC::didSelectRowAt(platform::ui::TableView&, platform::ui::IndexPath indexPath) {
  if (indexPath.row == 0) return log("pressed banner");
  if (indexPath.row == addRow()) return showNewSessionAlert();
  if (indexPath.row > addRow()) return log("pressed blocker");
  // Has to be set before performSegue, because prepare reads it to fill the session screen.
  targetSession = sessions[static_cast<std::size_t>(indexPath.row - 1)];
  performSegue(segue::toSessionFromCampaignMenu);
}

void CampaignMenuVC::showNewSessionAlert() {
  auto& alert = makeAlert<NewSessionAlert>(0, 0);
  // The delegate is set before the dialog is shown; its answer comes back through startNewSession.
  alert.delegate = this;
  alert.show();
}

// Checks for a campaign and for a free session number before storing, so that each of these
// failures gets its own message and leaves the store as it was.
void CampaignMenuVC::startNewSession(const std::string& name, std::int64_t color1, std::int64_t color2) {
  if (campaign == nullptr)
    return showMessage("Error", "Campaign is empty when trying to save a new session.");
  // A failed save is told by the store's reporter; a campaign without a session number left is
  // told here.
  if (!CoreDataManager::getNextSessionNumber(*campaign))
    return showMessage("Error", "This campaign has no session number left.");
  CoreDataManager::createSession(*campaign, name, static_cast<std::int16_t>(color1),
                                 static_cast<std::int16_t>(color2), std::nullopt);
  // The list is read back from the store instead of appending the new session, so it shows what
  // the store really holds, also when the save failed.
  reloadSessions();
}

void CampaignMenuVC::showMessage(const std::string& title, const std::string& message) {
  auto alert = QuorinAlert::message(title, message);
  alert->setButton(QuorinAlertButtonStyle::singleIcon, {}, {ZiVUzeri(ZiVUzeri::cancel).icon()}, {});
  // Ownership moves into showAlert, so the alert has to be fully set up before this line; the
  // local pointer is empty afterwards.
  showAlert(std::move(alert));
}

void CampaignMenuVC::showMenu() {
  auto alert = QuorinAlert::choice("Menu", "What would you like to do?");
  alert->setButtonList(kMenuRows, std::nullopt);
  alert->set(QuorinAlertShape::padded);
  alert->setButtonListIsCounting(false);
  alert->setButtonListAutomaticallyTogglesState(false);
  alert->setButton(QuorinAlertButtonStyle::singleIcon, {}, {ZiVUzeri(ZiVUzeri::cancel).icon()}, {});
  // The menu closes as soon as a row is chosen, since each row leads to a dialog of its own. The
  // players list sets this to false, because it stays open beneath a card.
  alert->dismissOnButtonPressed = true;
  alert->setButtonList([this](std::optional<std::int64_t> index) {
    if (!index || *index < 0 || *index >= std::ssize(kMenuRows)) return;
    // The text is copied, and the copy is captured by the deferred step, which runs the action
    // apart from the menu's own button handler.
    const std::string row = kMenuRows[static_cast<std::size_t>(*index)];
    later([this, row] {
      if (row == "Characters") return showCharacters();
      if (row == "Play Times") return showPlayTimes();
      if (row == "Rename") return showRename();
      if (row == "Delete") confirmDelete();
    });
  });
  showAlert(std::move(alert));
}

// Builds one text with a line per play time, in the order in which getPlayTimes returns them.
void CampaignMenuVC::showPlayTimes() {
  if (campaign == nullptr) return;
  std::vector<std::string> texts;
  for (const auto& time : CoreDataManager::getPlayTimes(*campaign))
    texts.push_back(time->text());
  std::string summary;
  // The line break goes before each text but the first, so the summary neither starts nor ends
  // with an empty line.
  for (const std::string& text : texts)
    summary += (summary.empty() ? "" : "\r\n") + text;
  auto alert = QuorinAlert::message("Play Times", summary.empty() ? "None" : summary);
  alert->setButton(QuorinAlertButtonStyle::singleTextRightIcon, {"Edit"}, {ZiVUzeri(ZiVUzeri::cancel).icon()},
                   [this](QuorinAlertButton button) {
                     // The handler also hears about the cancel icon; just the "Edit" text leads on
                     // to the editor.
                     if (button != QuorinAlertButton::singleTextRightIconText) return;
                     later([this] {
                       if (campaign != nullptr) makeAlert<CampaignPlayTimesAlert>(*campaign).show();
                     });
                   });
  showAlert(std::move(alert));
}

// A campaign without a name does not open the dialog. Otherwise the current name is passed in as
// the starting text, so the user edits it rather than typing it anew.
void CampaignMenuVC::showRename() {
  if (campaign == nullptr || !campaign->userDefinedName()) return;
  auto alert = std::make_unique<QuorinAlert>(
      "Campaign Name", "What would you like the name of your campaign to be?", campaign->userDefinedName(),
      [this](const std::string& text) {
        // text is a reference received by the callback, so the deferred step captures a copy of
        // it.
        later([this, text] {
          if (campaign == nullptr) return;
          StoreEdit edit("renaming the campaign");
          // change takes the result of the setter, commit saves, and ok then answers for both, so
          // ok is asked last.
          edit.change(campaign->setUserDefinedName(text));
          edit.commit(); // a save that failed is told and stays pending
          if (!edit.ok()) return;
          // The banner takes its name from the campaign when its cell is built, so the table has
          // to be reloaded to show the new one.
          tableView->reloadData();
        });
      },
      QuorinAlertType::textfield, QuorinAlertShape::square, QuorinAlertTheme::light, std::nullopt);
  confirmedTextAlert(*alert);
  // Editing starts on the alert that showAlert returns, after it is on screen; the local pointer
  // has been moved from.
  showAlert(std::move(alert)).startEditing();
}

void CampaignMenuVC::showCharacters() {
  if (campaign == nullptr) return;
  const std::vector<CampaignCharacter*> characters = CoreDataManager::getCharacters(campaign);
  // Shared by the empty message and the list. Either part of the button closes the alert and
  // forgets it; "Create" then opens the editor with null, which means a new player.
  const auto createButton = [this](QuorinAlert& alert) {
    alert.setButton(QuorinAlertButtonStyle::singleTextRightIcon, {"Create"},
                    {ZiVUzeri(ZiVUzeri::cancel).icon()}, [this](QuorinAlertButton button) {
                      later([this, button] {
                        if (playerViewAlert) playerViewAlert->dismiss();
                        playerViewAlert = nullptr;
                        if (button == QuorinAlertButton::singleTextRightIconText)
                          openCharacterEditor(nullptr);
                      });
                    });
  };
  if (characters.empty()) {
    auto alert = QuorinAlert::message(
        "No Players",
        "This campaign has no players\r\n\r\nUse the create button below to add a player character.");
    createButton(*alert);
    // showAlert keeps the alert and returns a reference; the hub remembers its address just to be
    // able to close it later.
    playerViewAlert = &showAlert(std::move(alert));
    return;
  }
  std::vector<std::string> names;
  // A character without a name gets a row too, as "error". Leaving it out would shift the rows
  // below, and the row index is used directly in characters.
  for (const CampaignCharacter* character : characters)
    names.push_back(character->name().value_or("error"));
  auto alert = QuorinAlert::choice("Characters", "Click on a character to view their details");
  alert->setButtonList(names, std::nullopt);
  alert->set(QuorinAlertShape::padded);
  alert->setButtonListIsCounting(false);
  alert->setButtonListAutomaticallyTogglesState(false);
  alert->dismissOnButtonPressed = false;
  // The vector is captured by copy because the local one ends with this method. The index
  // therefore refers to the characters as they were when the list opened.
  alert->setButtonList([this, characters](std::optional<std::int64_t> index) {
    if (!index || *index < 0 || *index >= std::ssize(characters)) return;
    CampaignCharacter* chosen = characters[static_cast<std::size_t>(*index)];
    later([this, chosen] { showPlayerCard(*chosen); });
  });
  createButton(*alert);
  playerViewAlert = &showAlert(std::move(alert));
}

void CampaignMenuVC::showPlayerCard(CampaignCharacter& character) {
  // The card is presented from the navigation controller where there is one, otherwise from the
  // hub itself.
  platform::ui::ViewController* host = navigationController();
  if (host == nullptr) host = this;
  openCharacterCard(character, {.showsDelete = true,
                                .showsEdit = true,
                                .presenter = host->weak_from_this(),
                                .completion = [hub = weak_from_this(), this, character = &character](
                                                  const quorin::QuorinCardActions& action) {
                                  if (hub.expired()) return;
                                  if (action.value() == quorin::QuorinCardActions::pencil)
                                    return openCharacterEditor(character);
                                  if (action.value() == quorin::QuorinCardActions::trash)
                                    confirmRemoving(character);
                                }});
}

// Closes the players list and sets the target before the segue, because prepare reads
// targetCharacter. It is overwritten each time, so null for a new player also clears the one
// edited before.
void CampaignMenuVC::openCharacterEditor(CampaignCharacter* character) {
  if (playerViewAlert) playerViewAlert->dismiss();
  playerViewAlert = nullptr;
  targetCharacter = character;
  performSegue(segue::toCampaignCharacterCreationFromCampaign);
}

void CampaignMenuVC::confirmRemoving(CampaignCharacter* character) {
  auto alert =
      QuorinAlert::message("Delete", "Are you sure you want to remove this player from your campaign?");
  alert->setButton(QuorinAlertButtonStyle::doubleText, {"No", "Yes"}, {},
                   [this, character](QuorinAlertButton button) {
                     // The right-hand text is "Yes"; any other answer leaves the player in the
                     // campaign.
                     if (button != QuorinAlertButton::doubleTextRight) return;
                     later([this, character] {
                       removePlayer(*character);
                       // The list was built before the removal and still names the player, so it
                       // is closed rather than updated.
                       if (playerViewAlert) playerViewAlert->dismiss();
                     });
                   });
  showAlert(std::move(alert));
}

// Cuts the tie between campaign and character and leaves the character object in the store. The
// table is not reloaded, as its rows show sessions and not players.
void CampaignMenuVC::removePlayer(CampaignCharacter& character) {
  if (campaign == nullptr) return;
  StoreEdit edit("removing a player");
  edit.change(campaign->removeFromCharacters(&character));
  edit.commit(); // a save that failed is told and stays pending
  if (!edit.ok()) return;
}

void CampaignMenuVC::confirmDelete() {
  auto& alert = CWConfirmationAlert::make("Campaign");
  // Set before the dialog is shown, because the answer arrives in confirmationResult.
  alert.transferDelegate = this;
  alert.show(true);
}

void CampaignMenuVC::confirmationResult(bool confirmed) {
  if (!confirmed) return log("do not delete");
  later([this] {
    if (campaign == nullptr) return;
    StoreEdit edit("deleting the campaign");
    edit.change(campaign->context().deleteObject(campaign));
    edit.commit();          // a failed save is told and stays pending
    if (!edit.ok()) return; // refused: the campaign stays
    // Cleared once the deletion is saved and before the segue starts, so code that runs during the
    // way home finds null and takes its no-campaign path instead of using a deleted object.
    campaign = nullptr;
    performSegue(segue::unwindToMain);
  });
}

} // namespace velmora
