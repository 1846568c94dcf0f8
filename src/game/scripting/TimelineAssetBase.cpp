/*
 * Names timeline assets and checks their jumps, by walking the described fields for each
 * JumpTargetSelector, however deeply nested in records or base classes.
 */
#include "game/scripting/TimelineAssetBase.h"

#include "engine/data/Types.h"
#include "game/scripting/JumpTargetSelector.h"

namespace qel {
namespace {

void CheckJumps(const TypeInfo& type, void* owner, const PlayableDirector& director)
{
    // Compared by address, which relies on one TypeInfo for each type.
    if (&type == &TypeOf<JumpTargetSelector>())
        return static_cast<const JumpTargetSelector*>(owner)->CheckOn(director);

    for (const FieldInfo& field : type.fields)
        if (field.type->record)
            CheckJumps(field.type->record(), field.locate(owner, field.member), director);
    if (type.base)
        CheckJumps(*type.base, type.toBase(owner), director);
}

}

void TimelineAssetNamed::Describe(TypeBuilder<TimelineAssetNamed>& type)
{
    type.Base<PlayableAsset>().Field("_name", &TimelineAssetNamed::_name);
}

void TimelineAssetNamed::OnLoaded()
{
    // One that was given no name goes by that of its type.
    if (!_name.empty() && name() == ClassName(typeid(*this)))
        setName(_name);
}

void TimelineAssetNamed::CheckOn(const PlayableDirector& director) const
{
    const TypeInfo& type = *Types::Get().Named(ClassName(typeid(*this)));
    // The cast to void gives the address of the whole object, which matches the most derived type
    // looked up above.
    CheckJumps(type, const_cast<void*>(dynamic_cast<const void*>(this)), director);
}

}
