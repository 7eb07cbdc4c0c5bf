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

constexpr double kCardInset = 8;
constexpr double kPadding = 14;
constexpr double kIconSide = 28;
constexpr double kCardRadius = 10;

std::unique_ptr<platform::ui::View> buildOptionsCell(const platform::ui::NibOwner&) {
  auto cell = std::make_unique<NDMOptionsCell>();
  cell->setBackgroundColor(Color::clear());
  platform::ui::View& content = *cell->contentView();
  const platform::graphics::EdgeInsets insets{kCardInset / 2, kCardInset, kCardInset / 2, kCardInset};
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
  for (platform::ui::View* view :
       {static_cast<platform::ui::View*>(&icon), static_cast<platform::ui::View*>(&title),
        static_cast<platform::ui::View*>(&hide)})
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
  LayoutConstraint::activate({
      icon.leadingAnchor().constraintEqualTo(card.leadingAnchor(), kPadding),
      icon.centerYAnchor().constraintEqualTo(card.centerYAnchor()),
      icon.widthAnchor().constraintEqualToConstant(kIconSide),
      icon.heightAnchor().constraintEqualToConstant(kIconSide),
      title.leadingAnchor().constraintEqualTo(icon.trailingAnchor(), kPadding),
      title.centerYAnchor().constraintEqualTo(card.centerYAnchor()),
      hide.leadingAnchor().constraintEqualTo(title.trailingAnchor(), kPadding),
      card.trailingAnchor().constraintEqualTo(hide.trailingAnchor(), kPadding),
      hide.centerYAnchor().constraintEqualTo(card.centerYAnchor()),
      hide.widthAnchor().constraintEqualToConstant(kIconSide),
      hide.heightAnchor().constraintEqualToConstant(kIconSide),
  });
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
  look.setMasksToBounds(true);
}

} // namespace velmora
