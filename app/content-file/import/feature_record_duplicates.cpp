/*
 * Both functions split a list by the same key, so a record counted as a repeat by one is left out
 * by the other.
 */
#include "app/content-file/import/feature_record_duplicates.h"

#include "app/universal/content_kind/object_duplicates.h"
#include "platform/foundation/text.h"

#include <string>

namespace velmora {

namespace {

// The type plays no part: a feat and a pact boon of one name are repeats.
std::string recordKey(const DnDImportCustomFeature& record) {
  return platform::foundation::lowercased(record.name);
}

} // namespace

std::vector<DnDImportCustomFeature>
removeDuplicates(const std::vector<DnDImportCustomFeature>& featureRecords) {
  return partitionByKey(featureRecords, recordKey, true);
}

std::vector<DnDImportCustomFeature>
duplicateFeatureRecords(const std::vector<DnDImportCustomFeature>& featureRecords) {
  return partitionByKey(featureRecords, recordKey, false);
}

} // namespace velmora
