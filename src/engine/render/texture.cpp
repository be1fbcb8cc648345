#include "engine/render/texture.h"

#include <stb_image.h>
#include <stb_image_write.h>
#include <utility>

#include "engine/platform/files.h"
#include "engine/platform/log.h"

namespace ondrevo {

std::string EncodePng(const Image& image) {
  std::vector<std::uint8_t> rgb;
  rgb.reserve(image.pixels.size() / 4 * 3);
  for (auto pixel = image.pixels.begin(); pixel != image.pixels.end(); pixel += 4)
    rgb.insert(rgb.end(), pixel, pixel + 3);
  std::string bytes;
  const auto append = [](void* out, void* data, int size) {
    static_cast<std::string*>(out)->append(static_cast<const char*>(data), size_t(size));
  };
  stbi_write_png_to_func(append, &bytes, image.width, image.height, 3, rgb.data(), image.width * 3);
  return bytes;
}

std::optional<Image> DecodePng(std::string_view bytes, int largestSide) {
  if (!bytes.starts_with("\x89PNG")) return std::nullopt;
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int size = int(bytes.size());
  Image image;
  if (!stbi_info_from_memory(data, size, &image.width, &image.height, nullptr)) return std::nullopt;
  if (image.width > largestSide || image.height > largestSide) return std::nullopt;
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
      stbi_load_from_memory(data, size, &image.width, &image.height, nullptr, 4), &stbi_image_free);
  if (!pixels) return std::nullopt;
  image.pixels.assign(pixels.get(), pixels.get() + size_t(image.width) * size_t(image.height) * 4);
  return image;
}

const Image& Texture::GetImage() const {
  if (_paint) _image = std::exchange(_paint, nullptr)();
  return _image;
}

TextureRef MakeRenderTexture(int width, int height) { return MakeTexture(Image{width, height, {}}); }

TextureRef LoadTexture(const std::string& resourcePath) {
  const std::optional<std::string> bytes = resources::Read(resourcePath + ".png");
  if (!bytes) return nullptr;
  std::optional<Image> image = DecodePng(*bytes);
  if (image) return MakeTexture(std::move(*image));
  log::Error("The resource {} is not a picture", resourcePath);
  return nullptr;
}

}  // namespace ondrevo
