// The still scenery's copy put back into the picture, pixels and depths, texel for pixel.

#ifdef VERTEX

void main() { gl_Position = vec4(aPosition.xy, 0.0, 1.0); }

#else

uniform sampler2D uDepths;

void main() {
  ivec2 texel = ivec2(gl_FragCoord.xy);
  oColor = texelFetch(uTexture, texel, 0);
  gl_FragDepth = texelFetch(uDepths, texel, 0).r;
}

#endif
