/*
 * Compares each reading of a JSON file of records with the one before and passes on those whose
 * text changed, provided a subscription is recorded in the user defaults. A check turns the file
 * into a map for lookup and a list of names for order, collects the changes, replaces the
 * remembered map and only then calls the delivery. The remembered map lives in memory alone, so
 * the first reading after a launch has nothing to differ from. Subscribing and watching are
 * separate calls, and neither makes the other.
 */
#include "platform/services/cloud_announcement_subscription.h"

#include <array>
#include <cstdint>
#include <vector>

#include <QByteArray>
#include <QUuid>

#include <nlohmann/json.hpp>

#include "platform/foundation/file_paths.h"
#include "platform/foundation/log.h"
#include "platform/foundation/random_source.h"
#include "platform/foundation/whole_file.h"
#include "platform/services/file_watch.h"

namespace platform::services {
namespace {

using Json = nlohmann::json;

// Files from outside are refused above the size every other file of the program is held to.
constexpr std::size_t kLargestSource = 64ull * 1024 * 1024;

// Two 64-bit draws fill the 16 bytes, low byte first, so the same draws give the same identifier
// on machines of either byte order.
std::string newIdentifier() {
  std::array<char, 16> bytes{};
  foundation::RandomSource& random = foundation::RandomSource::standard();
  for (std::size_t index = 0; index < bytes.size(); index += 8) {
    const std::uint64_t bits = random.nextBits();
    for (std::size_t shift = 0; shift < 8; ++shift)
      bytes[index + shift] = static_cast<char>(bits >> (8 * shift));
  }
  // The masks keep the random low bits: a byte 0xAB becomes 0x4B here, and 0xFF becomes 0xBF on
  // the next line.
  bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40); // version 4
  bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80); // RFC 4122 variant
  return QUuid::fromRfc4122(QByteArray(bytes.data(), 16))
      .toString(QUuid::WithoutBraces)
      .toUpper()
      .toStdString();
}

struct Reading {
  std::map<std::string, Announcement> records;
  std::vector<std::string> order; ///< record names in file order, for delivery
};

std::optional<std::string> fileText(const std::filesystem::path& file, std::string& problem) {
  foundation::Expected<std::string> text = foundation::readWholeFile(file, kLargestSource);
  if (!text) {
    problem = text.error().message;
    return std::nullopt;
  }
  return std::move(*text);
}

// No value means failure, with `problem` set; an empty reading means the file is absent, which
// makes the caller forget its records.
std::optional<Reading> read(const std::filesystem::path& file, std::string& problem) {
  if (!std::filesystem::exists(file)) return Reading{}; // no file: no records
  const std::optional<std::string> text = fileText(file, problem);
  if (!text) return std::nullopt;
  // With exceptions off, broken JSON yields a discarded value, which is no array and so is refused
  // by the check below.
  const Json records = Json::parse(*text, nullptr, false);
  if (!records.is_array()) {
    problem = "not an array of records";
    return std::nullopt;
  }
  Reading reading;
  for (const Json& record : records) {
    const bool wellFormed = record.is_object() && record.contains("recordName") &&
                            record["recordName"].is_string() && record.contains("title") &&
                            record["title"].is_string() && record.contains("content") &&
                            record["content"].is_string();
    if (!wellFormed) continue; // one bad record does not hide the others
    const std::string name = record["recordName"].get<std::string>();
    if (reading.records.count(name) != 0) continue; // the first of a name counts
    reading.records.emplace(
        name, Announcement{record["title"].get<std::string>(), record["content"].get<std::string>()});
    reading.order.push_back(name);
  }
  return reading;
}

} // namespace

std::filesystem::path CloudAnnouncementSubscription::defaultSource() {
  return foundation::dataDirectory() / "announcements.json";
}

CloudAnnouncementSubscription::CloudAnnouncementSubscription(std::filesystem::path source, Delivery deliver,
                                                             foundation::UserDefaults* defaults)
    : source_(std::move(source)), deliver_(std::move(deliver)), defaults_(defaults) {}

// Defined here because the header only declares `FileWatch`, and the `unique_ptr` needs the full
// type to delete it.
CloudAnnouncementSubscription::~CloudAnnouncementSubscription() = default;

foundation::UserDefaults& CloudAnnouncementSubscription::defaults() const {
  return defaults_ != nullptr ? *defaults_ : foundation::UserDefaults::standard();
}

// An entry of the wrong shape counts as no subscription, so `subscribe` then writes over it.
std::optional<std::string> CloudAnnouncementSubscription::subscriptionIdentifier() const {
  const std::optional<Json> stored = defaults().object(kSubscriptionKey);
  if (!stored || !stored->is_object() || !stored->contains("identifier") ||
      !(*stored)["identifier"].is_string()) {
    return std::nullopt;
  }
  return (*stored)["identifier"].get<std::string>();
}

std::optional<std::string> CloudAnnouncementSubscription::subscribe() {
  if (subscriptionIdentifier()) return std::nullopt;
  defaults().set(kSubscriptionKey, {{"identifier", newIdentifier()},
                                    {"recordType", kRecordType},
                                    {"predicate", "TRUEPREDICATE"},
                                    {"firesOn", "recordUpdate"}});
  if (defaults().synchronize()) return std::nullopt;
  // Not kept, so that the next launch tries again instead of believing it is subscribed.
  defaults().removeObject(kSubscriptionKey);
  return "the subscription could not be recorded in the settings file";
}

void CloudAnnouncementSubscription::checkForUpdates() {
  std::string problem;
  std::optional<Reading> reading = read(source_, problem);
  if (!reading) {
    foundation::log("Announcements not read from " + source_.string() + ": " + problem);
    return;
  }
  const bool subscribed = subscriptionIdentifier().has_value();
  std::vector<Announcement> updated;
  for (const std::string& name : reading->order) {
    const auto earlier = records_.find(name);
    if (earlier != records_.end() && !(earlier->second == reading->records.at(name))) {
      updated.push_back(reading->records.at(name));
    }
  }
  // Replaced even when nothing is delivered, so that changes seen before subscribing are not sent
  // later. It also precedes the calls below, so a delivery that checks again compares with this
  // reading.
  records_ = std::move(reading->records);
  if (!subscribed || !deliver_) return;
  for (const Announcement& announcement : updated)
    deliver_(announcement);
}

void CloudAnnouncementSubscription::startWatching() {
  if (watch_) return;
  // The watch is made before the first reading, so no gap is left between reading and watching.
  watch_ = std::make_unique<FileWatch>(source_, [this] { checkForUpdates(); });
  checkForUpdates();
}

} // namespace platform::services
