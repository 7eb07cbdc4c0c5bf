/*
 * Builds small screens from the toolkit's own views and checks what an assistive reader gets from
 * them: the tree of roles, names and values, the actions it can run, and the events it is told of.
 * Screens are laid out and read through the fixture's tree() and node(), and the expected result
 * is mostly written as an indented outline. Tests about events install a process-wide change
 * reader, whose events gather in one static list, so they clear that list just before the change
 * they measure. Scrolls, reloads and actions are followed by settle() before the outcome is read.
 * Tables take their rows from a data source local to the test and must be detached from it before
 * the test ends.
 */
#include "platform/ui/accessibility.h"

#include <algorithm>
#include <memory>
#include <string>

#include <QApplication>
#include <gtest/gtest.h>

#include "platform/graphics/image.h"
#include "platform/ui/accessible_view.h"
#include "platform/ui/backdrop_tap_gesture_recognizer.h"
#include "platform/ui/bar_button_item.h"
#include "platform/ui/button.h"
#include "platform/ui/image_view.h"
#include "platform/ui/input_accessory_bar.h"
#include "platform/ui/label.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/navigation_item.h"
#include "platform/ui/page_control.h"
#include "platform/ui/search_bar.h"
#include "platform/ui/segmented_control.h"
#include "platform/ui/slider.h"
#include "platform/ui/switch_control.h"
#include "platform/ui/table_view.h"
#include "platform/ui/table_view_cell.h"
#include "platform/ui/table_view_data_source.h"
#include "platform/ui/tap_gesture_recognizer.h"
#include "platform/ui/testing/accessibility_audit.h"
#include "platform/ui/testing/accessible_tree.h"
#include "platform/ui/testing/screen_test_fixture.h"
#include "platform/ui/text_field.h"
#include "platform/ui/text_view.h"

