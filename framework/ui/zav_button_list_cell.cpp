/*
 * Builds a table row around one tag list and ties the list's four edges to the content view's
 * margins, so the row's height follows the list's.
 */
#include "framework/ui/zav_button_list_cell.h"

#include "platform/ui/layout_constraint.h"

namespace quorin {

ZAVButtonListCell::ZAVButtonListCell(std::string reuseIdentifier)
    : TableViewCell(std::move(reuseIdentifier)), list(contentView()->add<ZAVButtonList>()) {
  list.setBackgroundColor(platform::graphics::Color::fromRgb255(255, 255, 0));
  // Left on, the autoresizing mask would add constraints from the frame that compete with the four
  // below.
  list.setTranslatesAutoresizingMaskIntoConstraints(false);
  auto margins = contentView()->layoutMarginsGuide();
  platform::ui::LayoutConstraint::activate({
      list.topAnchor().constraintEqualTo(margins.topAnchor()),
      list.leadingAnchor().constraintEqualTo(margins.leadingAnchor()),
      list.trailingAnchor().constraintEqualTo(margins.trailingAnchor()),
      list.bottomAnchor().constraintEqualTo(margins.bottomAnchor()),
  });
}

} // namespace quorin
