#pragma once

// Declarations of the graphics types, for headers that only pass them around.

namespace platform::graphics {

class Color;
class Font;
class Image;
struct EdgeInsets;
struct Point;
struct Rect;
struct Size;

} // namespace platform::graphics
