#include "platform/ui/testing/view_finder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/text_field.h"
#include "platform/ui/text_view.h"

namespace platform::ui::input {
namespace {

struct Screen {
  View root{graphics::Rect(0, 0, 300, 400)};
  View* card = new View(graphics::Rect(0, 0, 300, 200));
  Label* title = new Label;
  Button* save = new Button(ButtonType::system);
  TextField* name = new TextField;
  TextView* notes = new TextView;
  Label* repeated = new Label;

  Screen() {
    root.addSubview(card);
    for (View* view : std::initializer_list<View*>{title, save, name, notes})
      card->addSubview(view);
    root.addSubview(repeated);
    title->setText("Campaigns");
    save->setTitle("Save");
    name->setText("Strahd");
    notes->setText("Castle Ravenloft");
    repeated->setText("Campaigns");
    card->setTag(7);
    name->setTag(7);
    notes->setTag(9);
  }
};

TEST(ViewFinder, ReadsTheTextEachKindOfViewShows) {
  Screen screen;
  struct Case {
    const View* view;
    std::optional<std::string> text;
  };
  const std::vector<Case> cases{
      {screen.title, "Campaigns"},        {screen.save, "Save"},       {screen.name, "Strahd"},
      {screen.notes, "Castle Ravenloft"}, {screen.card, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(textOf(*c.view), c.text) << c.text.value_or("(none)");
}

TEST(ViewFinder, FindsViewsByTextDepthFirst) {
  Screen screen;
  EXPECT_EQ(findViewWithText(screen.root, "Campaigns"), screen.title);
  EXPECT_EQ(findViewsWithText(screen.root, "Campaigns"), (std::vector<View*>{screen.title, screen.repeated}));
  EXPECT_EQ(findViewWithText(screen.root, "Save"), screen.save); // the button before its title label
  EXPECT_EQ(findViewWithText(screen.root, "Strahd"), screen.name);
  EXPECT_EQ(findViewWithText(screen.root, "campaigns"), nullptr); // exact text only
  EXPECT_EQ(findViewWithText(*screen.card, "Nowhere"), nullptr);
}

TEST(ViewFinder, FindsViewsByTagAndKind) {
  Screen screen;
  EXPECT_EQ(findViewWithTag(screen.root, 7), screen.card);
  EXPECT_EQ(findViewWithTag<TextField>(screen.root, 7), screen.name);
  EXPECT_EQ(findViewWithTag<TextView>(screen.root, 9), screen.notes);
  EXPECT_EQ(findViewWithTag<Label>(screen.root, 9), nullptr);
  EXPECT_EQ(findViewWithTag(screen.root, 42), nullptr);
}

} // namespace
} // namespace platform::ui::input
