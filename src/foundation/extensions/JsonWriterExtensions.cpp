/*
 * Turns JSON trees into text: strictly, with nulls and bad keys reported to a handler; leniently,
 * with nulls written out; or as a listing of node kinds. BeginJson and EndJson work on one shared
 * writer, so they must be called in pairs and cannot be nested. SafeToJson uses that same writer,
 * while PrettyPrint makes its own and can be called between the two.
 */
#include "foundation/extensions/JsonWriterExtensions.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace Extensions {
namespace {

// Holds a writer only from BeginJson to EndJson; both tell from it whether they are called in
// turn.
std::optional<JsonWriter> _jsonWriter;
bool _jsonIsBeginObject = false;

// A key passes only if it comes back unchanged from a conversion to UTF-32 and back.
bool IsText(std::string_view key) { return Text::FromUtf32(Text::ToUtf32(key)) == key; }

/// False for a node that holds no plain value.
bool WritePlain(JsonWriter& writer, const JsonData& node) {
    // As yields a pointer that depends on the node's kind, so each dereference relies on its case
    // label.
    switch (node.Type()) {
        case JsonType::String: writer.Write(*node.As<std::string>()); return true;
        case JsonType::Int: writer.Write(*node.As<int>()); return true;
        case JsonType::Long: writer.Write(*node.As<int64_t>()); return true;
        case JsonType::Double: writer.Write(*node.As<double>()); return true;
        case JsonType::Boolean: writer.Write(*node.As<bool>()); return true;
        default: return false;
    }
}

// The handler's answer becomes the result. Without a handler it is false, which makes the
// enclosing objects and arrays stop writing.
bool Report(const JsonErrorHandler& errorHandler, const JsonNode& jd, std::string_view message) {
    return errorHandler && errorHandler(jd, message);
}

bool WriteMembers(JsonWriter& writer, const JsonNode& jd, const JsonErrorHandler& errorHandler) {
    writer.WriteObjectStart();
    // Walks a copy of the members, so a handler that alters the tree does not disturb the loop.
    for (const auto& [key, member] : JsonData::Object(jd->Members())) {
        if (!IsText(key)) return Report(errorHandler, jd, "Null or invalid object key");
        // Key and value are both checked before the name is written, so that no name goes out
        // without its value.
        if (!member) return Report(errorHandler, jd, "Null or invalid object value");
        writer.WritePropertyName(key);
        if (!WriteJsonData(writer, member, errorHandler)) return false;
    }
    writer.WriteObjectEnd();
    return true;
}

bool WriteElements(JsonWriter& writer, const JsonNode& jd, const JsonErrorHandler& errorHandler) {
    writer.WriteArrayStart();
    for (const JsonNode& element : JsonData::Array(jd->Elements())) {
        if (!element) return Report(errorHandler, jd, "Null array element");
        if (!WriteJsonData(writer, element, errorHandler)) return false;
    }
    writer.WriteArrayEnd();
    return true;
}

void WriteWithNulls(JsonWriter& writer, const JsonNode& node) {
    if (node && node->IsObject()) {
        writer.WriteObjectStart();
        for (const auto& [key, member] : node->Members()) {
            writer.WritePropertyName(key);
            WriteWithNulls(writer, member);
        }
        writer.WriteObjectEnd();
    } else if (node && node->IsArray()) {
        writer.WriteArrayStart();
        for (const JsonNode& element : node->Elements()) WriteWithNulls(writer, element);
        writer.WriteArrayEnd();
    } else if (!node || !WritePlain(writer, *node)) {
        // Reached for null and for nodes without a plain value; for the others, WritePlain has
        // already written the value as part of the condition.
        writer.WriteLiteral("null");
    }
}

}  // namespace

JsonWriter* BeginJson(bool isBeginObject, bool isWantValidate) {
    if (_jsonWriter) {
        Log::Error("BeginJson: need to EndJson() first!");
        return nullptr;
    }
    _jsonWriter.emplace().SetValidate(isWantValidate);
    _jsonIsBeginObject = isBeginObject;
    if (isBeginObject) _jsonWriter->WriteObjectStart();
    // Points into the shared slot, so it must not be used after EndJson.
    return &*_jsonWriter;
}

std::optional<std::string> EndJson() {
    if (!_jsonWriter) {
        Log::Error("EndJson: need to BeginJson() first!");
        return std::nullopt;
    }
    // The slot is emptied before the text is finished, so BeginJson can be called again even if
    // closing the object raises.
    JsonWriter writer = *std::exchange(_jsonWriter, std::nullopt);
    if (_jsonIsBeginObject) writer.WriteObjectEnd();
    return writer.ToString();
}

bool WriteJsonData(JsonWriter& writer, const JsonNode& jd, const JsonErrorHandler& errorHandler) {
    if (!jd) return Report(errorHandler, jd, "Null JsonData");
    if (jd->IsObject()) return WriteMembers(writer, jd, errorHandler);
    if (jd->IsArray()) return WriteElements(writer, jd, errorHandler);
    // The handler is asked only when WritePlain finds no plain value to write.
    return WritePlain(writer, *jd) || Report(errorHandler, jd, "Invalid JsonData");
}

std::string SafeToJson(const JsonNode& jd, const std::function<void(std::string_view)>& errorHandler) {
    if (!jd) return "";
    const auto fail = [&errorHandler](std::string_view message) {
        if (errorHandler) errorHandler(message);
        return std::string();
    };
    JsonWriter* writer = BeginJson(false, false);
    // Happens when a caller is still between BeginJson and EndJson; that caller's writer is left
    // untouched.
    if (!writer) return fail("Cannot write json");
    std::string problem;
    const bool written = WriteJsonData(*writer, jd, [&problem](const JsonNode&, std::string_view message) {
        problem = message;
        // Returning false ends the walk at the first problem, so `problem` holds that one.
        return false;
    });
    // Called whether or not the writing worked, because it frees the shared slot; the text of a
    // failed write is dropped. It has a value here, since BeginJson has just succeeded.
    std::string text = *EndJson();
    if (written) return text;
    // The handler is called twice on a failure, first with the specific problem and then with the
    // general message.
    fail(problem);
    return fail("Failed to write json");
}

std::string PrettyPrint(const JsonNode& data) {
    JsonWriter writer;
    writer.SetIndent(true);
    WriteWithNulls(writer, data);
    return writer.ToString();
}

std::string ToDebug(const JsonNode& data, std::optional<std::string_view> title) {
    // An empty title still gives a line with a colon; only an absent one leaves the heading out.
    std::string listing = title ? fmt::format("{}:\n", *title) : "";
    DebugJson(data, listing, 0);
    return listing;
}

void DebugJson(const JsonNode& obj, std::string& sw, int indent) {
    // Kinds are right-aligned to 14 columns, so "null" gets ten spaces in front. A node's line
    // precedes those of its children, and member names are not listed.
    sw += fmt::format("{:>14}\n", obj ? JsonTypeName(obj->Type()) : "null");
    if (obj && obj->IsArray()) {
        for (const JsonNode& element : obj->Elements()) DebugJson(element, sw, indent + 1);
    } else if (obj && obj->IsObject()) {
        for (const auto& [key, member] : obj->Members()) DebugJson(member, sw, indent + 1);
    }
}

}  // namespace Extensions
