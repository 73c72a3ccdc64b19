// Colour and texture as they are, in the fog: particles, lines and markers.

VARYING vec4 vColor;
#ifndef BLENDED
VARYING float vSubmersion;
#endif
#ifdef TEXTURED
VARYING vec2 vUv;
VARYING vec3 vFog;
#endif

#ifdef VERTEX

uniform vec4 _Color;

void main() {
  vec3 world = (uToWorld * vec4(aPosition, 1.0)).xyz;
  gl_Position = uWorldToClip * vec4(world, 1.0);

  vec4 fog = FogAt(world);
  vColor = aColor * _Color;
  vColor.rgb *= fog.w;
#ifdef TEXTURED
  vUv = aUv;
  vFog = fog.rgb;
#else
  vColor.rgb += fog.rgb;
#endif
#ifndef BLENDED
  vSubmersion = Submersion(world, fog);
#endif
}

#else

void main() {
  vec4 color = vec4(vColor.rgb, 1.0);
#ifdef TEXTURED
  color *= texture(uTexture, vUv);
  color.rgb += vFog * color.a;
#endif

#ifdef BLENDED
  oColor = color * vColor.a;
#else
  oColor = SeenThroughWater(color.rgb, vSubmersion);
#endif
}

#endif
