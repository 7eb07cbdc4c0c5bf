#pragma once

// The character web's access to the store: the main web and each campaign's web, made on first
// demand; the tokens and lines of a web found by their index; new tokens and lines; the tidying of
// broken lines; and what a token shows (its name, icon and colour). Every change is one save.

#include "app/store/velmora_model.h"
#include "platform/graphics/color.h"
#include "platform/graphics/image.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// The zoom of a web the program makes.
inline constexpr double kNewWebZoom = 0.5;

/// The one main web ("Main"), made when there is none.
CWWeb* getMainWeb();
/// The campaign's web, made (named after the campaign, else "Campaign Web") when it has none.
CWWeb* getWeb(Campaign& campaign);
/// The token's own web, made empty when the token has none yet.
CWWeb* getDeepWeb(CWToken& token);

/// The one token of `web` with that index; none for no match or several.
CWToken* getToken(std::int64_t index, const CWWeb& web);
std::vector<CWToken*> getTokens(const CWWeb& web);
/// The line of `web` with that index; of several with one index, every one but the last is
/// deleted (saved) and the last is given.
CWLine* getLine(std::int64_t index, const CWWeb& web);
/// The tokens that hold `token` among their relationships.
std::vector<CWToken*> getConnectedTokens(const CWToken& token);
/// Every line of every web.
std::vector<CWLine*> allWebLines();

/// A new token: for a character only the character is set, else its name, note, icon and colour.
/// None when an index does not fit the store (nothing is made then).
CWToken* createCWToken(const std::string& name, const std::string& note, std::int64_t iconIndex,
                       std::int64_t index, std::int64_t colorIndex, CWWeb* web, double xPos, double yPos,
                       CampaignCharacter* character);
/// A new line of `web` (its tokens are added by the caller). None when an index does not fit.
CWLine* createCWLine(const std::string& note, const std::string& type, std::int64_t colorIndex,
                     std::int64_t index, CWWeb& web);

/// Deletes the web's lines that do not join exactly two tokens; true when it deleted any.
bool removeBrokenLines(CWWeb& web);

/// The character's name for a character token, else the token's; "No Name" when missing.
std::string tokenName(const CWToken& token);
/// A character token shows its character's class icon; a custom token its own icon, none for an id
/// outside the icon list.
std::optional<platform::graphics::Image> tokenIcon(const CWToken& token);
/// The character's colour for a character token, else the token's.
platform::graphics::Color tokenColor(const CWToken& token);
/// A stored colour position made safe for the colour grids: the nearest end of the list.
std::int64_t clampedColorIndex(std::int64_t index);

} // namespace velmora
