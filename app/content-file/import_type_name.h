#pragma once

// What a kind of content file holds, in the user's words ("Custom Monster"), for the messages that
// name a file's content.

#include "app/content-codec/dnd_import_type.h"

#include <string>
#include <string_view>

namespace velmora {

/// The kind's name as shown ("Information Table Tile").
std::string_view importTypeName(DnDImportType kind);

/// The name with its indefinite article, for a sentence ("an Information Table Tile").
std::string importTypeNameWithArticle(DnDImportType kind);

} // namespace velmora
