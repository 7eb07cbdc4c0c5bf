/*
 * Builds a feat by moving its texts and its two score lists into the fields as given, so passing
 * six-value lists is up to the caller.
 */
#include "framework/models/vl_feat.h"

#include <utility>

namespace quorin {

VLFeat::VLFeat(std::string name, std::vector<std::int64_t> modArray, std::vector<std::int64_t> requirements,
               std::string preReqNote, std::string benefits, std::string shortDesc)
    : name_(std::move(name)), modArray_(std::move(modArray)), requirements_(std::move(requirements)),
      preReqNote_(std::move(preReqNote)), benefits_(std::move(benefits)), shortDesc_(std::move(shortDesc)) {}

} // namespace quorin
