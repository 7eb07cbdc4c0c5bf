/*
 * Drives the new-campaign creator. makePages turns the kPages table into pages whose panes,
 * buttons and text are bound to one draft; list and picker panes call back here as their delegate,
 * and the pane's tag tells which page it serves. An answer changes the draft first, then refreshes
 * the list or the review that shows it, and a change of adventure also updates which pages are
 * visible. At the end problem() points to the page to correct, and write() stores the draft
 * through its save().
 */
#include "app/campaigns/creator/new_create_campaign_vc.h"

#include "alert/quorin_alert.h"
#include "app/campaigns/play_times/vl_play_time_edit_alert.h"
#include "app/content-file/records/file_pictures.h"
#include "app/ui/screen_colors.h"
#include "framework/look/du_di_vozar.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/support/text_helpers.h"
#include "framework/utility/quorin.h"
#include "pages/vlo_page_button.h"
#include "pages/vlo_page_button_type.h"
#include "pages/vlo_pane_constraint_options.h"
#include "pages/vlo_review_pane.h"
#include "platform/foundation/decimal_text.h"
#include "platform/foundation/log.h"
#include "platform/services/document_picker.h"

#include <QPointer>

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
using Page = CCampaignPages::Case;

constexpr Color kDark = Color::fromRgb255(53, 65, 71);
constexpr Color kListLight = Color::fromRgb255(253, 253, 253);
constexpr Color kSaveGreen = Color::fromRgb255(107, 152, 63);

// One page: its raw value, title, subtitle, and whether it shows on the creation colour.
struct PageRow {
  const char* raw;
  const char* title;
  const char* subtitle;
  bool onCreationColor;
};

// Rows are indexed by Case, so their order must match the enum; the raw value doubles as the page
// key that refreshes and problems use.
constexpr std::array<PageRow, CCampaignPages::kCount> kPages{{
    {"name", "Name", "What is the name of your campaign?", true},
    {"adventure", "Adventure",
     "Are you playing a standard adventure? If not, you can enter a custom adventure name", false},
    {"color1", "Color 1", "What is the first color you would like to associate with your custom campaign?",
     false},
    {"color2", "Color 2", "What is the second color you would like to associate with your custom campaign?",
     false},
    {"icon", "Icon", "What icon would you like to associate with your custom campaign?", true},
    {"datePlayed", "Days Played", "What days do you play this campaign on?", true},
    {"players", "Players", "Who is playing in this game?", false},
    {"review", "Review", "How does everything look?", false},
}};

// Turns a pane's tag into a page; a tag outside the table gives none, which then matches no page
// in the comparisons below.
std::optional<Page> campaignPageAt(std::int64_t index) {
  if (index < 0 || index >= CCampaignPages::kCount) return std::nullopt;
  return static_cast<Page>(index);
}

template <class Pane>
vlo::VLOPaneRequest paddedCampaignPane(std::unique_ptr<Pane> pane) {
  return {vlo::VLOPaneConstraintOptions::padded, std::move(pane)};
}

// An index with no icon falls back to the default character.
platform::graphics::Image iconOf(std::int64_t expandedIndex) {
  return ZiVUzeri::actions()
      .getIconFromExpandedIndex(expandedIndex)
      .value_or(ZiVUzeri::defaultCharacter)
      .icon();
}

CreatorKind campaignKind() {
  CreatorKind kind;
  kind.creationName = "campaign";
  kind.creationColor = NewCreateCampaignVC::kCreationColor;
  kind.saveColor = kSaveGreen;
  return kind;
}

} // namespace

std::string CCampaignPages::key(Case page) {
  return kPages[page].raw;
}

NewCreateCampaignVC::NewCreateCampaignVC() : CreatorScreenOf(campaignKind()) {}

