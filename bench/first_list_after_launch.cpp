// The first list benchmark's started program, over a data folder of its own (VELMORA_DATA_DIR):
//   first_list_after_launch seed <home-made objects>   fills the folder and launches once
//   first_list_after_launch letter|card|slide|slide-at-once|pop|memory   one launch, measured
// A launch is the program's own, as main.cpp launches it, and runs on the real event loop and the
// real clock: the home screen drawn, the main menu tapped, "📚 Compendium" tapped, the list's own
// delayed load waited for as the screen draws its frames, then the search field tapped. What the
// list does after its rows show (its search texts, what its first letter draws) is waited for and
// how long after the rows first showed it was done is printed ("ready_after_shown_ms"), so that a
// wait no finger could meet is not hidden, and how long after the tap on "📚 Compendium"
// ("ready_after_tap_ms"), which work done before the rows show counts in too; then a short pause, as
// a finger takes.
// letter: "d" typed, searched, shown and drawn as the screen draws it (what changed, into the
// window's backing store): "drawn_ms" on the wall clock, "drawn_cpu_ms" of the main thread. Then in
// the same process a plain Qt list of the same names (a list view over a sorted filter), made and
// drawn, and "d" typed into its filter and drawn ("plain_ms", "plain_cpu_ms").
// card: "d" typed as above, then the first monster row it shows tapped (a stat block is the fullest
// card; the first row if none shows): its card built and presented ("presented_ms", main thread),
// then the event loop left to draw its frames on the real clock until one shows the card (on screen,
// not wholly transparent): "first_frame_ms" from the tap to the end of that frame, in one figure.
// The rest of its entrance (the card sliding in as it fades in, the backdrop darkening), half a
// second on the real clock, each turn that drew something timed: "slowest_frame_ms" the dearest,
// "entrance_frame_ms" their mean, "entrance_frames" how many; and what a screen at the window's screen's
// refresh rate ("refresh_ms") showed of the frames from the first on, at the worst placing of its
// refreshes ("entrance_refreshes_twice", "entrance_frames_unshown"), the mean over every placing
// ("entrance_refreshes_twice_anywhere", "entrance_frames_unshown_anywhere") and the best placing
// ("entrance_refreshes_twice_best_placed", "entrance_frames_unshown_best_placed"), and
// "entrance_frames_per_second", as bench/shown_frames.h tells them.
// slide: "📚 Compendium" tapped and the list left to slide in on the real clock as its data arrives,
// each frame that drew something timed: "slide_gap_ms" the longest wait between the ends of two
// frames, from the first frame after the tap to the end of the slide, "slide_frames" how many, and
// what a screen at the window's screen's refresh rate showed of them, as for a card
// ("slide_refreshes_twice" and the others); "rows_after_tap_ms" when the rows first showed, after the
// tap's own turn. As soon as the list can be tapped (slid in, its rows shown, its loader gone:
// "tappable_after_tap_ms"), the search field tapped and, after the pause of the quickest finger, "d"
// typed, searched, shown and drawn: "letter_ms" on the wall clock, "letter_cpu_ms" of the main
// thread, "letter_rows" the rows it found.
// slide-at-once: the same, with "d" typed one frame after the tap on the search field, sooner than
// any finger: what the list still had to make for its search is made for that letter.
// pop: the compendium opened as for letter, its search field left alone, then its back button tapped and
// the list left to slide out on the real clock, each frame that drew something timed: "pop_gap_ms" the
// longest wait between the ends of two frames, from the first frame after the tap to the frame that
// ends the slide, "pop_frames" how many, "pop_refreshes_twice" and the others as for the slide;
// then the event loop turned without sleeping until the list is let go and the main queue has
// nothing of it left: "freed_after_pop_ms" from the end of the slide, and "after_pop_turn_ms" the
// longest turn meanwhile, what a tap then would wait for.
// The loop waits for events as the program's own loop does, so that the program's other threads have
// the processor while the main thread has nothing to do; from the pause before a card's row is tapped
// to the end of its entrance it turns without sleeping, so that no wake-up from sleep falls into the
// card's figures.
// memory: "drago" typed a key at a time at a typist's pace, each letter searched and drawn
// ("search_rows" the rows it shows), then the first row it shows tapped and its card's entrance left
// to run on the real clock; the highest resident memory from the tap to the end of the entrance
// ("peak_during_entrance_MiB"); then, in the turn that ends the entrance, the process's memory, as the
// kernel counts it ("resident_MiB", its "anonymous_MiB" and "file_MiB" parts) and as
// the allocator does ("heap_in_use_MiB", and "heap_kept_free_MiB" freed but kept in its heaps), and
// the pixels that fades gave back or were made ready for and still keep ("fade_pixels_kept_MiB") and
// those kept for texts drawn before ("text_pixels_kept_MiB"); and
// the same a second later, the event loop waiting meanwhile, with "_a_second_later" in their names.
// memory-broad: the same with "d" typed, a search that shows half the store.
// letter-reader: "letter" with a screen reader reading from before the launch: the home screen read
// whole once it rests, as a reader reviews a window, and each change the views tell read as Qt's
// bridge reads it for a reader on the desktop's bus (the object's role, name, value and state, and
// its children's): "reader_events", "reader_objects".
// scroll: "d" typed as for letter, then the rows it found turned down by the mouse wheel 20 notches at
// a hand's pace, each drawn ("scroll_slowest_ms", "scroll_step_ms" their mean; "scroll_slowest_cpu_ms",
// "scroll_step_cpu_ms" the same in the main thread's processor time; "scroll_steps_waited", the notches
// whose step took over a millisecond of wall clock beyond that time: beside a busy program, the
// system's turn for it, which no work of the step made). scroll-focus: the
// same with Tab pressed until the keyboard's focus is on the list, its ring drawn, the search field
// reached from there by Ctrl+F, and Tab pressed again after the letter until the focus is back on the
// list before it is scrolled. In both the letter is typed 2 s after the list was ready and the wheel
// first turned 1.5 s after the letter, whatever the keys took meanwhile.
// A program of its own: each run is a first list after a launch, with nothing measured warm.

