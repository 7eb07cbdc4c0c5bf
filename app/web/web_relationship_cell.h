#pragma once

// One related token in the detail alerts' list: its icon over its name.

#include "platform/ui/collection_view_cell.h"
#include "platform/ui/image_view.h"
#include "platform/ui/label.h"

namespace velmora {

class WebRelationshipCell : public platform::ui::CollectionViewCell {
public:
  static constexpr const char* kReuseIdentifier = "webRelationCell";

  WebRelationshipCell();

  platform::ui::ImageView* icon = nullptr;
  platform::ui::Label* name = nullptr;

  void layoutSubviews() override;
};

} // namespace velmora