// The lambdas capture this and run later, so they read the draft as it is at that moment, not as
// it was when the pages were built.
std::vector<CreatorPage> NewCreateCampaignVC::makePages() {
  std::vector<CreatorPage> pages;
  for (std::int64_t index = 0; index < CCampaignPages::kCount; ++index) {
    const auto page = static_cast<Page>(index);
    const PageRow& facts = kPages[page];
    CreatorPage row;
    row.key = facts.raw;
    row.title = facts.title;
    row.question = facts.subtitle;
    row.light = !facts.onCreationColor;
    switch (page) {
    case Page::name:
      row.pane = CreatorPane::textfield;
      // A pointer into the draft member, valid for as long as this screen lives.
      row.text = &draft.tempName;
      break;
    case Page::adventure:
      row.makePane = [this] { return makeListPane(Page::adventure); };
      row.buttons = {"Custom"};
      // The press does not choose the custom adventure yet; that happens once a name is given.
      row.pressed = [this](vlo::VLOPageButton) { promptCustomAdventureName(); };
      break;
    case Page::color1:
    case Page::color2:
      // The answer changes with the adventure, so code that switches the adventure has to call
      // updateVisibility.
      row.isShown = [this] { return draft.isCustom(); };
      // Both colour pages share this code, and the captured page decides which of the two colours
      // is marked.
      row.makePane = [this, page] {
        auto pane = std::make_unique<vlo::VLOColorPickerPane>();
        pane->delegate = this;
        pane->setActive(page == Page::color1 ? draft.tempColor1 : draft.tempColor2);
        return paddedCampaignPane(std::move(pane));
      };
      break;
    case Page::icon:
      row.isShown = [this] { return draft.isCustom(); };
      row.makePane = [this] {
        auto pane = std::make_unique<vlo::VLOIconPickerPane>();
        pane->delegate = this;
        pane->set(true);
        pane->setActive(draft.tempIcon);
        return paddedCampaignPane(std::move(pane));
      };
      break;
    case Page::datePlayed:
      row.makePane = [this] { return makeListPane(Page::datePlayed); };
      break;
    case Page::players:
      row.makePane = [this] { return makeListPane(Page::players); };
      // Add is the left button and Import the right one, which is how pressedPlayersButton tells
      // them apart.
      row.buttons = {"Add", "Import"};
      row.pressed = [this](vlo::VLOPageButton type) { pressedPlayersButton(type); };
      break;
    case Page::review:
      row.pane = CreatorPane::review;
      break;
    }
    pages.push_back(std::move(row));
  }
  return pages;
}

vlo::VLOPaneRequest NewCreateCampaignVC::makeListPane(Page page) {
  // The days page lies on the creation colour, so its list takes that colour in light mode; dark
  // mode uses one colour for all these lists.
  const Color light = page == Page::datePlayed ? kCreationColor : kListLight;
  auto pane = std::make_unique<vlo::VLOListPane>(screen_colors::isDark() ? kDark : light, false);
  pane->delegate = this;
  return paddedCampaignPane(std::move(pane));
}

std::optional<std::int64_t> NewCreateCampaignVC::visibleIndex(Page page) const {
  return visibleIndex(CCampaignPages::key(page));
}

void NewCreateCampaignVC::refreshPage(Page page, bool updateReview) {
  reloadListPane(CCampaignPages::key(page), updateReview);
}

// Pairs each label with the value at the same position. A custom adventure named "Lanterns of
// Vell" reads "Custom - Lanterns of Vell", and a blank name "Custom - None".
std::pair<std::vector<std::string>, std::vector<std::string>> NewCreateCampaignVC::reviewRows() {
  const std::string customName = draft.tempCustomAdventureName.value_or("");
  const std::string adventure =
      draft.isCustom() ? "Custom - " + (quorin::isBlank(customName) ? std::string("None") : customName)
                       : draft.tempAdventure.title();
  return {{"Adventure", "Players", "Dates"},
          {adventure, std::to_string(draft.tempPlayers.size()) + " player(s)", draft.datesSummary()}};
}

