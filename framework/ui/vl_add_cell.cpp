#include "framework/ui/vl_add_cell.h"

#include "framework/kit/library_nib.h"
#include "platform/ui/layout_constraint.h"

namespace quorin {

namespace {

constexpr double kCellInset = 8;

std::unique_ptr<platform::ui::View> buildAddCell(const platform::ui::NibOwner&) {
  auto cell = std::make_unique<VLAddCell>();
  platform::ui::View& content = *cell->contentView();
  auto& face = content.add<VLAddCellView>();
  face.setTranslatesAutoresizingMaskIntoConstraints(false);
  platform::ui::LayoutConstraint::activate({
      face.leadingAnchor().constraintEqualTo(content.leadingAnchor(), kCellInset),
      content.trailingAnchor().constraintEqualTo(face.trailingAnchor(), kCellInset),
      face.topAnchor().constraintEqualTo(content.topAnchor(), kCellInset / 2),
      content.bottomAnchor().constraintEqualTo(face.bottomAnchor(), kCellInset / 2),
  });
  cell->view = &face;
  return cell;
}

} // namespace

VLAddCell::VLAddCell(std::string reuseIdentifier) : TableViewCell(std::move(reuseIdentifier)) {}

platform::ui::Nib VLAddCell::nib() {
  return libraryNib("VLAddCell", buildAddCell);
}

void VLAddCell::awakeFromNib() {
  TableViewCell::awakeFromNib();
  setSelectionStyle(SelectionStyle::none);
}

} // namespace quorin
