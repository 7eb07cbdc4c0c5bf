/*
 * Builds the sentence for a choice of feats, or the first message that applies. The checks run
 * from the count to the list, and the level suffix is added only to a finished sentence.
 */
#include "app/universal/effects/vlse_feat_selection.h"

#include "framework/support/text_helpers.h"

#include <utility>

namespace velmora {

VLSEFeatSelection::VLSEFeatSelection(std::optional<std::int64_t> level, std::optional<std::int64_t> i1,
                                     std::vector<UVLFeat> feats, bool isAny)
    : VLSEProtocol(level), i1(i1), feats(std::move(feats)), isAny(isAny) {}

std::string VLSEFeatSelection::readable() const {
  // Must precede the dereference below, since a missing count has no value to read.
  if (!i1) return "❌ Please enter the number of feats that you can select!";
  const std::int64_t count = *i1;
  if (count < 1) return "❌ Please choose a non-zero number of feats that you can select!";
  std::string text;
  if (isAny) {
    text = "This special effect allows you to choose " + std::to_string(count) + " feat(s)";
  } else {
    std::vector<std::string> names;
    for (const UVLFeat& feat : feats)
      names.push_back(feat.name());
    // Brought to the signed type of the count, so the comparisons do not mix signed and unsigned
    // numbers.
    const auto listed = static_cast<std::int64_t>(names.size());
    if (listed < count)
      return "❌ Please increase the size of your feat list or decrease the number of feats you need to pick!";
    // Too short a list has already returned. With a count of 2, two feats are granted outright,
    // while three are offered as a choice of 2.
    text = listed == count
               ? "This special effect grants you the following feat(s) : " + quorin::joinedText(names, ", ")
               : "This special effect allows you to choose " + std::to_string(count) + " feat(s) from " +
                     quorin::joinedText(names, ", ");
  }
  return text + quorin::levelSuffix(level);
}

} // namespace velmora
