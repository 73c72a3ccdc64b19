// Sun, ambient light and lamps at the vertices; shadows at the pixels.

#ifndef CASCADES
#define CASCADES 0
#endif

VARYING vec3 vShaded;  // The colour in shadow.
VARYING vec3 vSunlit;  // What the sun adds to that.
VARYING float vAlphaOrSubmersion;
VARYING vec3 vSceneryShadow;
#if CASCADES > 0
VARYING vec3 vNearShadow;
#endif
#if CASCADES > 1
VARYING vec3 vFarShadow;
#endif
#ifdef TEXTURED
VARYING vec2 vUv;
VARYING vec3 vUntextured;  // Fog and emission.
#endif

#ifdef VERTEX

// Still scenery is drawn again under moving shadows, and must land on exactly the depths it had.
invariant gl_Position;

uniform vec4 _Color;
uniform vec4 _EmissionColor;

// What no lamp reaches is drawn without them: the loop makes every vertex dearer, lamps or none.
#ifndef WITHOUT_LAMPS
vec3 LampLight(vec3 world, vec3 normal) {
  vec3 light = vec3(0.0);
  for (int i = 0; i < int(uToSun.w); ++i) {
    vec3 toLamp = uLampPlaces[i].xyz - world;
    float distanceSquared = dot(toLamp, toLamp) + 1e-6;
    float reach = max(1.0 - distanceSquared * uLampPlaces[i].w, 0.0);
    light += uLampLights[i].rgb * reach * reach * max(dot(normal, toLamp) * inversesqrt(distanceSquared), 0.0);
  }
  return light;
}
#endif

// Looks a little off the surface, so that it does not shadow itself.
vec3 ShadowPlace(int map, vec3 world, vec3 normal) {
  return (uWorldToShadow[map] * vec4(world + (normal * 1.6 + uToSun.xyz) * uShadowTexels[map], 1.0)).xyz;
}

void main() {
  vec3 world = (uToWorld * vec4(aPosition, 1.0)).xyz;
  mat3 axes = mat3(uToWorld);
  vec3 scalesSquared = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
  vec3 normal = normalize(axes * (aNormal / max(scalesSquared, 1e-12)));
  gl_Position = uWorldToClip * vec4(world, 1.0);

  vec4 fog = FogAt(world);
  vec3 paint = aColor.rgb * _Color.rgb * fog.w;
  vec3 added = fog.rgb;
#ifdef _EMISSION
  added += _EmissionColor.rgb * fog.w;
#endif

  // Colours are mixed as they are displayed, so the sun's cosine is bent the way that a display would bend it.
  float facing = max(dot(normal, uToSun.xyz), 0.0);
  vSunlit = paint * uSunLight.rgb * facing * (1.5 - 0.5 * facing);
  vec3 ambient = mix(uGroundLight.rgb, uSkyLight.rgb, normal.y * 0.5 + 0.5);
#ifndef WITHOUT_LAMPS
  ambient += LampLight(world, normal);
#endif
  vShaded = paint * ambient;
#ifdef TEXTURED
  vUv = aUv;
  vUntextured = added;
#else
  vShaded += added;
#endif

#ifdef BLENDED
  vAlphaOrSubmersion = aColor.a * _Color.a;
#else
  vAlphaOrSubmersion = Submersion(world, fog);
#endif

  vSceneryShadow = ShadowPlace(0, world, normal);
#if CASCADES > 0
  vNearShadow = ShadowPlace(1, world, normal);
#endif
#if CASCADES > 1
  vFarShadow = ShadowPlace(2, world, normal);
#endif
}

#else

uniform sampler2DShadow uSceneryShadow;
uniform sampler2DShadow uNearShadow;
uniform sampler2DShadow uFarShadow;

// Four filtered reads hide the texels of a map that is seen from close by.
float SoftShadow(sampler2DShadow map, vec3 place) {
  vec3 aside = vec3(0.5, -0.5, 0.0) / float(textureSize(map, 0).x);
  return 0.25 * (texture(map, place + aside.xxz) + texture(map, place + aside.xyz) + texture(map, place + aside.yxz) +
                 texture(map, place + aside.yyz));
}

void main() {
  float sun = texture(uSceneryShadow, vSceneryShadow);
#if CASCADES > 0
  sun *= SoftShadow(uNearShadow, vNearShadow);
#endif
#if CASCADES > 1
  sun *= texture(uFarShadow, vFarShadow);
#endif

  vec4 color = vec4(vShaded + vSunlit * sun, 1.0);
#ifdef TEXTURED
  color *= texture(uTexture, vUv);
  color.rgb += vUntextured * color.a;
#endif

#ifdef BLENDED
  oColor = min(color, 1.0) * vAlphaOrSubmersion;
#else
  oColor = SeenThroughWater(color.rgb, vAlphaOrSubmersion);
#endif
}

#endif