#include "app/compendium/list/custom_creator_table_vc.h"
#include "app/shell/app_delegate.h"
#include "app/shell/dnd_patch_notes.h"
#include "app/shell/main_table_vc.h"
#include "app/store/core_data_stack.h"
#include "app/storyboard/main_storyboard.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/settings/settings_key.h"
#include "bench/home_made_objects.h"
#include "bench/painted_frame.h"
#include "bench/plain_list.h"
#include "bench/resident_memory.h"
#include "bench/shown_frames.h"
#include "bench/thread_clock.h"
#include "framework/ui/cards/quorin_card_alert.h"
#include "framework/ui/cards/quorin_card_alert_view.h"
#include "platform/foundation/heap.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"
#include "platform/ui/accessible_view.h"
#include "platform/ui/animator.h"
#include "platform/ui/application.h"
#include "platform/ui/fade_picture_memory.h"
#include "platform/ui/frame_pacing.h"
#include "platform/ui/key_focus.h"
#include "platform/ui/navigation_bar.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/search_bar.h"
#include "platform/ui/state_restoration.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/table_view.h"
#include "platform/ui/testing/touch_helpers.h"
#include "platform/ui/testing/typing.h"
#include "platform/ui/testing/view_finder.h"
#include "platform/ui/text_field.h"
#include "platform/ui/text_picture.h"
#include "platform/ui/window.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QtTest/qtestkeyboard.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using namespace velmora;
using bench::threadCpuMillis;
using bench::wallMillis;
using platform::ui::View;

constexpr double kFrame = 1.0 / 60;
constexpr int kEntranceFrames = 30; // half a second: the entrance and the backdrop's fade are done
// What the quickest finger takes between two gestures; and the longest the program may take to
// show the list before the launch counts as failed.
constexpr int kFingerMillis = 300;
constexpr int kGiveUpMillis = 20000;
// A typist's pace between two keys; and how long the memory's second look waits after the first.
constexpr int kKeyMillis = 150;
constexpr int kSecondLookMillis = 1000;
// When the letter is typed after the list is ready, and the wheel first turned after the letter, the
// same with and without the keyboard's focus: the same letter draws a quarter slower 2 s after the
// list was ready than 0.6 s after (what it last touched has left the processor's caches meanwhile),
// and the Tabs that bring the focus to the list take 1.2 s. Both come after the longest of them.
constexpr int kLetterAfterReadyMillis = 2000;
constexpr int kScrollAfterLetterMillis = 1500;

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "first_list_after_launch: %s\n", what);
  std::exit(EXIT_FAILURE);
}

// How the event loop turns. `waiting`: as the program's own loop turns, waiting for events when none
// is pending (the main queue's idle work has its turn then, and the program's other threads the
// processor). `spinning`: without ever sleeping, the main queue's idle work run where the loop would
// wait, so that no wake-up from sleep falls into a figure of the main thread's own work.
enum class Turns : std::uint8_t { waiting, spinning };

// One turn of the event loop: its events, timers and the main queue's tasks, then a frame drawn if
// one is due, as the screen's refresh draws it.
void turnEventLoop(QWidget& window, Turns turns) {
  if (turns == Turns::waiting) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  } else {
    QCoreApplication::processEvents(QEventLoop::AllEvents, static_cast<int>(kFrame * 1000));
    (void)platform::services::MainQueue::main().runIdleTurn();
  }
  bench::paintNow(window);
}

