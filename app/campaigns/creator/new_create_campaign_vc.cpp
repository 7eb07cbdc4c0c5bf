#include "app/campaigns/creator/new_create_campaign_vc.h"

#include "alert/quorin_alert.h"
#include "app/campaigns/play_times/vl_play_time_edit_alert.h"
#include "app/ui/screen_colors.h"
#include "framework/look/du_di_vozar.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/support/text_helpers.h"
#include "framework/utility/quorin.h"
#include "pages/vlo_page.h"
#include "pages/vlo_page_button.h"
#include "pages/vlo_page_button_type.h"
#include "pages/vlo_pane_constraint_options.h"
#include "pages/vlo_review_pane.h"
#include "platform/foundation/decimal_text.h"
#include "platform/foundation/log.h"
#include "platform/services/document_picker.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/subview_search.h"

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

std::optional<Page> pageAt(std::int64_t index) {
  if (index < 0 || index >= CCampaignPages::kCount) return std::nullopt;
  return static_cast<Page>(index);
}

template <class Pane>
vlo::VLOPaneRequest padded(std::unique_ptr<Pane> pane) {
  return {vlo::VLOPaneConstraintOptions::padded, std::move(pane)};
}

platform::graphics::Image iconOf(std::int64_t expandedIndex) {
  return ZiVUzeri::actions()
      .getIconFromExpandedIndex(expandedIndex)
      .value_or(ZiVUzeri::defaultCharacter)
      .icon();
}

} // namespace

void NewCreateCampaignVC::viewDidLoad() {
  ScreenController::viewDidLoad();
  auto& form = view()->add<vlo::VLOPages>();
  form.setTranslatesAutoresizingMaskIntoConstraints(false);
  platform::ui::LayoutConstraint::activate({
      form.leadingAnchor().constraintEqualTo(view()->leadingAnchor()),
      form.trailingAnchor().constraintEqualTo(view()->trailingAnchor()),
      form.topAnchor().constraintEqualTo(view()->topAnchor()),
      form.bottomAnchor().constraintEqualTo(view()->bottomAnchor()),
  });
  vloPages = &form;
  form.setUpPagesOn(this);
  form.setDelegate(this);
  form.updateColor();
  form.shouldShowPageControl(true);
}

void NewCreateCampaignVC::viewDidAppear(bool animated) {
  ScreenController::viewDidAppear(animated);
  canUpdateVisibility = true;
  updateVisibility();
  if (!isInitialLoad) return;
  updateReviewPage();
  vloPages->updateColor();
  isInitialLoad = false;
}

void NewCreateCampaignVC::updateVisibility() {
  if (!canUpdateVisibility || vloPages == nullptr) return;
  for (const Page page : {Page::color1, Page::color2, Page::icon})
    vloPages->visibility[page] = draft.isCustom();
  vloPages->updateColor();
  vloPages->updatePageVisibility();
}

std::optional<std::int64_t> NewCreateCampaignVC::visibleIndex(Page page) const {
  if (vloPages == nullptr || !vloPages->visibility[page]) return std::nullopt;
  std::int64_t position = 0;
  for (std::int64_t index = 0; index < page; ++index)
    position += vloPages->visibility[static_cast<std::size_t>(index)] ? 1 : 0;
  return position;
}

void NewCreateCampaignVC::refreshPage(Page page, bool updateReview) {
  if (updateReview) updateReviewPage();
  vlo::VLOPage* shown = vloPages != nullptr ? vloPages->getPageAt(page) : nullptr;
  if (shown == nullptr) return;
  if (auto* list = platform::ui::findSubview<vlo::VLOListPane>(*shown)) list->refreshList();
}

void NewCreateCampaignVC::updateReviewPage() {
  vlo::VLOPage* page = vloPages != nullptr ? vloPages->getPageAt(Page::review) : nullptr;
  auto* pane = page != nullptr ? platform::ui::findSubview<vlo::VLOReviewPane>(*page) : nullptr;
  if (pane == nullptr) return;
  const std::string customName = draft.tempCustomAdventureName.value_or("");
  const std::string adventure =
      draft.isCustom() ? "Custom - " + (quorin::isBlank(customName) ? std::string("None") : customName)
                       : draft.tempAdventure.title();
  fillReviewCard(*pane);
  pane->setUpContentFor(
      {"Adventure", "Players", "Dates"},
      {adventure, std::to_string(draft.tempPlayers.size()) + " player(s)", draft.datesSummary()});
}

