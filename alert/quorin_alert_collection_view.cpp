/*
 * Shows a grid of round colour swatches or of icons and marks the chosen item by drawing it opaque
 * while the rest are faint. `type` decides the content and `states` holds one flag per item; the
 * two have to change together, followed by a reload, because cells are filled from both. A tap
 * goes through `didSelect`, which marks the item and then tells the delegate, whereas new content
 * is swapped in inside an animation's completion.
 */
#include "alert/quorin_alert_collection_view.h"

#include <QPointer>

#include "alert/kit/library_nib.h"
#include "alert/qa_colors.h"
#include "platform/ui/collection_view_flow_layout.h"

namespace quorin_alert {

namespace {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::View;

constexpr double kMarkedAlpha = 1;
constexpr double kUnmarkedAlpha = 0.3;
constexpr double kItemSide = 44;
constexpr double kItemSpacing = 10;
constexpr double kFadeIn = 0.2;
constexpr double kFadeInDelay = 0.1;

double markAlpha(bool isSelected) {
  return isSelected ? kMarkedAlpha : kUnmarkedAlpha;
}

} // namespace

QuorinAlertCollectionViewCell::QuorinAlertCollectionViewCell(Rect frame) : CollectionViewCell(frame) {
  colorView = &contentView()->add<View>();
  icon = &contentView()->add<platform::ui::ImageView>();
}

void QuorinAlertCollectionViewCell::layoutSubviews() {
  CollectionViewCell::layoutSubviews();
  const Rect area(0, 0, bounds().width(), bounds().height());
  colorView->setFrame(area);
  // Half the height turns a square 44-point item into a circle of radius 22.
  colorView->layer().setCornerRadius(area.height() / 2);
  icon->setFrame(area);
}

// A dequeued cell may have shown an icon before, so both hidden flags are set and the old image is
// dropped.
void QuorinAlertCollectionViewCell::set(Color color, bool isSelected) {
  colorView->setHidden(false);
  icon->setHidden(true);
  icon->setImage(std::nullopt);
  colorView->setBackgroundColor(color);
  colorView->setAlpha(markAlpha(isSelected));
}

void QuorinAlertCollectionViewCell::set(const platform::graphics::Image& image, bool isSelected) {
  colorView->setHidden(true);
  icon->setHidden(false);
  icon->setImage(image);
  icon->setAlpha(markAlpha(isSelected));
}

QuorinAlertCollectionView::QuorinAlertCollectionView(Rect frame) : View(frame) {
  // Loading runs `nib`, which stores the grid in `list`; the calls on `list` below depend on that.
  contentView = &loadContentView(*this, "QuorinAlertCollectionView", &QuorinAlertCollectionView::nib);
  // All false although `selected` is 0: nothing is marked until an item is chosen or new content
  // is set.
  states.assign(QAColors::constants::all().size(), false);
  list->registerClass<QuorinAlertCollectionViewCell>(cellIdentifier);
  list->setDataSource(this);
  list->setDelegate(this);
}

std::unique_ptr<View> QuorinAlertCollectionView::nib(const platform::ui::NibOwner& owner) {
  auto root = std::make_unique<View>();
  auto layout = std::make_shared<platform::ui::CollectionViewFlowLayout>();
  layout->setItemSize({kItemSide, kItemSide});
  layout->setMinimumInteritemSpacing(kItemSpacing);
  layout->setMinimumLineSpacing(kItemSpacing);
  auto& grid = root->add<platform::ui::CollectionView>(Rect(), layout);
  grid.setBackgroundColor(Color::clear());
  if (auto* view = owner.as<QuorinAlertCollectionView>()) view->list = &grid;
  return root;
}

void QuorinAlertCollectionView::layoutSubviews() {
  View::layoutSubviews();
  contentView->setFrame(Rect(0, 0, bounds().width(), bounds().height()));
  list->setFrame(Rect(0, 0, bounds().width(), bounds().height()));
}

std::int64_t QuorinAlertCollectionView::itemCount(const QuorinAlertCollectionType& content) {
  if (const auto* icons = std::get_if<QuorinAlertCollectionIcons>(&content)) {
    return static_cast<std::int64_t>(icons->images.size());
  }
  return static_cast<std::int64_t>(QAColors::constants::all().size());
}

std::int64_t QuorinAlertCollectionView::itemCount() const {
  return itemCount(type);
}

void QuorinAlertCollectionView::setSelected(std::int64_t index) {
  const std::int64_t count = itemCount();
  // For empty content the count is 0, so no index passes.
  if (index < 0 || index >= count) return;
  selected = index;
  // Rebuilding the flags clears the previous mark.
  states.assign(static_cast<std::size_t>(count), false);
  states[static_cast<std::size_t>(index)] = true;
  list->reloadSections({0});
}

void QuorinAlertCollectionView::set(QuorinAlertCollectionType newType) {
  // The view may be gone by the time the completion runs; the pointer is then null and the
  // completion stops.
  QPointer<QuorinAlertCollectionView> self = this;
  const platform::ui::AnimationOptions linear{platform::ui::AnimationCurve::linear};
  View::animate(
      0, 0, linear, [self] { self->list->setAlpha(0); },
      [self, newType, linear](bool) {
        if (!self) return;
        // Settles pending layout while `type` and `states` still describe the old content.
        self->list->layoutIfNeeded();
        self->type = newType;
        const std::int64_t count = self->itemCount();
        self->states.assign(static_cast<std::size_t>(count), false);
        // With four icons an old selection of 7 falls back to 0, while 2 stays. An empty icon list
        // also gives 0, and the check below then keeps that index out of the empty `states`.
        if (self->selected >= count) self->selected = 0;
        if (count > 0) self->states[static_cast<std::size_t>(self->selected)] = true;
        self->list->reloadSections({0});
        View::animate(kFadeIn, kFadeInDelay, linear, [self] { self->list->setAlpha(1); });
      });
}

void QuorinAlertCollectionView::didSelect(std::int64_t index) {
  setSelected(index);
  if (delegate) delegate->QuorinAlertCollectionViewDidSelect(index, type);
}

std::int64_t QuorinAlertCollectionView::numberOfItemsInSection(platform::ui::CollectionView&, std::int64_t) {
  return itemCount();
}

platform::ui::CollectionViewCell*
QuorinAlertCollectionView::cellForItemAt(platform::ui::CollectionView& collectionView,
                                         platform::ui::IndexPath indexPath) {
  auto& cell = collectionView.dequeue<QuorinAlertCollectionViewCell>(cellIdentifier, indexPath);
  const auto item = static_cast<std::size_t>(indexPath.row);
  // `type` can be assigned directly from outside, so `states` may be shorter than the content; an
  // item beyond it counts as unmarked.
  const bool marked = item < states.size() && states[item];
  if (const auto* icons = std::get_if<QuorinAlertCollectionIcons>(&type)) {
    cell.set(icons->images[item], marked);
  } else {
    cell.set(QAColors::constants::all()[item], marked);
  }
  return &cell;
}

void QuorinAlertCollectionView::didSelectItemAt(platform::ui::CollectionView&,
                                                platform::ui::IndexPath indexPath) {
  didSelect(indexPath.row);
}

} // namespace quorin_alert
