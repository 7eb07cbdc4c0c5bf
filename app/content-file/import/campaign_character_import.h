#pragma once

// Imported campaign characters into the store: one character record written into a new or an
// existing stored character, a character file added to a chosen campaign, and a stored campaign
// brought up to date from a campaign file.
//
// Everything runs on the main thread in the view context. Numbers that the store keeps in 16 bits
// are checked before anything changes: a record holding one that does not fit is refused whole,
// naming the field, and the store is left as it was. The picture is stored as the record carries
// it: the flow that reads a file holds it to the rule of pictures from outside first
// (`leavePicturesOut`).

#include "app/content-file/import/character_save_result.h"
#include "app/content-file/records/dnd_import_dm_character_info.h"
#include "app/store/velmora_model.h"
#include "platform/foundation/expected.h"

#include <string>
#include <vector>

namespace velmora {

/// Writes the record into `existing`, or into a new character when there is none, replacing its
/// classes, scores, saving throws, skills, equipment, spells, slots and actions, through the
/// character writer. Saves nothing: the caller saves the whole record once. The character is
/// attached to no campaign or session.
CharacterSaveResult saveImportedCharacter(const DnDImportDMCharacterInfo& record,
                                          CampaignCharacter* existing);

/// What `saveImportedCharacter` refuses before it writes: every number against its stored field.
platform::foundation::Status checkImportedCharacter(const DnDImportDMCharacterInfo& record);

/// The characters whose name is the record's, letter for letter (case and blanks count), in list
/// order.
std::vector<CampaignCharacter*> charactersMatching(const std::vector<CampaignCharacter*>& characters,
                                                   const DnDImportDMCharacterInfo& record);

/// Updates the campaign's character of the same name, or adds a new one, and saves: the message to
/// show, or the failure's message when the character was refused or not saved. A save the store
/// does not take leaves the campaign and its characters as they were, in memory too, so that the
/// same file can be imported again.
platform::foundation::Expected<std::string> importCharacter(Campaign& campaign,
                                                            const DnDImportDMCharacterInfo& record);

} // namespace velmora
