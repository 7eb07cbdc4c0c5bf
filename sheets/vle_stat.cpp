/*
 * Shows a caption above a large round bubble, with a smaller bubble overlapping its lower edge.
 * The view loads its parts on construction and scales both bubbles to the space left under the
 * caption. A cover button spans the whole view, so a tap anywhere on it reaches the delegate.
 */
#include "sheets/vle_stat.h"

#include <algorithm>

#include "sheets/kit/kit_colors.h"
#include "sheets/kit/library_nib.h"
#include "sheets/vle_actions.h"

namespace vle {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::Label;
using platform::ui::View;

namespace {

constexpr double kStatCaptionHeight = 18;
constexpr double kCaptionToBubbleGap = 4;
// Side of the small bubble as a share of the large one.
constexpr double kModShare = 0.6;

std::unique_ptr<View> buildStatNib(const platform::ui::NibOwner& owner) {
  auto* stat = owner.as<VLEStat>();
  auto content = std::make_unique<View>();
  stat->statLabel = &content->add<Label>();
  stat->baseBubble = &content->add<VLERoundView>();
  stat->baseLabel = &stat->baseBubble->add<Label>();
  stat->modBubble = &content->add<VLERoundView>();
  stat->modLabel = &stat->modBubble->add<Label>();
  for (Label* label : {stat->statLabel, stat->baseLabel, stat->modLabel})
    label->setTextAlignment(platform::ui::TextAlignment::center);
  // Added last so that it lies above the bubbles and takes their touches.
  stat->cover = &content->add<platform::ui::Button>();
  return content;
}

} // namespace

VLEStat::VLEStat(Rect frame) : View(frame) {
  commonInit();
}

void VLEStat::commonInit() {
  contentView = &loadContentView(*this, "VLEStat", buildStatNib);
  cover->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                   [this](platform::ui::Control&) { statPressed(); });
  configureDarkMode(VLEActions().isDarkMode());
}

// The mode is passed in by the caller; construction supplies the current one. The caption stays
// white in both modes.
void VLEStat::configureDarkMode(bool isDark) {
  const Color ink = isDark ? Color::white() : Color::black();
  modLabel->setTextColor(ink);
  baseLabel->setTextColor(ink);
  modBubble->setBackgroundColor(isDark ? darkPanelColor() : Color::white());
  baseBubble->setBackgroundColor(isDark ? darkPanelColor() : Color::white());
  statLabel->setTextColor(Color::white());
}

void VLEStat::layoutSubviews() {
  View::layoutSubviews();
  contentView->setFrame(bounds());
  const auto size = bounds().size;
  statLabel->setFrame(Rect(0, 0, size.width, kStatCaptionHeight));
  const double room = std::max(0.0, size.height - kStatCaptionHeight - kCaptionToBubbleGap);
  // Dividing by 1.6 leaves room for both bubbles stacked, and the width caps the result. At 100 by
  // 150, room is 128, so the large side is 80 and the small one 48.
  const double baseSide = std::min(size.width, room / (1 + kModShare));
  const double modSide = baseSide * kModShare;
  baseBubble->setFrame(
      Rect((size.width - baseSide) / 2, kStatCaptionHeight + kCaptionToBubbleGap, baseSide, baseSide));
  // Label frames are relative to their bubble, hence the zero origin.
  baseLabel->setFrame(Rect(0, 0, baseSide, baseSide));
  // A quarter of the small bubble overlaps the large one. In the example the large bubble ends at
  // 22 + 80 = 102, so the small one runs from 90 to 138.
  modBubble->setFrame(
      Rect((size.width - modSide) / 2, baseBubble->frame().maxY() - modSide / 4, modSide, modSide));
  modLabel->setFrame(Rect(0, 0, modSide, modSide));
  cover->setFrame(Rect({0, 0}, size));
}

void VLEStat::statPressed() {
  if (auto* receiver = delegate.get()) receiver->VLEStatPressed(*this);
}

} // namespace vle
