#include "engine/render/graphics.h"

#include <GLES3/gl3.h>
#include <array>
#include <cmath>
#include <list>
#include <utility>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/gl/finish_pass.h"
#include "engine/render/gl/outline_pass.h"
#include "engine/render/gl/overlay_pass.h"
#include "engine/render/gl/shadow_map.h"
#include "engine/render/light.h"
#include "engine/render/still_solids.h"
#include "engine/scene/scene.h"

namespace ondrevo {
namespace {

/// Nothing that a draw leaves untold changes it: the shadows that fall on a kept solid are shaded again instead.
std::uint64_t NoSalt(const Draw&) { return 0; }

template <class T, class Test>
T* LastEnabled(Test test) {
  T* last = nullptr;
  for (T* component : Scene::Get().All<T>()) {
    if (component->IsActiveAndEnabled() && test(*component)) last = component;
  }
  return last;
}

void Clear(const gl::Destination& destination, Color color) {
  destination.Bind();
  glDepthMask(GL_TRUE);
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

/// A software rasteriser takes some megabytes for each frame and frees them again. If they went back to the system
/// every time, faulting them in would cost more than all of the frame's vertices.
void KeepFreedMemory() {
#ifdef __GLIBC__
  constexpr int kMegabyte = 1 << 20;
  mallopt(M_TRIM_THRESHOLD, 64 * kMegabyte);
  mallopt(M_MMAP_THRESHOLD, 16 * kMegabyte);
#endif
}

constexpr Color kBlack{0, 0, 0, 1};

}  // namespace

/// All that lives in the graphics driver, and the order in which a picture is made.
class Graphics::Pipeline {
 public:
  Pipeline(DrawCounts& counts, const bool& keepsStill)
      : _counts(counts), _keepsStill(keepsStill), _surfaces(uploads, counts) {
    glDisable(GL_DITHER);
    KeepFreedMemory();
  }

  ~Pipeline() {
    if (_sent) glDeleteSync(_sent);
  }
  Pipeline(const Pipeline&) = delete;
  Pipeline& operator=(const Pipeline&) = delete;

  /// All of a frame that does not draw into the screen: the light's view, redrawn where its casters moved, the
  /// interface, the cameras that draw into textures, and the screen camera's picture before it is finished. Without
  /// a graphics card this is sent while the rasterisers finish the frame before, so that sending the solids does
  /// not keep them waiting at the start of this one; finishing reads the picture, and waits until it is drawn.
  void Prepare() {
    _counts = {};
    PrepareLight();
    _overlay.clear();
    for (OverlaySource* source : Scene::Get().All<OverlaySource>()) {
      if (source->IsActiveAndEnabled()) source->AddQuads(_overlay);
    }
    const Camera* screenCamera = LastEnabled<Camera>([](const Camera& candidate) { return !candidate.target; });
    FindShownTextures(screenCamera);
    ++_frames;
    for (const Camera* camera : Scene::Get().All<Camera>()) {
      if (camera->target && camera->IsActiveAndEnabled() && DueForRedraw(*camera->target)) {
        const gl::Destination target = uploads.DestinationOf(camera->target);
        DrawView(*camera, target, float(target.size.x) / float(target.size.y), camera->targetRim);
      }
    }
    _shownBefore.swap(_shown);
    if (screenCamera) {
      const Screen& screen = Screen::Get();
      const gl::Size size = glm::max(glm::round(screen.Size() * glm::min(screen.bufferScale, 1.0F)), 1.0F);
      const bool whole = size == gl::Size(glm::round(screen.Size()));
      StartView(*screenCamera, size, whole ? float(size.x) / float(size.y) : screen.Size().x / screen.Size().y);
    }
    _screenList.Clear();
    _screenGathered = nullptr;
    _prepared = true;
  }

  /// Finishes the screen camera's picture into the destination, then draws the interface over it.
  void DrawFrame(const gl::Destination& destination) {
    if (!_prepared) Prepare();
    _prepared = false;
    if (!_rawView.camera) {
      Clear(destination, kBlack);
    } else if (_rawView.room->size == destination.size) {
      EndView(destination);
    } else {
      EndView(_unscaled.Resize(_rawView.room->size));
      _finish.Copy(_unscaled, destination);
    }
    _overlayPass.Run(_overlay, Screen::Get().Size(), destination);
    uploads.FreeUnused();
  }

