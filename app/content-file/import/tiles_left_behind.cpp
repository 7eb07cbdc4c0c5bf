#include "app/content-file/import/tiles_left_behind.h"

#include "app/universal/content_kind/uvl_type.h"
#include "framework/support/text_helpers.h"

namespace velmora {

namespace {

// A file may name thousands: the message names as many as a screen shows.
constexpr std::size_t kNamedTiles = 8;

} // namespace

void TilesLeftBehind::keep(std::string_view name, std::string_view type) {
  if (++count_ > kNamedTiles) return;
  const std::optional<UVLType> kind = UVLType::getTypeFrom(std::string(type));
  named_.push_back("\"" + quorin::nameInMessage(name) + "\" (" +
                   (kind ? kind->proper() : quorin::nameInMessage(type)) + ")");
}

std::string TilesLeftBehind::message() const {
  if (count_ == 0) return "";
  std::vector<std::string> named = named_;
  if (count_ > named_.size()) named.push_back(quorin::countText(count_ - named_.size()) + " more");
  if (count_ == 1)
    return "The DM screen's tile " + named.front() +
           " is not one of your own tiles yet: it takes its place on the screen once you import it.";
  return "The DM screen's tiles " + quorin::listedWithAnd(named) +
         " are not among your own tiles yet: they take their places on the screen once you import them.";
}

} // namespace velmora
