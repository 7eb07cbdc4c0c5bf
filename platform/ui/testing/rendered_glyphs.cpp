#include "platform/ui/testing/rendered_glyphs.h"

#include <atomic>

#include <dlfcn.h>

namespace {

std::atomic<std::size_t> rendered{0};

} // namespace

// FreeType's own, in front of the shared library's, which it hands each call on to. Its types
// are FreeType's pointer, enumeration and error code.
extern "C" int FT_Render_Glyph(void* slot, int renderMode) {
  using Render = int (*)(void*, int);
  static const auto next = reinterpret_cast<Render>(dlsym(RTLD_NEXT, "FT_Render_Glyph"));
  rendered.fetch_add(1, std::memory_order_relaxed);
  return next(slot, renderMode);
}

namespace platform::ui::testing {

std::size_t renderedGlyphs() {
  return rendered.load(std::memory_order_relaxed);
}

} // namespace platform::ui::testing
