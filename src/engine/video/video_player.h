#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/core/event.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace Kerbside {

class VideoPlayback;

// Plays one video: its picture into a texture, its sound through the sound stage, in real time
// whatever the time scale. It decodes on a thread of its own and never holds up a frame: a picture
// that is late is skipped. Only files of the MP4 and MOV family (M4V, 3GP and the like) and of
// Matroska with WebM are opened, from a file or an HTTPS address, and such a file can make it read
// nothing else.
//
// Its events are raised in a frame after the call that caused them, never inside it. A copy has
// nothing of the original's playback.
class VideoPlayer : public Component {
 public:
  // A file, or an https:// address.
  std::string Url;
  // When enabled with a Url.
  bool PlaysWhenEnabled = true;
  float Volume = 1;
  // The gains that its volume is multiplied by.
  std::shared_ptr<const Mixer> Output;
  std::vector<std::string> OutputGains;

  // The first picture is shown.
  Event<> Started;
  // The last picture has been shown and the sound has played out.
  Event<> Finished;
  // Not a video that can be played, or it broke off. Nothing more comes of that playback.
  Event<std::string> Failed;

  // From the start, stopping whatever played. A player that is not in play starts nothing.
  void Play();
  // Raises nothing, and keeps the picture.
  void Stop();
  // From Play until it has finished, failed or been stopped.
  bool IsPlaying() const;

  // The picture shown now, the size of the video; null until a video is open. The same texture for
  // the whole of one playback.
  SharedTexture Picture() const;
  // Makes the picture clear, so that the last frame is not seen again.
  void ClearPicture();
  // Seconds since the first picture, standing still in the background.
  double Time() const;

 private:
  // The playback under way, and what the last one showed.
  struct Slot {
    Slot();
    // Of the original, nothing is taken.
    Slot(const Slot&);
    ~Slot();
    Slot& operator=(const Slot&) = delete;

    std::unique_ptr<VideoPlayback> Playback;
    std::shared_ptr<Texture> Picture;
    double Time = 0;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  Slot _slot;
};

}  // namespace Kerbside
