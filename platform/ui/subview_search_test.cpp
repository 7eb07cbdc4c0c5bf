#include "platform/ui/subview_search.h"

#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/text_field.h"

namespace platform::ui {
namespace {

// root: a label "a", a container (a label "b", a button), a button; searches go depth first.
class SubviewSearchTest : public ::testing::Test {
protected:
  SubviewSearchTest()
      : a(root.add<Label>()), container(root.add<View>()), b(container.add<Label>()),
        inner(container.add<Button>()), outer(root.add<Button>()) {
    a.setText("a");
    b.setText("b");
  }

  View root;
  Label& a;
  View& container;
  Label& b;
  Button& inner;
  Button& outer;
};

TEST_F(SubviewSearchTest, SubviewsOfAClassAreTheDirectOnesOnly) {
  EXPECT_EQ(subviewsOf<Label>(root), std::vector<Label*>{&a});
  EXPECT_EQ(subviewsOf<Button>(root), std::vector<Button*>{&outer});
  EXPECT_EQ(subviewsOf<View>(container), (std::vector<View*>{&b, &inner}));
  EXPECT_TRUE(subviewsOf<TextField>(root).empty());
}

TEST_F(SubviewSearchTest, FindSubviewGoesDepthFirstBelowTheRoot) {
  EXPECT_EQ(findSubview<View>(root), &a) << "the root itself is not searched";
  EXPECT_EQ(findSubview<Button>(root), &inner) << "the container's subtree comes before later siblings";
  EXPECT_EQ(findSubview<Label>(root, [](const Label& label) { return label.text() == "b"; }), &b);
  EXPECT_EQ(findSubview<Label>(root, [](const Label& label) { return label.text() == "c"; }), nullptr);
  EXPECT_EQ(findSubview<TextField>(root), nullptr);
}

} // namespace
} // namespace platform::ui
