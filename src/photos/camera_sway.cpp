/*
 * Makes a photograph sway by moving its texture coordinates, as if the camera that sees it were
 * turning. `Update` drifts the turn and `Reframe` maps the coordinates through it, while the
 * camera's object is left alone. The print shows a changed copy of its mesh, and the untouched one
 * is kept to start from and to put back.
 */
#include "photos/camera_sway.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/collider.h"
#include "engine/time/clock.h"
#include "engine/time/random.h"

namespace ondrevo {

void QVCameraSway::SetCollisions(bool on) {
  if (rigidBodyForCameraCulling) rigidBodyForCameraCulling->detectCollisions = on;
}

void QVCameraSway::Update() {
  constexpr int kFramesEachWay = 121;
  constexpr float kYawNoiseOffset = 100;
  if (!shouldSway) return;
  const float place = clock::Delta() * mSwaySpeed;
  const Vec2 noise(random::Perlin(0, place), random::Perlin(0, place + kYawNoiseOffset));
  _turn += (noise - 0.5F) * mBaseSwayAmount;
  Reframe();
  // The drift changes sign after every 121 swaying updates, counted in frames and not in seconds.
  if (++_counter < kFramesEachWay) return;
  _counter = 0;
  mBaseSwayAmount = -mBaseSwayAmount;
}

void QVCameraSway::ShowOn(Renderer* print) {
  // Putting the old mesh back comes first, so that showing the same print again picks up its
  // original and not a reframed copy.
  if (_print) _print->mesh = _photograph;
  _print = print;
  _photograph = print ? print->mesh : nullptr;
  Reframe();
}

void QVCameraSway::Reframe() {
  if (!_print || !_photograph) return;
  const Mat4 mapping = PhotographToLiveView();
  // Starts from the kept mesh each time; mapping the last result again would add the turns up.
  Mesh framed = *_photograph;
  for (Vertex& vertex : framed.vertices) vertex.uv = Apply(mapping, vertex.uv);
  _print->mesh = Share(std::move(framed));
}

Quat QVCameraSway::TurnedRotation() const { return GetObject().LocalRotation() * FromEuler(Vec3(_turn, 0)); }

Vec2 QVCameraSway::InLiveView(Vec2 point) const { return Apply(PhotographToLiveView(), point); }

Mat4 QVCameraSway::PhotographToLiveView() const {
  const Object& eye = GetObject();
  const Camera* camera = eye.Get<Camera>();
  // With a matrix of zeros w comes out as 0, and `Apply` then returns the point unchanged.
  if (!camera) return Mat4(0);
  // A point of the photograph, out along the turned camera's ray through it, as the steady one sees it into its target.
  const Quat turned = eye.Rotation() * FromEuler(Vec3(_turn, 0));
  // Half the view's width and height at distance 1: a 90 degree field at aspect 1.5 gives (1.5,
  // 1).
  const Vec2 reach = Vec2(camera->Aspect(), 1) * std::tan(glm::radians(camera->fieldOfView) / 2);
  const Mat4 steady = camera->Projection(camera->Aspect(), camera->targetRim) * camera->View();
  return steady * Compose(eye.Position(), turned, Vec3(reach, 1));
}

Vec2 QVCameraSway::Apply(const Mat4& mapping, Vec2 point) {
  // From 0 to 1 with y down, to -1 to 1 with y up: (0, 0) becomes (-1, 1).
  const Vec4 seen = mapping * Vec4(point.x * 2 - 1, 1 - point.y * 2, 1, 1);
  if (seen.w == 0) return point;
  const Vec2 fromMiddle = Vec2(seen) / seen.w;
  return (Vec2(fromMiddle.x, -fromMiddle.y) + 1.0F) * 0.5F;
}

}  // namespace ondrevo
