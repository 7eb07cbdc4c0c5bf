#pragma once

// Where the program's support mails go: one address, kept here so every mail to support names
// the same one.

namespace velmora {

/// The one recipient of every support mail.
inline constexpr const char* kSupportAddress = "support@velmoradm.app";

} // namespace velmora
