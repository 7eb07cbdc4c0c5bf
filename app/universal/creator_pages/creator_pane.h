#pragma once

// What kind of pane a creator's page shows. The creator frame builds the shared kinds itself (a
// text field, a text box, the source and tags lists, the review); a page of kind `own` gets the
// pane its creator builds.

#include <cstdint>

namespace velmora {

enum class CreatorPane : std::uint8_t { textfield, textbox, source, tags, review, own };

} // namespace velmora
