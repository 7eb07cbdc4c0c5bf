#pragma once

// What saving one imported campaign character gives back.

#include "app/store/velmora_model.h"

#include <optional>
#include <string>

namespace velmora {

struct CharacterSaveResult {
  bool success = false;
  /// A short failure word ("Failed") when the character was refused.
  std::optional<std::string> error;
  /// The message naming the value that was refused.
  std::optional<std::string> errorDescription;
  /// The stored character that was written; owned by the view context.
  CampaignCharacter* character = nullptr;
};

} // namespace velmora
