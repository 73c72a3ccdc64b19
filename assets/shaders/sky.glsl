// A dome at the far plane: blue overhead, bright around the sun, and lost in the fog toward the horizon.

VARYING vec3 vColor;

#ifdef VERTEX

uniform vec4 _Color;

void main() {
  const float kFogHeight = 70.0;  // A line of sight leaves the fog this far above the camera.
  vec3 sight = normalize(aPosition);
  gl_Position = (uWorldToClip * vec4(sight, 0.0)).xyww * vec4(1.0, 1.0, 0.999999, 1.0);

  float towardSun = max(dot(sight, uToSun.xyz), 0.0);
  vec3 sky = mix(uFogColor.rgb, _Color.rgb, sqrt(max(sight.y, 0.0))) + uSunLight.rgb * pow(towardSun, 12.0);
  vec4 fog = FogAt(uCamera.xyz + sight * kFogHeight / max(sight.y, 0.01));
  vColor = sky * fog.w + fog.rgb;
}

#else

void main() { oColor = vec4(vColor, 1.0); }

#endif
