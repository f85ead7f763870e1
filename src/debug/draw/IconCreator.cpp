#include "debug/draw/IconCreator.h"

#include "engine/core/Errors.h"
#include "engine/math/Color32.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"

namespace {

Bitmap RenderOn(Camera& camera, Color background) {
    camera.SetBackground(background);
    camera.Render();
    return camera.Target()->ToBitmap();
}

Color ColorAt(const Bitmap& bitmap, int x, int y) {
    const uint8_t* pixel = bitmap.At(x, y);
    return Color32{pixel[0], pixel[1], pixel[2]}.ToColor();
}

Color32 Unblend(Color onBlack, Color onWhite) {
    const float alpha = Math::Clamp01(1 - (onWhite.r - onBlack.r));
    return Color32::From(alpha > 0 ? (onBlack * (1 / alpha)).WithAlpha(alpha) : Color::Clear());
}

Bitmap Unblend(const Bitmap& onBlack, const Bitmap& onWhite) {
    Bitmap icon = Bitmap::Blank(onBlack.width, onBlack.height);
    for (int y = 0; y < icon.height; ++y) {
        for (int x = 0; x < icon.width; ++x) {
            const Color32 color = Unblend(ColorAt(onBlack, x, y), ColorAt(onWhite, x, y));
            std::ranges::copy(std::array{color.r, color.g, color.b, color.a}, icon.At(x, y));
        }
    }
    return icon;
}

}  // namespace

void IconCreator::Describe(TypeBuilder<IconCreator>& type) {
    type.Field("_width", &IconCreator::_width).Field("_height", &IconCreator::_height);
}

void IconCreator::CreateIcon(const DOnComplete& onComplete) {
    Camera* camera = Camera::Main();
    if (!camera) throw NullReferenceError(std::string(DEBUG_LOG_PREFIX) + "There is no main camera");
    RenderTexture* previousTarget = camera->Target();
    const CameraClear previousClear = camera->ClearMode();

    RenderTexture& target = RenderTexture::Create(_width, _height);
    camera->SetTarget(&target);
    camera->SetClearMode(CameraClear::SolidColor);
    const Bitmap onWhite = RenderOn(*camera, Color::White());
    const Bitmap onBlack = RenderOn(*camera, Color::Black());
    camera->SetClearMode(previousClear);
    camera->SetTarget(previousTarget);
    DestroyNow(&target);

    if (onComplete) onComplete(Unblend(onBlack, onWhite).EncodePng());
}
