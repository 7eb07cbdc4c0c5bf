#include "pages/vlo_pages.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "pages/application_window.h"
#include "pages/kit/library_nib.h"
#include "pages/kit/view_transition_singleton.h"
#include "pages/vlo.h"
#include "pages/vlo_page.h"
#include "pages/vlo_page_control.h"
#include "pages/vlo_pages_delegate.h"
#include "pages/vlo_pane.h"
#include "platform/foundation/log.h"
#include "platform/services/beside_turns.h"
#include "platform/services/main_queue.h"
#include "platform/ui/application.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/stack_view.h"

namespace vlo {

namespace foundation = platform::foundation;
using platform::graphics::Point;
using platform::graphics::Rect;
using platform::services::MainQueue;
using platform::ui::LayoutConstraint;
using platform::ui::NibOwner;
using platform::ui::View;

namespace {

constexpr double kPageControlHeight = 44;

bool isFlat(platform::ui::DeviceOrientation orientation) {
  return orientation == platform::ui::DeviceOrientation::faceUp ||
         orientation == platform::ui::DeviceOrientation::faceDown;
}

// The row of pages is framed by hand: a window's width for each shown page, the scroll view's
// height. It is framed before any solve of the pages it arranges, so that its arrangement is never
// laid out against a width its pages cannot fill.
void frameRow(VLOPages& form) {
  const double pagesHeight = form.scrollview->frame().height();
  const double contentWidth = static_cast<double>(form.visiblePageCount()) * applicationWindowSize().width;
  form.stack->setFrame(Rect(0, 0, contentWidth, pagesHeight));
  form.scrollview->setContentSize({contentWidth, pagesHeight});
}

} // namespace

VLOPages::VLOPages(Rect frame) : View(frame) {
  contentView = &loadContentView(*this, "VLOPages", &VLOPages::nib);
  scrollview->setDelegate(this);
  scrollview->setAlwaysBounceVertical(false);
  slider->delegate = this;
  QPointer<VLOPages> self(this);
  const auto alive = foundation::WeakOwner::whileAlive([self] { return !self.isNull(); });
  rotationObserver_ = foundation::NotificationCenter::defaultCenter().observe(
      platform::ui::Application::deviceOrientationDidChangeNotification, nullptr,
      [self](const foundation::Notification&) {
        if (self) self->rotated();
      },
      alive);
  auto& transitions = ViewTransitionSingleton::shared();
  transitionObserver_ = transitions.notificationCenter().observe(
      transitions.notification, nullptr,
      [self](const foundation::Notification&) {
        if (self) self->ViewDidTransitionRectToSize();
      },
      alive);
}

VLOPages::~VLOPages() {
  if (!transitionObserver_.isActive()) foundation::log("failed to remove VLOPages transition observer");
}

std::unique_ptr<View> VLOPages::nib(const NibOwner& owner) {
  auto* form = owner.as<VLOPages>();
  auto root = std::make_unique<View>();
  auto& scroll = root->add<platform::ui::ScrollView>();
  scroll.setPagingEnabled(true);
  scroll.setShowsHorizontalScrollIndicator(false);
  auto& stack = scroll.add<platform::ui::StackView>();
  stack.setAxis(platform::ui::LayoutAxis::horizontal);
  stack.setAlignment(platform::ui::StackView::Alignment::fill);
  // The stack's first element takes no width, so the pages fall on whole multiples of the width.
  auto& leading = stack.add<View>();
  LayoutConstraint::activate({leading.widthAnchor().constraintEqualToConstant(0)});
  stack.addArrangedSubview(&leading);
  auto& control = root->add<VLOPageControl>();
  if (form == nullptr) return root;
  form->scrollview = &scroll;
  form->stack = &stack;
  form->slider = &control;
  return root;
}

void VLOPages::layoutSubviews() {
  const Rect area = bounds();
  contentView->setFrame(area);
  const double controlHeight = showsPageControl_ ? kPageControlHeight : 0;
  const double pagesHeight = std::max(0.0, area.height() - controlHeight);
  slider->setFrame(Rect(0, pagesHeight, area.width(), kPageControlHeight));
  scrollview->setFrame(Rect(0, 0, area.width(), pagesHeight));
  frameRow(*this);
  View::layoutSubviews(); // the pages are solved in the row as framed now
  for (const QPointer<VLOPage>& page : pages_) {
    if (VLOPane* pane = page ? page->getPane() : nullptr) pane->restoreOriginalHeight();
  }
}

void VLOPages::setDelegate(VLOPagesDelegate* delegate) {
  delegate_ = delegate;
  buildPages();
}

void VLOPages::buildPages() {
  if (delegate_ == nullptr) {
    foundation::log("delegate is nil");
    return;
  }
  visibility.assign(static_cast<std::size_t>(std::max<std::int64_t>(0, delegate_->VLOPagesNumberOfPages())),
                    true);
  // The old pages go on the next turn of the queue: the host may rebuild from a page's own press.
  for (const QPointer<VLOPage>& page : pages_) {
    if (!page) continue;
    page->removeFromSuperview();
    MainQueue::main().async([page] { delete page.data(); });
  }
  for (const QPointer<View>& blank : blanks_)
    delete blank.data();
  pages_.clear();
  blanks_.clear();
  const std::int64_t count = delegate_->VLOPagesNumberOfPages();
  const double width = applicationWindowSize().width;
  for (std::int64_t index = 0; index < count; ++index) {
    if (buildsPagesWhenReached) {
      auto& blank = stack->arrange<View>();
      auto pin = blank.widthAnchor().constraintEqualToConstant(width);
      LayoutConstraint::activate({pin});
      constraintsBox.push_back(pin);
      pages_.emplace_back(nullptr);
      blanks_.emplace_back(&blank);
      continue;
    }
    VLOPage* page = makePage(index, width);
    if (page == nullptr) continue;
    stack->addArrangedSubview(page);
    pages_.emplace_back(page);
    placePane(index, *page);
  }
  frameRow(*this);
  setNeedsLayout();
  ++generation_;
  idleBuildQueued_ = false;
  nextIdlePage_ = 0;
  if (buildsPagesWhenReached) scheduleIdleBuild();
}

void VLOPages::scheduleIdleBuild() {
  if (idleBuildQueued_) return;
  idleBuildQueued_ = true;
  // Pages made ahead only ready what the user may do next: they wait for turns the event loop
  // would spend waiting, so that neither the first frame nor a tap waits behind them.
  MainQueue::main().whenIdle([self = QPointer<VLOPages>(this), generation = generation_] {
    if (!self || self->generation_ != generation) return;
    self->idleBuildQueued_ = false;
    self->buildNextPage();
  });
}

bool VLOPages::isMadeAheadOfReach(std::size_t index) const {
  return !pages_[index] && index < visibility.size() && visibility[index] &&
         (delegate_ == nullptr || delegate_->VLOPagesBuildsAhead(static_cast<std::int64_t>(index)));
}

void VLOPages::buildNextPage() {
  // Pages are made in a share of a turn, input and drawing coming between the turns. Each page is
  // laid out as soon as it is made, so that the next frame does not lay it out behind a tap, and
  // its layout counts in the share. Another page is begun only while what is left of the share
  // would hold the longest page of the turn so far: a turn takes its share, or one page where a
  // single page takes longer. A hidden page is made only when it is shown or reached.
  using platform::services::BesideTurn;
  const BesideTurn turn;
  double longestPage = 0;
  while (true) {
    while (nextIdlePage_ < pages_.size() && !isMadeAheadOfReach(nextIdlePage_))
      ++nextIdlePage_;
    if (nextIdlePage_ >= pages_.size()) break;
    const double begun = turn.secondsUsed();
    reachPage(static_cast<std::int64_t>(nextIdlePage_++));
    layoutIfNeeded();
    longestPage = std::max(longestPage, turn.secondsUsed() - begun);
    if (turn.secondsUsed() + longestPage > BesideTurn::kShareSeconds) break;
  }
  if (nextIdlePage_ < pages_.size()) scheduleIdleBuild();
}

VLOPage* VLOPages::makePage(std::int64_t index, double width) {
  std::unique_ptr<VLOPage> made = delegate_->VLOPagesPageFor(index);
  if (!made) {
    foundation::log("failed to create VLOPage");
    return nullptr;
  }
  VLOPage* page = made.release();
  page->setTag(index);
  page->delegate = this;
  auto pin = page->widthAnchor().constraintEqualToConstant(width);
  LayoutConstraint::activate({pin});
  constraintsBox.push_back(pin);
  return page;
}

void VLOPages::placePane(std::int64_t index, VLOPage& page) {
  auto [options, pane] = delegate_->VLOPagesPaneFor(index);
  if (pane) {
    pane->setTag(index);
    pane->didTakePageTag();
  }
  // The page takes a pane it can place; one without an area goes with `pane`.
  if (options && pane) page.addAndConstrainTo(options, pane.release());
}

VLOPage* VLOPages::reachPage(std::int64_t index) {
  if (index < 0 || index >= static_cast<std::int64_t>(visibility.size()) ||
      index >= static_cast<std::int64_t>(pages_.size()))
    return nullptr;
  const auto at = static_cast<std::size_t>(index);
  if (pages_[at] || delegate_ == nullptr || at >= blanks_.size() || !blanks_[at]) return pages_[at];
  ++building_;
  View* blank = blanks_[at];
  VLOPage* page = makePage(index, applicationWindowSize().width);
  if (page != nullptr) {
    // The page takes the blank's place, size and visibility; it is laid out with the form's next
    // pass, as a page built with the form is, so that its lists read the host's values then.
    const auto& arranged = stack->arrangedSubviews();
    const auto position = static_cast<std::size_t>(std::ranges::find(arranged, blank) - arranged.begin());
    stack->insertArrangedSubview(page, position);
    page->setHidden(blank->isHidden());
    page->setFrame(blank->frame());
    std::erase_if(constraintsBox, [blank](const std::shared_ptr<LayoutConstraint>& pin) {
      return !pin->terms().empty() && pin->terms().front().anchor.view() == blank;
    });
    delete blank;
    pages_[at] = page;
    placePane(index, *page);
    setNeedsLayout();
    delegate_->VLOPagesDidBuildPage(index);
  }
  --building_;
  return pages_[at];
}

View* VLOPages::rowView(std::size_t index) const {
  if (index < pages_.size() && pages_[index]) return pages_[index];
  return index < blanks_.size() ? blanks_[index].data() : nullptr;
}

VLOPages::Reach VLOPages::setReach(Reach reach) {
  return std::exchange(reach_, reach);
}

void VLOPages::shouldShowPageControl(bool show) {
  showsPageControl_ = show;
  slider->setHidden(!show);
  setNeedsLayout();
}

void VLOPages::goTo(std::optional<std::int64_t> page) {
  if (!page) {
    foundation::log("goTo(page:) guard");
    return;
  }
  scrollToVisiblePosition(*page);
}

void VLOPages::showAtOnce(std::optional<std::int64_t> page) {
  if (!page) {
    foundation::log("goTo(page:) guard");
    return;
  }
  scrollToVisiblePosition(*page, false);
}

void VLOPages::scrollToVisiblePosition(std::int64_t position, bool animated) {
  const double width = scrollview->bounds().width();
  scrollview->setContentOffset(Point{static_cast<double>(position) * width, 0}, animated);
}

VLOPage* VLOPages::getPageAt(std::int64_t index) {
  if (reach_.only && *reach_.only != index) return nullptr;
  if (reach_.builds) return reachPage(index);
  if (index < 0 || index >= static_cast<std::int64_t>(visibility.size()) ||
      index >= static_cast<std::int64_t>(pages_.size()))
    return nullptr;
  return pages_[static_cast<std::size_t>(index)];
}

void VLOPages::updatePageVisibility() {
  const std::optional<std::size_t> onView = rowOnView();
  bool shownNotMade = false;
  for (std::size_t index = 0; index < visibility.size() && index < pages_.size(); ++index) {
    if (View* row = rowView(index)) row->setHidden(!visibility[index]);
    shownNotMade = shownNotMade || isMadeAheadOfReach(index);
  }
  if (buildsPagesWhenReached && shownNotMade) {
    nextIdlePage_ = 0;
    scheduleIdleBuild();
  }
  layoutSubviews();
  if (onView) keepOnView(*onView);
}

std::optional<std::size_t> VLOPages::rowOnView() const {
  std::int64_t position = headingPosition();
  for (std::size_t index = 0; index < pages_.size(); ++index) {
    const View* row = rowView(index);
    if (row == nullptr || row->isHidden()) continue;
    if (position-- == 0) return index;
  }
  return std::nullopt;
}

// Pages hidden or shown before the one on view move it along the row: the form follows it, and
// rests on the page after it when it went (the last page, where none is after it).
void VLOPages::keepOnView(std::size_t row) {
  std::int64_t position = 0;
  for (std::size_t index = 0; index < row && index < visibility.size() && index < pages_.size(); ++index)
    if (visibility[index]) ++position;
  position = std::min(position, visiblePageCount() - 1);
  if (position < 0 || position == headingPosition()) return;
  scrollToVisiblePosition(position, false);
}

std::int64_t VLOPages::visiblePosition() const {
  const double width = scrollview->bounds().width();
  if (!(width > 0)) return 0;
  return static_cast<std::int64_t>(std::floor(std::max(0.0, scrollview->contentOffset().x) / width));
}

std::int64_t VLOPages::headingPosition() const {
  const double width = scrollview->bounds().width();
  const Point target = scrollview->targetContentOffset();
  if (!(width > 0) || target == scrollview->contentOffset()) return visiblePosition();
  return std::lround(std::max(0.0, target.x) / width);
}

double VLOPages::scrollFraction() const {
  const double width = scrollview->bounds().width();
  if (!(width > 0)) return 0;
  return std::max(0.0, scrollview->contentOffset().x) / width - static_cast<double>(visiblePosition());
}

std::int64_t VLOPages::visiblePageCount() const {
  const auto shown = std::count(visibility.begin(), visibility.end(), true);
  return std::min<std::int64_t>(shown, static_cast<std::int64_t>(pages_.size()));
}

std::int64_t VLOPages::pageOfVisiblePosition(std::int64_t position) const {
  std::int64_t seen = 0;
  for (std::size_t index = 0; index < visibility.size() && index < pages_.size(); ++index) {
    if (!visibility[index]) continue;
    if (seen == position) return static_cast<std::int64_t>(index);
    ++seen;
  }
  return static_cast<std::int64_t>(std::min(visibility.size(), pages_.size())) - 1;
}

std::int64_t VLOPages::currentPage() const {
  const std::int64_t position = visiblePosition();
  return pageOfVisiblePosition(scrollFraction() < 0.5 ? position : position + 1);
}

void VLOPages::scrollViewDidScroll(platform::ui::ScrollView& scrollView) {
  if (&scrollView != scrollview) return;
  if (delegate_ != nullptr) delegate_->VLOPagesCurrentPage(currentPage());
  endEditing();
  updateColor();
}

void VLOPages::hideEditingBanners() {
  for (const QPointer<VLOPage>& page : pages_) {
    if (page) page->hideEditingBanner();
  }
}

void VLOPages::handOverTyping() {
  for (const QPointer<VLOPage>& page : pages_)
    if (VLOPane* pane = page ? page->getPane() : nullptr) pane->handOverTyping();
}

void VLOPages::pageButtonPressedWith(VLOPage& page, VLOPageButton type) {
  if (delegate_ != nullptr) delegate_->VLOPagesButtonPressed(page.tag(), type);
}

void VLOPages::titleSubtitlePressedwith(VLOPage& page) {
  if (delegate_ != nullptr) delegate_->VLOPagesTitleSubtitlePressed(page);
}

void VLOPages::statusPressedFor(VLOPage& pane) {
  if (delegate_ != nullptr) delegate_->VLOPagesStatusPressed(pane);
}

void VLOPages::VLOPaneMoveLeft() {
  const std::int64_t position = visiblePosition();
  if (position == 0) {
    foundation::log("VLOPaneMoveLeft guard");
    return;
  }
  movePaneFocus(position - 1, "VLOPaneMoveLeft");
}

void VLOPages::VLOPaneMoveRight() {
  const std::int64_t position = visiblePosition();
  if (position >= visiblePageCount() - 1) {
    foundation::log("VLOPaneMoveRight guard");
    return;
  }
  movePaneFocus(position + 1, "VLOPaneMoveRight");
}

void VLOPages::movePaneFocus(std::int64_t position, const char* name) {
  scrollToVisiblePosition(position);
  VLOPage* page = reachPage(pageOfVisiblePosition(position));
  if (page == nullptr) {
    foundation::log(std::string(name) + " getPageAt(index:) guard");
    return;
  }
  VLOPane* pane = page->getPane();
  const auto type = page->getPaneType();
  if (pane == nullptr || !type) {
    foundation::log(std::string(name) + " getPane/getPaneType guard");
    return;
  }
  if (!isEditingPane(*type)) {
    foundation::log("moving to " + std::string(rawValue(*type)));
    return;
  }
  MainQueue::main().asyncAfter(focusDelay, [target = QPointer<VLOPane>(pane)] {
    if (target) target->beginEditing();
  });
}

void VLOPages::ViewDidTransitionRectToSize() {
  QPointer<VLOPages> self(this);
  MainQueue::main().async([self] {
    if (self) self->pinPageWidths();
  });
}

void VLOPages::rotated() {
  const platform::ui::Application* application = platform::ui::Application::shared();
  if (application != nullptr && isFlat(application->deviceOrientation())) return;
  const std::int64_t position = visiblePosition();
  LayoutConstraint::deactivate(constraintsBox);
  constraintsBox.clear();
  QPointer<VLOPages> self(this);
  MainQueue::main().async([self, position] {
    if (!self) return;
    self->pinPageWidths();
    self->layoutIfNeeded();
    self->scrollToVisiblePosition(position);
  });
}

void VLOPages::pinPageWidths() {
  LayoutConstraint::deactivate(constraintsBox);
  constraintsBox.clear();
  const double width = applicationWindowSize().width;
  frameRow(*this);
  View::layoutSubviews(); // the pages are solved in the row as framed now
  for (std::size_t index = 0; index < pages_.size(); ++index) {
    View* row = rowView(index);
    if (row == nullptr) continue;
    auto pin = row->widthAnchor().constraintEqualToConstant(width);
    LayoutConstraint::activate({pin});
    constraintsBox.push_back(pin);
    row->layoutIfNeeded();
  }
  setNeedsLayout();
}

} // namespace vlo
