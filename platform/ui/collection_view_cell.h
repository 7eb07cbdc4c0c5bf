#pragma once

// One item of a collection view. The cell's own subviews go into `contentView`, which fills the
// cell. A collection view reuses cells: one that leaves the visible rectangle waits in the
// collection view's pool under its reuse identifier and gets `prepareForReuse` before a data
// source dequeues it again.

#include <string>

#include "platform/ui/forward.h"
#include "platform/ui/view.h"

namespace platform::ui {

class CollectionViewCell : public View {
public:
  explicit CollectionViewCell(graphics::Rect frame = {});
  ~CollectionViewCell() override;

  const std::string& reuseIdentifier() const { return reuseIdentifier_; }
  /// Where the cell's content goes; owned by the cell.
  View* contentView() const { return contentView_; }

  /// Called before the collection view hands the cell out again; overrides call this first.
  virtual void prepareForReuse();
  /// Takes the layout's attributes: centre, size, transform, drawing order, alpha and hidden.
  /// Subclasses that understand more of a layout's attributes override it and call this first.
  virtual void apply(const LayoutAttributes& attributes);

  bool isSelected() const { return selected_; }
  virtual void setSelected(bool selected);
  bool isHighlighted() const { return highlighted_; }
  virtual void setHighlighted(bool highlighted);

  void layoutSubviews() override;

private:
  friend class CollectionView;
  std::string reuseIdentifier_;
  View* contentView_;
  bool selected_ = false;
  bool highlighted_ = false;
};

} // namespace platform::ui
