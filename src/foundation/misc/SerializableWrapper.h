#pragma once

#include "engine/content/Asset.h"

namespace KorviEngine {

/// Base of the data assets that hold a single designer-set value.
template <class T>
class SerializableWrapper : public DataAsset {
public:
    static void Describe(TypeBuilder<SerializableWrapper>& type) {
        type.template Base<DataAsset>().Field("_data", &SerializableWrapper::_data);
    }

    const T& _pData() const { return _data; }

protected:
    SerializableWrapper() = default;

private:
    T _data{};
};

}  // namespace KorviEngine
