// What the real game costs without a graphics card. Machines differ and are noisy, so each result is also given in
// "units": multiples of an empty frame in the same run.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <new>
#include <vector>

#include "controls/interaction_manager.h"
#include "controls/look_inside_controller.h"
#include "core/game.h"
#include "core/load_save_debug.h"
#include "driver/driver.h"
#include "driver/scratch_folder.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "photos/photo_manager.h"
#include "photos/photo_wall_manager.h"
#include "stories/story_actions.h"
#include "world/building/building.h"

namespace {

/// Every allocation made by any thread, so that a benchmark can tell how many its work made.
std::atomic<std::uint64_t> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}
// The replaced operators pair malloc with free; GCC sees only the operators' names where it inlines them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t /*size*/) noexcept { std::free(block); }
#pragma GCC diagnostic pop

namespace ondrevo {
namespace {

using Work = std::function<void()>;

constexpr int kWarmUpRuns = 5;

double SecondsOf(const Work& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The processor time of the calling thread alone, which hands the driver its work.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

/// The seconds that an empty frame took, or 0 if it was left out of this run. Presenting into a real window is
/// dearer than the offscreen driver's, so where a window could be opened, that frame is the unit.
double unit = 0;
double offscreenUnit = 0;
/// The empty frames of each repetition so far. The unit is their median, so that a repetition that the machine
/// disturbed does not set it for all that follow.
std::vector<double> windowFrames;
std::vector<double> offscreenFrames;

double MedianOf(std::vector<double> values) {
  std::ranges::sort(values);
  const size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

/// Returns the mean seconds of one run.
double Measure(benchmark::State& state, const Work& work) {
  double seconds = 0;
  double fastest = kInfinity;
  while (state.KeepRunning()) {
    const double taken = SecondsOf(work);
    seconds += taken;
    fastest = std::min(fastest, taken);
  }
  // On a busy machine, the fastest run says more than the mean.
  state.counters["fastest_ms"] = fastest * 1000;
  seconds /= double(state.iterations());
  if (unit > 0) state.counters["units"] = seconds / unit;
  if (offscreenUnit > 0 && offscreenUnit != unit) state.counters["offscreen_units"] = seconds / offscreenUnit;
  return seconds;
}

/// The game on its title screen, with a data folder of its own.
class Session {
 public:
  explicit Session(benchmark::State& state) : _state(state) { Need(driver.Until(GameState::Splash)); }

  void Need(const Outcome& outcome) {
    if (!outcome) _state.SkipWithError(outcome.why.c_str());
  }

  void ContinueFrom(void (QVGameLoadSaveDebug::*preset)(), float height, float yaw) {
    (Scene::Get().Single<QVGameLoadSaveDebug>().*preset)();
    Need(driver.Continue());
    Need(driver.Look(height, yaw));
  }
  void PlayAfternoon(float height, float yaw) { ContinueFrom(&QVGameLoadSaveDebug::CreateMaySave, height, yaw); }

  /// Whole frames at full scale, once shaders are compiled and textures painted. As in the game, a frame is shown
  /// once the next step has run, and each one waits for the frame before it.
  void MeasureFrames(const Work& step, float scale = 1) {
    if (_state.error_occurred()) return;
    double draws = 0;
    double triangles = 0;
    double kept = 0;
    double whole = 0;
    double finished = 0;
    const Work frame = [&] {
      step();
      Screen::Get().bufferScale = Vec2(scale);
      driver.GetEngine().Draw();
      draws += Graphics::Get().Counts().draws;
      triangles += double(Graphics::Get().Counts().triangles);
      kept += Graphics::Get().Counts().keptDraws;
      whole += Graphics::Get().Counts().finishedWhole;
      finished += double(Graphics::Get().Counts().pixelsFinished) / (Screen::Get().Size().x * Screen::Get().Size().y);
    };
    // The first frame compiles whatever shaders the view needs: a hitch, if it is long.
    const double first = SecondsOf([&] {
      frame();
      driver.GetEngine().Show();
    });
    for (int i = 1; i < kWarmUpRuns; ++i) frame();
    draws = triangles = kept = whole = finished = 0;
    const double calling = ThreadSeconds();
    Measure(_state, frame);
    _state.counters["calling_ms"] = (ThreadSeconds() - calling) * 1000 / double(_state.iterations());
    driver.GetEngine().Show();
    // Over the measured frames, since a picture within the picture is not drawn in every one.
    _state.counters["first_ms"] = first * 1000;
    _state.counters["draws"] = draws / double(_state.iterations());
    _state.counters["triangles"] = triangles / double(_state.iterations());
    _state.counters["kept_draws"] = kept / double(_state.iterations());
    _state.counters["finished_whole"] = whole / double(_state.iterations());
    _state.counters["finished_share"] = finished / double(_state.iterations());
  }
  void MeasureFrames() {
    MeasureFrames([this] { driver.Step(); });
  }
  /// Frames while the button is held from the middle of the screen and the pointer swings that far to each side.
  void MeasureDragging(Control button, float reach) {
    const Vec2 middle = Screen::Get().Size() / 2.0F;
    driver.Move(middle);
    driver.Hold(button);
    float phase = 0;
    MeasureFrames([&] {
      phase += 0.05F;
      driver.Move(middle + Vec2(reach * std::sin(phase), 0));
    });
  }

 private:
  benchmark::State& _state;
  ScratchFolder _folder;

 public:
  Driver driver{{.launch = {.dataDir = _folder.Path()}}};
};

void EmptyFrame(benchmark::State& state) {
  const ScratchFolder folder;
  Engine engine({.dataDir = folder.Path(), .headless = true});
  const Work frame = [&engine] {
    engine.Draw();
    engine.Show();
  };
  for (int i = 0; i < kWarmUpRuns; ++i) frame();
  unit = offscreenUnit = 0;
  offscreenFrames.push_back(Measure(state, frame));
  unit = offscreenUnit = MedianOf(offscreenFrames);
}

/// The same in a window on a display, which pays for presenting; skipped where there is no display.
void EmptyWindowFrame(benchmark::State& state) {
  const ScratchFolder folder;
  Engine engine({.dataDir = folder.Path(), .windowed = true});
  if (!engine.Failure().empty()) return state.SkipWithError(engine.Failure().c_str());
  const Work frame = [&engine] {
    engine.Draw();
    engine.Show();
  };
  for (int i = 0; i < kWarmUpRuns; ++i) frame();
  unit = 0;
  windowFrames.push_back(Measure(state, frame));
  unit = MedianOf(windowFrames);
}

void TitleRain(benchmark::State& state) {
  Session session(state);
  session.driver.Wait(5);
  session.MeasureFrames();
}

void Street(benchmark::State& state) {
  Session session(state);
  session.PlayAfternoon(1, 60);
  session.MeasureFrames();
}

/// The street while the player drags the view round, so that nothing stands still on the screen.
void StreetMoving(benchmark::State& state) {
  Session session(state);
  session.PlayAfternoon(1, 60);
  session.MeasureDragging(Control::LeftMouse, 200);
  if (Graphics::Get().Counts().keptDraws > 0) session.Need({"The view stood still"});
}

/// The street as the dynamic resolution leaves it on a slow machine.
void StreetSmaller(benchmark::State& state) {
  Session session(state);
  session.PlayAfternoon(1, 60);
  session.MeasureFrames([&session] { session.driver.Step(); }, 0.7F);
}

void LookIn(benchmark::State& state) {
  Session session(state);
  session.PlayAfternoon(3, 325);
  for (QVLookInsideController* lookIn : Scene::Get().Single<Building>().lookIns) {
    if (lookIn) lookIn->SetLookInStatusTo(true);
  }
  session.driver.Wait(2);
  session.MeasureFrames();
}

void FloorTurning(benchmark::State& state) {
  Session session(state);
  session.PlayAfternoon(6, 80);
  session.MeasureDragging(Control::RightMouse, 120);
  if (!Graphics::Get().Counts().shadowsRedrawn) session.Need({"No floor is turning"});
}

/// The first frame of each effect, after the view has settled: a hitch if it has to compile anything.
void FirstUse(benchmark::State& state) {
  Session session(state);
  session.PlayAfternoon(6, 80);
  if (state.error_occurred()) return;
  const auto settled = [&session] {
    for (int i = 0; i < kWarmUpRuns; ++i) session.driver.GetEngine().Draw();
    session.driver.GetEngine().Show();
  };
  const auto firstFrame = [&session](const char* name, benchmark::State& counters) {
    counters.counters[name] = SecondsOf([&session] {
                                session.driver.Step();
                                session.driver.GetEngine().Draw();
                                session.driver.GetEngine().Show();
                              }) *
                              1000;
  };
  for (auto _ : state) {
    settled();
    const Vec2 middle = Screen::Get().Size() / 2.0F;
    session.driver.Move(middle);
    session.driver.Hold(Control::RightMouse);
    session.driver.Move(middle + Vec2(60, 0));
    firstFrame("turn_ms", state);
    session.driver.Release(Control::RightMouse);
    session.driver.Wait(3);
    settled();
    QVPhotoWallManager& wall = Scene::Get().Single<QVPhotoWallManager>();
    const auto live = std::ranges::find_if(wall.photos, [](const QVPhotoManager* photo) {
      return photo->photoCamera && !photo->photoIsUnlocked && !photo->photoIsCached;
    });
    if (live == wall.photos.end()) return session.Need({"No photograph has a live view"});
    RevealFirstHalf((*live)->photoName, 0);
    firstFrame("photo_ms", state);
    session.Need(session.driver.Until(GameState::TakeAPhoto));
    settled();
    session.driver.TapAt(Screen::Get().Size() / 2.0F);
    firstFrame("snap_ms", state);
    if ((*live)->photoCamera->enabled) session.Need({"The tap took no photograph"});
  }
}

void LivePhoto(benchmark::State& state) {
  Session session(state);
  session.PlayAfternoon(3, 55);
  QVPhotoWallManager& wall = Scene::Get().Single<QVPhotoWallManager>();
  const auto live = std::ranges::find_if(wall.photos, [](const QVPhotoManager* photo) {
    return photo->photoCamera && !photo->photoIsUnlocked && !photo->photoIsCached;
  });
  if (live == wall.photos.end()) return session.Need({"No photograph has a live view"});
  // As in play: the half that is found flies in before the camera and shows what its own camera sees.
  RevealFirstHalf((*live)->photoName, 0);
  session.Need(session.driver.Until(GameState::TakeAPhoto));
  session.MeasureFrames();
}

/// What taking a photograph costs on top of its frame: the picture, and writing it down.
void TakePhoto(benchmark::State& state) {
  Session session(state);
  session.PlayAfternoon(3, 55);
  QVPhotoWallManager& wall = Scene::Get().Single<QVPhotoWallManager>();
  const auto live = std::ranges::find_if(wall.photos, [](const QVPhotoManager* photo) { return photo->photoCamera; });
  if (live == wall.photos.end()) return session.Need({"No photograph has a camera"});
  for (int i = 0; i < kWarmUpRuns; ++i) (*live)->TakePhoto();
  Measure(state, [&] { (*live)->TakePhoto(); });
}

void Save(benchmark::State& state) {
  Session session(state);
  session.PlayAfternoon(3, 55);
  if (!state.error_occurred()) Measure(state, [] { Game().SaveGameJSON(); });
}

void Book(benchmark::State& state) {
  Session session(state);
  session.PlayAfternoon(3, 55);
  session.Need(session.driver.Press("polaroidsButton"));
  session.Need(session.driver.Until(GameState::InPolaroidMenu));
  session.MeasureFrames();
}

void Dinner(benchmark::State& state) {
  Session session(state);
  session.ContinueFrom(&QVGameLoadSaveDebug::CreateVeraSave, 12, 45);
  session.MeasureFrames();
}

void LogicStep(benchmark::State& state) {
  Session session(state);
  session.PlayAfternoon(3, 55);
  if (state.error_occurred()) return;
  const std::uint64_t before = allocations.load();
  Measure(state, [&session] { session.driver.Step(); });
  state.counters["allocations"] = double(allocations.load() - before) / double(state.iterations());
}

void Tap(benchmark::State& state) {
  Session session(state);
  session.PlayAfternoon(3, 55);
  if (state.error_occurred()) return;
  Measure(state, [] { benchmark::DoNotOptimize(Interactions().SelectedAt(Screen::Get().Size() * 0.45F)); });
}

void SceneLoad(benchmark::State& state) {
  Measure(state, [] {
    const ScratchFolder folder;
    Driver driver({.launch = {.dataDir = folder.Path()}});
    driver.Step();
    driver.GetEngine().Draw();
    driver.GetEngine().Show();
  });
}

benchmark::internal::Benchmark* Add(const char* name, void (*run)(benchmark::State&), int iterations) {
  return benchmark::RegisterBenchmark(name, run)
      ->Iterations(iterations)
      ->MeasureProcessCPUTime()
      ->UseRealTime()
      ->Unit(benchmark::kMillisecond);
}

}  // namespace
}  // namespace ondrevo

int main(int argc, char** argv) {
  using namespace ondrevo;
  constexpr int kFrames = 60;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

  Add("EmptyFrame", EmptyFrame, 1000);
  Add("EmptyFrame/Window", EmptyWindowFrame, 1000);
  // Once, and before the others have filled the caches of meshes and textures.
  Add("SceneLoad", SceneLoad, 1);
  Add("Frame/TitleRain", TitleRain, kFrames);
  Add("Frame/Street", Street, kFrames);
  Add("Frame/Street/Scale0.7", StreetSmaller, kFrames);
  Add("Frame/Street/Moving", StreetMoving, kFrames);
  Add("Frame/LookIn", LookIn, kFrames);
  Add("Frame/FloorTurning", FloorTurning, kFrames);
  Add("Frame/LivePhoto", LivePhoto, kFrames);
  Add("Frame/Book", Book, kFrames);
  Add("FirstUse", FirstUse, 1);
  Add("Frame/Dinner", Dinner, kFrames);
  Add("LogicStep", LogicStep, 2000);
  Add("Tap", Tap, 2000);
  Add("TakePhoto", TakePhoto, 20);
  Add("Save", Save, 20);
  benchmark::RunSpecifiedBenchmarks();
}
