/*
 * Drives a one-section grid of cells from `states`. The constructor loads the nib first, because
 * that fills in `picker` and `contentView`, and only then registers the cell class and connects
 * itself to the picker. Both `setActive` and a tap rebuild the flags and reload section 0; the
 * cells are then configured again from the new flags. Subclasses supply the item count, the look
 * of a cell and the message to their delegate.
 */
#include "pages/grid_picker_pane.h"

#include "pages/kit/library_nib.h"
#include "platform/foundation/assert.h"
#include "platform/foundation/log.h"
#include "platform/ui/collection_view_flow_layout.h"

namespace vlo {

using platform::ui::CollectionView;
using platform::ui::IndexPath;
using platform::ui::View;

namespace {

constexpr double kItemSide = 64;
constexpr double kItemGap = 12;

std::unique_ptr<View> buildGridNib(const platform::ui::NibOwner& owner) {
  auto* pane = owner.as<GridPickerPane>();
  auto owned = std::make_unique<View>();
  auto* content = owned.get();
  // With any other owner the bare view is returned and neither outlet is set.
  if (!platform::foundation::check(pane != nullptr, "a grid picker's nib is loaded for its pane"))
    return owned;
  auto layout = std::make_shared<platform::ui::CollectionViewFlowLayout>();
  layout->setItemSize({kItemSide, kItemSide});
  layout->setMinimumLineSpacing(kItemGap);
  layout->setSectionInset({kItemGap, kItemGap, kItemGap, kItemGap});
  pane->picker = &content->add<CollectionView>(platform::graphics::Rect{}, layout);
  pane->contentView = content;
  return owned;
}

} // namespace

// The count comes in as an argument because the virtual `itemCount()` cannot reach the subclass
// while this base is being constructed.
GridPickerPane::GridPickerPane(platform::graphics::Rect frame, std::string_view nibName,
                               std::size_t itemCount, std::string_view outOfRangeLine)
    : VLOPane(frame), states(itemCount, false), outOfRangeLine_(outOfRangeLine) {
  loadContentView(*this, nibName, buildGridNib);
  if (!states.empty()) states.front() = true;
  picker->registerClass<VLOCollectionCell>(kCellIdentifier);
  picker->setDelegate(this);
  picker->setDataSource(this);
}

GridPickerPane::~GridPickerPane() {
  // The picker is still alive here, so it is disconnected before the object it points to goes
  // away.
  picker->setDataSource(nullptr);
  picker->setDelegate(nullptr);
}

std::vector<bool> GridPickerPane::onlySelected(std::size_t count, std::int64_t index) {
  std::vector<bool> flags(count, false);
  // For three items, index 1 gives off, on, off; an index outside the range leaves all three off.
  if (index >= 0 && static_cast<std::size_t>(index) < count) flags[static_cast<std::size_t>(index)] = true;
  return flags;
}

void GridPickerPane::setActive(std::int64_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= states.size()) {
    platform::foundation::log(outOfRangeLine_);
    return;
  }
  states = onlySelected(states.size(), index);
  picker->reloadSections({0});
}

std::int64_t GridPickerPane::numberOfItemsInSection(CollectionView&, std::int64_t) {
  return itemCount();
}

platform::ui::CollectionViewCell* GridPickerPane::cellForItemAt(CollectionView& collectionView,
                                                                IndexPath indexPath) {
  auto& cell = collectionView.dequeue<VLOCollectionCell>(kCellIdentifier, indexPath);
  const auto row = static_cast<std::size_t>(indexPath.row);
  // A host may write fewer flags than items: the missing ones count as off.
  configure(cell, indexPath.row, row < states.size() && states[row]);
  return &cell;
}

void GridPickerPane::didSelectItemAt(CollectionView& collectionView, IndexPath indexPath) {
  // The delegate still sees the previous selection. The size is read afterwards, so flags it
  // resizes during this call keep their new length.
  tellDelegate(indexPath.row);
  states = onlySelected(states.size(), indexPath.row);
  collectionView.reloadSections({0});
}

void GridPickerPane::layoutSubviews() {
  VLOPane::layoutSubviews();
  if (contentView) contentView->setFrame(bounds());
  picker->setFrame(contentView->bounds());
}

} // namespace vlo
