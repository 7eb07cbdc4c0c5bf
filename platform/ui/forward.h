#pragma once

// Declarations of the view layer's types, for headers that only pass them around.

namespace platform::ui {

class Animator;
class GestureRecognizer;
class GradientLayer;
class Layer;
class LayoutAnchor;
class LayoutConstraint;
class LongPressGestureRecognizer;
class PanGestureRecognizer;
class PinchGestureRecognizer;
class StackView;
class TapGestureRecognizer;
class TestClock;
class View;
struct Touch;

} // namespace platform::ui
