#pragma once

// The outside places the program links to: public platforms, the maker's web site and apps, and
// the targets `none` and `custom`. Each case has a title, an icon, its brand colours and a fixed
// link, and can open its page.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/graphics/color.h"
#include "platform/graphics/image.h"

namespace quorin {

class VLSocialMediaPlatform {
public:
  enum Case : std::uint8_t {
#define VL_SOCIAL_MEDIA_PLATFORM(name, ...) name,
#include "framework/ui/vl_social_media_platform.def"
#undef VL_SOCIAL_MEDIA_PLATFORM
  };

  constexpr VLSocialMediaPlatform(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }
  friend constexpr bool operator==(VLSocialMediaPlatform, VLSocialMediaPlatform) = default;

  /// The title shown on a button ("  Facebook"); "  error" for `none`, empty for `custom`.
  std::string rawValue() const;
  /// The icon, a template image for `web`; an empty image for `none` and `custom`.
  platform::graphics::Image icon() const;
  /// One colour for most platforms, four for Instagram, two for every app of the maker, none for
  /// `none` and `custom`.
  std::vector<platform::graphics::Color> colors() const;
  /// The page's address, or a store id ("id" and digits) for the maker's apps in the store.
  std::string link() const;
  /// An app of the maker that lies in the platform's store.
  bool isStoreApp() const;
  /// A button of this platform draws a gradient of its colours rather than one solid colour.
  bool drawsGradient() const;

  /// Opens the page (a store app's store page) and logs "done : " and the title when the platform
  /// reports, also when nothing could be opened.
  void view() const;

  struct actions {
    /// Opens the address (http, https and mailto only); false when it is no address, is refused
    /// or the desktop could not open it. No completion: nothing is reported.
    static void viewLink(const std::string& url, const std::function<void(bool)>& completion);
    /// Opens the store page of the app with the id (the store's web address, "/app/" and the id);
    /// false when no address can be made or it is not opened.
    static void rateApp(const std::string& appId, const std::function<void(bool)>& completion);
  };

  struct constants {
    /// Instagram, Twitter, Facebook, web, Patreon, Discord, YouTube.
    static const std::vector<VLSocialMediaPlatform>& all();
  };

private:
  Case value_;
};

} // namespace quorin

template <>
struct std::hash<quorin::VLSocialMediaPlatform> {
  std::size_t operator()(quorin::VLSocialMediaPlatform platform) const noexcept {
    return std::hash<int>{}(platform.value());
  }
};
