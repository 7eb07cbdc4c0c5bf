#include "pages/vlo_icon_picker_pane.h"

#include "pages/vlo_icons.h"

namespace vlo {

namespace {

const std::vector<VLOIcons>& shownIcons(bool includeCampaignIcons) {
  return includeCampaignIcons ? VLOIcons::constants::expandedList() : VLOIcons::constants::classIcons();
}

} // namespace

VLOIconPickerPane::VLOIconPickerPane(platform::graphics::Rect frame)
    : GridPickerPane(frame, "VLOIconPickerPane", VLOIcons::constants::classIcons().size(),
                     "failed set active icon") {}

void VLOIconPickerPane::set(bool campaignIcons) {
  includeCampaignIcons = campaignIcons;
  states.assign(shownIcons(includeCampaignIcons).size(), false);
  picker->reloadSections({0});
}

std::int64_t VLOIconPickerPane::itemCount() const {
  return static_cast<std::int64_t>(shownIcons(includeCampaignIcons).size());
}

void VLOIconPickerPane::configure(VLOCollectionCell& cell, std::int64_t item, bool isSelected) const {
  const std::vector<VLOIcons>& icons = shownIcons(includeCampaignIcons);
  const auto index = static_cast<std::size_t>(item);
  if (templatesOf_ != &icons) {
    templatesOf_ = &icons;
    shownTemplates_.assign(icons.size(), {});
  }
  platform::graphics::Image& shown = shownTemplates_.at(index);
  if (shown.isEmpty()) shown = icons.at(index).template_();
  cell.configure(shown, isSelected);
}

void VLOIconPickerPane::tellDelegate(std::int64_t item) {
  if (delegate) delegate->VLOIconPickerPaneSelected(item);
}

} // namespace vlo
