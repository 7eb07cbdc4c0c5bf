#pragma once

// PDF files that keep a reader busy, for the tests of whatever opens or draws documents.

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

/// A document of one page drawn with `strokes` lines, each its own drawing operator: reading it is
/// quick, drawing the page takes about a second per ten thousand lines at a screen's size.
inline std::string pageOfManyStrokes(int strokes) {
  std::string content;
  for (int line = 0; line < strokes; ++line)
    content += std::to_string(line % 600) + " " + std::to_string(line * 7 % 800) + " m " +
               std::to_string(line * 13 % 600) + " " + std::to_string(line * 3 % 800) + " l S\n";
  const std::string objects[] = {
      "<</Type/Catalog/Pages 2 0 R>>",
      "<</Type/Pages/Kids[3 0 R]/Count 1>>",
      "<</Type/Page/Parent 2 0 R/MediaBox[0 0 612 792]/Contents 4 0 R>>",
      "<</Length " + std::to_string(content.size()) + ">>\nstream\n" + content + "endstream",
  };
  std::string pdf = "%PDF-1.4\n";
  std::string offsets;
  for (std::size_t index = 0; index < std::size(objects); ++index) {
    const std::string offset = std::to_string(pdf.size());
    offsets += std::string(10 - offset.size(), '0') + offset + " 00000 n \n";
    pdf += std::to_string(index + 1) + " 0 obj\n" + objects[index] + "\nendobj\n";
  }
  const std::size_t table = pdf.size();
  pdf += "xref\n0 5\n0000000000 65535 f \n" + offsets + "trailer\n<</Size 5/Root 1 0 R>>\nstartxref\n" +
         std::to_string(table) + "\n%%EOF\n";
  return pdf;
}

} // namespace platform::ui::testing
