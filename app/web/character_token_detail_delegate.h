#pragma once

// What the token and connection detail alerts ask of the web screen once they have changed a
// stored token or line: redraw what changed, delete, or enter a token's own web.

namespace velmora {

class CWLine;
class CWToken;

class CharacterTokenDetailDelegate {
public:
  virtual ~CharacterTokenDetailDelegate() = default;
  virtual void openDeepWeb(CWToken& token) = 0;
  virtual void refreshLineColors() = 0;
  virtual void refreshTokenNames() = 0;
  virtual void refreshTokenIcons() = 0;
  virtual void refreshTokenColors() = 0;
  virtual void deleteToken(CWToken& token) = 0;
  virtual void deleteLine(CWLine& line) = 0;
};

} // namespace velmora
