// A small flow written the way screens are written: a navigation controller over a table with a
// search field, a segue with a typed sender to a form, a sheet over the form. The screens use no
// `new` and no casts: subviews come from `add`, cells from `dequeue`, scenes and segues from
// identifiers declared once with their classes, the destination and the sender from the segue's
// typed accessors.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <gtest/gtest.h>

#include "platform/foundation/text.h"
#include "platform/ui/animator.h"
#include "platform/ui/bundle.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/navigation_bar.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/search_bar.h"
#include "platform/ui/segue.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/table_view.h"
#include "platform/ui/testing/snapshot.h"
#include "platform/ui/testing/touch_helpers.h"
#include "platform/ui/testing/typing.h"
#include "platform/ui/testing/view_finder.h"
#include "platform/ui/text_field.h"
#include "platform/ui/window.h"

namespace platform::ui {
namespace {

class MonsterCell : public TableViewCell {
public:
  explicit MonsterCell(std::string reuseIdentifier)
      : TableViewCell(std::move(reuseIdentifier)),
        name(contentView()->add<Label>(graphics::Rect{16, 0, 280, 44})) {}
  Label& name;
};

class MonsterFormController : public ViewController {
public:
  void viewDidLoad() override {
    View& root = *view();
    root.setBackgroundColor(graphics::Color::white());
    caption = &root.add<Label>();
    caption->setText("Name");
    field = &root.add<TextField>();
    field->setBorderStyle(TextField::BorderStyle::roundedRect);
    field->setText(monster);
    caption->setTranslatesAutoresizingMaskIntoConstraints(false);
    field->setTranslatesAutoresizingMaskIntoConstraints(false);
    LayoutConstraint::activate({
        caption->leadingAnchor().constraintEqualTo(root.layoutMarginsGuide().leadingAnchor()),
        field->leadingAnchor().constraintEqualTo(caption->trailingAnchor(), 8),
        field->trailingAnchor().constraintEqualTo(root.layoutMarginsGuide().trailingAnchor()),
        caption->topAnchor().constraintEqualTo(root.topAnchor(), 20),
        field->centerYAnchor().constraintEqualTo(caption->centerYAnchor()),
    });
  }

  std::string monster;
  Label* caption = nullptr;
  TextField* field = nullptr;
};

class MonsterListController;
constexpr SceneId<NavigationController> sampleMainScene{"main"};
constexpr SceneId<MonsterListController> sampleListScene{"list"};
constexpr SceneId<MonsterFormController> formScene{"form"};
constexpr SceneId<ViewController> sampleSheetScene{"sheet"};
constexpr SegueId<MonsterFormController, std::string> toForm{"toForm"};
constexpr SegueId<ViewController> sampleToSheet{"sampleToSheet"};

class MonsterListController : public ViewController,
                              private TableViewDataSource,
                              private TableViewDelegate,
                              private SearchBarDelegate {
public:
  static constexpr const char* cellIdentifier = "monster";

  void viewDidLoad() override {
    setTitle("Monsters");
    table = &view()->add<TableView>(view()->bounds());
    table->registerClass<MonsterCell>(cellIdentifier);
    table->setDataSource(this);
    table->setDelegate(this);
    auto header = std::make_unique<Label>(graphics::Rect{0, 0, 0, 30});
    count = header.get();
    table->setTableHeaderView(std::move(header));
    navigationItem().setSearchBar(std::make_unique<SearchBar>());
    navigationItem().searchBar()->setDelegate(this);
    filter("");
  }
  void viewWillTransition(graphics::Size size) override { table->setFrame({{}, size}); }

  void prepare(Segue& segue, const std::any& /*sender*/) override {
    if (segue.is(toForm))
      segue.destinationAs<MonsterFormController>().monster = segue.senderAs<std::string>();
  }

  TableView* table = nullptr;
  Label* count = nullptr;
  std::vector<std::string> shown;

private:
  void filter(const std::string& text) {
    const std::vector<std::string> all{"Owlbear", "Gelatinous Cube", "Mimic"};
    shown.clear();
    std::ranges::copy_if(all, std::back_inserter(shown), [&text](const std::string& name) {
      return foundation::lowercased(name).find(foundation::lowercased(text)) != std::string::npos;
    });
    count->setText(std::to_string(shown.size()) + " of " + std::to_string(all.size()));
    table->reloadData();
  }

  std::int64_t numberOfRowsInSection(TableView&, std::int64_t) override {
    return static_cast<std::int64_t>(shown.size());
  }
  TableViewCell* cellForRowAt(TableView& tableView, IndexPath indexPath) override {
    MonsterCell& cell = tableView.dequeue<MonsterCell>(cellIdentifier, indexPath);
    cell.name.setText(shown[static_cast<std::size_t>(indexPath.row)]);
    return &cell;
  }
  void didSelectRowAt(TableView&, IndexPath indexPath) override {
    performSegue(toForm, shown[static_cast<std::size_t>(indexPath.row)]);
  }
  void textDidChange(SearchBar&, const std::string& searchText) override { filter(searchText); }
};

class SampleScreenTest : public ::testing::Test {
protected:
  void SetUp() override {
    Bundle& bundle = Bundle::registerBundle("test.sample.screen");
    storyboard = &bundle.addStoryboard(std::make_unique<Storyboard>("Sample"));
    storyboard->addScene(sampleListScene, [this] {
      auto list = std::make_shared<MonsterListController>();
      this->list = list.get();
      return list;
    });
    storyboard->addScene(formScene, [this] {
      auto form = std::make_shared<MonsterFormController>();
      this->form = form.get();
      return form;
    });
    storyboard->addScene(sampleSheetScene, [] { return std::make_shared<ViewController>(); });
    storyboard->addNavigationScene(sampleMainScene, sampleListScene, "main");
    storyboard->setInitialScene(sampleMainScene);
    storyboard->addSegue(SegueDefinition::show(sampleListScene, toForm, formScene));
    storyboard->addSegue(SegueDefinition::presentModally(formScene, sampleToSheet, sampleSheetScene));

    window.setRootViewController(storyboard->instantiateInitialViewController());
    window.makeKeyAndVisible();
    QApplication::processEvents();
    window.layoutIfNeeded();
  }
  void TearDown() override { window.nativeWindow().hide(); }

