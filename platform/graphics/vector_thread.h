#pragma once

// QtSvg draws a picture's text as outlines, and Qt's FreeType engine loads outlines at the sub-pixel
// offset that the glyph last rasterised in the same face left on the thread (every size of the face
// shares it). On the thread that draws the screens that is wherever its last new label lay, so the
// same picture's letters would come out a few levels apart from one time to the next. Every vector
// picture is therefore drawn on one thread that draws nothing else: no glyph is rasterised there,
// so its pictures' letters always lie where the picture puts them.

#include <functional>
#include <optional>
#include <utility>

namespace platform::graphics {

/// Runs `draw` on the vector pictures' thread and returns once it has run; what it throws comes
/// out here. On that thread itself, and while no Qt application object exists (before it is made,
/// once it went), `draw` runs right here. The thread is joined before the application object goes.
void runOnVectorThread(const std::function<void()>& draw);

/// What `draw` returns, drawn on the vector pictures' thread as `runOnVectorThread` does.
template <class Draw>
auto drawnOnVectorThread(Draw&& draw) -> decltype(draw()) {
  std::optional<decltype(draw())> result;
  runOnVectorThread([&] { result.emplace(draw()); });
  return std::move(*result);
}

} // namespace platform::graphics
