#pragma once

#include <json/value.h>

#include <optional>
#include <string>
#include <string_view>

/// Reading JSON that comes from outside. Nothing here throws: a value of the wrong type reads as a missing one.
///
///     if (const auto list = json::parse(text)) port = json::get<int>(*list, "port").value_or(kDefaultPort);
namespace json {

/// Nothing when `text` is not JSON. Comments are allowed and dropped.
std::optional<Json::Value> parse(std::string_view text);

/// The null value when `object` is no object or has no such member.
const Json::Value& member(const Json::Value& object, const std::string& key);

/// The member if it is an array, otherwise the null value, which has no elements.
const Json::Value& array(const Json::Value& object, const std::string& key);

/// Whether the member is there and is neither null nor an empty array or object.
bool has(const Json::Value& object, const std::string& key);

/// The value if it is a `T` and in range. `T` is `std::string`, `bool`, `double`, or an integer of 32 or 64 bits.
template <class T>
std::optional<T> as(const Json::Value& value) {
    if (!value.is<T>()) return std::nullopt;
    return value.as<T>();
}

template <class T>
std::optional<T> get(const Json::Value& object, const std::string& key) {
    return as<T>(member(object, key));
}

/// Stores the member in `target` if it is a `T`; otherwise returns false and leaves `target` alone.
template <class T>
bool read(const Json::Value& object, const std::string& key, T& target) {
    auto value = get<T>(object, key);
    if (value) target = std::move(*value);
    return value.has_value();
}

}  // namespace json