// The event loop for `millis`, or until `done` holds.
bool runEventLoop(QWidget& window, int millis, const std::function<bool()>& done = {},
                  Turns turns = Turns::waiting) {
  QTimer end; // wakes the loop at the end should nothing else
  end.setSingleShot(true);
  end.setTimerType(Qt::PreciseTimer);
  end.start(millis);
  while (end.isActive()) {
    turnEventLoop(window, turns);
    if (done && done()) return true;
  }
  return !done;
}

// How many tasks wait on the main queue while the program rests, tasks that queue themselves again
// without end (the store file's watch, each second): the fewest seen over the turns of `millis`.
// The list's own work is done once no more than these wait.
std::size_t restingTaskCount = 0;

void countRestingTasks(QWidget& window, int millis) {
  restingTaskCount = std::numeric_limits<std::size_t>::max();
  (void)runEventLoop(window, millis, [] {
    restingTaskCount = std::min(restingTaskCount, platform::services::MainQueue::main().pendingCount());
    return false;
  });
}

// A finger on the view's centre.
void tapOn(platform::ui::Window& window, View& view) {
  window.layoutIfNeeded();
  platform::ui::input::tap(view);
}

View& shownText(platform::ui::Window& window, std::string_view text) {
  window.layoutIfNeeded();
  View* view = platform::ui::input::findVisibleViewWithText(window, text);
  if (view == nullptr) fail("a text to tap is not on screen");
  return *view;
}

// The refresh of the screen the window is on, in milliseconds, as the animations' frames are timed
// by it.
double refreshMillis(const QWidget& native) {
  const QScreen* screen = native.screen();
  const auto interval =
      platform::ui::FramePacing::refreshInterval(screen != nullptr ? screen->refreshRate() : 0);
  return std::chrono::duration<double, std::milli>(interval).count();
}

// What the screen showed of an animation's frames, ended at `ends`, as "<name>_refreshes_twice",
// "<name>_frames_unshown", the same with "_anywhere" and with "_best_placed" after them, and
// "<name>_frames_per_second".
void printShownFrames(const char* name, const std::vector<double>& ends, const QWidget& native) {
  const bench::ShownFrames shown = bench::shownFrames(ends, refreshMillis(native));
  std::printf("%s_refreshes_twice %d %s_frames_unshown %d %s_refreshes_twice_anywhere %.3f "
              "%s_frames_unshown_anywhere %.3f %s_refreshes_twice_best_placed %d "
              "%s_frames_unshown_best_placed %d %s_frames_per_second %.1f refresh_ms %.3f ",
              name, shown.refreshesTwice, name, shown.framesUnshown, name, shown.refreshesTwiceAnywhere, name,
              shown.framesUnshownAnywhere, name, shown.refreshesTwiceBestPlaced, name,
              shown.framesUnshownBestPlaced, name, shown.framesPerSecond, refreshMillis(native));
}

// The ends of the frames that drew something, on the wall clock, each timed as Qt ends its painting
// (not at the end of its turn, which may go on with work queued after the frame), as the real event
// loop draws them until `done` holds.
std::vector<double> framesUntil(QWidget& native, const std::function<bool()>& done) {
  bench::PaintedPixels painted;
  native.installEventFilter(&painted);
  std::vector<double> ends;
  double paintedBefore = 0;
  bench::FrameEnds frames(native, [&] {
    if (painted.pixels == std::exchange(paintedBefore, painted.pixels)) return;
    ends.push_back(wallMillis());
  });
  native.installEventFilter(&frames);
  QTimer giveUp;
  giveUp.setSingleShot(true);
  giveUp.start(kGiveUpMillis);
  while (!done()) {
    if (!giveUp.isActive()) fail("the list did not slide in");
    turnEventLoop(native, Turns::waiting);
  }
  native.removeEventFilter(&frames);
  native.removeEventFilter(&painted);
  return ends;
}

int seed(int homeMade) {
  bench::insertHomeMadeObjects(CoreDataStack::persistentContainer().viewContext(), homeMade);
  if (!CoreDataStack::saveContext()) fail("the store could not be saved");
  {
    AppDelegate delegate(mainStoryboard());
    platform::ui::Application application(delegate);
    if (!application.launch()) fail("the program did not launch");
    application.terminate();
  }
  // Later launches: the one-time data updates and the news are done.
  saveSetting(SettingsKey::patchCount, static_cast<std::int64_t>(DnDPatchNotes::allCases().size()));
  saveSetting(SettingsKey::isFirstOpen, false);
  return EXIT_SUCCESS;
}

