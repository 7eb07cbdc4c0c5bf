#pragma once

// A row of the multiclass pane: a class tile between a minus and a plus button.

#include <string>

#include "pages/vlo_tile_view.h"
#include "platform/ui/table_view_cell.h"

namespace vlo {

class QuorinButton;

class VLOMulticlassCell : public platform::ui::TableViewCell {
public:
  explicit VLOMulticlassCell(std::string reuseIdentifier = {});

  // Outlets, owned by the cell's content view.
  VLOTileView* card = nullptr;
  QuorinButton* add = nullptr;
  QuorinButton* minus = nullptr;

  void layoutSubviews() override;
};

} // namespace vlo
