#pragma once

// The universal layer's types, declared for headers that only hold or pass them. Value wrappers
// are copied; the reference wrappers, the universal object and feature containers are shared
// through std::shared_ptr, as their identity matters.

#include <memory>
#include <vector>

namespace velmora {

// Stored entities (app/store/velmora_model.h).
class CustomPArmor;
class CustomPBackground;
class CustomPClass;
class CustomPDeity;
class CustomPEldritchInvocation;
class CustomPFeature;
class CustomPItem;
class CustomPLanguage;
class CustomPMagicItem;
class CustomPMonster;
class CustomPRace;
class CustomPSelectionGroup;
class CustomPSpell;
class CustomPSubclass;
class CustomPSubrace;
class CustomPWeapon;
class QuorinObject;
class NVLCDFeature;

// Value wrappers.
struct UVLArmor;
struct UVLDeity;
struct UVLEldritchInvocation;
struct UVLEquipment;
struct UVLFeat;
struct UVLItem;
struct UVLLanguage;
struct UVLMagicItem;
struct UVLSpell;
struct UVLTag;
struct UVLWeapon;
struct UVLDMScreenOption;

// Reference wrappers.
class UVLBackground;
class UVLClass;
class UVLFeatureContainer;
class UVLMonster;
class UVLObject;
class UVLRace;
class UVLSelectionGroup;
class UVLSubclass;
class UVLSubrace;

using UVLObjectPtr = std::shared_ptr<UVLObject>;
using UVLObjectList = std::vector<std::shared_ptr<UVLObject>>;
using UVLFeatureContainerList = std::vector<std::shared_ptr<UVLFeatureContainer>>;

} // namespace velmora
