/*
 * Builds the ability widget's views in code, fills its bubbles and turns touches into delegate
 * calls. The constructor loads the nib, which stores the labels and bubbles in the widget's
 * fields; the later methods read those fields without a null check, so loading has to come first.
 * Both `setUpFor` overloads turn numbers into texts and end in `showTexts`, which records the
 * ability that a press later reports. Until then a press reaches no delegate.
 */
#include "framework/ui/cards/quorin_mf_stat.h"

#include <string>

#include <QPointer>

#include "framework/kit/dark_appearance.h"
#include "framework/kit/library_nib.h"
#include "framework/kit/quorin_views.h"
#include "framework/support/text_helpers.h"
#include "framework/ui/cards/card_palette.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"
#include "platform/services/main_queue.h"
#include "platform/ui/device.h"
#include "platform/ui/font_library.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/tap_gesture_recognizer.h"

namespace quorin {

namespace {

using platform::graphics::Color;
using platform::ui::FontLibrary;
using platform::ui::Label;
using platform::ui::LayoutConstraint;
using platform::ui::View;

// With the 4-point gap below the title, the base circle ends at 16 + 4 + 44 = 64, and the modifier
// circle, centred on that edge, reaches 64 + 11 = 75.
constexpr double kTitleHeight = 16;
constexpr double kBaseSide = 44;
constexpr double kModHeight = 22;
constexpr double kModWidth = 34;
constexpr double kStatTitleSize = 12;
constexpr double kBaseSize = 18;
constexpr double kModSize = 11;

// The parent owns the new label, so the returned reference is good for as long as the parent keeps
// it.
Label& addLabel(View& parent, const char* font, double size) {
  auto& label = parent.add<Label>();
  label.setFont(FontLibrary::font(font, size));
  label.setTextAlignment(platform::ui::TextAlignment::center);
  return label;
}

// A score is shown without a plus sign, unlike a modifier: 15 gives "15" and the missing value
// gives "-".
std::string scoreText(std::int64_t value) {
  return value == QuorinMFStat::kMissingValue ? "-" : std::to_string(value);
}

// Zero carries a sign as well, so a modifier of 0 shows as "+0".
std::string statModifierText(std::int64_t value) {
  return value == QuorinMFStat::kMissingValue ? "-" : signedText(value);
}

} // namespace

QuorinMFStat::QuorinMFStat(platform::graphics::Rect frame) : View(frame) {
  contentView = &loadContentView(*this, "QuorinMFStat", &QuorinMFStat::nib);
  pinCardEdges(*contentView, *this);
  // This colours the title too, black in the light appearance; it turns white, or takes a given
  // colour, with the first `setUpFor` or `configureDarkMode`.
  applyAppearance(usesDarkAppearance());
  scheduleSmallScreenFont();
}

std::unique_ptr<View> QuorinMFStat::nib(const platform::ui::NibOwner& owner) {
  // Null when the owner is not this widget; the layout is then still built, but without
  // recognizers or outlets.
  auto* widget = owner.as<QuorinMFStat>();
  auto root = std::make_unique<View>();
  auto& title = addLabel(*root, "Montserrat-SemiBold", kStatTitleSize);
  auto& baseCircle = root->add<QuorinRoundView>();
  auto& modCircle = root->add<QuorinRoundView>();
  auto& base = addLabel(baseCircle, "Montserrat-SemiBold", kBaseSize);
  auto& mod = addLabel(modCircle, "Montserrat-Medium", kModSize);
  pinCardEdges(base, baseCircle);
  pinCardEdges(mod, modCircle);
  // Autoresizing would add constraints of its own to these views and clash with the ones activated
  // below.
  for (View* view : std::initializer_list<View*>{&title, &baseCircle, &modCircle})
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
  LayoutConstraint::activate({
      title.topAnchor().constraintEqualTo(root->topAnchor()),
      title.leadingAnchor().constraintEqualTo(root->leadingAnchor()),
      title.trailingAnchor().constraintEqualTo(root->trailingAnchor()),
      title.heightAnchor().constraintEqualToConstant(kTitleHeight),
      baseCircle.topAnchor().constraintEqualTo(title.bottomAnchor(), 4),
      baseCircle.centerXAnchor().constraintEqualTo(root->centerXAnchor()),
      baseCircle.widthAnchor().constraintEqualToConstant(kBaseSide),
      baseCircle.heightAnchor().constraintEqualToConstant(kBaseSide),
      modCircle.centerYAnchor().constraintEqualTo(baseCircle.bottomAnchor()),
      modCircle.centerXAnchor().constraintEqualTo(root->centerXAnchor()),
      modCircle.widthAnchor().constraintEqualToConstant(kModWidth),
      modCircle.heightAnchor().constraintEqualToConstant(kModHeight),
  });
  if (widget == nullptr) return root;
  // The recognizers hold the widget weakly, so a touch handled after its destruction does nothing.
  QPointer<QuorinMFStat> self = widget;
  root->addGestureRecognizer(std::make_shared<platform::ui::TapGestureRecognizer>([self](auto&) {
    if (self) self->statPressed();
  }));
  auto press = std::make_shared<platform::ui::LongPressGestureRecognizer>([self](auto& recognizer) {
    if (self) self->longPressed(recognizer);
  });
  root->addGestureRecognizer(press);
  // The widget shares ownership of the recognizer with the root view, so its holder can reach it
  // through this field.
  widget->longPress = press;
  widget->statLabel = &title;
  widget->baseBubble = &baseCircle;
  widget->modBubble = &modCircle;
  widget->baseLabel = &base;
  widget->modLabel = &mod;
  return root;
}

// The font change waits for the main queue and so runs after the constructor has returned; until
// then the modifier keeps its 11-point font.
void QuorinMFStat::scheduleSmallScreenFont() {
  // Skipped when the widget is gone by then: nothing is left to resize.
  QPointer<QuorinMFStat> self = this;
  platform::services::MainQueue::main().async([self] {
    if (!self) return;
    // The limit itself counts as large: a height of 568 gets the 7-point font, while 600 keeps 11.
    if (platform::ui::Device::current().screenBounds().size.height >= kSmallScreenHeight) return;
    self->modLabel->setFont(FontLibrary::font("Montserrat-Medium", kSmallModifierSize));
  });
}

// The title is coloured along with the two values, so a caller that wants a white title must set
// it after this call.
void QuorinMFStat::applyAppearance(bool dark) {
  const Color text = dark ? Color::white() : Color::black();
  for (Label* label : {statLabel, modLabel, baseLabel})
    label->setTextColor(text);
  const Color bubble = dark ? kCardDarkRaised : Color::white();
  baseBubble->setBackgroundColor(bubble);
  modBubble->setBackgroundColor(bubble);
}

void QuorinMFStat::configureDarkMode() {
  applyAppearance(usesDarkAppearance());
  // Has to follow `applyAppearance`, which has just made the title black in the light appearance.
  // It also replaces a title colour given earlier to `setUpFor`.
  statLabel->setTextColor(Color::white());
}

// Both overloads end here with finished texts, so the swap is decided in one place. With score
// "15", modifier "+2" and the flag false, the base bubble shows "+2" and the modifier bubble "15".
void QuorinMFStat::showTexts(DnDStats newStat, const std::string& score, const std::string& modifier,
                             std::optional<bool> newShowingBase, std::optional<Color> titleColor) {
  stat = newStat;
  // Stored as given, so "none" stays distinct from true although both show the score in the base
  // bubble.
  showingBase = newShowingBase;
  statLabel->setText(platform::foundation::uppercased(newStat.short_()));
  const bool baseFirst = newShowingBase.value_or(true);
  baseLabel->setText(baseFirst ? score : modifier);
  modLabel->setText(baseFirst ? modifier : score);
  statLabel->setTextColor(titleColor.value_or(Color::white()));
}

void QuorinMFStat::setUpFor(DnDStats newStat, std::int64_t total, std::optional<bool> newShowingBase,
                            std::optional<Color> titleColor) {
  // A missing score has no modifier either.
  const std::string modifier = total == kMissingValue ? "-" : signedText(abilityModifier(total));
  // The missing value is tested before the modifier is derived; otherwise -32768 would be treated
  // as a real score and show a huge negative modifier.
  showTexts(newStat, scoreText(total), modifier, newShowingBase, titleColor);
}

// The two numbers are independent: either may be missing and shows "-" by itself, and the modifier
// is not checked against the score.
void QuorinMFStat::setUpFor(DnDStats newStat, std::int64_t base, std::int64_t mod,
                            std::optional<bool> newShowingBase, std::optional<Color> titleColor) {
  showTexts(newStat, scoreText(base), statModifierText(mod), newShowingBase, titleColor);
}

void QuorinMFStat::statPressed() {
  // Logged before the checks, so a press without an ability still leaves a line, ending in
  // "error".
  platform::foundation::log(
      "statPressed : " + (stat ? platform::foundation::capitalized(stat->rawValue()) : std::string("error")));
  if (!stat) return;
  if (delegate != nullptr) delegate->mfStatPressed(*stat);
}

void QuorinMFStat::longPressed(platform::ui::GestureRecognizer& recognizer) {
  // A long press passes through several states, and the handler may run for each; reacting to
  // `began` alone gives one report per press, while the finger is still down.
  if (recognizer.state() != platform::ui::GestureRecognizer::State::began) return;
  if (stat && delegate != nullptr) delegate->mfStatLongPressed(*stat);
}

} // namespace quorin
