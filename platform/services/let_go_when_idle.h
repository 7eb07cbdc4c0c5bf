#pragma once

// Large containers let go a part at a time on the main queue's idle turns, rather than in the turn
// that drops them: freeing the objects of a list of a hundred thousand takes tens of milliseconds,
// more than a frame. What the elements hold must be the main thread's to free, as it would free
// them at once. Idle tasks still queued when Qt's application object goes are dropped, and what
// they hold with them. Main thread only.

#include "platform/services/main_queue.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <utility>

namespace platform::services {

/// Elements let go an idle turn: well under a millisecond for a list's objects.
inline constexpr std::size_t kLetGoPart = 8192;

namespace detail {

template <class Container>
void letGoOfAPart(Container& items) {
  const auto count = static_cast<std::ptrdiff_t>(std::min(items.size(), kLetGoPart));
  if constexpr (requires { items.pop_back(); }) {
    items.erase(items.end() - count, items.end()); // from the end: nothing is moved
  } else {
    items.erase(items.begin(), std::next(items.begin(), count));
  }
}

template <class Container>
void letGoOfTheRestWhenIdle(std::shared_ptr<Container> items) {
  MainQueue::main().whenIdle([items = std::move(items)] {
    letGoOfAPart(*items);
    if (!items->empty()) letGoOfTheRestWhenIdle(items);
  });
}

} // namespace detail

/// Lets go of `items`: at once when it holds a part or less, else `kLetGoPart` elements an idle
/// turn (the last first for a sequence), the emptied container with the last part.
template <class Container>
void letGoWhenIdle(Container items) {
  if (items.size() <= kLetGoPart) return;
  detail::letGoOfTheRestWhenIdle(std::make_shared<Container>(std::move(items)));
}

} // namespace platform::services
