#pragma once

// Long work written as one function that can stop between its steps, so that whoever runs it
// chooses how many steps to take at a time. The function is a coroutine returning `Steps`: it says
// `co_yield stepEnd;` where a step ends (`smallStepEnd` where a small one does), and `co_await part;`
// to take the steps of another such function (held in a local `Steps`) as its own. Nothing runs
// until the first step. What the function's reference parameters name is read as it goes, so it
// must outlive the work.

#include <algorithm>
#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <numeric>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform::foundation {

/// Where a step ends: `co_yield stepEnd;`.
struct StepEnd {
  bool small = false;
};
inline constexpr StepEnd stepEnd{};
/// Where a small step ends, one of a few microseconds at most (a name looked up, a record copied or
/// let go of): the work stops there only after `kSmallStepsAStep` of them in a row, as at the end
/// of a step, as stopping after each would take about as long as the small steps themselves.
inline constexpr StepEnd smallStepEnd{true};
inline constexpr int kSmallStepsAStep = 16;

class [[nodiscard]] Steps {
public:
  struct promise_type {
    /// The part being awaited, until it is done.
    std::coroutine_handle<promise_type> part;
    std::exception_ptr failure;
    /// Small steps since the work last stopped.
    int smallSteps = 0;

    /// Stops the work unless `go`.
    struct StepStop {
      bool go;
      bool await_ready() const noexcept { return go; }
      void await_suspend(std::coroutine_handle<>) const noexcept {}
      void await_resume() const noexcept {}
    };

    Steps get_return_object() { return Steps(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { failure = std::current_exception(); }
    StepStop yield_value(StepEnd end) noexcept {
      if (end.small && ++smallSteps < kSmallStepsAStep) return {true};
      smallSteps = 0;
      return {false};
    }
    std::suspend_always await_transform(Steps& awaited) noexcept {
      part = awaited.work_;
      return {};
    }
  };

  Steps(Steps&& other) noexcept;
  Steps& operator=(Steps&& other) noexcept;
  Steps(const Steps&) = delete;
  Steps& operator=(const Steps&) = delete;
  ~Steps();

  /// Runs the work to the end of its next step; true once it is done. What the work throws comes
  /// out here.
  bool step();
  /// Runs every step left.
  void finish();

private:
  explicit Steps(std::coroutine_handle<promise_type> work) : work_(work) {}

  std::coroutine_handle<promise_type> work_;
};

/// Lets go of what `items` (a list, a set or a map) holds, one a small step: a large one is freed
/// without a long step.
template <class Items>
Steps lettingGo(Items& items) {
  while (!items.empty()) {
    if constexpr (requires { items.pop_back(); })
      items.pop_back();
    else
      items.erase(items.begin());
    co_yield smallStepEnd;
  }
}

/// Keeps the items `keep` says to keep (it is given each in turn, and may move from those it does
/// not keep), in their order, in the list itself, an item a small step: a large list is filtered
/// without the room of another.
template <class Item>
Steps keepingIf(std::vector<Item>& items, std::type_identity_t<std::function<bool(Item&)>> keep) {
  std::size_t kept = 0;
  for (std::size_t at = 0; at < items.size(); ++at) {
    if (keep(items[at])) {
      if (kept != at) items[kept] = std::move(items[at]);
      ++kept;
    }
    co_yield smallStepEnd;
  }
  items.erase(items.begin() + static_cast<std::ptrdiff_t>(kept), items.end());
}

/// Sorts `items` by what `key` gives of each (a reference into the item), stable, as
/// `std::ranges::stable_sort` would: their places are merged in runs twice as long each time, a
/// merge a step (a small one for short runs), then each item is moved to its place in the list
/// itself, one a small step.
template <class Item, class Key>
Steps stableSortSteps(std::vector<Item>& items, Key key) {
  using Value = std::invoke_result_t<Key&, const Item&>;
  static_assert(std::is_reference_v<Value>, "the key is read where the item holds it");
  std::vector<const std::remove_reference_t<Value>*> keys;
  keys.reserve(items.size());
  for (const Item& item : items)
    keys.push_back(&std::invoke(key, item));
  const auto before = [&keys](std::size_t left, std::size_t right) { return *keys[left] < *keys[right]; };
  // order[place]: the item that goes to `place`.
  std::vector<std::size_t> order(items.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::vector<std::size_t> merged(items.size());
  constexpr std::size_t kShortRun = 32;
  for (std::size_t run = 1; run < order.size(); run *= 2) {
    for (std::size_t start = 0; start < order.size(); start += 2 * run) {
      const auto at = [&order](std::size_t place) {
        return order.begin() + static_cast<std::ptrdiff_t>(std::min(place, order.size()));
      };
      std::merge(at(start), at(start + run), at(start + run), at(start + 2 * run),
                 merged.begin() + static_cast<std::ptrdiff_t>(start), before);
      co_yield run < kShortRun ? smallStepEnd : stepEnd;
    }
    order.swap(merged);
  }
  keys.clear();
  // Along each cycle of the order: the place's item taken aside, the places filled from the next
  // ones, and the item put where the cycle closes.
  for (std::size_t start = 0; start < order.size(); ++start) {
    if (order[start] == start) continue;
    Item taken = std::move(items[start]);
    std::size_t place = start;
    while (order[place] != start) {
      const std::size_t from = order[place];
      items[place] = std::move(items[from]);
      order[place] = place;
      place = from;
      co_yield smallStepEnd;
    }
    items[place] = std::move(taken);
    order[place] = place;
    co_yield smallStepEnd;
  }
}

} // namespace platform::foundation
