#pragma once

// A row of the list pane: a rounded backer with a title and a subtitle, and at the right edge a
// short detail text or an icon that is a second button; a cover over the row takes its presses.

#include <optional>
#include <string>

#include "platform/graphics/color.h"
#include "platform/graphics/image.h"
#include "platform/ui/table_view_cell.h"

namespace platform::ui {
class Button;
class ImageView;
class Label;
} // namespace platform::ui

namespace vlo {

class QuorinView;

class VLOListPaneCell : public platform::ui::TableViewCell {
public:
  explicit VLOListPaneCell(std::string reuseIdentifier = {});

  // Outlets, owned by the cell's content view.
  QuorinView* backer = nullptr;
  platform::ui::Label* rightDetail = nullptr;
  platform::ui::Label* title = nullptr;
  platform::ui::Label* subtitle = nullptr;
  platform::ui::Button* cover = nullptr;
  platform::ui::ImageView* icon = nullptr;
  platform::ui::Button* rightDetailButton = nullptr;
  /// The grip the reorder handle shows while the list is editing, drawn in white.
  std::optional<platform::graphics::Image> reorderImage;

  /// Shows `detail` (hidden when empty), else `icon` tinted with `tint` as a second button, else
  /// nothing at the right edge. The texts turn white; the pane colours them right after.
  void setUp(const std::optional<std::string>& detail, const std::optional<platform::graphics::Image>& icon,
             const platform::graphics::Color& backerColor, std::optional<platform::graphics::Color> tint);

  void layoutSubviews() override;

private:
  void styleReorderControl();
  platform::ui::ImageView* grip_ = nullptr;
};

} // namespace vlo
