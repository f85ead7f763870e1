#pragma once

#include <string>

#include "bot/Agenda.h"
#include "bot/Fighter.h"
#include "bot/Journal.h"
#include "bot/Sight.h"
#include "bot/Thumbs.h"
#include "bot/Walker.h"

class ScreenBase;

/// A player made of code. It sees the scene, but acts only through touches. It goes by what is on the screen and not by
/// what came before, so a new one can take over at any moment, also after a restart.
///
///     Bot bot({.outings = {{"MissionYard"}}});
///     while (!bot.IsDone() && !bot.IsStuck()) {
///         bot.Act();
///         engine.RunFrame();
///     }
class Bot {
public:
    explicit Bot(Agenda agenda) : _agenda(std::move(agenda)) {}

    /// Moves the thumbs for the next frame.
    void Act();
    /// Lifts them instead.
    void Rest();

    /// It stands in the home base with nothing left to do.
    bool IsDone() const { return _isDone; }
    bool IsStuck() const;
    std::string Account() const { return _journal.Account(_sight); }
    const std::vector<MissionReport>& Reports() const { return _journal.Reports(); }

private:
    void Look();
    void PlayMission();
    void PlayHomeBase();
    std::optional<Errand> ChooseHomeErrand() const;
    bool IsTimeToThink();
    void Undertake(const std::optional<Errand>& errand);

    /// False while no screen asks for an answer.
    bool AnswerScreen();
    void ChooseLook(const ScreenBase& screen);
    void ChooseMission(const ScreenBase& screen);
    void ChooseTeam(const ScreenBase& screen);
    void LeaveMissionComplete(const ScreenBase& screen);
    void Press(const ScreenBase& screen, std::string_view button);
    void Press(const SceneObject& control);
    /// True once what is shown has been there for long enough to be read.
    bool HasRead(const void* shown);

    Agenda _agenda;
    Sight _sight;
    Thumbs _thumbs;
    Walker _walker;
    Fighter _fighter{_sight};
    Journal _journal;

    const void* _reading = nullptr;
    float _readTime = 0;
    float _thinkTime = 0;
    float _barrelTime = 0;
    bool _hasBrowsedLooks = false;
    bool _isDone = false;
};
