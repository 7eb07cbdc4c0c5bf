#include "platform/foundation/user_defaults.h"

#include <array>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/foundation/atomic_file.h"
#include "platform/foundation/decimal_text.h"
#include "platform/foundation/file_paths.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"
#include "platform/foundation/thread_priority.h"
#include "platform/foundation/whole_file.h"
#include "platform/foundation/worker_threads.h"

namespace platform::foundation {
namespace {

using Json = nlohmann::json;

constexpr const char* kPreferencesFileName = "preferences.json";
// Far more than any settings the program writes; a larger file is not one of them.
constexpr std::size_t kMaximumPreferencesBytes = std::size_t{4} * 1024 * 1024;

// "preferences 2026-12-27 10.30.00.json" beside the file, with " 2", " 3" … when that is taken.
std::filesystem::path keptAsideName(const std::filesystem::path& file,
                                    std::chrono::system_clock::time_point when) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  localtime_r(&seconds, &local);
  std::array<char, 32> stamp{};
  std::strftime(stamp.data(), stamp.size(), "%Y-%m-%d %H.%M.%S", &local);
  const std::string stem = file.stem().string() + " " + stamp.data();
  std::filesystem::path kept = file.parent_path() / (stem + file.extension().string());
  std::error_code error;
  for (int number = 2;
       std::filesystem::symlink_status(kept, error).type() != std::filesystem::file_type::not_found; ++number)
    kept = file.parent_path() / (stem + " " + std::to_string(number) + file.extension().string());
  return kept;
}

struct StandardDefaults {
  std::mutex mutex;
  std::shared_ptr<UserDefaults> fileBacked;            // created on first use
  std::shared_ptr<UserDefaults> replacement;           // a test's store, when set
  std::vector<std::shared_ptr<UserDefaults>> replaced; // what each live ScopedUserDefaults replaced
};

StandardDefaults& standardDefaults() {
  static StandardDefaults defaults;
  return defaults;
}

// Invalid UTF-8 in a key or text is written as U+FFFD instead of failing the whole file.
std::string serialized(const Json& values) {
  return values.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::int64_t truncatedToInteger(double value) {
  if (std::isnan(value)) return 0;
  // 2^63 is exact as a double; anything at or past it would overflow the cast.
  constexpr double kLimit = 9223372036854775808.0;
  if (value >= kLimit) return std::numeric_limits<std::int64_t>::max();
  if (value <= -kLimit) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(value);
}

std::int64_t integerFromText(const std::string& text) {
  const std::string trimmed = trimmingWhitespaceAndNewlines(text);
  if (auto integer = parseInteger(trimmed)) return *integer;
  if (auto decimal = parseDecimal(trimmed)) return truncatedToInteger(*decimal);
  return 0;
}

std::int64_t integerFromUnsigned(std::uint64_t value) {
  constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  return static_cast<std::int64_t>(value > kMax ? kMax : value);
}

// Like the platform: "yes" and "true" in any case, otherwise the text's integer value is not 0.
bool isTrueText(const std::string& text) {
  const std::string word = lowercased(trimmingWhitespaceAndNewlines(text));
  return word == "yes" || word == "true" || integerFromText(word) != 0;
}

/// True when the file would hold `stored` and `value` alike. A whole number read back from the
/// file is unsigned where the program sets a signed one; other kinds must match (2 is not 2.0).
bool writtenAlike(const Json& stored, const Json& value) {
  if (stored.is_number_integer() && value.is_number_integer()) return stored.dump() == value.dump();
  return stored.type() == value.type() && stored == value;
}

} // namespace

UserDefaults::UserDefaults(std::optional<std::filesystem::path> file) : file_(std::move(file)) {
  if (file_) load();
}

UserDefaults::~UserDefaults() {
  writer_.reset(); // runs the writes still waiting
  if (dirty_) synchronize();
}

std::shared_ptr<UserDefaults> UserDefaults::inMemory() {
  return std::shared_ptr<UserDefaults>(new UserDefaults(std::nullopt));
}

std::shared_ptr<UserDefaults> UserDefaults::atFile(std::filesystem::path file) {
  return std::shared_ptr<UserDefaults>(new UserDefaults(std::move(file)));
}

UserDefaults& UserDefaults::standard() {
  StandardDefaults& defaults = standardDefaults();
  std::lock_guard lock(defaults.mutex);
  if (defaults.replacement) return *defaults.replacement;
  if (!defaults.fileBacked) defaults.fileBacked = atFile(dataDirectory() / kPreferencesFileName);
  return *defaults.fileBacked;
}

void UserDefaults::replaceStandard(std::shared_ptr<UserDefaults> replacement) {
  StandardDefaults& defaults = standardDefaults();
  std::lock_guard lock(defaults.mutex);
  defaults.replacement = std::move(replacement);
}

void UserDefaults::load() {
  removeLeftoverTemporaries(*file_);
  std::error_code error;
  // A missing file is the normal first launch, not a fault worth a line.
  if (!std::filesystem::exists(*file_, error) && !error) return;
  Expected<std::string> bytes = readWholeFile(*file_, kMaximumPreferencesBytes);
  std::string reason = bytes ? std::string("not a settings object") : bytes.error().message;
  if (bytes) {
    Json parsed = Json::parse(*bytes, nullptr, false);
    if (!parsed.is_discarded() && parsed.is_object()) {
      values_ = std::move(parsed);
      return;
    }
  }
  log("Preferences " + file_->string() + " are unreadable (" + reason + "); starting empty");
  keepAside();
}

void UserDefaults::keepAside() {
  const std::filesystem::path kept = keptAsideName(*file_, std::chrono::system_clock::now());
  std::error_code error;
  std::filesystem::rename(*file_, kept, error);
  if (error) {
    log("Could not keep the unreadable preferences aside as " + kept.string() + ": " + error.message());
    return;
  }
  keptAside_ = kept;
}

std::optional<std::filesystem::path> UserDefaults::takeKeptAsideFile() {
  std::lock_guard lock(mutex_);
  return std::exchange(keptAside_, std::nullopt);
}

std::optional<nlohmann::json> UserDefaults::object(std::string_view key) const {
  std::lock_guard lock(mutex_);
  auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return *found;
}

void UserDefaults::set(std::string_view key, nlohmann::json value) {
  // The platform stores no null: setting one removes the key.
  if (value.is_null()) {
    removeObject(key);
    return;
  }
  std::lock_guard lock(mutex_);
  // The same value again leaves nothing to write: a launch that sets its fixed values writes no file.
  auto found = values_.find(key);
  if (found != values_.end() && writtenAlike(*found, value)) return;
  values_[std::string(key)] = std::move(value);
  dirty_ = true;
}

void UserDefaults::removeObject(std::string_view key) {
  std::lock_guard lock(mutex_);
  auto found = values_.find(key);
  if (found == values_.end()) return;
  values_.erase(found);
  dirty_ = true;
}

bool UserDefaults::boolForKey(std::string_view key) const {
  auto value = object(key);
  if (!value) return false;
  if (value->is_boolean()) return value->get<bool>();
  if (value->is_number()) return value->get<double>() != 0;
  if (value->is_string()) return isTrueText(value->get<std::string>());
  return false;
}

std::int64_t UserDefaults::integerForKey(std::string_view key) const {
  auto value = object(key);
  if (!value) return 0;
  if (value->is_number_unsigned()) return integerFromUnsigned(value->get<std::uint64_t>());
  if (value->is_number_integer()) return value->get<std::int64_t>();
  if (value->is_number_float()) return truncatedToInteger(value->get<double>());
  if (value->is_boolean()) return value->get<bool>() ? 1 : 0;
  if (value->is_string()) return integerFromText(value->get<std::string>());
  return 0;
}

double UserDefaults::doubleForKey(std::string_view key) const {
  auto value = object(key);
  if (!value) return 0.0;
  if (value->is_number()) return value->get<double>();
  if (value->is_boolean()) return value->get<bool>() ? 1.0 : 0.0;
  if (value->is_string())
    return parseDecimal(trimmingWhitespaceAndNewlines(value->get<std::string>())).value_or(0.0);
  return 0.0;
}

std::optional<std::string> UserDefaults::stringForKey(std::string_view key) const {
  auto value = object(key);
  if (!value) return std::nullopt;
  if (value->is_string()) return value->get<std::string>();
  if (value->is_number_unsigned()) return std::to_string(value->get<std::uint64_t>());
  if (value->is_number_integer()) return std::to_string(value->get<std::int64_t>());
  if (value->is_number_float()) return decimalText(value->get<double>());
  if (value->is_boolean()) return value->get<bool>() ? "1" : "0";
  return std::nullopt;
}

bool UserDefaults::synchronize() {
  std::unique_lock lock(mutex_);
  // An earlier write still under way must not land over this one.
  waitForBackgroundWrites(lock);
  if (!leftToWrite()) return true;
  if (!writeFileAtomically(*file_, serialized(values_))) return false;
  dirty_ = false;
  return true;
}

void UserDefaults::synchronizeInBackground() {
  std::lock_guard lock(mutex_);
  if (!leftToWrite()) return;
  if (!writer_) writer_ = std::make_unique<WorkerThreads>(1);
  ++backgroundWrites_;
  dirty_ = false;
  writer_->run([this, file = *file_, bytes = serialized(values_)] {
    giveProcessorBackOften();
    const bool written = writeFileAtomically(file, bytes);
    {
      std::lock_guard done(mutex_);
      --backgroundWrites_;
      if (!written) dirty_ = true;
    }
    backgroundWritten_.notify_all();
  });
}

bool UserDefaults::leftToWrite() {
  // A store in memory has nowhere to write: its changes count as written.
  if (!file_) dirty_ = false;
  return dirty_;
}

void UserDefaults::waitForBackgroundWrites(std::unique_lock<std::mutex>& lock) {
  if (backgroundWrites_ == 0) return;
  const WaitingForShortTurns waiting;
  backgroundWritten_.wait(lock, [this] { return backgroundWrites_ == 0; });
}

ScopedUserDefaults::ScopedUserDefaults(std::shared_ptr<UserDefaults> defaults)
    : defaults_(defaults ? std::move(defaults) : UserDefaults::inMemory()) {
  StandardDefaults& standard = standardDefaults();
  std::lock_guard lock(standard.mutex);
  standard.replaced.push_back(standard.replacement);
  standard.replacement = defaults_;
}

ScopedUserDefaults::~ScopedUserDefaults() {
  StandardDefaults& standard = standardDefaults();
  std::lock_guard lock(standard.mutex);
  standard.replacement = standard.replaced.back();
  standard.replaced.pop_back();
}

} // namespace platform::foundation
