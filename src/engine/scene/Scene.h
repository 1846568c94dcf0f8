#pragma once

#include "engine/scene/Object.h"

namespace qel {

/// A level or another set of objects that is loaded and unloaded as one.
class Scene final : public Tracked {
public:
    explicit Scene(std::string path)
        : _path(std::move(path)), _name(LastPathPart(_path)), _holder(Object::MakeHolder(this))
    {}

    const std::string& path() const { return _path; }
    const std::string& name() const { return _name; }
    std::string DebugName() const override { return _name; }

    /// -1 unless it is built in.
    int buildIndex() const;

    /// True from the moment that its objects are activated.
    bool isLoaded() const { return _holder->isActiveInHierarchy(); }

    OwnedRange<Object> rootObjects() const { return _holder->children(); }

    /// Moves an object to the top of this scene, keeping its pose.
    void Adopt(Object& object) const { object.MoveUnder(*_holder, Keep::WorldPose); }

    /// The hidden object that holds its root objects.
    Object& holder() const { return *_holder; }

private:
    std::string _path;
    std::string _name;
    std::unique_ptr<Object> _holder;
};

}