  /// Hands the rasterisers all that has been sent, and marks where it ends.
  void Sent() {
    if (_sent) glDeleteSync(_sent);
    _sent = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
  }

  /// Returns once what was sent before `Sent` has been drawn, though more may have been sent since.
  void WaitForSent() {
    if (!_sent) return;
    constexpr GLuint64 kSecond = 1'000'000'000;
    GLenum waited = GL_TIMEOUT_EXPIRED;
    while (waited == GL_TIMEOUT_EXPIRED) waited = glClientWaitSync(_sent, GL_SYNC_FLUSH_COMMANDS_BIT, kSecond);
    if (waited == GL_WAIT_FAILED) glFinish();
    glDeleteSync(std::exchange(_sent, nullptr));
  }

  bool InSoftware() const { return _surfaces.InSoftware(); }

  Image Capture(const Camera& camera, gl::Size size) {
    uploads.FreeUnused();
    PrepareLight();
    return ReadBack(size, [&](const gl::Destination& destination) { DrawView(camera, destination); });
  }

  Image ReadBack(gl::Size size, const std::function<void(const gl::Destination&)>& draw) {
    gl::Destination destination = _readBack.Resize(size);
    destination.rowsFromTop = true;
    draw(destination);
    return _readBack.Read();
  }

  gl::Uploads uploads;

 private:
  struct FinishedFrom {
    std::uint64_t keptGeneration = 0;
    std::uint64_t outlook = 0;
    bool rowsFromTop = false;
    bool operator==(const FinishedFrom&) const = default;
  };

  /// The surfaces for pictures of one size.
  struct Workspace {
    gl::Size size{0};
    /// One for this picture, and one for the next, given its copy of the kept solids while this one is still being
    /// drawn. Without a graphics card a copy into the picture that the frame before drew into waits until all that
    /// has been sent since is drawn, so the next is a third, last drawn into two frames before.
    std::array<gl::Surface, 3> raws{gl::Surface(gl::Surface::Kind::WithDepth),
                                    gl::Surface(gl::Surface::Kind::WithDepth),
                                    gl::Surface(gl::Surface::Kind::WithDepth)};
    size_t rawNow = 0;
    /// The generation of the kept solids that the next raw picture holds a copy of, or 0.
    std::uint64_t nextHolds = 0;
    gl::Surface& Raw() { return raws[rawNow]; }
    gl::Surface& NextRaw() { return raws[(rawNow + 1) % raws.size()]; }
    /// The solids that stand still, and whether any of them glows.
    gl::Surface still{gl::Surface::Kind::WithDepth};
    gl::KeptShades shades;
    StillSolids stillSolids;
    bool stillGlows = false;
    /// The shadow map's revision when this picture was last drawn, and the frame in which it was.
    std::uint64_t shadowsSeen = 0;
    std::uint64_t decidedAt = 0;
    /// Where what was drawn over the kept solids has come, gone or changed, in parts of the picture from 0 to 1.
    DrawnOver drawnOver;
    std::vector<Bounds> moved;
    /// The finished picture, and what it was finished from besides what was drawn over the kept solids.
    gl::Surface finished;
    FinishedFrom finishedFrom;
    /// Whether most of the last picture changed.
    bool mostlyChanged = false;

    gl::FinishSurfaces finish;
    gl::OutlinePass outlines;
  };
  static constexpr size_t kMostWorkspaces = 4;

  Workspace& WorkspaceFor(gl::Size size) {
    auto found = std::ranges::find(_workspaces, size, &Workspace::size);
    if (found == _workspaces.end()) {
      if (_workspaces.size() < kMostWorkspaces) _workspaces.emplace_back();
      found = std::prev(_workspaces.end());
      found->size = size;
      found->Raw().Resize(size);
      found->nextHolds = 0;
    }
    _workspaces.splice(_workspaces.begin(), _workspaces, found);
    return *found;
  }

  void PrepareLight() {
    const auto* air = LastEnabled<Lighting>([](const Lighting&) { return true; });
    _light = {.air = air ? air : &_plainAir};
    if (const auto* key = LastEnabled<Light>([](const Light& light) { return light.kind == Light::Kind::Key; })) {
      _light.towardsKey = -key->GetObject().Forward();
      _light.keyColor = gl::Linear(key->color) * key->intensity;
    }
    _counts.shadowsRedrawn = _shadows.Update(Scene::Get(), _surfaces, _light, _keepsStill);
  }

