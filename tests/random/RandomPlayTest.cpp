#include "RandomPlayer.h"
#include "Road.h"

#include "game/core/checkpoints/StageCheckpoint.h"
#include "game/core/loading/LoadGameScene.h"
#include "game/core/menus/PauseMenuManager.h"
#include "toolkit/locomotion/HeadsetCollision.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <set>
#include <thread>

namespace qel {
namespace {

/// How long it plays each level, in minutes of frames: QEL_RANDOM_MINUTES, or a short run.
float Minutes()
{
    const char* minutes = std::getenv("QEL_RANDOM_MINUTES");
    return minutes && *minutes ? std::stof(minutes) : 2;
}

/// QEL_RANDOM_SEED, or a fixed one, and the level's place in the list added to it.
uint64_t Seed(int level)
{
    const char* seed = std::getenv("QEL_RANDOM_SEED");
    return (seed && *seed ? std::stoull(seed) : 20261229) + uint64_t(level);
}

/// Error lines that the game writes in play as it should: a statue game that is switched off, as it is when its level
/// goes, says so.
constexpr std::string_view kPrescribedErrors[] = {"Gameobject destroyed!"};

bool IsPrescribed(const std::string& error)
{
    return std::ranges::any_of(kPrescribedErrors,
                               [&](std::string_view line) { return error.find(line) != error.npos; });
}

/// A load takes no longer than this, so a view that stays black any longer, with nothing drawn over it, is stuck.
constexpr float kLongestBlack = 20;

/// Ends the program, with the seed, if no frame has ended for this long: a frame that never ends is a hang, and would
/// otherwise keep the failure and its seed from being told.
class Watchdog {
public:
    static constexpr auto kHang = std::chrono::seconds(300);

    explicit Watchdog(uint64_t seed)
        : _thread([this, seed](const std::stop_token& stop) {
              int64_t seen = -1;
              auto since = std::chrono::steady_clock::now();
              while (!stop.stop_requested()) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(100));
                  if (const int64_t now = frames.load(); now != seen) {
                      seen = now;
                      since = std::chrono::steady_clock::now();
                  } else if (std::chrono::steady_clock::now() - since > kHang) {
                      std::fprintf(stderr, "The game hangs after frame %lld, seed %llu\n", (long long)seen,
                                   (unsigned long long)seed);
                      std::abort();
                  }
              }
          })
    {}

    std::atomic<int64_t> frames = 0;

private:
    std::jthread _thread;
};

/// The levels, each with the seed's offset. The title is the program started with no level.
const std::pair<const char*, int> kLevels[] = {
    {"Frontend", 0}, {"Harbour", 1}, {"Pumphouse", 2}, {"Foundry", 3}, {"Vault", 4}};

/// The checkpoints that the road starts its legs from, and so can go on from to the end.
std::set<std::string> RoadCheckpoints()
{
    std::set<std::string> known;
    for (auto stretch : {TitleLegs, HarbourLegs, PumphouseLegs, FoundryLegs, VaultLegs, EndingLegs})
        for (const Road::Leg& leg : stretch())
            known.insert(leg.from);
    return known;
}

class RandomPlay : public Road, public testing::WithParamInterface<std::pair<const char*, int>> {
protected:
    /// Plays so many seconds, failing at the first error line, exception or view that stays black. Gives the seconds
    /// of frames that it played.
    double Play(RandomPlayer& random, Watchdog& watchdog, double seconds)
    {
        double played = 0;
        double black = 0;
        while (played < seconds) {
            const float length = random.Step();
            played += length;
            ++watchdog.frames;
            for (const std::string& error : TakeErrors())
                if (!IsPrescribed(error))
                    ADD_FAILURE() << "at " << played << " s: " << error << "\nafter it did this:\n" << random.history();
            // The pause menu is drawn over the dark, so a paused game shows the player a way on.
            black = tint().a >= 0.99f && !PauseMenuManager::isPaused() ? black + length : 0;
            if (black > kLongestBlack) {
                ADD_FAILURE() << "the view is black from " << played - black << " s, at " << checkpoint()
                              << ", after it did this:\n"
                              << random.history() << Situation();
                break;
            }
            if (HasFailure())
                break;
        }
        return played;
    }

    /// What the game is doing, for a failure to tell.
    std::string Situation() const
    {
        const HeadsetCollision* head = FindComponent<HeadsetCollision>(Inactive::Include);
        return fmt::format("the game is {}paused, {}loading, and the head is {}inside something",
                           PauseMenuManager::isPaused() ? "" : "not ",
                           LoadGameScene::instance()->isBusy() ? "" : "not ",
                           head && head->isColliding() ? "" : "not ");
    }

    void ExpectOnlyPrescribedErrors()
    {
        for (const std::string& error : TakeErrors())
            EXPECT_TRUE(IsPrescribed(error)) << error;
    }

    /// The checkpoints of the level that it stands in, where a tester can jump to.
    std::vector<std::string> Jumps(const std::set<std::string>& road) const
    {
        const std::string level = LoadGameScene::instance()->currentSceneName();
        std::vector<std::string> jumps;
        for (const std::string& at : road)
            if (at.starts_with(level + '/'))
                jumps.push_back(at);
        // A level that the road does not go through yet has its own checkpoints.
        if (jumps.empty())
            for (const StageCheckpoint* checkpoint : FindComponents<StageCheckpoint>(Inactive::Include))
                jumps.push_back(level + '/' + checkpoint->name());
        return jumps;
    }
};

TEST_P(RandomPlay, PlaysTheLevelWithNoFaultAndCanGoOnFromItsSave)
{
    const auto [level, offset] = GetParam();
    const uint64_t seed = Seed(offset);
    SCOPED_TRACE(fmt::format("seed {} (QEL_RANDOM_SEED={})", seed, seed - uint64_t(offset)));
    const std::set<std::string> road = RoadCheckpoints();
    const auto started = std::chrono::steady_clock::now();

    Boot(std::string_view(level) == "Frontend" ? "" : level);
    ASSERT_EQ(LoadGameScene::instance()->currentSceneName(), level);
    RandomPlayer random(seed);
    random.checkpoints = Jumps(road);
    Watchdog watchdog(seed);
    const double played = Play(random, watchdog, Minutes() * 60);
    std::printf("%s: %.1f game minutes in %.0f s, seed %llu\n", level, played / 60,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(),
                (unsigned long long)seed);
    if (HasFailure())
        return;
    ExpectOnlyPrescribedErrors();

    // A save that is being written is half a file; quitting waits for it as the program does.
    ASSERT_TRUE(StepUntil([&] {
        return std::ranges::none_of(SaveFiles(), [](const auto& file) { return file.first.ends_with(".new"); });
    }));
    Quit();
    Boot();
    const std::string continued = AtTheTitle(SaveFiles().empty() ? "New game" : "Continue");
    const bool known =
        road.contains(continued) ||
        (!continued.empty() && std::ranges::find(random.checkpoints, continued) != random.checkpoints.end());
    EXPECT_TRUE(known) << "continues at \"" << continued << "\", which the road does not go on from";
    std::printf("%s: continues at %s\n", level, continued.c_str());
    Quit();
    ExpectOnlyPrescribedErrors();
}

INSTANTIATE_TEST_SUITE_P(Levels, RandomPlay, testing::ValuesIn(kLevels),
                         [](const auto& info) { return std::string(info.param.first); });

}
}
