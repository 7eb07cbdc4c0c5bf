#pragma once

// Notifications by name inside the process. An observer is a handler registered for one name (or
// every name) and one sender (or any sender); posting calls the matching handlers at once, on the
// posting thread, in the order they were registered. A handler may add or remove observers,
// itself included, and post again while it runs: observers removed during a post are not called
// by it, observers added during a post are first called by the next one.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform::foundation {

struct Notification {
  std::string name;
  /// The sender, compared by identity only; null for none.
  const void* object = nullptr;
  /// Extra values of the notification: a JSON object, or null for none.
  nlohmann::json userInfo;
};

/// The registration handle that `removeObserver` takes. A default token names no observer.
class ObserverToken {
public:
  ObserverToken() = default;
  bool isValid() const { return id_ != 0; }
  friend bool operator==(const ObserverToken&, const ObserverToken&) = default;

private:
  friend class NotificationCenter;
  explicit ObserverToken(std::uint64_t id) : id_(id) {}
  std::uint64_t id_ = 0;
};

class NotificationCenter;

/// An observation that ends when its handle goes. The owner keeps the handle as a member (or in a
/// list of them), so its observer is removed with it and no destructor removes it by hand. The
/// handle must not outlive its centre; the centres of the program live as long as the process.
class Observation {
public:
  /// Observes nothing.
  Observation() = default;
  Observation(NotificationCenter& center, ObserverToken token) : center_(&center), token_(token) {}
  Observation(const Observation&) = delete;
  Observation& operator=(const Observation&) = delete;
  Observation(Observation&& other) noexcept;
  /// Ends this observation and takes over `other`'s.
  Observation& operator=(Observation&& other) noexcept;
  ~Observation() { reset(); }

  /// Ends the observation now; nothing when it has ended already.
  void reset();
  bool isActive() const { return center_ != nullptr; }

private:
  NotificationCenter* center_ = nullptr;
  ObserverToken token_;
};

/// Who an observer belongs to, held weakly: once the owner is gone its observer is never called
/// again and is dropped. A default owner is always alive (the observer lives until removed).
class WeakOwner {
public:
  WeakOwner() = default;
  // Implicit, so that callers pass their shared or weak pointer as it is.
  template <typename T>
  WeakOwner(std::weak_ptr<T> owner) : isAlive_([owner = std::move(owner)] { return !owner.expired(); }) {}
  template <typename T>
  WeakOwner(const std::shared_ptr<T>& owner) : WeakOwner(std::weak_ptr<T>(owner)) {}
  /// For owners that are not shared pointers (widgets): `isAlive` answers whether it still lives.
  static WeakOwner whileAlive(std::function<bool()> isAlive);

  bool isAlive() const { return !isAlive_ || isAlive_(); }

private:
  std::function<bool()> isAlive_;
};

class NotificationCenter {
public:
  using Handler = std::function<void(const Notification&)>;

  /// The process's default centre.
  static NotificationCenter& defaultCenter();

  NotificationCenter() = default;
  NotificationCenter(const NotificationCenter&) = delete;
  NotificationCenter& operator=(const NotificationCenter&) = delete;

  /// Calls `handler` for every notification named `name` (an empty name: every name) whose sender
  /// is `sender` (null: any sender), until the token is removed or `owner` is gone.
  ObserverToken addObserver(std::string name, const void* sender, Handler handler, WeakOwner owner = {});
  /// As `addObserver`, until the returned handle goes.
  [[nodiscard]] Observation observe(std::string name, const void* sender, Handler handler,
                                    WeakOwner owner = {});
  /// Ends the observation; a token that names no current observer is ignored.
  void removeObserver(const ObserverToken& token);

  void post(const Notification& notification);
  void post(std::string name, const void* sender = nullptr, nlohmann::json userInfo = nullptr);

  /// How many observers are registered for `name` (or for every name), whatever sender they
  /// wait for; observers whose owner is gone are not counted.
  std::size_t observerCount(std::string_view name) const;

private:
  struct Observer {
    std::uint64_t id;
    std::string name;
    const void* sender;
    Handler handler;
    WeakOwner owner;
    bool removed = false;
    bool matches(const Notification& notification) const;
  };

  void dropObserversWithoutOwner();

  mutable std::mutex mutex_;
  std::vector<std::shared_ptr<Observer>> observers_;
  std::uint64_t lastId_ = 0;
};

} // namespace platform::foundation
