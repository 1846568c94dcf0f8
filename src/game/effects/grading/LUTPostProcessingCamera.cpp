/*
 * Keeps a list of the created cameras, through which SetLut passes one table to all their grading
 * managers.
 */
#include "game/effects/grading/LUTPostProcessingCamera.h"

#include "game/effects/grading/ColourGrading.h"

namespace qel {

void LUTPostProcessingCamera::OnCreate()
{
    _instances->emplace_back(*this);
    _colourGrading = GetComponent<ColourGrading>();
}

ColourGrading* LUTPostProcessingCamera::colourGrading() const
{
    return _colourGrading.get();
}

void LUTPostProcessingCamera::SetLut(const std::shared_ptr<Texture>& table)
{
    // OnCreate only ever adds entries, so destroyed cameras are skipped by the test here.
    for (const Ref<LUTPostProcessingCamera>& camera : *_instances)
        if (ColourGrading* grading = camera ? camera->colourGrading() : nullptr)
            grading->SetColourGrading(table);
}

}
