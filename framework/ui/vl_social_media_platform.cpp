/*
 * Looks each target up in one table and opens its page. The table and the enum are expanded from
 * the same .def list, so a case's number is the index of its row. `view` picks the route by the
 * row's link kind, and both routes end in `viewLink`, which passes the address to
 * `Quorin::actions`.
 */
#include "framework/ui/vl_social_media_platform.h"

#include <array>
#include <optional>
#include <string_view>

#include <QUrl>

#include "framework/kit/kit_colors.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/utility/quorin.h"
#include "platform/foundation/log.h"

namespace quorin {

namespace {

using platform::graphics::Color;

// The kind decides two things. `storeApp` and `storeAppSolid` carry a store id and open through
// `rateApp`, the others through `viewLink`; `storeApp` and `webApp` draw a gradient, the others do
// not, Instagram apart.
enum class LinkKind : std::uint8_t { page, storeApp, storeAppSolid, webApp, none };

// `title` and `link` do not own their text, so the list must supply literals or other text that
// lives as long as the table.
struct PlatformRow {
  std::string_view title;
  std::optional<ZiVUzeri::Case> icon;
  LinkKind kind;
  std::string_view link;
  std::vector<Color> colors;
};

// The store's app pages, in their web form: a desktop has no store app to hand "itms-apps" to.
constexpr std::string_view kStoreScheme = "https";
constexpr std::string_view kStoreHost = "apps.apple.com";
constexpr int kWebLightening = 30;

// The row macro drops `name`, so position alone ties a row to its case. The trailing arguments
// become the colour list, which may be empty.
const std::vector<PlatformRow>& rows() {
#define RGB(red, green, blue) Color::fromRgb255(red, green, blue)
#define WEB_GREY kDarkSurfaceColor.lightened(kWebLightening)
#define ICON(name) ZiVUzeri::name
#define NO_ICON std::nullopt
#define VL_SOCIAL_MEDIA_PLATFORM(name, title, icon, kind, link, ...)                                         \
  PlatformRow{title, icon, LinkKind::kind, link, {__VA_ARGS__}},
  static const std::vector<PlatformRow> table{
#include "framework/ui/vl_social_media_platform.def"
  };
#undef VL_SOCIAL_MEDIA_PLATFORM
#undef NO_ICON
#undef ICON
#undef WEB_GREY
#undef RGB
  return table;
}

const PlatformRow& platformRowOf(VLSocialMediaPlatform platform) {
  return rows()[platform.value()];
}

} // namespace

std::string VLSocialMediaPlatform::rawValue() const {
  return std::string(platformRowOf(*this).title);
}

platform::graphics::Image VLSocialMediaPlatform::icon() const {
  const auto& icon = platformRowOf(*this).icon;
  if (!icon) return {};
  const ZiVUzeri image(*icon);
  // The template form takes the tint colour, which the button sets to white for `web`.
  return value_ == web ? image.template_() : image.icon();
}

std::vector<Color> VLSocialMediaPlatform::colors() const {
  return platformRowOf(*this).colors;
}

std::string VLSocialMediaPlatform::link() const {
  return std::string(platformRowOf(*this).link);
}

bool VLSocialMediaPlatform::isStoreApp() const {
  const LinkKind kind = platformRowOf(*this).kind;
  return kind == LinkKind::storeApp || kind == LinkKind::storeAppSolid;
}

bool VLSocialMediaPlatform::drawsGradient() const {
  const LinkKind kind = platformRowOf(*this).kind;
  return value_ == instagram || kind == LinkKind::storeApp || kind == LinkKind::webApp;
}

void VLSocialMediaPlatform::view() const {
  const std::string done = "done : " + rawValue();
  const auto report = [done](bool) { platform::foundation::log(done); };
  if (isStoreApp())
    actions::rateApp(link(), report);
  else
    actions::viewLink(link(), report);
}

void VLSocialMediaPlatform::actions::viewLink(const std::string& url,
                                              const std::function<void(bool)>& completion) {
  Quorin::actions{}.viewLink(url, [&completion](bool opened) {
    if (completion) completion(opened);
  });
}

void VLSocialMediaPlatform::actions::rateApp(const std::string& appId,
                                             const std::function<void(bool)>& completion) {
  QUrl address;
  address.setScheme(QString::fromUtf8(kStoreScheme.data(), static_cast<qsizetype>(kStoreScheme.size())));
  address.setHost(QString::fromUtf8(kStoreHost.data(), static_cast<qsizetype>(kStoreHost.size())));
  // Strict mode makes the address invalid when the id holds characters a path may not contain,
  // instead of correcting them. "id1000000001" gives the path "/app/id1000000001". An empty id is
  // tested apart, since "/app/" alone is a valid path.
  address.setPath("/app/" + QString::fromStdString(appId), QUrl::StrictMode);
  if (appId.empty() || !address.isValid()) {
    completion(false);
    return;
  }
  viewLink(address.toString().toStdString(), completion);
}

const std::vector<VLSocialMediaPlatform>& VLSocialMediaPlatform::constants::all() {
  static const std::vector<VLSocialMediaPlatform> all{instagram, twitter, facebook, web,
                                                      patreon,   discord, youtube};
  return all;
}

} // namespace quorin
