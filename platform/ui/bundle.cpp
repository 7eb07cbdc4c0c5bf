/*
 * Keeps a process-wide table of bundles by identifier and answers lookups of their nibs,
 * storyboards, images and fonts. Registering puts the folder in services::ResourceFolders and the
 * bundle in the table; image and font lookups then derive their paths from that folder. Lookups by
 * name give null when nothing is stored.
 */
#include "platform/ui/bundle.h"

#include "platform/foundation/log.h"
#include "platform/ui/font_library.h"
#include "platform/ui/nib.h"
#include "platform/ui/storyboard.h"

namespace platform::ui {
namespace {

// Built on the first call, so registering during static initialisation works too. The transparent
// comparator lets find take a string_view without making a string.
std::map<std::string, std::unique_ptr<Bundle>, std::less<>>& registry() {
  static std::map<std::string, std::unique_ptr<Bundle>, std::less<>> bundles;
  return bundles;
}

} // namespace

Bundle::Bundle(std::string identifier) : identifier_(std::move(identifier)) {}

Bundle::~Bundle() = default;

Bundle& Bundle::registerBundle(std::string_view identifier, std::filesystem::path resources) {
  auto& bundles = registry();
  // Set before the lookup, so a bundle that already exists also moves to the new folder.
  if (!resources.empty()) services::ResourceFolders::set(identifier, std::move(resources));
  auto found = bundles.find(identifier);
  if (found != bundles.end()) return *found->second;
  auto bundle = std::unique_ptr<Bundle>(new Bundle(std::string(identifier)));
  return *bundles.emplace(std::string(identifier), std::move(bundle)).first->second;
}

Bundle* Bundle::withIdentifier(std::string_view identifier) {
  auto& bundles = registry();
  auto found = bundles.find(identifier);
  return found == bundles.end() ? nullptr : found->second.get();
}

Bundle& Bundle::main() {
  return registerBundle(mainIdentifier);
}

void Bundle::addNib(std::string name, NibBuilder builder) {
  nibs_.insert_or_assign(std::move(name), std::move(builder));
}

const NibBuilder* Bundle::nibBuilder(std::string_view name) const {
  auto found = nibs_.find(name);
  return found == nibs_.end() ? nullptr : &found->second;
}

std::unique_ptr<View> Bundle::loadNibNamed(std::string_view name, const NibOwner& owner) const {
  const NibBuilder* builder = nibBuilder(name);
  // A nib added with an empty builder counts as missing here, although hasNib answers true for it.
  // The check must precede the dereference of Nib::named below, which gives null for a missing
  // nib.
  if (!builder || !*builder) {
    foundation::log("Could not load NIB in bundle: '" + identifier_ + "' with name '" + std::string(name) +
                    "'");
    return nullptr;
  }
  return Nib::named(std::string(name), *this)->instantiate(owner);
}

Storyboard& Bundle::addStoryboard(std::unique_ptr<Storyboard> storyboard) {
  storyboard->bundle_ = this;
  // Copied before the move below leaves `storyboard` null.
  std::string name = storyboard->name();
  auto& stored = storyboards_[name];
  stored = std::move(storyboard);
  return *stored;
}

Storyboard* Bundle::storyboard(std::string_view name) const {
  auto found = storyboards_.find(name);
  return found == storyboards_.end() ? nullptr : found->second.get();
}

std::optional<graphics::Image> Bundle::image(std::string_view name) const {
  return graphics::Image::named(name, imagesFolder());
}

std::vector<std::string> Bundle::registerFonts() const {
  return FontLibrary::registerFonts(fontsFolder());
}

} // namespace platform::ui
