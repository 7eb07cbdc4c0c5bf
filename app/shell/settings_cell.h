#pragma once

// A row of the settings screen: a title on the left and, at the trailing edge, a value or a
// switch; or a link button across the whole row.

#include "platform/ui/label.h"
#include "platform/ui/table_view_cell.h"

namespace platform::ui {
class SwitchControl;
}
namespace quorin {
class VLSocialMediaButton;
}

namespace velmora {

class SettingsCell : public platform::ui::TableViewCell {
public:
  static constexpr double kHeight = 60;

  explicit SettingsCell(std::string titleText = {});

  platform::ui::Label& title;
  /// Right-aligned beside the title; empty unless set.
  platform::ui::Label& value;

  /// A switch at the trailing edge; made once.
  platform::ui::SwitchControl& addSwitch();
  /// A link button over the row in place of the title; made once.
  quorin::VLSocialMediaButton& addLinkButton();

  void layoutSubviews() override;

private:
  platform::ui::SwitchControl* switch_ = nullptr;
  quorin::VLSocialMediaButton* link_ = nullptr;
};

} // namespace velmora
