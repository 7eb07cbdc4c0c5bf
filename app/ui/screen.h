#pragma once

// What every screen of the program shares, so that screens do not each write it again:
// - alerts and cards go on the top-most controller (the key window's root, then whatever each one
//   presents), so that they cover every screen and sheet on view;
// - a screen opened from several places keeps its `conductor` and walks back to it with that
//   place's unwind segue;
// - a size change is broadcast ("ViewTransitionedNotification") before the screen follows it, for
//   the alerts and sheets that resize with the window.
// `ScreenController<Base>` adds these to a platform controller class (a plain, table or collection
// controller).

#include "app/content-file/dnd_location.h"
#include "app/ui/dnd_segue.h"
#include "platform/graphics/geometry.h"
#include "platform/ui/view.h"
#include "platform/ui/view_controller.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace velmora {

/// The controller on top of everything on view, starting from `from` when the program has no key
/// window yet.
platform::ui::ViewController& topMostController(platform::ui::ViewController& from);

/// Posts the size change to the alerts and sheets that follow the window.
void broadcastSizeChange(platform::graphics::Size size);

/// Runs `work` at a later turn of the main queue, unless `owner` is gone by then.
void laterWhileAlive(std::weak_ptr<platform::ui::ViewController> owner, std::function<void()> work);

/// Performs the unwind segue back to `conductor` from `source`; false, doing nothing, for none or
/// for a place that no screen returns to.
bool unwindToConductor(platform::ui::ViewController& source, std::optional<DnDLocation> conductor);

template <class Base>
class ScreenController : public Base {
public:
  using Base::Base;

  /// Where the screen was opened from; set by the presenter in its segue preparation.
  std::optional<DnDLocation> conductor;

  /// A new alert or card of type `Alert` over the top-most controller, owned by its view until the
  /// alert leaves; the caller sets it up and shows it.
  template <class Alert, class... Args>
  Alert& makeAlert(Args&&... args) {
    return topMostController(*this).view()->template add<Alert>(std::forward<Args>(args)...);
  }

  /// Runs `work` at a later turn of the main queue while the screen still exists (the work that
  /// follows an alert's choice).
  void later(std::function<void()> work) { laterWhileAlive(this->weak_from_this(), std::move(work)); }

  /// Performs a segue held as its case, as tables of trips hold them; a screen still to be built
  /// shows nothing and the storyboard logs once.
  void performDeclaredSegue(DnDSegue segue) { this->performSegue(segue.id()); }

  /// Goes back to `conductor`; false when there is no way back.
  bool unwindToConductor() { return velmora::unwindToConductor(*this, conductor); }

  void viewWillTransition(platform::graphics::Size size) override {
    broadcastSizeChange(size);
    Base::viewWillTransition(size);
  }
};

} // namespace velmora
