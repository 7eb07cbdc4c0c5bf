#pragma once

// Finding views for tests: by the text they show (a label's text, a button's current title, a
// text field's or text view's text) or by tag, searching `root` and its subviews depth first,
// front-to-back order not considered (the first added is found first).

#include "platform/ui/forward.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {

namespace input {

/// The text `view` shows; none for views that show no text.
std::optional<std::string> textOf(const View& view);

/// The first view in `root`'s tree (root included) that shows exactly `text`.
View* findViewWithText(View& root, std::string_view text);
/// Every such view, in depth-first order.
std::vector<View*> findViewsWithText(View& root, std::string_view text);
/// Whether `view` and every view above it are shown and not fully transparent.
bool isOnScreen(const View& view);
/// The first view in `root`'s tree that shows exactly `text` and is on screen; null when none is.
View* findVisibleViewWithText(View& root, std::string_view text);
/// Every such view, in depth-first order (two alerts of one title stacked are two).
std::vector<View*> findVisibleViewsWithText(View& root, std::string_view text);
/// The first view in `root`'s tree (root included), it and the views above it up to `root` not
/// hidden, whose text holds `part`; transparency is not looked at. Null when there is none.
View* findShownViewHoldingText(View& root, std::string_view part);

/// The first view in `root`'s tree with `tag` that is a `T`; null when there is none.
template <typename T = View>
T* findViewWithTag(View& root, std::int64_t tag);

namespace detail {
void collectWithTag(View& root, std::int64_t tag, std::vector<View*>& found);
}

template <typename T>
T* findViewWithTag(View& root, std::int64_t tag) {
  std::vector<View*> found;
  detail::collectWithTag(root, tag, found);
  for (View* view : found)
    if (T* typed = dynamic_cast<T*>(view)) return typed;
  return nullptr;
}

} // namespace input
} // namespace platform::ui
