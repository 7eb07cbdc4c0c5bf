// The records of the built-in feats. Their texts come from the open rules data through
// tools/generate_records.py.

#include "framework/data/feats/dnd_feats.h"

#include "framework/models/vl_feat.h"
#include "platform/foundation/text.h"

#include <string_view>

namespace quorin {

namespace {

#include "framework/data/feats/dnd_feat_texts.inc"

} // namespace

// A value that matches no case gets a blank record instead of an error. In both lists of six the
// first place is Strength, as the 13 shows.
VLFeat DnDFeats::object() const {
  switch (value()) {
  case grappler:
    return VLFeat("Grappler", {0, 0, 0, 0, 0, 0}, {13, 0, 0, 0, 0, 0}, "Prerequisite : 13 Strength",
                  std::string(kGrapplerBenefits), std::string(kGrapplerShortDescription));
  }
  return VLFeat("", {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, "", "", "");
}

// Compares the whole record name, ignoring case but not spaces: "GRAPPLER" is found, "Grappler "
// is not. Each step builds a full record to read its name.
std::optional<DnDFeats> DnDFeats::actions::getFeatFrom(const std::optional<std::string>& string) const {
  if (!string) return std::nullopt;
  const std::string wanted = platform::foundation::lowercased(*string);
  for (const DnDFeats& feat : allCases()) {
    if (platform::foundation::lowercased(feat.object().name()) == wanted) return feat;
  }
  return std::nullopt;
}

} // namespace quorin