  SearchBar& searchBar() { return *list->navigationItem().searchBar(); }

  TestClock clock;
  Storyboard* storyboard = nullptr;
  MonsterListController* list = nullptr;
  MonsterFormController* form = nullptr;
  Window window{graphics::Size{600, 500}};
};

TEST_F(SampleScreenTest, SearchNarrowsTheRowsAndTheSearchFieldSitsUnderTheBar) {
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(window.rootViewController()->restorationIdentifier(), "main");
  EXPECT_EQ(searchBar().convertRect(searchBar().bounds(), nullptr),
            graphics::Rect(0, NavigationBar::height, 600, SearchBar::defaultHeight));
  EXPECT_EQ(list->view()->frame().minY(), NavigationBar::height + SearchBar::defaultHeight);
  EXPECT_EQ(list->table->numberOfRowsInSection(0), 3);
  EXPECT_EQ(list->table->rectForRow({0, 0}).minY(), 30); // under the table's header view

  input::tap(*searchBar().searchTextField());
  ASSERT_TRUE(input::type("ow"));
  EXPECT_EQ(list->shown, std::vector<std::string>{"Owlbear"});
  EXPECT_EQ(list->table->numberOfRowsInSection(0), 1);
  EXPECT_NE(input::findViewWithText(*list->table, "Owlbear"), nullptr);
  EXPECT_EQ(list->count->text(), "1 of 3");
  EXPECT_TRUE(list->table->isConsistent());
}

TEST_F(SampleScreenTest, ASegueCarriesTheTypedSenderAndEndsTypingInTheScreenItCovers) {
  input::tap(*searchBar().searchTextField());
  ASSERT_TRUE(input::type("Mi"));
  ASSERT_TRUE(searchBar().searchTextField()->isEditing());

  input::tap(*list->table->cellForRow({0, 0}));
  clock.advance(1);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->field->text(), "Mimic");
  EXPECT_FALSE(searchBar().searchTextField()->isEditing());
  input::type("x");
  EXPECT_EQ(searchBar().text(), "Mi");

  // The label keeps its own width; the field beside it takes the rest of the row.
  window.layoutIfNeeded();
  EXPECT_EQ(form->caption->frame().width(), form->caption->intrinsicContentSize().width);
  EXPECT_EQ(form->field->frame().minX(), form->caption->frame().maxX() + 8);
  EXPECT_EQ(form->field->frame().maxX(), 600 - 8);
  input::saveSnapshot(window, "sample-screen-form");

  // A sheet over the form: what is typed no longer reaches the field under it.
  input::tap(*form->field);
  ASSERT_TRUE(input::type(" Lord"));
  form->performSegue(sampleToSheet);
  clock.advance(1);
  EXPECT_FALSE(form->field->isEditing());
  input::type("zz");
  EXPECT_EQ(form->field->text(), "Mimic Lord");
}

} // namespace
} // namespace platform::ui
