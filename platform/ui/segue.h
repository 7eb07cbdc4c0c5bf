#pragma once

// One trip between two scenes of a storyboard, as the source's `prepare` sees it. A segue shows
// its destination in the source's navigation controller (`show`; modally when there is none),
// presents it (`presentModally`), puts it inside the source (`embed`, when the source's view
// loads), or walks back to the nearest controller that has the named unwind action (`unwind`).

#include <any>
#include <cassert>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/forward.h"
#include "platform/ui/presentation.h"

namespace platform::ui {

enum class SegueKind : std::uint8_t { show, presentModally, embed, unwind };

/// A segue as a storyboard declares it; the factories fill the fields each kind uses.
struct SegueDefinition {
  static SegueDefinition show(std::string source, std::string identifier, std::string destination);
  static SegueDefinition presentModally(std::string source, std::string identifier, std::string destination,
                                        std::optional<ModalPresentationStyle> style = std::nullopt);
  static SegueDefinition embed(std::string source, std::string destination, std::int64_t containerTag = 0);
  /// `action` empty: the action named like the segue.
  static SegueDefinition unwind(std::string source, std::string identifier, std::string action = {});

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
  /// The destination as the class its scene makes; another class is a bug.
  template <class Controller>
  Controller& destinationAs() const {
    auto* controller = dynamic_cast<Controller*>(destination());
    assert(controller && "the segue's destination is of another class");
    return *controller;
  }

  /// What `performSegue` was given; none for embed segues.
  const std::any& sender() const { return sender_; }
  /// The sender as the type the segue is performed with; another type (or none) is a bug.
  template <class T>
  const T& senderAs() const {
    const T* sender = std::any_cast<T>(&sender_);
    assert(sender && "the segue's sender is of another type");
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
