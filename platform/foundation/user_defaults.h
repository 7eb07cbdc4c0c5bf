#pragma once

// Settings by key, kept as one JSON object in the data folder. Values are JSON values (bool,
// integer, double, text, arrays, objects). Changes stay in memory until `synchronize()`,
// `synchronizeInBackground()` or the destructor writes them.

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform::foundation {

class WorkerThreads;

/// A typed key: `DefaultsKey<bool>{"isAdmin"}`.
template <typename T>
struct DefaultsKey {
  std::string_view name;
};

class UserDefaults {
public:
  /// A store that lives in memory only (tests).
  static std::shared_ptr<UserDefaults> inMemory();
  /// A store kept in `file`; a missing file starts empty. An unreadable or damaged one is logged,
  /// renamed with the date ("preferences 2026-12-27 10.30.00.json") so that nothing is lost, and
  /// the store starts empty.
  static std::shared_ptr<UserDefaults> atFile(std::filesystem::path file);

  /// The process-wide store: preferences.json in the data folder, unless a test replaced it.
  static UserDefaults& standard();
  /// Replaces the process-wide store (tests); null restores the file-backed one.
  static void replaceStandard(std::shared_ptr<UserDefaults> defaults);

  ~UserDefaults();
  UserDefaults(const UserDefaults&) = delete;
  UserDefaults& operator=(const UserDefaults&) = delete;

  /// The stored value, or none when the key is missing.
  std::optional<nlohmann::json> object(std::string_view key) const;
  /// Setting the value a key holds already, of the same type, changes nothing and leaves nothing
  /// to write.
  void set(std::string_view key, nlohmann::json value);
  void removeObject(std::string_view key);

  /// Typed reads with the platform's conversions: a missing or unconvertible value reads as
  /// false, 0, 0.0 or none. Numbers and bools convert into each other; texts "true"/"YES"/"1"
  /// read as true.
  bool boolForKey(std::string_view key) const;
  std::int64_t integerForKey(std::string_view key) const;
  double doubleForKey(std::string_view key) const;
  std::optional<std::string> stringForKey(std::string_view key) const;

  template <typename T>
  std::optional<T> get(DefaultsKey<T> key) const;
  template <typename T>
  void set(DefaultsKey<T> key, const T& value) {
    set(key.name, nlohmann::json(value));
  }

  /// Writes the values to the file (atomically, through a temporary file). Gives false when it
  /// could not; an in-memory store always succeeds.
  bool synchronize();
  /// Writes the values as `synchronize()` does, but on a thread of the store's own: the caller does
  /// not wait for the disk. Writes are made in the order asked; a later `synchronize()` and the
  /// store's end wait for those under way first, and a failed one leaves the values to write again.
  void synchronizeInBackground();

  /// Where an unreadable file was kept aside when this store was loaded, once: the user is told
  /// that the settings were reset, and a later call gives none.
  std::optional<std::filesystem::path> takeKeptAsideFile();

private:
  explicit UserDefaults(std::optional<std::filesystem::path> file);
  void load();
  void keepAside();
  /// Called with `mutex_` held: whether changes wait for a write to the file.
  bool leftToWrite();
  /// Called with `mutex_` held: until no write handed to the writer is under way.
  void waitForBackgroundWrites(std::unique_lock<std::mutex>& lock);

  std::optional<std::filesystem::path> file_;
  mutable std::mutex mutex_;
  nlohmann::json values_ = nlohmann::json::object();
  bool dirty_ = false;
  int backgroundWrites_ = 0; ///< handed to `writer_`, not yet done
  std::condition_variable backgroundWritten_;
  std::unique_ptr<WorkerThreads> writer_; ///< made at the first background write
  std::optional<std::filesystem::path> keptAside_;
};

template <typename T>
std::optional<T> UserDefaults::get(DefaultsKey<T> key) const {
  auto value = object(key.name);
  if (!value) return std::nullopt;
  try {
    return value->template get<T>();
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

/// Makes `defaults` the process-wide store for the lifetime of this object (tests).
class ScopedUserDefaults {
public:
  explicit ScopedUserDefaults(std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory());
  ~ScopedUserDefaults();
  ScopedUserDefaults(const ScopedUserDefaults&) = delete;
  ScopedUserDefaults& operator=(const ScopedUserDefaults&) = delete;
  UserDefaults& defaults() { return *defaults_; }

private:
  std::shared_ptr<UserDefaults> defaults_;
};

} // namespace platform::foundation
