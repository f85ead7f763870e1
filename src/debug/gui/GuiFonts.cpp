#include "debug/gui/GuiFonts.h"

#include <algorithm>

#include <imgui.h>

#include "debug/gui/GuiStyle.h"
#include "engine/content/Content.h"
#include "engine/render/Texture.h"

namespace {

/// Resizing the window asks for one size after another.
constexpr size_t kMaxFonts = 12;
/// Larger text is scaled up.
constexpr int kMaxBakedSize = 96;

ImFont* AddFont(ImFontAtlas& atlas, const std::string& path, int size) {
    ImFontConfig config;
    config.SizePixels = static_cast<float>(size);
    config.OversampleH = 2;
    const auto file = Content::FindFile(path, GuiFonts::kExtension);
    return file ? atlas.AddFontFromFileTTF(file->c_str(), config.SizePixels, &config) : atlas.AddFontDefault(&config);
}

}  // namespace

ImFont& GuiFonts::Find(const GuiStyle& style, bool isInPass) {
    const int size = std::clamp(style.fontSize, 1, kMaxBakedSize);
    const auto entry = std::ranges::find_if(_entries, [&](auto& e) { return e.size == size && e.path == style.font; });
    if (entry != _entries.end() && entry->font) return *entry->font;
    if (entry == _entries.end()) _entries.push_back({style.font, size});
    if (isInPass) return *ImGui::GetFont();
    Bake();
    return Find(style, false);
}

void GuiFonts::Bake() {
    if (_atlas && std::ranges::all_of(_entries, &Entry::font)) return;
    if (_entries.size() > kMaxFonts) _entries.erase(_entries.begin(), _entries.end() - kMaxFonts);
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    atlas.Clear();
    for (Entry& entry : _entries) entry.font = AddFont(atlas, entry.path, entry.size);
    Upload();
}

void GuiFonts::Upload() {
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    ImGui::GetIO().Fonts->GetTexDataAsAlpha8(&pixels, &width, &height);
    if (!_atlas) _atlas = &Content::Create<Texture>("Debug GUI fonts");
    _atlas->Reset(width, height, TextureFormat::Alpha8);
    _atlas->SetPixels({0, 0, width, height}, {pixels, static_cast<size_t>(width) * height});
}
