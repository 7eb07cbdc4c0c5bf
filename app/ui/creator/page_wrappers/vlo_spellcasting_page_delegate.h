#pragma once

// What the spellcasting page wrapper asks of the class or subclass creator that hosts it.

#include "app/universal/spells/uvl_spell.h"

#include <string>
#include <vector>

namespace velmora {

class VLOSpellcastingPageDelegate {
public:
  virtual ~VLOSpellcastingPageDelegate() = default;
  /// The host's working custom spell list.
  virtual std::vector<UVLSpell> VLOSpellcastingPageCustomSpellList() = 0;
  /// The host's working name of its creation.
  virtual std::string VLOSpellcastingPageCreationName() = 0;
};

} // namespace velmora
