#include "Road.h"

#include "game/core/loading/LoadGameScene.h"
#include "game/core/state/GameState.h"

namespace qel {

std::vector<Road::Leg> Road::Legs()
{
    std::vector<Leg> legs;
    for (auto part : {TitleLegs, HarbourLegs, PumphouseLegs, FoundryLegs, VaultLegs, EndingLegs})
        std::ranges::move(part(), std::back_inserter(legs));
    return legs;
}

std::string Road::checkpoint() const
{
    const LoadGameScene* loader = LoadGameScene::instance();
    const GameState* state = GameState::instance();
    if (!loader || !state)
        return {};
    return loader->currentSceneName() + '/' + state->GetCurrentCheckpointName();
}

void Road::ReachCheckpoint(std::string_view at, float seconds)
{
    EXPECT_TRUE(StepUntil([&] { return checkpoint() == at; }, seconds)) << "still at " << checkpoint();
}

}
