#pragma once

// One trip between two scenes of a storyboard, as the source's `prepare` sees it. A segue shows
// its destination in the source's navigation controller (`show`; modally when there is none),
// presents it (`presentModally`), puts it inside the source (`embed`, when the source's view
// loads), or walks back to the nearest controller that has the named unwind action (`unwind`).

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/foundation/assert.h"
#include "platform/ui/forward.h"
#include "platform/ui/presentation.h"
#include "platform/ui/storyboard_ids.h"

namespace platform::ui {

enum class SegueKind : std::uint8_t { show, presentModally, embed, unwind };

/// A segue as a storyboard declares it; the factories fill the fields each kind uses. A shown or
/// presented scene must make the segue's destination class, or a navigation controller whose
/// visible controller receives the segue.
struct SegueDefinition {
  template <class Source, class Destination, class Sender, class Scene>
  static SegueDefinition show(SceneId<Source> source, SegueId<Destination, Sender> segue,
                              SceneId<Scene> destination) {
    static_assert(receives<Destination, Scene>, "the destination scene makes another class");
    return make(source.name, segue.name, SegueKind::show, destination.name);
  }
  template <class Source, class Destination, class Sender, class Scene>
  static SegueDefinition presentModally(SceneId<Source> source, SegueId<Destination, Sender> segue,
                                        SceneId<Scene> destination,
                                        std::optional<ModalPresentationStyle> style = std::nullopt) {
    static_assert(receives<Destination, Scene>, "the destination scene makes another class");
    SegueDefinition definition = make(source.name, segue.name, SegueKind::presentModally, destination.name);
    definition.presentationStyle = style;
    return definition;
  }
  template <class Source, class Scene>
  static SegueDefinition embed(SceneId<Source> source, SceneId<Scene> destination,
                               std::int64_t containerTag = 0) {
    SegueDefinition definition = make(source.name, {}, SegueKind::embed, destination.name);
    definition.containerTag = containerTag;
    return definition;
  }
  /// `action` empty: the action named like the segue.
  template <class Source, class Destination, class Sender>
  static SegueDefinition unwind(SceneId<Source> source, SegueId<Destination, Sender> segue,
                                std::string action = {}) {
    SegueDefinition definition = make(source.name, segue.name, SegueKind::unwind, {});
    definition.unwindAction = std::move(action);
    return definition;
  }

  /// The scene that performs it.
  std::string source;
  /// What `performSegue` names; embed segues may leave it empty.
  std::string identifier;
  SegueKind kind = SegueKind::show;
  /// The scene shown (not for unwind segues).
  std::string destination;
  /// The unwind action looked for; empty means the identifier.
  std::string unwindAction;
  /// The style of a modal presentation; none keeps the destination's own.
  std::optional<ModalPresentationStyle> presentationStyle;
  bool animated = true;
  /// Embed segues: the tag of the view inside the source's view that takes the destination's
  /// view; 0 means the source's root view.
  std::int64_t containerTag = 0;

private:
  template <class Destination, class Scene>
  static constexpr bool receives =
      std::disjunction_v<std::is_same<Scene, NavigationController>, std::is_base_of<Destination, Scene>>;
  static SegueDefinition make(std::string_view source, std::string_view identifier, SegueKind kind,
                              std::string_view destination);
};

class Segue {
public:
  Segue(std::string identifier, SegueKind kind, ViewController& source, std::shared_ptr<ViewController> scene,
        std::any sender = {});

  const std::string& identifier() const { return identifier_; }
  SegueKind kind() const { return kind_; }
  ViewController& source() const { return source_; }
  /// The controller that receives the trip: the destination scene's controller, or the visible
  /// controller when that is a navigation controller. For an unwind segue, the controller that
  /// has the unwind action.
  ViewController* destination() const;
  /// The destination scene's controller itself (what is pushed, presented or embedded).
  const std::shared_ptr<ViewController>& destinationScene() const { return scene_; }
  /// The destination as the class its scene makes; another class is a bug, stopped in every build.
  template <class Controller>
  Controller& destinationAs() const {
    auto* controller = dynamic_cast<Controller*>(destination());
    if (controller == nullptr) foundation::unreachable("the segue's destination is of another class");
    return *controller;
  }
  /// Whether this is the segue `segue`.
  template <class Destination, class Sender>
  bool is(SegueId<Destination, Sender> segue) const {
    return identifier_ == segue.name;
  }

  /// What `performSegue` was given; none for embed segues.
  const std::any& sender() const { return sender_; }
  /// The sender as the type the segue is performed with; another type (or none) is a bug, stopped
  /// in every build.
  template <class T>
  const T& senderAs() const {
    const T* sender = std::any_cast<T>(&sender_);
    if (sender == nullptr) foundation::unreachable("the segue's sender is of another type");
    return *sender;
  }

private:
  std::string identifier_;
  SegueKind kind_;
  ViewController& source_;
  std::shared_ptr<ViewController> scene_;
  std::any sender_;
};

} // namespace platform::ui
