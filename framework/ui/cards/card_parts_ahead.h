#pragma once

// What the first card after a launch would otherwise set up on the gesture that opens it: the faces
// of its texts and their glyphs, the icons of its rows and badges, its views and the memory of the
// picture it fades in with, set up after the launch instead.

#include <vector>

#include "platform/graphics/font.h"

namespace quorin {

/// From a later turn of the main queue on, one part a turn: loads the faces a card's views set
/// their texts in and `styleFonts` (the program's styles of a card's running text), and decodes
/// the icons of the cards' rows and of every card action; then the alert the first
/// card is shown in, and one a turn when the main queue is idle, the shadows its shown views cast;
/// at a `devicePixelRatio` of 1, a slice a turn when the main queue is idle, the pixels of the
/// picture the card fades in with; last, a slice a turn when the main queue is idle, the glyphs of
/// those faces' printable ASCII, rendered at `devicePixelRatio`.
void setUpCardPartsAhead(std::vector<platform::graphics::Font> styleFonts, double devicePixelRatio);

} // namespace quorin