void NewCreateCampaignVC::fillReviewCard(vlo::VLOReviewPane& pane) {
  Color first = quorin::DuDIvozar::actions().colorFrom(draft.tempColor1);
  Color second = quorin::DuDIvozar::actions().colorFrom(draft.tempColor2);
  ZiVUzeri image = ZiVUzeri::actions()
                       .getIconFromExpandedIndex(draft.tempIcon)
                       .value_or(ZiVUzeri(ZiVUzeri::defaultCharacter));
  // A published adventure brings its own look, so the draft's colours and icon, which may be left
  // from a custom choice, are replaced on the card only.
  if (!draft.isCustom()) {
    const DnDCampaign::Appearance look = draft.tempAdventure.appearance();
    first = look.color1;
    second = look.color2;
    image = look.image1;
  }
  pane.card->setUp(vlo::VLOCardState::long_, quorin::nonBlank(draft.tempName, "None"), "New", "Campaign",
                   std::vector{image.icon()});
  pane.card->set(first, second);
}

std::optional<std::int64_t> NewCreateCampaignVC::VLOListPaneNumberOfItems(vlo::VLOListPane& pane) {
  const auto kind = campaignPageAt(pane.tag());
  // One row more than the list of adventures, for the custom one at the end.
  if (kind == Page::adventure) return std::ssize(DnDCampaign::adventures()) + 1;
  if (kind == Page::datePlayed) return VLPlayTime::kDaysInWeek;
  if (kind == Page::players) return std::ssize(draft.tempPlayers);
  return std::nullopt;
}

std::optional<vlo::VLOListPaneItem> NewCreateCampaignVC::VLOListPaneItemFor(vlo::VLOListPane& pane,
                                                                            std::int64_t index) {
  const auto kind = campaignPageAt(pane.tag());
  if (kind == Page::adventure) {
    const auto& adventures = DnDCampaign::adventures();
    if (index < std::ssize(adventures)) {
      const auto appearance = adventures[static_cast<std::size_t>(index)].appearance();
      const bool chosen = adventures[static_cast<std::size_t>(index)] == draft.tempAdventure;
      return vlo::VLOListPaneItem{appearance.title,         "Standard Adventure", std::nullopt,
                                  appearance.image1.icon(), Color::white(),       appearance.color1,
                                  chosen ? 1.0 : 0.4};
    }
    // The row after the last adventure is the custom one; it shows the draft's name and icon even
    // while a published adventure is chosen.
    const std::string name = draft.tempCustomAdventureName.value_or("");
    return vlo::VLOListPaneItem{quorin::isBlank(name) ? "None" : name,
                                "Custom Adventure",
                                std::nullopt,
                                iconOf(draft.tempIcon),
                                Color::white(),
                                kCreationColor,
                                draft.isCustom() ? 1.0 : 0.4};
  }
  if (kind == Page::datePlayed && index >= 0 && index < VLPlayTime::kDaysInWeek) {
    const CampaignPlayDay& day = draft.tempDates[static_cast<std::size_t>(index)];
    // Both must hold, the same test that the summary and the save use, so the three agree on which
    // days count.
    const bool timed = day.isSet && day.time;
    const std::string weekday = VLPlayTime::weekdayName(index);
    return vlo::VLOListPaneItem{weekday,          timed ? dayTimeText(*day.time) : "No time set",
                                std::nullopt,     std::nullopt,
                                Color::black(),   Color::white(),
                                timed ? 1.0 : 0.4};
  }
  if (kind == Page::players && index >= 0 && index < std::ssize(draft.tempPlayers)) {
    const VLCampaignCharacterObject& player = draft.tempPlayers[static_cast<std::size_t>(index)];
    // A class index without an icon gives a row with none.
    const auto icon = ZiVUzeri::actions().getIconFromClassIndex(player.icon);
    return vlo::VLOListPaneItem{player.name,
                                "Player " + std::to_string(index + 1),
                                std::nullopt,
                                icon ? std::optional(icon->icon()) : std::nullopt,
                                Color::white(),
                                quorin::DuDIvozar::actions().colorFrom(player.color),
                                1.0};
  }
  return std::nullopt;
}

