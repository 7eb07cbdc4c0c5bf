/*
 * Builds a token as one button with four passive layers on it, and turns a hold into connection
 * mode. A hold fills the ring; a completed fill calls beginConnectionMode, whose timer later calls
 * endConnectionMode. The ring's angle is the progress shared by these steps, and connectionMode
 * tells a release whether the fill already did its work. Whoever sets the colour and icon has to
 * call setUp again to make them visible.
 */
#include "app/web/mm_token_view.h"

#include "app/ui/screen_colors.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"
#include "platform/ui/font_library.h"

#include <QPointer>

namespace velmora {

namespace {

using platform::foundation::log;
using platform::graphics::Rect;

// A new web opens at half size: the name's font is large enough to read there, and the disc and
// icon leave the band of the name's arc free.
constexpr double kTokenNameSize = 22;
// Insets from the edge on all four sides: at a side of 150 the ring is 142 wide, the disc 74 and
// the icon 42.
constexpr double kTokenRingInset = 4;
constexpr double kTokenDiscInset = 38;
constexpr double kTokenIconInset = 54;
constexpr double kTokenFullTurn = 360;

Rect insetAround(const Rect& rect, double by) {
  return rect.insetBy({by, by, by, by});
}

} // namespace

MMTokenView::MMTokenView(Rect frame) : View(frame) {
  // The tap target is the content's root: a web draws hundreds of tokens, so each holds as few
  // views as it can.
  button = &add<platform::ui::Button>();
  contentView = button;
  progressIndicator = &contentView->add<platform::ui::ProgressRing>();
  colorBackground = &contentView->add<RoundedImageView>();
  icon = &contentView->add<platform::ui::ImageView>();
  icon->setContentMode(platform::ui::ContentMode::scaleAspectFit);
  nameLabel = &contentView->add<CircularLabel>();
  nameLabel->setFont(platform::ui::FontLibrary::font("Montserrat-Regular", kTokenNameSize));
  // These layers lie over the button and would otherwise take the taps meant for it.
  for (platform::ui::View* part :
       std::initializer_list<platform::ui::View*>{progressIndicator, colorBackground, icon, nameLabel})
    part->setUserInteractionEnabled(false);
  button->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                    [this](platform::ui::Control&) { buttonPressed(); });
  longPress = std::make_shared<platform::ui::LongPressGestureRecognizer>(
      [this](platform::ui::GestureRecognizer& sender) { longPressing(sender); });
  longPress->setMinimumPressDuration(kHold);
  addGestureRecognizer(longPress);
  setUp();
}

void MMTokenView::layoutSubviews() {
  View::layoutSubviews();
  const Rect whole = bounds();
  contentView->setFrame(whole);
  progressIndicator->setFrame(insetAround(whole, kTokenRingInset));
  colorBackground->setFrame(insetAround(whole, kTokenDiscInset));
  icon->setFrame(insetAround(whole, kTokenIconInset));
  nameLabel->setFrame(whole);
}

void MMTokenView::setUp() {
  setUpProgressIndicator();
  layoutSubviews();
  // The constructor's own call stops here, as neither value is set yet; by then the ring has its
  // colour and the parts have their frames.
  if (!iconImage || !color) return;
  icon->setImage(iconImage);
  colorBackground->setBackgroundColor(color);
  nameLabel->setTextColor(screen_colors::isDark() ? platform::graphics::Color::white()
                                                  : platform::graphics::Color::black());
}

void MMTokenView::setUpProgressIndicator() {
  progressIndicator->setStartAngle(-90);
  progressIndicator->setProgressThickness(0.3);
  progressIndicator->setTrackThickness(0);
  progressIndicator->setClockwise(true);
  progressIndicator->setRoundedCorners(true);
  progressIndicator->setGlowAmount(0.9);
  progressIndicator->setGlowMode(platform::ui::ProgressRing::GlowMode::forward);
  progressIndicator->setProgressColors({color.value_or(kRingOrange)});
}

void MMTokenView::longPressing(platform::ui::GestureRecognizer& sender) {
  using State = platform::ui::GestureRecognizer::State;
  const QPointer<MMTokenView> self(this);
  if (sender.state() == State::began) {
    log("--- longPressing ---");
    // The fill time shrinks with what is left to fill, so the speed stays even: from angle 90 the
    // remaining share is 0.75 and the fill takes 0.375 seconds.
    const double remaining = (kTokenFullTurn - progressIndicator->angle()) / kTokenFullTurn;
    progressIndicator->animate(kTokenFullTurn, kFill * remaining, [self](bool finished) {
      if (self && finished) self->beginConnectionMode();
    });
    return;
  }
  if (sender.state() != State::ended || connectionMode) return;
  // A ring at rest has nothing to take back. One still filling runs back at the same speed: from
  // 180 it needs 0.25 seconds.
  if (!progressIndicator->isAnimating()) return;
  progressIndicator->animate(0, kFill * progressIndicator->angle() / kTokenFullTurn);
  // An early release reports a deactivation although tokenActivated was not called for this hold,
  // so a delegate must accept one without the other.
  if (delegate != nullptr) delegate->tokenDeactivated(*this);
}

void MMTokenView::beginConnectionMode() {
  // The flag changes before the delegate is told, here and in endConnectionMode, so the delegate
  // reads the new mode.
  connectionMode = true;
  if (delegate != nullptr) delegate->tokenActivated(*this);
  const QPointer<MMTokenView> self(this);
  platform::services::MainQueue::main().asyncAfter(kConnectionTime, [self] {
    if (self) self->endConnectionMode();
  });
}

void MMTokenView::endConnectionMode() {
  connectionMode = false;
  if (delegate != nullptr) delegate->tokenDeactivated(*this);
  // Emptying the ring gives the next hold its full fill time; left at 360, the remaining share
  // would be 0.
  progressIndicator->setAngle(0);
  log("reset");
}

void MMTokenView::buttonPressed() {
  if (delegate != nullptr) delegate->tokenPressed(*this);
}

} // namespace velmora
