#pragma once

// A class as text and tables, for the class detail screen, the class card, the homebrew detail and
// the "Tables" picker: its spellcasting summary, description sections, proficiency and starting
// equipment texts, level table, spell table and every table it offers. Built-in classes take their
// level table and summary from the rules data; home-made ones get them built here.

#include "app/universal/classes/detail_table.h"
#include "app/universal/classes/uvl_class.h"
#include "framework/models/vl_row.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// None without a spell table.
std::optional<std::string> spellcastingText(const UVLClass& uvlClass);
/// Stats, proficiencies, starting equipment, features, spells and additional information.
std::string descriptionSections(const UVLClass& uvlClass, bool plain);
/// Weapons, armor and tools, a line each that applies; none when none does.
std::optional<std::string> proficienciesText(const UVLClass& uvlClass, bool formatted);
/// Numbered lines; "None" without a list.
std::string startingEquipmentText(const UVLClass& uvlClass);
/// A home-made class: a row per level 1 to 20 with its features, then its spell table.
std::vector<quorin::VLRow> classTableRows(const UVLClass& uvlClass);
std::optional<std::vector<quorin::VLRow>> spellTableRows(const UVLClass& uvlClass);
/// The features table, the spell table and the features' named tables.
std::vector<DetailTable> classTables(const UVLClass& uvlClass);

} // namespace velmora
