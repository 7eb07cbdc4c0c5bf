#pragma once

// What the compendium list hands to a creator or to the creation detail screen when it opens one,
// without knowing that screen's class (the screens belong to other features).

#include "app/universal/forward.h"

#include <memory>
#include <string>

namespace velmora {

class CompendiumDelegate;

class CreationReceiver {
public:
  virtual ~CreationReceiver() = default;
  /// `opener` hears of every stored change and is held weakly; `record` is the object to edit or
  /// show, none for a new creation. Called before the screen loads.
  virtual void receive(std::weak_ptr<CompendiumDelegate> opener, UVLObjectPtr record) = 0;
  /// After `receive` with a record: the page (its key) the screen opens on; ignored by a screen
  /// without pages.
  virtual void openOnPage(const std::string& /*pageKey*/) {}
};

} // namespace velmora
