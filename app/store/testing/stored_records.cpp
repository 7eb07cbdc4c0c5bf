#include "app/store/testing/stored_records.h"

#include <algorithm>

namespace velmora::testing {

std::vector<std::string> referenceNames(const std::string& type) {
  std::vector<std::string> names;
  for (const QuorinObject* reference : storedRecords<QuorinObject>())
    if (reference->type().value_or("") == type) names.push_back(reference->name().value_or(""));
  std::sort(names.begin(), names.end());
  return names;
}

} // namespace velmora::testing
