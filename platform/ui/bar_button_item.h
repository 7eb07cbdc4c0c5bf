#pragma once

// A button of a navigation bar: a text, an image (template images take the tint) or a custom
// view, with an action. The item is a shared object: a screen keeps it as an outlet while the
// bar shows it; a custom view belongs to the item until a bar shows it, then to the bar.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <QPointer>

#include "platform/graphics/color.h"
#include "platform/graphics/font.h"
#include "platform/graphics/image.h"
#include "platform/ui/view.h"

namespace platform::ui {

class BarButtonItem {
public:
  /// `done` draws its title in the bold face.
  enum class Style : std::uint8_t { plain, done };
  using Action = std::function<void(BarButtonItem&)>;

  BarButtonItem(std::string title, Style style, Action action);
  BarButtonItem(graphics::Image image, Style style, Action action);
  /// The item shows `customView` (and owns it); taps go to the view itself.
  explicit BarButtonItem(View* customView);
  ~BarButtonItem();
  BarButtonItem(const BarButtonItem&) = delete;
  BarButtonItem& operator=(const BarButtonItem&) = delete;

  const std::optional<std::string>& title() const { return title_; }
  void setTitle(std::optional<std::string> title);
  const std::optional<graphics::Image>& image() const { return image_; }
  void setImage(std::optional<graphics::Image> image);
  View* customView() const { return customView_; }
  Style style() const { return style_; }
  void setStyle(Style style);
  /// None means the bar's tint.
  const std::optional<graphics::Color>& tintColor() const { return tintColor_; }
  void setTintColor(std::optional<graphics::Color> color);
  /// The title's font; none means the system font at 17 points.
  const std::optional<graphics::Font>& titleFont() const { return titleFont_; }
  void setTitleFont(std::optional<graphics::Font> font);
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled);
  /// Fixed width in points; 0 sizes the item to its content.
  double width() const { return width_; }
  void setWidth(double width);
  std::int64_t tag() const { return tag_; }
  void setTag(std::int64_t tag) { tag_ = tag; }
  void setAction(Action action) { action_ = std::move(action); }
  /// What a screen reader says for a title that is only a glyph ("🎲" is read "Dice").
  const std::optional<std::string>& spokenName() const { return spokenName_; }
  void setSpokenName(std::string name) {
    spokenName_ = std::move(name);
    changed();
  }

  /// Runs the action as a tap would: only while enabled.
  void perform();

  /// The bar that shows the item hears of every change through this.
  void setChangeHandler(std::function<void()> handler) { changed_ = std::move(handler); }

  /// The text drawn for a title of `style`.
  static graphics::Font fontFor(const std::optional<graphics::Font>& font, Style style);

private:
  void changed();

  std::optional<std::string> title_;
  std::optional<std::string> spokenName_;
  std::optional<graphics::Image> image_;
  QPointer<View> customView_;
  Style style_ = Style::plain;
  std::optional<graphics::Color> tintColor_;
  std::optional<graphics::Font> titleFont_;
  bool enabled_ = true;
  double width_ = 0;
  std::int64_t tag_ = 0;
  Action action_;
  std::function<void()> changed_;
};

} // namespace platform::ui
