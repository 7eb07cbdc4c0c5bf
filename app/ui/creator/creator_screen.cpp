#include "app/ui/creator/creator_screen.h"

#include "app/store/core_data_stack.h"
#include "app/store/store_edit.h"
#include "app/ui/creator/creator_alerts.h"
#include "app/ui/creator/creator_state.h"
#include "app/ui/screen_colors.h"
#include "app/universal/settings/creation_defaults.h"
#include "app/universal/tags/uvl_tag.h"
#include "framework/support/text_helpers.h"
#include "framework/support/text_lists.h"
#include "framework/ui/vl_loading.h"
#include "pages/vlo_list_pane.h"
#include "pages/vlo_page.h"
#include "pages/vlo_page_button.h"
#include "pages/vlo_page_button_type.h"
#include "pages/vlo_pane_constraint_options.h"
#include "pages/vlo_review_pane.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"
#include "platform/services/main_queue.h"
#include "platform/services/pasteboard.h"
#include "platform/ui/keyed_coder.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/presentation.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/text_field.h"
#include "platform/ui/text_view.h"

#include <utility>

namespace velmora {

namespace {

using platform::foundation::log;
using platform::graphics::Color;
using quorin_alert::QuorinAlertButton;
using vlo::VLOPageButton;
using vlo::VLOPageButtonType;

constexpr Color kCreatorDarkGrey = Color::fromRgb255(53, 65, 71);
constexpr double kCreatorLoaderDelay = 0.5;

bool isReviewPage(const CreatorPage& page) {
  return page.pane == CreatorPane::review;
}

bool isCreatorTextPage(const CreatorPage& page) {
  return page.pane == CreatorPane::textfield || page.pane == CreatorPane::textbox;
}

template <class Pane>
vlo::VLOPaneRequest creatorPane(std::unique_ptr<Pane> pane) {
  return {vlo::VLOPaneConstraintOptions::padded, std::move(pane)};
}

template <class Pane>
Pane* creatorPaneOf(vlo::VLOPages* form, std::int64_t index) {
  vlo::VLOPage* page = form != nullptr ? form->getPageAt(index) : nullptr;
  return page != nullptr ? platform::ui::findSubview<Pane>(*page) : nullptr;
}

/// The compendium list a creator was opened over; none when the screen under it is another.
std::shared_ptr<CompendiumDelegate> compendiumUnder(const platform::ui::ViewController& creator) {
  platform::ui::ViewController* under = screenUnder(creator);
  if (under == nullptr) return nullptr;
  return std::dynamic_pointer_cast<CompendiumDelegate>(under->shared_from_this());
}

} // namespace

CreatorScreen::CreatorScreen(CreatorKind kind) : kind_(std::move(kind)) {}

CreatorScreen::~CreatorScreen() = default;

void CreatorScreen::receive(std::weak_ptr<CompendiumDelegate> opener, UVLObjectPtr record) {
  compendiumDelegate = std::move(opener);
  if (record) takeRecord(*record);
}

void CreatorScreen::openAsChild(std::weak_ptr<CustomCreationDelegate> parent, const ChildOpening& opening) {
  delegate = std::move(parent);
  receive({}, opening.edited);
  opening_ = opening;
  opening_->edited = nullptr;
  takeOpening(opening);
}

void CreatorScreen::openOnPage(const std::string& pageKey) {
  if (editedObject() != nullptr) goToPage(pageKey);
}

// Loading and appearing.

void CreatorScreen::viewDidLoad() {
  ScreenController::viewDidLoad();
  pages_ = makePages();
  sourceWrapper->source = loadCreationDefault().source;
  tagsWrapper->tags = loadCreationDefaultTags();
  for (VLOListSubclassDelegate** host : {&sourceWrapper->delegate, &tagsWrapper->delegate})
    *host = this;
  sourceWrapper->pageName = "source";
  tagsWrapper->pageName = "tags";
  sourceWrapper->creationName = tagsWrapper->creationName = kind_.creationName;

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
  form.shouldShowPageControl(true);
  // Pages are made as they are reached, so that the creator opens on its first page at once.
  form.buildsPagesWhenReached = true;
  form.setDelegate(this);
  form.updateColor();

  loader_ = &view()->add<quorin::VLLoading>();
  loader_->centerOn(*view());
  if (editedObject() != nullptr) later([this] { showLoader(); });
}

void CreatorScreen::viewDidAppear(bool animated) {
  ScreenController::viewDidAppear(animated);
  canUpdateVisibility = true;
  updateVisibility();
  if (!isInitialLoad) {
    later([this] { hideLoader(); });
    if (pendingNotice_)
      later([this, notice = *std::exchange(pendingNotice_, std::nullopt)] {
        informCreator(navigationController(), notice.first, notice.second);
      });
    return;
  }
  refreshReview();
  setUpPrevious();
  if (vloPages != nullptr) vloPages->updateColor();
  isInitialLoad = false;
  if (pendingPage_) showPendingPage();
}

void CreatorScreen::informWhenShown(std::string title, std::string message) {
  if (navigationController() != nullptr && navigationController()->presentedViewController() != nullptr) {
    pendingNotice_.emplace(std::move(title), std::move(message));
    return;
  }
  informCreator(navigationController(), title, message);
}

void CreatorScreen::tellUsingTemplate(const std::string& templateName) {
  informCreator(navigationController(), "Copied",
                "Your creation is now using the " + templateName + " " + kind_.creationName +
                    " as a template.");
}

void CreatorScreen::setUpPrevious() {
  // A restored creator already holds what the user had entered: the stored object is not copied
  // over it.
  if (editedObject() == nullptr || restored_) {
    later([this] { hideLoader(); });
    if (restored_) return fillPanes();
    // A new creation starts on its name: the keyboard is there at once, whatever had it before.
    if (auto* field = creatorPaneOf<vlo::VLOTextfieldPane>(vloPages, 0)) field->startEditing();
    return;
  }
  log("need to set up previous " + kind_.creationName);
  platform::services::MainQueue::main().asyncAfter(kCreatorLoaderDelay, [self = weak_from_this(), this] {
    if (!self.expired()) hideLoader();
  });
  loadEdited();
  fillPanes();
}

void CreatorScreen::showLoader() {
  if (loader_ != nullptr) loader_->startAnimating("Loading...", "One moment please...");
  view()->setUserInteractionEnabled(false);
}

void CreatorScreen::hideLoader() {
  if (loader_ != nullptr) loader_->stopAnimating();
  view()->setUserInteractionEnabled(true);
}

// Pages.

const CreatorPage* CreatorScreen::pageAt(std::int64_t index) const {
  if (index < 0 || index >= std::ssize(pages_)) return nullptr;
  return &pages_[static_cast<std::size_t>(index)];
}

const CreatorPage* CreatorScreen::pageWithPane(CreatorPane pane) const {
  for (const CreatorPage& page : pages_)
    if (page.pane == pane) return &page;
  return nullptr;
}

std::optional<std::int64_t> CreatorScreen::pageIndex(const std::string& key) const {
  for (std::size_t index = 0; index < pages_.size(); ++index)
    if (pages_[index].key == key) return static_cast<std::int64_t>(index);
  return std::nullopt;
}

std::optional<std::int64_t> CreatorScreen::visibleIndex(const std::string& key) const {
  const auto index = pageIndex(key);
  if (!index || vloPages == nullptr) return std::nullopt;
  const auto& shown = vloPages->visibility;
  if (*index >= std::ssize(shown) || !shown[static_cast<std::size_t>(*index)]) return std::nullopt;
  std::int64_t position = 0;
  for (std::int64_t before = 0; before < *index; ++before)
    position += shown[static_cast<std::size_t>(before)] ? 1 : 0;
  return position;
}

void CreatorScreen::goToPage(const std::string& key) {
  // Before the first appearance the form has no width to scroll by: the page waits for it.
  if (isInitialLoad) {
    pendingPage_ = key;
    return;
  }
  if (vloPages == nullptr) return;
  view()->layoutIfNeeded();
  vloPages->goTo(visibleIndex(key));
}

// A restored creator comes back on the page it was left on at once, as it was left, instead of
// scrolling there past every page before it (each one made and drawn on the way).
void CreatorScreen::showPendingPage() {
  later([this, page = *std::exchange(pendingPage_, std::nullopt), atOnce = restored_] {
    if (!atOnce) return goToPage(page);
    if (vloPages == nullptr) return;
    view()->layoutIfNeeded();
    vloPages->showAtOnce(visibleIndex(page));
  });
}

void CreatorScreen::updateVisibility() {
  if (!canUpdateVisibility || vloPages == nullptr) return;
  for (std::size_t index = 0; index < pages_.size() && index < vloPages->visibility.size(); ++index)
    if (pages_[index].isShown) vloPages->visibility[index] = pages_[index].isShown();
  vloPages->updateColor();
  vloPages->updatePageVisibility();
}

std::unique_ptr<vlo::VLOPage> CreatorScreen::VLOPagesPageFor(std::int64_t pageIndex) {
  auto page = std::make_unique<vlo::VLOPage>();
  page->setTag(pageIndex);
  const CreatorPage* row = pageAt(pageIndex);
  if (row == nullptr) return page;
  page->title->setText(row->title);
  page->subtitle->setText(row->question);
  page->showBanner(true);
  const Color text = row->light && !screen_colors::isDark() ? Color::black() : Color::white();
  switch (row->pane) {
  case CreatorPane::tags:
    page->setButtonType(VLOPageButtonType::doubleText, std::vector<std::string>{"Clear", "Add"}, std::nullopt,
                        Color::white(), std::nullopt, true);
    break;
  case CreatorPane::source:
    page->setButtonType(VLOPageButtonType::doubleText, std::vector<std::string>{"Clear", "Default"},
                        std::nullopt, Color::white(), std::nullopt, true);
    break;
  case CreatorPane::review:
    page->setButtonType(VLOPageButtonType::singleText, std::vector<std::string>{kind_.saveTitle},
                        std::nullopt, Color::white(), kind_.saveColor.value_or(kind_.creationColor), false);
    break;
  case CreatorPane::textbox:
    page->setButtonType(VLOPageButtonType::doubleText, std::vector<std::string>{"Clear", "Paste"},
                        std::nullopt, Color::white(), std::nullopt, true);
    break;
  case CreatorPane::own:
  case CreatorPane::textfield:
    if (row->buttons.size() == 1)
      page->setButtonType(VLOPageButtonType::singleText, row->buttons, std::nullopt, text, std::nullopt,
                          true);
    if (row->buttons.size() == 2)
      page->setButtonType(VLOPageButtonType::doubleText, row->buttons, std::nullopt, text, std::nullopt,
                          true);
    break;
  }
  return page;
}

vlo::VLOPaneRequest CreatorScreen::VLOPagesPaneFor(std::int64_t pageIndex) {
  const CreatorPage* row = pageAt(pageIndex);
  if (row == nullptr) return {std::nullopt, nullptr};
  const Color listColor = screen_colors::isDark() ? kCreatorDarkGrey.lightened(20) : kind_.creationColor;
  switch (row->pane) {
  case CreatorPane::textfield: {
    auto pane = std::make_unique<vlo::VLOTextfieldPane>();
    pane->delegate = this;
    return creatorPane(std::move(pane));
  }
  case CreatorPane::textbox: {
    auto pane = std::make_unique<vlo::VLOTextboxPane>();
    pane->delegate = this;
    return creatorPane(std::move(pane));
  }
  case CreatorPane::source:
  case CreatorPane::tags: {
    auto pane = std::make_unique<vlo::VLOListPane>(listColor, false);
    if (row->pane == CreatorPane::source) pane->delegate = sourceWrapper.get();
    if (row->pane == CreatorPane::tags) pane->delegate = tagsWrapper.get();
    return creatorPane(std::move(pane));
  }
  case CreatorPane::review:
    return creatorPane(std::make_unique<vlo::VLOReviewPane>());
  case CreatorPane::own:
    return row->makePane ? row->makePane() : vlo::VLOPaneRequest{std::nullopt, nullptr};
  }
  platform::foundation::unreachable("a creator page without a pane");
}

// Colours: the review page and the light pages are white (dark grey in dark mode) with dark text,
// the others take the creation colour with white text.

Color CreatorScreen::VLOPagesBackgroundColorFor(std::int64_t pageIndex) {
  if (screen_colors::isDark()) return kCreatorDarkGrey;
  const CreatorPage* row = pageAt(pageIndex);
  return row != nullptr && (row->light || isReviewPage(*row)) ? Color::white() : kind_.creationColor;
}

Color CreatorScreen::VLOPagesTitleColorFor(std::int64_t pageIndex) {
  const CreatorPage* row = pageAt(pageIndex);
  const bool light = row != nullptr && (row->light || isReviewPage(*row));
  return light && !screen_colors::isDark() ? Color::black() : Color::white();
}

std::pair<Color, Color> CreatorScreen::VLOPagePageControlHighlightColorFor(std::int64_t pageIndex) {
  const CreatorPage* row = pageAt(pageIndex);
  if (row != nullptr && (row->light || isReviewPage(*row)))
    return {Color::white(), screen_colors::isDark() ? Color::white() : Color::black()};
  return {Color::black(), Color::white()};
}

Color CreatorScreen::VLOPagePageControlColorFor(std::int64_t pageIndex) {
  const CreatorPage* row = pageAt(pageIndex);
  return row != nullptr && (row->light || isReviewPage(*row)) ? kind_.creationColor : Color::white();
}

std::pair<Color, Color> CreatorScreen::VLOPagesButtonColorsFor(std::int64_t pageIndex) {
  const CreatorPage* row = pageAt(pageIndex);
  if (row != nullptr && isReviewPage(*row))
    return {kind_.saveColor.value_or(kind_.creationColor), Color::white()};
  return {Color::clear(), VLOPagesTitleColorFor(pageIndex)};
}

platform::ui::NavigationController* CreatorScreen::VLOPagesNavigationController() {
  return navigationController();
}

platform::ui::NavigationController* CreatorScreen::VLOListSubclassNavigationController() {
  return navigationController();
}

// Bottom buttons.

void CreatorScreen::VLOPagesButtonPressed(std::int64_t page, VLOPageButton type) {
  log(std::string(vlo::rawValue(type)) + " " + std::to_string(page));
  const CreatorPage* row = pageAt(page);
  if (row == nullptr) return;
  const bool right = type == VLOPageButton::doubleTextRight;
  switch (row->pane) {
  case CreatorPane::tags:
    if (right)
      return getCustomTags([wrapper = std::weak_ptr(tagsWrapper)](const std::vector<UVLTag>& all) {
        if (auto tags = wrapper.lock()) tags->presentTagSearch(all);
      });
    return tagsWrapper->confirmClearAll();
  case CreatorPane::source:
    if (right) {
      sourceWrapper->source = loadCreationDefault().source;
      return VLOListSubclassDidUpdate(sourceWrapper->pageName, true);
    }
    return sourceWrapper->resetSource();
  case CreatorPane::review:
    return validateCreation();
  case CreatorPane::textbox:
    return pressedTextButton(*row, type);
  case CreatorPane::own:
  case CreatorPane::textfield:
    if (row->pressed) row->pressed(type);
    return;
  }
}

void CreatorScreen::pressedTextButton(const CreatorPage& page, VLOPageButton type) {
  if (type == VLOPageButton::doubleTextLeft) return clearText(page);
  if (type == VLOPageButton::doubleTextRight) pasteText(page);
}

void CreatorScreen::clearText(const CreatorPage& page) {
  log("clear");
  if (page.text == nullptr || page.text->empty()) return;
  const std::string key = page.key;
  askCreator(navigationController(), "Clear", "Are you sure you want to clear the contents of this textbox?",
             "No", "Yes", [self = weak_from_this(), this, key](QuorinAlertButton button) {
               if (self.expired() || button != QuorinAlertButton::doubleTextRight) return;
               if (const auto index = pageIndex(key)) setText(pages_[static_cast<std::size_t>(*index)], "");
             });
}

void CreatorScreen::pasteText(const CreatorPage& page) {
  const std::optional<std::string> clipboard = platform::services::Pasteboard::general().string();
  if (!clipboard || clipboard->empty()) {
    informCreator(navigationController(), "Paste Failed",
                  "There isn't anything to paste from your clipboard!");
    return;
  }
  if (page.text == nullptr) return;
  if (page.text->empty()) return setText(page, *clipboard);
  const std::string key = page.key;
  askCreator(navigationController(), "Paste",
             "Would you like to replace or append contents from your clipboard?", "Replace", "Append",
             [this, key, pasted = *clipboard](QuorinAlertButton button) {
               later([this, key, pasted, button] {
                 const auto index = pageIndex(key);
                 if (!index) return;
                 const CreatorPage& target = pages_[static_cast<std::size_t>(*index)];
                 if (button == QuorinAlertButton::doubleTextRight) setText(target, *target.text + pasted);
                 if (button == QuorinAlertButton::doubleTextLeft) setText(target, pasted);
               });
             });
}

void CreatorScreen::setText(const CreatorPage& page, const std::string& text) {
  if (page.text == nullptr) return;
  *page.text = text;
  if (const auto index = pageIndex(page.key)) showText(page, *index, text);
  refreshReview();
}

void CreatorScreen::showText(const CreatorPage& page, std::int64_t index, const std::string& text) {
  auto* box = creatorPaneOf<vlo::VLOTextboxPane>(vloPages, index);
  auto* field = creatorPaneOf<vlo::VLOTextfieldPane>(vloPages, index);
  if (box != nullptr) box->textbox->setText(text);
  if (field != nullptr) field->textfield->setText(text);
  if (box != nullptr || field != nullptr) shownTexts_.insert_or_assign(page.key, text);
}

void CreatorScreen::takeEditedText(const vlo::VLOPane& pane, CreatorPane kind, const std::string& text) {
  const CreatorPage* page = pageAt(pane.tag());
  if (page == nullptr || page->pane != kind || page->text == nullptr) return;
  const auto shown = shownTexts_.find(page->key);
  if (text == (shown == shownTexts_.end() ? std::string() : shown->second)) return;
  *page->text = text;
  shownTexts_.insert_or_assign(page->key, text);
  refreshReview();
}

// Text panes and page wrappers.

void CreatorScreen::VLOTextfieldPaneDidEndEditing(vlo::VLOTextfieldPane& pane, const std::string& text) {
  takeEditedText(pane, CreatorPane::textfield, text);
}

void CreatorScreen::VLOTextboxPaneDidEndEditing(vlo::VLOTextboxPane& pane, const std::string& text) {
  takeEditedText(pane, CreatorPane::textbox, text);
}

void CreatorScreen::VLOListSubclassDidUpdate(const std::string& pageName, bool updateReview) {
  if (pageName != sourceWrapper->pageName && pageName != tagsWrapper->pageName) return;
  reloadListPane(pageName, updateReview);
}

void CreatorScreen::reloadListPane(const std::string& key, bool updateReview) {
  if (updateReview) refreshReview();
  const auto index = pageIndex(key);
  if (!index) return;
  if (auto* list = creatorPaneOf<vlo::VLOListPane>(vloPages, *index)) list->refreshList();
}

void CreatorScreen::fillPanes() {
  filled_ = true;
  // Only the pages made so far are filled now; the others are filled as they are made.
  withReach({.builds = false}, [this] {
    for (std::size_t index = 0; index < pages_.size(); ++index)
      fillFramePane(pages_[index], static_cast<std::int64_t>(index));
    fillOwnPanes();
  });
  refreshReview();
}

void CreatorScreen::fillFramePane(const CreatorPage& page, std::int64_t index) {
  if (isCreatorTextPage(page) && page.text != nullptr) showText(page, index, *page.text);
  if (page.pane == CreatorPane::source || page.pane == CreatorPane::tags)
    if (auto* list = creatorPaneOf<vlo::VLOListPane>(vloPages, index)) list->refreshList();
}

void CreatorScreen::withReach(vlo::VLOPages::Reach reach, const std::function<void()>& fill) {
  if (vloPages == nullptr) return fill();
  const vlo::VLOPages::Reach before = vloPages->setReach(reach);
  fill();
  vloPages->setReach(before);
}

void CreatorScreen::VLOPagesDidBuildPage(std::int64_t pageIndex) {
  const CreatorPage* page = pageAt(pageIndex);
  if (page == nullptr) return;
  if (isReviewPage(*page)) {
    if (reviewShown_) refreshReview();
    return;
  }
  if (!filled_) return;
  // The fill runs again with only the new page in reach: the pages filled before keep theirs.
  withReach({.builds = true, .only = pageIndex}, [this, page, pageIndex] {
    fillFramePane(*page, pageIndex);
    if (page->pane == CreatorPane::own) fillOwnPanes();
  });
}

// Every page counts as shown until the creator has appeared; one its answers hide is not made
// ahead for nothing, only once it shows.
bool CreatorScreen::VLOPagesBuildsAhead(std::int64_t pageIndex) {
  const CreatorPage* page = pageAt(pageIndex);
  return page == nullptr || !page->isShown || page->isShown();
}

// The review.

void CreatorScreen::refreshReview() {
  const CreatorPage* review = pageWithPane(CreatorPane::review);
  if (review == nullptr) return;
  reviewShown_ = true;
  // A review page not made yet is filled as it is made.
  vlo::VLOReviewPane* pane = nullptr;
  withReach({.builds = false},
            [&] { pane = creatorPaneOf<vlo::VLOReviewPane>(vloPages, *pageIndex(review->key)); });
  if (pane == nullptr) return;
  fillReviewCard(*pane);
  const auto [titles, content] = reviewRows();
  pane->setUpContentFor(titles, content);
}

void CreatorScreen::fillReviewCard(vlo::VLOReviewPane& pane) {
  const CreatorPage* namePage = pageWithPane(CreatorPane::textfield);
  const std::string name = namePage != nullptr && namePage->text != nullptr ? *namePage->text : "";
  pane.card->setUp(vlo::VLOCardState::long_, quorin::nonBlank(name, kind_.unnamedTitle), kind_.cardSubtitle,
                   kind_.cardKindText.value_or(quorin::camelCaseToWords(kind_.creationName)),
                   std::vector{kind_.icon.icon()});
  pane.card->set(kind_.creationColor, kind_.creationColor.darkened(20));
  const auto& type = sourceWrapper->source->sourceType;
  pane.card->set(type ? std::optional(type->icon()) : std::nullopt);
}

std::pair<std::vector<std::string>, std::vector<std::string>> CreatorScreen::reviewRows() {
  std::vector<std::string> titles;
  std::vector<std::string> content;
  for (const CreatorPage& page : pages_) {
    if (page.reviewTitle.empty()) continue;
    std::string text;
    if (page.reviewText) {
      text = page.reviewText();
    } else if (page.pane == CreatorPane::source) {
      text = quorin::nonBlank(sourceWrapper->source->readable(), "None");
    } else if (page.pane == CreatorPane::tags) {
      text = tagsWrapper->reviewText();
    } else if (page.text != nullptr) {
      text = quorin::nonBlank(*page.text, "None");
    }
    titles.push_back(page.reviewTitle);
    content.push_back(std::move(text));
  }
  return {std::move(titles), std::move(content)};
}

// The "Jump to..." list and leaving.

void CreatorScreen::showJumpMenu() {
  view()->endEditing();
  std::vector<std::string> titles;
  for (std::size_t index = 0; index < pages_.size(); ++index)
    if (vloPages != nullptr && index < vloPages->visibility.size() && vloPages->visibility[index])
      titles.push_back(pages_[index].title);
  auto& alert = makeAlert<quorin_alert::QuorinAlert>(
      "Jump to...", "", quorin_alert::QuorinAlertType::buttonList, quorin_alert::QuorinAlertShape::square,
      quorin_alert::QuorinAlertTheme::light, std::nullopt);
  alert.setButtonList(titles, std::nullopt);
  alert.set(quorin_alert::QuorinAlertShape::padded);
  const std::int64_t last = std::ssize(titles) - 1;
  alert.setButton(quorin_alert::QuorinAlertButtonStyle::singleTextRightIcon, {"Review"},
                  {quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).icon()},
                  [this, self = weak_from_this(), last](QuorinAlertButton button) {
                    if (!self.expired() && button == QuorinAlertButton::singleTextRightIconText)
                      vloPages->goTo(last);
                  });
  alert.setButtonList([this, self = weak_from_this()](std::optional<std::int64_t> index) {
    if (!self.expired() && index) vloPages->goTo(*index);
  });
  alert.dismissOnButtonPressed = true;
  alert.show();
}

