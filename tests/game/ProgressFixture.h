#pragma once

#include <string>

#include <gmock/gmock.h>

#include "support/EngineTest.h"

class InventoryItemData;
class Mission;

/// The player session and the mission controller over small tables of their own, with no screens. Each test launches
/// the app once or more.
///
/// The mission "haul" has two steps: gather 2 wood, gather 1 metal and reach the warehouse; then reach the home base.
class ProgressFixture : public EngineTest {
protected:
    void SetUp() override;
    bool StartsByItself() const override { return false; }
    void Boot() override;

    /// A launch in which the two start-up jobs have run.
    void Play(const std::function<void()>& body, Ending ending = Ending::Quit);
    void RunStartUpJobs();
    /// Leaves this text in the store for the next launch.
    void Store(const std::string& key, const std::string& text);
    std::string Stored(const std::string& key) const;

    static InventoryItemData* Item(const std::string& name);
    static Mission* FindMission(const std::string& id);
};
