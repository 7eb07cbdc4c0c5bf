/*
 * Builds the picker's backdrop and body, turns the parallel lists into row items, and carries
 * button presses, keyboard moves and size changes through to closing. Content updates write the
 * public lists first; createSearchItems then copies them into items_, which the getters and the
 * final results read. Construction has a fixed order: the frame constructor creates the views,
 * commonInit wires them and observes notifications, and the list constructors fill the rows last.
 * Steps that run later, in animations or on the main queue, hold the alert by a guarded pointer
 * and do nothing once it is gone.
 */
#include "framework/ui/vl_search_alert.h"

#include <algorithm>
#include <array>

#include "framework/kit/kit_colors.h"
#include "framework/kit/view_transition_singleton.h"
#include "framework/ui/search_bar_styling.h"
#include "framework/utility/quorin.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"
#include "platform/services/main_queue.h"
#include "platform/ui/backdrop_tap_gesture_recognizer.h"
#include "platform/ui/font_library.h"
#include "platform/ui/keyboard_notifications.h"
#include "platform/ui/tap_gesture_recognizer.h"

namespace quorin {

namespace {

using platform::foundation::NotificationCenter;
using platform::foundation::WeakOwner;
using platform::graphics::Color;
using platform::graphics::Rect;
using platform::graphics::Size;
using platform::services::MainQueue;

// Row and option buttons get one handler each however often they are set up.
constexpr platform::ui::ControlEvents kTouchUpInside =
    platform::ui::ControlEvents{} | platform::ui::ControlEvent::touchUpInside;
constexpr double kSearchTextSize = 17;
constexpr double kMoveDuration = 0.2;
constexpr double kMoveDelay = 0.1;
constexpr double kKeyboardHideDelay = 0.2;
constexpr double kKeyboardBodyTop = 44;
constexpr double kKeyboardBodyMargin = 60;
constexpr double kOptionArea = 68;
constexpr double kOptionGap = 16;
constexpr std::size_t kOptionCount = 3;

// Lets a list be absent or shorter than the names: position 2 of a two-entry list gives nullopt,
// as does a list that is not there.
template <class T>
std::optional<T> optionalEntryAt(const std::optional<std::vector<T>>& list, std::size_t position) {
  if (!list || position >= list->size()) return std::nullopt;
  return (*list)[position];
}

Rect searchAlertFrame() {
  return Rect({0, 0}, searchModalHostSize());
}

} // namespace

// The backdrop is added first so that the body lies above it. Nothing is wired here; the default
// constructor, which the list constructors go through, calls commonInit for that.
VLSearchAlert::VLSearchAlert(Rect frame) : VLSearchModal(frame) {
  backgroundView = &add<View>();
  view = &add<VLSearchAlertView>();
}

VLSearchAlert::VLSearchAlert() : VLSearchAlert(searchAlertFrame()) {
  commonInit();
}

VLSearchAlert::VLSearchAlert(std::vector<std::string> values, std::optional<States> states,
                             std::optional<std::vector<std::string>> shorts,
                             std::optional<std::vector<std::string>> subtitles)
    : VLSearchAlert() {
  all = std::move(values);
  this->states = std::move(states);
  this->shorts = std::move(shorts);
  this->subtitles = std::move(subtitles);
  // The lists must be in place before this call, since the rows copy them. During construction the
  // call reaches this class's version even if a derived class overrides it.
  createSearchItems();
}

VLSearchAlert::VLSearchAlert(std::vector<std::string> values, std::optional<States> states,
                             std::optional<std::vector<std::string>> shorts,
                             std::optional<std::vector<Color>> colors,
                             std::optional<std::vector<std::string>> subtitles,
                             std::optional<std::vector<std::int64_t>> numbers)
    : VLSearchAlert() {
  all = std::move(values);
  this->states = std::move(states);
  this->shorts = std::move(shorts);
  this->colors = std::move(colors).value_or(std::vector<Color>());
  this->subtitles = std::move(subtitles);
  this->numbers = std::move(numbers);
  createSearchItems();
}

VLSearchAlert::~VLSearchAlert() {
  // The body outlives this part of the alert; its table and bar must not call back into it.
  view->table->setDataSource(nullptr);
  view->table->setDelegate(nullptr);
  view->searchBar->setDelegate(nullptr);
}

void VLSearchAlert::commonInit() {
  backgroundView->setFrame(frame());
  backgroundView->setBackgroundColor(Color::black());
  backgroundView->setAlpha(kInitialBackdropAlpha);
  // The body waits just below the visible area until it is shown.
  view->setFrame(Rect({0, frame().height()}, frame().size));
  view->setBackgroundColor(Color::clear());
  wireBody();
  QPointer<VLSearchAlert> self = this;
  backgroundView->addGestureRecognizer(
      std::make_shared<platform::ui::BackdropTapGestureRecognizer>([self](auto&) {
        if (self) self->didTappedOnBackgroundView();
      }));
  observeNotifications();
  view->searchBar->setTintColor(alertColor);
  configureDarkMode();
}

void VLSearchAlert::wireBody() {
  view->table->setDelegate(this);
  view->table->setDataSource(this);
  view->searchBar->setDelegate(this);
  view->cancel->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                          [this](platform::ui::Control&) { cancelPressed(); });
  view->confirm->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                           [this](platform::ui::Control&) { confirmPressed(); });
}

