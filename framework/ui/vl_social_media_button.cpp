/*
 * Builds a link button out of three stacked views and keeps their look in step with the press
 * target. `nib` makes the views and hands their pointers to the owner, and the setters then style
 * the inner button and the gradient view. A tap on the inner button reaches `buttonPressed`, which
 * goes by `platform` to open either that platform's page or the address in `link`. The gradient is
 * a bare layer without constraints, so `layoutSubviews` resizes it by hand.
 */
#include "framework/ui/vl_social_media_button.h"

#include <initializer_list>

#include "framework/kit/gradient_operations.h"
#include "framework/kit/kit_colors.h"
#include "framework/kit/library_nib.h"
#include "framework/kit/quorin_buttons.h"
#include "platform/foundation/log.h"
#include "platform/ui/font_library.h"
#include "platform/ui/layout_constraint.h"

namespace quorin {

namespace {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::View;

constexpr double kSocialTitleSize = 17;

platform::graphics::Font titleFont() {
  return platform::ui::FontLibrary::font("Montserrat-Medium", kSocialTitleSize);
}

} // namespace

// The other constructors delegate here first, because the setters they call use `button` and
// `gradientView`, which are null until `nib` has run with this view as owner.
VLSocialMediaButton::VLSocialMediaButton(Rect frame) : View(frame) {
  contentView = &loadContentView(*this, "VLSocialMediaButton", &VLSocialMediaButton::nib);
}

VLSocialMediaButton::VLSocialMediaButton(Rect frame, VLSocialMediaPlatform target, const std::string& url)
    : VLSocialMediaButton(frame) {
  setPlatform(target);
  // Has to follow `setPlatform`, which writes the platform's own address into `link`.
  link = url;
}

VLSocialMediaButton::VLSocialMediaButton(Rect frame, const platform::graphics::Image& icon,
                                         const std::string& url, const std::vector<Color>& colors,
                                         const std::string& title)
    : VLSocialMediaButton(frame) {
  platform = VLSocialMediaPlatform::custom;
  link = url;
  setTitle("    " + title);
  setIcon(icon);
  customColors = colors;
  button->setBackgroundColor(Color::clear());
  showGradient(colors);
}

// An owner of another type still gets the layout, but no pointers are handed out and a press has
// no action.
std::unique_ptr<View> VLSocialMediaButton::nib(const platform::ui::NibOwner& owner) {
  auto* linkButton = owner.as<VLSocialMediaButton>();
  auto root = std::make_unique<View>();
  auto& backer = root->add<View>();
  auto& gradient = root->add<View>();
  // Added last, so it lies on top and takes the touches. An opaque background on it would cover
  // the gradient, hence the clear colour wherever a gradient is drawn.
  auto& inner = root->add<QuorinButton>();
  for (View* view : std::initializer_list<View*>{&backer, &gradient, &inner}) {
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    platform::ui::LayoutConstraint::activate({
        view->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        view->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
        view->topAnchor().constraintEqualTo(root->topAnchor()),
        view->bottomAnchor().constraintEqualTo(root->bottomAnchor()),
    });
  }
  gradient.setClipsToBounds(true);
  if (linkButton != nullptr) {
    linkButton->backer = &backer;
    linkButton->gradientView = &gradient;
    linkButton->button = &inner;
    // Registered under the owner's address, the key by which `setButtonTarget` removes it again.
    inner.addTarget(linkButton, platform::ui::ControlEvent::touchUpInside,
                    [linkButton](platform::ui::Control&) { linkButton->buttonPressed(); });
  }
  return root;
}

void VLSocialMediaButton::setIcon(const platform::graphics::Image& icon) {
  button->setImage(icon);
}

void VLSocialMediaButton::setColors(const std::vector<Color>& colors) {
  if (colors.empty()) {
    button->setBackgroundColor(kDarkSurfaceColor);
    return;
  }
  // `customColors` stays as it was: going from two colours to one leaves its size at 2, and
  // `layoutSubviews` then finds no layer to resize.
  if (colors.size() == 1) {
    removeGradientLayers(*gradientView);
    button->setBackgroundColor(colors.front());
    return;
  }
  customColors = colors;
  button->setBackgroundColor(Color::clear());
  showGradient(colors);
}

void VLSocialMediaButton::setTitle(const std::string& title) {
  button->setTitle(title);
  button->titleLabel()->setFont(titleFont());
}

void VLSocialMediaButton::setPlatform(VLSocialMediaPlatform target) {
  platform = target;
  link = target.link();
  button->setTitle(target.rawValue());
  button->setImage(target.icon());
  const std::vector<Color> colors = target.colors();
  // Solid platforms do not reach `showGradient`, which clears too; without this, going from
  // Instagram to YouTube would leave the old gradient layer in place.
  removeGradientLayers(*gradientView);
  if (target.drawsGradient()) {
    // The gradient runs from the right edge: reversed, the first brand colour ends on the left.
    button->setBackgroundColor(Color::clear());
    showGradient({colors.rbegin(), colors.rend()});
  } else if (!colors.empty()) {
    button->setBackgroundColor(colors.front());
  }
  if (target == VLSocialMediaPlatform::web) button->setTintColor(Color::white());
  button->titleLabel()->setFont(titleFont());
}

void VLSocialMediaButton::setButtonTarget(const void* target, platform::ui::Control::Action action,
                                          platform::ui::ControlEvents events) {
  // Without this a press would run the new action and open the page as well.
  button->removeTarget(this,
                       static_cast<platform::ui::ControlEvents>(platform::ui::ControlEvent::touchUpInside));
  button->addTarget(target, events, std::move(action));
}

void VLSocialMediaButton::buttonPressed() {
  // A caller's own address opens too, not the empty page of `custom`.
  if (platform == VLSocialMediaPlatform::none || platform == VLSocialMediaPlatform::custom) {
    openLink();
    return;
  }
  platform.view();
}

void VLSocialMediaButton::layoutSubviews() {
  View::layoutSubviews();
  // The content follows the button's size, also when the button gets its frame after it is made
  // (a row that lays it out).
  if (contentView != nullptr) contentView->setFrame(bounds());
  setBackgroundColor(Color::clear());
  setClipsToBounds(false);
  // The caller's colours count from two up, since `setColors` draws a single one as a plain
  // background.
  const bool hasGradient = platform.drawsGradient() || customColors.size() >= 2;
  if (!hasGradient) return;
  if (auto gradient = existingGradientLayer(*gradientView)) gradient->setFrame(Rect{{0, 0}, bounds().size});
}

// Clearing first keeps repeated calls from stacking layers.
void VLSocialMediaButton::showGradient(std::vector<Color> colors) {
  removeGradientLayers(*gradientView);
  addGradient(*gradientView, colors);
}

void VLSocialMediaButton::openLink() const {
  VLSocialMediaPlatform::actions::viewLink(link, [](bool opened) {
    platform::foundation::log(opened ? "user visited link" : "something went wrong");
  });
}

} // namespace quorin
