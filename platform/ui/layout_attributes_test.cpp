/*
 * Checks that frame, center and size follow from one another, and that copying and comparing
 * through the base class respect a field that a subclass adds.
 */
#include "platform/ui/layout_attributes.h"

#include <gtest/gtest.h>

namespace platform::ui {
namespace {

using graphics::Point;
using graphics::Rect;

// A layout's own attributes with one more field, as a wheel layout's anchor point.
class AnchoredAttributes : public LayoutAttributes {
public:
  using LayoutAttributes::LayoutAttributes;
  std::shared_ptr<LayoutAttributes> copy() const override {
    return std::shared_ptr<LayoutAttributes>(new AnchoredAttributes(*this));
  }
  bool isEqual(const LayoutAttributes& other) const override {
    // The base comparison has to come first: it is false for another dynamic type, and the cast is
    // then never evaluated.
    return LayoutAttributes::isEqual(other) && static_cast<const AnchoredAttributes&>(other).anchor == anchor;
  }
  Point anchor{0.5, 0.5};
};

TEST(LayoutAttributesTest, FrameIsCenterAndSize) {
  LayoutAttributes attributes({0, 3});
  attributes.setFrame(Rect(10, 20, 40, 60));
  // 10 + 40 / 2 = 30 and 20 + 60 / 2 = 50.
  EXPECT_EQ(attributes.center(), (Point{30, 50}));
  EXPECT_EQ(attributes.bounds(), Rect(0, 0, 40, 60));
  attributes.setCenter({100, 100});
  // Moving the center keeps the size: 100 - 40 / 2 = 80 and 100 - 60 / 2 = 70.
  EXPECT_EQ(attributes.frame(), Rect(80, 70, 40, 60));
  EXPECT_EQ(attributes.indexPath(), (IndexPath{0, 3}));
}

TEST(LayoutAttributesTest, CopyKeepsTheSubclassAndItsFields) {
  AnchoredAttributes original({1, 2});
  original.setFrame(Rect(0, 0, 10, 10));
  original.setZIndex(7);
  original.setTransform(QTransform().rotate(30));
  original.anchor = {0.5, 3.0};

  const std::shared_ptr<LayoutAttributes> copy = original.copy();
  // The cast would give null if the base class had made the copy, since that would drop `anchor`.
  auto* anchored = dynamic_cast<AnchoredAttributes*>(copy.get());
  ASSERT_NE(anchored, nullptr);
  EXPECT_EQ(anchored->anchor, (Point{0.5, 3.0}));
  EXPECT_TRUE(copy->isEqual(original));

  anchored->anchor = {0.5, 0.5};
  EXPECT_FALSE(copy->isEqual(original)) << "the copy is independent";
  // Given the same values as `original` in the base fields, so that only the type can make the two
  // unequal.
  LayoutAttributes plain({1, 2});
  plain.setFrame(Rect(0, 0, 10, 10));
  plain.setZIndex(7);
  plain.setTransform(QTransform().rotate(30));
  EXPECT_FALSE(plain.isEqual(original)) << "different types are never equal";
}

} // namespace
} // namespace platform::ui
