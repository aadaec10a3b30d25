#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/audio/sound_clip.h"
#include "engine/core/screen.h"

namespace Kerbside {

class Texture;

// What a video is to be made of.
struct VideoRecipe {
  PixelSize Size{640, 360};  // even numbers of pixels
  int FramesPerSecond = 30;
  int FrameCount = 30;
  // In one channel, at SoundClip::SampleRate; none for a silent video.
  SharedClip Sound;
  // Bits a second for the picture and for the sound; 0 leaves the picture to a quality setting.
  int64_t PictureBits = 0;
  int64_t SoundBits = 96'000;
  // The container by its short name, such as "mp4", "webm" or "avi"; empty picks it by the file's
  // extension.
  std::string Container;
};

// Paints frame `index`, from 0, into `picture`: the recipe's size, row 0 at the bottom.
using FramePainter = std::function<void(int index, Texture& picture)>;

// Writes the video: WebM as VP9 and Opus, any other container as H.264 and AAC. All or nothing: the
// file is whole or not there. Throws std::runtime_error with the reason.
void WriteVideo(const std::filesystem::path& path, const VideoRecipe& recipe,
                const FramePainter& paint);

}  // namespace Kerbside
