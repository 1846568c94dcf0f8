// A texture times a colour times the vertices' colours. NO_FOG keeps it clear at any distance.
// With a camera's depth texture it fades out over the last _SoftDistance metres before a solid surface.

#include "Mesh"

#ifdef FRAGMENT
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTexTiling;
uniform float _Cutoff;
uniform float _SoftDistance;

void main()
{
    oColour = texture(_MainTex, Tiled(vUv, _MainTexTiling)) * _Color * vColour;
#ifdef _ALPHATEST_ON
    if (oColour.a < _Cutoff)
        discard;
#endif
    if (_SoftDistance > 0.0)
        oColour.a *= clamp((SceneDepth(gl_FragCoord.xy) - DepthOf(vPosition)) / _SoftDistance, 0.0, 1.0);
#ifndef NO_FOG
    oColour = Fogged(oColour, vPosition);
#endif
}
#endif
