#pragma once

// The last row of the initiative list: adds a participant.

#include "platform/ui/label.h"
#include "platform/ui/table_view_cell.h"

#include <string>

namespace velmora {

class VLAddInitiativeCell : public platform::ui::TableViewCell {
public:
  static constexpr const char* kReuseIdentifier = "addInitCell";
  explicit VLAddInitiativeCell(std::string reuseIdentifier = kReuseIdentifier);

  platform::ui::Label* titleLabel = nullptr;
};

} // namespace velmora
