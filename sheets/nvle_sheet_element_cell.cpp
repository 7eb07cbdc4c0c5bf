/*
 * Keeps at most one supplied view in the content view: host replaces it, and layout and measuring
 * both find it again as the first subview.
 */
#include "sheets/nvle_sheet_element_cell.h"

#include <vector>

namespace vle {

NVLESheetElementCell::NVLESheetElementCell(std::string reuseIdentifier)
    : TableViewCell(std::move(reuseIdentifier)) {
  setSelectionStyle(SelectionStyle::none);
  setBackgroundColor(platform::graphics::Color::clear());
}

void NVLESheetElementCell::host(std::unique_ptr<platform::ui::View> view) {
  // Loops over a copy, because removing a view changes the content view's own list.
  for (platform::ui::View* old : std::vector<platform::ui::View*>(contentView()->subviews())) {
    old->removeFromSuperview();
    // Removal only detaches the view; the cell owns it and must free it.
    delete old;
  }
  platform::ui::View* hosted = view.release();
  contentView()->addSubview(hosted);
  hosted->setFrame(contentView()->bounds());
}

platform::ui::View* NVLESheetElementCell::hostedView() const {
  const auto& subviews = contentView()->subviews();
  return subviews.empty() ? nullptr : subviews.front();
}

void NVLESheetElementCell::layoutSubviews() {
  TableViewCell::layoutSubviews();
  if (platform::ui::View* hosted = hostedView()) hosted->setFrame(contentView()->bounds());
}

platform::graphics::Size NVLESheetElementCell::sizeThatFits(platform::graphics::Size size) const {
  const platform::ui::View* hosted = hostedView();
  if (hosted == nullptr) return TableViewCell::sizeThatFits(size);
  // Keeps the offered width and takes only the height from the hosted view.
  return {size.width, hosted->sizeThatFits({size.width, 0}).height};
}

} // namespace vle
