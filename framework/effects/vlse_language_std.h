#pragma once

// Knowledge of languages that a built-in feature teaches. Filled through its fields.

#include "framework/data/languages/dnd_languages.h"
#include "framework/effects/vlse_protocol.h"

#include <string>
#include <vector>

namespace quorin {

class VLSELanguageSTD : public VLSEProtocol {
public:
  /// The languages granted, in order.
  std::vector<DnDLanguages> languages;

  /// No level and no languages.
  VLSELanguageSTD() = default;

  /// "This special effect grants you knowledge of the following languages : Common, Thieves' Cant
  /// @ level 1".
  std::string readable() const override;
};

} // namespace quorin
