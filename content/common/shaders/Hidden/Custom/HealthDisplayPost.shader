{ "state": { "depthTest": "Always", "depthWrite": false }, "values": { "_VignetteTex": null, "_IrisAmount": 0.5, "_Tightness": 1, "_Angle": [1, 1, 0, 0], "_AngleStrength": 1, "_EffectColor": [1, 1, 1, 1] } }
---
// Tints the edges of the view with _EffectColor. _IrisAmount opens the clear middle, _Tightness sharpens its edge,
// and _Angle leans the tint towards one side by _AngleStrength. _VignetteTex, if there is one, shapes it.
#include "FullScreen"

#ifdef FRAGMENT
uniform sampler2D _VignetteTex;
uniform float _IrisAmount;
uniform float _Tightness;
uniform vec4 _Angle;
uniform float _AngleStrength;
uniform vec4 _EffectColor;

void main()
{
    vec4 colour = Source();
    vec2 fromCentre = vUv * 2.0 - 1.0;
    float reach = length(fromCentre);
    float shape = textureSize(_VignetteTex, 0).x > 1 ? 1.0 - texture(_VignetteTex, vUv).r : reach;

    // Towards the side that _Angle names, the tint reaches further in.
    float lean = reach > 1e-4 && length(_Angle.xy) > 1e-4 ? dot(fromCentre / reach, normalize(_Angle.xy)) : 0.0;
    float edge = shape + lean * 0.35 * _AngleStrength;
    float softness = 0.6 / max(_Tightness, 0.05);
    float tint = smoothstep(_IrisAmount, _IrisAmount + softness, edge) * _EffectColor.a;
    oColour = vec4(mix(colour.rgb, _EffectColor.rgb * max(colour.rgb, vec3(0.05)) * 3.0, tint), colour.a);
}
#endif
