#pragma once

// The lists behind the tag picker: which rows start on, adding a home-made tag and deleting one.
// Tag names are compared ignoring case and surrounding blanks, so "Boss" and " boss" are one tag.

#include "app/universal/tags/uvl_tag.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// Sorts by display name, plain text order, stable.
void sortByName(std::vector<UVLTag>& tags);
/// The tags of `tags` not equal to `removed`, in order.
std::vector<UVLTag> removing(const std::vector<UVLTag>& tags, const UVLTag& removed);
/// One state per tag of `all`: on when a tag of `chosen` has its name, ignoring case.
std::vector<bool> rowStates(const std::vector<UVLTag>& all, const std::vector<UVLTag>& chosen);

/// Stores a home-made tag of the typed name, trimmed, and adds it to `all` and `chosen` (both
/// sorted again). Refused, with nothing stored, for a missing or blank name and for a name that a
/// tag of `all` already has, ignoring case.
std::optional<UVLTag> addNewTag(const std::optional<std::string>& typed, std::vector<UVLTag>& all,
                                std::vector<UVLTag>& chosen);
/// Takes `tag` out of `all` and `chosen` (both sorted again) and deletes its stored record, saving
/// once; a built-in tag is left alone and gives false.
bool deleteTag(const UVLTag& tag, std::vector<UVLTag>& all, std::vector<UVLTag>& chosen);

} // namespace velmora
