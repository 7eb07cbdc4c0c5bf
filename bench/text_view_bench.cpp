// Typing in a note of 120,000 characters: one keystroke (a letter typed, then taken back with
// Backspace) in a text view without a delegate and with one that looks at every edit, as note
// editors have. Goal: with the delegate, within twice the cost without.

#include <string>

#include <QApplication>
#include <QKeyEvent>
#include <benchmark/benchmark.h>

#include "platform/ui/text_view.h"

namespace {

using platform::graphics::Rect;
using platform::ui::TextRange;
using platform::ui::TextView;

constexpr std::size_t kNoteLength = 120000;

// Refuses nothing it is shown; it only reads the edit, as a delegate keeping a limit would.
class Watcher : public platform::ui::TextViewDelegate {
public:
  bool textViewShouldChangeText(TextView&, TextRange range, const std::string& replacement) override {
    seen += range.length + static_cast<std::int64_t>(replacement.size());
    return replacement != "\u0007";
  }
  std::int64_t seen = 0;
};

std::string note() {
  std::string text;
  for (std::size_t word = 0; text.size() < kNoteLength; ++word)
    text += word % 12 == 11 ? "owlbear\n" : "owlbear ";
  text.resize(kNoteLength);
  return text;
}

void press(QWidget& editor, int key, const QString& text) {
  QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(&editor, &down);
  QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(&editor, &up);
}

void BM_KeystrokeInALongNote(benchmark::State& state) {
  const bool delegated = state.range(0) != 0;
  Watcher watcher;
  TextView view(Rect(0, 0, 700, 900));
  view.setText(note());
  if (delegated) view.setDelegate(&watcher);
  view.show();
  view.setCursorPosition(static_cast<std::int64_t>(kNoteLength / 2));
  QWidget& editor = *view.editorWidget();
  for (auto _ : state) {
    press(editor, Qt::Key_A, QStringLiteral("a"));
    press(editor, Qt::Key_Backspace, QString());
  }
  benchmark::DoNotOptimize(watcher.seen);
  state.SetLabel(delegated ? "with a delegate" : "without a delegate");
}
BENCHMARK(BM_KeystrokeInALongNote)->ArgName("delegate")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
