/*
 * Builds the news controller's page list, then answers the paged form's questions about it: page,
 * pane, colours and what a button does. A page is known to the form by its position and to this
 * code by its kind, so nearly every answer first turns one into the other through `pages`.
 * `patchIndex` and `productIndex` say what the patch notes and product pages show; a press changes
 * the index, and the matching update method rewrites the existing page in place. The list must be
 * ready before the form is set up, and pages are refreshed only once the view has appeared.
 */
#include "app/shell/news_vc.h"

#include "alert/quorin_alert.h"
#include "app/shell/dnd_patch_notes.h"
#include "app/ui/screen_colors.h"
#include "app/universal/settings/settings_key.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/support/text_lists.h"
#include "framework/ui/vl_social_media_platform.h"
#include "framework/utility/quorin.h"
#include "pages/vlo_page.h"
#include "pages/vlo_pages.h"
#include "pages/vlo_textbox_pane.h"
#include "platform/foundation/log.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/text_view.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace velmora {

namespace {

using platform::foundation::log;
using platform::graphics::Color;
using quorin::VLSocialMediaPlatform;
using quorin::ZiVUzeri;
using vlo::VLOPageButton;

// Used when the settings hold no base colour. The components run from 0 to 1, so 0.945 is 241 of
// 255.
constexpr Color kFallbackColor{0.9450980392156862, 0.35294117647058826, 0.1450980392156863};
// An even grey, 195 of 255 in each component, the same in light and dark appearance.
constexpr Color kLicenceBox{0.7647058823529411, 0.7647058823529411, 0.7647058823529411};
constexpr int kCardShade = 20;
// Replaces the kind's own subtitle on the welcome page; see VLOPagesPageFor.
constexpr const char* kWelcomeSubtitle = "VelmoraDM\r\nEverything a game master needs, all in one place!";

// The maker's other programs, in the order the product page shows them.
constexpr std::array<VLSocialMediaPlatform::Case, 7> kProducts{
    VLSocialMediaPlatform::velmora,       VLSocialMediaPlatform::velmoraWeb,
    VLSocialMediaPlatform::velmoraDice,   VLSocialMediaPlatform::velmoraMaps,
    VLSocialMediaPlatform::velmoraSheets, VLSocialMediaPlatform::velmoraNotes,
    VLSocialMediaPlatform::velmoraTables};

// Wraps any index into the list, negative ones too, because % keeps the sign of its left side in
// C++. With seven products, 7 gives 0 and -1 gives (-1 + 7) % 7 = 6.
VLSocialMediaPlatform productAt(std::int64_t index) {
  const auto count = static_cast<std::int64_t>(kProducts.size());
  return kProducts.begin()[((index % count) + count) % count];
}

// "Velmora Dice", without the padding a button title carries.
std::string productName(VLSocialMediaPlatform product) {
  // A copy, so trimming leaves the platform's own raw value alone.
  std::string name = product.rawValue();
  // A name of nothing but spaces becomes empty: the search then gives npos, and erase takes that
  // as "to the end".
  name.erase(0, name.find_first_not_of(' '));
  return name;
}

// The bottom buttons of each kind of page: none for the welcome page and the kinds not listed.
struct ButtonRow {
  // Compared with a page's position through isPage, so the order of the rows does not matter.
  NPages::Case kind;
  vlo::VLOPageButtonType type;
  // Must fit `type`: one title for singleText, left then right for doubleText. The press handlers
  // rely on that order, so swapping titles changes what a label does.
  std::vector<std::string> titles;
};

// Built on the first call and kept until the program ends, so callers may hold the reference and
// pointers into it.
const std::vector<ButtonRow>& buttonRows() {
  static const std::vector<ButtonRow> rows{
      {NPages::ogl, vlo::VLOPageButtonType::singleText, {"Got it!"}},
      {NPages::products, vlo::VLOPageButtonType::doubleText, {"Details", "Next"}},
      {NPages::addOns, vlo::VLOPageButtonType::doubleText, {"Back", "Previous"}},
      {NPages::patchNotes, vlo::VLOPageButtonType::doubleText, {"Back", "Previous"}},
  };
  return rows;
}

// The pages of the news itself; the others take the accent colour.
bool isNewsPage(NPages kind) {
  return kind == NPages::firstWelcome || kind == NPages::patchNotes || kind == NPages::products ||
         kind == NPages::ogl;
}

// A template so that each pane type can be passed as it is and converted to the request's pointer.
// Ownership moves into the request, so set the pane up before calling.
template <class Pane>
vlo::VLOPaneRequest newsPadded(std::unique_ptr<Pane> pane) {
  return {vlo::VLOPaneConstraintOptions::padded, std::move(pane)};
}

} // namespace

