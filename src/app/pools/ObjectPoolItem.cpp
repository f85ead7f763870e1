#include "app/pools/ObjectPoolItem.h"

#include "engine/core/Time.h"

// The pool is a field so that instances made ahead in a template still know theirs in its copies.
void ObjectPoolItem::Describe(TypeBuilder<ObjectPoolItem>& type) {
    type.Field("_lifeTime", &ObjectPoolItem::_lifeTime).Field("_pool", &ObjectPoolItem::_pool);
}

void ObjectPoolItem::OnFrame() {
    if (!_pool) return;
    _lifeTimer -= Time::Delta();
    if (_lifeTimer <= 0) _pool->ReturnToPool(&Object());
}