void VLSearchAlert::observeNotifications() {
  auto& center = NotificationCenter::defaultCenter();
  QPointer<VLSearchAlert> self = this;
  const auto alive = WeakOwner::whileAlive([self] { return !self.isNull(); });
  if (hasKeyboard) {
    keyboardObservers_.push_back(center.observe(
        platform::ui::KeyboardNotifications::willShowNotification, nullptr,
        [self](const platform::foundation::Notification& notification) {
          if (self) self->keyboardWillShow(notification);
        },
        alive));
    keyboardObservers_.push_back(center.observe(
        platform::ui::KeyboardNotifications::willHideNotification, nullptr,
        [self](const platform::foundation::Notification&) {
          if (self) self->keyboardWillHide();
        },
        alive));
  }
  transitionObserver_ = center.observe(
      ViewTransitionSingleton::shared().notification, nullptr,
      [self](const platform::foundation::Notification&) {
        if (self) self->ViewDidTransitionRectToSize();
      },
      alive);
  appearanceObserver_ =
      platform::ui::AppearanceObservation([this](platform::ui::InterfaceStyle) { configureDarkMode(); });
}

void VLSearchAlert::configureDarkMode() {
  const bool dark = Quorin::actions().isDarkMode();
  setSearchTextAppearance(platform::ui::FontLibrary::font("Montserrat-Medium", kSearchTextSize),
                          dark ? Color::white() : Color::black());
  view->searchBar->setBackgroundColor(dark ? Color::white() : kDarkSurfaceColor);
}

// Flags.

void VLSearchAlert::setHasExpandedCells(bool expanded) {
  hasExpandedCells_ = expanded;
  view->table->reloadData();
}

void VLSearchAlert::setCanSelectMultiple(bool canSelectMultiple) {
  canSelectMultiple_ = canSelectMultiple;
  // False hides the confirm button even when a completion setter has shown it, so set this before
  // those completions.
  view->confirm->setHidden(!canSelectMultiple);
}

void VLSearchAlert::setCanMoveItems(bool canMoveItems) {
  canMoveItems_ = canMoveItems;
  view->table->setEditing(canMoveItems);
}

// Content.

void VLSearchAlert::createSearchItems() {
  // Every item is built anew from the lists, so a change made only to an item is lost here; update
  // therefore writes to states as well.
  items_.clear();
  items_.reserve(all.size());
  for (std::size_t i = 0; i < all.size(); ++i) {
    VLSearchAlertItem item;
    item.name = all[i];
    item.short_ = optionalEntryAt(shorts, i);
    // The entries of states are optionals themselves, so the lookup gives an optional of an
    // optional; value_or folds a missing entry and an entry without a state into the same nullopt.
    item.state = optionalEntryAt(states, i).value_or(std::nullopt);
    item.color = i < colors.size() ? colors[i] : alertColor;
    item.subtitle = optionalEntryAt(subtitles, i);
    item.num = optionalEntryAt(numbers, i);
    item.index = static_cast<std::int64_t>(i);
    item.searchName = platform::foundation::lowercased(item.name);
    if (item.subtitle) item.searchSubtitle = platform::foundation::lowercased(*item.subtitle);
    items_.push_back(std::move(item));
  }
  view->table->reloadData();
}

void VLSearchAlert::updateSearchContentWith(std::vector<std::string> values, std::optional<States> states,
                                            std::optional<std::vector<std::string>> shorts) {
  // Clears the filter first: while the search bar holds text, rows come from the matches and not
  // from the new items. Colours, subtitles and numbers stay from the earlier content and are
  // matched to the new names by position.
  view->searchBar->setText("");
  all = std::move(values);
  this->shorts = std::move(shorts);
  this->states = std::move(states);
  createSearchItems();
}