// The licence text needs the `velmora::` prefix, since the member of the same name hides the
// function inside the class. The member holds its own copy of the text.
NewsVC::NewsVC()
    : creationColor(quorin::Quorin::actions().getAppBaseColor().value_or(kFallbackColor)),
      oglAnnouncement(velmora::oglAnnouncement()) {}

void NewsVC::viewDidLoad() {
  ViewController::viewDidLoad();
  // Read before the form exists, because the colour answers below depend on it.
  isDarkMode = quorin::Quorin::actions().isDarkMode();
  // A virtual call, made here and not in the constructor so that a derived class's own page list
  // takes effect.
  setUpPages();
  // Tells viewDidAppear that the form is in place and `vloPages` may be used.
  showingNews = true;
  auto& form = view()->add<vlo::VLOPages>();
  form.setTranslatesAutoresizingMaskIntoConstraints(false);
  // Ties all four edges to the view, so the form fills it and follows its size. Autoresizing
  // constraints are off above, as they would compete with these.
  platform::ui::LayoutConstraint::activate({
      form.leadingAnchor().constraintEqualTo(view()->leadingAnchor()),
      form.trailingAnchor().constraintEqualTo(view()->trailingAnchor()),
      form.topAnchor().constraintEqualTo(view()->topAnchor()),
      form.bottomAnchor().constraintEqualTo(view()->bottomAnchor()),
  });
  // Set before the form gets its delegate, since callbacks such as showJumpMenu use this pointer
  // without a check. It does not own the form.
  vloPages = &form;
  form.setUpPagesOn(this);
  form.shouldShowPageControl(true);
  form.setLeftButtonToCancel();
  form.setDelegate(this);
  form.updateColor();
}

// The argument is ignored and the base class is told `true` in every case. Without a navigation
// controller there is no bar to colour, and the step is skipped.
void NewsVC::viewWillAppear(bool) {
  ViewController::viewWillAppear(true);
  // The form makes the bar clear over its pages' colour; behind the bar is the navigation's own
  // view, which takes the same colour (every page of the news lists shares it).
  if (platform::ui::NavigationController* navigation = navigationController())
    navigation->view()->setBackgroundColor(VLOPagesBackgroundColorFor(0));
}

void NewsVC::viewDidAppear(bool animated) {
  ViewController::viewDidAppear(animated);
  // Without a loaded form `vloPages` is still null, so nothing below may run.
  if (!showingNews) return;
  // From here on VLOPagesRefresh does its work; before this it returns at once.
  canUpdateVisibility = true;
  vloPages->updateColor();
  vloPages->updatePageVisibility();
  // Later appearances, such as coming back from another screen, refresh only colours and
  // visibility. The first also fills the two pages whose content depends on an index.
  if (!isInitialLoad) return;
  updatePatchNotesPage();
  updateProductPage();
  vloPages->updateColor();
  isInitialLoad = false;
}

// The order set here is the order of the positions used everywhere else. On a first open the patch
// notes are at 2, otherwise at 0, so look positions up with positionOf and don't write them as
// numbers.
void NewsVC::setUpPages() {
  pages.clear();
  if (checkFirstOpen())
    pages = {NPages::firstWelcome, NPages::products, NPages::patchNotes};
  else
    pages = {NPages::patchNotes, NPages::products};
}

std::optional<std::int64_t> NewsVC::positionOf(NPages kind) const {
  const auto found = std::ranges::find(pages, kind);
  if (found == pages.end()) return std::nullopt;
  return std::distance(pages.begin(), found);
}

// With three pages 0 to 2 give a kind; -1 and 3 give none. Callers treat none as a page on the
// accent scheme.
std::optional<NPages> NewsVC::kindAt(std::int64_t pageIndex) const {
  if (pageIndex < 0 || pageIndex >= std::ssize(pages)) return std::nullopt;
  return pages.begin()[pageIndex];
}

// A kind missing from the list gives an empty optional, which equals no index, so the answer is
// false. If a list held a kind twice, the second copy would get its title through kindAt but
// neither buttons nor pane.
bool NewsVC::isPage(std::int64_t pageIndex, NPages kind) const {
  return positionOf(kind) == pageIndex;
}

