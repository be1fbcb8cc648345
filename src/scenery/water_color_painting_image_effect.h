#pragma once

#include "engine/render/effects.h"

namespace ondrevo {

/// Makes a camera's picture look painted: pigment gathers along edges, then settles into the grain of each paper.
class WaterColorPaintingImageEffect final : public ImageEffect {
 public:
  struct PaperData {
    TextureRef paperTex;
    float paperScale = 1;
    float paperPower = 1;

    void SetProps(Wash& wash) const { wash.papers.push_back({paperTex, paperScale, paperPower}); }
  };

  /// Rough, cold-pressed paper under an uneven wash.
  static TextureRef RoughPaper();

  /// Not applied: the wavering of lines is left to the oil paint.
  float wobbScale = 1;
  float wobbPower = 0.01F;
  float edgeSize = 1;
  float edgePower = 3;
  /// Only the first `Wash::kMostPapers` show.
  std::vector<PaperData> paperDataset{{RoughPaper()}};

  void RenderImage(Wash& wash) override;
};

}  // namespace ondrevo