void NewCreateCampaignVC::VLOListPanePressedFor(vlo::VLOListPane& pane, std::int64_t index) {
  const auto kind = campaignPageAt(pane.tag());
  if (kind == Page::adventure) return choseAdventure(index);
  if (kind == Page::datePlayed) return pressedDay(index);
  if (kind == Page::players) showEditPlayerAlert(index);
}

void NewCreateCampaignVC::choseAdventure(std::int64_t row) {
  const auto& adventures = DnDCampaign::adventures();
  // A row equal to the list's size is allowed, being the custom row: with 3 adventures, rows 0 to
  // 3 pass and 4 is refused.
  if (row < 0 || row > std::ssize(adventures)) return;
  if (row < std::ssize(adventures)) {
    draft.tempAdventure = adventures[static_cast<std::size_t>(row)];
  } else {
    // Custom is chosen before the prompt opens, so leaving the prompt without a name keeps the
    // choice, and problem() then stops a save while the name is empty.
    draft.tempAdventure = DnDCampaign::custom;
    promptCustomAdventureName();
  }
  refreshPage(Page::adventure, true);
  // The colour and icon pages depend on isCustom(), which this choice may have changed.
  updateVisibility();
}

// Opens the time editor for one weekday, with its current time or the VLPlayTime defaults if none
// is set.
void NewCreateCampaignVC::pressedDay(std::int64_t day) {
  if (day < 0 || day >= VLPlayTime::kDaysInWeek) return;
  CampaignPlayDay& entry = draft.tempDates[static_cast<std::size_t>(day)];
  // Shared between the alert and the closure below, which reads the result from it after this
  // function has returned.
  auto time = std::make_shared<VLPlayTime>();
  time->dayOfWeek = day;
  if (entry.isSet && entry.time) {
    time->hour = entry.time->hour;
    time->minute = platform::foundation::parseInteger(entry.time->minute).value_or(0);
    time->isPM = entry.time->isPM;
  }
  auto& alert = makeAlert<VLPlayTimeEditAlert>(time, [this, day, time](bool deleted) {
    CampaignPlayDay& chosen = draft.tempDates[static_cast<std::size_t>(day)];
    // Deleting resets the flag and the time together. A minute of 0 is written "00", since
    // to_string would give "0" and the row would read "7:0 PM"; 30 becomes "30".
    chosen =
        deleted
            ? CampaignPlayDay{}
            : CampaignPlayDay{true, CampaignPlayDay::Time{
                                        day, time->hour,
                                        time->minute == 0 ? "00" : std::to_string(time->minute), time->isPM}};
    refreshPage(Page::datePlayed, true);
  });
  alert.show();
}

void NewCreateCampaignVC::promptCustomAdventureName() {
  auto alert = std::make_unique<QuorinAlert>(
      "Custom", "What is the name of your custom adventure?", draft.tempCustomAdventureName.value_or(""),
      [this](const std::string& text) {
        // The text is copied into the task, because the reference may no longer be valid when it
        // runs.
        later([this, text] {
          draft.tempCustomAdventureName = text;
          // Needed for the page's Custom button, which opens this prompt while a published
          // adventure may still be chosen.
          draft.tempAdventure = DnDCampaign::custom;
          refreshPage(Page::adventure, true);
          updateVisibility();
        });
      },
      QuorinAlertType::textfield, QuorinAlertShape::square, QuorinAlertTheme::light, std::nullopt);
  alert->performDismissActions = true;
  // The pointer is given away here, so editing starts through the reference that showAlert
  // returns.
  showAlert(std::move(alert)).startEditing();
}

