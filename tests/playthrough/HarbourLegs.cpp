#include "Road.h"
#include "support/Workshop.h"

namespace qel {

std::vector<Road::Leg> HarbourLegs()
{
    return {
        {"Harbour/Start",
         [](Road& road) {
             // A newcomer looks about the quay first, and the tide bell at its end rings as they come near.
             ASSERT_TRUE(road.player.WalkTo({0.5f, 0, 20}));
             road.ReachCheckpoint("Harbour/SeaGate", 10);
         }},
        {"Harbour/SeaGate",
         [](Road& road) {
             ASSERT_TRUE(road.player.WalkTo({1.5f, 0, 4}));
             const Workshop workshop(road.player);
             ASSERT_NO_FATAL_FAILURE(workshop.PullTool());
             road.player.Wait(1);
             workshop.HolsterTool();
             road.ReachCheckpoint("Harbour/Workbench", 10);
         }},
        {"Harbour/Workbench",
         [](Road& road) {
             const Workshop workshop(road.player);
             ASSERT_NO_FATAL_FAILURE(workshop.ThrowSwitch());
             road.player.Wait(1);
             ASSERT_NO_FATAL_FAILURE(workshop.Approach("Fuse box", 0.5f));
             workshop.FitFuse();
             ASSERT_NO_FATAL_FAILURE(workshop.WorkTarget());
             road.player.Wait(1);
             ASSERT_NO_FATAL_FAILURE(workshop.OpenDrawer());
             road.player.Wait(1);

             // The code on the card is four presses of the safe's one button.
             road.player.LookAt(workshop.At("Safe/Door/Button"));
             for (int digit = 0; digit < 4; ++digit)
                 workshop.PressSafeButton();
             road.player.Wait(3);
             ASSERT_NO_FATAL_FAILURE(workshop.WalkOut());
             road.ReachCheckpoint("Pumphouse/Start", 30);
         }},
    };
}

}
