{
  "state": { "depthTest": "Always", "depthWrite": false },
  "samplers": {
    "_Table0": { "linear": true, "clamps": true },
    "_Table1": { "linear": true, "clamps": true }
  }
}
---
// Turns the light that a camera gathered into the picture that is shown.
#include "FullScreen"

#ifdef FRAGMENT
uniform float _Exposure;
uniform float _Contrast;
uniform sampler3D _Table0;
uniform sampler3D _Table1;
uniform vec2 _TableWeights;
uniform vec4 _Tint;

// Leaves all but the brightest colours as they were painted. Those it rolls off towards white.
vec3 ToneMap(vec3 colour)
{
    const float kKnee = 0.8, kRoom = 1.0 - kKnee;
    float peak = max(colour.r, max(colour.g, colour.b));
    if (peak <= kKnee)
        return colour;
    float mapped = 1.0 - kRoom * kRoom / (peak + kRoom - kKnee);
    return mix(vec3(mapped), colour * (mapped / peak), 1.0 / (0.15 * (peak - mapped) + 1.0));
}

vec3 ToSrgb(vec3 c)
{
    return mix(c * 12.92, 1.055 * pow(c, vec3(1.0 / 2.4)) - 0.055, greaterThan(c, vec3(0.0031308)));
}

vec3 ToLinear(vec3 c)
{
    return mix(c / 12.92, pow((c + 0.055) / 1.055, vec3(2.4)), greaterThan(c, vec3(0.04045)));
}

vec3 LookUp(sampler3D table, vec3 colour)
{
    vec3 size = vec3(textureSize(table, 0));
    return textureLod(table, (colour.rbg * (size - 1.0) + 0.5) / size, 0.0).rgb;
}

void main()
{
    const float kMidGrey = 0.18;
    vec3 colour = clamp(Source().rgb, 0.0, 1e4);
#ifdef TONE_MAPPING
    colour = ToneMap(kMidGrey * pow(colour * _Exposure / kMidGrey + 1e-6, vec3(_Contrast)));
#endif

    vec3 shown = ToSrgb(min(colour, 1.0));
#ifdef TABLES
    shown += (LookUp(_Table0, shown) - shown) * _TableWeights.x + (LookUp(_Table1, shown) - shown) * _TableWeights.y;
#endif

    // Under half a step of noise: enough to break up the bands in fog and sky, too little to change a flat colour.
    float noise = fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715)))) - 0.5;
    shown = mix(shown + noise * (0.9 / 255.0), ToSrgb(_Tint.rgb), clamp(_Tint.a, 0.0, 1.0));
    oColour = vec4(ToLinear(max(shown, 0.0)), 1.0);
}
#endif
