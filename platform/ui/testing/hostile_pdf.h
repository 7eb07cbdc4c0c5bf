#pragma once

// PDF files that keep a reader busy, for the tests of whatever opens documents.

#include <string>

namespace platform::ui::testing {

/// A one-page document whose page tree lists itself as its own page: Qt's PDF module reads it
/// for ever, CPU-bound.
inline std::string selfNamingPageTree() {
  return "%PDF-1.4\n"
         "1 0 obj\n<</Type/Catalog/Pages 2 0 R>>\nendobj\n"
         "2 0 obj\n<</Type/Pages/Kids[2 0 R]/Count 1>>\nendobj\n"
         "xref\n0 3\n"
         "0000000000 65535 f \n"
         "0000000009 00000 n \n"
         "0000000054 00000 n \n"
         "trailer\n<</Size 3/Root 1 0 R>>\nstartxref\n105\n%%EOF\n";
}

} // namespace platform::ui::testing