void VLSearchAlert::updateSearchContentWith(std::vector<std::string> values, std::optional<States> states,
                                            std::optional<std::vector<std::string>> shorts,
                                            std::optional<std::vector<Color>> colors,
                                            std::optional<std::vector<std::string>> subtitles,
                                            std::optional<std::vector<std::int64_t>> numbers) {
  // Unlike the shorter overload this replaces every list, so a nullopt removes the subtitles or
  // numbers set before.
  view->searchBar->setText("");
  all = std::move(values);
  this->shorts = std::move(shorts);
  this->states = std::move(states);
  this->colors = std::move(colors).value_or(std::vector<Color>());
  this->subtitles = std::move(subtitles);
  this->numbers = std::move(numbers);
  createSearchItems();
}

void VLSearchAlert::setColors(std::vector<Color> colors) {
  // Compares with the rows as built: two colours for three rows leave everything unchanged.
  if (colors.size() != items_.size()) return;
  this->colors = std::move(colors);
  createSearchItems();
}

void VLSearchAlert::setBaseColor(const Color& color) {
  alertColor = color;
  for (platform::ui::Button* button :
       {view->cancel, view->confirm, view->option1, view->option2, view->option3})
    button->setBackgroundColor(color);
  // Rows copy alertColor when they are built, so a rebuild is needed for those without a colour of
  // their own to take the new one.
  createSearchItems();
}

void VLSearchAlert::set(const std::string& title) {
  view->title->setText(title);
}

void VLSearchAlert::registerEmptyCell(const platform::ui::Nib& nib, const std::string& reuseIdentifier) {
  view->table->registerNib(nib, reuseIdentifier);
  emptyCell = true;
}

// Completions.

void VLSearchAlert::setDismissCompletion(Completion completion) {
  dismissCompletion = std::move(completion);
}

void VLSearchAlert::setDetailCompletion(IndexCompletion completion) {
  detailCompletion = std::move(completion);
}

void VLSearchAlert::setShortCompletion(IndexCompletion completion) {
  shortCompletion = std::move(completion);
}

void VLSearchAlert::setConfirmCompletion(Completion completion) {
  confirmCompletion = std::move(completion);
  view->confirm->setHidden(false);
}

void VLSearchAlert::setCancelCompletion(Completion completion) {
  cancelCompletion = std::move(completion);
}

void VLSearchAlert::setIndexCompletion(IndexCompletion completion) {
  indexCompletion = std::move(completion);
}

void VLSearchAlert::setStatesCompletion(std::function<void(const std::vector<bool>&)> completion) {
  statesCompletion = std::move(completion);
  view->confirm->setHidden(false);
}

void VLSearchAlert::setNumCompletion(std::function<void(const std::vector<std::int64_t>&)> completion) {
  numCompletion = std::move(completion);
  view->confirm->setHidden(false);
}

void VLSearchAlert::setReorderCompletion(std::function<void(std::int64_t, std::int64_t)> completion) {
  reorderCompletion = std::move(completion);
}

// Queries and updates.

VLSearchAlert::States VLSearchAlert::getStates() const {
  // Reads items_ and not the matches, so a filter does not shorten the result. An absent state
  // stays nullopt here, whereas completeSearch reports it as false.
  States result;
  result.reserve(items_.size());
  for (const auto& item : items_)
    result.push_back(item.state);
  return result;
}

std::vector<std::optional<std::int64_t>> VLSearchAlert::getNumbers() const {
  std::vector<std::optional<std::int64_t>> result;
  result.reserve(items_.size());
  for (const auto& item : items_)
    result.push_back(item.num);
  return result;
}

void VLSearchAlert::update(bool state, std::int64_t index, bool shouldRefresh) {
  // Both the list and its entry must exist: a row without a state does not gain one here. With
  // states {true, nullopt}, index 1 and index 2 both return without a change.
  if (!states || index < 0 || static_cast<std::size_t>(index) >= states->size()) return;
  auto& entry = (*states)[static_cast<std::size_t>(index)];
  if (!entry) return;
  entry = state;
  // Only the index is set, because the row is looked up by its position in all, not by its name or
  // its current place.
  VLSearchAlertItem key;
  key.index = index;
  changeEntry(key, [state](VLSearchAlertItem& item) {
    if (item.state) item.state = state;
  });
  if (shouldRefresh) refreshTable();
}

void VLSearchAlert::refreshTable() {
  view->table->reloadSections({0}, platform::ui::TableView::RowAnimation::automatic);
}

