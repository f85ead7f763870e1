/*
 * Takes snapshots of the loaded assets, keeps them in numbered slots and reports what has changed
 * since one was saved. A snapshot groups the assets of each kind into entries and sorts them by
 * weight. A difference is itself a snapshot whose counts are changes, so the same code prints
 * both. The slots are shared by the whole program and are not locked.
 */
#include "debug/menu/assets/AssetLogger.h"

#include <algorithm>

#include <fmt/core.h>

#include "debug/menu/assets/LoadedObjects.h"
#include "engine/content/Content.h"
#include "engine/core/Time.h"
#include "foundation/extensions/CollectionExtensions.h"

namespace AssetLogger {
namespace {

// An empty optional marks a slot that has not been saved yet.
std::vector<std::optional<Snapshot>> gSavedSnapshots;

/// Visits the member of `Snapshot` for each kind, in the report's order.
void ForEachKind(const auto& visit) {
    // The member pointers differ in type, so a visitor has to be a generic lambda. A new kind must
    // be added here to be collected, compared and printed.
    visit(&Snapshot::_textureInfos);
    visit(&Snapshot::_shaderInfos);
    visit(&Snapshot::_audioInfos);
    visit(&Snapshot::_meshInfos);
    visit(&Snapshot::_materialInfos);
}

template <class Info>
void Sort(std::vector<Info>& infos) {
    // Entries of equal weight never compare below 0, so the stable sort leaves them in the order
    // they were found.
    std::ranges::stable_sort(infos, [](const Info& a, const Info& b) { return a.CompareTo(b) < 0; });
}

template <class Info>
void GetAssetInfos(std::vector<Info>& infos) {
    for (const Asset* loaded : Content::LoadedAssets()) {
        // The cast also accepts classes derived from the asset type; anything else gives null and
        // is skipped.
        const auto* asset = dynamic_cast<const typename Info::AssetType*>(loaded);
        if (!asset) continue;
        // Each asset is tested against the entries so far, so the cost grows with assets times
        // distinct entries.
        const auto alike = std::ranges::find_if(infos, [&](const Info& info) { return info.DoesAssetBelong(*asset); });
        if (alike == infos.end()) {
            infos.emplace_back().Init(*asset);
        } else {
            ++alike->_count;
        }
    }
    Sort(infos);
}

template <class Info>
int CountMatching(const std::vector<Info>& infos, const Info& wanted) {
    const auto match = std::ranges::find_if(infos, [&](const Info& info) { return info.Matches(wanted); });
    // Entries of one snapshot are grouped by the same rule, so the first match holds the whole
    // count. Zero means absent.
    return match == infos.end() ? 0 : match->_count;
}

template <class Info>
std::vector<Info> GetDifference(const std::vector<Info>& before, const std::vector<Info>& now) {
    std::vector<Info> changes;
    for (const Info& info : before) {
        // From 3 to 5 gives 2, and an entry that has gone gives -3. Unchanged entries are left
        // out.
        const int change = CountMatching(now, info) - info._count;
        if (change != 0) changes.emplace_back(info.GetClone())._count = change;
    }
    for (const Info& info : now) {
        // The first loop cannot see entries that are new. These keep their full count, since all
        // of it is gain.
        if (CountMatching(before, info) == 0) changes.push_back(info.GetClone());
    }
    Sort(changes);
    return changes;
}

std::string CountSummary(const std::string& label, int64_t count, bool asDiff) {
    return fmt::format("{:<12} {}", label + ":", CountColumn(count, "", asDiff));
}

template <class Info>
std::string Summary(const std::vector<Info>& infos, bool asDiff) {
    int64_t count = 0;
    int64_t bytes = 0;
    for (const Info& info : infos) {
        count += info._count;
        // In a difference, 2 more assets of 1000 bytes and 1 fewer of 500 add up to a count of 1
        // and 1500 bytes.
        bytes += info._memSize * info._count;
    }
    const std::string& kind = TypeOf<typename Info::AssetType>().name;
    return fmt::format("{} ({})\n", CountSummary(kind, count, asDiff), MemoryColumn(bytes, asDiff));
}

template <class Info>
std::string Section(const std::vector<Info>& infos, bool asDiff) {
    const std::string& kind = TypeOf<typename Info::AssetType>().name;
    std::string text = fmt::format("{0} {1} {0}\n\n", "----------------------------", kind);
    for (const Info& info : infos) text += info.ToString(asDiff) + "\n";
    return text + "\n\n";
}

}  // namespace

std::string Snapshot::ToString(bool asDiff) const {
    std::string text;
    ForEachKind([&](auto infos) { text += Summary(this->*infos, asDiff); });
    text += CountSummary("SceneObject", _pTotalSceneObjects, asDiff) + "\n";
    text += CountSummary("All", _pTotalAssets, asDiff) + "\n\n";
    ForEachKind([&](auto infos) { text += Section(this->*infos, asDiff); });
    return text;
}

Snapshot CreateSnapshot() {
    Snapshot snapshot;
    snapshot._timeStamp = Time::LocalDate();
    ForEachKind([&](auto infos) { GetAssetInfos(snapshot.*infos); });
    const LoadedObjects::Counts counts = LoadedObjects::Count();
    snapshot._pTotalSceneObjects = counts.sceneObjects;
    snapshot._pTotalAssets = counts.all;
    return snapshot;
}

void SaveSnapshot(int index) {
    // Checked before the list is resized, so a negative index leaves the slots untouched.
    CollectionExtensions::RequireNonNegative("index", index);
    CollectionExtensions::SetCountAtLeast(&gSavedSnapshots, index + 1);
    gSavedSnapshots[index] = CreateSnapshot();
}

const Snapshot* GetSavedSnapshot(int index) {
    const bool isSaved = index >= 0 && index < std::ssize(gSavedSnapshots) && gSavedSnapshots[index];
    // Points into the slot list. Saving again can move the list or replace the contents, so the
    // pointer should not be kept across SaveSnapshot.
    return isSaved ? &*gSavedSnapshots[index] : nullptr;
}

std::optional<Snapshot> GetDiffWithSavedSnapshot(int index) {
    const Snapshot* saved = GetSavedSnapshot(index);
    // Leaving here spares the cost of a new snapshot when there is nothing to compare with.
    if (!saved) return std::nullopt;
    Snapshot difference = CreateSnapshot();
    // Starts as the present state and is replaced kind by kind. Each new list is complete before
    // it is assigned, so the present entries can still be read while it is built. The time stamp
    // stays that of the new snapshot.
    ForEachKind([&](auto infos) { difference.*infos = GetDifference(saved->*infos, difference.*infos); });
    // 500 saved and 480 now leave -20.
    difference._pTotalSceneObjects -= saved->_pTotalSceneObjects;
    difference._pTotalAssets -= saved->_pTotalAssets;
    return difference;
}

}  // namespace AssetLogger
