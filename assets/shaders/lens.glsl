// The back buffer on its way to the window, distorted and blurred.

VARYING vec2 vUv;
#ifdef BLURRED
VARYING vec2 vStreak;
#endif

#ifdef VERTEX

uniform vec4 uDistortion;  // x: the intensity.
uniform vec4 uStreak;      // The camera's motion, in clip space.

void main() {
  const vec2 kShape = vec2(0.419, 0.908);  // The screen's, with its corners at a distance of 1.
  const float kStreakLength = 0.028;
  gl_Position = vec4(aPosition.xy, 0.0, 1.0);

  // Either way the picture only grows, so that no edge comes into view.
  float bend = uDistortion.x * (uDistortion.x > 0.0 ? 0.6 : 0.3);
  vec2 fromMiddle = aPosition.xy * kShape;
  vec2 source = aPosition.xy * (1.0 + bend * dot(fromMiddle, fromMiddle)) / (1.0 + max(bend, 0.0));
  vUv = source * 0.5 + 0.5;
#ifdef BLURRED
  vStreak = (source * uStreak.w - uStreak.xy * 0.5) * aUv.x * kStreakLength;
#endif
}

#else

void main() {
#ifdef BLURRED
  vec3 sum = texture(uTexture, vUv - vStreak * 0.375).rgb + texture(uTexture, vUv - vStreak * 0.125).rgb +
             texture(uTexture, vUv + vStreak * 0.125).rgb + texture(uTexture, vUv + vStreak * 0.375).rgb;
  oColor = vec4(sum * 0.25, 1.0);
#else
  oColor = vec4(texture(uTexture, vUv).rgb, 1.0);
#endif
}

#endif
