#include "platform/ui/shape_layer.h"

#include <memory>

#include <QImage>
#include <gtest/gtest.h>

#include "platform/ui/gradient_layer.h"
#include "platform/ui/layer.h"
#include "platform/ui/testing/snapshot.h"
#include "platform/ui/view.h"

namespace platform::ui {
namespace {

using graphics::Color;
using graphics::Rect;

// A white 100 × 100 view with a shape layer over its top-left quarter.
class ShapeLayerTest : public ::testing::Test {
protected:
  ShapeLayerTest() {
    view.setBackgroundColor(Color::white());
    shape->setFrame(Rect(10, 10, 40, 40));
    QPainterPath square;
    square.addRect(0, 0, 20, 20);
    shape->setPath(square);
    view.layer().addSublayer(shape);
  }
  QColor at(int x, int y) { return view.renderedImage().pixelColor(x, y); }

  View view{Rect(0, 0, 100, 100)};
  std::shared_ptr<ShapeLayer> shape = std::make_shared<ShapeLayer>();
};

TEST_F(ShapeLayerTest, APathIsFilledBlackByDefaultInsideTheLayersFrame) {
  EXPECT_EQ(at(20, 20), QColor(Qt::black));
  EXPECT_EQ(at(35, 35), QColor(Qt::white)); // the path ends 20 points into the frame
  EXPECT_EQ(at(5, 5), QColor(Qt::white));

  shape->setFillColor(std::nullopt);
  shape->setStrokeColor(Color(0, 0, 1));
  shape->setLineWidth(2);
  EXPECT_EQ(at(20, 20), QColor(Qt::white)) << "changes repaint";
  EXPECT_EQ(at(10, 20), QColor(Qt::blue));
  input::saveSnapshot(view, "shape-layer-stroke");
}

TEST_F(ShapeLayerTest, TheShadowFollowsThePathMovedByTheOffset) {
  shape->setShadowOpacity(1);
  shape->setShadowRadius(0);
  shape->setShadowOffset({10, 10});
  EXPECT_EQ(at(35, 35), QColor(Qt::black)) << "under the moved silhouette";
  EXPECT_EQ(at(45, 45), QColor(Qt::white));

  shape->setShadowRadius(3);
  const QColor soft = at(41, 41); // just past the silhouette's edge
  EXPECT_LT(soft.red(), 255);
  EXPECT_GT(soft.red(), 0);

  // An empty path casts nothing.
  shape->setPath({});
  EXPECT_EQ(at(35, 35), QColor(Qt::white));
  EXPECT_EQ(at(20, 20), QColor(Qt::white));
}

TEST_F(ShapeLayerTest, RemovingShapeLayersLeavesTheOthersInOrder) {
  auto gradient = std::make_shared<GradientLayer>();
  auto second = std::make_shared<ShapeLayer>();
  view.layer().insertSublayer(gradient, 0);
  view.layer().addSublayer(second);
  view.layer().removeSublayers<ShapeLayer>();
  EXPECT_EQ(view.layer().sublayers(), (std::vector<std::shared_ptr<Sublayer>>{gradient}));
  EXPECT_EQ(shape->superlayer(), nullptr);
  EXPECT_EQ(second->superlayer(), nullptr);

  // A layout pass that clears and adds one shape at the back holds exactly one, however often it runs.
  for (int pass = 0; pass < 3; ++pass) {
    view.layer().removeSublayers<ShapeLayer>();
    view.layer().insertSublayer(std::make_shared<ShapeLayer>(), 0);
  }
  ASSERT_EQ(view.layer().sublayers().size(), 2u);
  EXPECT_EQ(view.layer().sublayers().back(), gradient);
}

} // namespace
} // namespace platform::ui
