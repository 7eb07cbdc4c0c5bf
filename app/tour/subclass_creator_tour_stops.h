#pragma once

// The tour's stops in the subclass creator, opened from the compendium list as a user opens it
// there, and from the class creator for a subclass of the class being built.

#include <string>

namespace velmora {

class MainTableVC;

/// The subclass creator on `page`; filled as a user would when `filled`: a druid circle with its
/// parent class, three leveled features and a wisdom spell table with a spell list of its own.
bool openSubclassCreator(MainTableVC& home, const std::string& page, bool filled);
/// The class creator with a class under way, and over it the subclass creator it opened, on its
/// review.
bool openSubclassCreatorFromClass(MainTableVC& home);

} // namespace velmora
