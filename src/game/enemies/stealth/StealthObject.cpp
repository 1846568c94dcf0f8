/*
 * Keeps a shared list of the stealth objects and ranks them for StealthSense, which walks that
 * list. Objects join on creation and leave on destruction, so a disabled one is still listed and
 * the reader has to test for that. The list holds plain pointers, so a missed removal would leave
 * a dangling one.
 */
#include "game/enemies/stealth/StealthObject.h"

#include "engine/render/DebugLines.h"

namespace qel {

void StealthObject::Describe(TypeBuilder<StealthObject>& type)
{
    using T = StealthObject;
    type.Field("_requiresLineOfSight", &T::_requiresLineOfSight)
        .Field("_requiresPovAngle", &T::_requiresPovAngle)
        .Field("_objectType", &T::_objectType)
        .Field("_attractingAttention", &T::_attractingAttention)
        .Field("_isPlayer", &T::_isPlayer)
        .Operation("StartAttactingAttention", &T::StartAttactingAttention)
        .Operation("StopAttactingAttention", &T::StopAttactingAttention);
}

int StealthObject::priority() const
{
    switch (_objectType) {
    case Type::Enemy: return 0;
    case Type::StaticTarget: return 1;
    case Type::Interest: break;
    }
    return 2;
}

void StealthObject::OnCreate()
{
    _stealthObject->push_back(this);
}

void StealthObject::OnDestroy()
{
    std::erase(*_stealthObject, this);
}

void StealthObject::OnDrawDebug()
{
    if (_objectType == Type::StaticTarget)
        return;
    float size = 0.5f;
    // The box grows from 0.5 to nearly 0.7 and snaps back: a clock fraction of 0.5 gives 0.5 * 1.2
    // = 0.6.
    if (_attractingAttention) {
        const double clock = Time::now();
        size *= 1 + 0.4f * float(clock - std::floor(clock));
    }
    const Colour colour = _objectType == Type::Enemy ? Colour::Rgb(1, 0, 0) : Colour::Rgb(0, 0, 1);
    DebugLines::Box({transform().position(), Quat()}, Vec3(size), colour);
}

}
