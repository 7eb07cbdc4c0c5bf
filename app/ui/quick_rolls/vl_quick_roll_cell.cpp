#include "app/ui/quick_rolls/vl_quick_roll_cell.h"

#include "app/ui/program_nib.h"
#include "framework/kit/edge_pinning.h"
#include "framework/support/text_helpers.h"
#include "platform/ui/font_library.h"
#include "platform/ui/layout_constraint.h"

#include <algorithm>
#include <array>
#include <string>

namespace velmora {

using Kind = DnDQuickRollTypes;
using platform::ui::LayoutConstraint;

namespace {

constexpr double kInset = 4;
constexpr double kButtonWidth = 64;
constexpr double kOffAlpha = 0.4;

std::string plain(std::int64_t value) {
  return std::to_string(value);
}

/// The row's title, or none when the component lacks what its kind needs (or the kind has no row
/// of its own).
std::optional<std::string> titleOf(const VLQuickRollObject& item) {
  const auto stat = statAtIndex(item.i1);
  const auto skill = skillAtIndex(item.i1);
  switch (item.type->value()) {
  case Kind::spellLevel:
    if (!item.i1) return std::nullopt;
    return "🔥 Cast @ Level " + plain(*item.i1);
  case Kind::characterLevel:
    if (!item.i1) return std::nullopt;
    return "📈 Character Level (" + plain(*item.i1) + ")";
  case Kind::classLevel:
    if (!item.i1 || !item.s1) return std::nullopt;
    return "📈 " + *item.s1 + " Level (" + plain(*item.i1) + ")";
  case Kind::dice:
    if (!item.d1) return std::nullopt;
    return item.d1->readable();
  case Kind::proficiencyBonus:
    if (!item.i1) return std::nullopt;
    return "⭐️ Proficiency Bonus (" + quorin::signedText(*item.i1) + ")";
  case Kind::abilityStatModifier:
    if (!stat || !item.i2) return std::nullopt;
    return stat->emoji() + " " + stat->short_() + " Mod (" + quorin::signedText(*item.i2) + ")";
  case Kind::skillModifier:
    if (!skill || !item.i2) return std::nullopt;
    return skill->emoji() + " " + skill->proper() + " Mod (" + quorin::signedText(*item.i2) + ")";
  case Kind::initiativeModifier:
    if (!item.i1) return std::nullopt;
    return "⚔️ Initiative Mod (" + quorin::signedText(*item.i1) + ")";
  case Kind::savingThrowModifier:
    if (!stat || !item.i2) return std::nullopt;
    return stat->emoji() + " " + stat->short_() + " Save Mod (" + quorin::signedText(*item.i2) + ")";
  case Kind::critical:
    return "🥊 Critical";
  case Kind::advantage:
    return "✅ Advantage";
  case Kind::disadvantage:
    return "☠️ Disadvantage";
  case Kind::toHit:
    return "🎲 d20 To-Hit";
  case Kind::diceCheck:
    return "🎲 d20 Dice Check";
  case Kind::flat:
    if (!item.i1) return std::nullopt;
    return "🔢 Flat Bonus : " + plain(*item.i1);
  case Kind::spellDC:
  case Kind::spellAttackModifier:
  case Kind::condition:
  case Kind::currentHitpoints:
  case Kind::tempHitpoints:
  case Kind::totalHitpoints:
  case Kind::armorClass:
  case Kind::weapon:
  case Kind::spell:
    return std::nullopt;
  }
  return std::nullopt;
}

// The kinds whose row shows the multiplier button.
constexpr auto kScaled = std::to_array<Kind>({Kind::characterLevel, Kind::classLevel, Kind::proficiencyBonus,
                                              Kind::abilityStatModifier, Kind::skillModifier,
                                              Kind::initiativeModifier, Kind::savingThrowModifier});

bool showsMultiplier(Kind kind) {
  return std::ranges::find(kScaled, kind) != kScaled.end();
}

std::unique_ptr<platform::ui::View> buildCell(const platform::ui::NibOwner&) {
  auto cell = std::make_unique<VLQuickRollCell>(VLQuickRollCell::kReuseIdentifier);
  cell->setBackgroundColor(platform::graphics::Color::clear());
  auto& stack = cell->contentView()->add<platform::ui::StackView>();
  stack.setAxis(platform::ui::LayoutAxis::horizontal);
  stack.setSpacing(kInset);
  stack.setTranslatesAutoresizingMaskIntoConstraints(false);
  quorin::pinEdges(stack, *cell->contentView(), {kInset / 2, kInset * 2, kInset / 2, kInset * 2});

  auto& titleBody = stack.arrange<quorin::QuorinView>();
  auto& title = titleBody.add<platform::ui::Label>();
  title.setFont(platform::ui::FontLibrary::font("Montserrat-SemiBold", 15));
  title.setTextColor(platform::graphics::Color::white());
  title.setTranslatesAutoresizingMaskIntoConstraints(false);
  quorin::pinEdges(title, titleBody, {0, 12, 0, 12});

  auto& multiplierBody = stack.arrange<quorin::QuorinView>();
  auto& multiplier = multiplierBody.add<platform::ui::Button>();
  multiplier.setTitleColor(platform::graphics::Color::white());
  multiplier.titleLabel()->setFont(platform::ui::FontLibrary::font("Montserrat-SemiBold", 14));
  multiplier.setTranslatesAutoresizingMaskIntoConstraints(false);
  quorin::pinEdges(multiplier, multiplierBody);
  LayoutConstraint::activate({multiplierBody.widthAnchor().constraintEqualToConstant(kButtonWidth)});

  cell->title = &title;
  cell->multiplier = &multiplier;
  cell->multiplierBody = &multiplierBody;
  cell->titleBody = &titleBody;
  cell->stk = &stack;
  return cell;
}

} // namespace

platform::ui::Nib VLQuickRollCell::nib() {
  return programNib("VLQuickRollCell", buildCell);
}

void VLQuickRollCell::prepareForReuse() {
  TableViewCell::prepareForReuse();
  multiplierBody->setHidden(false);
}

void VLQuickRollCell::showMultiplier(const VLQuickRollObject& component) {
  if (component.isKind(Kind::critical)) {
    multiplierBody->setHidden(!component.i1);
    if (component.i1) multiplier->setTitle(">= " + plain(*component.i1));
    return;
  }
  if (!showsMultiplier(*component.type)) {
    multiplierBody->setHidden(true);
    return;
  }
  multiplierBody->setHidden(!component.m1);
  if (component.m1) multiplier->setTitle(multiplierText(*component.m1));
}

void VLQuickRollCell::configure(const VLQuickRollObject& component) {
  if (!component.type) return;
  if (const auto text = titleOf(component)) {
    title->setText(*text);
    showMultiplier(component);
  }
  stk->setAlpha(component.isOff ? kOffAlpha : 1.0);
}

} // namespace velmora
