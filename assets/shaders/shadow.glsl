// Depth alone, as the sun sees it.

#ifdef VERTEX

uniform mat4 uToClip;

void main() { gl_Position = uToClip * vec4(aPosition, 1.0); }

#else

void main() {}

#endif
