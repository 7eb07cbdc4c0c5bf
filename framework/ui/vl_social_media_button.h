#pragma once

// A rounded button that shows a link target's title, icon and colours (one colour, or a horizontal
// gradient) and opens the target's page when pressed. Screens configure it with `setPlatform`, or
// with a title, icon and colours of their own and an address (`custom`).

#include <string>
#include <vector>

#include "framework/ui/vl_social_media_platform.h"
#include "platform/ui/button.h"
#include "platform/ui/control.h"
#include "platform/ui/nib.h"
#include "platform/ui/view.h"

namespace quorin {

class VLSocialMediaButton : public platform::ui::View {
public:
  explicit VLSocialMediaButton(platform::graphics::Rect frame = {});
  /// A public platform's button with an address of its own in `link`.
  VLSocialMediaButton(platform::graphics::Rect frame, VLSocialMediaPlatform platform, const std::string& url);
  /// A caller-styled button (`custom`): four blanks before the title, a gradient of the colours in
  /// their order; a press opens `url`.
  VLSocialMediaButton(platform::graphics::Rect frame, const platform::graphics::Image& icon,
                      const std::string& url, const std::vector<platform::graphics::Color>& colors,
                      const std::string& title);

  /// The layout "VLSocialMediaButton": the inner button over the gradient view.
  static std::unique_ptr<platform::ui::View> nib(const platform::ui::NibOwner& owner);

  // Made by the nib; this view's subviews own them.
  platform::ui::View* contentView = nullptr;
  platform::ui::View* gradientView = nullptr;
  platform::ui::View* backer = nullptr;
  platform::ui::Button* button = nullptr;

  VLSocialMediaPlatform platform = VLSocialMediaPlatform::none;
  /// The address a press opens when the platform is `none` or `custom`.
  std::string link;
  /// The colours of a caller-given gradient.
  std::vector<platform::graphics::Color> customColors;

  void setIcon(const platform::graphics::Image& icon);
  /// None: dark grey; one: that colour, no gradient; more: a gradient of them in their order.
  void setColors(const std::vector<platform::graphics::Color>& colors);
  void setTitle(const std::string& title);
  /// The target's link, title, icon and colours.
  void setPlatform(VLSocialMediaPlatform target);
  /// The inner button reports to `action` for `events` instead of opening the target.
  void setButtonTarget(const void* target, platform::ui::Control::Action action,
                       platform::ui::ControlEvents events);
  void buttonPressed();

  void layoutSubviews() override;

private:
  void showGradient(std::vector<platform::graphics::Color> colors);
  void openLink() const;
};

} // namespace quorin
