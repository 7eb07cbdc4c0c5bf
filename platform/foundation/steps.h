#pragma once

// Long work written as one function that can stop between its steps, so that whoever runs it
// chooses how many steps to take at a time. The function is a coroutine returning `Steps`: it says
// `co_yield stepEnd;` where a step ends, and `co_await part;` to take the steps of another such
// function (held in a local `Steps`) as its own. Nothing runs until the first step. What the
// function's reference parameters name is read as it goes, so it must outlive the work.

#include <algorithm>
#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <numeric>
#include <utility>
#include <vector>

namespace platform::foundation {

/// Where a step ends: `co_yield stepEnd;`.
struct StepEnd {};
inline constexpr StepEnd stepEnd{};

class [[nodiscard]] Steps {
public:
  struct promise_type {
    /// The part being awaited, until it is done.
    std::coroutine_handle<promise_type> part;
    std::exception_ptr failure;

    Steps get_return_object() { return Steps(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { failure = std::current_exception(); }
    std::suspend_always yield_value(StepEnd) noexcept { return {}; }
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

/// Lets go of what `items` (a list or a set) holds, one a step: a large one is freed without a
/// long step.
template <class Items>
Steps lettingGo(Items& items) {
  while (!items.empty()) {
    if constexpr (requires { items.pop_back(); })
      items.pop_back();
    else
      items.erase(items.begin());
    co_yield stepEnd;
  }
}

/// Sorts `items` by what `key` gives of each, stable, as `std::ranges::stable_sort` would: their
/// places are merged in runs twice as long each time, a merge a step, then the items are moved into
/// their places, one a step.
template <class Item, class Key>
Steps stableSortSteps(std::vector<Item>& items, Key key) {
  std::vector<std::size_t> order(items.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  const auto before = [&items, &key](std::size_t left, std::size_t right) {
    return std::invoke(key, items[left]) < std::invoke(key, items[right]);
  };
  for (std::size_t run = 1; run < order.size(); run *= 2)
    for (std::size_t start = 0; start + run < order.size(); start += 2 * run) {
      const auto first = order.begin() + static_cast<std::ptrdiff_t>(start);
      const std::size_t end = std::min(start + 2 * run, order.size());
      std::inplace_merge(first, first + static_cast<std::ptrdiff_t>(run),
                         order.begin() + static_cast<std::ptrdiff_t>(end), before);
      co_yield stepEnd;
    }
  std::vector<Item> sorted;
  sorted.reserve(items.size());
  for (const std::size_t place : order) {
    sorted.push_back(std::move(items[place]));
    co_yield stepEnd;
  }
  items = std::move(sorted);
}

} // namespace platform::foundation
