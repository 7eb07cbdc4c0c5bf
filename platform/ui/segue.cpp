#include "platform/ui/segue.h"

#include "platform/ui/navigation_controller.h"

namespace platform::ui {

SegueDefinition SegueDefinition::show(std::string source, std::string identifier, std::string destination) {
  SegueDefinition segue;
  segue.source = std::move(source);
  segue.identifier = std::move(identifier);
  segue.kind = SegueKind::show;
  segue.destination = std::move(destination);
  return segue;
}

SegueDefinition SegueDefinition::presentModally(std::string source, std::string identifier,
                                                std::string destination,
                                                std::optional<ModalPresentationStyle> style) {
  SegueDefinition segue = show(std::move(source), std::move(identifier), std::move(destination));
  segue.kind = SegueKind::presentModally;
  segue.presentationStyle = style;
  return segue;
}

SegueDefinition SegueDefinition::embed(std::string source, std::string destination,
                                       std::int64_t containerTag) {
  SegueDefinition segue = show(std::move(source), {}, std::move(destination));
  segue.kind = SegueKind::embed;
  segue.containerTag = containerTag;
  return segue;
}

SegueDefinition SegueDefinition::unwind(std::string source, std::string identifier, std::string action) {
  SegueDefinition segue;
  segue.source = std::move(source);
  segue.identifier = std::move(identifier);
  segue.kind = SegueKind::unwind;
  segue.unwindAction = std::move(action);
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
