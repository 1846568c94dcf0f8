#include "Road.h"

#include "engine/physics/RigidBody.h"
#include "game/core/checkpoints/StageCheckpoint.h"
#include "game/core/loading/LoadGameScene.h"
#include "game/core/menus/MenuSequence.h"
#include "game/core/save/SaveGame.h"
#include "game/core/state/GameState.h"
#include "support/Screenshot.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace qel {
namespace {

constexpr std::array kStretches{TitleLegs, HarbourLegs, PumphouseLegs, FoundryLegs, VaultLegs, EndingLegs};

/// The error lines that the game writes as it should: the vault's statue game says so whenever it is switched off,
/// when it is won and when a quit takes the level down.
constexpr std::array<std::string_view, 1> kPrescribedErrors{"Gameobject destroyed!"};

}

Road::~Road()
{
    Quit();
    for (const std::string& error : TakeErrors())
        if (std::ranges::none_of(kPrescribedErrors,
                                 [&](std::string_view line) { return error.find(line) != error.npos; }))
            ADD_FAILURE() << "an error line that the game does not prescribe: " << error;
}

std::vector<Road::Leg> Road::Legs()
{
    std::vector<Leg> legs;
    for (auto part : kStretches)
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
    _arcade = button == "Arcade";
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
    // An arcade run is one level: where the road goes on to another, the game goes back to the title instead.
    if (_arcade && !at.starts_with(LoadGameScene::instance()->currentSceneName() + '/')) {
        at = "Frontend/Start";
        _arcade = false;
    }
    EXPECT_TRUE(StepUntil([&] { return checkpoint() == at; }, seconds)) << "still at " << checkpoint();
    // The next leg starts once the player can see.
    EXPECT_TRUE(StepUntil([] { return !LoadGameScene::instance()->isBusy() && tint().a == 0; }, 40)) << "still dark";
}

std::map<std::string, std::string> Road::SaveFiles() const
{
    std::map<std::string, std::string> files;
    const std::filesystem::path saves = folder / "save";
    if (!exists(saves))
        return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(saves))
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            files[relative(entry.path(), saves).string()] = bytes.str();
        }
    return files;
}

std::string Road::State()
{
    // A save that is under way is half a file; the state is what it holds once written. Headless, the game finishes
    // a save in a fixed number of frames, so waiting for that, and not for the file, keeps two runs in step.
    EXPECT_TRUE(StepUntil([] { return !SaveGame::IsProcessing(); }, 5)) << "the save is never written";
    std::string text = checkpoint() + '\n';
    if (const GameState* state = GameState::instance())
        for (const auto& [name, value] : state->GetEnumerator())
            text += fmt::format("{} = {}\n", name, value.counter());
    for (const auto& [name, bytes] : SaveFiles())
        text += fmt::format("{}: {} bytes, {:016x}\n", name, bytes.size(), std::hash<std::string>{}(bytes));
    for (const RigidBody* body : FindComponents<RigidBody>())
        if (!body->isKinematic()) {
            const Vec3 at = body->transform().position();
            text += fmt::format("{} at ({:.3f}, {:.3f}, {:.3f})\n", body->object().DebugName(), at.x, at.y, at.z);
        }
    return text;
}

void Road::Picture(int index)
{
    const char* pictures = std::getenv("QEL_ROAD_PICTURES");
    if (!pictures || !*pictures)
        return;
    std::string name = checkpoint();
    std::ranges::replace(name, '/', '-');
    std::filesystem::create_directories(pictures);
    Screenshot().Save(std::filesystem::path(pictures) / fmt::format("{:02}-{}.png", index, name));
}

}
