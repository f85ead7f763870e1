/*
 * Finds, copies, merges and removes nodes in JSON trees whose nodes are held by shared pointers.
 * Look-ups by key pass a null node through, so a chain of steps can run on after a miss and end in
 * null. Merging deep-copies what it takes from the second tree, while AddChildren leaves both
 * trees pointing to the same nodes. Loops that call a caller's function or add members walk a copy
 * or index afresh, so that changes to the container do not break them.
 */
#include "foundation/extensions/JsonExtensions.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "foundation/extensions/JsonValueExtensions.h"
#include "foundation/text/DataPath.h"

namespace Extensions {
namespace {

constexpr std::string_view LOG_TAG = "[JsonExtensions] ";

bool IsObject(const JsonNode& node) { return node && node->IsObject(); }
bool IsArray(const JsonNode& node) { return node && node->IsArray(); }
JsonNode OfType(const JsonNode& node, JsonType type) { return node && node->Type() == type ? node : nullptr; }

template <class T>
T MemberOr(const JsonNode& data, std::string_view key, T defaultValue) {
    const JsonNode member = TryGet(data, key);
    // As gives a pointer only for the exact kind, so TryGetDouble on a member stored as the int 3
    // returns the default, not 3.0.
    return member && member->As<T>() ? *member->As<T>() : defaultValue;
}

// Needs a node that is not null, which the calling loop ensures. With an index the step goes into
// an array, without one to a named member. Only the wrong kind of container is logged; a missing
// member or an index out of range gives null silently.
JsonNode Step(const JsonNode& node, std::string_view name, std::optional<int> index) {
    if (node->Type() != (index ? JsonType::Array : JsonType::Object)) {
        Log::Error("{}TryGet: Current data is not {}: {}", LOG_TAG, index ? "array" : "object",
                   JsonTypeName(node->Type()));
        return nullptr;
    }
    if (!index) return TryGet(node, name);
    const JsonData::Array& elements = node->Elements();
    return *index >= 0 && *index < std::ssize(elements) ? elements[*index] : nullptr;
}

// Returns a copy, so callers may change the node's members while they walk the result.
JsonData::Object SnapshotOfMembers(const JsonNode& node) {
    if (!node) throw NullReferenceError("The JSON node is null");
    return node->Members();
}

}  // namespace

JsonNode LoadJson(std::string_view json) {
    if (json.empty()) return nullptr;
    try {
        // Only format errors are turned into null; any other exception goes on to the caller.
        return JsonData::Parse(json);
    } catch (const FormatError& error) {
        Log::Error("{}LoadJson: Exception:\n{}", LOG_TAG, error.what());
        return nullptr;
    }
}

JsonNode TryGet(const JsonNode& data, std::string_view key) {
    const JsonNode* member = data ? data->Members().Find(key) : nullptr;
    return member ? *member : nullptr;
}

JsonNode TryGet(const JsonNode& data, std::string_view key, JsonType type) { return OfType(TryGet(data, key), type); }

JsonNode TryGet(const JsonNode& data, const KorviEngine::IDataPathReadOnly& path) {
    JsonNode node = data;
    // An empty path returns `data` itself. The first miss ends the loop, before Step could
    // dereference a null node.
    for (size_t i = 0; node && i < path._pElements().size(); ++i)
        node = Step(node, path._pElements()[i], path._pIndices()[i]);
    return node;
}

JsonNode TryGet(const JsonNode& data, const KorviEngine::IDataPathReadOnly& path, JsonType type) {
    return OfType(TryGet(data, path), type);
}

JsonNode JsonAtPath(const JsonNode& root, std::string_view path) {
    return JsonAtPath(root, Text::SplitAny(path, "./"));
}

JsonNode JsonAtPath(const JsonNode& root, std::span<const std::string> nodes, int startIndex) {
    if (startIndex < 0) throw IndexError("startIndex is negative");
    JsonNode node = root;
    // A start at or past the end follows nothing and returns `root`. After a miss the remaining
    // names just pass null along.
    for (int i = startIndex; i < std::ssize(nodes); ++i) node = TryGet(node, nodes[i]);
    return node;
}

std::string TryGetString(const JsonNode& data, std::string_view key, std::string defaultValue) {
    return MemberOr(data, key, std::move(defaultValue));
}

int TryGetInt(const JsonNode& data, std::string_view key, int defaultValue) {
    return MemberOr(data, key, defaultValue);
}

double TryGetDouble(const JsonNode& data, std::string_view key, double defaultValue) {
    return MemberOr(data, key, defaultValue);
}

bool TryGetBool(const JsonNode& data, std::string_view key, bool defaultValue) {
    return MemberOr(data, key, defaultValue);
}

void Enumerate(const JsonNode& data, const std::function<void(const std::string&, const JsonNode&)>& action) {
    for (const auto& [key, node] : SnapshotOfMembers(data)) action(key, node);
}

JsonNode FindArrayElement(const JsonNode& arrayData, const JsonMatch& matchElement) {
    if (!IsArray(arrayData) || !matchElement) return nullptr;
    // The size and the element are read anew in each round, and `element` holds its own reference,
    // so `matchElement` may change the array during the search.
    for (size_t i = 0; i < arrayData->Elements().size(); ++i) {
        JsonNode element = arrayData->Elements()[i];
        if (matchElement(element)) return element;
    }
    return nullptr;
}

JsonNode FindObjectArrayElement(const JsonNode& arrayData, std::string_view elementIdKey,
                                const JsonMatch& matchElementId) {
    if (!matchElementId) return nullptr;
    return FindArrayElement(arrayData, [&](const JsonNode& element) {
        // Elements that are not objects are passed over here, because TryGet by key would raise
        // for them.
        const JsonNode id = IsObject(element) ? TryGet(element, elementIdKey) : nullptr;
        return id && matchElementId(id);
    });
}

JsonNode FindObjectArrayElement(const JsonNode& arrayData, std::string_view elementIdKey, std::string_view elementId) {
    return FindObjectArrayElement(arrayData, elementIdKey, [elementId](const JsonNode& id) {
        std::string text;
        // No conversions are allowed, so an id stored as the number 7 does not match the text "7".
        return TryGetStringValue(id, text) && text == elementId;
    });
}

JsonNode FindObjectArrayElement(const JsonNode& arrayData, std::string_view elementIdKey, int elementId) {
    return FindObjectArrayElement(arrayData, elementIdKey, [elementId](const JsonNode& id) {
        int number = 0;
        // Ids stored as 7 or 7.9 both match 7, since the fraction is dropped. A failed read leaves
        // 0 in `number`, so its result is tested first; otherwise an unreadable id would match 0.
        return TryGetIntValue(id, number, {.allowDouble = true, .allowString = true}) && number == elementId;
    });
}

JsonNode DeepCopyJson(const JsonNode& src) {
    if (!src) return nullptr;
    // This copies the node, but its children are still shared with the source until the loops
    // below replace each with a copy of its own.
    JsonNode copy = std::make_shared<JsonData>(*src);
    if (copy->IsObject()) {
        for (auto& [key, member] : copy->Members()) member = DeepCopyJson(member);
    } else if (copy->IsArray()) {
        for (JsonNode& element : copy->Elements()) element = DeepCopyJson(element);
    }
    return copy;
}

JsonNode MergeJsonObjects(const JsonNode& objA, const JsonNode& objB) {
    // Anything but an object counts as an empty one, so the result is never null, and `objA`
    // itself is left unchanged.
    JsonNode merged = IsObject(objA) ? DeepCopyJson(objA) : JsonData::Make(JsonData::Object{});
    MergeJsonObjectChildren(merged, objB);
    return merged;
}

bool MergeJsonObjectChildren(const JsonNode& objA, const JsonNode& objB) {
    if (!IsObject(objA) || !IsObject(objB)) return false;
    for (const auto& [key, value] : SnapshotOfMembers(objB)) {
        // The recursive call is both test and merge: unless both values are objects it changes
        // nothing and returns false, and a copy of the new value is then set. Merging {x: {q: 3},
        // y: 4} into {x: {p: 1}, y: 2} gives {x: {p: 1, q: 3}, y: 4}.
        if (!MergeJsonObjectChildren(TryGet(objA, key), value)) objA->Members().Set(key, DeepCopyJson(value));
    }
    return true;
}

void AddChildren(const JsonNode& data, const JsonNode& root) {
    // Checked first, so that a null `data` raises even when `root` has no members.
    if (!data) throw NullReferenceError("The JSON node is null");
    for (const auto& [key, node] : SnapshotOfMembers(root)) data->Members().Set(key, node);
}

void TryRemove(const JsonNode& thisData, std::string_view key) {
    if (IsObject(thisData)) thisData->Members().Remove(key);
}

void TryRemove(const JsonNode& thisData, const JsonNode& childData) {
    if (IsArray(thisData)) {
        JsonData::Array& elements = thisData->Elements();
        // Nodes are compared by pointer and only the first match goes, so a node that is listed
        // twice stays in the array once.
        if (const auto found = std::ranges::find(elements, childData); found != elements.end()) elements.erase(found);
    } else if (IsObject(thisData)) {
        JsonData::Object& members = thisData->Members();
        const auto found = std::ranges::find(members, childData, &JsonData::Object::Entry::second);
        if (found != members.end()) members.Remove(found->first);
    }
}

}  // namespace Extensions
