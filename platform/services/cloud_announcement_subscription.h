#pragma once

// The maker's announcements on the desktop. The records that would live in the cloud database are
// kept in a local JSON file, an array of records:
//
//   [{"recordName": "batch-1", "title": "Batch Updates", "content": "New monsters to import"}]
//
// The program subscribes once (the subscription is recorded in the user defaults and never made
// again) and watches the file. As with a subscription that fires on record updates only, a record
// whose title or content changes is delivered; records that appear or disappear send nothing.
// Nothing is delivered before the subscription is recorded.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/user_defaults.h"

namespace platform::services {

class FileWatch;

struct Announcement {
  std::string title;
  std::string content;
  friend bool operator==(const Announcement&, const Announcement&) = default;
};

class CloudAnnouncementSubscription {
public:
  static constexpr std::string_view kSubscriptionKey = "CloudAnnouncementSubscription";
  static constexpr const char* kRecordType = "Notification";
  using Delivery = std::function<void(const Announcement&)>;

  /// "announcements.json" in the program's data folder.
  static std::filesystem::path defaultSource();

  /// `defaults` null means `UserDefaults::standard()` at each call.
  CloudAnnouncementSubscription(std::filesystem::path source, Delivery deliver,
                                foundation::UserDefaults* defaults = nullptr);
  ~CloudAnnouncementSubscription();
  CloudAnnouncementSubscription(const CloudAnnouncementSubscription&) = delete;
  CloudAnnouncementSubscription& operator=(const CloudAnnouncementSubscription&) = delete;

  /// Records the subscription (record type "Notification", every record, a new identifier) unless
  /// one is recorded already. Answers the error text when it could not be recorded.
  [[nodiscard]] std::optional<std::string> subscribe();
  /// The recorded subscription's identifier (an upper-case UUID), or none.
  std::optional<std::string> subscriptionIdentifier() const;

  /// Reads the file as it is now and from then on watches it, also through being replaced or
  /// deleted and made again. Needs Qt's event loop to see changes.
  void startWatching();
  /// Reads the file now and delivers the records that changed since the last reading. A file that
  /// cannot be read or is not such an array is logged and leaves the last reading in place.
  void checkForUpdates();

private:
  foundation::UserDefaults& defaults() const;

  std::filesystem::path source_;
  Delivery deliver_;
  foundation::UserDefaults* defaults_;
  std::map<std::string, Announcement> records_; ///< by record name, as last read
  std::unique_ptr<FileWatch> watch_;
};

} // namespace platform::services
