#pragma once

// An effect that lets the character pick feats: any feat at all, or some from a list; a list of
// exactly as many feats as are picked grants them. Its readable text doubles as its validation: an
// incomplete or contradictory effect reads as a message that begins with "❌".

#include "app/universal/feats/uvl_feat.h"
#include "framework/effects/vlse_protocol.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class VLSEFeatSelection : public quorin::VLSEProtocol {
public:
  /// How many feats are picked; none until entered.
  std::optional<std::int64_t> i1;
  /// The feats to pick from, in the user's order; not read while `isAny`.
  std::vector<UVLFeat> feats;
  bool isAny = false;

  VLSEFeatSelection(std::optional<std::int64_t> level, std::optional<std::int64_t> i1,
                    std::vector<UVLFeat> feats, bool isAny);

  std::string readable() const override;
};

} // namespace velmora
