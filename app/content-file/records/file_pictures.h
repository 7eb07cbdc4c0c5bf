#pragma once

// Pictures that content files carry (a character's, a session's, a monster's, a map tile's), held
// to the rule of a picture the user picks from outside: a bitmap picture VelmoraDM can show, never
// a drawing (SVG), whose paths would be drawn on the main thread at every showing. A refused picture
// is left out and its record kept, with a line that says why.

#include "app/content-file/records/dnd_import_campaign.h"
#include "app/content-file/records/dnd_import_dm_character_info.h"
#include "app/content-file/records/dnd_import_session.h"
#include "platform/foundation/data.h"
#include "platform/foundation/expected.h"
#include "platform/foundation/steps.h"
#include "platform/graphics/image.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// The picture the bytes hold, decoded as one from outside; the error says what they are, after
/// "it": "is a drawing (SVG), …", "is a picture of 30000 × 30000 pixels, …".
platform::foundation::Expected<platform::graphics::Image>
pictureFromFile(const platform::foundation::Data& bytes);

/// Why `pictureFromFile` refuses the picture; none when it takes it, or there is none.
std::optional<platform::foundation::Error>
pictureRefusal(const std::optional<platform::foundation::Data>& picture);

/// "<owner>'s picture was left out: it <why>".
std::string pictureLeftOut(std::string_view owner, const platform::foundation::Error& why);

/// The pictures taken out of records one record at a time, told as `leavePicturesOut` tells
/// them: work that leaves out the pictures of many records over several turns.
class PicturesLeftOut {
public:
  /// Takes the record's picture out when `pictureFromFile` refuses it.
  void leaveOut(DnDImportDMCharacterInfo& character);
  void leaveOut(DnDImportSession& session);
  /// Takes the record's picture out when `refusal` says why, as `pictureRefusal` found it.
  void leaveOut(DnDImportDMCharacterInfo& character, std::optional<platform::foundation::Error> refusal);
  void leaveOut(DnDImportSession& session, std::optional<platform::foundation::Error> refusal);
  /// The sentences of the pictures taken out so far, in their order.
  std::vector<std::string> sentences() const;

private:
  struct LeftOut {
    std::string owner;
    platform::foundation::Error why;
  };
  void leaveOut(std::optional<platform::foundation::Data>& picture, const std::string& owner,
                std::optional<platform::foundation::Error> refusal);

  std::vector<LeftOut> leftOut_;
};

/// Why each picture of a campaign's characters and of its sessions is refused (`pictureRefusal`),
/// by their places in the file.
struct CampaignPictureRefusals {
  std::vector<std::optional<platform::foundation::Error>> characters;
  std::vector<std::optional<platform::foundation::Error>> sessions;
};

/// Whether a character or a session of the campaign has a picture.
bool carriesPictures(const DnDImportCampaign& campaign);
/// Finds `refusals` a picture a step: work for a thread of its own, since a picture's check decodes
/// it (a drawing's reader goes through its every path). `campaign` is only read.
platform::foundation::Steps findPictureRefusals(const DnDImportCampaign& campaign,
                                                CampaignPictureRefusals& refusals);

/// Takes out of the record every picture `pictureFromFile` refuses, in file order; one sentence a
/// reason: "Aria's picture was left out: it …." for one picture, "3 pictures were left out: each …."
/// with a screenful of their owners' names, a line each, and "… and N more". What the record's
/// writer stores is left.
std::vector<std::string> leavePicturesOut(DnDImportDMCharacterInfo& character);
std::vector<std::string> leavePicturesOut(DnDImportSession& session);
/// The campaign's characters and sessions.
std::vector<std::string> leavePicturesOut(DnDImportCampaign& campaign);

} // namespace velmora