void CreatorScreen::confirmLeave() {
  view()->endEditing();
  askCreator(navigationController(), "Exiting",
             "Are you sure you want to leave custom " + kind_.creationName + " creation?", "Exit", "Save",
             [this](QuorinAlertButton button) {
               later([this, button] {
                 if (button == QuorinAlertButton::doubleTextLeft) return exitWithoutSaving();
                 validateCreation();
               });
             });
}

bool CreatorScreen::escapePressed() {
  confirmLeave();
  return true;
}

void CreatorScreen::exitWithoutSaving() {
  // Leaving clears the mark that a kept state may have put on the edited object.
  platform::store::ManagedObject* edited = editedObject();
  if (edited != nullptr && editedKind() && setEditingMark(*edited, false) && !CoreDataStack::saveContext())
    log("The edit mark of the " + kind_.creationName + " stays until its next save");
  if (auto opener = compendiumDelegate.lock(); opener && kind_.tellsContentChanged)
    opener->compendiumContentChanged(false);
  leave();
}

void CreatorScreen::leave() {
  dismiss(true);
}

// Saving.

std::optional<CreatorProblem> CreatorScreen::problem() {
  const CreatorPage* namePage = pageWithPane(CreatorPane::textfield);
  // A name of blanks is an empty name: the writer would store it trimmed to nothing.
  if (namePage == nullptr || namePage->text == nullptr ||
      !platform::foundation::trimmingWhitespaceAndNewlines(*namePage->text).empty())
    return std::nullopt;
  return CreatorProblem{"Come on!", "Your " + kind_.creationName + " deserves an epic name!", namePage->key};
}

