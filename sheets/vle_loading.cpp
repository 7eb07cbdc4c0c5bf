/*
 * Builds the loading card and runs its two transitions. startAnimating sets texts and colours,
 * restores the loading look, queues the centring and fades the cover in; stopAnimating, which the
 * Done button also calls, fades it out and then hides it. Both go through showLoadingElements, so
 * a cover that was left in another state starts again with the spinner running.
 */
#include "sheets/vle_loading.h"

#include <QPointer>

#include "kit/kit_colors.h"
#include "platform/foundation/log.h"
#include "platform/ui/animator.h"
#include "platform/ui/font_library.h"
#include "platform/ui/main_queue.h"
#include "sheets/vle_actions.h"
#include "sheets/vle_icons.h"

namespace vle {

namespace {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::AnimationCurve;
using platform::ui::AnimationOptions;
using platform::ui::MainQueue;
using platform::ui::View;

constexpr double kQuickFade = 0.1;
constexpr double kSlowFade = 0.2;

// The card's layout, in the card's 200 × 150 points.
constexpr double kCornerRadius = 16;
constexpr Rect kTitleFrame{{12, 12}, {176, 24}};
constexpr Rect kMiddleFrame{{75, 45}, {50, 50}};
constexpr Rect kSubtitleFrame{{12, 110}, {176, 24}};
// Shares its strip with the subtitle: the button covers y 106 to 138 and the subtitle 110 to 134,
// so only one of them should be visible at a time.
constexpr Rect kDoneFrame{{50, 106}, {100, 32}};
constexpr double kTitleSize = 18;
constexpr double kSubtitleSize = 14;
constexpr Color kLightSpinner = Color::fromRgb255(150, 150, 150);

// Every fade of the cover: one view's alpha, linear, without delay.
void fade(View* view, double alpha, double duration, platform::ui::Animator::Completion completion = {}) {
  View::animate(
      duration, 0, AnimationOptions{.curve = AnimationCurve::linear},
      [view, alpha] { view->setAlpha(alpha); }, std::move(completion));
}

} // namespace

// buildCard has to come before the last two calls, since both use the part pointers it sets.
VLELoading::VLELoading() : View(Rect{{0, 0}, {kWidth, kHeight}}) {
  setHidden(true);
  setAlpha(0);
  buildCard();
  centerIcon->setImage(VLEIcons(VLEIcons::dice).icon());
  showLoadingElements();
}

VLELoading::~VLELoading() = default;

void VLELoading::buildCard() {
  auto& card = add<View>(Rect{{0, 0}, {kWidth, kHeight}});
  contentView = &card;
  card.layer().setCornerRadius(kCornerRadius);
  title = &card.add<platform::ui::Label>(kTitleFrame);
  title->setFont(platform::ui::FontLibrary::font("Montserrat-SemiBold", kTitleSize));
  title->setTextAlignment(platform::ui::TextAlignment::center);
  loader = &card.add<platform::ui::ActivityIndicator>();
  loader->setFrame(kMiddleFrame);
  centerIcon = &card.add<platform::ui::ImageView>(kMiddleFrame);
  subtitle = &card.add<platform::ui::Label>(kSubtitleFrame);
  subtitle->setFont(platform::ui::FontLibrary::font("Montserrat-Medium", kSubtitleSize));
  subtitle->setTextAlignment(platform::ui::TextAlignment::center);
  doneButton = &card.add<platform::ui::Button>(kDoneFrame);
  doneButton->setTitle("Done");
  doneButton->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                        [this](platform::ui::Control&) { stopAnimating(); });
}

void VLELoading::applyColors() {
  const bool dark = VLEActions().isDarkMode();
  contentView->setBackgroundColor(dark ? kDarkSurfaceColor : kLightPanelColor);
  loader->setColor(dark ? Color::white() : kLightSpinner);
  const Color text = dark ? Color::white() : Color::black();
  title->setTextColor(text);
  subtitle->setTextColor(text);
}

void VLELoading::centerInSuperview() {
  // The block runs later on the main queue, when the cover may already be gone, so it holds a
  // QPointer and checks it. The superview is also looked up only then, which lets a cover be added
  // to its host after this call and still be centred.
  QPointer<VLELoading> self = this;
  MainQueue::main().async([self] {
    if (!self) return;
    const View* host = self->superview();
    if (host == nullptr) {
      platform::foundation::log("failed");
      return;
    }
    // The origin is added so that bounds not starting at zero still give the right middle: 600 ×
    // 400 at zero gives 300, 200.
    const Rect area = host->bounds();
    self->setCenter({area.origin.x + area.size.width / 2, area.origin.y + area.size.height / 2});
  });
}

void VLELoading::startAnimating(const std::optional<std::string>& titleText,
                                const std::optional<std::string>& subtitleText) {
  // Only a missing text gets the default; an empty string is shown as empty.
  title->setText(titleText.value_or("Loading..."));
  subtitle->setText(subtitleText.value_or("One moment please..."));
  applyColors();
  showLoadingElements();
  centerInSuperview();
  // Unhidden before the fade, because a hidden view stays invisible whatever its alpha.
  setHidden(false);
  fade(this, 1, kQuickFade);
}

void VLELoading::stopAnimating() {
  QPointer<VLELoading> self = this;
  fade(this, 0, kSlowFade, [self](bool) {
    // Hiding waits for the end of the fade, as doing it at once would cut the fade off. The
    // loading look is restored only after that, so the user does not see the card change on its
    // way out.
    if (!self) return;
    self->setHidden(true);
    self->showLoadingElements();
  });
}

// The loading look: spinner running, subtitle shown, centre icon and Done button faded out.
void VLELoading::showLoadingElements() {
  loader->startAnimating();
  subtitle->setHidden(false);
  fade(centerIcon, 0, kQuickFade);
  fade(doneButton, 0, kQuickFade);
}

} // namespace vle
