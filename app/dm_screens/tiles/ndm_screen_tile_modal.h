#pragma once

// What the DM screen's text, table and glossary alerts share: sized like and shown over the
// top-most screen, closed with or without the slide, and following the window's size
// (the body takes the new size at once and recentres over 0.2 s after 0.1 s).
//
// Ownership: as every `ViewerModal`: the caller owns it until `show()`.

#include <concepts>
#include <memory>

#include "framework/ui/viewers/viewer_modal.h"
#include "platform/graphics/color.h"
#include "platform/graphics/geometry.h"
#include "platform/ui/hand_to_host.h"

namespace velmora {

class NDMScreenTileModal : public quorin::ViewerModal {
public:
  /// Over the top-most screen; nowhere without one.
  void show();
  /// Shows `alert` as `show` does and gives it to its host; it frees itself once closed.
  template <std::derived_from<NDMScreenTileModal> T>
  static T& present(std::unique_ptr<T> alert) {
    return platform::ui::handToHost(std::move(alert), [](T& shown) { shown.show(); });
  }
  /// Animated: slides away and leaves; else leaves at once.
  void dismiss(bool animated);
  void ViewDidTransitionRectToSize() override;

  /// The app's colour, or violet when none is stored.
  platform::graphics::Color alertColor;

protected:
  NDMScreenTileModal();
  /// Makes `body` (a subview) the part that slides; call once from the constructor.
  void setBody(platform::ui::View& body);

private:
  platform::ui::View* body_ = nullptr;
};

} // namespace velmora
