/*
 * Shows a list of conditions in one row, as icons when they fit and as a line of text otherwise.
 * The image views are made once, in the order of `kIcons`, and show() only hides or reveals them.
 * update() stores the list and calls show(), and layoutSubviews() calls it again when the size has
 * changed. fitText() then picks the font size for the text.
 */
#include "app/tracker/vl_conditions_stack.h"

#include "framework/look/zi_vu_zeri.h"
#include "framework/utility/quorin.h"
#include "platform/ui/font_library.h"
#include "platform/ui/layout_constraint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace velmora {

namespace {

using quorin::DnDConditions;
using quorin::ZiVUzeri;

constexpr const char* kTextFace = "Montserrat-Regular";
// Must run from largest to smallest: fitText() stops at the first size that fits.
constexpr std::array<double, 4> kTextSizes{14, 13, 12, 11};

struct Icon {
  DnDConditions::Case condition;
  ZiVUzeri::Case image;
};

// Icons appear in this order, whatever the order of the conditions passed in. `kIconCount` must
// match the entries: extra ones do not compile, and missing ones leave value-initialized icons at
// the end.
constexpr std::array<Icon, VLConditionsStack::kIconCount> kIcons{{
    {DnDConditions::asleep, ZiVUzeri::asleep},
    {DnDConditions::ablaze, ZiVUzeri::flame},
    {DnDConditions::bloodied, ZiVUzeri::bloodied},
    {DnDConditions::charmed, ZiVUzeri::charmed},
    {DnDConditions::unconscious, ZiVUzeri::unconscious},
    {DnDConditions::stunned, ZiVUzeri::stunned},
    {DnDConditions::restrained, ZiVUzeri::restrained},
    {DnDConditions::prone, ZiVUzeri::prone},
    {DnDConditions::poisoned, ZiVUzeri::poisoned},
    {DnDConditions::petrified, ZiVUzeri::petrified},
    {DnDConditions::paralyzed, ZiVUzeri::paralyzed},
    {DnDConditions::invisible, ZiVUzeri::invisible},
    {DnDConditions::incapacitated, ZiVUzeri::incapacitated},
    {DnDConditions::grappled, ZiVUzeri::grappled},
    {DnDConditions::frightened, ZiVUzeri::frightened},
    {DnDConditions::deafened, ZiVUzeri::deaf},
    {DnDConditions::blinded, ZiVUzeri::blinded},
    {DnDConditions::exhaustion, ZiVUzeri::exhaustion},
    {DnDConditions::diseased, ZiVUzeri::diseased},
    {DnDConditions::madness, ZiVUzeri::madness},
    {DnDConditions::stressed, ZiVUzeri::stressed},
}};

} // namespace

VLConditionsStack::VLConditionsStack(platform::graphics::Rect frame) : View(frame) {
  setUp();
}

// Built on the first call and kept from then on, so the returned reference stays valid.
const std::vector<DnDConditions>& VLConditionsStack::iconOrder() {
  static const auto order = [] {
    std::vector<DnDConditions> conditions;
    for (const Icon& icon : kIcons)
      conditions.emplace_back(icon.condition);
    return conditions;
  }();
  return order;
}

void VLConditionsStack::setUp() {
  stack = &add<platform::ui::StackView>();
  stack->setAxis(platform::ui::LayoutAxis::horizontal);
  for (std::size_t index = 0; index < kIconCount; ++index) {
    icons[index] = &stack->arrange<platform::ui::ImageView>();
    icons[index]->setContentMode(platform::ui::ContentMode::scaleAspectFit);
    // Keeps each icon square, which is what lets show() count the icons that fit by dividing width
    // by height.
    icons[index]->widthAnchor().constraintEqualTo(icons[index]->heightAnchor())->setActive(true);
  }
  content = &add<platform::ui::Label>();
  content->setFont(platform::ui::FontLibrary::font(kTextFace, kTextSizes.front()));
  for (platform::ui::View* part : std::initializer_list<platform::ui::View*>{stack, content})
    part->setTranslatesAutoresizingMaskIntoConstraints(false);
  // The stack has no trailing constraint, so the visible icons gather at the left, while the label
  // spans the whole row.
  platform::ui::LayoutConstraint::activate({
      stack->leadingAnchor().constraintEqualTo(leadingAnchor()),
      stack->topAnchor().constraintEqualTo(topAnchor()),
      stack->bottomAnchor().constraintEqualTo(bottomAnchor()),
      content->leadingAnchor().constraintEqualTo(leadingAnchor()),
      content->trailingAnchor().constraintEqualTo(trailingAnchor()),
      content->centerYAnchor().constraintEqualTo(centerYAnchor()),
  });
  // Gives the row its "none" text before a first list arrives.
  update({});
  setIcons();
}

// Dark mode is read only when this runs, so a change of mode needs another call. The images are
// templates, drawn in the tint colour.
void VLConditionsStack::setIcons() {
  const bool dark = quorin::Quorin::actions().isDarkMode();
  const auto tint = dark ? platform::graphics::Color::white() : platform::graphics::Color::black();
  content->setTextColor(tint);
  for (std::size_t index = 0; index < kIconCount; ++index) {
    icons[index]->setImage(ZiVUzeri(kIcons[index].image).template_());
    icons[index]->setTintColor(tint);
  }
}

void VLConditionsStack::update(const std::vector<DnDConditions>& conditions) {
  conditions_ = conditions;
  show();
}

// Narrows the room for the text only; the number of icons that fit still follows the frame. A
// width beyond the frame's has no effect, as fitText() takes the smaller.
void VLConditionsStack::setTextWidth(double width) {
  if (textWidth_ == width) return;
  textWidth_ = width;
  fitText();
}

void VLConditionsStack::fitText() {
  // The largest size at which the whole text fits a narrow row, down to the smallest.
  const double width = std::min(frame().width(), textWidth_.value_or(frame().width()));
  // If the text measures 120 at size 14 and 108 at 13, a width of 110 settles on 13. When no size
  // fits, the label keeps the last one tried, 11.
  for (const double size : kTextSizes) {
    content->setFont(platform::ui::FontLibrary::font(kTextFace, size));
    if (content->intrinsicContentSize().width <= width) return;
  }
}

void VLConditionsStack::layoutSubviews() {
  View::layoutSubviews();
  // show() changes text and visibility, which can itself ask for layout; comparing sizes keeps
  // that from running it again without need.
  if (frame().size != shownAt_) show();
}

void VLConditionsStack::show() {
  const std::vector<DnDConditions>& conditions = conditions_;
  // Recorded first, so that the early return below leaves it set too.
  shownAt_ = frame().size;
  const double height = frame().height();
  // A view without height fits no icon rather than infinitely many.
  max = height > 0 ? static_cast<std::int64_t>(std::trunc(frame().width() / height)) : 0;
  // A row of 100 by 24 has room for 4 icons: four conditions appear as icons, five as "conditions
  // : 5".
  if (std::ssize(conditions) > max && !conditions.empty()) {
    content->setText("conditions : " + std::to_string(conditions.size()));
    fitText();
    content->setHidden(false);
    stack->setHidden(true);
    return;
  }
  content->setText(conditions.empty() ? "conditions : none" : "");
  fitText();
  content->setHidden(!conditions.empty());
  stack->setHidden(conditions.empty());
  // Sets every icon both ways, so those left from an earlier list are hidden again.
  for (std::size_t index = 0; index < kIconCount; ++index)
    icons[index]->setHidden(std::ranges::find(conditions, DnDConditions(kIcons[index].condition)) ==
                            conditions.end());
}

} // namespace velmora
