/*
 * Stores copies of baked navigation tiles and puts them back into a new mesh when the same input
 * returns. Restore and Keep both turn the input into a string of raw bytes, and equal strings are
 * what counts as a match. Tile data is copied on the way in and again on the way out, so the cache
 * and a mesh share no memory, and a mesh may be carved or destroyed without touching what is kept.
 */
#include "engine/navigation/BakeCache.h"

#include <algorithm>
#include <cstring>
#include <new>

#include <DetourAlloc.h>

#include "engine/core/Errors.h"

namespace {

template <typename T>
void Append(std::string& key, const T& value) {
    // Copies the bytes as they lie in memory, so T must be a plain value without padding or
    // pointers. Zero and minus zero make different keys.
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// These overloads win over the template for their types. Each has to be declared before its first
// use, or the template would silently take the whole struct.
void Append(std::string& key, Vector3 vector) {
    for (const float part : {vector.x, vector.y, vector.z}) Append(key, part);
}

void Append(std::string& key, const Bounds& bounds) {
    Append(key, bounds.center);
    Append(key, bounds.extents);
}

/// Field by field, so that no padding takes part.
void Append(std::string& key, const ConvexShape& shape) {
    Append(key, static_cast<int>(shape.kind));
    Append(key, shape.center);
    for (const float part : {shape.rotation.x, shape.rotation.y, shape.rotation.z, shape.rotation.w}) {
        Append(key, part);
    }
    Append(key, shape.halfSize);
}

}  // namespace

std::string BakeCache::KeyOf(const BakeInput& input) {
    std::string key;
    for (const float number : {input.agentRadius, input.agentHeight, input.stepHeight, input.slopeLimit}) {
        Append(key, number);
    }
    Append(key, input.defaultArea);
    Append(key, input.bounds);
    for (const BakeInput::Solid& solid : input.solids) {
        Append(key, solid.shape);
        Append(key, solid.bounds);
        Append(key, solid.isWalkable);
    }
    // The count keeps a solid from passing for an area.
    Append(key, input.solids.size());
    // Order is part of the key, as a later area paints over an earlier one.
    for (const BakeInput::Area& area : input.areas) {
        Append(key, area.volume);
        Append(key, area.area);
    }
    return key;
}

bool BakeCache::Restore(const BakeInput& input, dtNavMesh& mesh) const {
    const std::string key = KeyOf(input);
    const auto found = std::ranges::find(_entries, key, &Entry::key);
    if (found == _entries.end()) return false;
    for (const std::vector<unsigned char>& tile : found->tiles) {
        // The mesh releases its tiles with dtFree, so the copy must come from dtAlloc.
        auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(tile.size()), DT_ALLOC_PERM));
        if (!data) throw std::bad_alloc();
        std::memcpy(data, tile.data(), tile.size());
        const int size = static_cast<int>(tile.size());
        // With DT_TILE_FREE_DATA the mesh owns the copy once it is added. On failure it has not
        // taken it, so it is freed here.
        if (dtStatusFailed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(data);
            throw InvalidOperationError("A kept navigation tile does not fit its mesh");
        }
    }
    return true;
}

void BakeCache::Keep(const BakeInput& input, const dtNavMesh& mesh) {
    Entry entry{KeyOf(input), {}};
    // An entry with the same key goes first, so a key is held once and the fresh tiles count as
    // the newest.
    std::erase_if(_entries, [&](const Entry& kept) { return kept.key == entry.key; });
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        // Slots that hold no tile have no header.
        if (!tile || !tile->header || !tile->data) continue;
        entry.tiles.emplace_back(tile->data, tile->data + tile->dataSize);
    }
    _entries.push_back(std::move(entry));
    // One entry came in, so dropping one is enough. Restore does not reorder entries, so age
    // counts from Keep and not from the last use.
    if (_entries.size() > kCapacity) _entries.pop_front();
}
