{
  "queue": 3900,
  "state": { "blend": "Additive", "cull": "Off", "depthTest": "Always" },
  "needsDepth": true,
  "values": { "_Color": "#ffffff", "_MainTex": null, "_Brightness": 1, "_SourceRadius": 0.1 }
}
---
#define OWN_VERTEX_STAGE
#include "Mesh"

#ifdef VERTEX
uniform float _SourceRadius;

// The share of a few points about the source that nothing solid hides.
float Unhidden(vec3 source)
{
    vec3 centre = (uWorldToEye * vec4(source, 1.0)).xyz;
    float seen = 0.0;
    for (int i = 0; i < 9; ++i) {
        vec4 clip = uProjection * vec4(centre + vec3(i % 3 - 1, i / 3 - 1, 0) * _SourceRadius * 0.5, 1.0);
        if (all(lessThan(abs(clip.xy), clip.ww)))
            seen += step(centre.z - _SourceRadius, SceneDepth(uViewport.xy + (clip.xy / clip.w * 0.5 + 0.5) * uViewport.zw));
    }
    return seen / 9.0;
}

void main()
{
    PassVertex(aPosition);
    vColour.a *= Unhidden(aObjectToWorld[3].xyz);
}
#else
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform float _Brightness;

void main()
{
    vec2 at = abs(vUv * 2.0 - 1.0);
    float radius = length(at);
    float core = 0.03 / (radius * radius + 0.008);
    float rays = 1.2 * exp(-at.y * 50.0) + 0.5 * exp(-at.x * 70.0);
    float halo = 0.06 * exp(-abs(radius - 0.55) * 18.0);
    vec4 colour = texture(_MainTex, vUv) * _Color * vColour;
    oColour = Fogged(vec4(colour.rgb * (core + rays + halo) * max(1.0 - radius, 0.0) * _Brightness, colour.a), vPosition);
}
#endif
