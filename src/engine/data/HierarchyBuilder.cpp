/*
 * Builds an object tree from scene and template documents in two phases. The Add methods create
 * objects and components at once, but queue the components' fields in _pending; ReadNext or Finish
 * then reads the queue in order, when whatever a reference names already exists. The queue points
 * into JSON, which _documents keeps alive for loaded files, while the JSON passed to AddTemplate
 * must be kept by its caller. Add everything before the first ReadNext, because removing a
 * component erases queue entries and could shift _next.
 */
#include "engine/data/HierarchyBuilder.h"

#include "engine/data/Assets.h"
#include "engine/data/Project.h"
#include "engine/data/Types.h"
#include "engine/scene/Component.h"

namespace qel {
namespace {

// Templates multiply, so a few small files can ask for more objects than memory holds.
constexpr size_t kMostObjects = 200'000;
constexpr size_t kDeepestTemplate = 16;

template <class T>
T Read(const Json& json)
{
    // The reader has no scope, so this suits plain values and not references to objects.
    T value{};
    Reader().Read(json, value);
    return value;
}

const std::string& ReadTag(const Json& json)
{
    if (json.string() != Object::kUntagged && std::ranges::count(Project::Get().tags, json.string()) == 0)
        json.Fail(fmt::format("there is no tag \"{}\"", json.string()));
    return json.string();
}

}

void HierarchyBuilder::AddScene(Object& holder, const std::string& path)
{
    // The suffix keeps a scene apart from a template with the same path, which is loaded as
    // another type of document.
    const Json& scene = *(_documents[path + ":scene"] = Assets::Get().Document(path, "Scene"));
    for (const Json& member : scene.members()) {
        if (member.key() == "objects")
            AddChildren(holder, member, holder);
        else if (member.key() != "type")
            member.Fail(fmt::format("a scene has no field \"{}\"", member.key()));
    }
}

void HierarchyBuilder::AddTemplate(Object& holder, const Json& json, const std::string& path, const std::string& name)
{
    Object& root = holder.AddChild(name);
    // The file itself counts as the first enclosing template, so a template that uses itself is
    // caught.
    _enclosingTemplates = {path};
    Apply(root, json, root, true);
    // A nested template may have named the root after its own file, so the given name is set again
    // unless this file has one.
    if (!json.Find("name"))
        root.setName(name);
}

void HierarchyBuilder::AddChildren(Object& parent, const Json& list, Object& scope)
{
    for (const Json& json : list.items()) {
        if (++_objectCount > kMostObjects)
            json.Fail(fmt::format("there are more than {} objects", kMostObjects));
        Apply(parent.AddChild("Object"), json, scope);
    }
}

// Applies one record to an object that exists already. `scope` is where the references in this
// file start from, and it is passed down unchanged to children and overrides, so an override
// inside a template instance still resolves from the file that wrote it.
void HierarchyBuilder::Apply(Object& object, const Json& json, Object& scope, bool isFile)
{
    // The template goes first wherever its key stands, so that the record's own values replace the
    // template's. The other keys then act in the order in which they were written.
    if (const Json* path = json.Find("template"))
        ApplyTemplate(object, *path);

    for (const Json& member : json.members()) {
        const std::string& key = member.key();
        if (key == "name")
            object.setName(member.string());
        else if (key == "active")
            object.SetActive(member.boolean());
        else if (key == "tag")
            object.setTag(ReadTag(member));
        else if (key == "layer")
            object.setLayer(ReadLayer(member));
        else if (key == "position")
            object.transform().setLocalPosition(Read<Vec3>(member));
        else if (key == "rotation")
            object.transform().setLocalRotation(Read<Quat>(member));
        else if (key == "scale")
            object.transform().setLocalScale(member.isNumber() ? Vec3(Read<float>(member)) : Read<Vec3>(member));
        else if (key == "components")
            ApplyComponents(object, member, scope);
        else if (key == "children")
            AddChildren(object, member, scope);
        else if (key == "overrides")
            for (const Json& change : member.members())
                Apply(FollowPath(object, change.key(), change), change, scope);
        else if (key != "template" && !(key == "type" && isFile))
            member.Fail(fmt::format("an object has no field \"{}\"", key));
    }
}

void HierarchyBuilder::ApplyTemplate(Object& object, const Json& path)
{
    if (std::ranges::count(_enclosingTemplates, path.string()))
        path.Fail(fmt::format("the template \"{}\" contains itself", path.string()));
    // Each use of a template counts as an object too, which bounds files that nest templates but
    // add no children.
    if (_enclosingTemplates.size() >= kDeepestTemplate || ++_objectCount > kMostObjects)
        path.Fail("templates are nested too deeply");

    // The reference stays valid while nested templates add entries, since a std::map does not move
    // its elements.
    std::shared_ptr<const Json>& document = _documents[path.string()];
    try {
        if (!document)
            document = Assets::Get().Document(path.string(), "Template");
    } catch (const ContentError& error) {
        throw error.PlacedAt(path.place());
    }

    _enclosingTemplates.push_back(path.string());
    // The object becomes the scope, so paths inside the template start at this instance.
    Apply(object, *document, object, true);
    _enclosingTemplates.pop_back();
    if (!document->Find("name"))
        object.setName(std::string(LastPathPart(path.string())));
}

void HierarchyBuilder::ApplyComponents(Object& object, const Json& json, Object& scope)
{
    for (const Json& member : json.members()) {
        const TypeInfo* type = Types::Get().Named(member.key());
        if (!type || !type->makeComponent)
            member.Fail(fmt::format("there is no component type \"{}\"", member.key()));

        // Gathered before the loops below add or remove components. Only the exact type counts,
        // not types derived from it.
        std::vector<Component*> existing;
        for (Component& component : object.components())
            if (&component.type() == type)
                existing.push_back(&component);

        if (member.isNull()) {
            if (existing.empty())
                member.Fail(fmt::format("there is no {} to remove", type->name));
            for (Component* component : existing) {
                // Fields still queued for the component must go before it does, or ReadNext would
                // write to an erased object.
                std::erase_if(_pending, [&](const Fields& fields) { return fields.component == component; });
                object.Erase(*component);
            }
            continue;
        }

        // Entries match existing components by position. If the template brought two and the list
        // has three, the first two get more fields, queued behind the template's, and the third
        // makes a new component. A lone record is treated as a list of one.
        for (size_t i = 0; const Json& fields : member.isList() ? member.items() : std::span(&member, 1)) {
            _pending.push_back({i < existing.size() ? existing[i] : &object.AddComponent(*type), &fields, &scope});
            ++i;
        }
    }
}

bool HierarchyBuilder::ReadNext()
{
    if (_next == _pending.size())
        return false;
    const auto [component, json, scope] = _pending[_next++];
    // The cast yields the address of the complete object, which can differ from that of its
    // Component base.
    Reader(*scope, component->object()).ReadFields(*json, component->type(), dynamic_cast<void*>(component));
    return true;
}

void HierarchyBuilder::Finish()
{
    // Checks wait until all fields are read, so that a component is judged by its final values.
    while (ReadNext()) {
    }
    // Backwards, so that the file that had the last word is blamed.
    for (auto fields = _pending.rbegin(); fields != _pending.rend(); ++fields)
        Reader::Check(*fields->json, [&] { fields->component->Check(); });
}

}
