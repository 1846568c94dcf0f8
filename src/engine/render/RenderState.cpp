/*
 * Describes render states to the loader and lays one over another, so that a material's choices go
 * before its shader's.
 */
#include "engine/render/RenderState.h"

#include "engine/data/Describe.h"

namespace qel {

void Stencil::Describe(TypeBuilder<Stencil>& type)
{
    type.Field("reference", &Stencil::reference)
        .Field("readMask", &Stencil::readMask)
        .Field("writeMask", &Stencil::writeMask)
        .Field("test", &Stencil::test)
        .Field("pass", &Stencil::pass)
        .Field("fail", &Stencil::fail)
        .Field("depthFail", &Stencil::depthFail);
}

void RenderState::Describe(TypeBuilder<RenderState>& type)
{
    type.Field("blend", &RenderState::blend)
        .Field("cull", &RenderState::cull)
        .Field("depthTest", &RenderState::depthTest)
        .Field("depthWrite", &RenderState::depthWrite)
        .Field("colourWrite", &RenderState::colourWrite)
        .Field("stencil", &RenderState::stencil);
}

RenderState RenderState::Over(const RenderState& base) const
{
    // The test is whether a member is set, not what it holds: a depthWrite of false still wins
    // over a base of true. A stencil is taken whole, never field by field.
    const auto pick = [&](auto member) { return this->*member ? this->*member : base.*member; };
    // These must keep the order in which the fields are declared. Two of them are optional bools,
    // and swapping those would still compile.
    return {pick(&RenderState::blend),      pick(&RenderState::cull),        pick(&RenderState::depthTest),
            pick(&RenderState::depthWrite), pick(&RenderState::colourWrite), pick(&RenderState::stencil)};
}

}
