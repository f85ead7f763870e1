#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/extensions/TextExtensions.h"
#include "foundation/text/JsonData.h"
#include "foundation/text/JsonWriter.h"

namespace Extensions {

/// Hears of a malformed node. Its answer stands as the result of writing `node`, which is left unfinished.
using JsonErrorHandler = std::function<bool(const JsonNode& node, std::string_view message)>;

/// The shared writer, which lives until EndJson. Null, with an error logged, while another text is being built.
JsonWriter* BeginJson(bool isBeginObject = true, bool isWantValidate = true);
std::optional<std::string> EndJson();

/// Writes the tree as one value. JSON null counts as malformed.
bool WriteJsonData(JsonWriter& writer, const JsonNode& jd, const JsonErrorHandler& errorHandler = {});
/// Compact text, or empty text on any problem. Uses the shared writer.
std::string SafeToJson(const JsonNode& jd, const std::function<void(std::string_view message)>& errorHandler = {});
std::string PrettyPrint(const JsonNode& data);

/// List the kind of every node, one a line.
std::string ToDebug(const JsonNode& data, std::optional<std::string_view> title = std::nullopt);
void DebugJson(const JsonNode& obj, std::string& sw, int indent);

/// An enumerator is written as its name, and whatever else JSON has no kind for as its text form.
template <class T>
void WriteValue(JsonWriter& writer, std::string_view propertyName, const T& value) {
    writer.WritePropertyName(propertyName);
    if constexpr (!std::is_enum_v<T> && requires { writer.Write(value); }) {
        writer.Write(value);
    } else {
        writer.Write(TextOf(value));
    }
}

template <class Sequence>
void WriteArray(JsonWriter& writer, std::string_view propertyName, const Sequence& array) {
    writer.WritePropertyName(propertyName);
    writer.WriteArrayStart();
    for (const auto& element : array) writer.Write(element);
    writer.WriteArrayEnd();
}

template <class T>
void WriteList(JsonWriter& writer, std::string_view propertyName, const std::vector<T>& list) {
    WriteArray(writer, propertyName, list);
}

}  // namespace Extensions
