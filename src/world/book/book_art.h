#pragma once

#include "engine/render/texture.h"
#include "engine/scene/geometry.h"

/// The pictures that the photo book is made of. Each texture is shared, and painted when it is first seen.
namespace ondrevo::book_art {

// Sizes in the book's own units.
inline constexpr Vec2 kPageSize{3, 4.1F};
inline constexpr Vec2 kCoverSize{6.46F, 4.42F};
inline constexpr Vec2 kRibbonSize{0.15F, 0.62F};
inline constexpr Vec2 kPrintSize{1.3F, 1.5F};
/// The side of the picture on a print, which has the same border above it as beside it.
inline constexpr float kPictureSide = 1.17F;
/// A print with room around it for its shadow or its corners.
inline constexpr Vec2 kMountSize = kPrintSize + 0.2F;
inline constexpr Vec2 kHeadingSize{2.7F, 0.6F};

inline constexpr Color kPaper = Rgb(0xe8dcc2);
inline constexpr Color kInk = Rgb(0x54453c);

/// The inside of the open cover.
TextureRef Cloth();
TextureRef Ribbon();
/// A page, with the spine on its left.
TextureRef Paper();
/// The name on a spread's left page, such as "Jim".
const char* SpreadTitle(int spread);
/// A left page bears its spread's title, a right page its time of day.
TextureRef Heading(int page);
/// A pressed sprig, for half a page that holds no photographs.
TextureRef Sprig(int spread);

/// A print's border, caption and shadow, with a window for its picture.
TextureRef PrintCard(const std::string& caption);
TextureRef EmptySlot();
/// A print that has not developed.
Image LockedPicture();
TextureRef QuestionMark();

}  // namespace ondrevo::book_art
