#include "framework/ui/vl_add_cell.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/foundation/user_defaults.h"
#include "platform/ui/appearance.h"
#include "platform/ui/gradient_layer.h"

namespace quorin {
namespace {

using platform::graphics::Color;

std::vector<std::shared_ptr<platform::ui::GradientLayer>> cellGradients(platform::ui::View& view) {
  std::vector<std::shared_ptr<platform::ui::GradientLayer>> found;
  for (const auto& sublayer : view.layer().sublayers())
    if (auto gradient = std::dynamic_pointer_cast<platform::ui::GradientLayer>(sublayer))
      found.push_back(gradient);
  return found;
}

TEST(VLAddCell, TheAddFaceFollowsTheAppearanceAtEachLayoutWithOneGradient) {
  platform::foundation::ScopedUserDefaults defaults;
  auto cell = VLAddCell::nib().instantiateAs<VLAddCell>();
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->selectionStyle(), platform::ui::TableViewCell::SelectionStyle::none);
  cell->setFrame({{0, 0}, {320, 68}});
  cell->layoutIfNeeded();
  VLAddCellView& face = *cell->view;
  const double height = face.frame().height();
  EXPECT_DOUBLE_EQ(height, 60);
  EXPECT_DOUBLE_EQ(face.charBackground->layer().cornerRadius(), height / 6);
  EXPECT_DOUBLE_EQ(face.shadowBackground->layer().cornerRadius(), (height + 5) / 6);
  EXPECT_DOUBLE_EQ(face.shadowBackground->layer().shadowOpacity(), 0.2);

  const Color slate(0.20784313725490197, 0.2549019607843137, 0.2784313725490196);
  struct Case {
    platform::ui::InterfaceStyle style;
    Color left;
    Color right;
  };
  const std::vector<Case> cases{
      {platform::ui::InterfaceStyle::dark, slate.lightened(30), slate.lightened(60)},
      {platform::ui::InterfaceStyle::light, Color(0.8862745098039215, 0.8862745098039215, 0.8862745098039215),
       Color(0.7647058823529411, 0.7647058823529411, 0.7647058823529411)},
  };
  for (const Case& c : cases) {
    platform::ui::ScopedInterfaceStyle style(c.style);
    face.setNeedsLayout();
    face.layoutIfNeeded();
    const auto layers = cellGradients(*face.charBackground);
    ASSERT_EQ(layers.size(), 1U);
    // The gradient lists its right-hand colour first.
    EXPECT_EQ(layers.front()->colors(), (std::vector<Color>{c.right, c.left}));
    EXPECT_EQ(layers.front()->frame().size, face.bounds().size);
  }
}

} // namespace
} // namespace quorin
