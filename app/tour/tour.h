#pragma once

// The tour: the real program, launched offscreen on the current (fresh) data folder seeded with a
// small fixture, driven through every screen it has on the phone and the tablet, light and dark.
// Each stop is one screen state; with a picture folder, each is written there as a PNG. A stop
// that cannot be reached is reported, so that a screen nobody can open fails the tour's test.
// Every screen added to the program adds its stops here.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct TourReport {
  /// "<device>-<appearance>-<stop>" for each stop reached, in order.
  std::vector<std::string> visited;
  /// The same names, with why, for each stop that could not be reached.
  std::vector<std::string> unreachable;
  /// "<device>-<appearance>-<stop>: <offender>" for each thing a screen reader cannot read at a
  /// stop reached (platform/ui/testing/accessibility_audit.h), when asked for.
  std::vector<std::string> unreadable;
};

/// The devices and appearances the tour walks, as "<device>-<appearance>".
std::vector<std::string> tourLooks();

/// Needs Qt's application object and no application of the program yet. With `look` (one of
/// tourLooks()), only that device and appearance is walked. With `readAloud`, each stop reached is
/// audited as a screen reader reads it (`unreadable`).
TourReport runTour(const std::optional<std::filesystem::path>& pictures,
                   const std::optional<std::string>& look = std::nullopt, bool readAloud = false);

/// The campaigns, sessions and home-made objects the tour's data folder starts with.
void seedTourFixture();

} // namespace velmora
