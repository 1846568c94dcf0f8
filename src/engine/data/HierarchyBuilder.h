#pragma once

#include "engine/data/Json.h"

#include <map>

namespace qel {

class Component;
class Object;

/// Makes objects from JSON. All of them are made before any field is read, so a reference may lead anywhere.
/// No hook runs: they are made under a holder that is not yet active.
///
/// An object is a record, and each of its keys may be left out:
///
///     "name", "active", "tag", "layer", "position", "rotation", "scale"
///     "template"    the path of a template to start from
///     "components"  by type name: its fields, a list of them for several, or null to remove the template's
///     "children"    a list of objects
///     "overrides"   by path: changes, in this same form, to objects that came with the template
class HierarchyBuilder {
public:
    void AddScene(Object& holder, const std::string& path);
    void AddTemplate(Object& holder, const Json& json, const std::string& path, const std::string& name);

    /// Reads the fields of one more component. False when there were none left.
    bool ReadNext();

    /// Reads all that are left.
    void Finish();

    float progress() const { return _pending.empty() ? 1 : float(_next) / float(_pending.size()); }

private:
    /// One file's say on one component. A template's comes before that of whoever uses it.
    struct Fields {
        Component* component;
        const Json* json;
        Object* scope;
    };

    void AddChildren(Object& parent, const Json& list, Object& scope);
    void Apply(Object& object, const Json& json, Object& scope, bool isFile = false);
    void ApplyTemplate(Object& object, const Json& path);
    void ApplyComponents(Object& object, const Json& json, Object& scope);

    std::map<std::string, std::shared_ptr<const Json>> _documents;
    std::vector<std::string> _enclosingTemplates;
    std::vector<Fields> _pending;
    size_t _next = 0;
    size_t _objectCount = 0;
};

}