void NewCreateCampaignVC::fillReviewCard(vlo::VLOReviewPane& pane) const {
  Color first = quorin::DuDIvozar::actions().colorFrom(draft.tempColor1);
  Color second = quorin::DuDIvozar::actions().colorFrom(draft.tempColor2);
  ZiVUzeri image = ZiVUzeri::actions()
                       .getIconFromExpandedIndex(draft.tempIcon)
                       .value_or(ZiVUzeri(ZiVUzeri::defaultCharacter));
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

platform::ui::NavigationController* NewCreateCampaignVC::VLOPagesNavigationController() {
  return navigationController();
}

std::unique_ptr<vlo::VLOPage> NewCreateCampaignVC::VLOPagesPageFor(std::int64_t pageIndex) {
  auto page = std::make_unique<vlo::VLOPage>();
  page->setTag(pageIndex);
  const auto kind = pageAt(pageIndex);
  if (!kind) return page;
  page->title->setText(kPages[*kind].title);
  page->subtitle->setText(kPages[*kind].subtitle);
  if (*kind == Page::players)
    page->setButtonType(vlo::VLOPageButtonType::doubleText, std::vector<std::string>{"Add", "Import"},
                        std::nullopt, Color::black(), std::nullopt, true);
  if (*kind == Page::adventure)
    page->setButtonType(vlo::VLOPageButtonType::singleText, std::vector<std::string>{"Custom"}, std::nullopt,
                        Color::black(), std::nullopt, true);
  if (*kind == Page::review)
    page->setButtonType(vlo::VLOPageButtonType::singleText, std::vector<std::string>{"Save"}, std::nullopt,
                        Color::white(), kSaveGreen, false);
  return page;
}

vlo::VLOPaneRequest NewCreateCampaignVC::VLOPagesPaneFor(std::int64_t pageIndex) {
  const auto kind = pageAt(pageIndex);
  if (!kind) return {std::nullopt, nullptr};
  switch (*kind) {
  case Page::name: {
    auto pane = std::make_unique<vlo::VLOTextfieldPane>();
    pane->delegate = this;
    return padded(std::move(pane));
  }
  case Page::adventure:
  case Page::players:
  case Page::datePlayed: {
    const Color light = *kind == Page::datePlayed ? kCreationColor : kListLight;
    auto pane = std::make_unique<vlo::VLOListPane>(screen_colors::isDark() ? kDark : light, false);
    pane->delegate = this;
    return padded(std::move(pane));
  }
  case Page::color1:
  case Page::color2: {
    auto pane = std::make_unique<vlo::VLOColorPickerPane>();
    pane->delegate = this;
    pane->setActive(*kind == Page::color1 ? draft.tempColor1 : draft.tempColor2);
    return padded(std::move(pane));
  }
  case Page::icon: {
    auto pane = std::make_unique<vlo::VLOIconPickerPane>();
    pane->delegate = this;
    pane->set(true);
    pane->setActive(draft.tempIcon);
    return padded(std::move(pane));
  }
  case Page::review:
    return padded(std::make_unique<vlo::VLOReviewPane>());
  }
  platform::foundation::unreachable("a page of the creator without a pane");
}

Color NewCreateCampaignVC::VLOPagesBackgroundColorFor(std::int64_t pageIndex) {
  if (screen_colors::isDark()) return kDark;
  const auto kind = pageAt(pageIndex);
  return kind && kPages[*kind].onCreationColor ? kCreationColor : Color::white();
}

Color NewCreateCampaignVC::VLOPagesTitleColorFor(std::int64_t pageIndex) {
  const auto kind = pageAt(pageIndex);
  return screen_colors::isDark() || (kind && kPages[*kind].onCreationColor) ? Color::white() : Color::black();
}

// On the creation colour the control is white with a black number; on the white pages (also the two
// colour pages, where white on white would not show) it takes the creation colour.
Color NewCreateCampaignVC::VLOPagePageControlColorFor(std::int64_t pageIndex) {
  const auto kind = pageAt(pageIndex);
  return kind && kPages[*kind].onCreationColor ? Color::white() : kCreationColor;
}

std::pair<Color, Color> NewCreateCampaignVC::VLOPagePageControlHighlightColorFor(std::int64_t pageIndex) {
  const auto kind = pageAt(pageIndex);
  if (kind && kPages[*kind].onCreationColor) return {Color::black(), Color::white()};
  return {Color::white(), screen_colors::isDark() ? Color::white() : Color::black()};
}

std::pair<Color, Color> NewCreateCampaignVC::VLOPagesButtonColorsFor(std::int64_t pageIndex) {
  const auto kind = pageAt(pageIndex);
  if (kind == Page::review) return {kCreationColor, Color::white()};
  return {Color::clear(), VLOPagesTitleColorFor(pageIndex)};
}

std::optional<std::int64_t> NewCreateCampaignVC::VLOListPaneNumberOfItems(vlo::VLOListPane& pane) {
  const auto kind = pageAt(pane.tag());
  if (kind == Page::adventure) return std::ssize(DnDCampaign::adventures()) + 1;
  if (kind == Page::datePlayed) return VLPlayTime::kDaysInWeek;
  if (kind == Page::players) return std::ssize(draft.tempPlayers);
  return std::nullopt;
}

std::optional<vlo::VLOListPaneItem> NewCreateCampaignVC::VLOListPaneItemFor(vlo::VLOListPane& pane,
                                                                            std::int64_t index) {
  const auto kind = pageAt(pane.tag());
  if (kind == Page::adventure) {
    const auto& adventures = DnDCampaign::adventures();
    if (index < std::ssize(adventures)) {
      const auto appearance = adventures[static_cast<std::size_t>(index)].appearance();
      const bool chosen = adventures[static_cast<std::size_t>(index)] == draft.tempAdventure;
      return vlo::VLOListPaneItem{appearance.title,         "Standard Adventure", std::nullopt,
                                  appearance.image1.icon(), Color::white(),       appearance.color1,
                                  chosen ? 1.0 : 0.4};
    }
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
    const bool timed = day.isSet && day.time;
    const std::string weekday = VLPlayTime::weekdayName(index);
    return vlo::VLOListPaneItem{weekday,          timed ? dayTimeText(*day.time) : "No time set",
                                std::nullopt,     std::nullopt,
                                Color::black(),   Color::white(),
                                timed ? 1.0 : 0.4};
  }
  if (kind == Page::players && index >= 0 && index < std::ssize(draft.tempPlayers)) {
    const VLCampaignCharacterObject& player = draft.tempPlayers[static_cast<std::size_t>(index)];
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
  const auto kind = pageAt(pane.tag());
  if (kind == Page::adventure) return choseAdventure(index);
  if (kind == Page::datePlayed) return pressedDay(index);
  if (kind == Page::players) showEditPlayerAlert(index);
}

void NewCreateCampaignVC::choseAdventure(std::int64_t row) {
  const auto& adventures = DnDCampaign::adventures();
  if (row < 0 || row > std::ssize(adventures)) return;
  if (row < std::ssize(adventures)) {
    draft.tempAdventure = adventures[static_cast<std::size_t>(row)];
  } else {
    draft.tempAdventure = DnDCampaign::custom;
    promptCustomAdventureName();
  }
  refreshPage(Page::adventure, true);
  updateVisibility();
}

void NewCreateCampaignVC::pressedDay(std::int64_t day) {
  if (day < 0 || day >= VLPlayTime::kDaysInWeek) return;
  CampaignPlayDay& entry = draft.tempDates[static_cast<std::size_t>(day)];
  auto time = std::make_shared<VLPlayTime>();
  time->dayOfWeek = day;
  if (entry.isSet && entry.time) {
    time->hour = entry.time->hour;
    time->minute = platform::foundation::parseInteger(entry.time->minute).value_or(0);
    time->isPM = entry.time->isPM;
  }
  auto& alert = makeAlert<VLPlayTimeEditAlert>(time, [this, day, time](bool deleted) {
    CampaignPlayDay& chosen = draft.tempDates[static_cast<std::size_t>(day)];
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
  auto& alert = makeAlert<QuorinAlert>(
      "Custom", "What is the name of your custom adventure?", draft.tempCustomAdventureName.value_or(""),
      [this](const std::string& text) {
        later([this, text] {
          draft.tempCustomAdventureName = text;
          draft.tempAdventure = DnDCampaign::custom;
          refreshPage(Page::adventure, true);
          updateVisibility();
        });
      },
      QuorinAlertType::textfield, QuorinAlertShape::square, QuorinAlertTheme::light, std::nullopt);
  alert.performDismissActions = true;
  alert.show();
  alert.startEditing();
}

void NewCreateCampaignVC::importCharacter(const std::filesystem::path& file) {
  auto opened = OpenedContentFile::read(file);
  if (!opened) return showMessage("Invalid", opened.error().message);
  auto player = playerFromCharacterFile(*opened);
  if (!player) return showMessage("Invalid", player.error().message);
  draft.tempPlayers.push_back(std::move(*player));
  refreshPage(Page::players, true);
}

void NewCreateCampaignVC::VLOPagesButtonPressed(std::int64_t page, vlo::VLOPageButton type) {
  const auto kind = pageAt(page);
  if (kind == Page::adventure) return promptCustomAdventureName();
  if (kind == Page::review) return validateAndSave();
  if (kind != Page::players) return;
  if (type == vlo::VLOPageButton::doubleTextLeft) return showNewPlayerAlert();
  if (type != vlo::VLOPageButton::doubleTextRight) return;
  platform::services::DocumentPicker({"public.item"}, false)
      .present([self = weak_from_this(), this](const std::vector<std::filesystem::path>& files) {
        if (self.expired() || files.empty()) return;
        importCharacter(files.front());
      });
}

void NewCreateCampaignVC::VLOTextfieldPaneDidEndEditing(vlo::VLOTextfieldPane& pane,
                                                        const std::string& text) {
  if (pageAt(pane.tag()) != Page::name) return;
  draft.tempName = text;
  updateReviewPage();
}

void NewCreateCampaignVC::VLOColorPickerPaneSelected(vlo::VLOColorPickerPane& pane, std::int64_t index) {
  const auto kind = pageAt(pane.tag());
  if (kind == Page::color1) draft.tempColor1 = index;
  if (kind == Page::color2) draft.tempColor2 = index;
  updateReviewPage();
}

void NewCreateCampaignVC::VLOIconPickerPaneSelected(std::int64_t index) {
  draft.tempIcon = index;
  updateReviewPage();
}

void NewCreateCampaignVC::showMessage(const std::string& title, const std::string& message) {
  auto& alert = makeAlert<QuorinAlert>(title, message, QuorinAlertType::message, QuorinAlertShape::square,
                                       QuorinAlertTheme::light, std::nullopt);
  alert.setButton(QuorinAlertButtonStyle::singleIcon, {}, {ZiVUzeri(ZiVUzeri::cancel).icon()}, {});
  alert.show();
}

void NewCreateCampaignVC::VLOPagesMenuPressed() {
  showJumpMenu();
}

void NewCreateCampaignVC::showJumpMenu() {
  view()->endEditing();
  std::vector<std::string> titles;
  for (std::size_t index = 0; index < kPages.size(); ++index)
    if (vloPages->visibility[index]) titles.push_back(kPages[index].title);
  auto& alert = makeAlert<QuorinAlert>("Jump to...", "", QuorinAlertType::buttonList,
                                       QuorinAlertShape::square, QuorinAlertTheme::light, std::nullopt);
  alert.setButtonList(titles, std::nullopt);
  alert.set(QuorinAlertShape::padded);
  const std::int64_t last = std::ssize(titles) - 1;
  alert.setButton(QuorinAlertButtonStyle::singleTextRightIcon, {"Review"},
                  {ZiVUzeri(ZiVUzeri::cancel).icon()}, [this, last](QuorinAlertButton button) {
                    if (button == QuorinAlertButton::singleTextRightIconText) vloPages->goTo(last);
                  });
  alert.setButtonList([this](std::optional<std::int64_t> index) {
    if (index) vloPages->goTo(*index);
  });
  alert.dismissOnButtonPressed = true;
  alert.show();
}

void NewCreateCampaignVC::showExitAlert() {
  auto& alert = makeAlert<QuorinAlert>("Exiting", "Are you sure you want to leave custom Campaign creation?",
                                       QuorinAlertType::message, QuorinAlertShape::square,
                                       QuorinAlertTheme::light, std::nullopt);
  alert.setButton(QuorinAlertButtonStyle::doubleText, {"No", "Yes"}, {}, [this](QuorinAlertButton button) {
    if (button != QuorinAlertButton::doubleTextRight) return;
    log("right");
    later([this] { performSegue(segue::unwindToMain); });
  });
  alert.dismissOnButtonPressed = true;
  alert.show();
}

void NewCreateCampaignVC::validateAndSave() {
  view()->endEditing();
  if (const auto problem = draft.problem()) {
    showMessage("Hey!", std::string(NewCampaignDraft::message(*problem)));
    const Page fix = *problem == NewCampaignDraft::Problem::noName ? Page::name : Page::adventure;
    vloPages->goTo(visibleIndex(fix));
    return;
  }
  if (draft.save() == nullptr) return showMessage("Not Saved", "The campaign could not be saved.");
  performSegue(segue::unwindToMain);
}

} // namespace velmora
