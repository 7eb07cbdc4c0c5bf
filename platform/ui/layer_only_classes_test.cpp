/*
 * Renders a 20 by 20 canvas holding one child and reads a pixel near its middle, once for a plain
 * Button with only a red background and once for a subclass whose `draw` fills red, so both the
 * layer and the overridden drawing must reach the image.
 */
#include "platform/ui/layer_only_classes.h"

#include <functional>
#include <vector>

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "platform/ui/button.h"

namespace platform::ui {
namespace {

constexpr QRgb kRed = 0xffff0000;

// A button of its own that draws: a subclass of a class that draws nothing still draws.
class MarkedButton : public Button {
protected:
  void draw(QPainter& painter, const graphics::Rect& rect) override { painter.fillRect(rect.toQt(), kRed); }
};

TEST(LayerOnlyClassesTest, AViewOfSuchAClassStillShowsItsLayerAndASubclassItsDrawing) {
  struct Case {
    const char* name;
    std::function<View&(View& canvas)> make;
  };
  const std::vector<Case> cases{
      {"a button's background",
       [](View& canvas) -> View& {
         auto& button = canvas.add<Button>(graphics::Rect(0, 0, 20, 20));
         button.setBackgroundColor(graphics::Color::fromRgb255(255, 0, 0));
         return button;
       }},
      {"a subclass's own drawing", [](View& canvas) -> View& { return canvas.add<MarkedButton>(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    View canvas({0, 0, 20, 20});
    // The frame is set here because MarkedButton is added without one; pixel (10, 10) then lies
    // well inside either child.
    c.make(canvas).setFrame({0, 0, 20, 20});
    EXPECT_EQ(canvas.renderedImage().pixel(10, 10), kRed);
  }
}

} // namespace
} // namespace platform::ui
