/*
 * Makes pictures in memory and writes them out as PNG. Every change goes through Edit, which
 * raises the revision by which others can tell that the pixels are new.
 */
#include "engine/render/texture.h"

#include <stb_image_write.h>

#include <string>

#include "engine/io/files.h"

namespace Kerbside {

SharedTexture Texture::Generate(PixelSize size, Use use, const std::function<Color(Vec2)>& paint) {
  const auto texture = std::make_shared<Texture>(size, use);
  // The constructor raises each side to at least 1, so the loops must use its size, not the one
  // asked for.
  size = texture->Size();
  auto pixel = texture->Edit().begin();
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) *pixel++ = Pack(paint((Vec2(x, y) + 0.5f) / Vec2(size)));
  }
  return texture;
}

SharedTexture Texture::SoftDisc() {
  static const SharedTexture disc = Generate({64, 64}, Use::Picture, [](Vec2 uv) {
    return WithOpacity(Colors::White, 1 - glm::smoothstep(0.0f, 0.49f, glm::length(uv - 0.5f)));
  });
  return disc;
}

Texture::Texture(PixelSize size, Use use)
    : _size(glm::max(size, 1)), _use(use), _pixels(static_cast<size_t>(_size.x) * _size.y) {}

std::span<PackedColor> Texture::Edit() {
  // Counted when the span is handed out, not when it is written to, so take a new span for later
  // changes.
  ++_revision;
  return _pixels;
}

void Texture::SavePng(const std::filesystem::path& path) const {
  std::string png;
  const auto append = [](void* output, void* bytes, int count) {
    static_cast<std::string*>(output)->append(static_cast<const char*>(bytes), count);
  };
  // PNG starts with the top row, and the texture with the bottom one.
  stbi_flip_vertically_on_write(1);
  stbi_write_png_to_func(append, &png, _size.x, _size.y, sizeof(PackedColor), _pixels.data(), 0);
  ReplaceFile(path, png);
}

}  // namespace Kerbside
