#pragma once

#include "support/GameTest.h"

#include <functional>
#include <map>

namespace qel {

/// The shipped game, played as a newcomer plays it: by poses and buttons alone. It may look at the world to decide
/// where to reach, but never calls into the game, sets its state or moves its objects.
///
/// The road is cut into legs at the checkpoints. A leg starts where its checkpoint leaves the player, whether it was
/// reached by playing or by continuing a saved game, and returns once the next checkpoint is the game's own.
class Road : public GameTest {
public:
    struct Leg {
        std::string from;  ///< "Level/Checkpoint"
        std::function<void(Road&)> play;
    };

    /// Also fails on any error line that the game does not prescribe.
    ~Road() override;

    /// From the title to the title again, in the order that the game takes them.
    static std::vector<Leg> Legs();

    /// The checkpoint that the game would come back to now, as "Level/Checkpoint".
    std::string checkpoint() const;

    /// Steps until the game has passed to this checkpoint and the player can see, failing if it has not within so many
    /// seconds. In an arcade run a checkpoint of another level stands for the title, to which the game goes instead.
    void ReachCheckpoint(std::string_view at, float seconds = 60);

    /// Points the main hand at a control of a menu and pulls the trigger.
    void ClickOn(std::string_view path);

    /// Waits for the title to stand still, clicks one of its buttons ("New game", "Continue", "Arcade") and waits to
    /// arrive where it leads. Gives "Level/Checkpoint" as Arrival does.
    std::string AtTheTitle(std::string_view button);

    /// Ends the program, starts it again with the same save and continues from the title.
    std::string QuitAndContinue();

    /// What the world holds now, as text that two runs can compare: the checkpoint, the game state's variables, the
    /// save's bytes and where each free body is.
    std::string State();

    /// The bytes of every file in the save folder, by name.
    std::map<std::string, std::string> SaveFiles() const;

    /// If QEL_ROAD_PICTURES names a folder, writes what the left eye sees there, named after the checkpoint.
    void Picture(int index);

    // For the legs, which are not the test's own members.
    using GameTest::Boot;
    using GameTest::Find;
    using GameTest::player;
    using GameTest::Quit;
    using GameTest::StepUntil;
    using GameTest::tint;

private:
    bool _arcade = false;  ///< An arcade run is under way.
};

// Each part of the road, from the checkpoint that starts it.
std::vector<Road::Leg> TitleLegs();
std::vector<Road::Leg> HarbourLegs();
std::vector<Road::Leg> PumphouseLegs();
std::vector<Road::Leg> FoundryLegs();
std::vector<Road::Leg> VaultLegs();
std::vector<Road::Leg> EndingLegs();

}