namespace platform::ui {
namespace {

using testing::AccessibleNode;
using testing::outline;
using testing::readAccessibleTree;

// The picture itself is a plain black fill, so the word is the one thing that tells two glyphs
// apart in an outline. An empty word stands for a picture that has nothing to say.
graphics::Image glyph(std::string_view word) {
  return graphics::Image::filled(graphics::Color::black()).withSpokenName(word);
}

// The label stays in the parent's tree; the returned reference is for callers that go on to change
// it, hide it or override its accessibility.
Label& addLabel(View& parent, std::string text, graphics::Rect frame) {
  auto& label = parent.add<Label>(frame);
  label.setText(std::move(text));
  return label;
}

// Rows "Row 0", "Row 1", … of one label each (or of another word), and of a second one when they
// have a kind.
class NumberedRows : public TableViewDataSource {
public:
  explicit NumberedRows(std::int64_t count, std::string kind = {}) : count_(count), kind_(std::move(kind)) {}
  std::int64_t numberOfRowsInSection(TableView&, std::int64_t) override { return count_; }
  // A dequeued cell may have shown another row before, so its labels are looked up by tag and made
  // only when absent. Without the tags each reuse would stack another label on the cell, and the
  // row's name would grow with old texts.
  TableViewCell* cellForRowAt(TableView& table, IndexPath indexPath) override {
    TableViewCell* cell = table.dequeueReusableCell("row", indexPath);
    auto* label = dynamic_cast<Label*>(cell->contentView()->viewWithTag(1));
    if (label == nullptr) {
      label = &cell->contentView()->add<Label>(graphics::Rect{16, 0, 200, 44});
      label->setTag(1);
    }
    // The text is set on each pass, for new and reused cells alike, so that a reused cell cannot
    // keep the name of the row it showed earlier. Row 3 with the default word and the kind "Beast"
    // shows "Row 3" and "Beast 3", which a reader hears as "Row 3, Beast 3".
    label->setText(word_ + " " + std::to_string(indexPath.row));
    if (!kind_.empty()) {
      auto* kind = dynamic_cast<Label*>(cell->contentView()->viewWithTag(2));
      if (kind == nullptr) {
        kind = &cell->contentView()->add<Label>(graphics::Rect{220, 0, 160, 44});
        kind->setTag(2);
      }
      kind->setText(kind_ + " " + std::to_string(indexPath.row));
    }
    return cell;
  }
  // The setters change only what the next cellForRowAt or row count returns. The table is not
  // told, so a test calls reloadData() after them.
  void setWord(std::string word) { word_ = std::move(word); }
  void setCount(std::int64_t count) { count_ = count; }
  void setKind(std::string kind) { kind_ = std::move(kind); }

private:
  std::int64_t count_;
  std::string kind_;
  std::string word_ = "Row";
};

// What a reader is told, while one reads; none of it while none does.
std::vector<std::pair<QAccessible::Event, QObject*>>& toldEvents() {
  // One list serves the whole process and outlives both the reader and the test that filled it,
  // hence the clear() before each measured step. The object pointers are not owned and may outlast
  // their objects; after a deletion they may be compared but not followed.
  static std::vector<std::pair<QAccessible::Event, QObject*>> events;
  return events;
}

// A reader on the bus: it reads each object it is told of, and that object's children, by their
// roles and names, as a reader's cache does.
class ScopedReader {
public:
  ScopedReader() {
    setAccessibleChangeReader([](QAccessibleEvent& event) {
      // Recorded before anything is looked up, so an event counts even when its object turns out
      // to have no accessible interface.
      toldEvents().emplace_back(event.type(), event.object());
      QAccessibleInterface* object = event.accessibleInterface();
      if (object == nullptr) return;
      (void)object->text(QAccessible::Name);
      // Asking for each child is deliberate: a list that made a cell for each of its rows when
      // questioned this way would show it in the cell counts of the tests below.
      for (int index = 0; index < object->childCount(); ++index)
        if (QAccessibleInterface* child = object->child(index)) (void)child->role();
    });
  }
  // Puts back an empty reader, the state in which nothing is told. There is one reader slot for
  // all, so two of these must not overlap: the first to end would silence the other. A copy would
  // do the same, which is why copying is deleted.
  ~ScopedReader() { setAccessibleChangeReader({}); }
  ScopedReader(const ScopedReader&) = delete;
  ScopedReader& operator=(const ScopedReader&) = delete;
};

// Adds to the screen fixture a root view to build on and two ways to read it: tree() for the whole
// window and node() for a single object by name.
class AccessibilityTest : public testing::ScreenTest {
protected:
  View& screen() { return *root().view(); }
  // Lays the screen out first, because names and visibility depend on frames: a caption is matched
  // to its field by position, and a table makes its cells from its bounds.
  std::vector<AccessibleNode> tree() {
    screen().layoutIfNeeded();
    return readAccessibleTree(window());
  }
  // Reads the tree afresh on each call and keeps it in nodes_, so the returned reference holds
  // until the next call of node() and no longer. A name that is not found fails the test without
  // stopping it and yields an empty node, so the caller's own check can still run.
  const AccessibleNode& node(const std::string& name) {
    nodes_ = tree();
    const AccessibleNode* found = testing::findNode(nodes_, name);
    if (found == nullptr) ADD_FAILURE() << "no object named \"" << name << "\" in\n" << outline(nodes_);
    static const AccessibleNode none;
    return found ? *found : none;
  }

private:
  // Holds the last reading alive for the reference that node() hands out.
  std::vector<AccessibleNode> nodes_;
};

// One screen holds a sample of each common control, and the outline pins role, name, value and
// reading order at once. What is missing from the outline matters as much as what is there: the
// header group, the thin rule, the wordless picture, the empty label and the hidden label must
// leave no line.
TEST_F(AccessibilityTest, ASmallScreenReadsAsItsTextsAndControlsWithWhatOnlyGroupsOrDecoratesLeftOut) {
  View& header = screen().add<View>(graphics::Rect{0, 0, 400, 100}); // groups, left out
  addLabel(header, "Welcome!", {10, 10, 200, 30});
  header.add<View>(graphics::Rect{0, 0, 400, 4}).setBackgroundColor(graphics::Color::white()); // a rule
  auto& close = header.add<Button>(graphics::Rect{350, 10, 40, 40});
  close.setImage(glyph("Close"));
  auto& create = screen().add<Button>(ButtonType::system, graphics::Rect{10, 120, 200, 44});
  create.setTitle("New Campaign");
  // With both a title and a picture the title wins: the outline has "New Campaign" and no "Add".
  create.setImage(glyph("Add"));
  screen().add<ImageView>(glyph("")).setFrame({10, 170, 20, 20}); // a picture that says nothing
  screen().add<ImageView>(glyph("Wizard")).setFrame({40, 170, 20, 20});
  auto& field = screen().add<TextField>(graphics::Rect{10, 200, 300, 44});
  field.setPlaceholder("Campaign name");
  field.setText("Tomb");
  View& form = screen().add<View>(graphics::Rect{320, 200, 300, 100}); // a question over its field
  addLabel(form, "What do the players call you?", {0, 0, 300, 30});
  // The field lies one view deeper than its question, so the two are not siblings; the name has to
  // be found by where they stand on screen, not by a shared parent.
  form.add<View>(graphics::Rect{0, 40, 300, 60}).add<TextField>(graphics::Rect{0, 0, 300, 44});
  screen().add<SwitchControl>(graphics::Rect{10, 250, 51, 31}).setOn(true);
  auto& slider = screen().add<Slider>(graphics::Rect{10, 290, 200, 30});
  slider.setValue(0.25);
  auto& pages = screen().add<PageControl>(graphics::Rect{10, 330, 200, 20});
  pages.setNumberOfPages(8);
  // The index counts from zero while a listener counts from one, so index 1 of 8 pages is read as
  // "2 of 8".
  pages.setCurrentPage(1);
  screen()
      .add<SegmentedControl>(std::vector<std::string>{"Spells", "Monsters"}, graphics::Rect{10, 360, 200, 30})
      .setSelectedSegmentIndex(1);
  View& section = screen().add<View>(graphics::Rect{220, 400, 200, 60}); // a cover over a card's section
  addLabel(section, "Armor Class", {0, 0, 200, 30});
  addLabel(section, "15", {0, 30, 200, 30});
  // The button has no title and spans both labels, so it takes their texts as its name, "Armor
  // Class, 15". The labels are still read on their own as well, unlike those of the tile below,
  // which are folded into the one button.
  section.add<Button>(section.bounds());
  View& tile = screen().add<View>(graphics::Rect{10, 400, 200, 60}); // taps: read as a button by its texts
  tile.addGestureRecognizer(std::make_shared<TapGestureRecognizer>([](GestureRecognizer&) {}));
  addLabel(tile, "Goblin", {0, 0, 200, 30});
  addLabel(tile, "Monster", {0, 30, 200, 30});
  auto& rowTitle = screen().add<Button>(graphics::Rect{10, 440, 100, 20}); // a view under it takes the tap
  rowTitle.setTitle("Shown only");
  // A button that takes no touches is nothing to press, so it is read as static text.
  rowTitle.setUserInteractionEnabled(false);
  View& row = screen().add<View>(graphics::Rect{120, 440, 100, 20});
  row.addGestureRecognizer(std::make_shared<TapGestureRecognizer>([](GestureRecognizer&) {}));
  auto& dimmedTitle = row.add<Button>(graphics::Rect{0, 0, 100, 20}); // a disabled title lets taps through
  dimmedTitle.setTitle("Row");
  // The row behind takes the tap, so the row is read as the one enabled push button and the
  // disabled title only lends it its name.
  dimmedTitle.setEnabled(false);
  addLabel(screen(), "", {10, 470, 100, 20});
  addLabel(screen(), "Not shown", {10, 500, 100, 20}).setHidden(true);

  EXPECT_EQ(outline(tree()), "static text \"Welcome!\"\n"
                             "push button \"Close\"\n"
                             "push button \"New Campaign\"\n"
                             "image \"Wizard\"\n"
                             "text \"Campaign name\" = Tomb\n"
                             "static text \"What do the players call you?\"\n"
                             "text \"What do the players call you?\"\n"
                             "check box \"\"\n"
                             "slider \"\" = 0.25\n"
                             "slider \"Page\" = 2 of 8\n"
                             "page tab list \"Spells, Monsters\" = Monsters\n"
                             "  page tab \"Spells\"\n"
                             "  page tab \"Monsters\"\n"
                             "static text \"Armor Class\"\n"
                             "static text \"15\"\n"
                             "push button \"Armor Class, 15\"\n"
                             "push button \"Goblin, Monster\"\n"
                             "static text \"Shown only\"\n"
                             "push button \"Row\"\n");
  // The switch is the first object in the outline with an empty name, so asking for "" finds it.
  EXPECT_TRUE(node("").state.checked);
  EXPECT_EQ(node("Campaign name").description, "Campaign name");
  EXPECT_TRUE(node("Campaign name").state.editable);
}

// Each case stands in a column of its own, so that no caption of one lies above another's input.
TEST_F(AccessibilityTest, AnInputWithoutAPlaceholderIsNamedByTheCaptionItsLayoutShows) {
  // The builders are plain function pointers, so their lambdas can capture nothing and must work
  // only on the column they are given. The name is what the column's one input should read as.
  struct Case {
    const char* what;
    void (*build)(View& column);
    const char* name;
  };
  const Case cases[]{
      {"a form's question far above, its field deep in a pane",
       [](View& column) {
         addLabel(column, "What is the name of your new monster?", {0, 10, 190, 20});
         View& pane = column.add<View>(graphics::Rect{0, 150, 190, 200});
         // In the column's own coordinates the field starts at 150 + 50 + 20 = 220, while its
         // question ends at 30. Neither the gap of 190 nor the two nested views may keep them
         // apart.
         pane.add<View>(graphics::Rect{0, 50, 190, 100}).add<TextField>(graphics::Rect{10, 20, 170, 44});
       },
       "What is the name of your new monster?"},
      {"the label beside it before the heading above",
       [](View& column) {
         addLabel(column, "Armor Class", {0, 10, 190, 20});
         // "Base" shares the field's top edge at 100 and ends at 60, just left of the field's
         // start at 70; that beats "Armor Class", which stands above.
         addLabel(column, "Base", {0, 100, 60, 30});
         column.add<TextField>(graphics::Rect{70, 100, 120, 30});
       },
       "Base"},
      {"the nearest of the labels above",
       [](View& column) {
         addLabel(column, "Name", {0, 10, 190, 20});
         // This label ends at 80 and the input starts at 100, a gap of 20, against a gap of 70
         // from "Name", which ends at 30.
         addLabel(column, "What do the players call you?", {0, 60, 190, 20});
         column.add<TextView>(graphics::Rect{0, 100, 190, 60});
       },
       "What do the players call you?"},
      {"no button's title above, no label below or after it",
       [](View& column) {
         column.add<Button>(graphics::Rect{0, 10, 190, 30}).setTitle("Start from...");
         // "After" starts at 130, right of the field's end at 120, and "Below" starts at 200,
         // under its end at 130. Neither may name the field, nor may the button's title above, so
         // the name stays empty.
         addLabel(column, "After", {130, 100, 60, 30});
         addLabel(column, "Below", {0, 200, 190, 30});
         column.add<TextField>(graphics::Rect{0, 100, 120, 30});
       },
       ""},
      {"a search bar's field by its role",
       [](View& column) {
         addLabel(column, "Notes", {0, 10, 190, 20});
         // The caption above is passed over here: the field inside the bar is read as "Search",
         // not "Notes".
         column.add<SearchBar>(graphics::Rect{0, 100, 190, 56});
       },
       "Search"},
  };
  double left = 0;
  for (const Case& c : cases) {
    View& column = screen().add<View>(graphics::Rect{left, 0, 190, 400});
    c.build(column);
    // Columns are 190 wide and start 200 apart, at 0, 200, 400, 600 and 800, which leaves a gap of
    // 10 between neighbours.
    left += 200;
  }
  const std::vector<AccessibleNode> nodes = tree();
  std::vector<std::string> names;
  for (const AccessibleNode& read : nodes)
    if (read.role == QAccessible::EditableText) names.push_back(read.name);
  // Names are matched to cases by position, so the counts must agree before the loop runs. A
  // builder that makes a second input, or one that is not read, stops the test here with the
  // outline.
  ASSERT_EQ(names.size(), std::size(cases)) << outline(nodes);
  for (std::size_t index = 0; index < names.size(); ++index)
    EXPECT_EQ(names[index], cases[index].name) << cases[index].what;
}

// Covers how a name is cleaned and joined: pictographs beside words are dropped, a row's parts are
// joined with commas, and a spoken name stands in for a title that is only a glyph.
TEST_F(AccessibilityTest, NamesReadAsAListenerHearsThemWithoutTheGlyphsThatOnlyDress) {
  screen()
      .add<Button>(graphics::Rect{10, 10, 200, 40})
      .setTitle("\U0001F4DA Campaign");                               // a pictograph beside words
  View& alert = screen().add<View>(graphics::Rect{10, 60, 300, 200}); // a cover over the heading only
  addLabel(alert, "New", {0, 0, 300, 30});
  addLabel(alert, "What would you like to create?", {0, 30, 300, 30});
  // The cover is 60 high, just enough for the two labels of 30 each, so its name is made of both
  // and leaves out "Close", which starts at 100.
  alert.add<Button>(graphics::Rect{0, 0, 300, 60});
  alert.add<Button>(graphics::Rect{0, 100, 300, 40}).setTitle("Close");
  auto& row = screen().add<TableViewCell>();
  row.setFrame({10, 300, 300, 44});
  // A picture that leads the row is left out of its name, while the one between two texts is kept
  // because it says what the 7 means. The row therefore reads "Goblin, Hit points, 7", without
  // "Library".
  row.contentView()->add<ImageView>(glyph("Library")).setFrame({0, 0, 44, 44}); // a tile's picture
  addLabel(*row.contentView(), "Goblin", {50, 0, 100, 44});
  row.contentView()->add<ImageView>(glyph("Hit points")).setFrame({160, 0, 44, 44}); // labels a value
  addLabel(*row.contentView(), "7", {210, 0, 40, 44});
  auto& bar = screen().add<InputAccessoryBar>(graphics::Rect{10, 360, 320, InputAccessoryBar::kHeight});
  std::vector<AccessoryBarItem> items;
  items.push_back(
      AccessoryBarItem::titled("\U0001F5D1", AccessoryBarItem::Style::plain, [] {}).setSpokenName("Clear"));
  bar.setItems(std::move(items));
  // The arrow comes with a variation selector, an invisible second character; both must go, along
  // with the space, to leave "Import".
  screen().add<Button>(graphics::Rect{10, 420, 200, 40}).setTitle("\u2935\uFE0F Import"); // an arrow
  auto& bubbled = screen().add<TableViewCell>(); // a bubble's picture before the row's title
  bubbled.setFrame({10, 470, 300, 44});
  auto& bubble = bubbled.contentView()->add<Button>(graphics::Rect{0, 0, 44, 44});
  bubble.setTitle("\U0001F4EB");
  bubble.setUserInteractionEnabled(false);
  addLabel(*bubbled.contentView(), "Spells", {50, 0, 100, 44});
  // A lone dash would tell a listener nothing, so it is read as the word "None".
  addLabel(screen(), "-", {10, 520, 40, 30}); // a value left empty

  EXPECT_EQ(outline(tree()), "push button \"Campaign\"\n"
                             "static text \"New\"\n"
                             "static text \"What would you like to create?\"\n"
                             "push button \"New, What would you like to create?\"\n"
                             "push button \"Close\"\n"
                             "list item \"Goblin, Hit points, 7\"\n"
                             "push button \"Clear\"\n"
                             "push button \"Import\"\n"
                             "list item \"Spells\"\n"
                             "static text \"None\"\n");
}

// The focus is told to a reader as the object of the widget that took it (Qt's own editor inside an
// input): it reads the field's name and its value, as the input itself does.
TEST_F(AccessibilityTest, AnInputThatTakesTheFocusIsToldByItsNameAndItsValue) {
  addLabel(screen(), "Name", {10, 10, 80, 30});
  auto& field = screen().add<TextField>(graphics::Rect{100, 10, 200, 30}); // named by its caption
  auto& notes = screen().add<TextView>(graphics::Rect{10, 60, 300, 100});
  // The placeholder comes before the caption: "Name" also stands above this input, yet it is read
  // as "During notes".
  notes.setPlaceholder("During notes");
  screen().layoutIfNeeded();
  setAccessibleChangeReader([](QAccessibleEvent&) {}); // a reader reads
  // Asks about the widget that really holds the focus, which may be an inner editor and not the
  // TextField or TextView itself. With no focus, or no interface for it, the answer is "nothing",
  // which matches no expected entry.
  const auto focused = [] {
    QAccessibleInterface* told = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
    return told == nullptr ? std::string("nothing")
                           : told->text(QAccessible::Name).toStdString() + " = " +
                                 told->text(QAccessible::Value).toStdString();
  };
  std::vector<std::string> heard;
  tap(field);
  heard.push_back(focused());
  type("Brin");
  tap(notes);
  heard.push_back(focused());
  // Coming back to the field shows that the typed text is reported as its value, and that leaving
  // and returning does not change its name.
  tap(field);
  heard.push_back(focused());
  setAccessibleChangeReader({});
  EXPECT_EQ(heard, (std::vector<std::string>{"Name = ", "During notes = ", "Name = Brin"}));
}

// Four kinds of override: a label replaces the word of a picture, a label on a plain view turns it
// into one object in place of its texts, a trait changes the role but keeps the text, and hidden
// removes a view with all it holds.
TEST_F(AccessibilityTest, AScreensOverrideNamesHidesAndGivesTraitsWhereTheClassCannotKnow) {
  auto& dice = screen().add<Button>(graphics::Rect{10, 10, 40, 40});
  dice.setImage(glyph("Dice"));
  setAccessibility(dice, {.label = "Roll a d20"});
  View& stat = screen().add<View>(graphics::Rect{10, 60, 80, 80});
  addLabel(stat, "15", {0, 0, 80, 40});
  addLabel(stat, "+2", {0, 40, 80, 40});
  // Without the override the two labels would be read separately as "15" and "+2"; with it they
  // vanish from the outline behind the single named object.
  setAccessibility(stat, {.label = "Strength 15, modifier +2", .value = "15"});
  auto& heading = addLabel(screen(), "Spells", {10, 150, 100, 30});
  setAccessibility(heading, {.traits = static_cast<AccessibleTraits>(AccessibleTrait::header)});
  View& confetti = screen().add<View>(graphics::Rect{0, 0, 400, 400});
  addLabel(confetti, "✦", {0, 0, 20, 20});
  // The hidden view lies over the whole group of controls, so the outline also shows that hiding
  // it does not hide what is beneath it.
  setAccessibility(confetti, {.hidden = true});

  EXPECT_EQ(outline(tree()), "push button \"Roll a d20\"\n"
                             "static text \"Strength 15, modifier +2\" = 15\n"
                             "heading \"Spells\"\n");
}

// Runs each action by object name and checks the effect on the control itself. The cases share the
// counters and the controls' state, so their order is part of the test.
TEST_F(AccessibilityTest, ActionsDoWhatATapDoesThroughTheTapsOwnPath) {
  int presses = 0, tileTaps = 0, changes = 0;
  auto& button = screen().add<Button>(graphics::Rect{10, 10, 100, 44});
  button.setTitle("Roll");
  button.addTarget(this, ControlEvent::touchUpInside, [&](Control&) { ++presses; });
  auto& disabled = screen().add<Button>(graphics::Rect{120, 10, 100, 44});
  disabled.setTitle("Later");
  disabled.setEnabled(false);
  // Counts into the same variable as the enabled button, so a press that got through to the
  // disabled one would make it 2 and fail the "Later" case.
  disabled.addTarget(this, ControlEvent::touchUpInside, [&](Control&) { ++presses; });
  auto& toggle = screen().add<SwitchControl>(graphics::Rect{10, 60, 51, 31});
  setAccessibility(toggle, {.label = "Concentration"});
  toggle.addTarget(this, ControlEvent::valueChanged, [&](Control&) { ++changes; });
  auto& slider = screen().add<Slider>(graphics::Rect{10, 100, 300, 30});
  setAccessibility(slider, {.label = "Volume"});
  slider.setValue(0.5);
  auto& pages = screen().add<PageControl>(graphics::Rect{10, 140, 200, 20});
  pages.setNumberOfPages(3);
  View& tile = screen().add<View>(graphics::Rect{10, 170, 200, 60});
  tile.addGestureRecognizer(std::make_shared<TapGestureRecognizer>([&](GestureRecognizer& tap) {
    // A recognizer may call back for more than one state; counting only the ended one makes a tap
    // count once.
    if (tap.state() == GestureRecognizer::State::ended) ++tileTaps;
  }));
  addLabel(tile, "Goblin", {0, 0, 200, 60});
  auto& kinds = screen().add<SegmentedControl>(std::vector<std::string>{"Spells", "Monsters"},
                                               graphics::Rect{10, 240, 200, 30});
  // Selected before the target is added, so this step cannot count as a change.
  kinds.setSelectedSegmentIndex(1);
  kinds.addTarget(this, ControlEvent::valueChanged, [&](Control&) { ++changes; });

  struct Case {
    const char* name;
    QString action;
    std::function<bool()> done;
  };
  // Checks build on the cases before them: the slider goes from 0.5 to above 0.55 and back below
  // it, the page from 0 to 1 and back, and changes reaches 1 with the switch and 2 with the
  // segment. Moving or inserting a case means recounting those after it.
  const Case cases[] = {
      {"Roll", QAccessibleActionInterface::pressAction(), [&] { return presses == 1; }},
      {"Later", QAccessibleActionInterface::pressAction(), [&] { return presses == 1; }},
      {"Concentration", QAccessibleActionInterface::toggleAction(),
       [&] { return toggle.isOn() && changes == 1; }},
      {"Volume", QAccessibleActionInterface::increaseAction(), [&] { return slider.value() > 0.55; }},
      {"Volume", QAccessibleActionInterface::decreaseAction(), [&] { return slider.value() < 0.55; }},
      {"Page", QAccessibleActionInterface::increaseAction(), [&] { return pages.currentPage() == 1; }},
      {"Page", QAccessibleActionInterface::decreaseAction(), [&] { return pages.currentPage() == 0; }},
      {"Goblin", QAccessibleActionInterface::pressAction(), [&] { return tileTaps == 1; }},
      {"Spells", QAccessibleActionInterface::pressAction(),
       [&] { return kinds.selectedSegmentIndex() == 0 && changes == 2; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.action.toStdString());
    // The node is looked up anew for each case, so the action goes to the object as it is after
    // the previous one, not to a stale reading.
    testing::doAccessibleAction(node(c.name), c.action);
    settle();
    EXPECT_TRUE(c.done());
  }
  EXPECT_TRUE(node("Later").state.disabled);
  EXPECT_TRUE(node("Roll").actions.contains(QAccessibleActionInterface::pressAction()));
}

// Tries both ways an alert can be built, with the card inside its backdrop and with the card
// beside it. In both the reader gets one dialog and nothing of the button underneath.
TEST_F(AccessibilityTest, WhileAnAlertIsOnViewNothingUnderItIsRead) {
  auto& under = screen().add<Button>(graphics::Rect{10, 10, 100, 44});
  under.setTitle("Delete all");
  View& backdrop = screen().add<View>(screen().bounds());
  backdrop.addGestureRecognizer(std::make_shared<BackdropTapGestureRecognizer>([](GestureRecognizer&) {}));
  View& card = backdrop.add<View>(graphics::Rect{100, 100, 300, 200});
  // Added before the title on purpose: the dialog must take its name from the first text, not from
  // the first object that has a name.
  card.add<Button>(graphics::Rect{260, 10, 30, 30}).setImage(glyph("Close")); // before its title
  addLabel(card, "Delete the campaign?", {10, 10, 240, 30});
  card.add<Button>(graphics::Rect{10, 150, 100, 40}).setTitle("Delete");

  EXPECT_EQ(outline(tree()), "dialog \"Delete the campaign?\"\n"
                             "  push button \"Close\"\n"
                             "  static text \"Delete the campaign?\"\n"
                             "  push button \"Delete\"\n");
  EXPECT_TRUE(node("Delete the campaign?").state.modal);
  // Hiding the backdrop ends the alert, and the button under it must come back. It also clears the
  // way for the second alert, which is built on the same screen.
  backdrop.setHidden(true);
  EXPECT_EQ(outline(tree()), "push button \"Delete all\"\n");

  // An alert whose dimmed backdrop lies beside its card is read whole, its backdrop left out.
  View& alert = screen().add<View>(screen().bounds());
  alert.add<View>(screen().bounds())
      .addGestureRecognizer(std::make_shared<BackdropTapGestureRecognizer>([](GestureRecognizer&) {}));
  addLabel(alert.add<View>(graphics::Rect{100, 100, 300, 200}), "Leave combat?", {10, 10, 280, 30});
  EXPECT_EQ(outline(tree()), "dialog \"Leave combat?\"\n"
                             "  static text \"Leave combat?\"\n");
}

TEST_F(AccessibilityTest, AListReadsItsRowsByTheirTextsAndMakesOnlyThoseOnView) {
  // So many rows that making a cell for each would be unmistakable in the counts below. The list
  // is 220 high and a row 44, so exactly five fit: rows 0 to 4.
  NumberedRows rows(100'000);
  auto& table = screen().add<TableView>(graphics::Rect{0, 0, 400, 220});
  table.setRowHeight(44);
  table.setDataSource(&rows);
  const std::vector<AccessibleNode> nodes = tree();
  ASSERT_FALSE(nodes.empty());
  EXPECT_EQ(nodes.front().role, QAccessible::List);
  std::vector<std::string> items;
  for (const AccessibleNode& read : nodes)
    if (read.role == QAccessible::ListItem) items.push_back(read.name);
  EXPECT_EQ(items, (std::vector<std::string>{"Row 0", "Row 1", "Row 2", "Row 3", "Row 4"}));
  // The rows are what takes the taps, each read by its name; the list itself is no control.
  EXPECT_EQ(testing::auditAccessibility(window()), std::vector<std::string>{});

  // Scrolled and reloaded while a reader reads each change, only the rows on view are ever made.
  ScopedReader reader;
  // The reader must have read the list once before the scroll, so that the changes that follow
  // concern objects it already knows.
  tree();
  drag(table, {200, 200}, {200, 20});
  settle();
  table.reloadData();
  settle();
  std::size_t cells = 0;
  for (const View* subview : table.subviews())
    cells += dynamic_cast<const TableViewCell*>(subview) != nullptr ? 1 : 0;
  // Five rows fill the list when aligned, and a sixth shows when the offset falls between rows.
  // The count runs over all subviews, so cells kept there without being shown count too.
  EXPECT_LE(cells, 6U) << "a row is 44 high in a list 220 high";
  std::size_t itemsRead = 0;
  for (const AccessibleNode& read : tree())
    itemsRead += read.role == QAccessible::ListItem ? 1 : 0;
  EXPECT_EQ(itemsRead, table.visibleCells().size());
  // The table lives on in the fixture's screen after this function returns, but rows is a local
  // and does not, so the table must let go of it first.
  table.setDataSource(nullptr);
}

// A list searched at each keystroke, reloaded with fewer rows, then more, while a reader reads: it
// reads the rows on view after each reload, by their new texts, and no row of the reload before.
TEST_F(AccessibilityTest, AListReloadedWithFewerRowsThenMoreReadsOnlyTheRowsOnView) {
  NumberedRows rows(100'000);
  auto& table = screen().add<TableView>(graphics::Rect{0, 0, 400, 220});
  table.setRowHeight(44);
  table.setDataSource(&rows);
  ScopedReader reader;
  tree();
  // Starts at the far end, so the rows on view have indices near 99,999 when the count drops to 3.
  // Objects kept for those old indices would then point past the end of the list.
  table.setContentOffset(table.maximumContentOffset());
  settle();
  struct Reload {
    const char* word;
    std::int64_t count;
    double scrolledTo; // after the reload
    std::vector<std::string> read;
  };
  // The counts go down, up and down again. In the second step an offset of 44 * 1000 puts row 1000
  // at the top, and 220 of height shows five rows, up to 1004; in the others the list is shorter
  // than its frame and is read whole.
  const std::vector<Reload> reloads = {
      {"Dragon", 3, 0, {"Dragon 0", "Dragon 1", "Dragon 2"}},
      {"Drake", 50'000, 44 * 1000, {"Drake 1000", "Drake 1001", "Drake 1002", "Drake 1003", "Drake 1004"}},
      {"Dryad", 1, 0, {"Dryad 0"}},
  };
  for (const Reload& reload : reloads) {
    SCOPED_TRACE(reload.word);
    rows.setWord(reload.word);
    rows.setCount(reload.count);
    table.reloadData();
    // Set after the reload, so that the offset is applied to the new number of rows and not to the
    // old one.
    table.setContentOffset({0, reload.scrolledTo});
    settle();
    std::vector<std::string> items;
    for (const AccessibleNode& read : tree())
      if (read.role == QAccessible::ListItem) items.push_back(read.name);
    std::ranges::sort(items); // which rows are read, whatever order the pool gave their cells
    EXPECT_EQ(items, reload.read);
    // Checks the table's own view of itself against the reading, so that no cell of the previous
    // reload stays visible beside the new rows.
    EXPECT_EQ(table.visibleCells().size(), reload.read.size());
  }
  table.setDataSource(nullptr);
}

TEST_F(AccessibilityTest, ANavigationBarIsAToolBarWithItsTitleAsAHeadingAndItsItemsAsButtons) {
  auto campaigns = std::make_shared<ViewController>();
  campaigns->navigationItem().setTitle("Campaigns");
  int adds = 0;
  // The right item is set before the left one, yet the outline expects "Edit" before "Add": the
  // reading follows the bar's layout, not the order of these calls.
  campaigns->navigationItem().setRightBarButtonItem(std::make_shared<BarButtonItem>(
      glyph("Add"), BarButtonItem::Style::plain, [&](BarButtonItem&) { ++adds; }));
  campaigns->navigationItem().setLeftBarButtonItem(
      std::make_shared<BarButtonItem>("Edit", BarButtonItem::Style::plain, [](BarButtonItem&) {}));
  present(std::make_shared<NavigationController>(campaigns));

  const std::string shown = outline(tree());
  // Only the bar's part of the outline is looked for, so other objects in the window do not
  // matter. The two-space indent is part of the match and proves that the heading and the buttons
  // are children of the tool bar.
  EXPECT_NE(shown.find("tool bar \"Campaigns\"\n"
                       "  heading \"Campaigns\"\n"
                       "  push button \"Edit\"\n"
                       "  push button \"Add\"\n"),
            std::string::npos)
      << shown;
  testing::doAccessibleAction(node("Add"), QAccessibleActionInterface::pressAction());
  settle();
  EXPECT_EQ(adds, 1);
}

TEST_F(AccessibilityTest, AReaderIsToldOfEachChangeOfWhatItReadsAsItHappensAndNothingIsMadeWhileNoneReads) {
  auto& round = addLabel(screen(), "Round 1", {10, 10, 200, 30});
  auto& concentration = screen().add<SwitchControl>(graphics::Rect{10, 50, 51, 31});
  auto& volume = screen().add<Slider>(graphics::Rect{10, 90, 200, 30});
  auto& unread = addLabel(screen(), "", {10, 130, 200, 30}); // shows nothing: not read
  View& alert = screen().add<View>(screen().bounds());       // an alert over its backdrop, to come
  alert.addGestureRecognizer(std::make_shared<BackdropTapGestureRecognizer>([](GestureRecognizer&) {}));
  addLabel(alert.add<View>(graphics::Rect{100, 100, 300, 200}), "Leave combat?", {10, 10, 280, 30});
  alert.setHidden(true);
  settle();
  toldEvents().clear();
  round.setText("Round 2");
  // With no reader installed a change of text must leave no trace, which is the second half of
  // what this test claims.
  EXPECT_TRUE(toldEvents().empty());

  ScopedReader reader;
  // Objects must have been read once before a change to them is told as a change. The label left
  // empty above is not in this reading, which is why it later arrives as created and not as
  // renamed.
  tree(); // read as a reader reads a window that opens
  round.setText("Round 3");
  tap(concentration);
  volume.setValue(0.5);
  // Never read, so its text is not told: it joins the window's children, told as made.
  unread.setText("Initiative");
  // The quick switches are not merged: two shows, one hide and the removal give four events in the
  // order they happen.
  alert.setHidden(false);
  alert.setHidden(true);
  alert.setHidden(false);
  alert.removeFromSuperview();
  settle();
  // The order is checked too. The formerly empty label comes last although its text was set before
  // the alert was first shown: creation is told later, while the other changes are told as they
  // happen.
  const std::vector<std::pair<QAccessible::Event, QObject*>> expected{
      {QAccessible::NameChanged, &round},   {QAccessible::StateChanged, &concentration},
      {QAccessible::ValueChanged, &volume}, {QAccessible::ObjectShow, &alert},
      {QAccessible::ObjectHide, &alert},    {QAccessible::ObjectShow, &alert},
      {QAccessible::ObjectHide, &alert},    {QAccessible::ObjectCreated, &unread}};
  EXPECT_EQ(toldEvents(), expected);
  // Once removed from its superview the alert has no parent to delete it, so the test does. This
  // waits until after the comparison, which uses its address.
  delete &alert;
}

TEST_F(AccessibilityTest, AListsReloadIsToldOnceARowOnViewNotOnceAText) {
  NumberedRows rows(4'707, "Beast");
  auto& table = screen().add<TableView>(graphics::Rect{0, 0, 400, 220});
  table.setRowHeight(44);
  table.setDataSource(&rows);
  ScopedReader reader;
  tree();
  settle();
  // Drops what the first build of the list told, so that only the reload is measured.
  toldEvents().clear();

  // Both texts of every row change: each row on view is told once, by the name it reads now.
  rows.setWord("Dwarf");
  rows.setKind("Humanoid");
  table.reloadData();
  // Runs pending work but not the frame, so an event here would mean rows were told too early,
  // perhaps with one text changed and the other still old. The settle() that follows brings the
  // frame and the events.
  runUntilIdle();
  EXPECT_TRUE(toldEvents().empty()) << "read before the frame that shows the rows";
  settle();
  std::vector<std::pair<QAccessible::Event, QObject*>> expected;
  // Five rows with two changed texts each must give five events, not ten, each on the cell and in
  // row order from 0 to 4.
  for (std::int64_t row = 0; row < 5; ++row)
    expected.emplace_back(QAccessible::NameChanged, table.cellForRow({.section = 0, .row = row}));
  EXPECT_EQ(toldEvents(), expected);
  std::vector<std::string> items;
  for (const AccessibleNode& read : tree())
    if (read.role == QAccessible::ListItem) items.push_back(read.name);
  EXPECT_EQ(items,
            (std::vector<std::string>{"Dwarf 0, Humanoid 0", "Dwarf 1, Humanoid 1", "Dwarf 2, Humanoid 2",
                                      "Dwarf 3, Humanoid 3", "Dwarf 4, Humanoid 4"}));

  // Scrolled, each row that comes is told as a row, renamed or new to the reader, never a text.
  toldEvents().clear();
  // The drag of 140 moves the list by about three rows of 44, enough to bring in rows the reader
  // has not met. Which of them reuse a cell is left open, so both a rename and a creation are
  // accepted.
  drag(table, {200, 200}, {200, 60});
  settle();
  EXPECT_FALSE(toldEvents().empty());
  for (const auto& [type, object] : toldEvents())
    EXPECT_TRUE((type == QAccessible::NameChanged || type == QAccessible::ObjectCreated) &&
                dynamic_cast<TableViewCell*>(object) != nullptr)
        << "told " << type << " of " << object->metaObject()->className();
  table.setDataSource(nullptr);
}

// A list reloaded and closed before the frame that would tell its rows: nothing of it is told.
TEST_F(AccessibilityTest, AListClosedBeforeItsRowsAreToldIsToldOfNothing) {
  NumberedRows rows(50, "Beast");
  // Kept as a pointer because the test deletes the table itself while the screen lives on.
  auto* table = &screen().add<TableView>(graphics::Rect{0, 0, 400, 220});
  table->setRowHeight(44);
  table->setDataSource(&rows);
  ScopedReader reader;
  tree();
  settle();
  toldEvents().clear();

  rows.setWord("Dwarf");
  table->reloadData();
  // Addresses are gathered after the reload and before the deletion, while the cells can still be
  // asked for. Later they are only compared, never followed, since the objects are gone by then.
  std::vector<const QObject*> gone{table};
  for (std::int64_t row = 0; row < 5; ++row)
    gone.push_back(table->cellForRow({.section = 0, .row = row}));
  table->setDataSource(nullptr);
  // Deleted with the reload's events still waiting for their frame; settle() then runs that frame,
  // where a leftover entry for a dead cell would surface.
  delete table;
  settle();
  // Events about other objects are allowed; only the table and its five cells must not appear.
  for (const auto& [type, object] : toldEvents())
    EXPECT_EQ(std::ranges::find(gone, object), gone.end()) << "told " << type << " of a closed list";
}

// Each view is one case for the audit, and the exact list also proves the silence on the two that
// should pass: the tile, named by its label, and the button that ends at x = -160, outside the
// window.
TEST_F(AccessibilityTest, TheAuditNamesEachControlAReaderCannotNameAndEachCodeWordOrGlyphsOnlyName) {
  screen().add<Button>(graphics::Rect{10, 10, 40, 40}).setImage(glyph("")); // a glyph without its word
  screen().add<Button>(graphics::Rect{60, 10, 40, 40}).setTitle("btnAdd");
  screen().add<Button>(graphics::Rect{110, 10, 40, 40}).setTitle("\uE001");
  screen().add<Button>(graphics::Rect{160, 10, 40, 40}).setTitle("\U0001F4EB"); // only glyphs
  screen().add<Button>(graphics::Rect{210, 10, 40, 40}).setTitle("+");
  View& spot = screen().add<View>(graphics::Rect{10, 60, 100, 100}); // a tap with nothing to read
  spot.addGestureRecognizer(std::make_shared<TapGestureRecognizer>([](GestureRecognizer&) {}));
  auto& cell = screen().add<View>(graphics::Rect{10, 200, 200, 60}); // a tile, read by its text
  cell.addGestureRecognizer(std::make_shared<TapGestureRecognizer>([](GestureRecognizer&) {}));
  addLabel(cell, "Goblin", {0, 0, 200, 60});
  auto& offscreen = screen().add<Button>(graphics::Rect{-200, 10, 40, 40}); // not on the window
  offscreen.setImage(glyph(""));

  // The result is compared in order. Doubtful names come first, in the order the buttons were
  // added, and the controls without a name follow, although the wordless button was added before
  // all others.
  EXPECT_EQ(
      testing::auditAccessibility(window()),
      (std::vector<std::string>{"named by a code word: platform::ui::Button \"btnAdd\"",
                                "named by a code word: platform::ui::Button \"\uE001\"",
                                "named by glyphs only: platform::ui::Button \"\U0001F4EB\"",
                                "named by glyphs only: platform::ui::Button \"+\"",
                                "a control read by no name: platform::ui::Button in platform::ui::View",
                                "a control read by no name: platform::ui::View in platform::ui::View"}));
}

} // namespace
} // namespace platform::ui
