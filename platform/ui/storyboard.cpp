/*
 * Makes view controllers from registered factories and carries out the segues between them.
 * performSegue looks a definition up by the source's scene and the identifier and hands it to show
 * or unwind, while embed segues run as a group in performEmbedSegues. Each route builds a Segue
 * and lets the source prepare it before the controllers on screen change.
 * instantiateViewController stamps the controllers it returns with their storyboard and scene, and
 * the segue lookup depends on that stamp. Unwinding finds its target with searchUp and searchDown,
 * then bringBack clears what lies over it.
 */
#include "platform/ui/storyboard.h"

#include <algorithm>

#include "platform/foundation/log.h"
#include "platform/ui/bundle.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/view.h"

namespace platform::ui {
namespace {

// `controller` or, looking into what it shows from the top down, the first controller that has
// the unwind action.
ViewController* searchDown(ViewController* controller, const std::string& action) {
  if (!controller) return nullptr;
  if (controller->canPerformUnwindSegueAction(action)) return controller;
  if (auto* navigation = dynamic_cast<NavigationController*>(controller)) {
    const auto& stack = navigation->viewControllers();
    for (auto entry = stack.rbegin(); entry != stack.rend(); ++entry)
      if (ViewController* found = searchDown(entry->get(), action)) return found;
    return nullptr;
  }
  for (const auto& child : controller->children())
    if (ViewController* found = searchDown(child.get(), action)) return found;
  return nullptr;
}

// Walking up from `start` through its containers: the controllers below it in a navigation
// stack (nearest first) and each container itself.
ViewController* searchUp(ViewController* start, const std::string& action) {
  for (ViewController* child = start; child->parent(); child = child->parent()) {
    ViewController* parent = child->parent();
    if (auto* navigation = dynamic_cast<NavigationController*>(parent)) {
      const auto& stack = navigation->viewControllers();
      auto position =
          std::ranges::find_if(stack, [child](const auto& entry) { return entry.get() == child; });
      // A reverse iterator made from `position` points at the entry before it: in a stack of home,
      // hub, session with session as `child`, the loop visits hub, then home. For the bottom entry
      // it equals rend() and the loop is skipped.
      for (auto below = std::make_reverse_iterator(position); below != stack.rend(); ++below)
        if (ViewController* found = searchDown(below->get(), action)) return found;
    }
    if (parent->canPerformUnwindSegueAction(action)) return parent;
  }
  return nullptr;
}

// Takes `target` back on screen: pops its navigation stack down to it and dismisses whatever is
// presented over it.
void bringBack(ViewController& target, bool animated) {
  ViewController* host = &target;
  while (host->parent())
    host = host->parent();
  const bool dismissing = host->presentedViewController() != nullptr;
  // `child` climbs until its parent is a navigation controller, so the pop names a stack entry
  // even when `target` is nested inside that entry. Only the nearest such stack is popped.
  for (ViewController* child = &target; child->parent(); child = child->parent()) {
    if (auto* navigation = dynamic_cast<NavigationController*>(child->parent())) {
      // With a dismissal to follow, the pop goes unanimated, so that at most one of the two moves
      // is animated.
      navigation->popToViewController(child, animated && !dismissing);
      break;
    }
  }
  if (dismissing) host->dismiss(animated);
}

} // namespace

ViewController* unwindTarget(ViewController& source, const std::string& action) {
  if (ViewController* found = searchUp(&source, action)) return found;
  // Nothing in the source's own containers has the action, so its presenters are searched, the
  // nearest first.
  for (ViewController* presenter = source.presentingViewController(); presenter;
       presenter = presenter->presentingViewController()) {
    if (ViewController* found = searchDown(presenter, action)) return found;
  }
  return nullptr;
}

Storyboard::Storyboard(std::string name) : name_(std::move(name)) {}

Storyboard* Storyboard::named(std::string_view name, const Bundle& bundle) {
  return bundle.storyboard(name);
}

void Storyboard::addSceneNamed(std::string identifier, SceneFactory factory) {
  scenes_.insert_or_assign(std::move(identifier), std::move(factory));
}

void Storyboard::addNavigationSceneNamed(std::string identifier, std::string rootScene,
                                         std::optional<std::string> restorationIdentifier) {
  // The root scene is looked up when the factory runs, so it may be added after this call. The
  // root gets its storyboard and scene identifier from this inner instantiateViewController, the
  // navigation controller from the outer one.
  addSceneNamed(std::move(identifier),
                [this, rootScene, restorationIdentifier]() -> std::shared_ptr<ViewController> {
                  auto root = instantiateViewController(rootScene);
                  if (!root) return nullptr;
                  auto navigation = std::make_shared<NavigationController>(std::move(root));
                  navigation->setRestorationIdentifier(restorationIdentifier);
                  return navigation;
                });
}

void Storyboard::addSegue(SegueDefinition segue) {
  segues_.push_back(std::move(segue));
}

std::shared_ptr<ViewController> Storyboard::instantiateViewController(std::string_view identifier) {
  auto found = scenes_.find(identifier);
  // An empty std::function would throw when called, so it counts as a missing scene, as does a
  // factory that returns null.
  std::shared_ptr<ViewController> controller =
      found != scenes_.end() && found->second ? found->second() : nullptr;
  if (!controller) {
    foundation::log("Storyboard (" + name_ + ") doesn't contain a view controller with identifier '" +
                    std::string(identifier) + "'");
    return nullptr;
  }
  // lock() yields null where no shared_ptr owns the storyboard, while shared_from_this() would
  // throw. Both fields are set after the factory has run, so a factory can't rely on them.
  controller->storyboard_ = weak_from_this().lock();
  controller->sceneIdentifier_ = std::string(identifier);
  return controller;
}

std::shared_ptr<ViewController> Storyboard::instantiateInitialViewController() {
  if (!initialScene_) return nullptr;
  return instantiateViewController(*initialScene_);
}

// The first match in the order added wins. The pointer leads into segues_, so an addSegue may
// invalidate it.
const SegueDefinition* Storyboard::findSegue(std::string_view scene, std::string_view identifier) const {
  auto found = std::ranges::find_if(segues_, [&](const SegueDefinition& segue) {
    return segue.source == scene && segue.identifier == identifier && segue.kind != SegueKind::embed;
  });
  return found == segues_.end() ? nullptr : &*found;
}

void Storyboard::performSegue(ViewController& source, std::string_view identifier, std::any sender) {
  const SegueDefinition* definition = findSegue(source.sceneIdentifier(), identifier);
  if (!definition) {
    foundation::log("Receiver has no segue with identifier '" + std::string(identifier) + "'");
    return;
  }
  if (definition->kind == SegueKind::unwind)
    unwind(source, *definition, std::move(sender));
  else
    show(source, *definition, std::move(sender));
}

void Storyboard::show(ViewController& source, const SegueDefinition& definition, std::any sender) {
  // Checked ahead of instantiateViewController, which would log at each attempt. Reports are kept
  // by segue identifier, so segues sharing one are reported once between them.
  if (!hasScene(definition.destination)) {
    // A screen still to be built: declared, shows nothing, and says so once.
    if (unbuiltReported_.insert(definition.identifier).second)
      foundation::log("Segue '" + definition.identifier + "' leads to the screen '" + definition.destination +
                      "', which is not built yet");
    return;
  }
  std::shared_ptr<ViewController> scene = instantiateViewController(definition.destination);
  if (!scene) return;
  Segue segue(definition.identifier, definition.kind, source, scene, std::move(sender));
  source.prepare(segue, segue.sender());
  if (definition.kind == SegueKind::show) {
    // A source that is itself a navigation controller takes the push on its own stack; with none
    // to be found, a show segue falls through to presentation.
    auto* navigation = dynamic_cast<NavigationController*>(&source);
    if (!navigation) navigation = source.navigationController();
    if (navigation) {
      navigation->pushViewController(scene, definition.animated);
      return;
    }
  }
  if (definition.presentationStyle) scene->setModalPresentationStyle(*definition.presentationStyle);
  source.present(scene, definition.animated);
}

void Storyboard::performEmbedSegues(ViewController& source) {
  for (const SegueDefinition& definition : segues_)
    if (definition.kind == SegueKind::embed && definition.source == source.sceneIdentifier())
      embed(source, definition);
}

void Storyboard::embed(ViewController& source, const SegueDefinition& definition) {
  View* root = source.viewIfLoaded();
  // Tag 0 embeds into the root view itself; a view not loaded leaves `container` null.
  View* container = definition.containerTag != 0 && root ? root->viewWithTag(definition.containerTag) : root;
  if (!container) {
    foundation::log("Embed segue '" + definition.identifier + "' found no container view");
    return;
  }
  std::shared_ptr<ViewController> scene = instantiateViewController(definition.destination);
  if (!scene) return;
  Segue segue(definition.identifier, SegueKind::embed, source, scene);
  source.prepare(segue, std::any{});
  source.addChild(scene);
  // The scene already has its parent when its view is asked for here, and didMoveToParent follows
  // once the view is in place.
  View* view = scene->view();
  view->setFrame(container->bounds());
  container->addSubview(view);
  scene->didMoveToParent(&source);
}

void Storyboard::unwind(ViewController& source, const SegueDefinition& definition, std::any sender) {
  const std::string action =
      definition.unwindAction.empty() ? definition.identifier : definition.unwindAction;
  ViewController* target = unwindTarget(source, action);
  if (!target) {
    foundation::log("Could not find a view controller to unwind to with action '" + action + "'");
    return;
  }
  Segue segue(definition.identifier, SegueKind::unwind, source, target->shared_from_this(),
              std::move(sender));
  source.prepare(segue, segue.sender());
  // The action runs while the source is still in place; bringBack comes last, as the pop or
  // dismissal may release the source.
  target->performUnwindAction(action, segue);
  bringBack(*target, definition.animated);
}

} // namespace platform::ui
