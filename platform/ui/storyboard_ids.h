#pragma once

// The names of scenes and segues, declared once as constants that carry the controller class they
// lead to, so that registering a scene, declaring a segue, performing it with its sender and
// reading its destination all agree at compile time:
//
//   inline constexpr SceneId<MonsterListController> monsterList{"list"};
//   inline constexpr SegueId<MonsterFormController, std::string> toMonsterForm{"toForm"};
//
// A screen still to be built has a scene of `NotBuiltYet`, and the segues to it name `NotBuiltYet`
// as their destination: performing one shows nothing and logs once, until the screen is built and
// both name its class.

#include <string_view>

namespace platform::ui {

/// A scene whose factory makes a `Controller`.
template <class Controller>
struct SceneId {
  std::string_view name;
};

/// The class of a scene declared before its screen is built; it makes no controller.
struct NotBuiltYet {};

/// The sender of a segue performed without one.
struct NoSender {};

/// A segue whose destination receives it as a `Destination` and that is performed with a `Sender`.
/// Unwind segues name the controller class they walk back to, or `ViewController`.
template <class Destination, class Sender = NoSender>
struct SegueId {
  std::string_view name;
};

} // namespace platform::ui
