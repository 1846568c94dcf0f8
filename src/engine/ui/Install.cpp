#include "engine/Engine.h"
#include "engine/Modules.h"
#include "engine/data/Assets.h"
#include "engine/data/Types.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "engine/ui/Stack.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Font.h"

namespace qel {

void InstallUi(Engine& engine)
{
    Types::Get().Add<Canvas, CanvasGroup, Rectangle, Stack, Image, Label, Button, Slider, ScrollView, Font, Typeface>();
    if (!engine.options().checkContent)
        Assets::Get().SetStandIn(std::make_shared<Font>());

    Interface& interface = engine.AddService<Interface>();
    // Both steps hold a reference to the service, so they must not run after it is gone.
    engine.during(Phase::Input).Add([&interface] { interface.ReadControllers(); });
    engine.during(Phase::Simulation).Add([&interface] { interface.LayOut(); });
}

}
