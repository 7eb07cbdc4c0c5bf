// Start-up baseline for the built-in records: a process that loads the framework and names one
// spell by its raw value, touching no record.

#include "framework/data/spells/dnd_spells.h"

int main() {
  return quorin::DnDSpells(quorin::DnDSpells::fireball).rawValue().empty() ? 1 : 0;
}
