#include "platform/ui/testing/rendered_glyphs.h"

#include <atomic>

#include <dlfcn.h>

namespace {

std::atomic<std::size_t> rendered{0};
std::atomic<std::size_t> loaded{0};

} // namespace

// FreeType's own, in front of the shared library's, which it hands each call on to. Its types
// are FreeType's pointer, enumeration and error code.
extern "C" int FT_Render_Glyph(void* slot, int renderMode) {
  using Render = int (*)(void*, int);
  static const auto next = reinterpret_cast<Render>(dlsym(RTLD_NEXT, "FT_Render_Glyph"));
  rendered.fetch_add(1, std::memory_order_relaxed);
  return next(slot, renderMode);
}

// FT_Load_Glyph's face, glyph index and flags.
extern "C" int FT_Load_Glyph(void* face, unsigned glyph, std::int32_t flags) {
  using Load = int (*)(void*, unsigned, std::int32_t);
  static const auto next = reinterpret_cast<Load>(dlsym(RTLD_NEXT, "FT_Load_Glyph"));
  loaded.fetch_add(1, std::memory_order_relaxed);
  return next(face, glyph, flags);
}

namespace platform::ui::testing {

std::size_t loadedGlyphs() {
  return loaded.load(std::memory_order_relaxed);
}

std::size_t renderedGlyphs() {
  return rendered.load(std::memory_order_relaxed);
}

} // namespace platform::ui::testing
