#pragma once

// The bar over the keyboard of the text and number panes: arrows to the previous and next page,
// then, at the right, a clear key, a paste key (text panes only) and "Done". Tinted with the app's
// base colour, the default accent when none is stored.

#include <functional>
#include <memory>

#include <QPointer>

#include "platform/ui/input_accessory_bar.h"

namespace vlo {

struct PaneToolbarActions {
  std::function<void()> moveLeft;
  std::function<void()> moveRight;
  std::function<void()> clear;
  /// None: the bar has no paste key.
  std::function<void()> paste;
  std::function<void()> done;
};

std::unique_ptr<platform::ui::InputAccessoryBar> makePaneToolbar(const PaneToolbarActions& actions);

/// The toolbar of `pane`, whose actions reach it while it lives; with a paste key when the pane
/// has `toolbarPastePressed`. The text input that shows the bar owns it.
template <class Pane>
platform::ui::InputAccessoryBar* makePaneToolbarFor(Pane& pane) {
  QPointer<Pane> self = &pane;
  auto call = [self](void (Pane::*action)()) {
    return [self, action] {
      if (self) (self.data()->*action)();
    };
  };
  PaneToolbarActions actions{call(&Pane::moveLeft),
                             call(&Pane::moveRight),
                             call(&Pane::toolbarClearPressed),
                             {},
                             call(&Pane::toolbarDonePressed)};
  if constexpr (requires { pane.toolbarPastePressed(); }) actions.paste = call(&Pane::toolbarPastePressed);
  return makePaneToolbar(actions).release();
}

} // namespace vlo
