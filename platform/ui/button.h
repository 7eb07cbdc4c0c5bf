#pragma once

// A pressable control with a title and an image side by side (image first), centred in the
// bounds inset by `contentEdgeInsets`. Titles, title colours and images are kept per state; a
// state without its own value shows the normal one. A `system` button draws its title and
// images in the tint colour (images as templates) and dims while pressed; a `custom` button
// shows exactly what it was given (white titles by default).

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/graphics/image.h"
#include "platform/ui/control.h"
#include "platform/ui/image_view.h"
#include "platform/ui/label.h"

namespace platform::ui {

enum class ButtonType : std::uint8_t { custom, system };

class Button : public Control {
public:
  explicit Button(ButtonType type = ButtonType::custom, graphics::Rect frame = {});
  explicit Button(graphics::Rect frame) : Button(ButtonType::custom, frame) {}

  ButtonType buttonType() const { return type_; }

  void setTitle(std::optional<std::string> title, ControlState state = ControlState::normal);
  std::optional<std::string> title(ControlState state = ControlState::normal) const;
  void setTitleColor(std::optional<graphics::Color> color, ControlState state = ControlState::normal);
  std::optional<graphics::Color> titleColor(ControlState state = ControlState::normal) const;
  void setImage(std::optional<graphics::Image> image, ControlState state = ControlState::normal);
  std::optional<graphics::Image> image(ControlState state = ControlState::normal) const;

  /// What the button shows for its current state.
  std::optional<std::string> currentTitle() const;
  graphics::Color currentTitleColor() const;
  std::optional<graphics::Image> currentImage() const;

  /// The label and image view that show the current title and image; owned by the button. Set
  /// the font through `titleLabel()->setFont`.
  Label* titleLabel() const { return titleLabel_; }
  ImageView* imageView() const { return imageView_; }

  graphics::EdgeInsets contentEdgeInsets() const { return contentInsets_; }
  void setContentEdgeInsets(graphics::EdgeInsets insets);
  /// Insets that shrink the title's or the image's own rectangle after placing.
  graphics::EdgeInsets titleEdgeInsets() const { return titleInsets_; }
  void setTitleEdgeInsets(graphics::EdgeInsets insets);
  graphics::EdgeInsets imageEdgeInsets() const { return imageInsets_; }
  void setImageEdgeInsets(graphics::EdgeInsets insets);

  graphics::Size intrinsicContentSize() const override;
  graphics::Size sizeThatFits(graphics::Size size) const override;
  void layoutSubviews() override;

protected:
  void stateDidChange() override;
  /// A title drawn in the tint follows it.
  void tintColorDidChange() override;

private:
  template <typename T>
  std::optional<T> lookUp(const std::map<ControlStates, T>& values) const;
  void contentChanged();
  graphics::Size titleSize() const;
  graphics::Size imageSize() const;

  ButtonType type_;
  Label* titleLabel_;    // owned through Qt parenting
  ImageView* imageView_; // owned through Qt parenting
  std::map<ControlStates, std::string> titles_;
  std::map<ControlStates, graphics::Color> titleColors_;
  std::map<ControlStates, graphics::Image> images_;
  graphics::EdgeInsets contentInsets_;
  graphics::EdgeInsets titleInsets_;
  graphics::EdgeInsets imageInsets_;
};

} // namespace platform::ui
