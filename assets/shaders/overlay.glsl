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

uniform vec4 uEdges;  // The field's value at the rim of the fill and of the outline, then the softness of each.
uniform vec4 uOutlineColor;

void main() {
  vec4 color = vColor;
#if defined(DISTANCE_FIELD)
  float field = texture(uTexture, vUv).r;
  float perPixel = length(vec2(dFdx(field), dFdy(field)));
  vec2 cover = clamp((field - uEdges.xy) / (perPixel + uEdges.zw + 1e-4) + 0.5, 0.0, 1.0);
  color = mix(vec4(uOutlineColor.rgb, 1.0) * (uOutlineColor.a * vColor.a * cover.y), color, cover.x);
#elif defined(TEXTURED)
  color *= texture(uTexture, vUv);
#endif
  oColor = color;
}

#endif
