#pragma once

// The alerts that edit one row of an information table being made: the row alert (its columns,
// its font, copies, moving and deleting it), the columns alert over it, and the alerts of one
// column (text, width, moving and deleting it) or of a new one. They work on a copy of the row and
// store it into the creator's rows after every change; editing, moving or deleting a column makes
// a bold row regular, adding a column or copying the row does not. A changed cell is always a new
// cell, so copies of a row never change through one another.

#include <cstddef>

namespace velmora {

class CustomInformationTableVC;

void showInformationTableRowAlert(CustomInformationTableVC& creator, std::size_t rowIndex);

} // namespace velmora