  /// All that every draw of the view depends on.
  std::uint64_t SettingOf(const Camera& camera, const Viewpoint& viewpoint, gl::Size size) const {
    Fingerprint print;
    print.Add(&camera).Add(camera.background).Add(size).Add(viewpoint.eye).Add(viewpoint.rotation);
    print.Add(viewpoint.viewProjection).Add(viewpoint.layers).Add(viewpoint.layersOnTop);
    print.Add(_light.towardsKey).Add(_light.keyColor).Add(_light.shadowTexture).Add(_light.worldToShadow);
    print.Add(_light.shadowPixel);
    const Lighting& air = *_light.air;
    print.Add(&air).Add(air.skyAmbient).Add(air.groundAmbient).Add(air.hazeColor).Add(air.hazeStart).Add(air.hazeEnd);
    print.Add(air.shadowBounds.min).Add(air.shadowBounds.max).Add(air.drain).Add(air.drainTint);
    return print.Value();
  }

  /// A camera that draws into a texture costs as much as the screen's; while nothing on the screen shows its
  /// picture, it is not drawn, and its texture keeps the last one.
  void FindShownTextures(const Camera* screenCamera) {
    _shown.clear();
    for (const OverlayQuad& quad : _overlay) _shown.push_back(quad.texture.get());
    if (!screenCamera) return;
    _screenViewpoint = ViewpointOf(*screenCamera, Screen::Get().Size().x / Screen::Get().Size().y);
    _screenList.GatherVisible(Scene::Get(), _screenViewpoint);
    _screenGathered = screenCamera;
    for (const Draw& draw : _screenList.All()) _shown.push_back(draw.material->GetTexture().get());
  }

  /// Without a graphics card, a picture within the picture is redrawn every other frame: it is small, and what it
  /// shows moves slowly. It is drawn at once when it comes into sight.
  bool DueForRedraw(const Texture& target) const {
    if (std::ranges::count(_shown, &target) == 0) return false;
    return !_surfaces.InSoftware() || _frames % 2 == 0 || std::ranges::count(_shownBefore, &target) == 0;
  }

  static Viewpoint ViewpointOf(const Camera& camera, float aspect, float rim = 0) {
    const Object& eye = camera.GetObject();
    return {eye.Position(), eye.Rotation(), camera.Projection(aspect, rim) * camera.View(), camera.layers,
            camera.layersOnTop};
  }

  void DrawView(const Camera& camera, const gl::Destination& destination) {
    DrawView(camera, destination, float(destination.size.x) / float(destination.size.y));
  }

  void DrawView(const Camera& camera, const gl::Destination& destination, float aspect, float rim = 0) {
    StartView(camera, destination.size, aspect, rim);
    EndView(destination);
  }

  /// A camera's picture, drawn but not yet finished. The draw list holds what it sees until it is.
  struct RawView {
    const Camera* camera = nullptr;
    Viewpoint viewpoint;
    Workspace* room = nullptr;
    StillSolids::Plan plan = StillSolids::Plan::DrawAll;
    bool drawsOverFinish = false;
  };

  /// Draws a camera's picture, to be finished by `EndView`.
  void StartView(const Camera& camera, gl::Size size, float aspect, float rim = 0) {
    _rawView = {.camera = &camera, .viewpoint = ViewpointOf(camera, aspect, rim), .room = &WorkspaceFor(size)};
    const Viewpoint& viewpoint = _rawView.viewpoint;
    // The screen's view was gathered once already in this frame, to find the textures that it shows.
    if (&camera == _screenGathered && viewpoint == _screenViewpoint) {
      std::swap(_list, _screenList);
      _screenGathered = nullptr;
    } else {
      _list.GatherVisible(Scene::Get(), viewpoint);
    }
    // Rain falls all over the picture. Drawn over the finished picture, where it looks the same there, it leaves the
    // rest to be finished only about what else changed.
    _rawView.drawsOverFinish = !_list.Through(DrawList::OverTheFinish, DrawList::OverTheFinish).empty() &&
                               _list.Through(DrawList::BlendedOnTop, DrawList::BlendedOnTop).empty() &&
                               _finish.LeavesPixelsInPlace(camera.GetObject());
    _rawView.plan = DrawRaw(camera, viewpoint, *_rawView.room, _rawView.drawsOverFinish);
  }