void CreatorScreen::showProblem(const CreatorProblem& refused) {
  if (!refused.fixes) {
    informCreator(navigationController(), refused.title, refused.message);
    return goToPage(refused.pageKey);
  }
  askCreator(navigationController(), refused.title, refused.message, refused.fixes->first.title,
             refused.fixes->second.title,
             [self = weak_from_this(), left = refused.fixes->first.pressed,
              right = refused.fixes->second.pressed](QuorinAlertButton button) {
               laterWhileAlive(self, [left, right, button] {
                 if (button == QuorinAlertButton::doubleTextLeft && left) left();
                 if (button == QuorinAlertButton::doubleTextRight && right) right();
               });
             });
}

CreatorFix CreatorScreen::fixOnPage(std::string title, std::string pageKey) {
  return {std::move(title), [this, pageKey = std::move(pageKey)] { goToPage(pageKey); }};
}

void CreatorScreen::fetchNames(std::function<void(std::vector<NameCandidate>)> delivered) {
  delivered({});
}

void CreatorScreen::validateCreation() {
  if (isSaving_) return;
  view()->endEditing();
  if (const auto refused = problem()) return showProblem(*refused);
  isSaving_ = true;
  fetchNames([self = weak_from_this(), this](std::vector<NameCandidate> items) {
    laterWhileAlive(self, [this, items = std::move(items)] {
      const CreatorPage* namePage = pageWithPane(CreatorPane::textfield);
      const bool taken = namePage != nullptr && namePage->text != nullptr &&
                         isNameTaken(*namePage->text, items, editedObject());
      laterWhileAlive(weak_from_this(), [this, taken] { finishValidation(taken); });
    });
  });
}

