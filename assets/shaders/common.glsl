// Comes before every shader. A shader's file holds both stages; VERTEX is defined for the first.
//
// The picture is often drawn by a CPU, where each texture read and each interpolated value costs on every pixel and a
// branch saves nothing. So all that can be is worked out at the vertices, and options are macros.

precision highp float;
precision highp sampler2DShadow;
// At the default low precision a CPU reads each texel as a half float and converts it, which costs it more.
precision highp sampler2D;

layout(std140) uniform Frame {
  mat4 uWorldToClip;
  mat4 uWorldToShadow[3];  // The scenery's map, then the two cascades.
  vec4 uShadowTexels;      // The size of a texel of each, in metres.
  vec4 uCamera;            // w: game time, which wraps at 1000 s.
  vec4 uToSun;             // w: the number of lamps.
  vec4 uSunLight;
  vec4 uSkyLight;
  vec4 uGroundLight;
  vec4 uFogColor;
  vec4 uFogSlope;      // Added to the fog's colour when looking up, taken from it when looking down.
  vec4 uFogCurve;      // See Clarity.
  vec4 uWater;         // x: its height; y: 1 when there is water and the camera is above it.
  vec4 uWaterTint;
  vec4 uShoreMapping;  // From x and z to the shore map: scale, then offset.
  vec4 uLampPlaces[4];  // w: 1 / range squared.
  vec4 uLampLights[4];
};

#ifdef VERTEX

#define VARYING out
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;

uniform mat4 uToWorld;
uniform vec4 uFogResponse;  // x: 1 when fog acts on the material; y: 1 when it fades to nothing, not to fog.

// How much of a surface shows through the fog at a distance.
float Clarity(float distance) {
  float linear = clamp(uFogCurve.x * distance + uFogCurve.y, 0.0, 1.0);
  return mix(1.0, linear * exp(-distance * (uFogCurve.z + uFogCurve.w * distance)), uFogResponse.x);
}

// The fog between the camera and a point: the light that it adds, and in w the share that it lets through.
vec4 FogAt(vec3 world) {
  vec3 sight = world - uCamera.xyz;
  float distance = max(length(sight), 1e-4);
  float clarity = Clarity(distance);
  vec3 color = uFogColor.rgb + uFogSlope.rgb * (sight.y / distance);
  return vec4(color * (1.0 - clarity) * (1.0 - uFogResponse.y), clarity);
}

// How much water lies over a point, for a camera above it; negative in the air. Fog makes the water seem deeper.
float Submersion(vec3 world, vec4 fog) { return (uWater.x - world.y) * uWater.y / max(fog.w, 0.05); }

#else

#define VARYING in
out vec4 oColor;

uniform sampler2D uTexture;  // Multiplied by its alpha, unless it holds data.

// An opaque surface under water takes its tint, and tells it in the alpha channel how much to let through. Right at the
// waterline nothing shows, which leaves the foam white.
vec4 SeenThroughWater(vec3 color, float submersion) {
  const float kClearDepth = 7.0;
  float left = max(1.0 - submersion / kClearDepth, 0.0);
  vec3 tinted = (color * 0.75 + 0.25) * (uWaterTint.rgb * 0.75 + 0.42);
  return vec4(submersion > 0.0 ? tinted : color, min(submersion * 1.5, 0.7 * left * left));
}

#endif
