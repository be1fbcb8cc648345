#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ondrevo {

/// Pixels in memory: four bytes each (red, green, blue, straight alpha), rows from the top.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

/// All black and clear.
inline Image BlankImage(int width, int height) {
  return {width, height, std::vector<std::uint8_t>(size_t(width) * size_t(height) * 4)};
}

/// An 8-bit RGB PNG, without alpha.
std::string EncodePng(const Image& image);
/// Nothing if the bytes are not a PNG, or if either side is longer than `largestSide`.
std::optional<Image> DecodePng(std::string_view bytes, int largestSide = 4096);

/// A picture for a material or a widget.
class Texture {
 public:
  /// `paint` is called when the picture is first needed, so one that is never seen costs nothing.
  explicit Texture(std::function<Image()> paint) : _paint(std::move(paint)) {}
  explicit Texture(Image image) : _image(std::move(image)) {}

  /// Waits for the picture if it is being painted ahead.
  const Image& GetImage() const;

  /// Whether it tiles beyond its edges or stretches them.
  bool repeats = false;
  /// Whether a camera draws into it, so that what it shows changes from frame to frame.
  bool drawnByCamera = false;

 private:
  friend std::future<void> PaintAhead(const std::vector<std::shared_ptr<Texture>>& textures);

  mutable std::function<Image()> _paint;
  mutable std::future<Image> _painting;
  mutable Image _image;
};

using TextureRef = std::shared_ptr<Texture>;

/// Paints those of the textures that are yet to be painted, one after another on a thread of their own, so that each
/// is ready, or nearly so, by the time it is first needed. Their painting must touch nothing that another thread may
/// be using. The result, when let go of, waits for the last of them.
std::future<void> PaintAhead(const std::vector<TextureRef>& textures);

inline TextureRef MakeTexture(std::function<Image()> paint) { return std::make_shared<Texture>(std::move(paint)); }
inline TextureRef MakeTexture(Image image) { return std::make_shared<Texture>(std::move(image)); }
/// A texture for a camera to draw into.
TextureRef MakeRenderTexture(int width, int height);
/// The PNG resource at that path (given without ".png"), or null and an error in the log.
TextureRef LoadTexture(const std::string& resourcePath);

}  // namespace ondrevo
