#pragma once

// A tag, built-in or a stored tag object, as content lists, filters and creators show it. Stored
// content keeps its tags as one text of display names joined by "#####"; `tagsFrom` reads it back.

#include "app/universal/forward.h"
#include "framework/rules/dnd_tags.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct UVLTag {
  /// Which source is read: the stored entity when true, the built-in case when false.
  bool isCustom = false;
  std::optional<quorin::DnDTags> tag;
  /// Owned by the store's view context; may be null or deleted, and then every reader falls back.
  QuorinObject* customTag = nullptr;

  /// The stored name or the built-in display name; "error - custom tag" or "error - standard tag"
  /// when the source is missing.
  std::string name() const;
  /// The name without apostrophes (' and ’), lower-cased and trimmed: what equality and hashing
  /// compare.
  std::string normalizedName() const;

  /// Equal names once normalised, whatever the source: a stored "darkvision" equals the built-in
  /// Darkvision tag.
  friend bool operator==(const UVLTag& lhs, const UVLTag& rhs);
  /// Display-name order, case-sensitive (capitals first). Not the order of equality: tags that
  /// differ only in case are equal yet ordered.
  friend bool operator<(const UVLTag& lhs, const UVLTag& rhs);
};

/// The separator of the names in a stored tag text.
inline constexpr std::string_view tagSeparator = "#####";

/// One built-in tag per case, in the given order.
std::vector<UVLTag> makeTags(const std::vector<quorin::DnDTags>& tags);
/// Every built-in tag and every stored tag, by display name (built-in first on equal names).
/// Reads the store on every call, unless tags are kept for the work under way (kept_tags.h).
std::vector<UVLTag> allTags();
/// The list of `allTags` made from `customTags` instead of a fetch, handed to `completion` on a
/// later turn of the main queue.
void deliverAllTags(const std::vector<QuorinObject*>& customTags,
                    std::function<void(const std::vector<UVLTag>&)> completion);
/// Fetches the stored tags now and delivers `allTags` through `deliverAllTags`.
void getCustomTags(std::function<void(const std::vector<UVLTag>&)> completion);
/// The known tags whose name, lower-cased and trimmed, equals one of `names` treated alike, in
/// display-name order; unknown names drop out. Apostrophes count here.
std::vector<UVLTag> getTagsFrom(const std::vector<std::string>& names);
/// The tags of a stored tag text (names joined by "#####"); an absent or blank text has none.
std::vector<UVLTag> tagsFrom(const std::optional<std::string>& text);
/// Stores a tag for every name that matches no known tag, exactly as given, and saves once; does
/// nothing (not even a read) for no names, and saves nothing when every name is known.
void createMissingCustomTags(const std::vector<std::string>& names);

} // namespace velmora

template <>
struct std::hash<velmora::UVLTag> {
  std::size_t operator()(const velmora::UVLTag& tag) const noexcept;
};
