/*
 * Wires the UI into the engine: component types and file loaders are registered first, then the
 * shared registry and the drawing are added, and last the callbacks for two frame phases are
 * subscribed, one routing input and one laying out the canvases.
 */
#include "engine/ui/UiModule.h"

#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/InputModule.h"
#include "engine/ui/KeepClear.h"
#include "engine/ui/KeyThumb.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiDrawing.h"
#include "engine/ui/UiRegistry.h"

namespace {

void RegisterUiTypes() {
    Types::Register<RectTransform, Canvas, CanvasGroup, CanvasScaler, SafeArea, Mask, RowLayout, ColumnLayout,
                    GridLayout, Image, Label, Button, Slider, ScrollView, InputField, EventSystem, InputModule,
                    TouchReader, KeyThumb, KeepClear>();
    // The extension decides the loader, so vector and pixel pictures both arrive as sprites.
    Content::AddFileLoader<Sprite>({".svg", ".png"}, &Sprite::Load);
    Content::AddFileLoader<Font>({".ttf", ".otf"}, &Font::Load);
}

// The current event system is looked up on every call, so a frame without one routes nothing.
void RouteInput() {
    if (EventSystem* events = EventSystem::Current()) events->RouteInput();
}

}  // namespace

void InstallUi(Engine& engine) {
    RegisterUiTypes();
    engine.Add<UiRegistry>();
    engine.Add<UiDrawing>(engine);
    engine.On(FramePhase::UiEvents).Subscribe(RouteInput);
    engine.On(FramePhase::Layout).Subscribe(Canvas::LayOutAll);
}
