/*
 * Keeps typed values by key and carries them to JSON and back. The encoders all end in
 * encodeObject, which stores a variant in values_; the readers look the key up there and either
 * demand the exact kind or convert between numbers. toJson writes each value beside its kind name,
 * and fromJson uses that name to rebuild the same variant alternative. The order of kKindNames
 * must therefore match the order of the variant's types, since toJson picks the name by the
 * variant's index.
 */
#include "platform/ui/keyed_coder.h"

#include <array>
#include <cmath>
#include <limits>

#include <QByteArray>
#include <nlohmann/json.hpp>

namespace platform::ui {
namespace {

// Kind names in the order of CodedObject's alternatives.
constexpr std::array<std::string_view, 5> kKindNames{"string", "data", "bool", "int", "double"};

// JSON has no infinities or NaN; they travel as these texts.
constexpr std::array<std::pair<std::string_view, double>, 3> kSpecialDoubles{{
    {"nan", std::numeric_limits<double>::quiet_NaN()},
    {"inf", std::numeric_limits<double>::infinity()},
    {"-inf", -std::numeric_limits<double>::infinity()},
}};

// Left as numbers, NaN and the infinities would be dumped as null by the JSON library and refused
// on reading.
nlohmann::json doubleToJson(double value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  return value;
}

std::optional<double> doubleFromJson(const nlohmann::json& json) {
  // Integers pass too, so a "double" written as 3 reads as 3.0.
  if (json.is_number()) return json.get<double>();
  if (!json.is_string()) return std::nullopt;
  for (const auto& [name, value] : kSpecialDoubles)
    if (json.get<std::string>() == name) return value;
  return std::nullopt;
}

nlohmann::json valueToJson(const CodedObject& object) {
  struct Visitor {
    nlohmann::json operator()(const std::string& text) const { return text; }
    nlohmann::json operator()(const foundation::Data& data) const {
      // The length is passed explicitly because the data may contain zero bytes.
      const QByteArray bytes(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size()));
      return bytes.toBase64().toStdString();
    }
    nlohmann::json operator()(bool value) const { return value; }
    nlohmann::json operator()(std::int64_t value) const { return value; }
    nlohmann::json operator()(double value) const { return doubleToJson(value); }
  };
  return std::visit(Visitor{}, object);
}

std::optional<foundation::Data> dataFromBase64(const std::string& text) {
  // By default Qt skips characters that are not base64; aborting makes damaged text fail instead
  // of yielding shorter data.
  auto decoded = QByteArray::fromBase64Encoding(QByteArray::fromStdString(text),
                                                QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded) return std::nullopt;
  return foundation::Data(decoded.decoded.begin(), decoded.decoded.end());
}

// The kind name and the JSON type must agree: "int" with 1.5 gives none, as does a kind not in
// kKindNames.
std::optional<CodedObject> valueFromJson(std::string_view kind, const nlohmann::json& value) {
  if (kind == kKindNames[0] && value.is_string()) return CodedObject{value.get<std::string>()};
  if (kind == kKindNames[1] && value.is_string()) {
    if (auto data = dataFromBase64(value.get<std::string>())) return CodedObject{std::move(*data)};
    return std::nullopt;
  }
  if (kind == kKindNames[2] && value.is_boolean()) return CodedObject{value.get<bool>()};
  if (kind == kKindNames[3] && value.is_number_integer()) return CodedObject{value.get<std::int64_t>()};
  if (kind == kKindNames[4])
    if (auto number = doubleFromJson(value)) return CodedObject{*number};
  return std::nullopt;
}

// A double as an integer: truncated, and 0 when it does not fit.
std::int64_t truncated(double value) {
  // This literal rounds to 2^63 as a double, one more than the largest integer, so the upper test
  // is >=. -2^63 itself fits, so the lower test is a plain <. Casting a value outside the range
  // would be undefined behaviour.
  constexpr double limit = 9223372036854775807.0;
  if (!std::isfinite(value) || value >= limit || value < -limit) return 0;
  return static_cast<std::int64_t>(value);
}

} // namespace

void KeyedCoder::encodeObject(std::string_view key, CodedObject object) {
  // Replaces the kind along with the value, so a key never holds two kinds.
  values_.insert_or_assign(std::string(key), std::move(object));
}

std::optional<CodedObject> KeyedCoder::decodeObject(std::string_view key) const {
  // The map's transparent std::less<> lets a string_view be looked up without building a
  // std::string.
  auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

std::optional<std::string> KeyedCoder::decodeString(std::string_view key) const {
  auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  if (const auto* text = std::get_if<std::string>(&found->second)) return *text;
  return std::nullopt;
}

std::optional<foundation::Data> KeyedCoder::decodeData(std::string_view key) const {
  auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  if (const auto* data = std::get_if<foundation::Data>(&found->second)) return *data;
  return std::nullopt;
}

bool KeyedCoder::decodeBool(std::string_view key) const {
  auto found = values_.find(key);
  if (found == values_.end()) return false;
  if (const auto* flag = std::get_if<bool>(&found->second)) return *flag;
  if (const auto* integer = std::get_if<std::int64_t>(&found->second)) return *integer != 0;
  // NaN compares unequal to 0, so it needs its own test to read as false.
  if (const auto* number = std::get_if<double>(&found->second)) return *number != 0 && !std::isnan(*number);
  return false;
}

std::int64_t KeyedCoder::decodeInteger(std::string_view key) const {
  auto found = values_.find(key);
  if (found == values_.end()) return 0;
  if (const auto* integer = std::get_if<std::int64_t>(&found->second)) return *integer;
  // 2.75 gives 2 and -2.75 gives -2; 1e300 gives 0.
  if (const auto* number = std::get_if<double>(&found->second)) return truncated(*number);
  if (const auto* flag = std::get_if<bool>(&found->second)) return *flag ? 1 : 0;
  return 0;
}

double KeyedCoder::decodeDouble(std::string_view key) const {
  auto found = values_.find(key);
  if (found == values_.end()) return 0;
  if (const auto* number = std::get_if<double>(&found->second)) return *number;
  // Beyond 2^53 the nearest double is returned: 9007199254740993 reads as 9007199254740992.
  if (const auto* integer = std::get_if<std::int64_t>(&found->second)) return static_cast<double>(*integer);
  if (const auto* flag = std::get_if<bool>(&found->second)) return *flag ? 1 : 0;
  return 0;
}

// Tells a stored false or 0 from a missing key, which the flag and number readers answer alike.
bool KeyedCoder::containsValue(std::string_view key) const {
  return values_.find(key) != values_.end();
}

nlohmann::json KeyedCoder::toJson() const {
  // Starts as an object rather than null, so an empty archive becomes {} and fromJson accepts it.
  auto json = nlohmann::json::object();
  for (const auto& [key, object] : values_)
    json[key] = {{"type", kKindNames[object.index()]}, {"value", valueToJson(object)}};
  return json;
}

std::optional<KeyedCoder> KeyedCoder::fromJson(const nlohmann::json& json) {
  if (!json.is_object()) return std::nullopt;
  KeyedCoder coder;
  for (const auto& [key, entry] : json.items()) {
    if (!entry.is_object() || !entry.contains("type") || !entry.contains("value") ||
        !entry["type"].is_string())
      return std::nullopt;
    auto object = valueFromJson(entry["type"].get<std::string>(), entry["value"]);
    // One unreadable entry rejects the whole archive; no partly filled coder is returned.
    if (!object) return std::nullopt;
    coder.values_.emplace(key, std::move(*object));
  }
  return coder;
}

} // namespace platform::ui
