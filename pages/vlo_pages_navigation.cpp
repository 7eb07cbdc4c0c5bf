// The paged form's bar buttons, its page control and its colouring while the user swipes.

#include <string>

#include "pages/vlo.h"
#include "pages/vlo_icons.h"
#include "pages/vlo_page.h"
#include "pages/vlo_page_control.h"
#include "pages/vlo_pages.h"
#include "pages/vlo_pages_delegate.h"
#include "pages/vlo_thumb_slider.h"
#include "platform/foundation/log.h"
#include "platform/ui/bar_button_item.h"
#include "platform/ui/label.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/navigation_item.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/view_controller.h"

namespace vlo {

namespace foundation = platform::foundation;
using platform::graphics::Color;
using platform::graphics::Image;
using platform::ui::BarButtonItem;

namespace {

std::optional<Color> blend(const Color& first, const Color& second, double fraction) {
  return VLO::actions().interpolate(first, second, fraction);
}

} // namespace

std::shared_ptr<BarButtonItem> VLOPages::barButton(Image image, void (VLOPages::*action)()) {
  QPointer<VLOPages> self(this);
  auto item = std::make_shared<BarButtonItem>(std::move(image), BarButtonItem::Style::plain,
                                              [self, action](BarButtonItem&) {
                                                if (self) (self.data()->*action)();
                                              });
  item->setTintColor(Color::white());
  return item;
}

void VLOPages::setUpPagesOn(platform::ui::ViewController* controller) {
  if (controller == nullptr) {
    foundation::log("setUpPagesOn(controller:) guard view controller is nil");
    return;
  }
  platform::ui::NavigationController* navigation = controller->navigationController();
  if (navigation == nullptr) {
    foundation::log("setUpPagesOn(controller:) navigation controller is nil");
    return;
  }
  host_ = controller;
  const Color background = delegate_ != nullptr ? delegate_->VLOPagesBackgroundColorFor(0) : Color::clear();
  setAppearance(navigation->navigationBar(), background, Color::white());
  menu = barButton(VLOIcons(VLOIcons::menu).template_(), &VLOPages::menuPressed);
  controller->navigationItem().setRightBarButtonItem(menu);
  back = barButton(VLOIcons(VLOIcons::back).template_(), &VLOPages::backPressed);
  controller->navigationItem().setLeftBarButtonItem(back);
}

void VLOPages::setLeftButton(Image image, const char* guardLine) {
  if (host_ == nullptr) {
    foundation::log(guardLine);
    return;
  }
  back = barButton(std::move(image), &VLOPages::backPressed);
  host_->navigationItem().setLeftBarButtonItem(back);
}

void VLOPages::setLeftButtonToCancel() {
  setLeftButton(VLOIcons(VLOIcons::cancel).template_(), "setLeftButtonToCancel guard");
}

void VLOPages::setLeftButtonToBack() {
  setLeftButton(VLOIcons(VLOIcons::back).template_(), "setLeftButtonToBack guard");
}

void VLOPages::menuPressed() {
  endEditing();
  if (delegate_ != nullptr) delegate_->VLOPagesMenuPressed();
}

void VLOPages::backPressed() {
  endEditing();
  if (delegate_ != nullptr) delegate_->VLOPagesBackPressed();
}

void VLOPages::VLOPageControlMoveLeft() {
  foundation::log("move left");
  const std::int64_t position = headingPosition();
  if (position > 0) scrollToVisiblePosition(position - 1);
}

void VLOPages::VLOPageControlMoveRight() {
  foundation::log("move right");
  const std::int64_t position = headingPosition();
  if (position < visiblePageCount() - 1) scrollToVisiblePosition(position + 1);
}

void VLOPages::VLOPageControlThumbPressed() {
  endEditing();
  if (delegate_ != nullptr) delegate_->VLOPagesMenuPressed();
}

void VLOPages::VLOPageControlTotalPagesPressed() {
  const std::int64_t count = visiblePageCount();
  if (count > 0) scrollToVisiblePosition(count - 1);
}

void VLOPages::updateColor() {
  const std::int64_t position = visiblePosition();
  const double fraction = scrollFraction();
  const std::int64_t current = pageOfVisiblePosition(position);
  const std::int64_t next = pageOfVisiblePosition(position + 1);
  const std::int64_t shown = visiblePageCount();

  // A single shown page is at the start and the end at once: the thumb stays at the start.
  const double percentage =
      shown > 1 ? (static_cast<double>(position) + fraction) / static_cast<double>(shown - 1) : 0;
  slider->setPercentage(percentage);
  slider->setThumb(position + 1);
  slider->setTotal(shown);
  crossFade(current, next, fraction);
  // Without pages there is no page to ask the host about.
  if (delegate_ == nullptr || current < 0) return;

  // Each question is asked on its own line: the host hears them in this order.
  const Color currentBackground = delegate_->VLOPagesBackgroundColorFor(current);
  const Color nextBackground = delegate_->VLOPagesBackgroundColorFor(next);
  if (const auto background = blend(currentBackground, nextBackground, fraction)) {
    if (View* parent = superview()) parent->setBackgroundColor(*background);
    scrollview->setBackgroundColor(*background);
    // A screen here sits below its navigation bar, not under it, so a clear bar would show the
    // navigation's own white view: the bar takes the blended background itself.
    if (platform::ui::NavigationController* navigation = delegate_->VLOPagesNavigationController())
      setAppearance(navigation->navigationBar(), *background, Color::white());
  }

  const Color currentTitle = delegate_->VLOPagesTitleColorFor(current);
  const Color nextTitle = delegate_->VLOPagesTitleColorFor(next);
  const auto currentButtons = delegate_->VLOPagesButtonColorsFor(current);
  const auto nextButtons = delegate_->VLOPagesButtonColorsFor(next);
  if (const auto title = blend(currentTitle, nextTitle, fraction)) {
    if (menu) menu->setTintColor(*title);
    if (back) back->setTintColor(*title);
    colorPage(current, currentTitle, currentButtons);
    colorPage(next, nextTitle, nextButtons);
  }

  const Color currentTrack = delegate_->VLOPagePageControlColorFor(current);
  const Color nextTrack = delegate_->VLOPagePageControlColorFor(next);
  if (const auto track = blend(currentTrack, nextTrack, fraction)) slider->setColor(*track);

  const auto currentTexts = delegate_->VLOPagePageControlHighlightColorFor(current);
  const auto nextTexts = delegate_->VLOPagePageControlHighlightColorFor(next);
  const auto thumbText = blend(currentTexts.first, nextTexts.first, fraction);
  const auto totalText = blend(currentTexts.second, nextTexts.second, fraction);
  if (thumbText && totalText) {
    slider->setThumbText(*thumbText);
    slider->setTotalText(*totalText);
  }
}

void VLOPages::crossFade(std::int64_t current, std::int64_t next, double fraction) {
  VLOPage* currentPage = reachPage(current);
  if (current == next) {
    // Resting on the last page: nothing follows it to fade into, so it shows fully.
    if (currentPage != nullptr) currentPage->setAlpha(1);
    return;
  }
  if (currentPage != nullptr) currentPage->setAlpha(1 - fraction);
  if (VLOPage* nextPage = reachPage(next)) nextPage->setAlpha(fraction);
}

void VLOPages::colorPage(std::int64_t index, const Color& titleColor,
                         const std::pair<Color, Color>& buttonColors) {
  VLOPage* page = reachPage(index);
  if (page == nullptr) {
    foundation::log("error in setPageHighlight");
    return;
  }
  page->title->setTextColor(titleColor);
  page->subtitle->setTextColor(titleColor);
  page->setButtonHighlightColor(buttonColors.second);
  page->setButtonBackgroundColor(buttonColors.first);
}

} // namespace vlo
