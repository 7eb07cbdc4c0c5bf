#pragma once

// Work that a thread does beside the program (a check of a whole store file) need not compete with
// the program's own threads for the processor: such a thread takes the lowest share of it, and then
// runs while the program waits, and at full speed when a core is free.

namespace platform::foundation {

/// Gives the calling thread, and only it, the lowest share of the processor. Where the system
/// refuses, the thread keeps its share and competes as before.
void yieldProcessorToOtherThreads();

} // namespace platform::foundation
