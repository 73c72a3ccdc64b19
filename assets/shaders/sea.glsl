// The sea: a flat sheet on which three drifting layers of the wave tile paint swell, ripples, glints and foam.

VARYING vec2 vPlace;  // x and z in the world.
VARYING vec4 vAir;    // The light that fog and the mirrored sky add, and the share of the water's own that is left.
VARYING float vGlitter;  // How near the line of sight is to the sun's reflection.
VARYING vec3 vShadow;

#ifdef VERTEX

void main() {
  vec3 world = (uToWorld * vec4(aPosition, 1.0)).xyz;
  gl_Position = uWorldToClip * vec4(world, 1.0);
  vPlace = world.xz;
  vShadow = (uWorldToShadow[0] * vec4(world, 1.0)).xyz;

  vec3 sight = normalize(world - uCamera.xyz);
  vec4 fog = FogAt(world);
  float mirrored = 0.55 * pow(1.0 - abs(sight.y), 4.0);
  vAir = vec4(fog.rgb + uFogColor.rgb * mirrored * fog.w, fog.w * (1.0 - mirrored));
  vGlitter = smoothstep(0.3, 1.0, dot(vec3(sight.x, abs(sight.y), sight.z), uToSun.xyz));
}

#else

uniform vec4 _Color;
uniform vec4 _ShallowColor;
uniform vec4 _DeepColor;
uniform vec4 _FoamColor;  // a: how far the surf reaches, as a share of the most.
uniform sampler2D uShore;  // How far the rocks are. r: as a share of 6 m; g: the root of its share of 32 m.
uniform sampler2DShadow uSceneryShadow;

float Ramp(float from, float to, float value) { return clamp((value - from) / (to - from), 0.0, 1.0); }

// One layer of the wave tile, with each channel about zero.
vec4 Layer(vec2 uv, vec2 drift) { return texture(uTexture, uv + uCamera.w * drift) - 0.5; }

vec3 BodyColor(float depth, float tilt) {
  vec3 color = mix(_ShallowColor.rgb, _Color.rgb, Ramp(0.12, 0.42, depth));
  color = mix(color, _DeepColor.rgb, Ramp(0.36, 1.02, depth));
  // Steps rather than a slope give the wavelets edges, like the facets of the rock.
  float crest = Ramp(0.07, 0.09, tilt) * 0.11 + Ramp(0.26, 0.28, tilt) * 0.17;
  return mix(color * (1.0 + tilt * 0.2 - Ramp(-0.2, -0.22, tilt) * 0.04), _ShallowColor.rgb, crest);
}

// A solid collar on the rock, and bands of lace that roll in toward it.
float Foam(float shore, float lace, float phase) {
  float surge = abs(fract(shore * 0.36 + uCamera.w * 0.25 + phase) - 0.5) * 2.0;
  float thickness = Ramp(6.0, 0.0, shore) * (0.1 + 0.75 * surge * surge) + Ramp(1.7, 0.3, shore) - 0.1;
  return Ramp(0.0, 0.12, thickness - lace) * 0.76 + Ramp(-0.3, 0.5, thickness - lace) * 0.24 * Ramp(6.0, 2.0, shore);
}

#ifdef FROM_BELOW

// A bright, rippling ceiling, and shafts of light that fan out from overhead.
void main() {
  vec4 waves = Layer(vPlace / 23.0, vec2(0.017, -0.021));
  vec4 chop = Layer(vPlace / 11.0 + waves.gr * 0.05, vec2(-0.014, 0.012));
  float tilt = waves.r * 0.6 + chop.r * 0.6 + chop.a * 0.25;
  float gleam = Ramp(0.03, 0.07, tilt) * 0.2 + Ramp(0.22, 0.27, tilt) * 0.35 + Ramp(-0.2, -0.5, chop.b) * 0.4;
  vec3 color = mix(mix(_Color.rgb, _ShallowColor.rgb, 0.7 + tilt), _FoamColor.rgb, gleam);

  vec2 away = vPlace - uCamera.xz;
  float distance = length(away) + 1e-3;
  float depth = uWater.x - uCamera.y;
  float shaft = Ramp(-0.05, 0.4, Layer(away / distance * 0.3, vec2(0.008, 0.0)).a);
  shaft *= depth / (depth + distance) * Ramp(0.0, depth, distance);
  oColor = vec4(color * vAir.w + vAir.rgb + uSunLight.rgb * shaft * 0.55, 1.0);
}

#else

void main() {
  vec4 swell = Layer(vPlace / 131.0, vec2(0.003, -0.006));
  vec4 waves = Layer(mat2(0.94, 0.34, -0.34, 0.94) * vPlace / 41.0, vec2(0.011, -0.013));
  vec4 chop = Layer(vPlace / 17.0 + waves.gr * 0.035, vec2(-0.009, 0.008));
  vec2 shore = texture(uShore, vPlace * uShoreMapping.xy + uShoreMapping.zw).rg;
  float sun = texture(uSceneryShadow, vShadow);

  float depth = shore.g * (1.0 + swell.g * 0.3) + waves.g * 0.05;
  float tilt = swell.r * 0.35 + waves.r * 0.55 + chop.r * 0.5 + chop.a * 0.14;
  vec3 color = BodyColor(depth, tilt);

  float lace = max(chop.b + 0.5 + waves.a * 0.3, 0.0);
  color += Ramp(0.25, 0.0, lace) * Ramp(0.6, 0.25, depth) * 0.11 * sun;
  float fromRock = shore.r * 6.0 + waves.g * shore.r * (1.0 - shore.r) * 5.0;
  float foam = Foam(fromRock / _FoamColor.a, lace, swell.g * 0.9);
  color = mix(color, _FoamColor.rgb, foam);

  vec3 light = uSkyLight.rgb * vec3(1.1, 1.17, 1.1) + uSunLight.rgb * vec3(0.58, 0.45, 0.35) * max(sun, foam * 0.45);
  float glint = Ramp(0.0, 0.05, tilt * 0.5 + chop.a * 0.6 + waves.a * 0.4 - mix(0.62, 0.36, vGlitter));
  color = color * light + uSunLight.rgb * vec3(2.0, 1.5, 1.2) * glint * sun;
  oColor = vec4(min(color, 1.0) * vAir.w + vAir.rgb, 1.0);
}

#endif
#endif
