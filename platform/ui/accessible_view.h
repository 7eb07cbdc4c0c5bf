#pragma once

// Hands the views' descriptions (accessibility.h) to Qt's accessibility, which carries them to the
// desktop's screen reader (AT-SPI on Linux): an object for each view that is kept, with its role,
// name, value, state, children and actions, and one for the top-level window that carries a view
// tree. Qt asks for these objects only while a reader (or a test) reads, so a program that nobody
// reads makes none. Actions go through the tap's own path (operation.h).

#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/ui/forward.h"

class QAccessibleEvent;

namespace platform::ui {

/// What changed of a view, for a screen reader to follow.
enum class AccessibleChange : std::uint8_t { name, value, state, shown, hidden };

/// Tells a screen reader that is reading of the change, as far as the reader knows the objects it
/// touches (those it read something of): at once a name, value or state of such an object, and an
/// alert or card shown or hidden; a frame's time later, once the window has drawn the frame that
/// shows it and all is in place, what changed inside the nearest such object above the view: the
/// name of a row, tile or button that reads its texts, else the objects under it that the reader
/// has not read, as made (a screen pushed, rows come). A list reloaded or scrolled is so told once a
/// row, not once a text. Nothing (and nothing read) while no reader reads.
void announceAccessibleChange(View& view, AccessibleChange change);

/// A reader of the changes inside the program, in place of Qt's bridge to the desktop's (which Qt
/// makes only on a desktop with a reader): a test's or a benchmark's. Set, it counts as a reader
/// reading; an empty one takes it away.
using AccessibleChangeReader = std::function<void(QAccessibleEvent& event)>;
void setAccessibleChangeReader(AccessibleChangeReader reader);
/// Whether a reader reads: the desktop's (Qt's accessibility is active) or the program's own.
bool isReaderReading();

/// Makes Qt's accessibility ask for views here; once per process (later calls do nothing). The
/// first window calls it.
void installAccessibleViews();

/// Has Qt make now the objects it makes for `root` and every widget inside it on their first show,
/// reader or not, so that a first show (rows prepared ahead) does not.
void makeAccessibleObjectsAhead(View& root);
/// How many objects Qt has had made for views so far.
std::size_t accessibleObjectsMadeForViews();

} // namespace platform::ui