// Serves both a new pane and one already on screen, so it has to set everything that differs
// between versions. It changes the pane only, never the controller.
void NewsVC::fill(vlo::VLOReviewPane& pane) const {
  // `patchIndex` must lie within allCases(); pressedOnPatchNotes keeps it there, and code that
  // sets it directly has to do the same.
  const DnDPatchNotes version = DnDPatchNotes::allCases().at(static_cast<std::size_t>(patchIndex));
  const PatchNoteEntry entry = version.entry();
  pane.card->setUp(vlo::VLOCardState::long_, "New Update! 🤩", "Patch Notes " + version.versionText(),
                   DnDPatchNotes::dateText(entry.month, entry.day, entry.year),
                   std::vector{ZiVUzeri(ZiVUzeri::defaultCharacter).template_()});
  pane.card->set(creationColor, creationColor.darkened(kCardShade));
  // One heading for each change, counted from 1: four changes give "Change 1" to "Change 4". Both
  // lists passed to the pane therefore have the same length.
  std::vector<std::string> numbers;
  for (std::size_t number = 1; number <= entry.changes.size(); ++number)
    numbers.push_back(std::to_string(number));
  pane.setUpContentFor(quorin::prefixed(numbers, "Change "), entry.changes);
}

// Does nothing when the list has no patch notes, the form has no such page or the page has no
// review pane yet, so it can be called at any time after the form is set.
void NewsVC::updatePatchNotesPage() {
  const std::optional<std::int64_t> position = positionOf(NPages::patchNotes);
  vlo::VLOPage* page = position ? vloPages->getPageAt(*position) : nullptr;
  auto* pane = page ? platform::ui::findSubview<vlo::VLOReviewPane>(*page) : nullptr;
  if (pane) fill(*pane);
}

void NewsVC::updateProductPage() {
  const std::optional<std::int64_t> position = positionOf(NPages::products);
  vlo::VLOPage* page = position ? vloPages->getPageAt(*position) : nullptr;
  if (page == nullptr) return;
  const VLSocialMediaPlatform product = productAt(productIndex);
  if (auto* pane = platform::ui::findSubview<vlo::VLOImageButtonPane>(*page)) pane->set(product.icon());
  // VLOPagesPageFor sets only the kind's subtitle; the program's name gets in front of it here,
  // first from viewDidAppear and then after each "Next".
  page->subtitle->setText(productName(product) + "\r\n" + NPages(NPages::products).subtitle());
  // The page control takes its colour from the shown product, so it has to be asked for again.
  vloPages->updateColor();
}

platform::ui::NavigationController* NewsVC::VLOPagesNavigationController() {
  return navigationController();
}

// The result of ending the editing is dropped: the menu opens either way.
void NewsVC::VLOPagesMenuPressed() {
  (void)view()->endEditing();
  showJumpMenu();
}

void NewsVC::showJumpMenu() {
  using namespace quorin_alert;
  std::vector<std::string> titles;
  // Bounded by both lists, as their lengths are kept in different places. Pages the form has
  // hidden get no row.
  for (std::size_t index = 0; index < vloPages->visibility.size() && index < pages.size(); ++index)
    if (vloPages->visibility[index]) titles.push_back(pages[index].title());
  auto alert = QuorinAlert::choice("Jump to...", "");
  alert->setButtonList(titles, std::nullopt);
  alert->set(QuorinAlertShape::padded);
  // The position "Leave" goes to: with three titles it is 2, the last page. The button moves
  // within the form and does not close the screen.
  const auto last = static_cast<std::int64_t>(titles.size()) - 1;
  alert->setButton(QuorinAlertButtonStyle::singleTextRightIcon, {"Leave"},
                   {ZiVUzeri(ZiVUzeri::cancel).icon()}, [this, last](QuorinAlertButton button) {
                     if (button == QuorinAlertButton::singleTextRightIconText) vloPages->goTo(last);
                   });
  // The index is empty when no row was chosen, and the form then stays where it is.
  alert->setButtonList([this](std::optional<std::int64_t> index) {
    if (index) vloPages->goTo(*index);
  });
  showAlert(std::move(alert));
}

// `page` is a position, so the handler depends on which kind stands there now. On the licence page
// any button leaves.
void NewsVC::VLOPagesButtonPressed(std::int64_t page, VLOPageButton type) {
  log(std::string(rawValue(type)) + " " + std::to_string(page));
  if (isPage(page, NPages::patchNotes)) return pressedOnPatchNotes(type);
  if (isPage(page, NPages::ogl)) return leave();
  if (isPage(page, NPages::products)) return pressedOnProducts(type);
}

