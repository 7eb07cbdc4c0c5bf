#pragma once

// A circular button that hosts an icon: the owner sets the icon's image. A square button is a
// circle, since the corner radius is half the width.

#include "platform/ui/button.h"
#include "platform/ui/image_view.h"

namespace velmora {

class DetailIconButton : public platform::ui::Button {
public:
  explicit DetailIconButton(platform::graphics::Rect frame = {});

  platform::ui::View* contentView = nullptr; ///< the nib's root, owned through Qt parenting
  platform::ui::ImageView* icon = nullptr;
  platform::ui::Button* button = nullptr;

  void layoutSubviews() override;

private:
  virtual void commonInit();
  static std::unique_ptr<platform::ui::View> nib(const platform::ui::NibOwner& owner);
};

} // namespace velmora
