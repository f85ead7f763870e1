#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace KorviEngine {

class DataPath;

class IDataPathReadOnly {
public:
    virtual ~IDataPathReadOnly() = default;

    virtual const std::vector<std::string>& _pElements() const = 0;
    /// One for each element: its index, or nothing for a member name.
    virtual const std::vector<std::optional<int>>& _pIndices() const = 0;
    virtual const std::string& _pFullPath() const = 0;
    /// A negative `length` runs to the end.
    virtual DataPath Subpath(int startIndex, int length = -1) const = 0;
};

/// Names a value inside an object graph, as "settings.levels[2].name".
class DataPath final : public IDataPathReadOnly {
public:
    DataPath() = default;
    explicit DataPath(std::string_view pathStr) { ParsePathStr(pathStr); }
    explicit DataPath(int idx) { Add(idx); }
    explicit DataPath(const IDataPathReadOnly& srcPath) { Copy(srcPath); }

    static DataPath Combine(const IDataPathReadOnly& path, std::string_view newElements);
    static DataPath Combine(const IDataPathReadOnly& path, int newIndex);
    static DataPath Combine(const IDataPathReadOnly& path, const IDataPathReadOnly& otherPath);
    static DataPath GetParent(const IDataPathReadOnly& path);

    void Reset() { *this = DataPath(); }
    /// Takes any text: blanks are dropped, and both '.' and '[' begin an element.
    void ParsePathStr(std::string_view pathStr);
    void Copy(const IDataPathReadOnly& srcPath);

    /// An element whose text is an integer becomes an index.
    void Add(std::string_view elem);
    void Add(int index) { Add(std::to_string(index), index); }
    void Add(std::string_view elem, std::optional<int> index);
    void Add(const IDataPathReadOnly& otherPath);
    void RemoveLast();

    bool _pIsEmpty() const { return _elements.empty(); }
    const std::string& ToString() const { return _fullPath; }

    const std::vector<std::string>& _pElements() const override { return _elements; }
    const std::vector<std::optional<int>>& _pIndices() const override { return _indices; }
    const std::string& _pFullPath() const override { return _fullPath; }
    DataPath Subpath(int startIndex, int length = -1) const override;

private:
    std::vector<std::string> _elements;
    std::vector<std::optional<int>> _indices;
    std::string _fullPath;
};

}  // namespace KorviEngine
