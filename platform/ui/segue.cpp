#include "platform/ui/segue.h"

#include "platform/ui/navigation_controller.h"

namespace platform::ui {

SegueDefinition SegueDefinition::make(std::string_view source, std::string_view identifier, SegueKind kind,
                                      std::string_view destination) {
  SegueDefinition segue;
  segue.source = std::string(source);
  segue.identifier = std::string(identifier);
  segue.kind = kind;
  segue.destination = std::string(destination);
  return segue;
}

Segue::Segue(std::string identifier, SegueKind kind, ViewController& source,
             std::shared_ptr<ViewController> scene, std::any sender)
    : identifier_(std::move(identifier)), kind_(kind), source_(source), scene_(std::move(scene)),
      sender_(std::move(sender)) {}

ViewController* Segue::destination() const {
  if (kind_ == SegueKind::unwind) return scene_.get();
  if (auto* navigation = dynamic_cast<NavigationController*>(scene_.get()))
    if (ViewController* visible = navigation->visibleViewController()) return visible;
  return scene_.get();
}

} // namespace platform::ui