void CreatorScreen::finishValidation(bool nameTaken) {
  if (!nameTaken) return storeCreation();
  isSaving_ = false;
  informCreator(navigationController(), "Come on!",
                "There seems to be a custom or standard " + kind_.creationName +
                    " with this name already. Please change the name to something unique.");
  if (const CreatorPage* namePage = pageWithPane(CreatorPane::textfield)) goToPage(namePage->key);
}

namespace {

/// The store's reason as a sentence of the message: it may come without its full stop.
std::string refusedSaveReason(std::string reason) {
  if (reason.empty() || std::string_view(".!?").find(reason.back()) == std::string_view::npos) reason += ".";
  return reason;
}

} // namespace

platform::foundation::Expected<platform::store::ManagedObject*> CreatorScreen::writeInOneSave() {
  // A refused save takes the write back out of memory, so that no later save stores it; the creator
  // alone tells the user, and keeps every value for another try.
  StoreEdit edit("saving a " + kind_.creationName, StoreEdit::OnFailure::dropChanges);
  if (!edit.ok()) return *edit.failure();
  auto stored = write();
  if (!stored) edit.change(platform::foundation::Status(stored.error()));
  if (!edit.commit()) return *edit.failure();
  return stored;
}

void CreatorScreen::storeCreation() {
  const bool wasEdit = editedObject() != nullptr;
  auto stored = writeInOneSave();
  if (!stored) {
    isSaving_ = false;
    // No save can succeed once the file moved: that alone is told, never a try again.
    if (CoreDataStack::tellIfFileMoved()) return;
    informCreator(navigationController(), "Not Saved",
                  "This " + kind_.creationName +
                      " could not be saved: " + refusedSaveReason(stored.error().message) +
                      " Everything you entered is still here, so you can try again.");
    return;
  }
  if (auto opener = compendiumDelegate.lock()) {
    opener->compendiumRefresh();
    if (kind_.tellsContentChanged) opener->compendiumContentChanged(true);
  }
  didStore(*stored, wasEdit);
  leave();
}

