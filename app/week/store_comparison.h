#pragma once

// Whether two stores hold the same content, entity by entity: every object of one is matched with
// an object of the other of its entity whose attributes are equal and whose related objects are
// equal in their attributes, whatever their keys. What belongs to the device and no file carries
// (the saved filters, the device's own DM screen and a screen's settings, the library; see the
// source) is left aside, and what a file cannot tell apart counts as the same: an empty text and
// none, a character's empty scores and none. Each difference is told in one sentence.

#include "platform/store/object_context.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace velmora::week {

/// What is compared of each object.
enum class Compared : std::uint8_t {
  /// Its attributes and what each relationship reaches.
  everything,
  /// Its attributes alone: whether each object of one store is whole in the other, whatever it
  /// is linked to.
  attributes,
};

/// One sentence per object of either store without its equal in the other; for an object whose
/// label (its entity and name) is found on both sides, the first attribute or relationship that
/// differs. Empty when the two hold the same content. A sentence about an object the second store
/// lacks begins "the second store has no ".
std::vector<std::string> storeDifferences(platform::store::ObjectContext& first,
                                          platform::store::ObjectContext& second,
                                          Compared compared = Compared::everything);

/// The same for the program's store files at `first` and `second`, each opened on its own; a file
/// that cannot be opened gives the one sentence that says so.
std::vector<std::string> storeFileDifferences(const std::filesystem::path& first,
                                              const std::filesystem::path& second,
                                              Compared compared = Compared::everything);

} // namespace velmora::week
