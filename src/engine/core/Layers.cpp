/*
 * Turns layer names into numbers and bit masks through one list, which is loaded on first use and
 * then kept. A layer's number is its place in that list, so reordering the settings changes what
 * masks stored as raw numbers mean. Masks written as names go through the same look-up, which
 * throws for a name that is not listed.
 */
#include "engine/core/Layers.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/content/Content.h"
#include "engine/core/Errors.h"

namespace {

const std::vector<std::string>& Names() {
    // The limit exists because each layer owns one bit of a 32-bit mask. A load that throws leaves
    // the static unset, so the next call tries again.
    static const auto names = [] {
        auto listed = Content::Read<std::vector<std::string>>(Content::LoadJson("settings/Layers"));
        if (listed.size() > Layers::kCount) throw ContentError("settings/Layers.json: there are too many layers");
        return listed;
    }();
    return names;
}

LayerMask MaskOf(const Json& json) {
    // The recursion lets "except" hold whatever form a mask may take. An empty list sets no bits,
    // so {"except": []} gives all 32.
    if (json.is_object()) return ~MaskOf(json.at("except"));
    if (json.is_number_integer()) return {json.get<uint32_t>()};
    if (json == "Everything") return LayerMask::Everything();
    if (!json.is_array()) return LayerMask::Of({json.get<std::string>()});
    LayerMask mask;
    for (const Json& name : json) mask = mask | LayerMask::Of({name.get<std::string>()});
    return mask;
}

}  // namespace

namespace Layers {

int Find(std::string_view name) {
    const auto found = std::ranges::find(Names(), name);
    return found == Names().end() ? -1 : static_cast<int>(found - Names().begin());
}

int Index(std::string_view name) {
    const int layer = Find(name);
    if (layer < 0) throw ContentError("there is no layer \"" + std::string(name) + '"');
    return layer;
}

std::string_view Name(int layer) {
    return layer >= 0 && layer < std::ssize(Names()) ? std::string_view(Names()[layer]) : std::string_view();
}

}  // namespace Layers

void LayerMask::Describe(TypeBuilder<LayerMask>& type) {
    type.Field("bits", &LayerMask::bits).Reads([](LayerMask& mask, const Json& json) {
        mask = MaskOf(json);
        return true;
    });
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (std::string_view name : names) mask = mask | OfLayer(Layers::Index(name));
    return mask;
}
