#include "app/startup/KorviScriptableObjectReference.h"

#include <utility>

void KorviScriptableObjectReference::Describe(TypeBuilder<KorviScriptableObjectReference>& type) {
    type.Base<KorviMonoSingleton>().Field("_scriptableObjects", &KorviScriptableObjectReference::_scriptableObjects);
}

std::vector<Ref<DataAsset>> KorviScriptableObjectReference::GetAllScriptableObjects() {
    KorviScriptableObjectReference* instance = _pInstance();
    if (!instance) return {};
    return std::exchange(instance->_scriptableObjects, {});
}

void KorviScriptableObjectReference::OnDestroy() {
    // The instance has given its list away, so the cache must outlive a duplicate that a later scene brings.
    if (_pExists() && _pInstance() == this) _scriptableObjectsArray.reset();
    KorviMonoSingleton::OnDestroy();
}
