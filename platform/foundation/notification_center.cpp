/*
 * Registers handlers under a growing id and delivers a notification in two steps: the matching
 * observers are first collected under the mutex, then called one by one with it released. The list
 * and the `removed` flags are shared state, touched only under that mutex. Removal both erases an
 * observer from the list and sets its flag, since a post under way works from its own collected
 * pointers. `Observation` wraps a token so that destruction, reset or move assignment ends in
 * `removeObserver`.
 */
#include "platform/foundation/notification_center.h"

#include <algorithm>
#include <utility>

namespace platform::foundation {

Observation::Observation(Observation&& other) noexcept
    : center_(std::exchange(other.center_, nullptr)), token_(std::exchange(other.token_, {})) {}

Observation& Observation::operator=(Observation&& other) noexcept {
  if (this != &other) {
    // Without the self check above, assigning a handle to itself would end its own observation
    // here.
    reset();
    center_ = std::exchange(other.center_, nullptr);
    token_ = std::exchange(other.token_, {});
  }
  return *this;
}

void Observation::reset() {
  if (center_ == nullptr) return;
  // Both members are cleared before the call, so a second `reset()` or the destructor finds a null
  // centre and returns.
  std::exchange(center_, nullptr)->removeObserver(std::exchange(token_, {}));
}

WeakOwner WeakOwner::whileAlive(std::function<bool()> isAlive) {
  WeakOwner owner;
  owner.isAlive_ = std::move(isAlive);
  return owner;
}

bool NotificationCenter::Observer::matches(const Notification& notification) const {
  const bool nameMatches = name.empty() || name == notification.name;
  const bool senderMatches = sender == nullptr || sender == notification.object;
  return nameMatches && senderMatches;
}

NotificationCenter& NotificationCenter::defaultCenter() {
  static NotificationCenter center;
  return center;
}

ObserverToken NotificationCenter::addObserver(std::string name, const void* sender, Handler handler,
                                              WeakOwner owner) {
  std::lock_guard lock(mutex_);
  // The first id is 1, which keeps 0 free for the default token that `isValid()` rejects.
  const std::uint64_t id = ++lastId_;
  observers_.push_back(std::make_shared<Observer>(
      Observer{id, std::move(name), sender, std::move(handler), std::move(owner)}));
  return ObserverToken(id);
}

Observation NotificationCenter::observe(std::string name, const void* sender, Handler handler,
                                        WeakOwner owner) {
  return {*this, addObserver(std::move(name), sender, std::move(handler), std::move(owner))};
}

void NotificationCenter::removeObserver(const ObserverToken& token) {
  if (!token.isValid()) return;
  std::lock_guard lock(mutex_);
  const auto found = std::find_if(observers_.begin(), observers_.end(),
                                  [&](const auto& observer) { return observer->id == token.id_; });
  if (found == observers_.end()) return;
  (*found)->removed = true; // a post under way holds it and must skip it from now on
  observers_.erase(found);
}

void NotificationCenter::dropObserversWithoutOwner() {
  // The owner checks run under this non-recursive mutex, so a `whileAlive` predicate must not call
  // back into the centre.
  std::lock_guard lock(mutex_);
  std::erase_if(observers_, [](const auto& observer) {
    if (observer->owner.isAlive()) return false;
    observer->removed = true;
    return true;
  });
}

void NotificationCenter::post(const Notification& notification) {
  dropObserversWithoutOwner();
  // Shared pointers keep a handler alive while it runs, even when it removes its own observer.
  std::vector<std::shared_ptr<Observer>> matching;
  {
    std::lock_guard lock(mutex_);
    for (const auto& observer : observers_)
      if (observer->matches(notification)) matching.push_back(observer);
  }
  // Handlers run without the lock, so that they can observe, remove and post themselves.
  for (const auto& observer : matching) {
    bool callable = false;
    {
      std::lock_guard lock(mutex_);
      callable = !observer->removed;
    }
    // The owner is asked again because an earlier handler of this same post may have ended it.
    if (callable && observer->owner.isAlive()) observer->handler(notification);
  }
}

void NotificationCenter::post(std::string name, const void* sender, nlohmann::json userInfo) {
  post(Notification{std::move(name), sender, std::move(userInfo)});
}

std::size_t NotificationCenter::observerCount(std::string_view name) const {
  std::lock_guard lock(mutex_);
  return static_cast<std::size_t>(
      std::count_if(observers_.begin(), observers_.end(), [&](const auto& observer) {
        // Dead owners are skipped but not erased here; erasing is left to the next post.
        return (observer->name.empty() || observer->name == name) && observer->owner.isAlive();
      }));
}

} // namespace platform::foundation
