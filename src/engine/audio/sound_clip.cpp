/*
 * Has a clip's samples made on another thread and collects them on first use.
 */
#include "engine/audio/sound_clip.h"

#include <stdexcept>

namespace Kerbside {

SoundClip::SoundClip(size_t count, std::function<std::vector<int16_t>()> make)
    : _count(count), _making(std::async(std::launch::async, std::move(make))) {}

const std::vector<int16_t>& SoundClip::Samples() const {
  std::call_once(_made, [this] {
    // A clip constructed from finished samples has no future to wait for.
    if (!_making.valid()) return;
    _samples = _making.get();
    if (_samples.size() != _count) throw std::logic_error("A clip came out of another length.");
  });
  return _samples;
}

}  // namespace Kerbside
