{
  "values": { "_Color": "#ffffff", "_VideoScale": [1, 1, 0, 0] },
  "samplers": { "_VideoRGB": { "unset": "#000000", "clamps": true }, "_VideoLuma": { "linear": true, "clamps": true }, "_VideoChroma": { "linear": true, "clamps": true } }
}
---
// A screen that shows a video, lit by nothing but itself. _VideoScale scales and then shifts the picture.
// VIDEO_CHROMA_LUMA reads it as brightness and colour difference in two textures instead of one of colours.
#include "Mesh"

#ifdef FRAGMENT
uniform vec4 _Color;
uniform sampler2D _VideoRGB;
uniform sampler2D _VideoLuma;
uniform sampler2D _VideoChroma;
uniform vec4 _VideoScale;

vec3 ToLinear(vec3 c)
{
    return mix(c / 12.92, pow((c + 0.055) / 1.055, vec3(2.4)), greaterThan(c, vec3(0.04045)));
}

void main()
{
    vec2 uv = vUv * _VideoScale.xy + _VideoScale.zw;
#ifdef VIDEO_CHROMA_LUMA
    // Full-range BT.601.
    float y = texture(_VideoLuma, uv).r;
    vec2 c = texture(_VideoChroma, uv).rg - 0.5;
    vec3 picture = ToLinear(clamp(vec3(y + 1.402 * c.y, y - 0.344 * c.x - 0.714 * c.y, y + 1.772 * c.x), 0.0, 1.0));
#else
    vec3 picture = texture(_VideoRGB, uv).rgb;
#endif
    oColour = vec4(picture, 1.0) * _Color;
    oColour = Fogged(oColour, vPosition);
}
#endif
