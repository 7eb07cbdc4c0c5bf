#pragma once

// The pane kind `imageButton`: a picture under a transparent button. A press is reported with the
// pane's own tag, so one host can tell several picture pages apart; the host picks a new picture
// and hands it back with `set`.

#include <cstdint>
#include <optional>
#include <vector>

#include "pages/vlo_pane.h"
#include "platform/graphics/image.h"
#include "platform/ui/nib.h"

namespace platform::ui {
class Button;
class ImageView;
} // namespace platform::ui

namespace vlo {

class VLOImageButtonPane;

class VLOImageButtonPaneDelegate {
public:
  virtual ~VLOImageButtonPaneDelegate() = default;
  /// `index` is the pane's tag.
  virtual void VLOImageButtonPanePressed(VLOImageButtonPane& pane, std::int64_t index) = 0;
};

class VLOImageButtonPane : public VLOPane {
public:
  explicit VLOImageButtonPane(platform::graphics::Rect frame = {});

  /// The "VLOImageButtonPane" nib: the picture and the cover over it.
  static std::unique_ptr<platform::ui::View> nib(const platform::ui::NibOwner& owner);

  VLOPaneType paneType() const override { return VLOPaneType::imageButton; }

  // Outlets of the nib; the pane owns them (Qt parenting).
  platform::ui::View* contentView = nullptr;
  platform::ui::Button* cover = nullptr;
  platform::ui::ImageView* image = nullptr;
  /// Observed, never owned.
  VLOImageButtonPaneDelegate* delegate = nullptr;

  /// A picture replaces the shown one; none keeps it.
  void set(const std::optional<platform::graphics::Image>& newImage);
  /// The cover's touch-up-inside action: reports the pane's tag, whichever view sent it.
  void VLOImageButtonPressed();

  void layoutSubviews() override;
};

} // namespace vlo
