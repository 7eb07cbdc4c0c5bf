/*
 * Gives the languages their tags: an empty vector for each.
 */
#include "framework/data/languages/dnd_languages.h"

#include "framework/rules/dnd_tags.h"

namespace quorin {

std::vector<DnDTags> DnDLanguages::tags() const {
  return {};
}

} // namespace quorin
