#pragma once

// A language, built-in or home-made.

#include "app/universal/forward.h"
#include "framework/data/languages/dnd_languages.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct UVLLanguage {
  /// Which source is read: the stored entity when true, the built-in case when false.
  bool isCustom = false;
  std::optional<quorin::DnDLanguages> language;
  /// Owned by the store's view context; may be null or deleted, and then every reader falls back.
  CustomPLanguage* customLanguage = nullptr;

  /// "error - custom language" or "error - standard language" when this side's payload is missing.
  std::string name() const;
  UVLObjectPtr asObject() const;
  /// Home-made: the stored tag names, then the language kind's tag; built-in: the framework's tags,
  /// then the hard-coded and language kind tags.
  std::vector<UVLTag> tags() const;

  /// The names A to Z joined by ", "; none for no languages.
  static std::optional<std::string> languageNamesText(const std::vector<UVLLanguage>& languages);
  /// The 26 standard languages and every stored one, by name (built-in first among equal names).
  static std::vector<UVLLanguage> allLanguages();
  /// The same list, built on a later turn of the main queue from stored languages fetched now.
  static void getAllLanguages(std::function<void(std::vector<UVLLanguage>)> completion);
  /// The first language whose lower-cased name equals the lower-cased text (nothing trimmed);
  /// a miss is logged, an empty or missing text is not.
  static std::optional<UVLLanguage> languageNamed(const std::optional<std::string>& name);
  /// The first language whose trimmed, lower-cased name matches, delivered after the full list.
  static void getLanguage(const std::string& name,
                          std::function<void(std::optional<UVLLanguage>)> completion);
  /// Every language, in list order and once each, whose trimmed, lower-cased name matches one of
  /// the names.
  static void getLanguages(const std::vector<std::string>& names,
                           std::function<void(std::vector<UVLLanguage>)> completion);

  /// The languages a stored race or class grants: its home-made ones, then its built-in ones by
  /// stored name (a name no language has is left out).
  static std::vector<UVLLanguage> grantedBy(const CustomPRace& race);
  static std::vector<UVLLanguage> grantedBy(const CustomPClass& customClass);

  /// The same name once lower-cased (white space counts).
  friend bool operator==(const UVLLanguage& lhs, const UVLLanguage& rhs);

private:
  const CustomPLanguage* storedLanguage() const;
};

} // namespace velmora

template <>
struct std::hash<velmora::UVLLanguage> {
  /// Of the lower-cased, trimmed name, so equal languages hash alike.
  std::size_t operator()(const velmora::UVLLanguage& language) const;
};