  /// Finishes the picture that `StartView` drew, and forgets it.
  void EndView(const gl::Destination& destination) {
    const RawView& view = _rawView;
    const Camera& camera = *view.camera;
    Workspace& room = *view.room;
    const bool glows = _surfaces.Glowed() || (view.plan != StillSolids::Plan::DrawAll && room.stillGlows);
    const bool copiesFinished = Finish(camera, room, view.plan != StillSolids::Plan::DrawAll, glows, destination);
    if (view.plan != StillSolids::Plan::DrawAll) ReadyNextRaw(room);
    if (copiesFinished) CopyFinished(room, destination);
    if (view.drawsOverFinish) {
      _surfaces.ShadeOverFinish(_list.Through(DrawList::OverTheFinish, DrawList::OverTheFinish), room.Raw(),
                                _finish.GradeOf(camera.GetObject(), glows, room.finish), destination);
    }
    _rawView = {};
  }

  /// The driver copies between pictures of one kind on this thread, once whatever draws into them is done: at the
  /// end of a frame, with nothing left to draw, the rasterisers would stand and wait for it. Without a graphics card
  /// the picture is drawn across instead.
  void CopyFinished(const Workspace& room, const gl::Destination& destination) {
    if (!_surfaces.InSoftware()) return room.finished.CopyInto(destination);
    _finish.CopyPlain(room.finished, destination);
  }

  /// Copying the kept solids is work for this thread alone, and the rasterisers would wait for it at the start of
  /// the next frame. Done now, it is done while this thread would wait for them.
  void ReadyNextRaw(Workspace& room) {
    if (_surfaces.InSoftware()) glFlush();
    room.still.CopyInto(room.NextRaw().Resize(room.size));
    room.nextHolds = room.stillSolids.Generation();
  }

