#pragma once

// The folders of the general compendium list: one per kind of content, the four kinds of equipment
// sharing one, each with its colour and the number of items it holds.

#include "app/universal/content_kind/uvl_type.h"
#include "app/universal/forward.h"
#include "platform/graphics/color.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace velmora {

struct CompendiumFolder {
  const char* name;
  /// The kind a tap on the folder opens; the equipment folder opens weapons and lists all four.
  UVLType::Case opens;
  platform::graphics::Color color;
};

/// The 20 folders in list order.
std::span<const CompendiumFolder> compendiumFolders();
/// The folders' colours, then one more that no folder uses: 21.
std::vector<platform::graphics::Color> folderColors();
/// The folder row that holds items of `kind`.
std::size_t folderRowOf(UVLType kind);
/// Items per folder row, 22 entries (the last two stay 0).
std::vector<std::int64_t> countFolderObjects(const UVLObjectList& objects);
/// The items of `objects` in the folder that `open` opens, in list order; none open: empty.
UVLObjectList buildFolderObjects(const UVLObjectList& objects, std::optional<UVLType> open);

} // namespace velmora
