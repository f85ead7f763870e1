/*
 * Walks a path one element at a time over described types or live values, taking an index as a
 * sequence element and a name as a field or property. GetType and GetValue stop at the first step
 * that gives nothing. SetValue walks to the last element's owner, sets the element there, and then
 * hands changed property copies back up the chain.
 */
#include "foundation/text/DataPathExtensions.h"

#include "engine/core/Errors.h"
#include "foundation/extensions/ReflectionExtensions.h"

namespace KorviEngine::DataPathExtensions {
namespace {

size_t LastPosition(const IDataPathReadOnly& path) {
    if (path._pElements().empty()) throw IndexError("The path is empty");
    return path._pElements().size() - 1;
}

ValueView Step(const IDataPathReadOnly& path, size_t position, const ValueView& object) {
    if (const auto index = path._pIndices()[position]) return Extensions::GetArrayOrListElement(object, *index);
    return Extensions::GetFieldOrProperty(object, path._pElements()[position], false);
}

void SetLast(const IDataPathReadOnly& path, const ValueView& object, const ValueView& newValue) {
    if (const auto index = GetLastIndex(path)) return Extensions::SetArrayOrListElement(object, *index, newValue);
    Extensions::SetFieldOrProperty(object, GetLastElement(path), newValue, false);
}

/// A property on the way gives a copy of its value, which has to be handed back once it is changed.
struct Loan {
    ValueView::BoundProperty property;
    ValueView copy;
};

}  // namespace

const std::string& GetLastElement(const IDataPathReadOnly& path) { return path._pElements()[LastPosition(path)]; }

std::optional<int> GetLastIndex(const IDataPathReadOnly& path) { return path._pIndices()[LastPosition(path)]; }

const TypeInfo* GetType(const IDataPathReadOnly& path, const TypeInfo& rootType) {
    const TypeInfo* type = &rootType;
    for (size_t i = 0; type && i < path._pElements().size(); ++i) {
        type = path._pIndices()[i] ? Extensions::GetArrayOrListElementType(*type)
                                   : Extensions::GetFieldOrPropertyType(*type, path._pElements()[i], false);
    }
    return type;
}

ValueView GetValue(const IDataPathReadOnly& path, const ValueView& rootObject) {
    ValueView object = Extensions::TargetOf(rootObject);
    for (size_t i = 0; object && i < path._pElements().size(); ++i) object = Step(path, i, object);
    return object;
}

void SetValue(const IDataPathReadOnly& path, const ValueView& rootObject, const ValueView& newValue) {
    // An empty path raises here, before anything is touched, whereas GetValue answers one with the
    // root's target.
    const size_t last = LastPosition(path);
    std::vector<Loan> loans;
    ValueView object = Extensions::TargetOf(rootObject);
    for (size_t i = 0; object && i < last; ++i) {
        const std::string& name = path._pElements()[i];
        // A field is tried first, since it needs no handing back; a property's copy has to be
        // remembered for that.
        const auto property = object.Field(name) ? ValueView::BoundProperty() : object.Property(name);
        if (property) loans.push_back({property, property.Get()});
        object = property ? Extensions::TargetOf(loans.back().copy) : Step(path, i, object);
    }
    if (!object) return;
    SetLast(path, object, newValue);
    // Innermost copies go back first. For "a.b.c" with a and b as value properties, c is set in
    // b's copy, which is set into a's copy, which is set into the root. A reference ends the walk,
    // because the object it refers to was changed directly and its holders still refer to that
    // object.
    for (auto loan = loans.rbegin(); loan != loans.rend() && loan->copy.Kind() != TypeKind::Reference; ++loan) {
        if (loan->property.info->set) loan->property.Set(loan->copy);
    }
}

}  // namespace KorviEngine::DataPathExtensions
