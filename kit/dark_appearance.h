#pragma once

// The one rule for light or dark inside this library: inside the product's own app ("Velmora"),
// a user who stopped following the system's display settings gets the local choice (dark when
// none was made); everywhere else the system appearance decides. Reads the defaults on every call.

namespace VELMORA_KIT_NAMESPACE {

bool usesDarkAppearance();

} // namespace VELMORA_KIT_NAMESPACE
