/*
 * Opens a searchable list of objects and hands the chosen one to the caller's callback on a later
 * turn, provided the creator is still alive. The picker holds the navigation controller and the
 * creator only weakly, so an open list keeps neither of them alive.
 */
#include "app/ui/creator/creator_template_picker.h"

#include "app/ui/content_alerts/vl_search_uvl_object_alert.h"
#include "app/ui/screen.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/view_controller.h"

#include <utility>

namespace velmora {

void showCreatorTemplatePicker(platform::ui::ViewController& creator, const UVLObjectList& objects,
                               std::function<void(const UVLObjectPtr&)> chosen,
                               const std::optional<std::string>& title) {
  std::weak_ptr<platform::ui::ViewController> host;
  platform::ui::NavigationController* navigation = creator.navigationController();
  // Without a navigation controller `host` stays empty and the picker is presented with a null
  // controller.
  if (navigation != nullptr) host = navigation->weak_from_this();
  auto picker = VLSearchUVLObjectAlert::make(
      host, nullptr, objects,
      [self = creator.weak_from_this(), chosen = std::move(chosen)](const UVLObjectPtr& object) {
        laterWhileAlive(self, [chosen, object] {
          // A pick that carries no object ends here, so `chosen` can rely on a non-null pointer.
          if (object) chosen(object);
        });
      },
      true);
  if (title) picker->set(*title);
  quorin::VLSearchAlert::present(std::move(picker), navigation);
}

} // namespace velmora