void CreatorScreen::didStore(platform::store::ManagedObject*, bool) {}

// Kept state.

std::string CreatorScreen::restorationKey(const std::string& field) const {
  return "create_" + kind_.creationName + "_" + field;
}

void CreatorScreen::encodeRestorableState(platform::ui::KeyedCoder& coder) {
  // What is being typed is the user's too, though its field has not ended editing.
  if (vloPages != nullptr) vloPages->handOverTyping();
  platform::store::ManagedObject* edited = editedObject();
  if (edited != nullptr && editedKind()) {
    if (setEditingMark(*edited, true) && CoreDataStack::saveContext())
      coder.encodeInteger(restorationKey("editing"), edited->primaryKey());
  }
  for (const CreatorPage& page : pages_)
    if (isCreatorTextPage(page) && page.text != nullptr && !page.restorationField.empty())
      coder.encodeString(restorationKey(page.restorationField), *page.text);
  encodeSource(coder, restorationKey("source"), *sourceWrapper->source);
  encodeTags(coder, restorationKey("tags"), tagsWrapper->names());
  if (pendingPage_) {
    coder.encodeString(restorationKey("page"), *pendingPage_);
  } else if (const CreatorPage* shown = vloPages != nullptr ? pageAt(vloPages->currentPage()) : nullptr) {
    coder.encodeString(restorationKey("page"), shown->key);
  }
  for (const KeptField& kept : keptFields())
    kept.encode(coder, restorationKey(kept.field));
  if (opening_ && !delegate.expired()) encodeOpening(coder, restorationKey("childOf"), *opening_);
  ScreenController::encodeRestorableState(coder);
}

