#pragma once

// The rows of the campaign hub: the banner with the campaign's name, adventure and picture; one row
// per session standing on the colours of the session above; the row that starts a new session.

#include "platform/graphics/color.h"
#include "platform/ui/image_view.h"
#include "platform/ui/label.h"
#include "platform/ui/table_view_cell.h"

#include <array>
#include <string>

namespace velmora {

class CampaignBannerCell : public platform::ui::TableViewCell {
public:
  static constexpr const char* kReuseIdentifier = "bannerCell";
  explicit CampaignBannerCell(std::string reuseIdentifier = kReuseIdentifier);

  platform::ui::Label* mainLabel = nullptr;
  platform::ui::Label* subLabel = nullptr;
  platform::ui::ImageView* icon = nullptr;
  platform::ui::ImageView* smallIcon = nullptr;
};

class SessionCell : public platform::ui::TableViewCell {
public:
  static constexpr const char* kReuseIdentifier = "sessionCell";
  explicit SessionCell(std::string reuseIdentifier = kReuseIdentifier);

  platform::ui::Label* sessionNumber = nullptr;
  platform::ui::Label* sessionName = nullptr;

  /// The session's two colours, and the two it stands on (the session above, or clear).
  void setColors(const std::array<platform::graphics::Color, 2>& front,
                 const std::array<platform::graphics::Color, 2>& backer);
  const std::array<platform::graphics::Color, 2>& frontColors() const { return front_; }
  const std::array<platform::graphics::Color, 2>& backerColors() const { return backer_; }
  void layoutSubviews() override;

private:
  std::array<platform::ui::View*, 2> frontViews_{};
  std::array<platform::ui::View*, 2> backerViews_{};
  std::array<platform::graphics::Color, 2> front_{};
  std::array<platform::graphics::Color, 2> backer_{};
};

/// "+ Add" on the add-row colour; the hub names its row "+ New Session".
class SessionAddCell : public platform::ui::TableViewCell {
public:
  static constexpr const char* kReuseIdentifier = "addCell";
  explicit SessionAddCell(std::string reuseIdentifier = kReuseIdentifier);

  platform::ui::Label* titleLabel = nullptr;
};

} // namespace velmora
