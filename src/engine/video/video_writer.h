#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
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

  // For files as others may make them. The sound's encoder by name, such as "libmp3lame" or
  // "pcm_s16le", and its samples a second; empty and 0 for the container's usual ones.
  std::string SoundEncoder;
  int SoundRate = 0;
  // Seconds from which the sound is coded in one channel; before, it is coded in two.
  std::optional<double> MonoFrom;
  // Seconds by which the sound is stored after the pictures that it goes with.
  double SoundLag = 0;
};

// Paints frame `index`, from 0, into `picture`: the recipe's size, row 0 at the bottom.
using FramePainter = std::function<void(int index, Texture& picture)>;

// Writes the video: WebM as VP9 and Opus, any other container as H.264 and AAC, unless the recipe
// names the sound's encoder. All or nothing: the
// file is whole or not there. Throws std::runtime_error with the reason.
void WriteVideo(const std::filesystem::path& path, const VideoRecipe& recipe,
                const FramePainter& paint);

}  // namespace Kerbside
