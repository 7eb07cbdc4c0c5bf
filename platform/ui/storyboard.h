#pragma once

// A storyboard: the scenes of a flow of screens, each made by a factory under its identifier
// (a `SceneId`, storyboard_ids.h), and the segues between them. Controllers made from a storyboard remember
// it and their scene, so that `ViewController::performSegue` finds the segues of their scene, and state
// restoration can make them again. A storyboard belongs to a bundle (bundle.h), and the controllers it made
// keep it alive; only a storyboard added to a bundle gives its controllers segues. Main thread
// only.

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/foundation/assert.h"
#include "platform/ui/forward.h"
#include "platform/ui/segue.h"
#include "platform/ui/storyboard_ids.h"

namespace platform::ui {

class Storyboard : public std::enable_shared_from_this<Storyboard> {
public:
  using SceneFactory = std::function<std::shared_ptr<ViewController>()>;

  explicit Storyboard(std::string name);
  /// The storyboard `name` of `bundle`; null when it has none.
  static Storyboard* named(std::string_view name, const Bundle& bundle);

  const std::string& name() const { return name_; }
  /// The bundle that holds the storyboard; null before it is added to one.
  Bundle* bundle() const { return bundle_; }

  /// Adds (or replaces) the scene `scene`, whose controllers `factory` makes.
  template <class Controller>
  void addScene(SceneId<Controller> scene,
                std::type_identity_t<std::function<std::shared_ptr<Controller>()>> factory) {
    addSceneNamed(std::string(scene.name),
                  [factory = std::move(factory)]() -> std::shared_ptr<ViewController> {
                    return factory ? factory() : nullptr;
                  });
  }
  /// Adds a scene that is a navigation controller whose root is a new controller of `rootScene`;
  /// the navigation controller takes `restorationIdentifier`, so that its stack is kept.
  template <class Root>
  void addNavigationScene(SceneId<NavigationController> scene, SceneId<Root> rootScene,
                          std::optional<std::string> restorationIdentifier = std::nullopt) {
    addNavigationSceneNamed(std::string(scene.name), std::string(rootScene.name),
                            std::move(restorationIdentifier));
  }
  bool hasScene(std::string_view identifier) const { return scenes_.find(identifier) != scenes_.end(); }
  /// Declares a scene whose screen is still to be built, so that segues may lead to it.
  void declareNotBuilt(SceneId<NotBuiltYet> scene) { notBuilt_.emplace(scene.name); }
  bool isDeclaredNotBuilt(std::string_view identifier) const { return notBuilt_.contains(identifier); }
  /// Every segue added, in the order added.
  const std::vector<SegueDefinition>& segues() const { return segues_; }
  template <class Controller>
  void setInitialScene(SceneId<Controller> scene) {
    initialScene_ = std::string(scene.name);
  }
  void addSegue(SegueDefinition segue);

  /// A new controller of `scene`; null, with a log line, when there is no such scene or its
  /// factory makes nothing.
  template <class Controller>
  std::shared_ptr<Controller> instantiate(SceneId<Controller> scene) {
    std::shared_ptr<ViewController> made = instantiateViewController(scene.name);
    auto controller = std::dynamic_pointer_cast<Controller>(made);
    if (made && !controller)
      foundation::unreachable("the scene makes another class than its identifier names");
    return controller;
  }
  /// A new controller of the initial scene; null when none is set.
  std::shared_ptr<ViewController> instantiateInitialViewController();
  /// A new controller of the scene a saved state names (state restoration keeps scenes by name;
  /// screens use `instantiate`); null, with a log line, as `instantiate`.
  std::shared_ptr<ViewController> instantiateSavedScene(std::string_view identifier) {
    return instantiateViewController(identifier);
  }

private:
  friend class Bundle;
  friend class ViewController;
  void addSceneNamed(std::string identifier, SceneFactory factory);
  void addNavigationSceneNamed(std::string identifier, std::string rootScene,
                               std::optional<std::string> restorationIdentifier);
  std::shared_ptr<ViewController> instantiateViewController(std::string_view identifier);
  /// Performs the segue `identifier` of `source`'s scene (ViewController::performSegue).
  void performSegue(ViewController& source, std::string_view identifier, std::any sender);
  /// Performs the embed segues of `source`'s scene; runs while its view loads, before
  /// `viewDidLoad`.
  void performEmbedSegues(ViewController& source);
  const SegueDefinition* findSegue(std::string_view scene, std::string_view identifier) const;
  void show(ViewController& source, const SegueDefinition& definition, std::any sender);
  void embed(ViewController& source, const SegueDefinition& definition);
  void unwind(ViewController& source, const SegueDefinition& definition, std::any sender);

  std::string name_;
  Bundle* bundle_ = nullptr;
  std::map<std::string, SceneFactory, std::less<>> scenes_;
  std::optional<std::string> initialScene_;
  std::vector<SegueDefinition> segues_;
  std::set<std::string, std::less<>> notBuilt_;
  // Segues whose destination scene is not there, already logged.
  std::set<std::string, std::less<>> unbuiltReported_;
};

/// The nearest controller, walking back from `source` (down its navigation stack, then to the
/// controllers that presented it), that has the unwind action `action`; null when none has it.
ViewController* unwindTarget(ViewController& source, const std::string& action);

} // namespace platform::ui
