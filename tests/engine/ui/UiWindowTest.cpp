/*
 * Draws interfaces in a real window and checks the resulting pixels, and feeds SDL events in to
 * see them reach the game. ProvideDevices adds the window to the engine, a test builds its scene,
 * and Capture steps a frame and stores the picture that the pixel helpers then read. Those helpers
 * see the last captured picture, so a change to the scene needs another Capture before it can be
 * checked.
 */
#include <SDL.h>
#include <fmt/format.h>

#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTest.h"

namespace {

class UiWindowTest : public UiTest {
protected:
    void ProvideDevices(Engine& engine) override {
        engine.Add<Window>(engine, WindowOptions{.width = 1000, .height = 500});
    }

    void Capture() {
        Step();
        _picture = Graphics::Capture();
    }

    // Takes y from the bottom, like the layout's rectangles, while the picture's rows start at the
    // top: y = 0 reads row height - 1.
    int RedAt(int x, int y) const { return _picture.At(x, _picture.height - 1 - y)[0]; }

    // Counts exact matches of red and green and ignores blue, so blended pixels along soft edges
    // are left out.
    int CountPixels(uint8_t red, uint8_t green) const {
        int count = 0;
        for (size_t i = 0; i < _picture.pixels.size(); i += Bitmap::kChannels) {
            count += _picture.pixels[i] == red && _picture.pixels[i + 1] == green ? 1 : 0;
        }
        return count;
    }

    int RedPixelsLeftOf(int column) const {
        int count = 0;
        for (int y = 0; y < _picture.height; ++y) {
            for (int x = 0; x < column; ++x) count += _picture.At(x, y)[0] == 255 && _picture.At(x, y)[1] == 0 ? 1 : 0;
        }
        return count;
    }

    // A black ground over the whole canvas, so that undrawn places read as red 0. It ends in a
    // comma because further children are appended to it.
    const std::string kBackdrop = R"({"components": {"Image": {"color": "#000000"}}},)";
    Bitmap _picture;
};

TEST_F(UiWindowTest, SlicesFillsMasksAndTextAreDrawnInOneCall) {
    WriteContent("sprites/Frame.svg", R"(<svg viewBox="0 0 30 30" data-slice="10">
        <path d="M0 0H30V10H0Z" fill="#ffffff"/></svg>)");
    Show(kBackdrop + R"(
        {"components": {"RectTransform": {"anchor": "topLeft", "size": [200, 200]}, "Image": {"sprite": "sprites/Frame"}}},
        {"components": {"RectTransform": {"size": [100, 100]}, "Image": {"fill": 0.625, "fillDirection": "clockwise"}}},
        {"components": {"RectTransform": {"anchor": "right", "size": [200, 100]}, "Mask": {"softness": [40, 0]}},
         "children": [{"components": {"RectTransform": {"margin": -50}, "Image": {}, "CanvasGroup": {"alpha": 0.5}}}]},
        {"components": {"Label": {"text": "Tolven", "align": "bottom", "outline": 2}}})");
    Capture();

    // The frame keeps its border of 10 when sliced, so its white band covers y 490 to 500; plain
    // stretching would make it about 67 high and turn (100, 470) white. A clockwise fill of 0.625
    // ends at 225 degrees from the top: (490, 210) lies at about 194 and is filled, (460, 240) at
    // about 256 and is not. The mask spans x 800 to 1000: half opacity gives 128 inside, and (820,
    // 250), 20 pixels into the softness of 40, gives half of that, 64.
    const std::array<int, 3> expected[] = {{100, 492, 255}, {100, 470, 0}, {530, 280, 255}, {490, 210, 255},
                                           {460, 240, 0},   {470, 280, 0}, {900, 250, 128}, {820, 250, 64},
                                           {790, 250, 0},   {900, 310, 0}};
    for (const auto& [x, y, red] : expected) EXPECT_NEAR(RedAt(x, y), red, 4) << x << ", " << y;
    EXPECT_EQ(Graphics::LastFrameStats().calls, 1);
}

TEST_F(UiWindowTest, AHollowSlicedImageLeavesItsMiddleUndrawn) {
    WriteContent("sprites/Solid.svg", R"(<svg viewBox="0 0 30 30" data-slice="10">
        <path d="M0 0H30V30H0Z" fill="#ffffff"/></svg>)");
    Show(kBackdrop + R"(
        {"components": {"RectTransform": {"anchor": "left", "size": [500, 500]},
                        "Image": {"sprite": "sprites/Solid", "borderScale": 5, "hollow": true}}},
        {"components": {"RectTransform": {"anchor": "right", "size": [500, 500]},
                        "Image": {"sprite": "sprites/Solid", "borderScale": 5}}})");
    Capture();

    // A slice of 10 at a border scale of 5 makes borders 50 wide. In the hollow image, (60, 250)
    // lies just inside the border and is black, while (20, 250) and the corner at (480, 20) are
    // drawn. The matching points of the solid image are white.
    const std::array<int, 3> expected[] = {{250, 250, 0},   {60, 250, 0},   {250, 440, 0},   {20, 250, 255},
                                           {250, 480, 255}, {480, 20, 255}, {750, 250, 255}, {560, 250, 255}};
    for (const auto& [x, y, red] : expected) EXPECT_EQ(RedAt(x, y), red) << x << ", " << y;
}

TEST_F(UiWindowTest, TextIsOutlinedRevealedAndRedrawnForALargerWindow) {
    Show(kBackdrop + R"({"name": "Text", "components": {"Label": {
        "text": "II", "size": 100, "color": "#ff0000", "outline": 4, "outlineColor": "#00ff00"}}})");
    // Added after Show, so that the text grows with the window when it is resized below.
    _root->AddComponent(*Types::Find("CanvasScaler"));
    Capture();
    const int face = CountPixels(255, 0);
    EXPECT_GT(face, 100);
    EXPECT_GT(CountPixels(0, 255), 100);

    Engine::Get<Window>().Resize(2000, 1000);
    Capture();
    const int larger = CountPixels(255, 0);
    // Twice the window's size gives four times the area. Since an edge of fixed pixel width takes
    // a smaller share of the larger letters, the fully red pixels must grow by more than that.
    EXPECT_GT(larger, 4 * face) << "its soft edge should stay one pixel wide";

    Get<Label>("Text").SetVisibleCharacters(1);
    Capture();
    // The text is two equal letters, so hiding one leaves exactly half the pixels, provided that
    // the other is drawn just as before.
    EXPECT_EQ(CountPixels(255, 0), larger / 2);
}