void VLSearchAlert::scrollToCenter(std::int64_t index) {
  // While filtering, rows come from the matches, so an index into items_ could point at another
  // row or past the end.
  if (isFiltering()) {
    platform::foundation::log("scrollToCenter : does not work during filtering");
    return;
  }
  if (index < 0 || static_cast<std::size_t>(index) >= items_.size()) {
    platform::foundation::log("scrollToCenter : index is not valid for items");
    return;
  }
  view->table->scrollToRow({0, index}, platform::ui::TableView::ScrollPosition::middle, false);
}

// Options.

void VLSearchAlert::applyOptionSpacing(bool showsOptions) {
  // The bottom inset moves from one constraint to the other, so that it is counted once. With an
  // inset of 34, showing options gives 34 + 68 = 102 and 16; hiding them gives 0 and 34 + 16 = 50.
  const double inset = searchAlertBottomInset();
  view->optionStackSpacing->setConstant(showsOptions ? inset + kOptionArea : 0);
  view->optionStackBackerSpacing->setConstant(showsOptions ? kOptionGap : inset + kOptionGap);
}

void VLSearchAlert::setOptionTitle(platform::ui::Button& option, const std::string& title) {
  option.setTitle(title);
  option.setHidden(false);
}

void VLSearchAlert::setOption(const std::vector<std::string>& titles, IndexCompletion completion) {
  const std::array<platform::ui::Button*, kOptionCount> options{view->option1, view->option2, view->option3};
  applyOptionSpacing(!titles.empty());
  // An empty list hides all three buttons and returns before the completion is replaced, so the
  // earlier one is kept.
  if (titles.empty()) {
    for (platform::ui::Button* option : options)
      option->setHidden(true);
    return;
  }
  optionCompletion = std::move(completion);
  // Titles past the third are ignored: five titles give min(5, 3) = 3 buttons.
  for (std::size_t i = 0; i < std::min(titles.size(), kOptionCount); ++i) {
    setOptionTitle(*options[i], titles[i]);
    options[i]->removeTarget(this, kTouchUpInside);
    options[i]->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                          [this](platform::ui::Control& sender) { optionPressed(sender); });
  }
}

void VLSearchAlert::updateOption(const std::vector<std::string>& titles) {
  // Only one or two titles are taken; with none, or with three or more, the first two buttons stay
  // hidden and the spacing closes. The handlers and the completion are those setOption left in
  // place.
  const bool fits = titles.size() == 1 || titles.size() == 2;
  applyOptionSpacing(fits);
  view->option1->setHidden(true);
  view->option2->setHidden(true);
  if (!fits) return;
  setOptionTitle(*view->option1, titles[0]);
  if (titles.size() == 2) setOptionTitle(*view->option2, titles[1]);
}

void VLSearchAlert::optionPressed(platform::ui::Control& sender) {
  endEditing();
  // The position comes from the button's tag, so the tags must follow the order of the buttons.
  if (optionCompletion) optionCompletion(sender.tag());
}

// Closing.

void VLSearchAlert::completeSearch() {
  // Results cover every item in items_, also while filtering, so the same position in both vectors
  // means the same row. Missing values become plain ones: states {true, nullopt, false} are
  // reported as {true, false, false}, and a missing count as 0.
  if (statesCompletion) {
    std::vector<bool> result;
    for (const auto& item : items_)
      result.push_back(item.state.value_or(false));
    statesCompletion(result);
  } else {
    platform::foundation::log("no state results required");
  }
  if (numCompletion) {
    std::vector<std::int64_t> result;
    for (const auto& item : items_)
      result.push_back(item.num.value_or(0));
    numCompletion(result);
  }
}

void VLSearchAlert::closeWithoutResults() {
  // The completion runs first, while the delegate is still set and the dismissal has not begun;
  // the delegate is cleared before the alert goes.
  if (dismissCompletion) dismissCompletion();
  delegate.reset();
  animateOut();
}

void VLSearchAlert::confirmActions() {
  completeSearch();
  closeWithoutResults();
}

void VLSearchAlert::cleanDismiss() {
  closeWithoutResults();
}

void VLSearchAlert::cancelPressed() {
  endEditing();
  // A cancel completion replaces the default closing: the alert stays open until the host closes
  // it, for example with cleanDismiss.
  if (cancelCompletion) {
    cancelCompletion();
    return;
  }
  closeWithoutResults();
}

void VLSearchAlert::confirmPressed() {
  endEditing();
  // A confirm completion replaces confirmActions, so this press reports no states or counts unless
  // the host calls confirmActions itself.
  if (confirmCompletion) {
    confirmCompletion();
    return;
  }
  confirmActions();
}

// A tap on the backdrop closes the alert without asking cancelCompletion, which belongs to the
// cancel button.
void VLSearchAlert::didTappedOnBackgroundView() {
  closeWithoutResults();
}

