#pragma once

// What a screen reader is told of a view: one description of itself (role, label, value, hint,
// traits, operation), given by its class and, where the class cannot know (an icon whose glyph
// says nothing, a tile, a stat circle), by a screen's override. Views that only group or decorate
// are left out, their children lifted to the nearest view that is kept; a modal on view (an alert
// over its backdrop, a presented screen) leaves out everything under it. The rules, view by view,
// are in docs/decisions.md. Qt's accessibility reads these descriptions (accessible_view.h); the
// tour's audit reads the same.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/geometry.h"
#include "platform/ui/forward.h"
#include "platform/ui/operation.h"

namespace platform::ui {

enum class AccessibleRole : std::uint8_t {
  none, // left out of the tree
  window,
  staticText,
  heading,
  button,
  checkBox,
  slider,
  editableText,
  pageTabList,
  pageTab,
  list,
  listItem,
  toolBar,
  dialog,
  alert,
  graphic,
};

/// Traits a screen may give a view; combine them with `|`.
enum class AccessibleTrait : std::uint16_t {
  button = 1 << 0,
  header = 1 << 1,
  selected = 1 << 2,
  adjustable = 1 << 3,
  notEnabled = 1 << 4,
  staticText = 1 << 5,
};
using AccessibleTraits = std::uint16_t;
constexpr AccessibleTraits operator|(AccessibleTrait lhs, AccessibleTrait rhs) {
  return static_cast<AccessibleTraits>(static_cast<std::uint16_t>(lhs) | static_cast<std::uint16_t>(rhs));
}
constexpr bool has(AccessibleTraits traits, AccessibleTrait trait) {
  return (traits & static_cast<AccessibleTraits>(trait)) != 0;
}

/// What a screen says of a view where its class cannot know; each part left unset keeps the
/// class's own.
struct AccessibilityOverride {
  std::optional<std::string> label;
  std::optional<std::string> value;
  std::optional<std::string> hint;
  /// A view with a label and no traits of its class is read as static text; `button`, `header`,
  /// `adjustable` and `staticText` give its role.
  std::optional<AccessibleTraits> traits;
  /// Left out, with everything inside it.
  bool hidden = false;
  /// Read alone while on view: nothing under it is in the tree. A modal is read as a dialog.
  bool modal = false;
  /// A message alert: read as an alert rather than a dialog.
  bool alert = false;
};

/// Sets `view`'s override (replacing an earlier one); it goes with the view.
void setAccessibility(View& view, AccessibilityOverride override);
/// The override of `view`; null when it has none.
const AccessibilityOverride* accessibilityOverride(const View& view);

struct AccessibleDescription {
  AccessibleRole role = AccessibleRole::none;
  std::string label;
  std::string value;
  std::string hint;
  AccessibleTraits traits = 0;
  Operation operation = Operation::none;
  /// A switch's state.
  std::optional<bool> checked;
  /// Its texts are its label: what is inside is not read on its own, but for controls inside.
  bool readsItsTexts = false;
  bool modal = false;
};

/// A part a view draws itself rather than showing in a subview, read as an object of its own: a
/// segmented control's segments (page tabs), a navigation bar's title (a heading).
struct DrawnPart {
  AccessibleRole role = AccessibleRole::none;
  std::string label;
  /// Where it is drawn, in the view's bounds coordinates; a tap there selects it.
  graphics::Rect frame;
  bool selected = false;
  bool operable = false;
};

/// While one lives, the tree stands still for a reader reading what it was told (nothing changes the
/// views meanwhile): each view's description and children, and the front-most modal, are worked
/// out once however often the reader asks (a list's children are asked for one by one).
class StillTree {
public:
  StillTree();
  ~StillTree();
  StillTree(const StillTree&) = delete;
  StillTree& operator=(const StillTree&) = delete;
};

/// The view's description: its class's, with its override over it.
AccessibleDescription describe(const View& view);
/// Whether the view is an object of the tree of its own (its role is not `none`).
inline bool isKept(const View& view) {
  return describe(view).role != AccessibleRole::none;
}
/// The objects right under `view` in the tree: its subviews on view that are kept and, in place of
/// those left out, theirs, in order; under a modal on view, only the modal and what holds it. None
/// for a view that reads its texts and holds no control.
std::vector<View*> accessibleChildren(const View& view);
/// The parts `view` draws itself, read before its children; none for most views.
std::vector<DrawnPart> drawnParts(const View& view);
/// The nearest view above `view` that is kept; null when none is (the window stands there).
View* accessibleParent(const View& view);
/// Whether some of `view` shows in its window: its rectangle cut by every view's above it (Qt cuts a
/// view at its superview's rectangle) and by the window's is not empty.
bool showsInWindow(const View& view);
/// The texts shown inside `view` (itself included), in order, joined by ", ": labels, buttons'
/// titles or their glyphs' words, inputs' values, named images.
std::string shownTexts(const View& view);
/// Whether `view` is read alone while on view, as `describe` says (an alert over its backdrop, a
/// view a screen marks modal), without reading its texts unless it may be.
bool isModal(const View& view);
/// The front-most modal on view in `root`'s tree: a view whose override makes it modal, the
/// backdrop of an alert, or the presented screen on top; null when none is.
View* frontMostModal(const View& root);

} // namespace platform::ui
