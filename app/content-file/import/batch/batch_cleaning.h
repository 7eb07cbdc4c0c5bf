#pragma once

// The cleaning of an incoming batch before its preview. Home-made subclasses, subraces, features
// and languages can travel inside other records (a class's subclasses, a background's features, a
// race's languages) as well as in their own lists: each of the four lists is rewritten against
// those nested records, so that it holds every free-standing record once, joined by the nested
// subclasses, subraces and languages that are in no own list; a record that also travels inside a
// parent leaves the list and goes with its parent. The records that own nested ones never change.
//
// Two records of one kind and name in one list keep the first: the later ones are left out and
// reported, so that the preview can say so; the same holds for every other list of the batch.
// Names are compared as every import compares them (NFC, trimmed, ignoring case).
//
// Each pass goes a record a step (platform/foundation/steps.h), so that a large batch is cleaned in
// parts with the window answering between them.

#include "app/content-file/records/dnd_import_batch.h"
#include "app/universal/content_kind/uvl_type.h"
#include "platform/foundation/steps.h"

#include <string>
#include <vector>

namespace velmora {

/// A record the cleaning left out because an earlier record of its kind in the batch had its name.
struct LeftOutRecord {
  UVLType kind;
  std::string name;

  friend bool operator==(const LeftOutRecord&, const LeftOutRecord&) = default;
};

/// What the preview says of it.
std::string leftOutText(const LeftOutRecord& record);

platform::foundation::Steps cleanSubclasses(DnDImportBatch& batch, std::vector<LeftOutRecord>& leftOut);
platform::foundation::Steps cleanSubraces(DnDImportBatch& batch, std::vector<LeftOutRecord>& leftOut);
/// Reads the subclass and subrace lists as the two passes above leave them; the feats that stay
/// are sorted by name.
platform::foundation::Steps cleanFeatures(DnDImportBatch& batch, std::vector<LeftOutRecord>& leftOut);
/// Leaves the languages list present, empty or not.
platform::foundation::Steps cleanLanguages(DnDImportBatch& batch, std::vector<LeftOutRecord>& leftOut);
/// Every list the four passes do not rewrite keeps the first record of each name.
platform::foundation::Steps cleanRepeats(DnDImportBatch& batch, std::vector<LeftOutRecord>& leftOut);

/// The five passes in that order; what they leave out goes to `leftOut`, in the order met.
platform::foundation::Steps cleanBatch(DnDImportBatch& batch, std::vector<LeftOutRecord>& leftOut);

} // namespace velmora
