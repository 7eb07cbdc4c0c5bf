#pragma once

// The composer's animation over its body: confetti, or the same falling pieces drawn as a picture
// (skulls after a natural 1).

#include "platform/graphics/image.h"
#include "platform/ui/confetti_view.h"

#include <optional>

namespace velmora {

class VLQuickRollParticlesView : public platform::ui::ConfettiView {
public:
  using ConfettiView::ConfettiView;

  /// Pieces drawn as this picture instead of coloured strips; none: strips.
  const std::optional<platform::graphics::Image>& pieceImage() const { return pieceImage_; }
  void setPieceImage(std::optional<platform::graphics::Image> image) { pieceImage_ = std::move(image); }

protected:
  void draw(QPainter& painter, const platform::graphics::Rect& rect) override;

private:
  std::optional<platform::graphics::Image> pieceImage_;
};

} // namespace velmora
