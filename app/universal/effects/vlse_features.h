#pragma once

// A feature that another feature grants outright, at a level or without one.

#include "app/universal/forward.h"
#include "framework/effects/vlse_protocol.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace velmora {

class VLSEFeatures : public quorin::VLSEProtocol {
public:
  /// The granted feature; none while not chosen.
  std::shared_ptr<UVLFeatureContainer> feature;
  /// Orders the effects of one level; nothing here reads it.
  std::optional<std::int64_t> i2;

  VLSEFeatures(std::optional<std::int64_t> level, std::shared_ptr<UVLFeatureContainer> feature,
               std::optional<std::int64_t> i2);

  /// The granted feature's name with the level suffix, or "❌ Please select a feature".
  std::string readable() const override;
};

} // namespace velmora
