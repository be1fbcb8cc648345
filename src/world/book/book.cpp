#include "world/book/book.h"

#include "controls/camera_zoom.h"
#include "controls/interaction_manager.h"
#include "core/game.h"
#include "engine/render/camera.h"
#include "engine/render/effects.h"
#include "engine/render/renderer.h"
#include "photos/book_fit.h"
#include "photos/camera_sway.h"
#include "photos/capture_screenshot.h"
#include "photos/photo_book_manager.h"
#include "photos/photo_catalogue.h"
#include "photos/photo_wall_manager.h"
#include "photos/print_in_reach.h"
#include "photos/section_reveal.h"
#include "photos/take_cached_photo.h"
#include "scenery/deform_this.h"
#include "screens/messaging_manager.h"
#include "world/book/book_art.h"
#include "world/book/photo_framing.h"
#include "world/camera_rig.h"
#include "world/layers.h"

// The holder is turned to face the camera, so within the book +z is towards the reader and +x is the reader's left.
// Whatever is drawn hangs on an object that is turned back again.
namespace ondrevo {
namespace {

using namespace book_art;

constexpr Vec3 kFacingTheReader{0, 180, 0};
constexpr float kHolderDistance = 11.8F;
/// With these two the open book, and a print in focus, nearly fill the screen's height.
constexpr float kPagesDistance = 11.07F;
constexpr float kBookScale = 1.2F;
/// The holder hangs this far below the camera's axis, and a print in focus stands as far above its mounts' origin.
constexpr float kHolderDrop = 2;
/// A print lies at z = 1 of its mounts, which are sunk so that it is then just clear of the page.
constexpr Vec3 kMountsOrigin{0, -kHolderDrop, -0.98F};
constexpr int kPairsPerPage = 2;

/// Holds the book's pictures while they are painted ahead: together they take a quarter of a second of one thread,
/// which would otherwise fall in the first frames in which the book opens.
class PaintedAhead final : public Component {
 public:
  std::future<void> painting;
};

Renderer& AddSheet(Object& parent, std::string name, Vec3 position, Vec2 size, TextureRef texture,
                   Blend blend = Blend::Opaque) {
  return parent.AddChild(std::move(name), position)
      .Add<Renderer>(QuadMesh(size), UnlitMaterial(std::move(texture), blend));
}

/// `side` is -1 for the left page and 1 for the right.
Renderer& AddPaper(Object& facing, float side, Vec3 offset = {}) {
  Mesh mesh = *QuadMesh(kPageSize);
  for (Vertex& vertex : mesh.vertices) {
    if (side < 0) vertex.uv.x = 1 - vertex.uv.x;
  }
  return facing.AddChild("Paper", offset + Vec3(side * kPageSize.x / 2, 0, 0))
      .Add<Renderer>(Share(std::move(mesh)), UnlitMaterial(Paper()));
}

/// The cloth boards, the edges of the other leaves, and the ribbon.
void AddBinding(Object& book) {
  constexpr int kLeavesBeneath = 4;
  Object& binding = book.AddChild("Binding", {}, kFacingTheReader);
  AddSheet(binding, "Cover", {0, -0.01F, 0.06F}, kCoverSize, Cloth(), Blend::Alpha).material.SetFloat("_Order", -1);
  for (int leaf = 0; leaf < kLeavesBeneath; ++leaf) {
    const auto depth = float(leaf);
    for (const float side : {-1.F, 1.F}) {
      const Vec3 offset(side * 0.026F * depth, -0.012F * depth, 0.008F * (depth + 1));
      AddPaper(binding, side, offset).material.SetColor("_Color", Color(Vec3(1 - 0.05F * depth), 1));
    }
  }
  AddSheet(binding, "Ribbon", {0.2F, -kPageSize.y / 2 - 0.1F, 0.045F}, kRibbonSize, Ribbon(), Blend::Alpha)
      .GetObject()
      .Rotate({0, 0, 9});
}

/// The middle of a page's upper or lower half, above the middle of the page.
float RowHeight(int row) { return row == 0 ? 0.6F : -1.05F; }

Object& AddPage(Object& book, int index) {
  const float side = index % 2 == 0 ? -1 : 1;
  const float middle = side * (kPageSize.x / 2 + 0.02F);
  Object& page = book.AddChild("Page " + std::to_string(index));
  page.Add<QVPageManager>().objectsToBounce = {&page.Add<QVDeformThis>()};
  page.AddChild("Mounts", kMountsOrigin);

  Object& facing = page.AddChild("Leaf", {}, kFacingTheReader);
  AddPaper(facing, side);
  AddSheet(facing, "Heading", {middle, 1.68F, -0.005F}, kHeadingSize, Heading(index), Blend::Alpha);
  const auto fillsThePage = [index](const PhotoEntry& entry) {
    return entry.spread == index / 2 && entry.pairOnSpread == (index % 2 + 1) * kPairsPerPage - 1;
  };
  if (std::ranges::none_of(PhotoCatalogue(), fillsThePage))
    AddSheet(facing, "Sprig", {middle, RowHeight(1), -0.005F}, {2.4F, 1.5F}, Sprig(index / 2), Blend::Alpha);
  return page;
}

void AddPrint(QVPhotoManager& photo) {
  constexpr float kPictureHeight = (kPrintSize.y - kPrintSize.x) / 2;
  constexpr float kFilm = 0.003F;
  constexpr float kHiddenRim = 0.03F;
  Object& print = photo.GetObject().AddChild("Print", kPictureHome);
  // Partners overlap as they drop into the book together, so one lies a little higher.
  Object& sheets = print.AddChild("Sheets", {0, 0, photo.photoIsPast ? 0 : -5 * kFilm});
  sheets.Add<PrintInReach>().halfSize = kMountSize / 2.F;
  const auto addLayer = [&sheets](const char* name, float layer, TextureRef texture) -> Renderer& {
    return AddSheet(sheets, name, {0, kPictureHeight, -kFilm * layer}, Vec2(kPictureSide + kHiddenRim),
                    std::move(texture));
  };
  photo.photoObject = print;
  photo.objectsToBounce = {&print.Add<QVDeformThis>()};
  // The card lies over the picture, so that every edge of the print is a painted one, and smooth. Its window is
  // clear but for its painted edge, which the cut keeps well clear of at any size the print is seen.
  constexpr float kWindowEdge = 0.03F;
  Renderer& card = AddSheet(sheets, "Card", {0, 0, -4 * kFilm}, kMountSize, nullptr, Blend::Alpha);
  const Vec2 window(kPictureSide / 2 - kWindowEdge);
  card.mesh = FramedQuadMesh(kMountSize, Vec2(0, kPictureHeight) - window, Vec2(0, kPictureHeight) + window);
  photo.photoText = card.GetObject().Add<PhotoCaption>();
  photo.photoText->lettering = PrintCard;
  photo.photoRenderer = addLayer("Picture", 1, nullptr);

  photo.photoRenderTexture = MakeRenderTexture(kLiveViewSize, kLiveViewSize);
  Renderer& liveView = addLayer("Live View", 2, photo.photoRenderTexture);
  // In cells, so that what it shows of its texture can be bent to what the swaying camera sees.
  constexpr int kLiveViewCells = 8;
  liveView.mesh = QuadMesh(Vec2(kPictureSide + kHiddenRim), kLiveViewCells);
  photo.photoRenderTextureQuad = liveView.GetObject();
  photo.photoRenderTextureQuad->SetActive(false);

  Renderer& questionMark = addLayer("Question Mark", 3, QuestionMark());
  questionMark.material.SetFloat("_DissolveMaskInvert", 1).SetColor("_DissolveEdgeColor", Rgb(0xffe9b8));
  photo.photoQuestionMarkRevealRenderer = questionMark;
  photo.photoQuestionMarkRevealObject = questionMark.GetObject();
}

Camera& AddPhotoCamera(Object& parent, const std::string& name) {
  Object& object = parent.AddChild("Camera " + name);
  object.layer = kIgnoreRaysLayer;
  object.Add<PostProcessLayer>();
  object.Add<BoxCollider>(Vec3(6, 6, 12), Vec3(0, 0, 5));
  object.Add<QVCameraSway>().rigidBodyForCameraCulling = &object.Add<RigidBody>();
  auto& camera = object.Add<Camera>();
  camera.enabled = false;
  camera.targetRim = kLiveViewRim;
  camera.layers = layers::kWorldOnly;
  camera.aspect = 1;
  return camera;
}

QVPhotoManager& AddPhoto(Object& page, const PhotoEntry& entry) {
  constexpr float kBetweenPartners = 1.39F;
  const float side = entry.pairOnSpread < kPairsPerPage ? -1 : 1;
  const float across = side * (kPageSize.x / 2 + 0.02F) + (entry.isPast ? -0.5F : 0.5F) * kBetweenPartners;
  const Vec3 place(-across, kHolderDrop + RowHeight(entry.pairOnSpread % kPairsPerPage), 1);
  Object& object = page.Find("Mounts")->AddChild("Photo " + entry.name, place, kFacingTheReader);
  object.tag = kSelectableTag;
  object.Add<BoxCollider>(Vec3(kPrintSize, 0.02F));

  auto& photo = object.Add<QVPhotoManager>();
  photo.photoName = photo.photoLabel = entry.name;
  photo.photoIsPast = entry.isPast;
  photo.photoIsCached = entry.isCached;
  photo.photoBookPageIndex = entry.spread;
  photo.photoBookPageObject = page;
  photo.photoFocusDuration = 0.5F;
  photo.photoResignFocusDuration = 0.35F;
  photo.photoEmptyObject = AddSheet(object, "Slot", {}, kMountSize, EmptySlot(), Blend::Alpha).GetObject();
  AddPrint(photo);
  return photo;
}

/// Until its story frames it, a photograph shows the building from its own time's side.
void FramePlainly(Scene& scene, Object& cameras, const PhotoEntry& entry) {
  const Framing framing{.from = {12, 9, entry.isPast ? 22 : -22}, .lookAt = {0, 8.5F, 0}, .fieldOfView = 46};
  if (entry.isCached) {
    StageCachedPhoto(scene, entry.name, cameras, framing, {});
  } else {
    FramePhoto(scene, entry.name, cameras, framing);
  }
}

void AddPagesAndPhotos(Scene& scene, Object& book) {
  auto& pages = scene.Single<QVPhotoBookManager>();
  pages.pageAnimationDuration = 0.6F;
  for (int index = 0; index < kPageCount; ++index) pages.pageObjects.push_back(&AddPage(book, index));

  Object& cameras = scene.AddObject("Photo Cameras");
  for (const PhotoEntry& entry : PhotoCatalogue()) {
    QVPhotoManager& photo = AddPhoto(*pages.pageObjects[2 * entry.spread + entry.pairOnSpread / kPairsPerPage], entry);
    photo.photoCamera = &AddPhotoCamera(cameras, entry.name);
    scene.Single<QVPhotoWallManager>().photos.push_back(&photo);
    FramePlainly(scene, cameras, entry);
  }
}

Object& AddFlash(Object& cameraObject) {
  Renderer& flash = AddSheet(cameraObject, "Camera Flash", {0, 0, 0.5F}, {2, 1}, nullptr, Blend::Alpha);
  flash.GetObject().layer = layers::kHeldUp;
  flash.GetObject().SetActive(false);
  return flash.GetObject();
}

void SetUpReveal(Scene& scene, SectionReveal& reveal, int spreadCount, std::vector<int> stories) {
  reveal.messagingManager = scene.Single<QVMessagingManager>();
  reveal.photoBookManager = scene.Single<QVPhotoBookManager>();
  reveal.storyIndexesToReveal = std::move(stories);
  for (int i = 0; i < spreadCount; ++i) reveal.photosToReveal.push_back(GivenPhotosOnSpread(reveal.FirstSpread() + i));
}

void AddSectionReveals(Scene& scene) {
  using enum StoryId::Value;
  SetUpReveal(scene, scene.Single<QVRevealMorningPhotos>(), 3, {Leroy, Dennis, JohnsFather, John, Carrie});
  SetUpReveal(scene, scene.Single<QVRevealAfternoonPhotos>(), 4, {Julie, Kim, Jack, May, TomJess});
  SetUpReveal(scene, scene.Single<QVRevealNightPhotos>(), 1, {Vera});
}

}  // namespace

void BuildPhotoBook(Scene& scene) {
  const auto& rig = scene.Single<CameraRig>();
  Object& holder = rig.cameraObject->AddChild("Book Holder", {0, 0, kHolderDistance}, kFacingTheReader);
  holder.layer = layers::kHeldUp;
  Object& book = holder.AddChild("Book", {0, kHolderDrop, kHolderDistance - kPagesDistance});
  book.SetLocalScale(Vec3(kBookScale)).Add<BookFit>();
  AddBinding(book);
  AddPagesAndPhotos(scene, book);
  AddSectionReveals(scene);
  std::vector<TextureRef> pictures{PrintCard("Past"), PrintCard("Present")};
  for (const Renderer* sheet : book.GetAllBelow<Renderer>()) pictures.push_back(sheet->material.GetTexture());
  book.Add<PaintedAhead>().painting = PaintAhead(pictures);

  auto& wall = scene.Single<QVPhotoWallManager>();
  wall.bookHolderObject = holder;
  wall.mainCameraObject = rig.cameraObject;
  wall.mainCameraHolderObject = rig.rig;
  wall.mainCameraCollider = rig.cameraCollider;
  wall.postProcessingVolume = rig.volume;
  wall.cameraFlashObject = AddFlash(*rig.cameraObject);
  wall.cameraZoom = scene.Single<QVCameraZoom>();
  wall.photoBookManager = scene.Single<QVGameManager>().photoBookManager = scene.Single<QVPhotoBookManager>();
  // Street scenes whose reveal is not timed to any acting.
  wall.photosToNudgeFor = {"3-0-1", "9-1-0"};

  scene.Single<QVTakeCachedPhoto>().mainCamera = rig.camera;
  scene.Single<QVCaptureScreenshot>().postProcessVolume = rig.volume;
}

}  // namespace ondrevo
