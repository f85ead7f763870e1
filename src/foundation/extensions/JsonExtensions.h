#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "foundation/text/JsonData.h"

namespace KorviEngine {
class IDataPathReadOnly;
}

/// Look-ups, copies and merges of JSON trees. A member that holds JSON null counts as absent.
namespace Extensions {

using JsonMatch = std::function<bool(const JsonNode&)>;

/// Null for empty text and, with an error logged, for malformed text.
JsonNode LoadJson(std::string_view json);

/// Look-ups by key take a null `data`, but raise for a node that is not an object.
JsonNode TryGet(const JsonNode& data, std::string_view key);
JsonNode TryGet(const JsonNode& data, std::string_view key, JsonType type);
/// Logs an error where the path and the tree disagree on what is an array and what an object.
JsonNode TryGet(const JsonNode& data, const KorviEngine::IDataPathReadOnly& path);
JsonNode TryGet(const JsonNode& data, const KorviEngine::IDataPathReadOnly& path, JsonType type);
/// Follows member names that are separated by '.' or '/'.
JsonNode JsonAtPath(const JsonNode& root, std::string_view path);
JsonNode JsonAtPath(const JsonNode& root, std::span<const std::string> nodes, int startIndex = 0);

/// These convert nothing: a member of any other kind gives the default.
std::string TryGetString(const JsonNode& data, std::string_view key, std::string defaultValue = {});
int TryGetInt(const JsonNode& data, std::string_view key, int defaultValue = 0);
double TryGetDouble(const JsonNode& data, std::string_view key, double defaultValue = 0);
bool TryGetBool(const JsonNode& data, std::string_view key, bool defaultValue = false);

void Enumerate(const JsonNode& data, const std::function<void(const std::string& key, const JsonNode& node)>& action);

JsonNode FindArrayElement(const JsonNode& arrayData, const JsonMatch& matchElement);
JsonNode FindObjectArrayElement(const JsonNode& arrayData, std::string_view elementIdKey,
                                const JsonMatch& matchElementId);
JsonNode FindObjectArrayElement(const JsonNode& arrayData, std::string_view elementIdKey, std::string_view elementId);
/// The id may be stored as a number of any kind or as text.
JsonNode FindObjectArrayElement(const JsonNode& arrayData, std::string_view elementIdKey, int elementId);

JsonNode DeepCopyJson(const JsonNode& src);
/// A new object. Objects under the same key are merged in turn; for anything else `objB` wins.
JsonNode MergeJsonObjects(const JsonNode& objA, const JsonNode& objB);
/// Merges into `objA` itself. False unless both are objects.
bool MergeJsonObjectChildren(const JsonNode& objA, const JsonNode& objB);
/// Shares the members of `root` with `data`.
void AddChildren(const JsonNode& data, const JsonNode& root);

void TryRemove(const JsonNode& thisData, std::string_view key);
/// Removes that very node, not one of equal content.
void TryRemove(const JsonNode& thisData, const JsonNode& childData);

}  // namespace Extensions
