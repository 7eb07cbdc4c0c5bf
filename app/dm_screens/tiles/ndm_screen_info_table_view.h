#pragma once

// The body of the information-table alert: the table alert's card with the tile's colours in a
// band behind the title, and a row of actions above the texts and tables. The actions start
// hidden: the roll button for a roll table, male and female for a name table that asks for a
// gender, the four elements for the genasi names, and edit for the user's own tiles. The close
// button closes; a tap on the card does not.

#include "framework/kit/quorin_buttons.h"
#include "framework/ui/viewers/vl_table_alert_view.h"
#include "platform/graphics/color.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorin {
class GradiantView;
}

namespace velmora {

/// What the view's actions ask of its alert. Observed, never owned.
class NDMScreenInfoTableViewDelegate {
public:
  virtual ~NDMScreenInfoTableViewDelegate() = default;
  /// A roll, gender or element button, by its tag.
  virtual void rollPressed(std::int64_t tag) = 0;
  virtual void editPressed() = 0;
};

class NDMScreenInfoTableView : public quorin::VLTableAlertView {
public:
  // Tags of the gender and element buttons.
  static constexpr std::int64_t kMaleTag = 0;
  static constexpr std::int64_t kFemaleTag = 1;
  static constexpr std::int64_t kFireTag = 0;
  static constexpr std::int64_t kWaterTag = 1;
  static constexpr std::int64_t kEarthTag = 2;
  static constexpr std::int64_t kAirTag = 3;
  static constexpr double kActionHeight = 44;

  explicit NDMScreenInfoTableView(platform::graphics::Rect frame = {});

  NDMScreenInfoTableViewDelegate* actions = nullptr;
  quorin::GradiantView* headerBand = nullptr;
  /// The row of action buttons, first in the column; hidden while none of them shows.
  platform::ui::View* actionStack = nullptr;
  quorin::QuorinButton* editButton = nullptr;
  quorin::QuorinButton* rollButton = nullptr;
  quorin::QuorinButton* maleButton = nullptr;
  quorin::QuorinButton* femaleButton = nullptr;
  quorin::QuorinButton* fireButton = nullptr;
  quorin::QuorinButton* waterButton = nullptr;
  quorin::QuorinButton* earthButton = nullptr;
  quorin::QuorinButton* airButton = nullptr;

  /// Each text block above its table; a missing block or table is left out. `padding` is the gap
  /// between the items of the column.
  void show(const std::string& titleText, const std::vector<std::optional<std::string>>& content,
            const std::vector<std::optional<std::vector<quorin::VLRow>>>& tables, double padding);
  /// The band's gradient and every button's background.
  void setColors(const std::vector<platform::graphics::Color>& colors);
  /// Shows `buttons` (and with them the action row).
  void reveal(const std::vector<quorin::QuorinButton*>& buttons);
  /// Only the card takes touches: a tap beside it reaches the dimmed backdrop, which closes.
  bool pointInside(platform::graphics::Point point) const override;
  void layoutSubviews() override;

private:
  quorin::QuorinButton& addAction(const std::string& title, std::int64_t tag);
  void buildHeaderBand();
};

} // namespace velmora