TEST_F(UiWindowTest, AWorldCanvasDrawnOverTheScreenShowsAbovePanelsAsItsCameraSeesIt) {
    Display::SetSize(1000, 500);
    Spawn(R"({"tag": "MainCamera", "components": {"Camera": {}}})");
    // The doubled braces are literal ones for fmt; the single pairs take the position and the
    // flag, which prints as true or false just as JSON needs.
    const auto mark = [&](Vector3 position, bool isOverScreen) {
        Spawn(fmt::format(R"({{"position": [{}, {}, {}], "scale": 0.01, "components": {{
            "RectTransform": {{"size": [100, 100]}}, "Canvas": {{"mode": "world", "faceCamera": true, "overScreen": {}, "order": 1}},
            "Image": {{"color": "#ff0000"}}}}}})",
                          position.x, position.y, position.z, isOverScreen));
    };
    // Over and under stand behind the white panel on the left half, and beside stands to the right
    // of it. A mark is one unit high, so 0.8 above and below the middle keeps over and under
    // apart.
    const Vector3 over{-2, 0.8f, 10}, beside{2, 0.8f, 10}, under{-2, -0.8f, 10};
    mark(over, true);
    mark(beside, false);
    mark(under, false);
    Spawn(R"({"components": {"Canvas": {}}, "children": [
        {"components": {"RectTransform": {"anchor": "stretchLeft", "size": [500, 0]}, "Image": {}}}]})");
    Capture();

    const Camera& camera = *Camera::Main();
    const auto redAt = [&](Vector3 point) {
        const Vector3 pixel = camera.WorldToScreenPoint(point);
        const uint8_t* colour = _picture.At(int(pixel.x), _picture.height - 1 - int(pixel.y));
        return colour[0] == 255 && colour[1] == 0;
    };
    EXPECT_TRUE(redAt(over));
    EXPECT_TRUE(redAt(beside));
    EXPECT_FALSE(redAt(under));
    // The mark over the panel is drawn as large as the world shows the one beside it.
    const int overPanel = RedPixelsLeftOf(500);
    // The panel hides the lower mark, so the red left of column 500 belongs to the mark over the
    // panel and the rest to the one beside it.
    const int inTheWorld = CountPixels(255, 0) - overPanel;
    EXPECT_GT(inTheWorld, 500);
    EXPECT_NEAR(overPanel, inTheWorld, inTheWorld * 0.03);
}

TEST_F(UiWindowTest, TheMouseTheTouchScreenAndTheKeyboardReachTheGame) {
    Show(R"({"name": "Go", "components": {"RectTransform": {"anchor": "topLeft", "size": [100, 100]}, "Button": {}}})");
    int clicks = 0;
    Get<Button>("Go")._OnClick.Listeners().Subscribe([&] { ++clicks; });
    // SDL copies the event into its queue, so the local one may go out of scope.
    const auto send = [](SDL_Event event) { SDL_PushEvent(&event); };

    // Press and release are queued together before a step, and must still make a click. SDL counts
    // y from the top, so (50, 50) is the middle of the button in the top left corner.
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{type};
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = event.button.y = 50;
        send(event);
    }
    Step(2);
    for (const Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
        SDL_Event event{type};
        // The id needs more than 32 bits, so it would be cut short if it were kept in an int.
        // Touch positions are fractions of the window: 0.05 gives x = 50 and y = 25, within the
        // button.
        event.tfinger.fingerId = 0x123456789;
        event.tfinger.x = event.tfinger.y = 0.05f;
        send(event);
    }
    Step(2);
    EXPECT_EQ(clicks, 2);

    SDL_Event escape{SDL_KEYDOWN};
    escape.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    send(escape);
    Step();
    EXPECT_TRUE(Input::BackPressed());
}

}  // namespace
