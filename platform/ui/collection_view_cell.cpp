#include "platform/ui/collection_view_cell.h"

#include "platform/ui/animator.h"
#include "platform/ui/layer_only_classes.h"
#include "platform/ui/layout_attributes.h"

namespace platform::ui {

namespace {

// A cell shows its content view.
[[maybe_unused]] const bool kCellsAreLayerOnly = (declareLayerOnlyClass(typeid(CollectionViewCell)), true);

} // namespace

CollectionViewCell::CollectionViewCell(graphics::Rect frame) : View(frame), contentView_(new View) {
  addSubview(contentView_);
  contentView_->setFrame(bounds());
}

CollectionViewCell::~CollectionViewCell() = default;

void CollectionViewCell::prepareForReuse() {
  setSelected(false);
  setHighlighted(false);
}

// A cell whose attributes did not change is left alone: each setter moves its widget, asks for a
// repaint and has the next solve look at it again. While it animates, every value is set as
// before, so that a new animation block takes the cell over.
void CollectionViewCell::apply(const LayoutAttributes& attributes) {
  const bool animating = Animator::shared().isAnimating(*this);
  if (animating || bounds().size != attributes.size()) setBounds({bounds().origin, attributes.size()});
  if (animating || center() != attributes.center()) setCenter(attributes.center());
  if (animating || layer().transform() != attributes.transform())
    layer().setTransform(attributes.transform());
  const auto z = static_cast<double>(attributes.zIndex());
  if (layer().zPosition() != z) layer().setZPosition(z);
  if (animating || alpha() != attributes.alpha()) setAlpha(attributes.alpha());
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