  /// Draws the camera's picture before it is finished, over a copy of the solids that stand still where it can, and
  /// what may be drawn over the finished picture unless it will be.
  StillSolids::Plan DrawRaw(const Camera& camera, const Viewpoint& viewpoint, Workspace& room, bool drawsOverFinish) {
    const gl::Size size = room.size;
    const Color background = WithAlpha(camera.background, 0);
    const std::span<const Draw> keepable = _list.Through(DrawList::Solid, DrawList::Sky);
    StillSolids& still = room.stillSolids;
    _surfaces.Begin(viewpoint, _light);
    // A solid on which the shadows have changed since this picture was last drawn has changed there. A kept one
    // stays kept, and is shaded again.
    const std::uint64_t shadowsSeen = room.shadowsSeen;
    room.shadowsSeen = _shadows.Revision();
    const auto shadowsChanged = [&](const Draw& draw) {
      return _surfaces.Shadowed(draw) && _shadows.ChangedOver(draw.bounds, shadowsSeen) ? _shadows.Revision() : 0;
    };
    // A solid has to stand still for so many frames of the game, however often this view is drawn.
    const int frames = int(std::clamp<std::uint64_t>(_frames - room.decidedAt, 1, StillSolids::kSettleFrames));
    room.decidedAt = _frames;
    const StillSolids::Plan plan = _keepsStill
                                       ? still.Decide(SettingOf(camera, viewpoint, size), keepable, NoSalt, frames)
                                       : StillSolids::Plan::DrawAll;
    const auto kept = [&](const Draw& draw) { return plan != StillSolids::Plan::DrawAll && still.Kept(draw); };
    if (plan == StillSolids::Plan::KeepAnew) {
      Clear(room.still.Resize(size), background);
      room.shades.Keep(room.still);
      _surfaces.KeepShades(true);
      _surfaces.Shade(keepable, kept);
      _surfaces.KeepShades(false);
      room.stillGlows = _surfaces.Glowed();
      if (!_reshadeRehearsed) {
        // Shading nothing again, into one picture and into two, so that nothing is compiled when a shadow first
        // moves.
        const std::array<glm::ivec4, 1> pixel{glm::ivec4(0, 0, 1, 1)};
        _surfaces.Reshade(room.shades, room.still.Whole(), pixel, Bounds{});
        _surfaces.Reshade(room.shades, room.shades.Both(room.Raw()), pixel, Bounds{});
        _reshadeRehearsed = true;
      }
    }
    const Bounds shadowsMoved = _shadows.ChangedSince(shadowsSeen);
    std::vector<Bounds> reshaded;
    ChangedTiles reshading;
    if (plan == StillSolids::Plan::UseKept) {
      for (const Draw& draw : keepable) {
        if (!kept(draw) || !shadowsChanged(draw)) continue;
        const Bounds part = WhereShadowsMoved(draw.bounds, shadowsMoved);
        if (part.Empty()) continue;
        reshaded.push_back(OnPicture(part, viewpoint.viewProjection));
        reshading.Add(Vec2(reshaded.back().min), Vec2(reshaded.back().max));
      }
    }
    const std::vector<glm::ivec4> reshades = reshading.Areas(size);
    if (plan == StillSolids::Plan::DrawAll) {
      Clear(room.Raw().Whole(), background);
      room.nextHolds = 0;
    } else {
      if (room.nextHolds == still.Generation()) {
        // It was copied before the kept picture was shaded again.
        room.rawNow = (room.rawNow + 1) % room.raws.size();
        if (!reshades.empty()) _surfaces.Reshade(room.shades, room.shades.Both(room.Raw()), reshades, shadowsMoved);
        room.Raw().Whole().Bind();
      } else {
        if (!reshades.empty()) _surfaces.Reshade(room.shades, room.still.Whole(), reshades, shadowsMoved);
        room.still.CopyInto(room.Raw().Whole());
      }
      room.nextHolds = 0;
      _counts.keptDraws += int(std::ranges::count_if(keepable, kept));
    }
    _surfaces.Shade(_list.Through(DrawList::SolidOnTop, DrawList::Blended), std::not_fn(kept));
    if (!drawsOverFinish) _surfaces.Shade(_list.Through(DrawList::OverTheFinish, DrawList::OverTheFinish));
    room.moved.clear();
    for (const Bounds& area : reshaded) AddUncovered(area, _list.Covers(), room.moved);
    if (plan == StillSolids::Plan::DrawAll) {
      room.drawnOver.Forget();
    } else {
      const std::span<const Draw> drawn =
          _list.Through(DrawList::SolidOnTop, drawsOverFinish ? DrawList::BlendedOnTop : DrawList::OverTheFinish);
      room.drawnOver.Compare(drawn, std::not_fn(kept), shadowsChanged, viewpoint.viewProjection, _list.Covers(),
                             room.moved);
    }
    if (const Bounds outlined = room.outlines.Run(Scene::Get(), _list.All(), viewpoint, _surfaces, room.Raw());
        !outlined.Empty()) {
      room.moved.push_back(outlined);
    }
    _surfaces.Shade(_list.Through(DrawList::BlendedOnTop, DrawList::BlendedOnTop));
    return plan;
  }

  /// The part of a solid's box that looks into the shadow map where it changed (`ShadowMap::ChangedSince`): a pixel
  /// looks about itself, and from a little out of its surface.
  Bounds WhereShadowsMoved(const Bounds& box, const Bounds& changed) const {
    if (!std::isfinite(changed.min.x) || !std::isfinite(changed.max.x)) return box;
    const Vec2 margin(4.0F / float(gl::ShadowMap::kSide));
    const Vec3 out(2 * _light.shadowPixel);
    return PartProjectedWithin({box.min - out, box.max + out}, _light.worldToShadow, Vec2(changed.min) - margin,
                               Vec2(changed.max) + margin);
  }

