#include "app/content-file/records/file_pictures.h"

#include <utility>

#include "framework/support/text_helpers.h"

namespace velmora {

namespace {

using platform::foundation::Data;

/// Takes out a picture of `owner` that is refused, with its sentence.
void leaveOut(std::optional<Data>& picture, const std::string& owner, std::vector<std::string>& lines) {
  if (!picture || picture->empty()) return; // no picture, as the program's own export writes none
  auto decoded = pictureFromFile(*picture);
  if (decoded) return;
  picture.reset();
  lines.push_back(pictureLeftOut(owner, decoded.error()) + ".");
}

} // namespace

platform::foundation::Expected<platform::graphics::Image> pictureFromFile(const Data& bytes) {
  return platform::graphics::Image::decode(bytes, "is not a picture VelmoraDM can read",
                                           platform::graphics::Image::Origin::outside);
}

std::string pictureLeftOut(std::string_view owner, const platform::foundation::Error& why) {
  return quorin::nameInMessage(owner) + "'s picture was left out: it " + why.message;
}

std::vector<std::string> leavePicturesOut(DnDImportDMCharacterInfo& character) {
  std::vector<std::string> lines;
  leaveOut(character.picture, character.name, lines);
  return lines;
}

std::vector<std::string> leavePicturesOut(DnDImportSession& session) {
  std::vector<std::string> lines;
  leaveOut(session.imageData, session.name, lines);
  return lines;
}

std::vector<std::string> leavePicturesOut(DnDImportCampaign& campaign) {
  std::vector<std::string> lines;
  if (campaign.characters)
    for (DnDImportDMCharacterInfo& character : *campaign.characters)
      leaveOut(character.picture, character.name, lines);
  if (campaign.sessions)
    for (DnDImportSession& session : *campaign.sessions)
      leaveOut(session.imageData, session.name, lines);
  return lines;
}

} // namespace velmora
