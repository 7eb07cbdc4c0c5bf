/*
 * Builds a row's views once and then refits them for each item the row shows. `setUp` clears what
 * an earlier row may have left and picks what the right edge holds, while `layoutSubviews` works
 * out the frames by hand from the content view's size and finishes with the shadow and the reorder
 * grip. Texts and icon sit inside the backer, whereas the two buttons sit beside it in the content
 * view, so their frames use different origins.
 */
#include "pages/vlo_list_pane_cell.h"

#include "pages/kit/kit_style.h"
#include "pages/kit/quorin_views.h"
#include "platform/ui/button.h"
#include "platform/ui/image_view.h"
#include "platform/ui/label.h"

namespace vlo {

using platform::graphics::Color;
using platform::graphics::Image;
using platform::graphics::Rect;

namespace {

constexpr double kListPaneCellInset = 4;
constexpr double kListPaneCellTextInset = 20;
constexpr double kEdgeWidth = 60;
constexpr double kListPaneCellTitleSize = 17;
constexpr double kSubtitleSize = 13;

} // namespace

VLOListPaneCell::VLOListPaneCell(std::string reuseIdentifier) : TableViewCell(std::move(reuseIdentifier)) {
  View& content = *contentView();
  backer = &content.add<QuorinView>();
  title = &backer->add<platform::ui::Label>();
  title->setFont(
      platform::graphics::Font::system(kListPaneCellTitleSize, platform::graphics::FontWeight::bold));
  subtitle = &backer->add<platform::ui::Label>();
  subtitle->setFont(platform::graphics::Font::system(kSubtitleSize));
  rightDetail = &backer->add<platform::ui::Label>();
  rightDetail->setTextAlignment(platform::ui::TextAlignment::right);
  icon = &backer->add<platform::ui::ImageView>();
  // Added after the backer, and the edge button after the cover. Later siblings lie on top, so the
  // edge button gets its touches before the cover does.
  cover = &content.add<platform::ui::Button>();
  rightDetailButton = &content.add<platform::ui::Button>();
  setSelectionStyle(SelectionStyle::none);
  setBackgroundColor(Color::clear());
}

void VLOListPaneCell::setUp(const std::optional<std::string>& detail, const std::optional<Image>& image,
                            const Color& backerColor, std::optional<Color> tint) {
  cover->setEnabled(true);
  backer->setBackgroundColor(backerColor);
  backer->layer().setBorderColor(Color::clear());
  backer->layer().setBorderWidth(0);
  for (platform::ui::Label* label : {title, subtitle, rightDetail})
    label->setTextColor(Color::white());
  // A detail rules out the icon even when empty, in which case the label is hidden too.
  const bool showsIcon = !detail && image;
  if (detail) {
    rightDetail->setHidden(detail->empty());
    rightDetail->setText(*detail);
  } else {
    rightDetail->setHidden(true);
  }
  icon->setHidden(!showsIcon);
  // Passing none drops the picture left by an earlier row.
  icon->setImage(showsIcon ? image : std::nullopt);
  if (showsIcon) icon->setTintColor(tint);
  rightDetailButton->setEnabled(showsIcon);
  // While hidden it takes no touches, so a press at the right edge reaches the cover.
  rightDetailButton->setHidden(!showsIcon);
}

void VLOListPaneCell::layoutSubviews() {
  TableViewCell::layoutSubviews();
  const Rect area = contentView()->bounds();
  // For a content area of 400 by 72 the row is 392 by 64. The texts are 392 − 20 − 60 = 312 wide,
  // the edge starts at 332 and is 52 wide, and the icon is a square of 32 at x 342, y 16.
  const Rect row(kListPaneCellInset, kListPaneCellInset, area.width() - 2 * kListPaneCellInset,
                 area.height() - 2 * kListPaneCellInset);
  backer->setFrame(row);
  const double textWidth = row.width() - kListPaneCellTextInset - kEdgeWidth;
  title->setFrame(Rect(kListPaneCellTextInset, row.height() * 0.15, textWidth, row.height() * 0.4));
  subtitle->setFrame(Rect(kListPaneCellTextInset, row.height() * 0.55, textWidth, row.height() * 0.3));
  const Rect edge(row.width() - kEdgeWidth, 0, kEdgeWidth - kListPaneCellInset * 2, row.height());
  rightDetail->setFrame(edge);
  icon->setFrame(Rect(edge.origin.x + (edge.width() - row.height() / 2) / 2, row.height() / 4,
                      row.height() / 2, row.height() / 2));
  cover->setFrame(area);
  // The edge is measured inside the backer, so the row's origin is added to place the button in
  // the content view: x 332 becomes 336.
  rightDetailButton->setFrame(Rect(row.origin.x + edge.origin.x, row.origin.y, edge.width(), row.height()));
  // A clear cover means a flat row; any other keeps the standard shadow under the row.
  const auto coverColor = cover->backgroundColor();
  if (coverColor && *coverColor == Color::clear()) {
    layer().setShadowOffset({0, 0});
    layer().setShadowRadius(0);
    layer().setShadowOpacity(0);
    layer().setShadowColor(Color::clear());
  } else {
    applyStandardShadow(layer());
  }
  // The shadow falls outside the layer's bounds and would be cut off by masking.
  layer().setMasksToBounds(false);
  styleReorderControl();
}

void VLOListPaneCell::styleReorderControl() {
  View* control = reorderControl();
  // There is nothing to draw on until the row has a reorder control, and nothing to draw without
  // an image.
  if (control == nullptr || !reorderImage) return;
  // An image view is added only when the control does not hold the grip yet, so repeated layouts
  // do not stack them.
  if (grip_ == nullptr || grip_->superview() != control) grip_ = &control->add<platform::ui::ImageView>();
  grip_->setFrame(control->bounds());
  grip_->setImage(reorderImage);
  grip_->setTintColor(Color::white());
}

} // namespace vlo
