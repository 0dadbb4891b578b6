#include "core/JsonReading.h"

#include <json/reader.h>

#include <memory>

namespace json {

std::optional<Json::Value> parse(std::string_view text) {
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    try {
        Json::Value root;
        if (reader->parse(text.data(), text.data() + text.size(), &root, nullptr)) return root;
        return std::nullopt;
    } catch (const Json::Exception&) {  // nested too deeply
        return std::nullopt;
    }
}

const Json::Value& member(const Json::Value& object, const std::string& key) {
    return object.isObject() ? object[key] : Json::Value::nullSingleton();
}

const Json::Value& array(const Json::Value& object, const std::string& key) {
    const Json::Value& value = member(object, key);
    return value.isArray() ? value : Json::Value::nullSingleton();
}

bool has(const Json::Value& object, const std::string& key) { return !member(object, key).empty(); }

}  // namespace json
