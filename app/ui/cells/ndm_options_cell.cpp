/*
 * Builds the option row in code and registers that builder as its nib. The builder stacks a shadow
 * view and a gradient card in the cell's content, lays the icon, title and button out in the card,
 * and hands the views to the cell through its outlet pointers. The rounding is applied later, in
 * `layoutSubviews`, which relies on the card outlet being set.
 */
#include "app/ui/cells/ndm_options_cell.h"

#include <memory>

#include "app/ui/program_nib.h"
#include "framework/kit/edge_pinning.h"
#include "platform/ui/font_library.h"
#include "platform/ui/layout_constraint.h"

namespace velmora {

namespace {

using platform::graphics::Color;
using platform::ui::LayoutConstraint;

constexpr double kOptionsCellCardInset = 8;
constexpr double kOptionsCellPadding = 14;
constexpr double kOptionsCellIconSide = 28;
constexpr double kCardRadius = 10;

std::unique_ptr<platform::ui::View> buildOptionsCell(const platform::ui::NibOwner&) {
  auto cell = std::make_unique<NDMOptionsCell>();
  cell->setBackgroundColor(Color::clear());
  platform::ui::View& content = *cell->contentView();
  // Halving the card inset gives insets of 4, 8, 4 and 8; the shadow and the card share them, so
  // the shadow view lies exactly behind the card.
  const platform::graphics::EdgeInsets insets{kOptionsCellCardInset / 2, kOptionsCellCardInset,
                                              kOptionsCellCardInset / 2, kOptionsCellCardInset};
  // Added before the card, because later subviews are drawn on top.
  auto& shadow = content.add<ShadowView>();
  shadow.setBackgroundColor(Color::white());
  quorin::pinEdges(shadow, content, insets);
  auto& card = content.add<quorin::GradiantView>();
  quorin::pinEdges(card, content, insets);
  auto& icon = card.add<platform::ui::ImageView>();
  icon.setContentMode(platform::ui::ContentMode::scaleAspectFit);
  icon.setTintColor(Color::white());
  auto& title = card.add<platform::ui::Label>();
  title.setFont(platform::ui::FontLibrary::font("Montserrat-SemiBold", 17));
  title.setTextColor(Color::white());
  auto& hide = card.add<platform::ui::Button>();
  hide.setTintColor(Color::white());
  // Left on, the autoresizing masks would become constraints of their own and conflict with the
  // ones activated below.
  for (platform::ui::View* view :
       {static_cast<platform::ui::View*>(&icon), static_cast<platform::ui::View*>(&title),
        static_cast<platform::ui::View*>(&hide)})
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
  // The title has no width of its own and gets what the fixed parts leave: two icon sides of 28
  // and four paddings of 14 take 112, so a card 304 wide leaves 192 between icon and button.
  LayoutConstraint::activate({
      icon.leadingAnchor().constraintEqualTo(card.leadingAnchor(), kOptionsCellPadding),
      icon.centerYAnchor().constraintEqualTo(card.centerYAnchor()),
      icon.widthAnchor().constraintEqualToConstant(kOptionsCellIconSide),
      icon.heightAnchor().constraintEqualToConstant(kOptionsCellIconSide),
      title.leadingAnchor().constraintEqualTo(icon.trailingAnchor(), kOptionsCellPadding),
      title.centerYAnchor().constraintEqualTo(card.centerYAnchor()),
      hide.leadingAnchor().constraintEqualTo(title.trailingAnchor(), kOptionsCellPadding),
      card.trailingAnchor().constraintEqualTo(hide.trailingAnchor(), kOptionsCellPadding),
      hide.centerYAnchor().constraintEqualTo(card.centerYAnchor()),
      hide.widthAnchor().constraintEqualToConstant(kOptionsCellIconSide),
      hide.heightAnchor().constraintEqualToConstant(kOptionsCellIconSide),
  });
  // The outlets are plain pointers into the cell's view tree; returning the `unique_ptr` does not
  // move the cell, so they stay valid.
  cell->shadowCard = &shadow;
  cell->backgroundCard = &card;
  cell->typeIcon = &icon;
  cell->title = &title;
  cell->hiddenIcon = &hide;
  return cell;
}

} // namespace

platform::ui::Nib NDMOptionsCell::nib() {
  return programNib("NDMOptionsCell", buildOptionsCell);
}

void NDMOptionsCell::layoutSubviews() {
  TableViewCell::layoutSubviews();
  if (backgroundCard == nullptr) return; // made without its nib
  auto& look = backgroundCard->layer();
  look.setCornerRadius(kCardRadius);
  look.setBorderWidth(1);
  look.setBorderColor(Color::clear());
  // Clips the gradient to the rounded corners. The shadow view is a sibling of the card, not a
  // child, so this mask does not cut it.
  look.setMasksToBounds(true);
}

} // namespace velmora
