#pragma once

// What every creator offers a new piece of home-made content before the user changes it: the
// remembered source (book, kind of source, page, own name, link) and tags.

#include "app/universal/tags/uvl_tag.h"
#include "framework/models/vl_source.h"

#include <memory>
#include <vector>

namespace velmora {

/// The remembered source, with what a creator asks of it first.
struct CreationDefault {
  std::shared_ptr<quorin::VLSource> source;
  bool isQuorinOriginal = false;
  bool isHomebrew = false;
};

/// The remembered source as the creators' default (missing parts are none).
CreationDefault loadCreationDefault();

/// The remembered tags that are still known (built-in or stored); none when nothing is remembered.
std::vector<UVLTag> loadCreationDefaultTags();

/// Remembers `tags` as the default tags of new home-made content: their names joined by "#####"
/// ("error - custom tag" for a stored tag that is gone or has no name).
void saveCreationDefaultTags(const std::vector<UVLTag>& tags);

} // namespace velmora
