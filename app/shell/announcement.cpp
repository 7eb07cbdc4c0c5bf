/*
 * Turns a notification's title into one of the announcement kinds, and a kind into an alert with a
 * link. The two halves meet only through the notification centre: handlePushNotification posts the
 * raw value of a kind, and showAnnouncementAlert is called later with that kind. Both draw on one
 * constant table, whose rows are reached by the enum's value. The link is opened only when the
 * alert's text button is tapped.
 */
#include "app/shell/announcement.h"

#include "alert/quorin_alert.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/rules/dnd_books.h"
#include "framework/ui/vl_social_media_platform.h"
#include "platform/foundation/log.h"
#include "platform/foundation/notification_center.h"
#include "platform/ui/view_controller.h"

#include <array>
#include <optional>

namespace velmora {

namespace {

using platform::foundation::log;
using quorin::VLSocialMediaPlatform;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using quorin_alert::QuorinAlertButtonStyle;
using quorin_alert::QuorinAlertShape;
using quorin_alert::QuorinAlertTheme;
using quorin_alert::QuorinAlertType;

enum class Destination : std::uint8_t { communityChannel, storePage, bookShop };

// The views point at string literals, so they stay valid for the whole run; they are copied into
// strings where an alert or the log needs them.
struct AnnouncementRow {
  std::string_view rawValue;
  std::string_view titleMarker;
  std::string_view logLine;
  std::string_view title;
  std::string_view subtitle;
  std::string_view buttonText;
  Destination destination;
};

// The rows must stand in the order of Announcement::Case, because titleMarker and
// showAnnouncementAlert use the case value as an index. A row out of place would give a kind
// another kind's marker and alert.
constexpr auto kAnnouncementRows = std::to_array<AnnouncementRow>({
    {"NewBatchUpdateAvailable", "Batch Updates", "newBatchUpdateAvailable - received observer in main",
     "New Batch",
     "The community has added new content that you can import into VelmoraDM. It is shared on our Discord.",
     "Go to Discord", Destination::communityChannel},
    {"NewUpdateAvailable", "New Update", "newUpdateAvailable - received observer in main", "New Update",
     "There is a new update available for VelmoraDM! Download it now in the App Store!", "Update",
     Destination::storePage},
    {"PreOrderNewBook", "New Book Coming Soon", "preOrderBookObserver - received observer in main",
     "Coming Soon ⏰", "A new rules book is releasing soon!", "Preorder Book", Destination::bookShop},
    {"NewBookRelease", "New Book Out Now", "bookReleaseObserver - received observer in main", "New Book 🥳",
     "The newest rules book just dropped!", "Check it out", Destination::bookShop},
});

// The book both book alerts announce has no shop link among the shared library's data.
std::optional<std::string> bookShopLink() {
  // While this is empty, both book kinds stop after their log line and show no alert.
  return std::nullopt;
}

void open(Destination destination) {
  switch (destination) {
  case Destination::communityChannel:
    VLSocialMediaPlatform::actions::viewLink(VLSocialMediaPlatform(VLSocialMediaPlatform::discord).link(),
                                             {});
    return;
  case Destination::storePage:
    VLSocialMediaPlatform::actions::rateApp(VLSocialMediaPlatform(VLSocialMediaPlatform::velmoraDM).link(),
                                            {});
    log("updating app");
    return;
  case Destination::bookShop:
    if (const auto link = bookShopLink()) VLSocialMediaPlatform::actions::viewLink(*link, {});
    return;
  }
}

// No value means the title cannot be read: the arguments are missing, are not an array, or hold
// something other than a string. An empty array gives an empty title instead, which the caller
// treats as matching nothing.
std::optional<std::string> firstTitle(const nlohmann::json& alert) {
  const auto arguments = alert.find("title-loc-args");
  if (arguments == alert.end() || !arguments->is_array()) return std::nullopt;
  // The whole array is checked, not just the entry that is used: [1, "New Update"] and ["New
  // Update", 1] are both refused.
  for (const auto& argument : *arguments)
    if (!argument.is_string()) return std::nullopt;
  if (arguments->empty()) return std::string{};
  return arguments->front().get<std::string>();
}

} // namespace

std::string_view Announcement::titleMarker() const {
  return kAnnouncementRows[value_].titleMarker;
}

const Announcement::Index& Announcement::caseIndex() {
  static const Index index(kAnnouncementRows);
  return index;
}

// The title and the content travel as one-element arrays, and "%1$@" stands for the first argument
// of each. The array form is needed for the way back, since firstTitle refuses a plain string.
nlohmann::json announcementPayload(const std::string& title, const std::string& content) {
  return {{"aps",
           {{"alert",
             {{"title-loc-key", "%1$@"},
              {"title-loc-args", {title}},
              {"loc-key", "%1$@"},
              {"loc-args", {content}}}},
            {"sound", "default"}}}};
}

void handlePushNotification(const std::string& identifier, const nlohmann::json& userInfo) {
  log("id : " + identifier);
  log("didReceive Push Notification");
  // A payload that is not an object gives the end iterator, so the next condition covers it along
  // with a missing key.
  const auto aps = userInfo.is_object() ? userInfo.find("aps") : userInfo.end();
  // The order matters: the iterator is tested before it is dereferenced, and the key is looked for
  // before it is indexed, because indexing a constant JSON object with a missing key is undefined.
  if (aps == userInfo.end() || !aps->is_object() || aps->empty() || !aps->contains("alert") ||
      !(*aps)["alert"].is_object()) {
    log("failed");
    return;
  }
  const auto title = firstTitle((*aps)["alert"]);
  // An unreadable title ends here without the "failed" line and without a post.
  if (!title) return;
  for (const Announcement kind : Announcement::allCases()) {
    // The search respects letter case and stops at the first hit. "New Update and New Book Out
    // Now" contains two markers but posts only NewUpdateAvailable, while "new update" posts
    // nothing.
    if (!title->empty() && title->find(kind.titleMarker()) != std::string::npos) {
      platform::foundation::NotificationCenter::defaultCenter().post(kind.rawValue());
      return;
    }
  }
  log("no notification match");
}

void showAnnouncementAlert(Announcement kind, platform::ui::ViewController& host) {
  const AnnouncementRow& row = kAnnouncementRows[kind.value()];
  log(std::string(row.logLine));
  // Decided before the alert is added to the view, so no alert is left there without a place to
  // lead to; the log line above is written all the same.
  if (row.destination == Destination::bookShop && !bookShopLink()) return;
  const bool isBook = row.destination == Destination::bookShop;
  auto& alert =
      host.view()->add<QuorinAlert>(std::string(row.title), std::string(row.subtitle),
                                    isBook ? QuorinAlertType::imageButton : QuorinAlertType::message,
                                    QuorinAlertShape::square, QuorinAlertTheme::light, std::nullopt);
  // Only the book alerts are made with the image button type, so only they are given a cover.
  if (isBook) alert.setImageButton(quorin::DnDBooks(quorin::DnDBooks::explorersGuideToWildemount).cover());
  alert.setButton(QuorinAlertButtonStyle::singleTextRightIcon, {std::string(row.buttonText)},
                  {quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).icon()},
                  [destination = row.destination](QuorinAlertButton button) {
                    // Only the text button opens the link; the cancel icon does nothing here.
                    if (button == QuorinAlertButton::singleTextRightIconText) open(destination);
                  });
  alert.showUsing(&host);
}

} // namespace velmora
