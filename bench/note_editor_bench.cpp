// The note editor with a 100 KB note of mixed styles (light, bold, italic, semi-bold runs): one
// keystroke (a letter typed, then taken back), highlighting every match of a search over the whole
// note, and the restyling of a paste. Goal: each within 16 ms.

#include <string>

#include <QApplication>
#include <QKeyEvent>
#include <benchmark/benchmark.h>

#include "app/campaigns/notes/quorin_mf_edit_note_alert_view.h"
#include "platform/foundation/log.h"
#include "platform/services/pasteboard.h"

namespace {

using platform::foundation::AttributedString;
using platform::foundation::TextAttributes;
using velmora::QuorinMFEditNoteAlertView;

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

void press(QWidget& editor, int key, const QString& text) {
  QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(&editor, &down);
  QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(&editor, &up);
}

struct Editor {
  Editor() {
    view.tv->setAttributedText(mixedNote());
    view.show();
    view.tv->becomeFirstResponder();
    view.tv->setCursorPosition(static_cast<std::int64_t>(kNoteBytes / 2));
  }
  platform::foundation::LogCapture quiet; // the editor's console lines
  QuorinMFEditNoteAlertView view{platform::graphics::Rect(0, 0, 768, 1024)};
};

void BM_NoteKeystroke(benchmark::State& state) {
  Editor editor;
  QWidget& widget = *editor.view.tv->editorWidget();
  for (auto _ : state) {
    press(widget, Qt::Key_A, QStringLiteral("a"));
    press(widget, Qt::Key_Backspace, QString());
    editor.quiet.clear();
  }
}
BENCHMARK(BM_NoteKeystroke)->Unit(benchmark::kMillisecond);

// "dragon" matches about 3,000 times; each run clears the last run's highlights first.
void BM_NoteSearchHighlight(benchmark::State& state) {
  Editor editor;
  for (auto _ : state) {
    editor.view.highlightMatches("dragon");
    editor.quiet.clear();
  }
}
BENCHMARK(BM_NoteSearchHighlight)->Unit(benchmark::kMillisecond);

void BM_NotePasteRestyle(benchmark::State& state) {
  Editor editor;
  platform::services::Pasteboard::general().setString("A pasted line.");
  for (auto _ : state) {
    editor.view.tv->paste(); // the paste restyles the pasted text at once
    editor.quiet.clear();
  }
}
BENCHMARK(BM_NotePasteRestyle)->Unit(benchmark::kMillisecond);

} // namespace
