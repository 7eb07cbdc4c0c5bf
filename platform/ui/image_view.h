#pragma once

// Shows an image in its bounds, placed by a content mode. Template images take the view's tint
// colour. An image view takes no touches (user interaction is off) unless turned on.

#include <cstdint>
#include <optional>

#include "platform/graphics/image.h"
#include "platform/ui/view.h"

namespace platform::ui {

enum class ContentMode : std::uint8_t {
  scaleToFill,     ///< stretched to the bounds
  scaleAspectFit,  ///< as large as fits whole, centred, proportions kept
  scaleAspectFill, ///< covers the bounds, centred, proportions kept (the overflow shows unless clipped)
  center,          ///< its own size, centred
};

/// Where an image of `imageSize` lands in `bounds` under `mode`.
graphics::Rect imageRect(ContentMode mode, graphics::Size imageSize, const graphics::Rect& bounds);

class ImageView : public View {
public:
  explicit ImageView(graphics::Rect frame = {});
  explicit ImageView(std::optional<graphics::Image> image);

  const std::optional<graphics::Image>& image() const { return image_; }
  void setImage(std::optional<graphics::Image> image);
  ContentMode contentMode() const { return contentMode_; }
  void setContentMode(ContentMode mode);

  /// The image's size in points; none without an image.
  graphics::Size intrinsicContentSize() const override;
  graphics::Size sizeThatFits(graphics::Size size) const override;

protected:
  void draw(QPainter& painter, const graphics::Rect& rect) override;

private:
  std::optional<graphics::Image> image_;
  ContentMode contentMode_ = ContentMode::scaleToFill;
};

/// Draws `image` (tinted when it is a template) into `rect`.
void drawImage(QPainter& painter, const graphics::Image& image, const graphics::Rect& rect,
               const graphics::Color& tint);

} // namespace platform::ui