void CreatorScreen::decodeRestorableState(const platform::ui::KeyedCoder& coder) {
  // A child comes back tied to the parent it was opened over, which is restored under it; its
  // kept values, read next, stand over what the opening sets. Any other creator tells the
  // compendium list restored under it of what it saves.
  if (auto opening = decodeOpening(coder, restorationKey("childOf"))) {
    if (auto parent = parentCreatorUnder(*this)) openAsChild(parent, *opening);
  } else if (auto list = compendiumUnder(*this)) {
    compendiumDelegate = list;
  }
  if (coder.containsValue(restorationKey("editing")))
    claimEdited(coder.decodeInteger(restorationKey("editing")));
  for (const CreatorPage& page : pages_)
    if (isCreatorTextPage(page) && page.text != nullptr && !page.restorationField.empty())
      if (auto text = coder.decodeString(restorationKey(page.restorationField)))
        *page.text = std::move(*text);
  if (auto source = decodeSource(coder, restorationKey("source"))) sourceWrapper->source = std::move(source);
  if (auto names = decodeTags(coder, restorationKey("tags"))) tagsWrapper->tags = getTagsFrom(*names);
  pendingPage_ = coder.decodeString(restorationKey("page"));
  for (const KeptField& kept : keptFields())
    kept.decode(coder, restorationKey(kept.field));
  restored_ = true;
  if (auto* navigation = navigationController())
    navigation->setModalPresentationStyle(platform::ui::ModalPresentationStyle::fullScreen);
  ScreenController::decodeRestorableState(coder);
}

void CreatorScreen::claimEdited(std::int64_t primaryKey) {
  const auto kind = editedKind();
  if (!kind) return;
  // Only the object this kept state marked is taken back: a mark an abandoned edit left on another
  // object of the kind is no claim.
  getEditingObject(*kind, [this, primaryKey](platform::store::ManagedObject* marked) {
    if (marked == nullptr || marked->primaryKey() != primaryKey) return;
    if (!adoptEdited(marked)) return;
    if (!setEditingMark(*marked, false) || !CoreDataStack::saveContext())
      log("The edit mark of the " + kind_.creationName + " stays until its next save");
  });
}

void CreatorScreen::applicationFinishedRestoringState() {
  ScreenController::applicationFinishedRestoringState();
  fillPanes();
  // Restored after the first appearance: the page it was on is shown now.
  if (!isInitialLoad && pendingPage_) showPendingPage();
}

} // namespace velmora
