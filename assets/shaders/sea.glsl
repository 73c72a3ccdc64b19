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
uniform vec4 _FoamColor;
uniform sampler2D uShore;
uniform sampler2DShadow uSceneryShadow;

float Ramp(float from, float to, float value) { return clamp((value - from) / (to - from), 0.0, 1.0); }

void main() {
  float time = uCamera.w;
  vec4 swell = texture(uTexture, vPlace / 131.0 + time * vec2(0.003, -0.006)) - 0.5;
  vec4 waves = texture(uTexture, mat2(0.94, 0.34, -0.34, 0.94) * vPlace / 37.0 + time * vec2(0.011, -0.013) + swell.gr * 0.03) - 0.5;
  vec4 chop = texture(uTexture, vPlace / 19.0 + time * vec2(-0.009, 0.008) + waves.gr * 0.05) - 0.5;
  float shoreRoot = texture(uShore, vPlace * uShoreMapping.xy + uShoreMapping.zw).r;
  float shore = shoreRoot * shoreRoot * 32.0;
  float sun = texture(uSceneryShadow, vShadow);

  float depth = shoreRoot + swell.g * 0.22 * shoreRoot + waves.g * 0.05;
  vec3 color = mix(_ShallowColor.rgb, _Color.rgb, Ramp(0.15, 0.5, depth));
  color = mix(color, _DeepColor.rgb, Ramp(0.42, 1.05, depth));

  float tilt = swell.r * 0.45 + waves.r * 0.6 + chop.r * 0.4;
  color *= 1.0 + tilt * 0.22;
  color = mix(color, _ShallowColor.rgb, Ramp(0.12, 0.15, tilt) * 0.1 + Ramp(0.3, 0.33, tilt) * 0.12);

  float net = chop.b + 0.5;
  color += Ramp(0.2, 0.0, net) * Ramp(0.65, 0.2, depth) * 0.13 * sun;

  float surge = abs(fract(shore * 0.22 + time * 0.2 + swell.g * 1.3) - 0.5) * 2.0;
  float froth = Ramp(5.5, 0.0, shore + waves.g * 3.0);
  float foam = Ramp(0.0, 0.06, froth * froth * (0.25 + 0.75 * surge * surge) + Ramp(1.1, 0.2, shore) - net - 0.03);
  color = mix(color, _FoamColor.rgb, foam * 0.95);

  vec3 light = uSkyLight.rgb * vec3(1.12, 1.15, 1.1) + uSunLight.rgb * vec3(0.62, 0.55, 0.45) * (0.2 + 0.8 * sun);
  float glint = Ramp(0.0, 0.05, tilt * 0.6 + chop.a * 0.6 + waves.a * 0.4 - mix(0.72, 0.4, vGlitter));
  color = color * light + uSunLight.rgb * glint * sun * 1.7;
  oColor = vec4(min(color, 1.0) * vAir.w + vAir.rgb, 1.0);
}

#endif
