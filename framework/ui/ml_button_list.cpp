/*
 * Shows a list of titles as tags in a collection view, each on or off. The list is the collection
 * view's data source and delegate and also gives the layout its tag sizes. `setUp` stores titles,
 * states and colours; a tap changes the states, informs the delegate and reloads the cells. The
 * height found by the layout travels back through the main queue into `viewHeight` and, if the
 * list has another height, on to the delegate.
 */
#include "framework/ui/ml_button_list.h"

#include <algorithm>

#include <QPointer>

#include "framework/kit/library_nib.h"
#include "framework/kit/view_transition_singleton.h"
#include "framework/look/du_di_vozar.h"
#include "framework/ui/ml_button_cell.h"
#include "framework/ui/tag_toggling.h"
#include "framework/utility/quorin.h"
#include "platform/foundation/assert.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"

namespace quorin {

using platform::graphics::Color;
using platform::ui::CollectionView;
using platform::ui::IndexPath;

namespace {

constexpr std::string_view kButtonListNibName = "MLButtonList";
// Added to the text width for the whole tag. The cell insets its pill by 4 on each side, so a text
// 60 wide gives a tag of 100 and a pill of 92.
constexpr double kTitleMargin = 40;

// The collection view fills the content view; the list's height is carried by a constraint on it.
std::unique_ptr<platform::ui::View> buildListNib(const platform::ui::NibOwner& owner) {
  auto owned = std::make_unique<platform::ui::View>();
  auto* root = owned.get();
  auto* list = owner.as<MLButtonList>();
  // For any other owner the bare view is returned and no outlet is set.
  if (!platform::foundation::check(list != nullptr, "the collection tag list's nib is loaded for one"))
    return owned;
  list->contentView = root;
  // Starts with a plain layout; the constructor replaces it with the one that asks the list for
  // sizes.
  list->collectionView = &root->add<CollectionView>(platform::graphics::Rect{},
                                                    std::make_shared<platform::ui::CollectionViewLayout>());
  list->viewHeight = list->heightAnchor().constraintEqualToConstant(list->lineHeight + 8);
  return owned;
}

} // namespace

// These two callbacks do nothing by default, so a delegate overrides them only if it needs them.
void MLButtonListDelegate::MLButtonListPressedLastItem(MLButtonList&, const std::vector<std::string>&) {}
void MLButtonListDelegate::MLButtonListRequestReload(MLButtonList&, double) {}

MLButtonList::MLButtonList(platform::graphics::Rect frame) : View(frame) {
  // Must come first: it sets `contentView`, `collectionView` and `viewHeight`, which the rest of
  // the class uses without a null check.
  loadContentView(*this, kButtonListNibName, buildListNib);
  collectionView->setFrame(contentView->bounds());
  collectionView->setDelegate(this);
  collectionView->setDataSource(this);
  collectionView->registerNib(MLButtonCell::nib(), cellIdentifier);
  QuorinCellLayoutDelegate* sizes = this;
  layout_ =
      std::make_shared<QuorinCellLayout>(QuorinCellLayout::LayoutAlignment::left, sizes, lineHeight + 8);
  collectionView->setCollectionViewLayout(layout_, false);
  collectionView->setClipsToBounds(false);
  // The observer holds the list weakly, so a notification that arrives after its destruction is
  // ignored.
  QPointer<MLButtonList> self = this;
  transitionObserver_ = platform::foundation::NotificationCenter::defaultCenter().observe(
      ViewTransitionSingleton::shared().notification, nullptr,
      [self](const platform::foundation::Notification&) {
        if (self) self->ViewDidTransitionRectToSize();
      },
      platform::foundation::WeakOwner::whileAlive([self] { return !self.isNull(); }));
}

// The layout is shared with the collection view, and the base class tears down the subviews after
// this body. Clearing the pointers keeps both from calling back into a list that is already half
// destroyed.
MLButtonList::~MLButtonList() {
  layout_->delegate = nullptr;
  collectionView->setDataSource(nullptr);
  collectionView->setDelegate(nullptr);
}

// None when no font has this name; a tag is then sized by its margin alone.
std::optional<platform::graphics::Font> MLButtonList::font() const {
  return platform::graphics::Font::named(fontFamily, fontSize);
}

Color MLButtonList::onColor(std::int64_t index) const {
  return tagOnColor(baseColor_, colors_, index);
}

// A single colour wins over a list of colours, and setting one clears the other; with neither
// given, the earlier colours stay. An empty title list is logged and leaves the earlier titles and
// states in place.
void MLButtonList::setUp(const std::vector<std::string>& newContent, std::optional<Color> color,
                         const std::optional<std::vector<Color>>& colors, const std::vector<bool>& states,
                         bool shouldReload) {
  if (color) {
    baseColor_ = color;
    colors_ = std::nullopt;
  } else if (colors) {
    baseColor_ = std::nullopt;
    // Repeated to the number of titles, so that a short palette still covers every tag.
    colors_ = repeatColors(*colors, static_cast<std::int64_t>(newContent.size()));
  }
  if (newContent.empty()) {
    platform::foundation::log("MLButtonList setUp no content");
    return;
  }
  content = newContent;
  // States are taken only if there is one per title: three titles with two states start with all
  // three on.
  states_ = states.size() == content.size() ? states : std::vector<bool>(content.size(), true);
  if (shouldReload) collectionView->reloadData();
}

void MLButtonList::toggleAll(bool isOn) {
  // Switching all tags at once would conflict with single choice, so the call is ignored in that
  // mode.
  if (singleToggle) return;
  std::fill(states_.begin(), states_.end(), isOn);
  collectionView->reloadData();
}

// None means that there are no titles. Otherwise the result is a copy in title order, which the
// caller may change freely.
std::optional<std::vector<bool>> MLButtonList::getStates() const {
  if (content.empty()) return std::nullopt;
  return states_;
}

void MLButtonList::setHeight(double height) {
  viewHeight->setConstant(height);
  // Lays out at once instead of waiting for the next pass.
  collectionView->layoutIfNeeded();
}

void MLButtonList::layoutSubviews() {
  View::layoutSubviews();
  // Frames are set from the outside in, because the collection view takes its size from the
  // content view's new bounds.
  contentView->setFrame(bounds());
  collectionView->setFrame(contentView->bounds());
}

void MLButtonList::ViewDidTransitionRectToSize() {
  QPointer<MLButtonList> self = this;
  // The reload waits for the next turn of the main queue, by which time the list may be gone.
  platform::services::MainQueue::main().async([self] {
    if (self) self->collectionView->reloadData();
  });
}

std::int64_t MLButtonList::numberOfItemsInSection(CollectionView&, std::int64_t) {
  return static_cast<std::int64_t>(content.size());
}

// Cells are reused, so text and background are both set every time; otherwise a tag could show
// what its previous title left.
platform::ui::CollectionViewCell* MLButtonList::cellForItemAt(CollectionView& view, IndexPath indexPath) {
  auto& cell = view.dequeue<MLButtonCell>(cellIdentifier, indexPath);
  const auto index = static_cast<std::size_t>(indexPath.row);
  cell.label->setText(content[index]);
  // An index without a state counts as off instead of reading past the end.
  const bool isOn = index < states_.size() && states_[index];
  cell.button->setBackgroundColor(isOn ? onColor(indexPath.row) : offColor);
  return &cell;
}

void MLButtonList::didSelectItemAt(CollectionView& view, IndexPath indexPath) {
  const auto index = static_cast<std::size_t>(indexPath.row);
  if (index >= content.size()) return;
  // With the flag set, the last title acts as a button: of five titles, index 4 is reported
  // through its own callback and no state changes.
  if (hasHiddenOptionsFlag_ && index == content.size() - 1) {
    if (delegate != nullptr) delegate->MLButtonListPressedLastItem(*this, {content.back()});
    view.reloadData();
    return;
  }
  if (!platform::foundation::check(index < states_.size(), "a tag list keeps one state per title")) return;
  applyTagTap(states_, index, {singleToggle, canToggleSingleOff, shouldChangeState});
  // Called after the states have changed, so a delegate that asks for `getStates()` here gets the
  // result of this tap.
  if (delegate != nullptr) delegate->MLButtonListPressed(*this, content[index], indexPath.row);
  view.reloadData();
}

platform::graphics::Size MLButtonList::quorinCellLayoutTagSize(QuorinCellLayout&, std::int64_t atIndex) {
  const auto titleFont = font();
  const double textWidth =
      titleFont ? Quorin::actions().getTextWidth(content[static_cast<std::size_t>(atIndex)], *titleFont) : 0;
  // No tag is wider than the collection view: at a width of 300, a text of 100 gives 140, and one
  // of 290 gives 300 rather than 330. The height is the same for all tags.
  return {std::min(textWidth + kTitleMargin, collectionView->frame().width()), lineHeight + 8};
}

// Deferred so that the constraint does not change in the middle of the layout's own call.
void MLButtonList::quorinCellLayoutEstimatedContentSizeDidChange(QuorinCellLayout&, double height) {
  QPointer<MLButtonList> self = this;
  platform::services::MainQueue::main().async([self, height] {
    if (!self) return;
    self->viewHeight->setConstant(height);
    // The host is asked only when the height really differs: a list 48 high that needs 96 asks
    // once more room is needed, and is silent when it is already 96. Without this test, each
    // reload by the host could trigger the next.
    if (self->bounds().height() != height && self->delegate != nullptr)
      self->delegate->MLButtonListRequestReload(*self, height);
  });
}

} // namespace quorin
