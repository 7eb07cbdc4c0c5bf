// The session notes editor on a 100 KB note of mixed styles: one keystroke (a letter typed, then
// taken back), highlighting every match of a search over the whole note, and saving the note (its
// plain and rich forms written and the store saved). Goal: each within 16 ms.

#include "app/campaigns/notes/session_notes_vc.h"
#include "app/store/core_data_stack.h"
#include "app/store/velmora_model.h"
#include "platform/foundation/log.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/window.h"

#include <QApplication>
#include <QKeyEvent>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using namespace velmora;
using platform::foundation::AttributedString;
using platform::foundation::TextAttributes;

constexpr std::size_t kNoteBytes = 100 * 1024;

// Sentences in four faces, taking turns, until the note holds 100 KB.
AttributedString mixedNote() {
  const char* faces[] = {"Montserrat-Light", "Montserrat-Bold", "Montserrat-Italic", "Montserrat-SemiBold"};
  AttributedString note;
  for (std::size_t sentence = 0; note.length() < kNoteBytes; ++sentence) {
    TextAttributes attributes;
    attributes.fontName = faces[sentence % 4];
    attributes.pointSize = 15;
    note.append(sentence % 9 == 8 ? "The dragon sleeps under the hill.\n"
                                  : "The dragon sleeps under the hill. ",
                attributes);
  }
  return note;
}

// A store of its own holding one session, and its "During" note open in the editor.
class OpenNote {
public:
  OpenNote() {
    folder_ = std::filesystem::temp_directory_path() / ("session_notes_bench_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    auto container = openVelmoraStore((folder_ / "VelmoraDM.sqlite").string());
    if (!container) std::abort();
    previous_ = CoreDataStack::replacePersistentContainer(std::move(*container));
    auto* session = CoreDataStack::persistentContainer().viewContext().insert<Session>();
    if (!CoreDataStack::saveContext()) std::abort();
    screen->session = session;
    screen->noteType = SessionNoteType::during;
    navigation = std::make_shared<platform::ui::NavigationController>(screen);
    window.setRootViewController(navigation);
    window.makeKeyAndVisible();
    window.layoutIfNeeded();
    screen->textView->setAttributedText(mixedNote());
    screen->textView->becomeFirstResponder();
    screen->textView->setCursorPosition(static_cast<std::int64_t>(kNoteBytes / 2));
  }
  ~OpenNote() {
    window.setRootViewController(nullptr);
    screen.reset();
    navigation.reset();
    CoreDataStack::replacePersistentContainer(std::move(previous_));
    std::filesystem::remove_all(folder_);
  }

  platform::foundation::LogCapture quiet; // the editor's console lines
  platform::ui::Window window{platform::graphics::Size{1024, 1366}};
  std::shared_ptr<SessionNotesVC> screen = std::make_shared<SessionNotesVC>();
  std::shared_ptr<platform::ui::NavigationController> navigation;

private:
  std::filesystem::path folder_;
  std::unique_ptr<platform::store::PersistentContainer> previous_;
};

void press(QWidget& editor, int key, const QString& text) {
  QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(&editor, &down);
  QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(&editor, &up);
}

void BM_SessionNoteKeystroke(benchmark::State& state) {
  OpenNote open;
  QWidget& widget = *open.screen->textView->editorWidget();
  for (auto _ : state) {
    press(widget, Qt::Key_A, QStringLiteral("a"));
    press(widget, Qt::Key_Backspace, QString());
    open.quiet.clear();
  }
}
BENCHMARK(BM_SessionNoteKeystroke)->Unit(benchmark::kMillisecond);

// "dragon" matches about 3,000 times; each search clears the last one's highlights first.
void BM_SessionNoteSearchHighlight(benchmark::State& state) {
  OpenNote open;
  for (auto _ : state) {
    open.screen->search("dragon");
    open.quiet.clear();
  }
}
BENCHMARK(BM_SessionNoteSearchHighlight)->Unit(benchmark::kMillisecond);

// Each save writes the note anew: a letter is typed between saves so that there is a change.
void BM_SessionNoteSave(benchmark::State& state) {
  OpenNote open;
  QWidget& widget = *open.screen->textView->editorWidget();
  for (auto _ : state) {
    state.PauseTiming();
    press(widget, Qt::Key_A, QStringLiteral("a"));
    state.ResumeTiming();
    open.screen->saveNote();
    open.quiet.clear();
  }
}
BENCHMARK(BM_SessionNoteSave)->Unit(benchmark::kMillisecond);

} // namespace