void VLSearchAlert::animateOut() {
  dismiss();
}

// Loading overlay.

void VLSearchAlert::createLoader() {
  auto& overlay = add<VLLoading>();
  bringSubviewToFront(&overlay);
  overlay.centerInSuperview();
  loader_ = &overlay;
}

void VLSearchAlert::startLoader() {
  QPointer<VLSearchAlert> self = this;
  // Posted, so a caller sees no change before the main queue runs. The body is blocked even when
  // createLoader was not called; only the overlay depends on it.
  MainQueue::main().async([self] {
    if (!self) return;
    if (self->loader_) self->loader_->startAnimating("Loading...", "One moment please...");
    self->view->setUserInteractionEnabled(false);
  });
}

void VLSearchAlert::stopLoader() {
  QPointer<VLSearchAlert> self = this;
  MainQueue::main().async([self] {
    if (!self) return;
    if (self->loader_) self->loader_->stopAnimating();
    // Starts are not counted: one stop enables the body again however many starts came before.
    self->view->setUserInteractionEnabled(true);
  });
}

// Size changes and the keyboard.

void VLSearchAlert::resize(Size size, bool animated) {
  // Sizes change and origins stay. The lambda holds a plain this, which is why the animated path
  // tests self before calling it.
  const auto apply = [this, size] {
    setFrame(Rect(frame().origin, size));
    backgroundView->setFrame(Rect(backgroundView->frame().origin, size));
    view->setFrame(Rect(view->frame().origin, size));
  };
  if (animated) {
    QPointer<VLSearchAlert> self = this;
    View::animate(kMoveDuration, kMoveDelay, {}, [self, apply] {
      if (self) apply();
    });
  } else {
    apply();
  }
}

void VLSearchAlert::ViewDidTransitionRectToSize() {
  QPointer<VLSearchAlert> self = this;
  MainQueue::main().async([self] {
    if (!self) return;
    self->endEditing();
    // Not animated, so that the backdrop already has its new size when the block below reads its
    // centre.
    self->resize(searchModalHostSize(), false);
    View::animate(
        kMoveDuration, kMoveDelay, {},
        [self] {
          if (self) self->view->setCenter(self->backgroundView->center());
        },
        [self](bool) {
          if (self) self->view->layoutIfNeeded();
        });
  });
}

void VLSearchAlert::rotated() {
  QPointer<VLSearchAlert> self = this;
  MainQueue::main().async([self] {
    if (!self) return;
    self->endEditing();
    self->resize(searchModalHostSize(), true);
  });
}

void VLSearchAlert::keyboardWillShow(const platform::foundation::Notification& notification) {
  // A notification without an end frame counts as height 0, the same as a keyboard that takes no
  // room.
  const double keyboard =
      platform::ui::KeyboardNotifications::frameEnd(notification).value_or(Rect()).height();
  // A keyboard that takes no room (the desktop's) leaves the body where it rests, and puts back a
  // body a keyboard that did moved.
  if (keyboard <= 0) {
    if (isKeyboardActive) keyboardWillHide();
    return;
  }
  // Once the body has been moved for a keyboard, further show notifications leave it where it is
  // until a hide clears the flag.
  if (isKeyboardActive) return;
  const double host = searchModalHostSize().height;
  isKeyboardActive = true;
  QPointer<VLSearchAlert> self = this;
  View::animate(kMoveDuration, kMoveDelay, {}, [self, keyboard, host] {
    if (!self) return;
    const Rect body = self->view->frame();
    // For a host 800 high and a keyboard of 300, the body starts at 44 with height 800 - 300 - 60
    // = 440 and ends at 484, which is 16 above the keyboard's top edge at 500.
    self->view->setFrame(
        Rect({body.origin.x, kKeyboardBodyTop}, {body.width(), host - keyboard - kKeyboardBodyMargin}));
  });
}

void VLSearchAlert::keyboardWillHide() {
  // Taken from the alert, since the body's own height was shortened for the keyboard.
  const double height = frame().height();
  isKeyboardActive = false;
  QPointer<VLSearchAlert> self = this;
  View::animate(kMoveDuration, kKeyboardHideDelay, {}, [self, height] {
    if (!self) return;
    const Rect body = self->view->frame();
    // Centres the full-height body on the backdrop: with a height of 800 and a centre at 400, the
    // top is 400 - 400 = 0.
    self->view->setFrame(
        Rect({body.origin.x, self->backgroundView->center().y - height / 2}, {body.width(), height}));
  });
}

} // namespace quorin
