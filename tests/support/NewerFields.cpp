#include "support/NewerFields.h"

#include <nlohmann/json.hpp>

namespace NewerFields {
namespace {

constexpr const char* kName = "_sinceVersion9";

Json NewerValue() { return Json{{"_list", {1, "two", nullptr}}, {"_text", "\u00e9\u200d"}}; }

Json Inside(const Json& value) {
    Json newer = value.is_array() ? Json::array() : value;
    if (value.is_array()) {
        for (const Json& element : value) newer.push_back(Inside(element));
    }
    if (!value.is_object()) return newer;
    newer = Json::object();
    for (const auto& [name, member] : value.items()) {
        newer[name] = Inside(member);
        if (!newer.contains(kName)) newer[kName] = NewerValue();
    }
    return newer;
}

void FindIn(const Json& value, const std::string& path, std::vector<std::string>& found) {
    for (size_t i = 0; value.is_array() && i < value.size(); ++i) {
        FindIn(value[i], path + "/" + std::to_string(i), found);
    }
    if (!value.is_object()) return;
    std::string before = "nothing";
    for (const auto& [name, member] : value.items()) {
        if (name == kName && member == NewerValue()) found.push_back((path.empty() ? "/" : path) + " after " + before);
        FindIn(member, path + "/" + name, found);
        before = name;
    }
}

}  // namespace

Json AddTo(const Json& record) {
    if (!record.is_object()) return record;
    Json newer = Json::object();
    newer[kName] = NewerValue();
    for (const auto& [name, member] : record.items()) newer[name] = Inside(member);
    return newer;
}

std::vector<std::string> Find(const Json& record) {
    std::vector<std::string> found;
    FindIn(record, "", found);
    return found;
}

}  // namespace NewerFields
