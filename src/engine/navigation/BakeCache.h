#pragma once

#include <deque>
#include <string>
#include <vector>

#include <DetourNavMesh.h>

#include "engine/navigation/BakeInput.h"

/// The tiles of the last few meshes baked, before any obstacle carved them, so that a scene that comes back on the same
/// ground does not bake it again. Only an input equal in every number finds them.
class BakeCache {
public:
    /// Home base and a mission or two, visited in turns.
    static constexpr size_t kCapacity = 4;

    /// Adds the tiles baked from this input to the empty mesh, or returns false where there are none.
    bool Restore(const BakeInput& input, dtNavMesh& mesh) const;
    void Keep(const BakeInput& input, const dtNavMesh& mesh);

private:
    struct Entry {
        std::string key;
        std::vector<std::vector<unsigned char>> tiles;
    };

    static std::string KeyOf(const BakeInput& input);

    /// The newest last.
    std::deque<Entry> _entries;
};
