/*
 * Builds a page of device facts in two columns, with buttons for two further pages. One lists the
 * quality levels and switches between them, and the other shows the scores from DeviceAnalyser.
 * The column texts come from free functions that read the engine's services when called, while the
 * score text needs the page itself, which keeps the analyser.
 */
#include "debug/menu/pages/KorviDebugMenu_SystemInfo.h"

#include <fmt/core.h>

#include "debug/menu/KorviDebugMenuButton.h"
#include "debug/menu/pages/InfoLines.h"
#include "engine/core/Engine.h"
#include "engine/math/Math.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Vibrator.h"
#include "engine/render/Graphics.h"
#include "engine/render/Quality.h"

namespace {

// What OpenGL ES 3.0 promises is there whenever anything draws, and what it lacks is never used.

std::string DeviceText() {
    const DeviceFacts& device = Engine::Get<DeviceInfo>().Facts();
    const GraphicsDevice& graphics = Graphics::Device();
    return InfoLines()
        .Add("DeviceModel", device.model)
        .Add("DeviceName", device.name)
        .Add("DeviceType", device.kind)
        .Add("MaxTextureSize", graphics.maxTextureSize)
        .Add("NpotSupport", Graphics::CanDraw() ? "Full" : "None")
        .Add("OperatingSystem", device.operatingSystem)
        .Add("ProcessorCount", device.processorCount)
        .Add("ProcessorType", device.processor)
        .Add("SystemMemorySize", device.memoryMegabytes)
        .Add("SupportedRenderTargetCount", graphics.renderTargetCount)
        .Add("Supports3DTextures", Graphics::CanDraw())
        .Add("SupportsAccelerometer", device.hasAccelerometer)
        .Add("SupportsComputeShaders", false)
        .Add("SupportsGyroscope", device.hasGyroscope)
        .text;
}

std::string GraphicsText() {
    const GraphicsDevice& graphics = Graphics::Device();
    // Vibration counts as supported when Find returns a service. Find may give null here, whereas
    // the results of Get are used at once.
    return InfoLines()
        .Add("SupportsImageEffects", Graphics::CanDraw())
        .Add("SupportsLocationService", Engine::Get<DeviceInfo>().Facts().hasLocationService)
        .Add("SupportsRenderTextures", Graphics::CanDraw())
        .Add("SupportsRenderToCubemap", Graphics::CanDraw())
        .Add("SupportsShadows", Graphics::CanDraw())
        .Add("SupportsSparseTextures", false)
        .Add("SupportsVibration", Engine::Find<Vibrator>() != nullptr)
        .Add("GraphicsDeviceID", graphics.id)
        .Add("GraphicsDeviceName", graphics.name)
        .Add("GraphicsDeviceType", graphics.type)
        .Add("GraphicsDeviceVendor", graphics.vendor)
        .Add("GraphicsDeviceVendorID", graphics.vendorId)
        .Add("GraphicsDeviceVersion", graphics.version)
        .Add("GraphicsMemorySize", graphics.memoryMegabytes)
        .Add("GraphicsMultiThreaded", false)
        .Add("GraphicsShaderLevel", graphics.shaderLevel)
        .text;
}

std::shared_ptr<KorviDebugMenu> QualityPage() {
    auto page = std::make_shared<KorviDebugMenu>("QUALITY");
    // The level is looked up whenever the text is built, so a refresh after a press shows the new
    // name.
    page->AddInfoTextFunction([] { return fmt::format("Level:\t{}", Quality::Level().name); });
    int index = 0;
    for (const QualityLevel& level : Quality::Levels()) {
        // Each button takes its own copy of the index before it is raised, so three levels get 0,
        // 1 and 2. A captured reference would dangle once this function returns. The numbers must
        // follow the order of Quality::Levels, since SetLevel receives them.
        page->AddNewButton(std::string(level.name), [chosen = index++] { Quality::SetLevel(chosen); });
    }
    return page;
}

}  // namespace

KorviDebugMenu_SystemInfo::KorviDebugMenu_SystemInfo(std::string name)
    : KorviDebugMenu_TwoInfoColumns(std::move(name)) {
    // DeviceText fills the left column and GraphicsText the right one, without a button to refresh
    // them.
    AddInfoTextFunction(DeviceText, GraphicsText, false);
    AddNewButton(QualityPage());
    auto scorePage = std::make_shared<KorviDebugMenu>("DEVICE ANALYSER");
    // The score page calls back into this one, so this page must live for as long as the score
    // page can ask for its text.
    scorePage->AddInfoTextFunction([this] { return ScoreText(); });
    AddNewButton(scorePage);
}

std::string KorviDebugMenu_SystemInfo::ScoreText() {
    // The scores are worked out at the first request and kept, so later requests just format them.
    if (!_deviceAnalyser) _deviceAnalyser.emplace().CalculateScores();
    // Argument 0 is the line break, used three times. Fractions are cut off, not rounded up: parts
    // of 375, 375 and 1000 average 583.33 and show as 583.
    return fmt::format("OVERALL SCORE: {1}{0}Processor Score: {2}{0}RAM Score: {3}{0}Graphics RAM Score: {4}", NEW_LINE,
                       Math::TruncateToInt(_deviceAnalyser->_pOverallScore()),
                       Math::TruncateToInt(_deviceAnalyser->_pProcessorScore()),
                       Math::TruncateToInt(_deviceAnalyser->_pRAMScore()),
                       Math::TruncateToInt(_deviceAnalyser->_pGraphicsRAMScore()));
}
