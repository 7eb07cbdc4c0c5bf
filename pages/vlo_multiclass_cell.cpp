/*
 * Builds the three subviews once in the constructor and places them by hand on each layout pass.
 * Tints and backgrounds are picked from the appearance in force at construction, while layout sets
 * frames only. The cell holds no class data and wires no actions; whoever fills the row does both
 * through the outlets.
 */
#include "pages/vlo_multiclass_cell.h"

#include <algorithm>
#include <utility>

#include "pages/kit/kit_colors.h"
#include "pages/kit/quorin_buttons.h"
#include "pages/vlo.h"
#include "pages/vlo_icons.h"
#include "pages/vlo_tile_view.h"

namespace vlo {

using platform::graphics::Color;
using platform::graphics::Rect;

namespace {

constexpr double kMulticlassCellInset = 5;
constexpr double kButtonSide = 44;
constexpr double kButtonGap = 12;

} // namespace

VLOMulticlassCell::VLOMulticlassCell(std::string reuseIdentifier)
    : TableViewCell(std::move(reuseIdentifier)) {
  View& content = *contentView();
  minus = &content.add<QuorinButton>();
  card = &content.add<VLOTileView>();
  add = &content.add<QuorinButton>();
  const bool dark = VLO::actions().isDarkMode();
  const Color ink = dark ? Color::white() : Color::black();
  const Color panel = dark ? darkPanelColor() : kLightPanelColor;
  for (auto [button, icon] : {std::pair{add, VLOIcons::add}, std::pair{minus, VLOIcons::subtract}}) {
    button->setImage(VLOIcons(icon).template_());
    button->setTintColor(ink);
    button->setBackgroundColor(panel);
  }
  setBackgroundColor(Color::clear());
}

void VLOMulticlassCell::layoutSubviews() {
  TableViewCell::layoutSubviews();
  const Rect area = contentView()->bounds();
  const double buttonY = (area.height() - kButtonSide) / 2;
  const double sideWidth = kButtonGap + kButtonSide + kButtonGap;
  minus->setFrame(Rect(kButtonGap, buttonY, kButtonSide, kButtonSide));
  // The card takes what the two 68 wide side columns leave: an area 500 by 110 gives a card 364
  // wide and 100 high, with the plus button starting at 444. Below a width of 136 the difference
  // is negative, so it is held at 0.
  card->setFrame(Rect(sideWidth, kMulticlassCellInset, std::max(0.0, area.width() - 2 * sideWidth),
                      area.height() - 2 * kMulticlassCellInset));
  add->setFrame(Rect(area.width() - kButtonGap - kButtonSide, buttonY, kButtonSide, kButtonSide));
}

} // namespace vlo