// The home screen's menu tapped, then "📚 Compendium"; gives the navigation the list comes onto.
platform::ui::NavigationController& tapCompendium(platform::ui::Window& window, MainTableVC& home) {
  auto* navigation = home.navigationController();
  View* menu = navigation ? navigation->navigationBar().viewForItem(*home.menuButton) : nullptr;
  if (menu == nullptr) fail("the home screen shows no menu button");
  tapOn(window, *menu);
  runEventLoop(window.nativeWindow(), kFingerMillis);
  tapOn(window, shownText(window, "📚 Compendium"));
  return *navigation;
}

CustomCreatorTableVC* pushedList(platform::ui::NavigationController& navigation) {
  if (navigation.viewControllers().empty()) return nullptr;
  return dynamic_cast<CustomCreatorTableVC*>(navigation.viewControllers().back().get());
}

// The compendium opened from the home screen's menu, its rows shown and its own work after them
// done, then a finger's pause. Prints when that work was done after the rows first showed.
CustomCreatorTableVC& openCompendiumAndWait(platform::ui::Window& window, MainTableVC& home) {
  QWidget& native = window.nativeWindow();
  platform::ui::NavigationController& navigation = tapCompendium(window, home);
  const double tapped = wallMillis();
  CustomCreatorTableVC* list = nullptr;
  const auto rowsShown = [&] {
    list = pushedList(navigation);
    return list != nullptr && !list->allObjects.empty();
  };
  if (!runEventLoop(native, kGiveUpMillis, rowsShown)) fail("the compendium showed no rows");
  const double shown = wallMillis();
  const auto queueDone = [] {
    const platform::services::MainQueue& queue = platform::services::MainQueue::main();
    return queue.pendingCount() <= restingTaskCount && queue.pendingIdleCount() == 0;
  };
  // The search texts' worker may begin on a turn after the first wait for it: until it has ended, and
  // what waited for it has run, the list is not ready.
  for (auto prepared = list->searchTextsReadyAt();;) {
    runEventLoop(native, kGiveUpMillis, queueDone);
    const auto again = list->searchTextsReadyAt();
    if (again == prepared) break;
    prepared = again;
  }
  const double ready = wallMillis();
  std::printf("ready_after_shown_ms %.3f ready_after_tap_ms %.3f objects %zu ", ready - shown, ready - tapped,
              list->allObjects.size());
  runEventLoop(native, kFingerMillis);
  return *list;
}

// The same, then the search field tapped.
CustomCreatorTableVC& openCompendium(platform::ui::Window& window, MainTableVC& home) {
  CustomCreatorTableVC& list = openCompendiumAndWait(window, home);
  tapOn(window, *list.searchBar->searchTextField());
  runEventLoop(window.nativeWindow(), kFingerMillis);
  return list;
}

// The compendium opened and, after a finger's pause, left by its back button: prints the frames of
// its slide out, then how long the program took to let the list go, and its longest turn meanwhile.
void openAndGoBack(platform::ui::Window& window, MainTableVC& home) {
  QWidget& native = window.nativeWindow();
  CustomCreatorTableVC& shown = openCompendiumAndWait(window, home);
  platform::ui::NavigationController* navigation = shown.navigationController();
  View* back = navigation ? navigation->navigationBar().viewForItem(*shown.backButton) : nullptr;
  if (back == nullptr) fail("the list shows no back button");
  const std::weak_ptr<platform::ui::ViewController> list = shown.weak_from_this();
  tapOn(window, *back);
  const std::vector<double> frames = framesUntil(native, [&] {
    const std::shared_ptr<platform::ui::ViewController> alive = list.lock();
    return !alive || alive->appearanceState() == platform::ui::ViewController::AppearanceState::disappeared;
  });
  double longest = 0;
  for (std::size_t frame = 1; frame < frames.size(); ++frame)
    longest = std::max(longest, frames[frame] - frames[frame - 1]);
  const double popped = wallMillis();
  // Let go once nothing of it is left for the loop's turns: no idle task, nothing due within a frame.
  const platform::services::MainQueue& queue = platform::services::MainQueue::main();
  const auto letGo = [&] {
    const std::optional<double> next = queue.nextDueTime();
    return list.expired() && queue.pendingIdleCount() == 0 && (!next || *next > queue.now() + kFrame);
  };
  double longestTurn = 0;
  while (!letGo()) {
    if (wallMillis() - popped > kGiveUpMillis) fail("the list was not let go");
    const double turnStart = wallMillis();
    turnEventLoop(native, Turns::spinning);
    longestTurn = std::max(longestTurn, wallMillis() - turnStart);
  }
  std::printf("pop_gap_ms %.3f pop_frames %zu freed_after_pop_ms %.3f after_pop_turn_ms %.3f ", longest,
              frames.size(), wallMillis() - popped, longestTurn);
  printShownFrames("pop", frames, native);
}

