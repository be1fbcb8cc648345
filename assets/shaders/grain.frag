#version 300 es
// The brush's drag and the pigment that brush and paper leave, which stay put on the screen, for the finishing pass
// to read in one look instead of one for each sheet. The features that may be defined are listed in finish_pass.cpp.
precision highp float;

in vec2 vUv;
out vec4 oColor;

uniform sampler2D uBrushwork;
uniform vec4 uBrushworkLay;  // How often a sheet repeats across and down, and its size.
uniform float uBrushStrength;
uniform sampler2D uPaper;
uniform vec4 uPaperLay;
uniform sampler2D uSecondPaper;
uniform vec4 uSecondPaperLay;
uniform vec2 uPaperPowers;

vec3 Sheet(sampler2D sheet, vec4 lay) { return texelFetch(sheet, ivec2(fract(vUv * lay.xy) * lay.zw), 0).rgb - 0.5; }

void main() {
  // Each channel holds a value about 0.5; the brush's is kept apart from the paper's, which a blur leaves alone.
  vec3 stroke = vec3(0.0);
#ifdef BRUSH
  stroke = Sheet(uBrushwork, uBrushworkLay);
  stroke.z *= uBrushStrength * 0.2;
#endif
  float paper = 0.0;
#ifdef PAPER
  paper -= Sheet(uPaper, uPaperLay).g * uPaperPowers.x;
#endif
#ifdef SECOND_PAPER
  paper -= Sheet(uSecondPaper, uSecondPaperLay).g * uPaperPowers.y;
#endif
  oColor = vec4(stroke, paper) + 0.5;
}
