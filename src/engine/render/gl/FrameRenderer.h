#pragma once

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/gl/CameraPass.h"
#include "engine/render/gl/StretchPass.h"

class Window;

/// Draws whole pictures. The engine has one only when it has a window.
///
/// A frame is drawn into a target of the display's size and then copied to the window, so that its size and its
/// multisampling can change at any time, and a screenshot needs no window to be seen.
class FrameRenderer {
public:
    explicit FrameRenderer(Window& window);

    const GraphicsDevice& Device() const { return _device.Description(); }
    DrawStats LastFrameStats() const { return _lastFrameStats; }

    void DrawAndPresent();
    void ShowDrawn();
    /// The graphics driver readies its programs for each kind of surface the first time one is drawn, which on
    /// software GL takes as long as several frames, and keeps them for the process; pictures and text are drawn, and
    /// textures sent to the driver, the first time they are shown. Where frames are not drawn every frame, the frame
    /// that first opens a scene draws one that no one sees, so that this work falls in the load and not in the next
    /// picture. It makes no object of its own (`Graphics::IsDrawingUnseen`).
    void OnSceneOpened(const std::string& name);
    void DrawUnseenIfDue();
    Bitmap Capture();

    void DrawToTarget(const Camera& camera);
    Bitmap Read(const RenderTexture& texture);

private:
    void BeginShowing();
    void FinishShowing();
    void DrawFrame();
    void Interlude();
    void Compose();
    void FitTargets();
    /// When the world is drawn smaller than the screen.
    static std::optional<std::pair<int, int>> WorldSize();
    const RenderTarget& WorldTarget() const { return _world ? *_world : *_frame; }
    void ListBaseCameras();
    void DrawStack(const Camera& camera);
    void DrawScreenLists();

    Window& _window;
    GlDevice _device;
    ListPass _lists;
    /// Apart from the world's, so that filling them waits for nothing that the world's pixels still need.
    ListPass _screenLists;
    CameraPass _cameraPass;
    StretchPass _stretch;
    std::optional<RenderTarget> _frame;
    /// Where the cameras draw when the world is drawn smaller than the screen.
    std::optional<RenderTarget> _world;
    std::vector<Ref<Camera>> _baseCameras;
    DrawQueue _screenQueue;
    DrawStats _lastFrameStats;
    std::set<std::string, std::less<>> _openedScenes;
    bool _isUnseenFrameDue = false;
    bool _isDrawnUnshown = false;
    bool _isShowing = false;
    bool _isInterludeDue = false;
};
