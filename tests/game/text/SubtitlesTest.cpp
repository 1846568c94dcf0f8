/*
 * Queues lines with Show, moves the game on with Step or StepSeconds, and compares what the canvas
 * reads. Show hands back an id, which Hide takes to end that line early. The fixture starts the
 * game and forces subtitles on, so only the test of the switches has to set them. Language and
 * forcing live in the one shared StringDatabase, so a change there reaches lines that are already
 * queued.
 */
#include "game/text/dialogue/Subtitles.h"
#include "engine/system/Time.h"
#include "game/text/Speech.h"

namespace qel {
namespace {

class Subtitle : public Speech {
protected:
    Subtitle()
    {
        Start();
        StringDatabase::instance().setShowSubtitles(true);
    }
};

TEST_F(Subtitle, QueuedOnesGoOnScreenOneAFrameInOrderAndTranslated)
{
    StringDatabase::instance().SetCurrentLanguage("fr");
    // After the text come the minimum time, the normal time, whether to show it whatever the
    // settings, and the colour's index. A normal time of 0.001 s is over within one Step, so each
    // Step brings on the next line.
    subtitles().Show("{A}", 0, 0.001f, false, 1);
    subtitles().Show("{B} and {C}", 0, 0.001f, false, 7);
    subtitles().Show("{D}", 0, 0.001f, false, -1);
    EXPECT_EQ(shown(), "");

    Step();
    EXPECT_EQ(shown(), "Alpha fr");
    EXPECT_EQ(Find<Label>("Subtitles/Canvas/Text").colour, *Colour::FromHex("#ffd890"));
    // The second line was queued under French but must read in English, so Show can't be the place
    // that translates.
    StringDatabase::instance().SetCurrentLanguage("en");
    Step();
    EXPECT_EQ(shown(), "Bravo and Charlie") << "translated as it goes on screen";
    EXPECT_EQ(Find<Label>("Subtitles/Canvas/Text").colour, kWhite) << "a colour that the table lacks is its first";
    Step();
    EXPECT_EQ(shown(), "Delta");
    Step();
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(subtitles().currentSubtitle()->_text, "{D}") << "the last one stays current";
}

TEST_F(Subtitle, AnEarlyEndWaitsForTheMinimumTimeFromWhenItWasShown)
{
    const int waiting = subtitles().Show("{A}", 1.5f, 0, false, 0);
    Step();
    StepSeconds(3);
    EXPECT_EQ(shown(), "Alpha") << "without a normal time it waits for an early end";
    subtitles().Hide(waiting);
    Step();
    EXPECT_EQ(shown(), "");

    const int first = subtitles().Show("{B}", 1.5f, 100, false, 0);
    const int queued = subtitles().Show("{C}", 1.5f, 100, false, 0);
    subtitles().Hide(queued);
    // No line has this id, and hiding it must leave the others alone.
    subtitles().Hide(12345);
    Step();
    // Bravo has been up for one frame, so its 1.5 s minimum still holds: it is there after 1.4 s
    // and gone after 1.6 s.
    subtitles().Hide(first);
    StepSeconds(1.4f);
    EXPECT_EQ(shown(), "Bravo");
    StepSeconds(0.2f);
    EXPECT_EQ(shown(), "Charlie");
    // Charlie came on at about 1.5 s, so it has now been up for some 1.3 s, and for 1.7 s after
    // the next step.
    StepSeconds(1.2f);
    EXPECT_EQ(shown(), "Charlie");
    StepSeconds(0.4f);
    EXPECT_EQ(shown(), "") << "hidden while it was queued";
}

TEST_F(Subtitle, ShowOnlyWhenSwitchedOnForcedOrAlwaysShown)
{
    struct Case {
        int setting;  ///< -1 leaves it absent.
        bool forced;
        bool always;
        bool seen;
    };
    // The cases with the setting absent must stay first, because nothing in the loop removes the
    // option once it is set.
    const Case cases[] = {
        {-1, false, false, false}, {-1, false, true, true},  {-1, true, false, true},
        {0, false, false, true},   {1, false, false, false}, {2, false, true, true},
    };
    for (const Case& each : cases) {
        if (each.setting >= 0)
            SetOption("SubtitlesEnable", each.setting);
        StringDatabase::instance().setShowSubtitles(each.forced);
        // Drops what the case before left current and queued, or the queue length below would be
        // wrong.
        subtitles().FinishAll();
        subtitles().Show("{A}", 0, 0, each.always, 0);
        subtitles().Show("{B}", 0, 0, each.always, 0);
        Step();
        EXPECT_EQ(shown(), each.seen ? "Alpha" : "") << each.setting << each.forced << each.always;
        EXPECT_EQ(subtitles().queueLength(), 1) << "one leaves the queue each frame, shown or not";
    }
}

TEST_F(Subtitle, APauseHidesTheCanvasAndHoldsItsTime)
{
    subtitles().Show("{A}", 0, 2, false, 0);
    StepSeconds(1);
    subtitles().SetHidden(true);
    Time::setScale(0);
    // At time scale 0 these five seconds don't count: one of the line's two seconds is used, and
    // the 0.8 s and 0.3 s below take it to about 1.8 and then 2.1.
    StepSeconds(5);
    EXPECT_EQ(shown(), "");
    subtitles().SetHidden(false);
    Time::setScale(1);
    Step();
    EXPECT_EQ(shown(), "Alpha");
    StepSeconds(0.8f);
    EXPECT_EQ(shown(), "Alpha");
    StepSeconds(0.3f);
    EXPECT_EQ(shown(), "");

    subtitles().SetHidden(true);
    const int before = subtitles().Show("{B}", 0, 0, false, 0);
    Step();
    EXPECT_EQ(shown(), "");
    subtitles().SetHidden(false);
    // There is no Step in between, so SetHidden itself has to bring the canvas back.
    EXPECT_EQ(shown(), "Bravo") << "it became current while hidden";

    subtitles().FinishAll();
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(subtitles().currentSubtitle(), nullptr);
    EXPECT_EQ(subtitles().Show("{C}", 0, 0, false, 0), before + 1) << "ids keep rising";
}

}
}