// "d" typed and its frame drawn; gives the wall and main-thread milliseconds. The wall clock is read
// first (a braced list is read in order): reading the thread's processor clock makes the kernel account
// its turn, and a thread past its slice then hands the processor away, beside a busy program until a
// tick, which the wall figure must not count.
std::pair<double, double> typeFirstLetter(QWidget& native) {
  const double wallStart = wallMillis();
  const double cpuStart = threadCpuMillis();
  if (!platform::ui::input::type("d")) fail("the search field has no focus");
  bench::paintNow(native);
  return {wallMillis() - wallStart, threadCpuMillis() - cpuStart};
}

// The compendium opened from the home screen's menu and its slide drawn; as soon as the list can be
// tapped, the search field tapped, and `pauseMillis` later "d" typed. Prints the slide's frames and
// the letter.
void slideAndType(platform::ui::Window& window, MainTableVC& home, int pauseMillis) {
  QWidget& native = window.nativeWindow();
  platform::ui::NavigationController& navigation = tapCompendium(window, home);
  const double tapped = wallMillis();
  CustomCreatorTableVC* list = nullptr;
  double rowsAt = 0;
  const auto slid = [&] {
    list = pushedList(navigation);
    if (list == nullptr) return false;
    if (rowsAt == 0 && !list->allObjects.empty()) rowsAt = wallMillis();
    return list->appearanceState() == platform::ui::ViewController::AppearanceState::appeared;
  };
  const std::vector<double> frames = framesUntil(native, slid);
  double longest = 0;
  for (std::size_t frame = 1; frame < frames.size(); ++frame)
    longest = std::max(longest, frames[frame] - frames[frame - 1]);
  (void)framesUntil(native, [&] {
    slid();
    return rowsAt != 0 && list->view()->isUserInteractionEnabled();
  });
  const double tappable = wallMillis();
  std::printf("slide_gap_ms %.3f slide_frames %zu rows_after_tap_ms %.3f tappable_after_tap_ms %.3f ",
              longest, frames.size(), rowsAt - tapped, tappable - tapped);
  printShownFrames("slide", frames, native);
  tapOn(window, *list->searchBar->searchTextField());
  runEventLoop(native, pauseMillis);
  const auto [letter, letterCpu] = typeFirstLetter(native);
  std::printf("letter_ms %.3f letter_cpu_ms %.3f letter_rows %zu ", letter, letterCpu, list->shownCount());
}

void plainListBeside(const CustomCreatorTableVC& list, QSize size) {
  QStringList names;
  for (const UVLObjectPtr& object : list.allObjects)
    names.push_back(QString::fromStdString(object->name()));
  bench::PlainList plain(names, size);
  bench::paintNow(plain.window);
  const double wallStart = wallMillis();
  const double cpuStart = threadCpuMillis();
  plain.filter.setFilterFixedString(QStringLiteral("d"));
  bench::paintNow(plain.window);
  // The wall clock first, as for the letter.
  const double plainMs = wallMillis() - wallStart;
  std::printf("plain_ms %.3f plain_cpu_ms %.3f ", plainMs, threadCpuMillis() - cpuStart);
}

// What a screen reader's bridge reads of each event Qt's accessibility hands it, as AT-SPI's cache
// does: the object's role, name, value and state, and those of its children.
struct ReaderCounts {
  int events = 0;
  int objects = 0;
  qsizetype characters = 0;
};
ReaderCounts readerCounts;

void readObject(QAccessibleInterface& object) {
  ++readerCounts.objects;
  readerCounts.characters += object.text(QAccessible::Name).size() + object.text(QAccessible::Value).size();
  readerCounts.characters += static_cast<qsizetype>(object.role()) + (object.state().focused ? 1 : 0);
}

void readAsAReader(QAccessibleEvent* event) {
  ++readerCounts.events;
  QAccessibleInterface* object = event->accessibleInterface();
  if (object == nullptr || !object->isValid()) return;
  readObject(*object);
  for (int index = 0; index < object->childCount(); ++index)
    if (QAccessibleInterface* child = object->child(index)) readObject(*child);
}

// A reader reviewing a window: every object in it.
void readWhole(QAccessibleInterface& object) {
  readObject(object);
  for (int index = 0; index < object.childCount(); ++index)
    if (QAccessibleInterface* child = object.child(index)) readWhole(*child);
}

// A reader that reads every change the views tell, as Qt's bridge hands them to a reader on the
// desktop's bus (Qt makes its bridge only on a desktop with a bus, none offscreen).
void readerOnTheBus() {
  platform::ui::setAccessibleChangeReader([](QAccessibleEvent& event) { readAsAReader(&event); });
}

// A key pressed and let go on the window, as the window system hands it over.
void pressKey(platform::ui::Window& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWindow* handle = window.nativeWindow().windowHandle();
  if (handle == nullptr) fail("the window has no native window");
  qt_handleKeyEvent(handle, QEvent::KeyPress, key, modifiers);
  qt_handleKeyEvent(handle, QEvent::KeyRelease, key, modifiers);
}

