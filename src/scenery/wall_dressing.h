#pragma once

#include <string>
#include <vector>

#include "core/story_interfaces.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace ondrevo {

class QVFloorCellControl;
class Renderer;

/// Gives a building its look in one of the two times: either a colour picked by chance, through the time-shift
/// shading, or one of a pair of materials.
class QVSetTexture final : public Component {
 public:
  bool isInPast = false;
  bool timeShiftAsset = false;
  /// Carries the renderer that takes the time-shift shading.
  Object* buildingObject = nullptr;
  /// The wall colours to choose from.
  std::vector<Color> colors;
  float gradientPower = 0;

  /// Takes the look to that of this copy's time.
  void UpdateTexture(float duration);
  void UpdateTextureEra(float value);
  void UpdatePresentColor();
  void UpdateGradientPower(float level);
  /// A negative factor darkens the colour by that share.
  static Color AdjustThisColor(Color color, float correctionFactor);

  void SetRandomMaterial();
  void LoadMaterials();
  void SetObjectMaterial();

 private:
  void Created() override;
  void Started() override;

  int _materialNumber = 1;
  std::string _materialLetter = "A";
  Material _materialModern;
  Material _materialOld;
  Renderer* _rend = nullptr;
};

/// The wall material of a name such as "Materials/Modern/Vesk_90_Mat_01_A". An unknown name is logged, and is plain.
Material LoadWallMaterial(const std::string& path);

/// Gives a cell's wall, and the reveals of its windows, the texture that its floor lists for that cell.
class QVWallMaterialManager final : public Component {
 public:
  Link<QVFloorCellControl> floorCellControl;
  std::vector<Object*> windows;
  int cellIndexOnFloor = 0;
  bool isInPast = false;

 private:
  void Started() override;
};

/// Pastes a picture on a poster.
class QVSetPosterImage final : public Component {
 public:
  Link<Renderer> posterRenderer;
  TextureRef posterTexture;

 private:
  void Started() override;
};

/// On the billboard's renderer: each tap shows its next picture.
class QVKTWBillboardTapped final : public Component, public TapHandler {
 public:
  std::vector<TextureRef> textures;

  void Tapped() override;
  void UpdateMaterial();

 private:
  void Started() override;

  size_t _materialCount = 0;
};

}  // namespace ondrevo
