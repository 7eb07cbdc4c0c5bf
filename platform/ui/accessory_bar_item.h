#pragma once

// One item of an input accessory bar: a titled or image button, a view of the caller's own, or
// a fixed or flexible space. Items are plain values; the bar makes the buttons.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/graphics/image.h"
#include "platform/ui/forward.h"

namespace platform::ui {

class AccessoryBarItem {
public:
  enum class Kind : std::uint8_t { button, customView, fixedSpace, flexibleSpace };
  /// `done` draws the title in bold, as the item that ends editing.
  enum class Style : std::uint8_t { plain, done };
  using Action = std::function<void()>;

  static AccessoryBarItem titled(std::string title, Style style, Action action);
  static AccessoryBarItem image(graphics::Image image, Action action);
  /// Shows `view` (the bar that receives the item owns it from then on).
  static AccessoryBarItem custom(View* view);
  /// A gap of `width` points; a negative width pulls the neighbours together.
  static AccessoryBarItem fixedSpace(double width);
  /// Takes an equal share of the room the other items leave.
  static AccessoryBarItem flexibleSpace();

  Kind kind() const { return kind_; }
  Style style() const { return style_; }
  const std::optional<std::string>& title() const { return title_; }
  const std::optional<graphics::Image>& image() const { return image_; }
  View* customView() const { return customView_; }
  const Action& action() const { return action_; }
  /// The width the item takes; 0 means its content's own width.
  double width() const { return width_; }
  AccessoryBarItem& setWidth(double width) {
    width_ = width;
    return *this;
  }
  const std::optional<graphics::Color>& tintColor() const { return tint_; }
  AccessoryBarItem& setTintColor(graphics::Color tint) {
    tint_ = tint;
    return *this;
  }
  /// What a screen reader calls the button where its title is a glyph ("🗑" is "Clear").
  const std::optional<std::string>& spokenName() const { return spokenName_; }
  AccessoryBarItem& setSpokenName(std::string name) {
    spokenName_ = std::move(name);
    return *this;
  }
  bool isEnabled() const { return enabled_; }
  AccessoryBarItem& setEnabled(bool enabled) {
    enabled_ = enabled;
    return *this;
  }

private:
  explicit AccessoryBarItem(Kind kind) : kind_(kind) {}

  Kind kind_;
  Style style_ = Style::plain;
  std::optional<std::string> title_;
  std::optional<graphics::Image> image_;
  View* customView_ = nullptr;
  Action action_;
  double width_ = 0;
  std::optional<graphics::Color> tint_;
  std::optional<std::string> spokenName_;
  bool enabled_ = true;
};

} // namespace platform::ui
