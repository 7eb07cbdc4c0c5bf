#pragma once

// Finding views of a class in a view tree, so that code that looks for "the alerts on this screen"
// or "the buttons in this row" asks for the class it wants instead of casting each subview.

#include <vector>

#include "platform/ui/view.h"

namespace platform::ui {

/// The subviews of `view` (not their subviews) that are `T`s, back to front. (Not `subviews<T>`:
/// inside a view class the member `subviews` would hide it.)
template <class T>
std::vector<T*> subviewsOf(const View& view) {
  std::vector<T*> found;
  for (View* subview : view.subviews())
    if (auto* typed = dynamic_cast<T*>(subview)) found.push_back(typed);
  return found;
}

/// The first `T` below `root` (root itself excluded), depth first in subview order, for which
/// `matches` holds; null when there is none.
template <class T, class Predicate>
T* findSubview(const View& root, const Predicate& matches) {
  for (View* subview : root.subviews()) {
    if (auto* typed = dynamic_cast<T*>(subview); typed && matches(*typed)) return typed;
    if (T* found = findSubview<T>(*subview, matches)) return found;
  }
  return nullptr;
}

/// The first `T` below `root`, depth first; null when there is none.
template <class T>
T* findSubview(const View& root) {
  return findSubview<T>(root, [](const T&) { return true; });
}

} // namespace platform::ui
