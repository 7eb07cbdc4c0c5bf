#pragma once

// The languages a home-made class grants: its home-made languages, then the built-in ones it
// names. Built-in classes grant none this way.

#include "app/universal/classes/uvl_class.h"
#include "app/universal/languages/uvl_language.h"

#include <vector>

namespace velmora {

/// Each set in the order it was stored; a built-in name that is no language is dropped.
std::vector<UVLLanguage> classLanguages(const UVLClass& uvlClass);

} // namespace velmora
