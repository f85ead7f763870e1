/*
 * Stores a path as element texts, their optional indices and the joined text. Parsing, appending
 * and cutting all go through the Add overload that takes an optional index, which extends the
 * three together; Copy takes them over as they are. RemoveLast rebuilds the path from its elements
 * rather than trimming the text.
 */
#include "foundation/text/DataPath.h"

#include <fmt/core.h>

#include "engine/core/Errors.h"
#include "engine/core/NumberText.h"
#include "engine/core/Text.h"

namespace KorviEngine {

DataPath DataPath::Combine(const IDataPathReadOnly& path, std::string_view newElements) {
    return Combine(path, DataPath(newElements));
}

DataPath DataPath::Combine(const IDataPathReadOnly& path, int newIndex) { return Combine(path, DataPath(newIndex)); }

DataPath DataPath::Combine(const IDataPathReadOnly& path, const IDataPathReadOnly& otherPath) {
    DataPath combined(path);
    combined.Add(otherPath);
    return combined;
}

DataPath DataPath::GetParent(const IDataPathReadOnly& path) {
    DataPath parent(path);
    parent.RemoveLast();
    return parent;
}

void DataPath::ParsePathStr(std::string_view pathStr) {
    // This copy is made before Reset, so the argument may be a view of this path's own text.
    const std::string compact = Text::Replace(pathStr, " ", "");
    Reset();
    for (std::string& piece : Text::SplitAny(compact, ".[", Text::Empties::Skip)) {
        // "levels[2]" splits into "levels" and "2]"; without its bracket the latter parses as
        // index 2.
        if (piece.ends_with(']')) piece.pop_back();
        Add(piece);
    }
}

void DataPath::Copy(const IDataPathReadOnly& srcPath) {
    _elements = srcPath._pElements();
    _indices = srcPath._pIndices();
    _fullPath = srcPath._pFullPath();
}

void DataPath::Add(std::string_view elem) {
    Add(elem, Text::Trim(elem) == elem ? NumberText::ParseInt(elem) : std::nullopt);
}

void DataPath::Add(std::string_view elem, std::optional<int> index) {
    _elements.push_back(std::string(elem));
    _indices.push_back(index);
    _fullPath += index ? fmt::format("[{}]", *index) : (_fullPath.empty() ? "" : ".") + _elements.back();
}

void DataPath::Add(const IDataPathReadOnly& otherPath) {
    // The count is taken first because the other path may be this one, which grows as the loop
    // runs.
    const size_t count = otherPath._pElements().size();
    for (size_t i = 0; i < count; ++i) Add(otherPath._pElements()[i], otherPath._pIndices()[i]);
}

void DataPath::RemoveLast() {
    if (!_pIsEmpty()) *this = Subpath(0, static_cast<int>(_elements.size()) - 1);
}

DataPath DataPath::Subpath(int startIndex, int length) const {
    if (startIndex < 0) throw IndexError("A sub-path cannot start before its path");
    DataPath subpath;
    // A negative length never equals the distance walked, so the loop runs to the end; a start
    // past the end gives an empty path.
    for (int i = startIndex; i < std::ssize(_elements) && i - startIndex != length; ++i) {
        subpath.Add(_elements[i], _indices[i]);
    }
    return subpath;
}

}  // namespace KorviEngine
