/*
 * Moves a card overlay between hidden, loading and done looks, mostly by fading alpha.
 * `startAnimating` sets texts and colours, restores the loading look, queues the centring, then
 * unhides and fades in; `stopAnimating` fades out first and hides and resets only afterwards.
 * Queued work, the fade-out's completion and the transition observer hold a `QPointer` and test
 * it, because the cover may be deleted before they run.
 */
#include "kit/loading/loading_cover.h"

#include <array>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include <QPointer>

#include "kit/dark_appearance.h"
#include "kit/loading/loading_build.h"
#include "kit/quorin_buttons.h"
#include "kit/view_transition_singleton.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"
#include "platform/ui/font_library.h"
#include "platform/ui/glyphs_ahead.h"

namespace VELMORA_KIT_NAMESPACE {

namespace {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::services::MainQueue;
using platform::ui::AnimationCurve;
using platform::ui::AnimationOptions;
using platform::ui::View;

constexpr double kQuickFade = 0.1;
constexpr double kSlowFade = 0.2;

// The card's layout, in the card's 200 × 150 points.
constexpr double kCornerRadius = 16;
// Each frame is centred across the 200-point card: 12 + 176 + 12 for the labels, 75 + 50 + 75 for
// the middle, 50 + 100 + 50 for the button.
constexpr Rect kTitleFrame{{12, 12}, {176, 24}};
// Shared by the spinner and the centre icon, which take turns in this place.
constexpr Rect kMiddleFrame{{75, 45}, {50, 50}};
constexpr Rect kSubtitleFrame{{12, 110}, {176, 24}};
// Overlaps the subtitle (y 106 to 138 against 110 to 134), so `showDone` hides the subtitle when
// the button fades in.
constexpr Rect kDoneFrame{{50, 106}, {100, 32}};
constexpr double kCoverTitleSize = 18;
constexpr double kSubtitleSize = 14;
constexpr std::string_view kTitleFont = "Montserrat-SemiBold";
constexpr std::string_view kSubtitleFont = "Montserrat-Medium";
constexpr std::string_view kDefaultTitle = "Loading...";
constexpr std::string_view kDefaultSubtitle = "One moment please...";

constexpr Color kLightCard = Color::fromRgb255(241, 242, 246);
constexpr Color kDarkCard = Color::fromRgb255(53, 65, 71);
constexpr Color kLightSpinner = Color::fromRgb255(150, 150, 150);

// Every fade of the overlay: one view's alpha, linear, without delay.
void fade(View* view, double alpha, double duration, platform::ui::Animator::Completion completion = {}) {
  if (view == nullptr) return;
  View::animate(
      duration, 0, AnimationOptions{.curve = AnimationCurve::linear},
      [view, alpha] { view->setAlpha(alpha); }, std::move(completion));
}

} // namespace

LoadingCover::LoadingCover(Rect frame) : View(frame), icon(loadingBuild().icon()) {
  // Has to run before `commonInit`, which uses `loader` and `centerIcon`; both are null until the
  // card is built.
  buildCard();
  commonInit();
}

LoadingCover::~LoadingCover() = default;

// The card with its spinner, labels, centre icon and Done button.
void LoadingCover::buildCard() {
  auto& card = add<View>(Rect{{0, 0}, {kWidth, kHeight}});
  contentView = &card;
  card.layer().setCornerRadius(kCornerRadius);
  auto& titleLabel = card.add<platform::ui::Label>(kTitleFrame);
  titleLabel.setFont(platform::ui::FontLibrary::font(kTitleFont, kCoverTitleSize));
  titleLabel.setTextAlignment(platform::ui::TextAlignment::center);
  auto& spinner = card.add<platform::ui::ActivityIndicator>();
  spinner.setFrame(kMiddleFrame);
  auto& iconView = card.add<platform::ui::ImageView>(kMiddleFrame);
  auto& subtitleLabel = card.add<platform::ui::Label>(kSubtitleFrame);
  subtitleLabel.setFont(platform::ui::FontLibrary::font(kSubtitleFont, kSubtitleSize));
  subtitleLabel.setTextAlignment(platform::ui::TextAlignment::center);
  auto& done = card.add<QuorinButton>(kDoneFrame);
  done.setTitle("Done");
  title = &titleLabel;
  loader = &spinner;
  centerIcon = &iconView;
  subtitle = &subtitleLabel;
  doneButton = &done;
  done.addTarget(this, platform::ui::ControlEvent::touchUpInside,
                 [this](platform::ui::Control&) { donePressed(); });
}

void LoadingCover::commonInit() {
  // Only the origin of the given frame counts: {{10, 20}, {300, 300}} becomes {{10, 20}, {200,
  // 150}}.
  setFrame(Rect{frame().origin, {kWidth, kHeight}});
  setAlpha(0);
  setHidden(true);
  loader->setStyle(platform::ui::ActivityIndicator::Style::large);
  QPointer<LoadingCover> self = this;
  // Observes from construction on, whether the cover is showing or not, so a hidden cover is
  // re-centred too.
  transitionObserver_ = platform::foundation::NotificationCenter::defaultCenter().observe(
      ViewTransitionSingleton::shared().notification, nullptr,
      [self](const platform::foundation::Notification&) {
        if (self) self->centerInSuperview();
      },
      platform::foundation::WeakOwner::whileAlive([self] { return !self.isNull(); }));
  centerIcon->setImage(icon);
  showLoadingElements();
}

// Reads the appearance at the moment of the call. The constructor does not call it;
// `startAnimating` does each time, so a change of appearance while the cover shows waits for the
// next start or a direct call.
void LoadingCover::applyColors() {
  const bool dark = usesDarkAppearance();
  contentView->setBackgroundColor(dark ? kDarkCard : kLightCard);
  loader->setColor(dark ? Color::white() : kLightSpinner);
  const Color text = dark ? Color::white() : Color::black();
  title->setTextColor(text);
  subtitle->setTextColor(text);
}

void LoadingCover::timeOutAfter(std::int64_t seconds, std::function<void()> completion) {
  QPointer<LoadingCover> self = this;
  MainQueue::main().asyncAfter(static_cast<double>(seconds), [self, completion = std::move(completion)] {
    // What counts is being unhidden at this moment: the done state and a fade-out still in
    // progress also pass, since `stopAnimating` hides the cover only after its fade. A deleted
    // cover logs the same text as a hidden one.
    if (!self || self->isHidden()) {
      platform::foundation::log("not visible/already stopped");
      return;
    }
    if (completion) completion();
  });
}

void LoadingCover::setTitle(const std::string& text) {
  title->setText(text);
}

void LoadingCover::setSubtitle(const std::string& text) {
  subtitle->setText(text);
}

void LoadingCover::showDone() {
  loader->stopAnimating();
  subtitle->setHidden(true);
  fadeDoneControls(1, kSlowFade);
}

void LoadingCover::hideDone() {
  showLoadingElements();
}

void LoadingCover::dismiss() {
  stopAnimating();
}

void LoadingCover::startAnimating(const std::optional<std::string>& titleText,
                                  const std::optional<std::string>& subtitleText) {
  isLoading_ = true;
  // The default replaces only a missing text; an empty string is shown as given.
  title->setText(titleText.value_or(std::string(kDefaultTitle)));
  subtitle->setText(subtitleText.value_or(std::string(kDefaultSubtitle)));
  applyColors();
  // Brings back the spinner and subtitle when the cover was last left in its done state.
  showLoadingElements();
  // Only queues the move, so the superview is looked up later, not at this call.
  centerInSuperview();
  // Unhidden while alpha is normally still 0, from construction or the last fade-out, so the card
  // appears through the fade and not at once.
  setHidden(false);
  fade(this, 1, kQuickFade);
}

void LoadingCover::stopAnimating() {
  isLoading_ = false;
  QPointer<LoadingCover> self = this;
  // The completion's flag is ignored, so hiding follows however the animation ended.
  fade(this, 0, kSlowFade, [self](bool) {
    if (!self) return;
    self->layoutIfNeeded();
    MainQueue::main().async([self] {
      if (!self) return;
      self->setHidden(true);
      self->loader->stopAnimating();
      // Starts the spinner again after the stop above, so a hidden cover rests in the loading look
      // the constructor gave it.
      self->hideDone();
    });
  });
}

void LoadingCover::centerInSuperview() {
  QPointer<LoadingCover> self = this;
  MainQueue::main().async([self] {
    if (!self) return;
    const View* host = self->superview();
    if (host == nullptr) {
      if (const auto message = loadingBuild().missingHostMessage; !message.empty())
        platform::foundation::log(message);
      return;
    }
    // The middle of the host's own area: its `center` lies in its superview's coordinates.
    const Rect area = host->bounds();
    // Adding the bounds' origin matters for a host whose content is shifted: bounds {{0, 100},
    // {390, 844}} give the centre (195, 522), not (195, 422).
    self->setCenter({area.origin.x + area.size.width / 2, area.origin.y + area.size.height / 2});
  });
}

void LoadingCover::ViewDidTransitionRectToSize() {
  centerInSuperview();
}

// Repeats the fonts, sizes and ink that `buildCard` and `applyColors` give the labels. A change
// there is needed here too, or the glyphs prepared ahead are not those the cover shows.
void LoadingCover::drawGlyphsAhead(double devicePixelRatio) {
  const QColor ink = (usesDarkAppearance() ? Color::white() : Color::black()).toQColor();
  const std::array<std::pair<platform::graphics::Font, std::string_view>, 2> texts{{
      {platform::ui::FontLibrary::font(kTitleFont, kCoverTitleSize), kDefaultTitle},
      {platform::ui::FontLibrary::font(kSubtitleFont, kSubtitleSize), kDefaultSubtitle},
  }};
  for (const auto& [font, text] : texts)
    platform::ui::GlyphsAhead::rasteriseWhenIdle(std::make_shared<platform::ui::GlyphsAhead>(
        std::vector<QFont>{font.qFont()}, QString::fromUtf8(text.data(), qsizetype(text.size())),
        devicePixelRatio, ink));
}

void LoadingCover::donePressed() {
  dismiss();
}

void LoadingCover::fadeDoneControls(double alpha, double duration) {
  // Changes alpha only; neither control's hidden flag is touched, so showing them again takes just
  // another fade.
  fade(centerIcon, alpha, duration);
  fade(doneButton, alpha, duration);
}

// The loading look: spinner running, subtitle shown, centre icon and Done button faded out.
void LoadingCover::showLoadingElements() {
  loader->startAnimating();
  subtitle->setHidden(false);
  fadeDoneControls(0, kQuickFade);
}

} // namespace VELMORA_KIT_NAMESPACE