// Tab pressed at a typist's pace until the keyboard's focus is on the list, its ring drawn.
void tabToTheList(platform::ui::Window& window, const CustomCreatorTableVC& list) {
  constexpr int kMostTabs = 40;
  for (int tab = 0; tab < kMostTabs && platform::ui::KeyFocus::focused() != list.tableView; ++tab) {
    pressKey(window, Qt::Key_Tab);
    runEventLoop(window.nativeWindow(), kKeyMillis);
  }
  if (platform::ui::KeyFocus::focused() != list.tableView || !platform::ui::KeyFocus::showsRing())
    fail("Tab never brought the focus to the list");
}

// The steps whose wall-clock time exceeds their processor time by more than a millisecond: the thread
// waited for the processor (or slept) within them.
std::ptrdiff_t stepsWaited(const std::vector<double>& wall, const std::vector<double>& processor) {
  constexpr double kWaitMillis = 1;
  std::ptrdiff_t waited = 0;
  for (std::size_t step = 0; step < wall.size(); ++step)
    waited += wall[step] - processor[step] > kWaitMillis ? 1 : 0;
  return waited;
}

// The list turned down by the mouse wheel a notch at a time at a hand's pace, each notch drawn:
// prints the slowest and the mean, on the wall clock. Each notch is handed to the window as the
// window system hands it over, so that what watches the window's events (the ring that follows a
// focused list) does its part of the turn too.
void scrollTheList(QWidget& native, platform::ui::TableView& table) {
  constexpr int kNotches = 20;
  constexpr int kNotchMillis = 50;
  std::vector<double> steps;
  std::vector<double> cpuSteps;
  for (int notch = 0; notch < kNotches; ++notch) {
    const double start = wallMillis();
    const double cpuStart = threadCpuMillis();
    const double before = table.contentOffset().y;
    platform::ui::input::wheel(table, table.bounds().center(), {0, -1});
    if (table.contentOffset().y == before) fail("the list took no turn of the wheel");
    bench::paintNow(native);
    steps.push_back(wallMillis() - start);
    cpuSteps.push_back(threadCpuMillis() - cpuStart);
    runEventLoop(native, kNotchMillis);
  }
  std::printf("scroll_slowest_ms %.3f scroll_step_ms %.3f scroll_slowest_cpu_ms %.3f scroll_step_cpu_ms %.3f "
              "scroll_steps_waited %td ",
              *std::ranges::max_element(steps), std::accumulate(steps.begin(), steps.end(), 0.0) / kNotches,
              *std::ranges::max_element(cpuSteps),
              std::accumulate(cpuSteps.begin(), cpuSteps.end(), 0.0) / kNotches,
              stepsWaited(steps, cpuSteps));
}

// The event loop until `when` on the wall clock, and at least a finger's pause.
void restUntil(QWidget& native, double when) {
  runEventLoop(native, std::max(kFingerMillis, static_cast<int>(std::ceil(when - wallMillis()))));
}

// The compendium opened and ready; the search field edited (with `focused`, by Ctrl+F once Tab has
// brought the focus to the list, else by a tap) and, after a finger's pause, "d" typed and drawn; then
// the rows it found scrolled by the wheel (with `focused`, once Tab has brought the focus back to the
// list).
void typeAndScroll(platform::ui::Window& window, MainTableVC& home, bool focused) {
  QWidget& native = window.nativeWindow();
  CustomCreatorTableVC& list = openCompendiumAndWait(window, home);
  const double ready = wallMillis();
  if (focused) {
    tabToTheList(window, list);
    pressKey(window, Qt::Key_F, Qt::ControlModifier);
  } else {
    tapOn(window, *list.searchBar->searchTextField());
  }
  restUntil(native, ready + kLetterAfterReadyMillis);
  const auto [drawn, drawnCpu] = typeFirstLetter(native);
  std::printf("drawn_ms %.3f drawn_cpu_ms %.3f ", drawn, drawnCpu);
  const double typed = wallMillis();
  runEventLoop(native, kFingerMillis);
  if (focused) tabToTheList(window, list);
  restUntil(native, typed + kScrollAfterLetterMillis);
  scrollTheList(native, *list.tableView);
}

// The card the tap presented (the alert's card, which fades in over its backdrop), once it is in
// the window.
const View* shownCard(platform::ui::Window& window) {
  platform::ui::ViewController* root = window.rootViewController();
  const auto* alert =
      root == nullptr ? nullptr : platform::ui::findSubview<quorin::QuorinCardAlert>(*root->view());
  return alert == nullptr ? nullptr : alert->view;
}