void NewsVC::pressedOnPatchNotes(VLOPageButton type) {
  const auto versions = static_cast<std::int64_t>(DnDPatchNotes::allCases().size());
  if (type == VLOPageButton::doubleTextRight) {
    // The right button goes to older versions and stops at the oldest: with 17 versions the last
    // index is 16, and another press changes nothing.
    if (patchIndex >= versions - 1) return;
    ++patchIndex;
    updatePatchNotesPage();
  } else if (type == VLOPageButton::doubleTextLeft) {
    // The left button goes to newer versions. At the newest there is nothing to go to, so it
    // leaves the news.
    if (patchIndex == 0) return leave();
    --patchIndex;
    updatePatchNotesPage();
  }
}

void NewsVC::pressedOnProducts(VLOPageButton type) {
  // The left button opens the product now shown and keeps the index.
  if (type == VLOPageButton::doubleTextLeft) return productAt(productIndex).view();
  if (type != VLOPageButton::doubleTextRight) return;
  // Wraps after the last one, from 6 to 0 with seven products, so the index stays small however
  // often the button is pressed.
  productIndex = (productIndex + 1) % static_cast<std::int64_t>(kProducts.size());
  updateProductPage();
}

std::int64_t NewsVC::VLOPagesNumberOfPages() {
  return std::ssize(pages);
}

// Makes the page's frame only, with its texts and buttons; its pane is asked for separately in
// VLOPagesPaneFor. The caller owns the result.
std::unique_ptr<vlo::VLOPage> NewsVC::VLOPagesPageFor(std::int64_t pageIndex) {
  auto page = std::make_unique<vlo::VLOPage>();
  page->setTag(pageIndex);
  const std::optional<NPages> kind = kindAt(pageIndex);
  // A position outside the list still gets a page, blank but tagged, so the caller never receives
  // null.
  if (!kind) return page;
  page->title->setText(kind->title());
  page->subtitle->setText(kind->subtitle());
  if (isPage(pageIndex, NPages::firstWelcome)) {
    page->startConfetti();
    page->subtitle->setText(kWelcomeSubtitle);
    // Returns before the button rows, as the welcome page has none.
    return page;
  }
  const auto& rows = buttonRows();
  const auto row = std::ranges::find_if(
      rows, [&](const ButtonRow& candidate) { return isPage(pageIndex, candidate.kind); });
  if (row != rows.end())
    page->setButtonType(row->type, row->titles, std::nullopt, Color::black(), std::nullopt, true);
  return page;
}

// Each branch makes a new pane, and setting `delegate` brings its presses back to this controller.
// Kinds without a branch get an empty request, which means a page without a pane.
vlo::VLOPaneRequest NewsVC::VLOPagesPaneFor(std::int64_t pageIndex) {
  if (isPage(pageIndex, NPages::firstWelcome)) {
    auto pane = std::make_unique<vlo::VLOImageButtonPane>();
    pane->set(ZiVUzeri(ZiVUzeri::velmoraDM).icon());
    pane->delegate = this;
    return newsPadded(std::move(pane));
  }
  if (isPage(pageIndex, NPages::addOns)) {
    auto pane = std::make_unique<vlo::VLOImageButtonPane>();
    pane->set(ZiVUzeri(ZiVUzeri::velmoraDM).icon());
    pane->delegate = this;
    return newsPadded(std::move(pane));
  }
  if (isPage(pageIndex, NPages::products)) {
    auto pane = std::make_unique<vlo::VLOImageButtonPane>();
    // Uses the current index, so a page built again later shows the product the user had reached.
    pane->set(productAt(productIndex).icon());
    pane->delegate = this;
    return newsPadded(std::move(pane));
  }
  if (isPage(pageIndex, NPages::socialMedia)) {
    auto pane = std::make_unique<vlo::VLOListPane>(Color::white(), false);
    pane->delegate = this;
    return newsPadded(std::move(pane));
  }
  if (isPage(pageIndex, NPages::ogl)) {
    auto pane = std::make_unique<vlo::VLOTextboxPane>();
    pane->textbox->setBackgroundColor(kLicenceBox);
    pane->textbox->setText(oglAnnouncement);
    pane->textbox->setEditable(false);
    return newsPadded(std::move(pane));
  }
  if (isPage(pageIndex, NPages::patchNotes)) {
    auto pane = std::make_unique<vlo::VLOReviewPane>();
    fill(*pane);
    pane->delegate = this;
    return newsPadded(std::move(pane));
  }
  return {std::nullopt, nullptr};
}

void NewsVC::VLOPagesRefresh() {
  // Requests that come before viewDidAppear are dropped; it makes the same two calls itself.
  if (!canUpdateVisibility) return;
  vloPages->updateColor();
  vloPages->updatePageVisibility();
}

