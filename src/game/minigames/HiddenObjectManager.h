#pragma once

#include "engine/data/Template.h"
#include "engine/scene/Component.h"

#include <array>

namespace qel {

/// One collectable of a level, and where it is made.
struct HiddenObject {
    static void Describe(TypeBuilder<HiddenObject>& type);

    Object* instance() const { return _instance.get(); }
    void setInstance(Object* instance) { _instance = instance; }

    TemplatePtr _prefab;
    Ref<Transform> _transform;  ///< The parent under which it is created.
    std::string _name;          ///< Kept in the save record, so unique over the whole game.

private:
    Ref<Object> _instance;
};

/// Makes the collectables of its level that have not been found yet. When one has been inspected, it is recorded in
/// the save and the player remarks on it.
class HiddenObjectManager final : public Component {
public:
    static void Describe(TypeBuilder<HiddenObjectManager>& type);

    /// Records the object once, however often its flight finishes.
    void FinishedCallback(Object& object);

    int numberLeftToFind() const { return m_numberLeftToFind; }

    void Check() const override;
    void OnFirstFrame() override;

private:
    static constexpr std::array<const char*, 8> k_foundObjectStrings = {
        "{S012675}", "{S012676}", "{S012677}", "{S012678}", "{S012679}", "{S012681}", "{S012680}", "{S012683}",
    };

    std::vector<HiddenObject> _hiddenObjects;

    int m_numberLeftToFind = 0;
};

}
