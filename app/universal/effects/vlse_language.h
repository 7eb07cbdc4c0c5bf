#pragma once

// Knowledge of languages that a feature grants, built-in or home-made.

#include "app/universal/languages/uvl_language.h"
#include "framework/effects/vlse_protocol.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class VLSELanguage : public quorin::VLSEProtocol {
public:
  /// The languages granted, in the order chosen.
  std::vector<UVLLanguage> languages;

  explicit VLSELanguage(std::optional<std::int64_t> level = std::nullopt,
                        std::vector<UVLLanguage> languages = {});

  /// "This special effect grants you knowledge of the following languages : Common, Elvish @ level
  /// 5", or "❌ Please select some languages.".
  std::string readable() const override;
};

} // namespace velmora
