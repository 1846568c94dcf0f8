#include "Road.h"

#include "game/core/checkpoints/StageCheckpoint.h"
#include "game/core/loading/LoadGameScene.h"
#include "game/core/menus/MenuSequence.h"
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
    // The title keeps no game state, and names only the checkpoint that it stands at.
    std::string name = state->GetCurrentCheckpointName();
    if (name.empty() && StageCheckpoint::currentCheckpoint())
        name = StageCheckpoint::currentCheckpoint()->name();
    return loader->currentSceneName() + '/' + name;
}

void Road::ClickOn(std::string_view path)
{
    player.Aim(Find(path).transform().position());
    player.Click(ControllerButton::Trigger);
    player.Wait(0.1f);
}

std::string Road::AtTheTitle(std::string_view button)
{
    const auto still = [] { return MenuSequence::instance() && !MenuSequence::instance()->isBusy(); };
    if (!StepUntil(still))
        return {};
    ClickOn(fmt::format("Title menu/Screens/Active/Main/{}", button));
    if (!StepUntil([] { return !MenuSequence::instance(); }))
        return {};
    return Arrival();
}

std::string Road::QuitAndContinue()
{
    Quit();
    Boot();
    return AtTheTitle("Continue");
}

void Road::ReachCheckpoint(std::string_view at, float seconds)
{
    EXPECT_TRUE(StepUntil([&] { return checkpoint() == at; }, seconds)) << "still at " << checkpoint();
}

}
