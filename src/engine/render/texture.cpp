/*
 * Turns pictures into PNG bytes and back, and settles when a texture's picture gets painted. A
 * texture starts with either a finished image or a function that paints one. `GetImage` runs that
 * function on first use, unless `PaintAhead` has moved it to another thread and left a future in
 * its place. Whoever takes the function leaves null behind, so no picture is painted twice.
 */
#include "engine/render/texture.h"

#include <stb_image.h>
#include <zlib.h>
#include <utility>

#include "engine/platform/files.h"
#include "engine/platform/log.h"

namespace ondrevo {

namespace {

void AppendBigEndian(std::string& bytes, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(char(value >> shift & 0xff));
}

// The length counts the data alone, but the checksum covers the kind too, so `start` is taken
// after the length: an empty IEND has length 0 and the checksum of its four letters.
void AppendChunk(std::string& png, const char (&kind)[5], std::string_view data) {
  AppendBigEndian(png, std::uint32_t(data.size()));
  const size_t start = png.size();
  png.append(kind, 4).append(data);
  const auto* checked = reinterpret_cast<const Bytef*>(png.data() + start);
  AppendBigEndian(png, std::uint32_t(crc32(crc32(0, nullptr, 0), checked, uInt(png.size() - start))));
}

}  // namespace

// A photograph is written while the game runs, so speed counts for more than size: every row is stored as the
// difference from its left neighbour, and deflated at the fastest level.
std::string EncodePng(const Image& image) {
  const auto width = size_t(image.width);
  const size_t rowBytes = 1 + width * 3;
  std::vector<Bytef> rows(rowBytes * size_t(image.height));
  for (size_t y = 0; y < size_t(image.height); ++y) {
    Bytef* row = &rows[y * rowBytes];
    const std::uint8_t* pixel = &image.pixels[y * width * 4];
    row[0] = 1;
    std::array<std::uint8_t, 3> left{};
    for (size_t x = 0; x < width; ++x, pixel += 4) {
      for (size_t channel = 0; channel < 3; ++channel) {
        // The subtraction wraps at 256 and a reader's addition wraps back: 10 after 250 is stored
        // as 16, and 250 + 16 gives 10 again.
        row[1 + x * 3 + channel] = Bytef(pixel[channel] - left[channel]);
        left[channel] = pixel[channel];
      }
    }
  }
  uLongf packedSize = compressBound(uLong(rows.size()));
  std::string packed(packedSize, '\0');
  // Writes the true size back into `packedSize`, which until then is the upper bound that the
  // buffer was made for.
  compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, rows.data(), uLong(rows.size()), Z_BEST_SPEED);
  packed.resize(packedSize);

  std::string header;
  AppendBigEndian(header, std::uint32_t(image.width));
  AppendBigEndian(header, std::uint32_t(image.height));
  header += std::string_view("\x08\x02\x00\x00\x00", 5);  // 8 bits a channel, RGB, no interlacing.
  std::string png("\x89PNG\r\n\x1a\n", 8);
  AppendChunk(png, "IHDR", header);
  AppendChunk(png, "IDAT", packed);
  AppendChunk(png, "IEND", "");
  return png;
}

std::optional<Image> DecodePng(std::string_view bytes, int largestSide) {
  if (!bytes.starts_with("\x89PNG")) return std::nullopt;
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int size = int(bytes.size());
  Image image;
  if (!stbi_info_from_memory(data, size, &image.width, &image.height, nullptr)) return std::nullopt;
  // The sides come from the header alone, so too large a picture is refused before its pixels are
  // unpacked.
  if (image.width > largestSide || image.height > largestSide) return std::nullopt;
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
      stbi_load_from_memory(data, size, &image.width, &image.height, nullptr, 4), &stbi_image_free);
  if (!pixels) return std::nullopt;
  image.pixels.assign(pixels.get(), pixels.get() + size_t(image.width) * size_t(image.height) * 4);
  return image;
}

const Image& Texture::GetImage() const {
  // Taking the result leaves the future invalid, so later calls go straight to the stored image.
  if (_painting.valid()) _image = _painting.get();
  if (_paint) _image = std::exchange(_paint, nullptr)();
  return _image;
}

std::future<void> PaintAhead(const std::vector<TextureRef>& textures) {
  std::vector<std::packaged_task<Image()>> paintings;
  for (const TextureRef& texture : textures) {
    // Passes over null entries, textures already painted, and the second mention of one listed
    // twice.
    if (!texture || !texture->_paint) continue;
    paintings.emplace_back(std::exchange(texture->_paint, nullptr));
    texture->_painting = paintings.back().get_future();
  }
  // The thread owns the tasks but not the textures, so a texture may be let go of before its turn
  // comes.
  return std::async(std::launch::async, [paintings = std::move(paintings)]() mutable {
    for (std::packaged_task<Image()>& painting : paintings) painting();
  });
}

TextureRef MakeRenderTexture(int width, int height) {
  TextureRef texture = MakeTexture(Image{width, height, {}});
  texture->drawnByCamera = true;
  return texture;
}

TextureRef LoadTexture(const std::string& resourcePath) {
  const std::optional<std::string> bytes = resources::Read(resourcePath + ".png");
  if (!bytes) return nullptr;
  std::optional<Image> image = DecodePng(*bytes);
  if (image) return MakeTexture(std::move(*image));
  log::Error("The resource {} is not a picture", resourcePath);
  return nullptr;
}

}  // namespace ondrevo
