/*
 * Hosts a flow of wrapping buttons and a status button, and passes their presses on to the pane's
 * delegate. The nib function creates both views and stores them in the pane, so the constructor
 * loads it before touching either. Presses arrive from the list through wlbPressed, which may flip
 * the button before it reports the index. A layout pass rebuilds the buttons for the current
 * width, so the selection is copied out beforehand and put back.
 */
#include "pages/vlo_wrapping_list_pane.h"

#include "pages/kit/kit_colors.h"
#include "pages/kit/library_nib.h"
#include "pages/vlo.h"
#include "platform/foundation/log.h"

namespace vlo {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::NibOwner;
using platform::ui::View;

namespace {

constexpr double kStatusWidth = 120;
constexpr double kStatusHeight = 28;
constexpr double kStatusBottom = 8;

} // namespace

VLOWrappingListPane::VLOWrappingListPane(Rect frame) : VLOPane(frame) {
  contentView = &loadContentView(*this, "VLOWrappingListPane", &VLOWrappingListPane::nib);
  wrappingList->listDelegate = this;
  setUpColors();
}

std::unique_ptr<View> VLOWrappingListPane::nib(const NibOwner& owner) {
  auto* pane = owner.as<VLOWrappingListPane>();
  auto root = std::make_unique<View>();
  auto& list = root->add<WrappingListButtons>();
  auto& status = root->add<QuorinButton>();
  // Without an owning pane the views are still built, but nothing is stored or wired.
  if (pane == nullptr) return root;
  pane->wrappingList = &list;
  pane->status = &status;
  // The delegate is looked up at press time, so a host may set or change it after construction.
  status.addTarget(pane, platform::ui::ControlEvent::touchUpInside, [pane](platform::ui::Control&) {
    if (pane->delegate != nullptr) pane->delegate->VLOWrappingListStatusButtonPressed(*pane);
  });
  return root;
}

void VLOWrappingListPane::setUpColors() {
  const bool dark = VLO::actions().isDarkMode();
  status->setTitleColor(dark ? Color::white() : Color::black());
  status->setBackgroundColor(dark ? darkPanelColor() : kLightPanelColor);
}

void VLOWrappingListPane::layoutSubviews() {
  VLOPane::layoutSubviews();
  const Rect area = bounds();
  contentView->setFrame(area);
  // In an area of 500 by 300 the button sits at x 190 and y 264, centred with 8 points below it.
  status->setFrame(Rect((area.width() - kStatusWidth) / 2, area.height() - kStatusHeight - kStatusBottom,
                        kStatusWidth, kStatusHeight));
  relayoutList();
}

void VLOWrappingListPane::relayoutList() {
  Rect frame = wrappingList->frame();
  frame.size.width = this->frame().width();
  wrappingList->setFrame(frame);
  // Copies, because setList starts the new buttons unselected and the saved marks must survive it.
  const std::vector<std::string> items = wrappingList->list();
  const std::vector<bool> twoState = wrappingList->selected;
  const std::vector<WrappingListButtons::WLBType> threeState = wrappingList->threeStateSelected;
  wrappingList->setList(items);
  // Only the marks that belong to the list's current mode are put back; the other copy is ignored.
  if (wrappingList->state == WrappingListButtons::WLType::twoState) {
    for (std::size_t index = 0; index < twoState.size(); ++index)
      wrappingList->toggle(static_cast<std::int64_t>(index), static_cast<bool>(twoState[index]));
    return;
  }
  for (std::size_t index = 0; index < threeState.size(); ++index)
    wrappingList->toggle(static_cast<std::int64_t>(index), threeState[index]);
  // A toggle leaves disabled and constant buttons alone, so those marks are set by title.
  for (std::size_t index = 0; index < threeState.size() && index < items.size(); ++index) {
    const auto mark = threeState[index];
    if (mark == WrappingListButtons::WLBType::disabled || mark == WrappingListButtons::WLBType::constant)
      wrappingList->set({items[index]}, mark);
  }
}

void VLOWrappingListPane::showStatus(bool show) {
  status->setHidden(!show);
  status->setAlpha(show ? 1 : 0);
}

void VLOWrappingListPane::setUpWrappingListFor(const std::vector<std::string>& list, const Color& color) {
  wrappingList->color = color;
  wrappingList->setList(list);
}

void VLOWrappingListPane::setWrappingButton(double height) {
  wrappingList->buttonHeight = height;
}

void VLOWrappingListPane::listButtonPressed(platform::ui::Button& sender) {
  platform::foundation::log("pressed button!, index : " + std::to_string(sender.tag()));
  wlbPressed(*wrappingList, sender);
}

void VLOWrappingListPane::updateStatusWith(const std::string& string) {
  status->setTitle(string);
}

void VLOWrappingListPane::wlbPressed(WrappingListButtons& view, platform::ui::Button& sender) {
  if (toggleButtonsAutomatically) view.toggle(sender.tag());
  if (delegate != nullptr) delegate->VLOWrappingListPanePressed(*this, sender.tag());
}

void VLOWrappingListPane::finishedRedrawing() {
  // The centre is in the pane's own coordinates, so only the size counts: 500 by 300 gives (250,
  // 150).
  wrappingList->setCenter({frame().width() * 0.5, frame().height() * 0.5});
}

} // namespace vlo
