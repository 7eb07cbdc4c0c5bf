/*
 * Builds and fills one row of the composer's list: a title on the left and a button on the right
 * that shows a multiplier or a critical threshold. The layout is made in code and wrapped as a
 * nib, so the table can create cells on demand and reuse them. Filling a row turns the component's
 * kind and values into a title, then decides what the button shows, and finally dims the row if
 * the component is off.
 */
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

using QuickRollCellKind = DnDQuickRollTypes;
using platform::ui::LayoutConstraint;

namespace {

constexpr double kQuickRollInset = 4;
constexpr double kQuickRollButtonWidth = 64;
constexpr double kOffAlpha = 0.4;

std::string plain(std::int64_t value) {
  return std::to_string(value);
}

/// The row's title, or none when the component lacks what its kind needs (or the kind has no row
/// of its own).
std::optional<std::string> quickRollTitleOf(const VLQuickRollObject& item) {
  // Both lookups run for every kind, although i1 is an index only for the stat and skill kinds.
  // For a level or a flat bonus the results mean nothing and are not read.
  const auto stat = statAtIndex(item.i1);
  const auto skill = skillAtIndex(item.i1);
  switch (item.type->value()) {
  case QuickRollCellKind::spellLevel:
    if (!item.i1) return std::nullopt;
    return "🔥 Cast @ Level " + plain(*item.i1);
  case QuickRollCellKind::characterLevel:
    if (!item.i1) return std::nullopt;
    return "📈 Character Level (" + plain(*item.i1) + ")";
  case QuickRollCellKind::classLevel:
    if (!item.i1 || !item.s1) return std::nullopt;
    return "📈 " + *item.s1 + " Level (" + plain(*item.i1) + ")";
  case QuickRollCellKind::dice:
    if (!item.d1) return std::nullopt;
    return item.d1->readable();
  case QuickRollCellKind::proficiencyBonus:
    if (!item.i1) return std::nullopt;
    return "⭐️ Proficiency Bonus (" + quorin::signedText(*item.i1) + ")";
  case QuickRollCellKind::abilityStatModifier:
    // Here i1 names the stat and i2 is the modifier, so both are needed. An index that matches no
    // stat leaves the row without a title.
    if (!stat || !item.i2) return std::nullopt;
    return stat->emoji() + " " + stat->short_() + " Mod (" + quorin::signedText(*item.i2) + ")";
  case QuickRollCellKind::skillModifier:
    if (!skill || !item.i2) return std::nullopt;
    return skill->emoji() + " " + skill->proper() + " Mod (" + quorin::signedText(*item.i2) + ")";
  case QuickRollCellKind::initiativeModifier:
    if (!item.i1) return std::nullopt;
    return "⚔️ Initiative Mod (" + quorin::signedText(*item.i1) + ")";
  case QuickRollCellKind::savingThrowModifier:
    if (!stat || !item.i2) return std::nullopt;
    return stat->emoji() + " " + stat->short_() + " Save Mod (" + quorin::signedText(*item.i2) + ")";
  case QuickRollCellKind::critical:
    return "🥊 Critical";
  case QuickRollCellKind::advantage:
    return "✅ Advantage";
  case QuickRollCellKind::disadvantage:
    return "☠️ Disadvantage";
  case QuickRollCellKind::toHit:
    return "🎲 d20 To-Hit";
  case QuickRollCellKind::diceCheck:
    return "🎲 d20 Dice Check";
  case QuickRollCellKind::flat:
    if (!item.i1) return std::nullopt;
    // Printed without a plus sign, unlike the modifiers: 5 reads "Flat Bonus : 5" and -2 reads
    // "Flat Bonus : -2".
    return "🔢 Flat Bonus : " + plain(*item.i1);
  case QuickRollCellKind::spellDC:
  case QuickRollCellKind::spellAttackModifier:
  case QuickRollCellKind::condition:
  case QuickRollCellKind::currentHitpoints:
  case QuickRollCellKind::tempHitpoints:
  case QuickRollCellKind::totalHitpoints:
  case QuickRollCellKind::armorClass:
  case QuickRollCellKind::weapon:
  case QuickRollCellKind::spell:
    return std::nullopt;
  }
  // Reached only by a value outside the listed kinds; it also gives every path a return value.
  return std::nullopt;
}

// The kinds whose row shows the multiplier button.
constexpr auto kScaled = std::to_array<QuickRollCellKind>(
    {QuickRollCellKind::characterLevel, QuickRollCellKind::classLevel, QuickRollCellKind::proficiencyBonus,
     QuickRollCellKind::abilityStatModifier, QuickRollCellKind::skillModifier,
     QuickRollCellKind::initiativeModifier, QuickRollCellKind::savingThrowModifier});

// Critical is left out of the list on purpose: its button shows a threshold, not a multiplier, and
// showMultiplier handles it first.
bool showsMultiplier(QuickRollCellKind kind) {
  return std::ranges::find(kScaled, kind) != kScaled.end();
}

// Creates the view tree of one cell. The subviews belong to their parents, and the cell's outlets
// are plain pointers to them, valid for as long as the tree stays intact.
std::unique_ptr<platform::ui::View> buildCell(const platform::ui::NibOwner&) {
  auto cell = std::make_unique<VLQuickRollCell>(VLQuickRollCell::kReuseIdentifier);
  cell->setBackgroundColor(platform::graphics::Color::clear());
  auto& stack = cell->contentView()->add<platform::ui::StackView>();
  stack.setAxis(platform::ui::LayoutAxis::horizontal);
  stack.setSpacing(kQuickRollInset);
  stack.setTranslatesAutoresizingMaskIntoConstraints(false);
  // The insets come to 2, 8, 2 and 8, so two neighbouring rows are 4 apart, the same as the gap
  // between title and button.
  quorin::pinEdges(stack, *cell->contentView(),
                   {kQuickRollInset / 2, kQuickRollInset * 2, kQuickRollInset / 2, kQuickRollInset * 2});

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
  // Only the button side has a fixed width, 64, which keeps the buttons aligned from row to row.
  LayoutConstraint::activate({multiplierBody.widthAnchor().constraintEqualToConstant(kQuickRollButtonWidth)});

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

// The placeholder row hides the button, so it is shown again before the cell goes to another row.
// Colours and opacity need no reset here because they are set each time a row is filled.
void VLQuickRollCell::prepareForReuse() {
  TableViewCell::prepareForReuse();
  multiplierBody->setHidden(false);
}

// Sets both the button's visibility and its text, so nothing carries over from the previous
// component.
void VLQuickRollCell::showMultiplier(const VLQuickRollObject& component) {
  // Critical has to be handled before the check below, which would hide its button. With i1 at 20
  // the button reads ">= 20"; without a threshold it is hidden.
  if (component.isKind(QuickRollCellKind::critical)) {
    multiplierBody->setHidden(!component.i1);
    if (component.i1) multiplier->setTitle(">= " + plain(*component.i1));
    return;
  }
  if (!showsMultiplier(*component.type)) {
    multiplierBody->setHidden(true);
    return;
  }
  // A scaled kind without a multiplier hides the button instead of showing an empty one.
  multiplierBody->setHidden(!component.m1);
  if (component.m1) multiplier->setTitle(multiplierText(*component.m1));
}

// A component without a type leaves the cell untouched, since the title and the button both depend
// on the kind.
void VLQuickRollCell::configure(const VLQuickRollObject& component) {
  if (!component.type) return;
  if (const auto text = quickRollTitleOf(component)) {
    title->setText(*text);
    showMultiplier(component);
  }
  // Set for both states, so a cell dimmed to 0.4 returns to full opacity when it is reused or the
  // component is switched on again. The stack holds title and button, so both fade together.
  stk->setAlpha(component.isOff ? kOffAlpha : 1.0);
}

} // namespace velmora
