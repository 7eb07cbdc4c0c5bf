/*
 * Shows both forms of the book picker on the root screen and checks their rows, starting marks and
 * answers. The completions count calls in `answers` and keep the last value in `picked` or
 * `pickedOne`, so a test can tell "answered with nothing" from "not answered". Because a picker
 * destroys itself when it closes, `alert` is a QPointer whose null state shows the closing.
 */
#include "app/ui/content_alerts/vl_search_source_book_alert.h"

#include "app/ui/content_alerts/testing/search_alert_test.h"

#include <QPointer>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace velmora {
namespace {

using platform::graphics::Color;
using quorin::DnDBooks;
using Books = std::vector<DnDBooks>;
using States = quorin::VLSearchAlert::States;

class SourceBookAlertTest : public testing::SearchAlertTest {
protected:
  // The returned reference is valid while the picker is open; after a closing action use `alert`,
  // which becomes null.
  VLSearchSourceBookAlert& show(std::unique_ptr<VLSearchSourceBookAlert> made) {
    VLSearchSourceBookAlert& shown = quorin::VLSearchAlert::present(std::move(made), &root());
    alert = &shown;
    settle();
    return shown;
  }

  VLSearchSourceBookAlert& openMany(std::optional<Books> selected) {
    return show(VLSearchSourceBookAlert::make(selected, [this](std::optional<Books> books) {
      ++answers;
      picked = books;
    }));
  }

  VLSearchSourceBookAlert& openOne(std::optional<DnDBooks> selected) {
    return show(VLSearchSourceBookAlert::make(selected, [this](std::optional<DnDBooks> book) {
      ++answers;
      pickedOne = book;
    }));
  }

  // The position among the books, or the list's size if the book is missing. In the single form
  // the row is one further down, because row 0 stands for no book.
  static std::int64_t rowOf(DnDBooks book) {
    const Books& all = DnDBooks::constants::all();
    return std::find(all.begin(), all.end(), book) - all.begin();
  }

  QPointer<VLSearchSourceBookAlert> alert;
  int answers = 0;
  std::optional<Books> picked;
  std::optional<DnDBooks> pickedOne;
};

TEST_F(SourceBookAlertTest, ManyBooksStartOnAndComeBackInTheBooksOrder) {
  const DnDBooks first = DnDBooks::constants::all()[3];
  const DnDBooks later = DnDBooks::constants::all()[40];
  const DnDBooks added = DnDBooks::constants::all()[10];
  // The books go in as 40 then 3, and row 10 is tapped later. The answer is still 3, 10, 40, so
  // neither selection order nor tap order matters.
  VLSearchSourceBookAlert& shown = openMany(Books{later, first});
  EXPECT_TRUE(shows("Published Books"));
  ASSERT_EQ(shown.all.size(), DnDBooks::constants::all().size());
  EXPECT_EQ(shown.all[3], first.proper());
  EXPECT_EQ(shown.shorts, std::vector<std::string>(shown.all.size(), "\U0001F4DA"));
  EXPECT_EQ(shown.colors, std::vector<Color>(shown.all.size(), Color::fromRgb255(241, 90, 37)));
  EXPECT_EQ(shown.alertColor, Color::fromRgb255(241, 90, 37));
  EXPECT_TRUE(shown.canSelectMultiple());
  States expected(shown.all.size(), false);
  expected[3] = expected[40] = true;
  EXPECT_EQ(shown.getStates(), expected);
  snapshot("many");

  tapRow(*alert, 10);
  press(*shown.view->confirm);
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(picked, (Books{first, added, later}));
  EXPECT_TRUE(alert.isNull());
}

TEST_F(SourceBookAlertTest, ManyBooksConfirmedAtOnceGiveNoneAndCancelLeavesTheCallerAlone) {
  openMany(std::nullopt);
  press(*alert->view->confirm);
  EXPECT_EQ(answers, 1);
  // The completion did run and gave an empty list, not an empty optional.
  EXPECT_EQ(picked, Books{});
  EXPECT_TRUE(alert.isNull());

  openMany(Books{DnDBooks::constants::all()[5]});
  // The mark set here is thrown away by the cancel: the count stays at the 1 left by the first
  // picker.
  tapRow(*alert, 6);
  press(*alert->view->cancel);
  EXPECT_EQ(answers, 1);
  EXPECT_TRUE(alert.isNull());
}

TEST_F(SourceBookAlertTest, OneBookStartsOnItsRowOrOnNoBookAndHandsBackTheTappedOne) {
  const DnDBooks current = DnDBooks::constants::all()[20];
  const DnDBooks other = DnDBooks::constants::all()[0];
  // The current book has index 20, so it starts on row 21, and the other one, at index 0, is
  // tapped on row 1. Row 0 expects no book, whether or not a book was selected before.
  const struct {
    std::optional<DnDBooks> selected;
    std::int64_t startsOn;
    std::int64_t tapped;
    std::optional<DnDBooks> expected;
  } cases[] = {
      {std::nullopt, 0, 0, std::nullopt},
      {std::nullopt, 0, rowOf(other) + 1, other},
      {current, rowOf(current) + 1, 0, std::nullopt},
      {current, rowOf(current) + 1, rowOf(other) + 1, other},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tapped);
    answers = 0;
    // No case expects `current`, so a completion that failed to write would leave a value that
    // doesn't match, even where no book is expected.
    pickedOne = current;
    VLSearchSourceBookAlert& shown = openOne(c.selected);
    ASSERT_EQ(shown.all.size(), DnDBooks::constants::all().size() + 1);
    EXPECT_EQ(shown.all.front(), "Not a published D&D Book");
    EXPECT_FALSE(shown.canSelectMultiple());
    EXPECT_FALSE(shown.canChangeState);
    States expected(shown.all.size(), false);
    expected[static_cast<std::size_t>(c.startsOn)] = true;
    EXPECT_EQ(shown.getStates(), expected);
    // For row 21 this depends on the factory having scrolled to the current choice.
    EXPECT_TRUE(shows(shown.all[static_cast<std::size_t>(c.startsOn)])) << "the current choice is in view";
    if (c.selected) snapshot("one");
    tapRow(*alert, c.tapped);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(pickedOne, c.expected);
    EXPECT_TRUE(alert.isNull());
  }
}

} // namespace
} // namespace velmora
