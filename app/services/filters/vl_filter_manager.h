#pragma once

// The one main filter manager under which every compendium filter keeps its stored choices.

#include "app/store/velmora_model.h"
#include "platform/foundation/expected.h"

#include <functional>

namespace velmora {

class VLFilterManager {
public:
  /// Stores a new manager with the default filter of all five kinds (the spell filter with one
  /// spellcaster record per spellcasting class, built-in and home-made), saves the store once and
  /// hands the manager to `completion`.
  void saveNewFilterManager(bool isMain, const std::function<void(VLCDFilterManager&)>& completion);
};

/// The stored main manager, none when there is none. More than one (left by an earlier fault) is
/// repaired to the first: the others are deleted with their filters and the store saved.
platform::foundation::Expected<VLCDFilterManager*> fetchMainFilterManager();

/// The main manager a filter loads from: the stored one, or a new default one when none is stored.
/// None when the store cannot be read (logged "error getting main screen"): a failed read never
/// adds a second main manager.
VLCDFilterManager* mainFilterManagerForLoad();

} // namespace velmora
