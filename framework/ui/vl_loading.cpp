#include "framework/ui/vl_loading.h"

#include <QPointer>

#include "framework/look/zi_vu_zeri.h"
#include "kit/dark_appearance.h"
#include "kit/quorin_buttons.h"
#include "kit/view_transition_singleton.h"
#include "platform/foundation/log.h"
#include "platform/ui/font_library.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/main_queue.h"

namespace quorin {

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
constexpr Rect kDoneFrame{{50, 106}, {100, 32}};
constexpr double kTitleSize = 18;
constexpr double kSubtitleSize = 14;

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

VLLoading::VLLoading(Rect frame) : View(frame), icon(ZiVUzeri(ZiVUzeri::velmora).icon()) {
  buildCard();
  commonInit();
}

VLLoading::~VLLoading() {
  if (transitionObserver_.isValid())
    platform::foundation::NotificationCenter::defaultCenter().removeObserver(transitionObserver_);
}

// The card with its spinner, labels, centre icon and Done button.
void VLLoading::buildCard() {
  auto& card = add<View>(Rect{{0, 0}, {kWidth, kHeight}});
  contentView = &card;
  card.layer().setCornerRadius(kCornerRadius);
  auto& titleLabel = card.add<platform::ui::Label>(kTitleFrame);
  titleLabel.setFont(platform::ui::FontLibrary::font("Montserrat-SemiBold", kTitleSize));
  titleLabel.setTextAlignment(platform::ui::TextAlignment::center);
  auto& spinner = card.add<platform::ui::ActivityIndicator>();
  spinner.setFrame(kMiddleFrame);
  auto& iconView = card.add<platform::ui::ImageView>(kMiddleFrame);
  auto& subtitleLabel = card.add<platform::ui::Label>(kSubtitleFrame);
  subtitleLabel.setFont(platform::ui::FontLibrary::font("Montserrat-Medium", kSubtitleSize));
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

void VLLoading::commonInit() {
  setFrame(Rect{frame().origin, {kWidth, kHeight}});
  setAlpha(0);
  setHidden(true);
  loader->setStyle(platform::ui::ActivityIndicator::Style::large);
  QPointer<VLLoading> self = this;
  transitionObserver_ = platform::foundation::NotificationCenter::defaultCenter().addObserver(
      ViewTransitionSingleton::shared().notification, nullptr,
      [self](const platform::foundation::Notification&) {
        if (self) self->centerInSuperview();
      },
      platform::foundation::WeakOwner::whileAlive([self] { return !self.isNull(); }));
  centerIcon->setImage(icon);
  showLoadingElements();
}

void VLLoading::applyColors() {
  const bool dark = usesDarkAppearance();
  contentView->setBackgroundColor(dark ? kDarkCard : kLightCard);
  loader->setColor(dark ? Color::white() : kLightSpinner);
  const Color text = dark ? Color::white() : Color::black();
  title->setTextColor(text);
  subtitle->setTextColor(text);
}

void VLLoading::timeOutAfter(std::int64_t seconds, std::function<void()> completion) {
  QPointer<VLLoading> self = this;
  MainQueue::main().asyncAfter(static_cast<double>(seconds), [self, completion = std::move(completion)] {
    if (!self || self->isHidden()) {
      platform::foundation::log("not visible/already stopped");
      return;
    }
    if (completion) completion();
  });
}

void VLLoading::setTitle(const std::string& text) {
  title->setText(text);
}

void VLLoading::setSubtitle(const std::string& text) {
  subtitle->setText(text);
}

void VLLoading::showDone() {
  loader->stopAnimating();
  subtitle->setHidden(true);
  fadeDoneControls(1, kSlowFade);
}

void VLLoading::hideDone() {
  showLoadingElements();
}

void VLLoading::dismiss() {
  stopAnimating();
}

void VLLoading::startAnimating(const std::optional<std::string>& titleText,
                               const std::optional<std::string>& subtitleText) {
  isLoading_ = true;
  title->setText(titleText.value_or("Loading..."));
  subtitle->setText(subtitleText.value_or("One moment please..."));
  applyColors();
  showLoadingElements();
  centerInSuperview();
  setHidden(false);
  fade(this, 1, kQuickFade);
}

void VLLoading::stopAnimating() {
  isLoading_ = false;
  QPointer<VLLoading> self = this;
  fade(this, 0, kSlowFade, [self](bool) {
    if (!self) return;
    self->layoutIfNeeded();
    MainQueue::main().async([self] {
      if (!self) return;
      self->setHidden(true);
      self->loader->stopAnimating();
      self->hideDone();
    });
  });
}

void VLLoading::centerInSuperview() {
  QPointer<VLLoading> self = this;
  MainQueue::main().async([self] {
    if (!self) return;
    const View* host = self->superview();
    if (host == nullptr) return;
    // The middle of the host's own area: its `center` lies in its superview's coordinates.
    const Rect area = host->bounds();
    self->setCenter({area.origin.x + area.size.width / 2, area.origin.y + area.size.height / 2});
  });
}

void VLLoading::ViewDidTransitionRectToSize() {
  centerInSuperview();
}

void VLLoading::donePressed() {
  dismiss();
}

void VLLoading::centerOn(View& view) {
  setTranslatesAutoresizingMaskIntoConstraints(false);
  platform::ui::LayoutConstraint::activate({
      centerXAnchor().constraintEqualTo(view.centerXAnchor()),
      centerYAnchor().constraintEqualTo(view.centerYAnchor()),
      widthAnchor().constraintEqualToConstant(kWidth),
      heightAnchor().constraintEqualToConstant(kHeight),
  });
}

void VLLoading::fadeDoneControls(double alpha, double duration) {
  fade(centerIcon, alpha, duration);
  fade(doneButton, alpha, duration);
}

// The loading look: spinner running, subtitle shown, centre icon and Done button faded out.
void VLLoading::showLoadingElements() {
  loader->startAnimating();
  subtitle->setHidden(false);
  fadeDoneControls(0, kQuickFade);
}

} // namespace quorin
