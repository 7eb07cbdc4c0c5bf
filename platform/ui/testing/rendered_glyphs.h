#pragma once

// How many glyph images FreeType has rendered in this process: Qt renders a glyph through it the
// first time it draws that glyph at a size, transform, glyph format and quarter of a pixel, and
// keeps the image for later drawing. Counted where the program's libraries call FreeType's shared
// library, which a definition in the program itself stands in front of; a Qt drawing with a
// FreeType of its own is not counted.

#include <cstddef>

namespace platform::ui::testing {

/// Glyphs rendered so far, on every thread.
std::size_t renderedGlyphs();
/// Glyphs FreeType has loaded so far, on every thread: an emoji's picture is loaded, never rendered.
std::size_t loadedGlyphs();

} // namespace platform::ui::testing
