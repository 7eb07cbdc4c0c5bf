/*
 * Keeps the defaults offered for new home-made content, handing the source to VLSource and storing
 * the tags as one string. Saving and loading must agree on both the CCDTags key and tagSeparator,
 * since the names are joined with it and split on it again.
 */
#include "app/universal/settings/creation_defaults.h"

#include "app/universal/settings/settings_key.h"
#include "framework/support/text_helpers.h"

#include <string>

namespace velmora {

CreationDefault loadCreationDefault() {
  std::shared_ptr<quorin::VLSource> source = quorin::VLSource::creationDefault();
  // Both flags are read before the return: a braced list is evaluated left to right, so after its
  // first element `source` is moved out and null.
  const bool original = source->isQuorinOriginal();
  const bool homebrew = source->isHomebrew();
  return {std::move(source), original, homebrew};
}

std::vector<UVLTag> loadCreationDefaultTags() {
  const auto saved = getStringSetting(SettingsKey(SettingsKey::CCDTags).key(), std::nullopt);
  if (!saved) return {};
  return getTagsFrom(quorin::nonBlankComponents(*saved, tagSeparator));
}

void saveCreationDefaultTags(const std::vector<UVLTag>& tags) {
  std::vector<std::string> names;
  names.reserve(tags.size());
  for (const UVLTag& tag : tags)
    names.push_back(tag.name());
  saveStringSetting(quorin::joinedText(names, tagSeparator), SettingsKey(SettingsKey::CCDTags).key());
}

} // namespace velmora
