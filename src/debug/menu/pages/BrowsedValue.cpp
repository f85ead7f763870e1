/*
 * Finds values by walking from an engine object through fields and elements, and turns what it
 * finds into text. Each step wraps the finder of the step before it, so Get runs the whole chain
 * again from the start. ToString passes the value found to TextOf, which calls itself through
 * RecordText for nested records. A mark for secrecy travels along both the steps and the nested
 * fields.
 */
#include "debug/menu/pages/BrowsedValue.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/NumberText.h"
#include "engine/core/Text.h"
#include "foundation/extensions/ReflectionExtensions.h"

namespace {

constexpr std::string_view kSecretWords[] = {"key", "token", "secret", "password", "scrambler"};
constexpr const char* kHidden = "[hidden]";
/// Shared records can form a ring.
constexpr int kMaxRecordDepth = 2;

// The words match anywhere in the name and in either case, so `apiKeyId` is secret because of
// "key".
bool IsSecretName(std::string_view fieldName) {
    const std::string name = Text::ToLower(fieldName);
    return std::ranges::any_of(kSecretWords, [&](std::string_view word) { return Text::Contains(name, word); });
}

std::string TextOf(const ValueView& value, bool isSecret, int depth);

std::string RecordText(const ValueView& record, bool isSecret, int depth) {
    // Fields of the outermost record are at depth 1 and theirs at depth 2, so a record inside a
    // record inside a record shows just its type name.
    if (depth >= kMaxRecordDepth) return record.Type().name;
    std::vector<std::string> fields;
    record.ForEachField([&](const FieldInfo& field, const ValueView& value) {
        // Once a record is secret, its nested fields stay so, whatever their own names are.
        const std::string text = TextOf(Extensions::TargetOf(value), isSecret || IsSecretName(field.name), depth + 1);
        fields.push_back(fmt::format("{}: {}", field.name, text));
    });
    if (fields.empty()) return record.Type().name;
    return depth == 0 ? Text::Join(fields, "\n") : "(" + Text::Join(fields, ", ") + ")";
}

// A number that matches an enumerator is shown by that name, and others as digits.
std::string WholeNumberText(const ValueView& value) {
    const int64_t number = value.Type().getInteger(value.Address());
    const std::string_view name = value.Type().EnumeratorName(number);
    return name.empty() ? NumberText::Format(number) : std::string(name);
}

std::string TextOf(const ValueView& value, bool isSecret, int depth) {
    if (!value) return "null";
    switch (value.Kind()) {
        case TypeKind::Text: return isSecret ? kHidden : *value.As<std::string>();
        case TypeKind::Integer: return isSecret ? kHidden : WholeNumberText(value);
        case TypeKind::Enum: return WholeNumberText(value);
        case TypeKind::Bool: return NumberText::Format(value.Number() != 0);
        case TypeKind::Real:
            return value.As<float>() ? NumberText::Format(*value.As<float>()) : NumberText::Format(value.Number());
        case TypeKind::Record: return RecordText(value, isSecret, depth);
        case TypeKind::Object: return fmt::format("{} ({})", value.Object()->Name(), value.Type().name);
        case TypeKind::List:
        case TypeKind::Array: return fmt::format("{} [{}]", value.Type().name, value.Size());
        case TypeKind::Reference:
        case TypeKind::Nullable: break;
    }
    // Following a reference does not deepen the nesting, so `depth` stays as it is. An empty
    // target ends as "null".
    return TextOf(Extensions::TargetOf(value), isSecret, depth);
}

}  // namespace

// The finder holds a Ref rather than the bare pointer, and gives an empty view once that no longer
// leads to the object.
BrowsedValue::BrowsedValue(EngineObject& object)
    : _find([target = Ref(&object)] { return target ? ValueView::OfObject(*target) : ValueView(); }) {}

BrowsedValue BrowsedValue::Field(std::string_view name) const {
    return Step([field = std::string(name)](const ValueView& owner) { return owner.Field(field); }, IsSecretName(name));
}

BrowsedValue BrowsedValue::Element(int index) const {
    const auto element = [index](const ValueView& list) {
        // The size is read at each look, so an element of a list that has since shrunk gives an
        // empty view. The index must not be negative.
        return index < Extensions::GetArrayOrListSize(list) ? list.At(index) : ValueView();
    };
    return Step(element, false);
}

BrowsedValue BrowsedValue::Step(const std::function<ValueView(const ValueView&)>& step, bool isSecret) const {
    // The finder owns a copy of this value and of the step, so it can outlive both. An empty owner
    // ends the walk before `step` sees it.
    BrowsedValue next([from = *this, step] {
        const ValueView owner = from.Get();
        const ValueView slot = owner ? step(owner) : ValueView();
        return slot ? Extensions::TargetOf(slot) : slot;
    });
    // An object lives on its own, whatever becomes of the field that named it.
    if (const ValueView value = next.Get(); value && value.Object()) next = BrowsedValue(*value.Object());
    // This has to follow the possible replacement of `next` above, which starts with a clear mark.
    next._isSecret = _isSecret || isSecret;
    return next;
}

std::string BrowsedValue::ToString() const { return TextOf(Get(), _isSecret, 0); }
