#pragma once

// A bundle: what one deliverable ships beside its code, found by its identifier. It holds named
// layout builders ("nibs", nib.h), storyboards (storyboard.h), and a resource folder with the
// images ("images", read by graphics::Image::named) and fonts ("fonts") of that deliverable, kept
// in services::ResourceFolders under the bundle's identifier. Bundles are registered once per
// process and live until it ends. Main thread only.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/image.h"
#include "platform/services/resource_folders.h"
#include "platform/ui/forward.h"
#include "platform/ui/nib.h"

namespace platform::ui {

class Bundle {
public:
  /// The program's own bundle's identifier.
  static constexpr std::string_view mainIdentifier = services::ResourceFolders::mainIdentifier;

  /// The bundle registered under `identifier`, made (with `resources` as its folder) when there
  /// is none yet. A bundle that exists keeps its folder unless `resources` is given.
  static Bundle& registerBundle(std::string_view identifier, std::filesystem::path resources = {});
  /// The bundle registered under `identifier`; null when there is none.
  static Bundle* withIdentifier(std::string_view identifier);
  /// The program's bundle, registered on first use.
  static Bundle& main();

  Bundle(const Bundle&) = delete;
  Bundle& operator=(const Bundle&) = delete;
  ~Bundle();

  const std::string& identifier() const { return identifier_; }
  const std::filesystem::path& resourceFolder() const { return services::ResourceFolders::of(identifier_); }
  void setResourceFolder(std::filesystem::path folder) {
    services::ResourceFolders::set(identifier_, std::move(folder));
  }

  /// Adds (or replaces) the nib `name`.
  void addNib(std::string name, NibBuilder builder);
  bool hasNib(std::string_view name) const { return nibs_.find(name) != nibs_.end(); }
  /// The builder of the nib `name`; null when there is none.
  const NibBuilder* nibBuilder(std::string_view name) const;
  /// Runs the nib `name` for `owner` and gives the root it made. A missing nib is a fault of the
  /// program: it logs "Could not load NIB in bundle: '<identifier>' with name '<name>'" and gives
  /// none.
  std::unique_ptr<View> loadNibNamed(std::string_view name, const NibOwner& owner) const;

  /// Adds (or replaces) a storyboard, which takes this bundle as its own. Controllers made by a
  /// storyboard that is replaced keep the old one.
  Storyboard& addStoryboard(std::unique_ptr<Storyboard> storyboard);
  /// The storyboard `name`; null when there is none.
  Storyboard* storyboard(std::string_view name) const;

  std::filesystem::path imagesFolder() const { return resourceFolder() / "images"; }
  /// The image `name` of the images folder; none when there is no such image.
  std::optional<graphics::Image> image(std::string_view name) const;
  std::filesystem::path fontsFolder() const { return resourceFolder() / "fonts"; }
  /// Registers every font file of the fonts folder (FontLibrary::registerFonts); gives the font
  /// families they hold. Needs the application object.
  std::vector<std::string> registerFonts() const;

private:
  explicit Bundle(std::string identifier);

  std::string identifier_;
  std::map<std::string, NibBuilder, std::less<>> nibs_;
  std::map<std::string, std::shared_ptr<Storyboard>, std::less<>> storyboards_;
};

} // namespace platform::ui