  /// Where the raw picture stands on the same kept solids as in the last frame, only the parts about what was
  /// drawn over them, then or now, are finished again, into a picture of its own. Returns whether that picture is
  /// yet to be copied into the destination.
  bool Finish(const Camera& camera, Workspace& room, bool overKept, bool glows, const gl::Destination& destination) {
    const gl::Size size = room.size;
    const gl::FinishPass::Outlook outlook = _finish.OutlookOf(camera.GetObject(), glows, size);
    ChangedTiles changed;
    const Vec2 reach = Vec2(outlook.reach) / Vec2(size);
    for (const Bounds& area : room.moved) changed.Add(Vec2(area.min) - reach, Vec2(area.max) + reach);

    // Where most of the picture changes from frame to frame, it is finished straight into the destination: keeping
    // it would save nothing in the next frame, and copying it costs in every one. Where most of it changes only now
    // and then (clouds that move in every other frame), it is kept, or the frame after would finish the whole again.
    constexpr float kMostWorthRedoing = 0.6F;
    const bool mostly = !overKept || changed.Share() >= kMostWorthRedoing;
    const bool mostlyBefore = std::exchange(room.mostlyChanged, mostly);
    if (!overKept || !outlook.local || (mostly && mostlyBefore)) {
      ++_counts.finishedWhole;
      _counts.pixelsFinished += std::int64_t(size.x) * size.y;
      room.finishedFrom = {};
      _finish.Run(camera.GetObject(), room.Raw(), glows, room.finish, destination);
      return false;
    }
    const FinishedFrom from{room.stillSolids.Generation(), outlook.print, destination.rowsFromTop};
    const bool partly = room.finishedFrom == from;
    room.finishedFrom = from;
    const std::vector<glm::ivec4> areas = partly ? changed.Areas(size) : std::vector<glm::ivec4>{};
    _counts.finishedWhole += partly ? 0 : 1;
    if (!partly) _counts.pixelsFinished += std::int64_t(size.x) * size.y;
    for (const glm::ivec4& area : areas) _counts.pixelsFinished += std::int64_t(area.z) * area.w;
    gl::Destination finished = room.finished.Resize(size);
    // Turned over as the destination wants it, since turning it over while copying would round it otherwise.
    finished.rowsFromTop = destination.rowsFromTop;
    if (!partly || !areas.empty()) _finish.Run(camera.GetObject(), room.Raw(), glows, room.finish, finished, areas);
    return true;
  }

  DrawCounts& _counts;
  const bool& _keepsStill;
  gl::SurfacePass _surfaces;
  gl::ShadowMap _shadows;
  gl::FinishPass _finish{uploads};
  gl::OverlayPass _overlayPass{uploads};
  /// The most recently used comes first.
  std::list<Workspace> _workspaces;
  gl::Surface _unscaled;
  gl::Surface _readBack;

  Lighting _plainAir;
  gl::StageLight _light;
  DrawList _list;
  DrawList _screenList;
  Viewpoint _screenViewpoint;
  /// The camera whose view `_screenList` holds, until it is drawn.
  const Camera* _screenGathered = nullptr;
  Overlay _overlay;
  std::vector<const Texture*> _shown;
  std::vector<const Texture*> _shownBefore;
  std::uint64_t _frames = 0;
  bool _reshadeRehearsed = false;
  /// Whether `Prepare` has been called for the frame that is drawn next.
  bool _prepared = false;
  /// The picture drawn and not yet finished (after `Prepare`, the screen's, if a camera is on it): the surfaces hold
  /// on to its viewpoint until it is.
  RawView _rawView;
  /// Where what was sent for the last frame ends, until it has been waited for.
  GLsync _sent = nullptr;
};

Graphics::Graphics(Window& window) : _window(window) {}

Graphics::~Graphics() = default;

Graphics::Pipeline* Graphics::Start() {
  if (!_pipeline && _window.Open()) _pipeline = std::make_unique<Pipeline>(_counts, keepsStillSolids);
  return _pipeline.get();
}

void Graphics::Prepare() {
  if (Pipeline* pipeline = Start()) pipeline->Prepare();
}

void Graphics::Send() {
  Pipeline* pipeline = Start();
  if (!pipeline) return;
  const glm::ivec4 place = Screen::Get().PlaceInWindow();
  const gl::Destination window{.size = {place.z, place.w}, .corner = {place.x, place.y}};
  if (!_window.PixelSize().SameSize({place.z, place.w})) Clear(window, kBlack);
  pipeline->DrawFrame(window);
  pipeline->Sent();
}

void Graphics::Wait() {
  if (_pipeline) _pipeline->WaitForSent();
}

bool Graphics::DrawsInSoftware() const { return _pipeline && _pipeline->InSoftware(); }

Image Graphics::ReadFrame() {
  const gl::Size size = Screen::Get().Size();
  Pipeline* pipeline = Start();
  if (!pipeline) return BlankImage(size.x, size.y);
  return pipeline->ReadBack(size, [pipeline](const gl::Destination& destination) { pipeline->DrawFrame(destination); });
}

Image Graphics::Capture(const Camera& camera, int width, int height) {
  Pipeline* pipeline = Start();
  return pipeline ? pipeline->Capture(camera, {width, height}) : BlankImage(width, height);
}

size_t Graphics::ResidentCount() const { return _pipeline ? _pipeline->uploads.Count() : 0; }

}  // namespace ondrevo
