/*
 * Builds the score cell in code, switches it between circle and capsule, and stretches the table's
 * reorder handle over the row. The builder creates two pairs of size constraints, and setCircle
 * turns one pair on and the other off. The handle may not exist yet when editing starts, so both
 * setEditing and layoutSubviews try to take it over, and the first try that finds it wins.
 */
#include "pages/vlo_stat_circle_cell.h"

#include <vector>

#include "pages/kit/library_nib.h"
#include "pages/vlo.h"
#include "platform/foundation/assert.h"
#include "platform/ui/font_library.h"

namespace vlo {

using platform::ui::LayoutConstraint;
using platform::ui::TableViewCell;
using platform::ui::View;

namespace {

constexpr std::string_view kStatCircleCellNibName = "VLOStatCircleCell";
// The margins are taken off the full row size, so half of each shows on either side of the centred
// shape.
constexpr double kCircleMargin = 6;
constexpr double kCapsuleMargin = 12;
constexpr double kStatCircleCellTitleSize = 26;

std::unique_ptr<View> buildStatCircleCellNib(const platform::ui::NibOwner&) {
  auto cell = std::make_unique<VLOStatCircleCell>();
  View& content = *cell->contentView();
  auto& backer = content.add<QuorinView>();
  backer.setTranslatesAutoresizingMaskIntoConstraints(false);
  auto& title = backer.add<platform::ui::Label>();
  title.setTranslatesAutoresizingMaskIntoConstraints(false);
  title.setTextAlignment(platform::ui::TextAlignment::center);
  title.setTextColor(platform::graphics::Color::white());
  title.setFont(
      platform::ui::FontLibrary::font(VLO::actions{}.getBoldFontFamilyName(), kStatCircleCellTitleSize));
  // These fix only the centre of the backer and tie the title to its edges; the size comes from
  // the shape constraints below.
  LayoutConstraint::activate({
      backer.centerXAnchor().constraintEqualTo(content.centerXAnchor()),
      backer.centerYAnchor().constraintEqualTo(content.centerYAnchor()),
      title.leadingAnchor().constraintEqualTo(backer.leadingAnchor()),
      title.trailingAnchor().constraintEqualTo(backer.trailingAnchor()),
      title.topAnchor().constraintEqualTo(backer.topAnchor()),
      title.bottomAnchor().constraintEqualTo(backer.bottomAnchor()),
  });
  // In a row 300 wide and 60 high, the first pair gives a circle of 54 by 54 and the second a
  // capsule of 288 by 48.
  cell->circle1 = backer.widthAnchor().constraintEqualTo(backer.heightAnchor());
  cell->circle2 = backer.heightAnchor().constraintEqualTo(content.heightAnchor(), -kCircleMargin);
  cell->nonCircle1 = backer.widthAnchor().constraintEqualTo(content.widthAnchor(), -kCapsuleMargin);
  cell->nonCircle2 = backer.heightAnchor().constraintEqualTo(content.heightAnchor(), -kCapsuleMargin);
  cell->backer = &backer;
  cell->title = &title;
  // Has to follow the four assignments above, since setCircle gives up when one of the constraints
  // is missing.
  cell->setCircle(true);
  return cell;
}

} // namespace

VLOStatCircleCell::VLOStatCircleCell(std::string reuseIdentifier)
    : TableViewCell(std::move(reuseIdentifier)) {}

void VLOStatCircleCell::registerOn(platform::ui::TableView& table) {
  table.registerNib(libraryNib(kStatCircleCellNibName, buildStatCircleCellNib), kReuseIdentifier);
}

void VLOStatCircleCell::setCircle(bool isCircle) {
  // A cell made directly by the constructor, not from the nib, has no constraints and stops here.
  if (!platform::foundation::check(circle1 && circle2 && nonCircle1 && nonCircle2,
                                   "a score cell has its four shape constraints"))
    return;
  circle1->setActive(isCircle);
  circle2->setActive(isCircle);
  nonCircle1->setActive(!isCircle);
  nonCircle2->setActive(!isCircle);
}

void VLOStatCircleCell::setEditing(bool editing, bool) {
  TableViewCell::setEditing(editing, false);
  takeOverReorderControl();
}

void VLOStatCircleCell::takeOverReorderControl() {
  // The pointer clears itself when the handle is destroyed, so a handle added later can be taken
  // over in turn.
  if (!isEditing() || reorderControl) return;
  View* control = TableViewCell::reorderControl();
  if (control == nullptr) return;
  // Loops over a copy, because deleting a child takes it out of the handle's own list.
  for (View* grip : std::vector<View*>(control->subviews()))
    delete grip;
  reorderControl = control;
  control->setBackgroundColor(platform::graphics::Color::clear());
}

void VLOStatCircleCell::layoutSubviews() {
  TableViewCell::layoutSubviews();
  // The table adds the handle after the editing switch, laying the cell out as it does.
  takeOverReorderControl();
  // Set after the base class's layout, so these frames have the last word and both content and
  // handle cover the whole row.
  contentView()->setFrame(bounds());
  if (reorderControl) reorderControl->setFrame(bounds());
}

} // namespace vlo