// Whether the frame just drawn showed the card: it is on screen and no longer wholly transparent.
bool cardShows(const View* card) {
  if (card == nullptr) return false;
  double alpha = 1;
  for (const View* view = card; view != nullptr; view = view->superview())
    alpha *= view->presentedAlpha();
  return alpha > 0;
}

void openFirstCard(platform::ui::Window& window, CustomCreatorTableVC& list) {
  QWidget& native = window.nativeWindow();
  runEventLoop(native, kFingerMillis, {}, Turns::spinning);
  window.layoutIfNeeded();
  // The first monster the search shows, else its first row: a stat block is the fullest card.
  platform::ui::IndexPath tapped{0, 0};
  for (const platform::ui::IndexPath& shown : list.tableView->indexPathsForVisibleRows())
    if ((*list.shownObjects())[static_cast<std::size_t>(shown.row)]->type == UVLType::monster) {
      tapped = shown;
      break;
    }
  platform::ui::TableViewCell* row = list.tableView->cellForRow(tapped);
  if (row == nullptr) fail("the search shows no row");
  bench::PaintedPixels painted;
  native.installEventFilter(&painted);
  std::optional<double> firstFrame;
  // The ends of the frames that drew something, from the first that shows the card on.
  std::vector<double> ends;
  double paintedBefore = 0;
  const double wallStart = wallMillis();
  bench::FrameEnds frames(native, [&] {
    const bool drew = painted.pixels != std::exchange(paintedBefore, painted.pixels);
    if (!firstFrame && cardShows(shownCard(window))) firstFrame = wallMillis() - wallStart;
    if (firstFrame && drew) ends.push_back(wallMillis());
  });
  native.installEventFilter(&frames);
  const double cpuStart = threadCpuMillis();
  platform::ui::input::tap(*row);
  const double presented = threadCpuMillis() - cpuStart;
  // On the real clock, as the event loop draws its frames: the tap to the end of the first frame
  // that shows the card, in one figure.
  const bool shown = runEventLoop(
      native, kGiveUpMillis, [&] { return firstFrame.has_value(); }, Turns::spinning);
  if (!shown) fail("no frame showed the card");
  // The rest of the entrance, each frame that drew something timed with the turn that drew it.
  std::vector<double> entranceFrames;
  QElapsedTimer entrance;
  entrance.start();
  while (entrance.elapsed() < kEntranceFrames * kFrame * 1000) {
    const double before = painted.pixels;
    const double frameStart = wallMillis();
    QCoreApplication::processEvents(QEventLoop::AllEvents, static_cast<int>(kFrame * 1000));
    (void)platform::services::MainQueue::main().runIdleTurn();
    bench::paintNow(native);
    if (painted.pixels > before) entranceFrames.push_back(wallMillis() - frameStart);
  }
  native.removeEventFilter(&frames);
  native.removeEventFilter(&painted);
  if (entranceFrames.empty()) entranceFrames.push_back(0);
  const double sum = std::accumulate(entranceFrames.begin(), entranceFrames.end(), 0.0);
  std::printf("presented_ms %.3f first_frame_ms %.3f slowest_frame_ms %.3f entrance_frame_ms %.3f "
              "entrance_frames %zu ",
              presented, *firstFrame, *std::ranges::max_element(entranceFrames),
              sum / static_cast<double>(entranceFrames.size()), entranceFrames.size());
  printShownFrames("entrance", ends, native);
}

// The process's memory, each figure's name ending in `when`.
void printMemory(const std::string& when) {
  const bench::HeapMiB heap = bench::heapMiB();
  const platform::ui::FadePictureMemory& pictures = platform::ui::FadePictureMemory::shared();
  constexpr double kMebibyte = 1024.0 * 1024.0;
  std::printf("resident%s_MiB %.2f anonymous%s_MiB %.2f file%s_MiB %.2f heap_in_use%s_MiB %.2f "
              "heap_kept_free%s_MiB %.2f fade_pixels_kept%s_MiB %.2f text_pixels_kept%s_MiB %.2f ",
              when.c_str(), bench::residentMiB(), when.c_str(), bench::residentMiB("RssAnon:"), when.c_str(),
              bench::residentMiB("RssFile:"), when.c_str(), heap.inUse, when.c_str(), heap.keptFree,
              when.c_str(), static_cast<double>(pictures.unusedBytes() + pictures.readyBytes()) / kMebibyte,
              when.c_str(), static_cast<double>(platform::ui::keptTextPictureBytes()) / kMebibyte);
}

// Whether the card the tap presented has come in: it shows, and neither it nor its backdrop is
// animated any more.
bool entranceOver(platform::ui::Window& window) {
  platform::ui::ViewController* root = window.rootViewController();
  const auto* alert =
      root == nullptr ? nullptr : platform::ui::findSubview<quorin::QuorinCardAlert>(*root->view());
  if (alert == nullptr || !cardShows(alert->view)) return false;
  const platform::ui::Animator& animator = platform::ui::Animator::shared();
  return !animator.isAnimating(*alert->view) && !animator.isAnimating(*alert->backgroundView);
}

