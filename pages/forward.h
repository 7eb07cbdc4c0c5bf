#pragma once

// Names of the library's types, for headers that only point at them.

#include <cstdint>

namespace vlo {

class VLO;
class VLOIcons;
class VLOPane;
class VLOPaneEditingDelegate;
class VLOPaneMovementDelegate;
enum class VLOPaneType : std::uint8_t;
enum class VLOPaneConstraintOptions : std::uint8_t;
enum class VLOPageButtonType : std::uint8_t;
enum class VLOPageButton : std::uint8_t;

} // namespace vlo
