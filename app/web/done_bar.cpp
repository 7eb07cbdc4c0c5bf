/*
 * Builds the bar whose button runs the given callback.
 */
#include "app/web/done_bar.h"

#include "app/web/web_look.h"
#include "platform/ui/accessory_bar_item.h"
#include "platform/ui/input_accessory_bar.h"

namespace velmora {

std::unique_ptr<platform::ui::View> makeDoneBar(std::function<void()> done) {
  using platform::ui::AccessoryBarItem;
  auto bar = std::make_unique<platform::ui::InputAccessoryBar>();
  bar->setTintColor(web_look::kPurple);
  bar->setUserInteractionEnabled(true);
  // The flexible spaces take up the free width and so push the button to the right edge. The
  // callback moves into the item.
  bar->setItems({AccessoryBarItem::flexibleSpace(), AccessoryBarItem::flexibleSpace(),
                 AccessoryBarItem::titled("Done", AccessoryBarItem::Style::done, std::move(done))});
  bar->sizeToFit();
  return bar;
}

} // namespace velmora
