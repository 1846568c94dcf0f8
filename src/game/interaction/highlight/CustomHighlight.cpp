/*
 * Builds hidden copies of an object's renderers, all drawn with one highlight material, and shows
 * or hides them on request. Initialise prepares the material and options, then ResetHighlighter
 * replaces old copies with new ones, from the custom models or else from the object itself.
 * Highlight writes thresholds and colour into the material before it shows the copies, and
 * Unhighlight only hides them, so they can be reused. The copies are marked children of the
 * affected object, and the marks are how they are found again for deletion.
 */
#include "game/interaction/highlight/CustomHighlight.h"

#include "engine/data/Assets.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/interaction/highlight/VRInteractionSettings.h"
#include "toolkit/rig/PlayerObject.h"

namespace qel {
namespace {

constexpr PropertyId kLowerThreshold = "_LowerThreshold";
constexpr PropertyId kUpperThreshold = "_UpperThreshold";
constexpr PropertyId kHighlightColour = "_HighlightColor";

void AddCopy(Component& original, Object& inactive)
{
    Component& copy = inactive.AddComponent(original.type());
    // The cast to void pointer yields the start of the complete object, whatever its real type, so
    // that both sides are addressed alike for the field copy.
    original.type().CopyFields({}, dynamic_cast<void*>(&original), dynamic_cast<void*>(&copy));
}

/// One sub-mesh of all of them. The vertices stay where they are: the copy is drawn where its source is, and vertices
/// moved into the world as well would be placed twice.
std::shared_ptr<Mesh> Merged(const Mesh& mesh)
{
    return std::make_shared<Mesh>(
        Geometry{{mesh.vertices().begin(), mesh.vertices().end()}, {mesh.indices().begin(), mesh.indices().end()}});
}

}

void CustomHighlight::Describe(TypeBuilder<CustomHighlight>& type)
{
    using T = CustomHighlight;
    type.Field("_overrideGlobalThreshholds", &T::_overrideGlobalThreshholds)
        .Field("_lowerThreshold", &T::_lowerThreshold)
        .Field("_upperThreshold", &T::_upperThreshold)
        .Field("customOutlineModels", &T::customOutlineModels)
        .Field("enableSubmeshHighlight", &T::enableSubmeshHighlight)
        .Field("ignoreInactiveCustomModels", &T::ignoreInactiveCustomModels)
        .Field("copyComponents", &T::copyComponents);
}

void CustomHighlight::Initialise(std::optional<Colour>, Object* object, const Options& options)
{
    objectToAffect = object ? object : &this->object();
    _usesClonedObject = true;
    // Highlight changes the material's values, so each component works on its own clone; the
    // loaded one would carry them to others. A later Initialise keeps the clone.
    if (!highlightMaterial)
        if (const MaterialPtr shared = Assets::LoadResource<Material>("CustomHighlight"))
            highlightMaterial = shared->Clone();
    SetOptions(options);
    // Comes last, because building the copies uses the affected object, the material and the
    // custom models set above.
    ResetHighlighter();
}

void CustomHighlight::SetOptions(const Options& options)
{
    // A value of -1 or less counts as not given: -1 keeps the current threshold, while 0.3
    // replaces it.
    if (const auto* lower = GetOption<float>(options, "_lowerThreshold"); lower && *lower > -1)
        _lowerThreshold = *lower;
    if (const auto* upper = GetOption<float>(options, "_upperThreshold"); upper && *upper > -1)
        _upperThreshold = *upper;
    if (const auto* models = GetOption<std::vector<Ref<Object>>>(options, "customOutlineModels"))
        customOutlineModels = *models;
}

void CustomHighlight::ResetHighlighter()
{
    if (!objectToAffect)
        return;
    DeleteExistingHighlightModels();
    ResetHighlighterWithCustomModels();
    // Empty when there are no custom models, but also when none of them led to a copy with a
    // renderer.
    if (highlightModels.empty())
        CreateHighlightModel(nullptr);
}

void CustomHighlight::ResetHighlighterWithCustomModels()
{
    for (const Ref<Object>& model : customOutlineModels)
        CreateHighlightModel(model.get());
}

void CustomHighlight::DeleteExistingHighlightModels()
{
    highlightModels.clear();
    if (!objectToAffect)
        return;
    // The search goes by marker and includes inactive objects, since copies are inactive while
    // unhighlighted. It also finds copies that never got a renderer and so are not in
    // highlightModels.
    for (const PlayerObject* marker : objectToAffect->GetComponentsInChildren<PlayerObject>(Inactive::Include)) {
        // Those of a held or holstered object below it are not its own.
        if (marker->kind == PlayerObject::Kind::Highlighter && objectToAffect == marker->object().parent()) {
            // SourceOf's fallback looks only at active children, so a deactivated copy cannot be
            // taken for the object's own renderer.
            marker->object().SetActive(false);
            marker->object().Destroy();
        }
    }
}

const MeshRenderer* CustomHighlight::SourceOf(const Object* model) const
{
    // A custom model may be inactive and still serve as a source, unless
    // ignoreInactiveCustomModels is set. Only its own active flag counts, not that of its parents.
    const MeshRenderer* source = model && (model->isActiveSelf() || !ignoreInactiveCustomModels)
                                     ? model->GetComponentInChildren<MeshRenderer>(Inactive::Include)
                                     : nullptr;
    // A model that is gone, or skipped, stands for the object's own.
    return source ? source : objectToAffect->GetComponentInChildren<MeshRenderer>();
}

void CustomHighlight::CreateHighlightModel(const Object* customModel)
{
    const MeshRenderer* found = SourceOf(customModel);
    if (!found)
        return LogMissingComponent(*this, "DRELK_OutlineObjectCopyHighlighter", "Renderer", "the same or child",
                                   " to add the highlighter to");

    const MeshRenderer& source = *found;
    Object& model = objectToAffect->AddChild(objectToAffect->name() + "_HighlightModel");
    // The copy stays hidden while it is being built and until Highlight shows it.
    model.SetActive(false);
    model.setLayer(source.object().layer());
    model.transform().setPose(source.transform().pose());
    model.transform().setScale(source.transform().scale());
    // Marked before the renderer is looked up, so that deletion finds the copy even if the method
    // returns early.
    PlayerObject::Mark(model, PlayerObject::Kind::Highlighter);
    for (const std::string& typeName : copyComponents)
        if (Component* original = source.object().GetComponent(typeName))
            AddCopy(*original, model);

    // Present only if copyComponents names the renderer and the copying succeeded. Otherwise the
    // child stays inactive and unlisted.
    auto* renderer = model.GetComponent<MeshRenderer>();
    if (!renderer)
        return;
    // The merged mesh goes to the copy's renderer only; the source keeps its sub-meshes.
    if (enableSubmeshHighlight && renderer->mesh)
        renderer->mesh = Merged(*renderer->mesh);
    // Every copy refers to the same material, so one write in Highlight reaches them all.
    renderer->setSharedMaterials({highlightMaterial});
    highlightModels.emplace_back(renderer);
}

void CustomHighlight::Highlight(std::optional<Colour> colour, float)
{
    if (highlightModels.empty() || !highlightMaterial)
        return;
    // The component's own thresholds count only with the override set or while there is no global
    // manager. Otherwise global values of 0.2 and 0.9 replace its own 0 and 1.
    const VRInteractionSettings* game = _overrideGlobalThreshholds ? nullptr : VRInteractionSettings::GameWide();
    highlightMaterial->SetFloat(kLowerThreshold, game ? game->_customHighlightLowerThreshhold : _lowerThreshold);
    highlightMaterial->SetFloat(kUpperThreshold, game ? game->_customHightlightUpperThreshhold : _upperThreshold);
    highlightMaterial->SetColour(kHighlightColour, colour.value_or(kWhite));
    ShowModels(true);
}

void CustomHighlight::Unhighlight(std::optional<Colour>, float)
{
    ShowModels(false);
}

void CustomHighlight::ShowModels(bool show) const
{
    for (const Ref<Renderer>& model : highlightModels)
        if (model)
            model->object().SetActive(show);
}

}
