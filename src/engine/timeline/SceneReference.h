#pragma once

#include "engine/scene/Component.h"

namespace qel {

class PlayableDirector;

/// The half of SceneReference that does not depend on what it leads to.
class SceneReferenceBase {
public:
    using Fits = bool (*)(Tracked&);

    /// A reference that was read, kept so that the cooker can try it on each director.
    struct Use {
        std::string name;
        std::string place;
        std::string wanted;
        Fits fits;

        void CheckOn(const PlayableDirector& director) const;
    };

    /// All the references that `read` comes across.
    static std::vector<Use> Collect(FunctionRef<void()> read);

    const std::string& name() const { return _name; }
    bool isEmpty() const { return _name.empty(); }

protected:
    void Read(const Json& json, const std::type_info& wanted, Fits fits);
    static Tracked* Find(const PlayableDirector& director, std::string_view name, Fits fits);

    std::string _name;
};

/// How a clip or a track refers to an object, transform or component, since a timeline belongs to no scene.
///
/// It is written as a name from the director's "references", or as a path from the director's own object that starts
/// with a dot: ".", "./Lid", "../Gate".
template <class T>
class SceneReference : public SceneReferenceBase {
public:
    /// What the name stands for if that is a T, or else the first T among its object, transform and components.
    /// Null if there is none.
    T* Resolve(const PlayableDirector& director) const { return dynamic_cast<T*>(Find(director, _name, IsWanted)); }

    void Read(Reader&, const Json& json) { SceneReferenceBase::Read(json, typeid(T), IsWanted); }

private:
    static bool IsWanted(Tracked& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; }
};

}
