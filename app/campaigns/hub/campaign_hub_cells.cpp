/*
 * Builds three kinds of table row. Each constructor adds its subviews to the cell's content view
 * and keeps plain pointers to those that are filled in later. Labels and pictures are placed by
 * constraints, while the session row's stripes get their frames in layoutSubviews, because they
 * follow the row's height. setColors and layout do not depend on each other, so they may come in
 * either order.
 */
#include "app/campaigns/hub/campaign_hub_cells.h"

#include "app/ui/screen_colors.h"
#include "framework/kit/edge_pinning.h"
#include "framework/utility/quorin.h"
#include "platform/ui/font_library.h"
#include "platform/ui/layout_constraint.h"

namespace velmora {

namespace {

using platform::graphics::Color;
using platform::ui::FontLibrary;
using platform::ui::LayoutConstraint;

constexpr const char* kFont = "Montserrat-Regular";
constexpr double kInset = 16;
constexpr double kStripeWidth = 6;
constexpr Color kLightAddRow = Color::fromRgb255(246, 246, 248);

// Turning the autoresizing mask off is needed for the constraints the callers add: the ones made
// from the mask would conflict with them.
platform::ui::Label& addLabel(platform::ui::View& parent, double size) {
  auto& label = parent.add<platform::ui::Label>();
  label.setFont(FontLibrary::font(kFont, size));
  label.setTranslatesAutoresizingMaskIntoConstraints(false);
  return label;
}

} // namespace

CampaignBannerCell::CampaignBannerCell(std::string reuseIdentifier)
    : TableViewCell(std::move(reuseIdentifier)) {
  setSelectionStyle(SelectionStyle::none);
  platform::ui::View& content = *contentView();
  icon = &content.add<platform::ui::ImageView>();
  // Added after the large picture, so it is drawn on top of it.
  smallIcon = &content.add<platform::ui::ImageView>();
  for (platform::ui::ImageView* image : {icon, smallIcon}) {
    image->setContentMode(platform::ui::ContentMode::scaleAspectFit);
    image->setTranslatesAutoresizingMaskIntoConstraints(false);
  }
  mainLabel = &addLabel(content, 28);
  subLabel = &addLabel(content, 17);
  for (platform::ui::Label* label : {mainLabel, subLabel})
    label->setTextAlignment(platform::ui::TextAlignment::center);
  // Both sides of the icon come from the row's height, which keeps it square at any width. In a
  // row 200 high it is 100 wide and runs from 16 to 116, the small icon is 60, and the main label
  // starts at 132. Nothing ties the lower label to the bottom edge, so the height must be set from
  // outside.
  LayoutConstraint::activate({
      icon->centerXAnchor().constraintEqualTo(content.centerXAnchor()),
      icon->topAnchor().constraintEqualTo(content.topAnchor(), kInset),
      icon->widthAnchor().constraintEqualTo(content.heightAnchor(), 0.5, 0),
      icon->heightAnchor().constraintEqualTo(content.heightAnchor(), 0.5, 0),
      smallIcon->centerXAnchor().constraintEqualTo(icon->centerXAnchor()),
      smallIcon->centerYAnchor().constraintEqualTo(icon->centerYAnchor()),
      smallIcon->widthAnchor().constraintEqualTo(icon->widthAnchor(), 0.6, 0),
      smallIcon->heightAnchor().constraintEqualTo(icon->heightAnchor(), 0.6, 0),
      mainLabel->topAnchor().constraintEqualTo(icon->bottomAnchor(), kInset),
      mainLabel->leadingAnchor().constraintEqualTo(content.leadingAnchor(), kInset),
      mainLabel->trailingAnchor().constraintEqualTo(content.trailingAnchor(), -kInset),
      subLabel->topAnchor().constraintEqualTo(mainLabel->bottomAnchor(), kInset / 2),
      subLabel->leadingAnchor().constraintEqualTo(content.leadingAnchor(), kInset),
      subLabel->trailingAnchor().constraintEqualTo(content.trailingAnchor(), -kInset),
  });
}

SessionCell::SessionCell(std::string reuseIdentifier) : TableViewCell(std::move(reuseIdentifier)) {
  platform::ui::View& content = *contentView();
  // The backer stripes run the row's full height; the session's own stripes sit on them.
  for (std::size_t side = 0; side < 2; ++side) {
    backerViews_[side] = &content.add<platform::ui::View>();
    frontViews_[side] = &content.add<platform::ui::View>();
  }
  sessionNumber = &addLabel(content, 17);
  sessionName = &addLabel(content, 17);
  sessionNumber->setTextColor(screen_colors::kAppPurple);
  sessionName->setTextAlignment(platform::ui::TextAlignment::right);
  // Comes to 28. The stripes end at 20, which leaves 8 before the session number.
  const double stripes = 2 * kStripeWidth + kInset;
  LayoutConstraint::activate({
      sessionNumber->leadingAnchor().constraintEqualTo(content.leadingAnchor(), stripes),
      sessionNumber->centerYAnchor().constraintEqualTo(content.centerYAnchor()),
      sessionName->trailingAnchor().constraintEqualTo(content.trailingAnchor(), -kInset),
      sessionName->centerYAnchor().constraintEqualTo(content.centerYAnchor()),
      sessionName->leadingAnchor().constraintGreaterThanOrEqualTo(sessionNumber->trailingAnchor(), kInset),
  });
}

// Index 0 is the stripe nearer the leading edge. The pairs are kept for the getters as well as
// painted. A reused cell keeps its old colours until this is called again.
void SessionCell::setColors(const std::array<Color, 2>& front, const std::array<Color, 2>& backer) {
  front_ = front;
  backer_ = backer;
  for (std::size_t side = 0; side < 2; ++side) {
    backerViews_[side]->setBackgroundColor(backer[side]);
    frontViews_[side]->setBackgroundColor(front[side]);
  }
}

void SessionCell::layoutSubviews() {
  // The base class lays out first, so that the content view's height read next is the current one.
  TableViewCell::layoutSubviews();
  const double height = contentView()->bounds().height();
  for (std::size_t side = 0; side < 2; ++side) {
    // Gives 8 for the first stripe and 14 for the second, so the two touch without a gap.
    const double x = kInset / 2 + static_cast<double>(side) * kStripeWidth;
    backerViews_[side]->setFrame({x, 0, kStripeWidth, height / 2});
    frontViews_[side]->setFrame({x, height / 2, kStripeWidth, height / 2});
  }
}

SessionAddCell::SessionAddCell(std::string reuseIdentifier) : TableViewCell(std::move(reuseIdentifier)) {
  // Read once, when the cell is made. A later change of mode does not recolour a cell that already
  // exists.
  const bool dark = quorin::Quorin::actions().isDarkMode();
  const Color fill = dark ? screen_colors::kDarkSurface.lightened(30) : kLightAddRow;
  setBackgroundColor(fill);
  contentView()->setBackgroundColor(fill);
  auto& label = addLabel(*contentView(), 17);
  titleLabel = &label;
  label.setText("+ Add");
  label.setTextColor(screen_colors::kAppPurple);
  label.setTextAlignment(platform::ui::TextAlignment::center);
  // The label fills the whole row, so its centred text sits in the middle of the cell.
  quorin::pinEdges(label, *contentView());
}

} // namespace velmora
