/*
 * Tests whether the pictures of characters and sessions can be decoded, removes those that cannot
 * and says in sentences which were left out and why. pictureRefusal supplies the reason,
 * PicturesLeftOut clears the picture and gathers owner and reason, and sentences() groups them by
 * reason at the end. For a campaign the decoding can be done beforehand with findPictureRefusals,
 * and the results given to the leaveOut overloads that take a refusal.
 */
#include "app/content-file/records/file_pictures.h"

#include <algorithm>
#include <map>
#include <utility>

#include "framework/support/text_helpers.h"

namespace velmora {

namespace {

using platform::foundation::Data;

/// One sentence a reason: a picture alone in its reason names its owner in it; pictures that share
/// one say it once, then name a screenful of owners, as a batch's result does, and count the rest.
template <class LeftOut>
std::vector<std::string> sentences(const std::vector<LeftOut>& leftOut) {
  constexpr std::size_t kNamedOwners = 32;
  // Keeps the reasons in the order they first appeared, since the map below sorts them by their
  // text.
  std::vector<std::string> reasons;
  // The views point into the owners held by leftOut, which must therefore stay unchanged until the
  // lines are built.
  std::map<std::string, std::vector<std::string_view>> owners;
  for (const LeftOut& picture : leftOut) {
    auto& named = owners[picture.why.message];
    // An empty list means the lookup has just created it, so this is the first picture with that
    // reason.
    if (named.empty()) reasons.push_back(picture.why.message);
    named.push_back(picture.owner);
  }
  std::vector<std::string> lines;
  for (const std::string& reason : reasons) {
    const std::vector<std::string_view>& named = owners.at(reason);
    if (named.size() == 1) {
      lines.push_back(pictureLeftOut(named.front(), platform::foundation::Error{reason}) + ".");
      continue;
    }
    std::string line = quorin::countText(named.size()) + " pictures were left out: each " + reason + ".";
    // At most 32 owners are named: 40 pictures with one reason give 32 names and then "… and 8
    // more", while exactly 32 give no such last line.
    for (std::size_t index = 0; index < std::min(named.size(), kNamedOwners); ++index)
      line += "\r\n" + quorin::nameInMessage(named[index]);
    if (named.size() > kNamedOwners)
      line += "\r\n… and " + quorin::countText(named.size() - kNamedOwners) + " more";
    lines.push_back(std::move(line));
  }
  return lines;
}

/// No picture is none, as the program's own export writes none.
bool hasPicture(const std::optional<Data>& picture) {
  return picture && !picture->empty();
}

} // namespace

// The reason is worded without a subject, because the sentences put "it" or "each" in front of it.
platform::foundation::Expected<platform::graphics::Image> pictureFromFile(const Data& bytes) {
  return platform::graphics::Image::decode(bytes, "is not a picture VelmoraDM can read",
                                           platform::graphics::Image::Origin::outside);
}

// Ends without a full stop; sentences() adds one when the text stands as a line of its own.
std::string pictureLeftOut(std::string_view owner, const platform::foundation::Error& why) {
  return quorin::nameInMessage(owner) + "'s picture was left out: it " + why.message;
}

// None means either that there is no picture or that it decodes. The decoded image is thrown away,
// as the reason is all that is wanted.
std::optional<platform::foundation::Error> pictureRefusal(const std::optional<Data>& picture) {
  if (!hasPicture(picture)) return std::nullopt;
  auto decoded = pictureFromFile(*picture);
  if (decoded) return std::nullopt;
  return std::move(decoded).error();
}

void PicturesLeftOut::leaveOut(std::optional<Data>& picture, const std::string& owner,
                               std::optional<platform::foundation::Error> refusal) {
  // Without a refusal the picture stays as it is and nothing is noted.
  if (!refusal) return;
  picture.reset();
  leftOut_.push_back({owner, std::move(*refusal)});
}

// Decodes the picture on the spot; the overload with a refusal takes a result found earlier and
// does not decode again.
void PicturesLeftOut::leaveOut(DnDImportDMCharacterInfo& character) {
  leaveOut(character, pictureRefusal(character.picture));
}

void PicturesLeftOut::leaveOut(DnDImportSession& session) {
  leaveOut(session, pictureRefusal(session.imageData));
}

void PicturesLeftOut::leaveOut(DnDImportDMCharacterInfo& character,
                               std::optional<platform::foundation::Error> refusal) {
  leaveOut(character.picture, character.name, std::move(refusal));
}

void PicturesLeftOut::leaveOut(DnDImportSession& session,
                               std::optional<platform::foundation::Error> refusal) {
  leaveOut(session.imageData, session.name, std::move(refusal));
}

std::vector<std::string> PicturesLeftOut::sentences() const {
  // Qualified because the member function of the same name hides the free one.
  return velmora::sentences(leftOut_);
}

// Looks for bytes and decodes nothing, so a picture that would be refused counts as well.
bool carriesPictures(const DnDImportCampaign& campaign) {
  const auto characterPictured = [](const DnDImportDMCharacterInfo& each) {
    return hasPicture(each.picture);
  };
  const auto sessionPictured = [](const DnDImportSession& each) { return hasPicture(each.imageData); };
  return (campaign.characters && std::ranges::any_of(*campaign.characters, characterPictured)) ||
         (campaign.sessions && std::ranges::any_of(*campaign.sessions, sessionPictured));
}

// Runs as a coroutine that yields after each picture, so its caller can spread the decoding over
// time. Both arguments are references and must outlive the run.
platform::foundation::Steps findPictureRefusals(const DnDImportCampaign& campaign,
                                                CampaignPictureRefusals& refusals) {
  if (campaign.characters)
    for (const DnDImportDMCharacterInfo& character : *campaign.characters) {
      // An entry is added even when there is no refusal, so refusals.characters[n] belongs to
      // character n; sessions are kept the same way.
      refusals.characters.push_back(pictureRefusal(character.picture));
      co_yield platform::foundation::stepEnd;
    }
  if (campaign.sessions)
    for (const DnDImportSession& session : *campaign.sessions) {
      refusals.sessions.push_back(pictureRefusal(session.imageData));
      co_yield platform::foundation::stepEnd;
    }
}

std::vector<std::string> leavePicturesOut(DnDImportDMCharacterInfo& character) {
  PicturesLeftOut leftOut;
  leftOut.leaveOut(character);
  return leftOut.sentences();
}

std::vector<std::string> leavePicturesOut(DnDImportSession& session) {
  PicturesLeftOut leftOut;
  leftOut.leaveOut(session);
  return leftOut.sentences();
}

std::vector<std::string> leavePicturesOut(DnDImportCampaign& campaign) {
  // One collector serves characters and sessions, so a reason they share is told in one sentence,
  // characters named first.
  PicturesLeftOut leftOut;
  if (campaign.characters)
    for (DnDImportDMCharacterInfo& character : *campaign.characters)
      leftOut.leaveOut(character);
  if (campaign.sessions)
    for (DnDImportSession& session : *campaign.sessions)
      leftOut.leaveOut(session);
  return leftOut.sentences();
}

} // namespace velmora
