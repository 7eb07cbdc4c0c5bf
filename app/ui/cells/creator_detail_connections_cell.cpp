/*
 * Builds the connection cell in code and registers the builder under a nib name, so callers make
 * it like any other nib. The builder creates the card and its four parts, ties them together with
 * constraints, stores them in the cell's outlets and then applies the colours. Colours are picked
 * from the appearance at the moment of that call, while clipping is put right again on each layout
 * pass.
 */
#include "app/ui/cells/creator_detail_connections_cell.h"

#include <memory>

#include "app/ui/program_nib.h"
#include "app/ui/views/rounded_views.h"
#include "framework/kit/edge_pinning.h"
#include "framework/utility/quorin.h"
#include "platform/ui/font_library.h"
#include "platform/ui/layout_constraint.h"

namespace velmora {

namespace {

using platform::graphics::Color;
using platform::ui::LayoutConstraint;

// Space between the card and each edge of the cell's content.
constexpr double kCardInset = 6;
constexpr double kDetailConnectionsPadding = 10;
constexpr double kSwatchSide = 16;
constexpr double kIconSide = 26;

// The views belong to the view tree; the references and the outlets only point into it and are
// valid as long as the cell keeps them.
std::unique_ptr<platform::ui::View> buildConnectionsCell(const platform::ui::NibOwner&) {
  auto cell = std::make_unique<CreatorDetailConnectionsCell>();
  platform::ui::View& content = *cell->contentView();
  auto& backer = content.add<quorin::QuorinSoftRoundShadowView>();
  quorin::pinEdges(backer, content, {kCardInset, kCardInset, kCardInset, kCardInset});
  auto& swatch = backer.add<RoundedImageView>();
  auto& icon = backer.add<platform::ui::ImageView>();
  icon.setContentMode(platform::ui::ContentMode::scaleAspectFit);
  auto& name = backer.add<platform::ui::Label>();
  name.setFont(platform::ui::FontLibrary::font("Montserrat-SemiBold", 15));
  auto& type = backer.add<platform::ui::Label>();
  type.setFont(platform::ui::FontLibrary::font("Montserrat-Regular", 13));
  // Without this, constraints made from the autoresizing masks would conflict with the ones below.
  // The casts give the list a single element type.
  for (platform::ui::View* view :
       {static_cast<platform::ui::View*>(&swatch), static_cast<platform::ui::View*>(&icon),
        static_cast<platform::ui::View*>(&name), static_cast<platform::ui::View*>(&type)})
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
  // Runs as a chain from the leading edge: 10 + 16 + 10 + 26 + 10 puts the name 72 points in. A
  // cell 240 wide has a card of 228, which leaves the name 228 - 72 - 10 = 146. The name sits on
  // the card's centre line and the kind starts 2 points below it, so the pair stays centred at
  // different heights.
  LayoutConstraint::activate({
      swatch.leadingAnchor().constraintEqualTo(backer.leadingAnchor(), kDetailConnectionsPadding),
      swatch.centerYAnchor().constraintEqualTo(backer.centerYAnchor()),
      swatch.widthAnchor().constraintEqualToConstant(kSwatchSide),
      swatch.heightAnchor().constraintEqualToConstant(kSwatchSide),
      icon.leadingAnchor().constraintEqualTo(swatch.trailingAnchor(), kDetailConnectionsPadding),
      icon.centerYAnchor().constraintEqualTo(backer.centerYAnchor()),
      icon.widthAnchor().constraintEqualToConstant(kIconSide),
      icon.heightAnchor().constraintEqualToConstant(kIconSide),
      name.leadingAnchor().constraintEqualTo(icon.trailingAnchor(), kDetailConnectionsPadding),
      backer.trailingAnchor().constraintEqualTo(name.trailingAnchor(), kDetailConnectionsPadding),
      name.bottomAnchor().constraintEqualTo(backer.centerYAnchor()),
      type.leadingAnchor().constraintEqualTo(name.leadingAnchor()),
      type.trailingAnchor().constraintEqualTo(name.trailingAnchor()),
      type.topAnchor().constraintEqualTo(backer.centerYAnchor(), 2),
  });
  cell->backer = &backer;
  cell->color = &swatch;
  cell->icon = &icon;
  cell->name = &name;
  cell->type = &type;
  // Must follow the outlet assignments, because it dereferences them without a check.
  cell->configureDarkMode();
  return cell;
}

} // namespace

platform::ui::Nib CreatorDetailConnectionsCell::nib() {
  return programNib("CreatorDetailConnectionsCell", buildConnectionsCell);
}

// Reads the appearance once per call, so a later change shows only after another call.
void CreatorDetailConnectionsCell::configureDarkMode() {
  const bool dark = quorin::Quorin::actions{}.isDarkMode();
  backer->setBackgroundColor(dark ? Color::fromRgb255(53, 65, 71).lightened(45)
                                  : Color::fromRgb255(241, 242, 246));
  const Color text = dark ? Color::white() : Color::black();
  name->setTextColor(text);
  type->setTextColor(text);
  // Template icons take the text's ink, so they show on the dark card too.
  icon->setTintColor(text);
}

// Clipping is switched off after the base layout and on each pass, so a value set in between
// cannot cut the card's shadow for long.
void CreatorDetailConnectionsCell::layoutSubviews() {
  CollectionViewCell::layoutSubviews();
  setClipsToBounds(false);
}

} // namespace velmora
