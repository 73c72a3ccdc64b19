// The interface: plain colour, a picture, or glyphs from a distance field.

VARYING vec4 vColor;
VARYING vec2 vUv;

#ifdef VERTEX

void main() {
  gl_Position = vec4(aPosition.xy, 0.0, 1.0);
  // Premultiplied here: the software rasteriser's shortcut for plain rectangles drops it from a fragment shader.
  vColor = vec4(aColor.rgb * aColor.a, aColor.a);
  vUv = aUv;
}

#else

uniform vec4 uEdge;  // x: the field's value at the rim.

void main() {
  vec4 color = vColor;
#if defined(DISTANCE_FIELD)
  float field = texture(uTexture, vUv).r;
  float perPixel = length(vec2(dFdx(field), dFdy(field)));
  color *= clamp((field - uEdge.x) / (perPixel + 1e-4) + 0.5, 0.0, 1.0);
#elif defined(TEXTURED)
  color *= texture(uTexture, vUv);
#endif
  oColor = color;
}

#endif
