/*
 * Supplies the ready-made pages and buttons of the debug menu: build facts, a profiler toggle, a
 * scene loader and asset reports. The menu functions build a page, fill it with buttons and
 * register it with the manager, while AddProfilerToggle adds to a page it is given. The asset
 * buttons do their work when pressed and return a text, which AddReporter puts into the page's
 * info area.
 */
#include "debug/menu/pages/StandardPages.h"

#include <fmt/core.h>

#include "app/startup/QuarnBuildInfo.h"
#include "debug/draw/MainProfiler.h"
#include "debug/menu/KorviDebugMenuButton.h"
#include "debug/menu/KorviDebugMenuManager.h"
#include "debug/menu/assets/AssetLogger.h"
#include "debug/menu/assets/LoadedObjects.h"
#include "debug/menu/pages/InfoLines.h"
#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "foundation/misc/FileHelper.h"

namespace {

// Slots run from 0 to 2 in the code and from 1 to 3 on the buttons.
constexpr int kSnapshotSlots = 3;

std::string BuildText() {
    using namespace QuarnBuildInfo;
    return InfoLines()
        .Add("AppName", _pAppName())
        .Add("BambooVersion", _pBambooVersion())
        .Add("BuildDate", _pBuildDate())
        .Add("BuildId", _pBuildId())
        .Add("BundleId", _pBundleId())
        .Add("BundleVersion", _pBundleVersion())
        .Add("Certificate", _pCertificate())
        .Add("Defines", _pDefines())
        .Add("DeviceCapabilities", _pDeviceCapabilities())
        .Add("OsVersion", _pOsVersion())
        .Add("Platform", _pPlatform())
        .Add("ProjectCode", _pProjectCode())
        .Add("SplitApk", _pSplitApk())
        .Add("Title", _pTitle())
        .Add("Version", _pVersion())
        .text;
}

std::string SaveAssetReport() {
    // The time goes down to seconds, so two reports saved within the same second share a name.
    // Dots separate its parts because some file systems do not allow colons.
    const std::string name = fmt::format("asset_report_{}.txt", Time::LocalDate().ToString("dd-MM-yy_HH.mm.ss"));
    const std::filesystem::path file = Engine::Current().DataPath() / name;
    // A failed write is reported in the text, with the path that was tried.
    const bool isSaved = FileHelper::WriteTextFile(file, AssetLogger::CreateSnapshot().ToString());
    return fmt::format("{} \"{}\"", isSaved ? "File saved to" : "Could not save to", file.string());
}

std::string UnloadUnusedAssets() {
    // The count takes in scene objects and components as well as assets. They cancel out as long
    // as the unloading leaves them alone, so 5200 before and 5150 after gives 50.
    const int before = LoadedObjects::Count().all;
    Content::UnloadUnused();
    return fmt::format("Assets unloaded: {}", before - LoadedObjects::Count().all);
}

std::string SaveSnapshotLabel(int slot) {
    const AssetLogger::Snapshot* saved = AssetLogger::GetSavedSnapshot(slot);
    // Once the slot holds a snapshot, a second line shows when it was taken.
    return fmt::format("Save snapshot {}{}", slot + 1, saved ? "\n" + saved->_timeStamp.ToString() : "");
}

std::string DiffWithSnapshot(int slot) {
    const auto difference = AssetLogger::GetDiffWithSavedSnapshot(slot);
    // With no difference to show, the empty text replaces what the info area held.
    return difference ? difference->ToString(true) : "";
}

/// A button whose press puts its outcome into the info area.
void AddReporter(KorviDebugMenu& page, std::string label, KorviDebugMenu::TextFunction report) {
    // The button belongs to the page, so a plain reference is enough. A shared pointer here would
    // make the page keep itself alive.
    page.AddNewButton(std::move(label), [&page, report = std::move(report)] { page._pInfoText(report()); });
}

}  // namespace

KorviDebugMenu_MainMenu::KorviDebugMenu_MainMenu(std::string name) : KorviDebugMenu_TwoInfoColumns(std::move(name)) {
    // These return empty texts but are real functions, so a refresh marks the second column as
    // defined.
    const auto nothing = [] { return std::string(); };
    AddInfoTextFunction(nothing, nothing, false);
}

KorviDebugMenu_BuildInfo::KorviDebugMenu_BuildInfo(std::string name) : KorviDebugMenu(std::move(name)) {
    AddInfoTextFunction(BuildText, false);
}

namespace StandardPages {

void AddProfilerToggle(KorviDebugMenu& page) {
    // The state is asked for at each call, so the label and the toggle both go by the profiler's
    // present state.
    const auto isOn = [] { return MainProfiler::_pInstance()->_pIsEnabled(); };
    page.AddNewButton([isOn] { return isOn() ? "PROFILER [X]" : "PROFILER [ ]"; },
                      [isOn] { MainProfiler::_pInstance()->_pIsEnabled(!isOn()); });
}

void AddSceneLoaderMenu() {
    const auto page = std::make_shared<KorviDebugMenu>("SCENE LOADER");
    // Each button copies its scene's name, as the loop's reference does not last until a press.
    for (const std::string& scene : Scenes::BuildList()) page->AddNewButton(scene, [scene] { Scenes::Load(scene); });
    KorviDebugMenuManager::RegisterCoreDebugMenu(page);
}

void AddAssetLoggerMenu() {
    const auto page = std::make_shared<KorviDebugMenu>("ASSET REPORT");
    // The snapshot is taken at the press, not when the page is built.
    AddReporter(*page, "Show asset report", [] { return AssetLogger::CreateSnapshot().ToString(); });
    AddReporter(*page, "Save asset report to file", SaveAssetReport);
    AddReporter(*page, "Unload unused assets", UnloadUnusedAssets);
    for (int slot = 0; slot < kSnapshotSlots; ++slot) {
        // The label is a function, so the time appears after a save without new buttons. The slot
        // is captured by value because the loop has ended by the time of a press.
        page->AddNewButton([slot] { return SaveSnapshotLabel(slot); }, [slot] { AssetLogger::SaveSnapshot(slot); });
        AddReporter(*page, fmt::format("Diff with snapshot {}", slot + 1), [slot] { return DiffWithSnapshot(slot); });
    }
    KorviDebugMenuManager::RegisterCoreDebugMenu(page);
}

}  // namespace StandardPages