// `term` typed into the focused search field at a typist's pace, the first row it shows tapped and
// its card's entrance run; prints the memory in the turn that ends the entrance and a second later.
void searchOpenACardAndLook(platform::ui::Window& window, CustomCreatorTableVC& list, std::string_view term) {
  QWidget& native = window.nativeWindow();
  for (const char letter : term) {
    if (!platform::ui::input::type(std::string_view(&letter, 1))) fail("the search field has no focus");
    runEventLoop(native, kKeyMillis);
  }
  runEventLoop(native, kFingerMillis);
  window.layoutIfNeeded();
  platform::ui::TableViewCell* row = list.tableView->cellForRow({0, 0});
  if (row == nullptr) fail("the search shows no row");
  std::printf("search_rows %zu ", list.shownCount());
  bench::resetPeakResident();
  platform::ui::input::tap(*row);
  if (!runEventLoop(native, kGiveUpMillis, [&] { return entranceOver(window); }))
    fail("the card did not come in");
  std::printf("peak_during_entrance_MiB %.2f ", bench::residentMiB("VmHWM:"));
  printMemory("");
  runEventLoop(native, kSecondLookMillis);
  printMemory("_a_second_later");
}

} // namespace

int main(int argc, char** argv) {
  const std::string mode = argc >= 2 ? argv[1] : "";
  constexpr std::array kModes{"letter", "letter-reader", "card",         "slide",  "slide-at-once",
                              "pop",    "memory",        "memory-broad", "scroll", "scroll-focus"};
  if ((std::ranges::find(kModes, mode) == kModes.end() && (mode != "seed" || argc < 3)) ||
      std::getenv("VELMORA_DATA_DIR") == nullptr) {
    std::fprintf(stderr,
                 "usage: VELMORA_DATA_DIR=<folder> first_list_after_launch seed <count>|letter|"
                 "letter-reader|card|slide|slide-at-once|pop|memory|memory-broad|scroll|scroll-focus\n");
    return EXIT_FAILURE;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  platform::foundation::setUpHeap(); // as the program does at start
  int qtArgc = 1;
  QApplication qt(qtArgc, argv);
  const platform::foundation::LogCapture quiet;
  if (mode == "seed") return seed(std::atoi(argv[2]));
  if (mode == "letter-reader") readerOnTheBus();
  AppDelegate delegate(mainStoryboard());
  platform::ui::Application application(delegate);
  // Every launch begins at the home screen: the one before ended in the compendium and would bring
  // it back.
  std::filesystem::remove(platform::ui::StateRestoration::defaultFile());
  if (!application.launch()) return EXIT_FAILURE;
  platform::ui::Window* window = delegate.window();
  MainTableVC* home = nullptr;
  if (window != nullptr)
    if (auto* navigation = dynamic_cast<platform::ui::NavigationController*>(window->rootViewController()))
      if (!navigation->viewControllers().empty())
        home = dynamic_cast<MainTableVC*>(navigation->viewControllers().front().get());
  if (home == nullptr) fail("the program shows no home screen");
  QWidget& native = window->nativeWindow();
  countRestingTasks(native, kFingerMillis);
  if (mode == "letter-reader")
    if (QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(&native)) readWhole(*shown);
  if (mode.starts_with("slide")) {
    slideAndType(*window, *home, mode == "slide" ? kFingerMillis : static_cast<int>(kFrame * 1000));
  } else if (mode == "pop") {
    openAndGoBack(*window, *home);
  } else if (mode.starts_with("scroll")) {
    typeAndScroll(*window, *home, mode == "scroll-focus");
  } else if (mode.starts_with("memory")) {
    searchOpenACardAndLook(*window, openCompendium(*window, *home), mode == "memory" ? "drago" : "d");
  } else {
    CustomCreatorTableVC& list = openCompendium(*window, *home);
    const auto [drawn, drawnCpu] = typeFirstLetter(native);
    std::printf("drawn_ms %.3f drawn_cpu_ms %.3f ", drawn, drawnCpu);
    if (mode == "letter") plainListBeside(list, native.size());
    if (mode == "letter-reader") {
      // The reader hears the letter's rows once their frame is drawn.
      runEventLoop(native, kFingerMillis);
      if (readerCounts.events == 0) fail("no event reached the reader");
      std::printf("reader_events %d reader_objects %d ", readerCounts.events, readerCounts.objects);
    }
    if (mode == "card") openFirstCard(*window, list);
  }
  std::printf("\n");
  std::fflush(stdout);
  application.terminate();
  return EXIT_SUCCESS;
}
