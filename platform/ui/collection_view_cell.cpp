#include "platform/ui/collection_view_cell.h"

#include "platform/ui/layout_attributes.h"

namespace platform::ui {

CollectionViewCell::CollectionViewCell(graphics::Rect frame) : View(frame), contentView_(new View) {
  addSubview(contentView_);
  contentView_->setFrame(bounds());
}

CollectionViewCell::~CollectionViewCell() = default;

void CollectionViewCell::prepareForReuse() {
  setSelected(false);
  setHighlighted(false);
}

void CollectionViewCell::apply(const LayoutAttributes& attributes) {
  setBounds({bounds().origin, attributes.size()});
  setCenter(attributes.center());
  layer().setTransform(attributes.transform());
  layer().setZPosition(static_cast<double>(attributes.zIndex()));
  setAlpha(attributes.alpha());
  setHidden(attributes.isHidden());
}

void CollectionViewCell::setSelected(bool selected) {
  selected_ = selected;
}

void CollectionViewCell::setHighlighted(bool highlighted) {
  highlighted_ = highlighted;
}

void CollectionViewCell::layoutSubviews() {
  View::layoutSubviews();
  contentView_->setFrame(bounds());
}

} // namespace platform::ui
