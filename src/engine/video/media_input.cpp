/*
 * Opens a video through the demuxer library, with the library's I/O callbacks bound to a
 * GrowingFile, and picks one picture stream and at most one sound stream to play. The constructor
 * goes in a fixed order: I/O context, container, demuxer check, probing, choice of streams. Read
 * then pulls packets, for which the library calls ReadBytes and Seek as it needs, and these two
 * keep their place in _position. Their failures come back as library codes, which ThrowStopped
 * replaces with the real reason: cancellation first, then the file's fault.
 */
#include "engine/video/media_input.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/core/format.h"
#include "engine/video/growing_file.h"

namespace Kerbside {
namespace {

constexpr int IoBufferBytes = 64 * 1024;

// The demuxers let in, by the names they go by: the MP4 family and Matroska.
constexpr const char* AllowedFormats = "mov,mp4,m4a,3gp,3g2,mj2,matroska,webm";
// The name is compared whole with the one the opened demuxer reports, so each entry must be the
// library's full comma-separated list and not one name out of it.
constexpr std::pair<std::string_view, ContainerFamily> AllowedDemuxers[] = {
    {"mov,mp4,m4a,3gp,3g2,mj2", ContainerFamily::Mp4},
    {"matroska,webm", ContainerFamily::Matroska},
};

// What such a file's picture and sound may be coded as.
constexpr AVCodecID PictureCodecs[] = {AV_CODEC_ID_H264, AV_CODEC_ID_HEVC, AV_CODEC_ID_VP8,
                                       AV_CODEC_ID_VP9,  AV_CODEC_ID_AV1,  AV_CODEC_ID_MPEG4};
constexpr AVCodecID SoundCodecs[] = {AV_CODEC_ID_AAC,    AV_CODEC_ID_MP3,  AV_CODEC_ID_OPUS,
                                     AV_CODEC_ID_VORBIS, AV_CODEC_ID_FLAC, AV_CODEC_ID_AC3,
                                     AV_CODEC_ID_EAC3,   AV_CODEC_ID_ALAC, AV_CODEC_ID_PCM_S16LE};

constexpr const char* NotAVideo = "It is not an MP4, MOV or WebM video";

// The decoders that may be opened while the file is probed: those of the codecs above.
std::string AllowedDecoders() {
  std::string names;
  for (const std::span<const AVCodecID> codecs :
       {std::span<const AVCodecID>(PictureCodecs), std::span<const AVCodecID>(SoundCodecs)}) {
    for (const AVCodecID codec : codecs) {
      const AVCodec* decoder = avcodec_find_decoder(codec);
      // A codec that this build of the library has no decoder for is left out; CanDecode refuses
      // such a stream later.
      if (!decoder) continue;
      if (!names.empty()) names += ',';
      names += decoder->name;
    }
  }
  return names;
}

bool CanDecode(std::span<const AVCodecID> allowed, AVCodecID codec) {
  return std::ranges::count(allowed, codec) > 0 && avcodec_find_decoder(codec);
}

void FreeIo(AVIOContext* io) {
  // The buffer is taken from the context, as the library may have put another in place of the one
  // it was given. Freeing the context does not free the buffer, so that goes first.
  av_freep(&io->buffer);
  avio_context_free(&io);
}

void CloseContainer(AVFormatContext* container) { avformat_close_input(&container); }

}  // namespace

MediaInput::MediaInput(std::shared_ptr<GrowingFile> file, const std::atomic<bool>& isCancelled)
    : _file(std::move(file)),
      _isCancelled(isCancelled),
      _io(nullptr, &FreeIo),
      _container(nullptr, &CloseContainer) {
  QuietVideoLibraries();
  auto* buffer = static_cast<uint8_t*>(av_malloc(IoBufferBytes));
  // `this` becomes the argument of the callbacks, so the object must stay at its address for as
  // long as the container lives. The null callback is the one for writing.
  AVIOContext* io =
      buffer ? avio_alloc_context(buffer, IoBufferBytes, 0, this, &ReadBytes, nullptr, &Seek)
             : nullptr;
  // Until a context exists the buffer has no owner, so it is freed by hand; av_free accepts null.
  if (!io) {
    av_free(buffer);
    throw VideoError("Out of memory for the video");
  }
  _io.reset(io);

  AVFormatContext* container = avformat_alloc_context();
  if (!container) throw VideoError("Out of memory for the video");
  container->pb = io;
  // Tells the library that `pb` is not its own, so that closing the container leaves the I/O
  // context for _io to free.
  container->flags |= AVFMT_FLAG_CUSTOM_IO;
  container->io_open = &RefuseToOpen;
  container->interrupt_callback = {&IsInterrupted, this};
  container->format_whitelist = av_strdup(AllowedFormats);
  container->codec_whitelist = av_strdup(AllowedDecoders().c_str());
  // Frees the container when it fails.
  const int opened = avformat_open_input(&container, nullptr, nullptr, nullptr);
  // Holds null after a failure, so nothing is closed twice when ThrowStopped leaves the
  // constructor.
  _container.reset(container);
  if (opened < 0) ThrowStopped(NotAVideo);
  const auto demuxer =
      std::ranges::find(AllowedDemuxers, std::string_view(container->iformat->name),
                        &std::pair<std::string_view, ContainerFamily>::first);
  if (demuxer == std::end(AllowedDemuxers)) throw VideoError(Format("{0}.", NotAVideo));
  _family = demuxer->second;

  FindStreams();
  try {
    ChooseStreams();
  } catch (const VideoError&) {
    // What is missing may simply not have come.
    if (IsCutShort()) throw VideoError("The video is cut short.");
    throw;
  }
}

MediaInput::~MediaInput() = default;

void MediaInput::FindStreams() {
  AVFormatContext& container = *_container;
  // Probing decodes a little of each stream, and a huge picture is refused there already.
  std::vector<AVDictionary*> options(container.nb_streams, nullptr);
  for (AVDictionary*& stream : options) av_dict_set_int(&stream, "max_pixels", MostPixels, 0);
  const int found = avformat_find_stream_info(&container, options.data());
  // The dictionaries stay the caller's after probing, whatever it made of them, so they are freed
  // before a failure is thrown.
  for (AVDictionary*& stream : options) av_dict_free(&stream);
  if (found < 0) ThrowStopped("The video is damaged");
}

void MediaInput::ChooseStreams() {
  AVFormatContext& container = *_container;
  const int picture = av_find_best_stream(&container, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  if (picture < 0) throw VideoError("The file holds no picture.");
  _picture = container.streams[picture];
  const AVCodecParameters& coded = *_picture->codecpar;
  if (!CanDecode(PictureCodecs, coded.codec_id)) {
    throw VideoError(Format("Its picture is coded as {0}, which cannot be played.",
                            avcodec_get_name(coded.codec_id)));
  }
  if (!IsShowable(coded.width, coded.height)) {
    throw VideoError(
        Format("Its picture is {0}x{1} pixels; it must be 1 to {2} on a side and {3} "
               "in all.",
               coded.width, coded.height, LargestSide, MostPixels));
  }

  // Passing the picture's index makes the library prefer sound that belongs with it. A negative
  // result is no error: _sound stays null and the video is silent.
  const int sound = av_find_best_stream(&container, AVMEDIA_TYPE_AUDIO, -1, picture, nullptr, 0);
  if (sound >= 0) {
    _sound = container.streams[sound];
    const AVCodecParameters& heard = *_sound->codecpar;
    // Sound that cannot be decoded refuses the whole video; it does not fall back to playing in
    // silence.
    if (!CanDecode(SoundCodecs, heard.codec_id) || heard.ch_layout.nb_channels <= 0) {
      throw VideoError(Format("Its sound is coded as {0}, which cannot be played.",
                              avcodec_get_name(heard.codec_id)));
    }
    if (heard.sample_rate < LeastSoundRate || heard.sample_rate > MostSoundRate) {
      throw VideoError(Format("Its sound has {0} samples a second; it must have {1} to {2}.",
                              heard.sample_rate, LeastSoundRate, MostSoundRate));
    }
  }
  // Packets of the streams not chosen are dropped by the library, so Read need not sort them out.
  for (unsigned i = 0; i < container.nb_streams; ++i) {
    if (container.streams[i] != _picture && container.streams[i] != _sound)
      container.streams[i]->discard = AVDISCARD_ALL;
  }
}

// Both limits must hold: 4096x2025 is exactly 8,294,400 pixels and passes, while 4096x2026 fits on
// each side but has too many in all.
bool MediaInput::IsShowable(int width, int height) {
  return width >= 1 && height >= 1 && width <= LargestSide && height <= LargestSide &&
         static_cast<int64_t>(width) * height <= MostPixels;
}

bool MediaInput::Read(AVPacket& packet) {
  const int code = av_read_frame(_container.get(), &packet);
  // The library may report a plain end after its input failed, so an end counts only when the file
  // has no fault and nobody has cancelled.
  if (code == AVERROR_EOF && _file->Fault().empty() && !_isCancelled) return false;
  if (code < 0) ThrowStopped("The video is damaged");
  // A packet that the file ends inside.
  if (packet.flags & AV_PKT_FLAG_CORRUPT) throw VideoError("The video is cut short.");
  return true;
}

std::optional<double> MediaInput::DeclaredEnd() const {
  const AVFormatContext& container = *_container;
  if (container.duration == AV_NOPTS_VALUE || container.duration <= 0) return std::nullopt;
  // Start and duration are in microseconds: a start of 500,000 and a duration of 2,000,000 give an
  // end of 2.5 seconds.
  const int64_t start = container.start_time == AV_NOPTS_VALUE ? 0 : container.start_time;
  return static_cast<double>(start + container.duration) / AV_TIME_BASE;
}

bool MediaInput::IsCutShort() const {
  const std::optional<uint64_t> declared = DeclaredLength(*_file, _family);
  // Waits until the size is known. When reading has stopped there is no size, and the answer is
  // false.
  const std::optional<uint64_t> size = _file->Size();
  return declared && size && *declared > *size;
}

void MediaInput::ThrowStopped(const std::string& what) const {
  if (_isCancelled) throw VideoError("Stopped");
  const std::string fault = _file->Fault();
  throw VideoError(fault.empty() ? Format("{0}.", what) : fault);
}

int MediaInput::ReadBytes(void* input, uint8_t* bytes, int count) {
  MediaInput& self = *static_cast<MediaInput*>(input);
  const int64_t read = self._file->Read(self._position, {bytes, static_cast<size_t>(count)});
  if (read == GrowingFile::Stopped) return self._isCancelled ? AVERROR_EXIT : AVERROR(EIO);
  // The library expects its end code here, not a count of zero.
  if (read == 0) return AVERROR_EOF;
  self._position += read;
  return static_cast<int>(read);
}

// No position past the end, so that a file that is cut short cannot pass for a whole one.
int64_t MediaInput::Seek(void* input, int64_t offset, int whence) {
  MediaInput& self = *static_cast<MediaInput*>(input);
  const auto size = [&] { return self._file->Size(); };
  // A question about the size, not a move: _position stays as it is.
  if (whence & AVSEEK_SIZE) {
    const std::optional<uint64_t> known = size();
    return known ? static_cast<int64_t>(*known) : AVERROR(EIO);
  }

  int64_t target = offset;
  // The force flag only qualifies the request, so it is masked out before the origin is looked at.
  switch (whence & ~AVSEEK_FORCE) {
    case SEEK_SET: break;
    case SEEK_CUR: target += static_cast<int64_t>(self._position); break;
    case SEEK_END: {
      const std::optional<uint64_t> known = size();
      if (!known) return AVERROR(EIO);
      target += static_cast<int64_t>(*known);
      break;
    }
    default: return AVERROR(EINVAL);
  }
  const std::optional<uint64_t> known = size();
  // The end itself is a valid position: in a file of 1000 bytes 1000 is accepted and 1001 refused.
  // A refused seek leaves _position untouched.
  if (!known || target < 0 || static_cast<uint64_t>(target) > *known) return AVERROR(EINVAL);
  self._position = static_cast<uint64_t>(target);
  return target;
}

// A container may name other files or addresses to read; none is ever opened.
int MediaInput::RefuseToOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) {
  return AVERROR(EPERM);
}

// The library asks this between its own steps. It does not wake a read that is waiting inside the
// GrowingFile; that takes the file's own Cancel.
int MediaInput::IsInterrupted(void* input) {
  return static_cast<const MediaInput*>(input)->_isCancelled ? 1 : 0;
}

}  // namespace Kerbside
