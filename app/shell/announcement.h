#pragma once

// The maker's announcements: a delivered notification whose title names one of four kinds is posted
// on the default notification centre under that kind's name, and the home screen, while on top,
// answers each kind with an alert that leads to a link.

#include "framework/support/case_table.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace platform::ui {
class ViewController;
}

namespace velmora {

class Announcement : public quorin::CaseTable<Announcement> {
public:
  // The raw value is the name posted; the order is the order in which titles are tested.
  enum Case : std::uint8_t { newBatchUpdateAvailable, newUpdateAvailable, preOrderNewBook, newBookRelease };

  constexpr Announcement(Case value) : value_(value) {}
  constexpr Case value() const { return value_; }
  /// The text a notification's title contains for this kind ("Batch Updates").
  std::string_view titleMarker() const;

  friend constexpr bool operator==(Announcement, Announcement) = default;

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

/// Routes a tapped notification by its payload ("aps" → "alert" → "title-loc-args"): posts the
/// first kind whose marker the title contains, or logs "no notification match"; a payload without
/// the dictionaries logs "failed" and posts nothing.
void handlePushNotification(const std::string& identifier, const nlohmann::json& userInfo);

/// The payload a delivered announcement carries: its title and content as the alert's arguments.
nlohmann::json announcementPayload(const std::string& title, const std::string& content);

/// The home screen's answer to `kind`: logs its line and shows its alert on `host`; a book whose
/// shop link is unknown shows nothing.
void showAnnouncementAlert(Announcement kind, platform::ui::ViewController& host);

} // namespace velmora
