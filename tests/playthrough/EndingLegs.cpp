#include "Road.h"

namespace qel {

std::vector<Road::Leg> EndingLegs()
{
    // Back in the chart room, the guide has the last word, the chart lights up and the game goes back to the title.
    return {{"Harbour/Return", [](Road& road) {
                 road.player.LookAt(road.Find("Sea door/Chart room/Guide").transform().position());
                 road.player.Wait(2);
                 road.player.LookAt(road.Find("Sea door/Chart room/Road chart/Ring dark").transform().position());
                 road.ReachCheckpoint("Frontend/Start", 90);
             }}};
}

}
