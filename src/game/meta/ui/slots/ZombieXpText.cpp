#include "game/meta/ui/slots/ZombieXpText.h"

#include <array>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "game/meta/ui/Widgets.h"

namespace {

/// In seconds: how long a text gathers after it shows, about while it pops, before it rises alone.
constexpr float kGathersFor = 0.3f;
/// In metres from where it shows: how near a kill must fall for the text there to gather its XP.
constexpr float kGathersWithin = 4;

/// The texts shown last, the newest at `gNewest`: a text of a kill in the same moment is among them.
std::array<Ref<ZombieXpText>, 8> gShown;
size_t gNewest = 0;

}  // namespace

void ZombieXpText::Describe(TypeBuilder<ZombieXpText>& type) { type.Field("_xpText", &ZombieXpText::_xpText); }

void ZombieXpText::Configure(int xpAmount) {
    Widgets::SetText(_xpText, fmt::format("+{} XP", xpAmount));
    ZombieXpText* gathering = Gathering(Object().Position(), *this);
    if (SceneObject* words = Words()) words->SetActive(!gathering);
    if (gathering) {
        gathering->_shownAmount += xpAmount;
        Widgets::SetText(gathering->_xpText, fmt::format("+{} XP", gathering->_shownAmount));
        return;
    }
    _shownAmount = xpAmount;
    _shownSince = Time::Now();
    _shownAt = Object().Position();
    gNewest = (gNewest + 1) % gShown.size();
    gShown[gNewest] = this;
}

bool ZombieXpText::IsShown() const {
    const SceneObject* words = Words();
    return words && words->IsActiveSelf() && Object().IsActiveInHierarchy();
}

ZombieXpText* ZombieXpText::Gathering(Vector3 at, const ZombieXpText& besides) {
    const float now = Time::Now();
    for (const Ref<ZombieXpText>& text : gShown) {
        if (!text || text.Get() == &besides || !text->IsShown()) continue;
        const float age = now - text->_shownSince;
        if (age >= 0 && age < kGathersFor && Vector3::Distance(text->_shownAt, at) <= kGathersWithin) return text;
    }
    return nullptr;
}

/// The canvas that holds its words, which it hides while another text gathers its amount.
SceneObject* ZombieXpText::Words() const { return _xpText ? _xpText->Object().Parent() : nullptr; }
