/*
 * Builds the braced text of a model from name and text pairs.
 */
#include "framework/models/model_description.h"

namespace quorin {

std::string modelDescription(const std::vector<DescribedField>& fields) {
  std::string text = "{";
  // Cleared when a field is written, not when one is passed over, so an absent leading field
  // leaves no stray comma.
  bool first = true;
  for (const DescribedField& field : fields) {
    if (field.text == kNilDescription) continue;
    if (!first) text += ", ";
    first = false;
    text.append(field.name).append(": ").append(field.text);
  }
  return text + "}";
}

} // namespace quorin
