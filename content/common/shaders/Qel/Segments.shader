{
  "values": { "_Color": { "colour": [1.5, 0.95, 0.35] }, "_Segments": 0 }
}
---
// One figure of a seven-segment display, on a quad.
#include "Mesh"

#ifdef FRAGMENT
uniform vec4 _Color;
uniform float _Segments;  // A bit for each that is lit: clockwise from the top, and then the middle.

const vec2 kCentres[7] = vec2[](vec2(0, 2), vec2(1, 1), vec2(1, -1), vec2(0, -2), vec2(-1, -1), vec2(-1, 1), vec2(0));

void main()
{
    vec2 place = (vUv - 0.5) * vec2(3.4, 5.4);
    float blur = fwidth(place.x);
    float light = 0.004;
    for (int i = 0; i < 7; ++i) {
        vec2 offset = abs(place - kCentres[i]);
        offset = kCentres[i].x == 0.0 ? offset : offset.yx;
        float outside = max(offset.y - 0.22, offset.x + offset.y - 0.92);
        light += smoothstep(-blur, blur, -outside) * ((int(_Segments) >> i & 1) == 1 ? 1.0 : 0.008);
    }
    oColour = Fogged(vec4(_Color.rgb * light, 1.0), vPosition);
}
#endif
