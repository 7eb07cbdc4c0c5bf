#pragma once

// A cell of the collection tag list: the title in `label` over `button`, whose background shows
// whether the tag is on. Both fill the cell.

#include "framework/kit/quorin_buttons.h"
#include "platform/ui/collection_view_cell.h"
#include "platform/ui/label.h"
#include "platform/ui/nib.h"

namespace quorin {

class MLButtonCell : public platform::ui::CollectionViewCell {
public:
  using CollectionViewCell::CollectionViewCell;

  /// The nib "MLButtonCell" of this library, which makes one connected cell.
  static platform::ui::Nib nib();

  // Outlets; the content view owns them (Qt parenting).
  QuorinButton* button = nullptr;
  platform::ui::Label* label = nullptr;

  void layoutSubviews() override;
};

} // namespace quorin