// Each failure shows its sentence and ends the import, so the draft gains a player only when
// reading and decoding both succeed.
void NewCreateCampaignVC::importCharacter(const std::filesystem::path& file) {
  auto opened = OpenedContentFile::read(file);
  if (!opened) return showMessage("Invalid", opened.error().message);
  auto player = playerFromCharacterFile(*opened);
  if (!player) return showMessage("Invalid", player.error().message);
  // Runs before the move below, which hands the record over to the draft. The dereference relies
  // on playerFromCharacterFile setting `imported` whenever it succeeds.
  const std::vector<std::string> leftOut = leavePicturesOut(*player->imported);
  draft.tempPlayers.push_back(std::move(*player));
  refreshPage(Page::players, true);
  // Only the first note is shown, after the player has been added.
  if (!leftOut.empty()) showMessage("Imported", leftOut.front());
}

void NewCreateCampaignVC::pressedPlayersButton(vlo::VLOPageButton type) {
  if (type == vlo::VLOPageButton::doubleTextLeft) return showNewPlayerAlert();
  if (type != vlo::VLOPageButton::doubleTextRight) return;
  platform::services::DocumentPicker({"public.item"}, false)
      .present([self = weak_from_this(), this](const std::vector<std::filesystem::path>& files) {
        // The picker may answer after the screen is gone, so the weak pointer is checked before
        // `this` is used; an empty list means there is no file to import.
        if (self.expired() || files.empty()) return;
        importCharacter(files.front());
      });
}

void NewCreateCampaignVC::VLOColorPickerPaneSelected(vlo::VLOColorPickerPane& pane, std::int64_t index) {
  const auto kind = campaignPageAt(pane.tag());
  // One delegate method serves both colour pages, and the tag tells which colour changed.
  if (kind == Page::color1) draft.tempColor1 = index;
  if (kind == Page::color2) draft.tempColor2 = index;
  refreshReview();
}

void NewCreateCampaignVC::VLOIconPickerPaneSelected(std::int64_t index) {
  draft.tempIcon = index;
  refreshReview();
}

void NewCreateCampaignVC::showMessage(const std::string& title, const std::string& message) {
  auto alert = QuorinAlert::message(title, message);
  alert->setButton(QuorinAlertButtonStyle::singleIcon, {}, {ZiVUzeri(ZiVUzeri::cancel).icon()}, {});
  showAlert(std::move(alert));
}

void NewCreateCampaignVC::confirmLeave() {
  view()->endEditing();
  auto alert = QuorinAlert::message("Exiting", "Are you sure you want to leave custom Campaign creation?");
  // No is on the left and Yes on the right, so only the right button leaves.
  alert->setButton(QuorinAlertButtonStyle::doubleText, {"No", "Yes"}, {}, [this](QuorinAlertButton button) {
    if (button != QuorinAlertButton::doubleTextRight) return;
    later([this] { exitWithoutSaving(); });
  });
  alert->dismissOnButtonPressed = true;
  showAlert(std::move(alert));
}

// Gives the creator the page where the problem can be corrected: a missing campaign name leads to
// the name page, a missing custom name to the adventure page.
std::optional<CreatorProblem> NewCreateCampaignVC::problem() {
  const auto refused = draft.problem();
  if (!refused) return std::nullopt;
  const Page fix = *refused == NewCampaignDraft::Problem::noName ? Page::name : Page::adventure;
  return CreatorProblem{"Hey!", std::string(NewCampaignDraft::message(*refused)), CCampaignPages::key(fix)};
}

platform::foundation::Expected<platform::store::ManagedObject*> NewCreateCampaignVC::write() {
  // The campaign and its first session are stored in the frame's one save; a save the store
  // refuses leaves nothing of them, so that pressing again makes no second campaign.
  Campaign* stored = draft.save();
  // A refused save is returned as a null object inside the Expected, not as an Error.
  if (stored == nullptr) log("the new campaign is not saved yet");
  platform::store::ManagedObject* object = stored;
  return object;
}

void NewCreateCampaignVC::leave() {
  performSegue(segue::unwindToMain);
}

} // namespace velmora
