#include "pages/vlo_dropdown_pane.h"

#include <utility>

#include "pages/kit/library_nib.h"
#include "platform/foundation/assert.h"

namespace vlo {

using platform::graphics::Color;
using platform::ui::View;

namespace {

constexpr std::string_view kDropdownPaneNibName = "VLODropdownPane";

std::unique_ptr<View> buildDropdownPaneNib(const platform::ui::NibOwner& owner) {
  auto* pane = owner.as<VLODropdownPane>();
  auto owned = std::make_unique<View>();
  auto* content = owned.get();
  if (!platform::foundation::check(pane != nullptr, "the dropdown pane's nib is loaded for its pane"))
    return owned;
  pane->dropdown = &content->add<DropDownView>(platform::graphics::Rect{}, DropDownVariant::pagedForm());
  pane->contentView = content;
  return owned;
}

} // namespace

VLODropdownPane::VLODropdownPane(platform::graphics::Rect frame) : VLOPane(frame) {
  commonInit();
}

void VLODropdownPane::commonInit() {
  loadContentView(*this, kDropdownPaneNibName, buildDropdownPaneNib);
  const std::vector<std::string> lines{"blah 1", "blah 2", "blah 3"};
  setUpDropdown(
      {"Test 1", "Test 2", "Test 3"}, {lines, lines, lines},
      {Color::fromRgb255(241, 90, 37), Color::fromRgb255(112, 45, 158), Color::fromRgb255(51, 119, 204)});
}

void VLODropdownPane::setUpDropdown(std::vector<std::string> titles,
                                    std::vector<std::vector<std::string>> content,
                                    std::vector<Color> colors) {
  dropdown->draw(std::move(titles), std::move(content), std::move(colors), {}, {});
}

void VLODropdownPane::layoutSubviews() {
  VLOPane::layoutSubviews();
  if (contentView) contentView->setFrame(bounds());
  dropdown->setFrame(contentView->bounds());
}

} // namespace vlo
