#pragma once

// The tour's stops in the campaign character editor, opened from the first campaign's hub as the
// players list and a player's card open it.

#include <string>

namespace velmora {

class MainTableVC;

/// The editor on `page` ("name", "review", ...): a new character, or the hub's first player to edit.
bool openCharacterEditorStop(MainTableVC& home, const std::string& page, bool editing);
/// The add-class dialog over the classes page of a new character.
bool openCharacterClassDialogStop(MainTableVC& home);
/// The add-class dialog while its class name is typed, moved up out of the keyboard's way.
bool openCharacterClassDialogTypingStop(MainTableVC& home);
/// The first player with a third class, on the review page with its edit menu.
bool openCharacterEditMenuStop(MainTableVC& home);

} // namespace velmora
