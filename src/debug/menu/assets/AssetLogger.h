#pragma once

#include <optional>
#include <vector>

#include "debug/menu/assets/AssetInfo.h"
#include "engine/core/DateTime.h"

/// Reports on the assets in memory, and on how they have changed since a saved snapshot.
namespace AssetLogger {

/// In a difference, the counts and totals are changes.
struct Snapshot {
    std::string ToString(bool asDiff = false) const;

    DateTime _timeStamp;
    int _pTotalSceneObjects = 0;
    int _pTotalAssets = 0;
    /// The heaviest first.
    std::vector<AssetInfo_Texture> _textureInfos;
    std::vector<AssetInfo_Shader> _shaderInfos;
    std::vector<AssetInfo_AudioClip> _audioInfos;
    std::vector<AssetInfo_Mesh> _meshInfos;
    std::vector<AssetInfo_Material> _materialInfos;
};

Snapshot CreateSnapshot();
/// Throws `ArgumentError` for a negative index.
void SaveSnapshot(int index);
/// Null for a slot that nothing was saved into. Good until the next save.
const Snapshot* GetSavedSnapshot(int index);
std::optional<Snapshot> GetDiffWithSavedSnapshot(int index);

}  // namespace AssetLogger
