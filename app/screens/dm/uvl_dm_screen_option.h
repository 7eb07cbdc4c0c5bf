#pragma once

// One tile option of a DM screen: a standard tile named by its stored option, or one of the
// user's own tiles (at most one of the seven tile entities is set).

namespace velmora {

class ScreenOption;
class CDMSInformationTable;
class CDMSRollTable;
class CDMSSimpleText;
class CDMSGlossaryDropdown;
class CDMSScrollableImage;
class CDMSPDFLocation;
class CDMSCompendiumGroup;

/// Holds references to stored entities owned by the store's view context; any may be null.
struct UVLDMScreenOption {
  bool isCustom = false;
  ScreenOption* screenOption = nullptr;
  CDMSInformationTable* customInformationTable = nullptr;
  CDMSRollTable* customRollTable = nullptr;
  CDMSSimpleText* customSimpleText = nullptr;
  CDMSGlossaryDropdown* customGlossaryDropdown = nullptr;
  CDMSScrollableImage* customScrollableImage = nullptr;
  CDMSPDFLocation* customPDFLocation = nullptr;
  CDMSCompendiumGroup* customCompendiumGroup = nullptr;
};

} // namespace velmora
