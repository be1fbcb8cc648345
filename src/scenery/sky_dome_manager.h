#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace ondrevo {

class Renderer;

/// Sits on the sky dome. It takes sky, clouds and stars from one time of day to the next, and keeps the clouds turning.
class QVSkyDomeManager final : public Component {
 public:
  /// The first cloud of each layer.
  static constexpr size_t kLayerStarts[] = {0, 15, 32};

  /// Degrees a second.
  float rotateSpeed1 = 1.5F;
  float rotateSpeed2 = 1;
  float rotateSpeed3 = 0.5F;
  Color materialDayTop{1};
  Color materialDayBottom{1};
  Color materialAfternoonTop{1};
  Color materialAfternoonBottom{1};
  Color materialNightTop{1};
  Color materialNightBottom{1};
  /// Each with a renderer, and each a child of its layer.
  std::vector<Object*> clouds;
  /// By day they grow until they lie beyond the dome.
  Link<Object> stars;
  Link<Object> cloudParent1;
  Link<Object> cloudParent2;
  Link<Object> cloudParent3;

  // Each starts from the colours of the time of day before it, whatever the sky shows. No duration means at once.
  void SetToDay(float duration);
  void SetToAfternoon(float duration);
  void SetToNight(float duration);

  void UpdateSkyBoxTopColor(Color color);
  void UpdateSkyBoxBottomColor(Color color);
  Color TopColor() const { return _top; }
  Color BottomColor() const { return _bottom; }

 private:
  void Created() override;
  void Update() override;
  void Blend(Color fromTop, Color toTop, Color fromBottom, Color toBottom, float duration);
  void RaiseClouds(float duration);
  void MoveCloudsAndStars(float height, float alpha, float starScale, float duration);

  Renderer* _rend = nullptr;
  Color _top{0};
  Color _bottom{0};
  int _interval = 2;
};

}  // namespace ondrevo