Color NewsVC::VLOPagesBackgroundColorFor(std::int64_t pageIndex) {
  const std::optional<NPages> kind = kindAt(pageIndex);
  if (!kind || !isNewsPage(*kind)) return creationColor;
  return isDarkMode ? screen_colors::kDarkSurface : Color::white();
}

Color NewsVC::VLOPagesTitleColorFor(std::int64_t pageIndex) {
  const std::optional<NPages> kind = kindAt(pageIndex);
  // White text goes with the accent background chosen above, so change the two methods together.
  if (!kind || !isNewsPage(*kind)) return Color::white();
  return isDarkMode ? Color::white() : Color::black();
}

std::pair<Color, Color> NewsVC::VLOPagePageControlHighlightColorFor(std::int64_t pageIndex) {
  const std::optional<NPages> kind = kindAt(pageIndex);
  if (!kind || !isNewsPage(*kind)) return {Color::black(), Color::white()};
  return {Color::white(), isDarkMode ? Color::white() : Color::black()};
}

Color NewsVC::VLOPagePageControlColorFor(std::int64_t pageIndex) {
  // Asked before the general news case, because products are a news page too and would otherwise
  // get the accent colour. A product without colours falls back to the accent.
  if (isPage(pageIndex, NPages::products)) {
    const std::vector<Color> colors = productAt(productIndex).colors();
    return colors.empty() ? creationColor : colors.front();
  }
  const std::optional<NPages> kind = kindAt(pageIndex);
  if (kind && isNewsPage(*kind)) return creationColor;
  return Color::white();
}

std::pair<Color, Color> NewsVC::VLOPagesButtonColorsFor(std::int64_t pageIndex) {
  const std::optional<NPages> kind = kindAt(pageIndex);
  // The welcome page is left out although it is a news page: its highlight stays white in both
  // appearances. Patch notes get black in light and white in dark. The test of `kind` must come
  // first, as it guards the reads after it.
  const bool followsAppearance = kind && isNewsPage(*kind) && *kind != NPages::firstWelcome;
  const Color highlight = followsAppearance && !isDarkMode ? Color::black() : Color::white();
  return {Color::clear(), highlight};
}

void NewsVC::VLOPagesBackPressed() {
  leave();
}

// The one way out, shared by the form's back button, "Back" at the newest version and "Got it!".
// The result is dropped, so without a conductor the screen simply stays.
void NewsVC::leave() {
  (void)unwindToConductor();
}

void NewsVC::VLOImageButtonPanePressed(vlo::VLOImageButtonPane& pane, std::int64_t index) {
  log("pane " + std::to_string(pane.tag()) + " pressed index : " + std::to_string(index));
}

void NewsVC::VLOReviewPaneContentBoxPressed(vlo::VLOReviewPane& pane, std::int64_t index) {
  log("review pane " + std::to_string(pane.tag()) + ", box " + std::to_string(index));
}

void NewsVC::VLOReviewPaneTileCardPressed(vlo::VLOReviewPane&) {
  log("review pane card pressed");
}

// The count, the items and the presses below all read the same list, so a row's index means the
// same platform in each.
std::optional<std::int64_t> NewsVC::VLOListPaneNumberOfItems(vlo::VLOListPane&) {
  return static_cast<std::int64_t>(VLSocialMediaPlatform::constants::all().size());
}

std::optional<vlo::VLOListPaneItem> NewsVC::VLOListPaneItemFor(vlo::VLOListPane&, std::int64_t index) {
  const auto& platforms = VLSocialMediaPlatform::constants::all();
  if (index < 0 || index >= std::ssize(platforms)) return std::nullopt;
  const VLSocialMediaPlatform platform = platforms[static_cast<std::size_t>(index)];
  const std::vector<Color> colors = platform.colors();
  std::string title = platform.rawValue();
  // Trims the padding in the same way as productName.
  title.erase(0, title.find_first_not_of(' '));
  return vlo::VLOListPaneItem{.title = title,
                              .subtitle = "",
                              .detail = std::nullopt,
                              .icon = platform.icon(),
                              .textColor = Color::white(),
                              .backerColor = colors.empty() ? creationColor : colors.front()};
}

void NewsVC::VLOListPanePressedFor(vlo::VLOListPane&, std::int64_t index) {
  const auto& platforms = VLSocialMediaPlatform::constants::all();
  if (index >= 0 && index < std::ssize(platforms)) platforms[static_cast<std::size_t>(index)].view();
}

} // namespace velmora
