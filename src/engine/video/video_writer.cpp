/*
 * Encodes painted frames and an optional sound clip into a video file through FFmpeg's libraries.
 * WriteVideo builds a Writer on a temporary path, and the Writer opens the container and its
 * encoders before any output. Write then stores the header, paints and encodes one picture at a
 * time with the sound that belongs beside it, flushes both encoders and ends with the trailer. A
 * Track pairs an encoder with its stream and keeps the time stamps rising. Errors are thrown, and
 * the owners of the library objects release them on the way out.
 */
#include "engine/video/video_writer.h"

#include <algorithm>
#include <limits>
#include <system_error>
#include <vector>

#include "engine/core/format.h"
#include "engine/render/texture.h"
#include "engine/video/libav.h"

namespace Kerbside {
namespace {

namespace fs = std::filesystem;

// The file is closed before the context that points to it is freed. avio_closep clears the
// pointer, so a container that Write has already closed is not closed twice here.
struct OutputFree {
  void operator()(AVFormatContext* container) const {
    if (container->pb) avio_closep(&container->pb);
    avformat_free_context(container);
  }
};
using Output = std::unique_ptr<AVFormatContext, OutputFree>;

struct DictionaryFree {
  void operator()(AVDictionary* options) const { av_dict_free(&options); }
};

bool IsWebM(const AVOutputFormat& format) { return std::string_view(format.name) == "webm"; }

// The names are in order of preference: the first that is installed wins, and the error names the
// first of them.
const AVCodec* Encoder(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    if (const AVCodec* codec = avcodec_find_encoder_by_name(name)) return codec;
  }
  throw VideoError(Format("No encoder for {0} is installed.", *names.begin()));
}

// One stream of the file, and the encoder that fills it.
struct Track {
  // The container owns the stream, so a Track must not be used after its container is freed.
  Track(AVFormatContext& container, const AVCodec* codec, bool interleaves)
      : Codec(NewCodecContext(codec)),
        Stream(avformat_new_stream(&container, nullptr)),
        Interleaves(interleaves) {
    if (!Stream) throw VideoError("Out of memory for the video");
    // Must be set before the encoder is opened. Containers such as MP4 keep the codec's setup data
    // in their header instead of in the packets.
    if (container.oformat->flags & AVFMT_GLOBALHEADER) Codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  }

  // The encoder's settings must be complete by now, as the stream's parameters are copied from it.
  // avcodec_open2 replaces the dictionary it is given with the entries it did not use, so it gets
  // a copy and the caller's stays valid.
  void Open(AVDictionary* options) {
    AVDictionary* own = nullptr;
    av_dict_copy(&own, options, 0);
    const int opened = avcodec_open2(Codec.get(), Codec->codec, &own);
    av_dict_free(&own);
    Check(opened, Format("Cannot open the {0} encoder", Codec->codec->name));
    Check(avcodec_parameters_from_context(Stream->codecpar, Codec.get()), "Cannot set up a stream");
    Stream->time_base = Codec->time_base;
  }

  // Null flushes the encoder.
  void Encode(AVFormatContext& container, const AVFrame* frame) {
    Check(avcodec_send_frame(Codec.get(), frame), "Cannot encode the video");
    // One frame may yield no packet or several. EAGAIN means that the encoder wants more input,
    // and EOF that a flush is complete.
    while (true) {
      const int code = avcodec_receive_packet(Codec.get(), Packet.get());
      if (code == AVERROR(EAGAIN) || code == AVERROR_EOF) return;
      Check(code, "Cannot encode the video");
      // A fresh encoder's first packets may overlap the last of the one before.
      if (Packet->dts != AV_NOPTS_VALUE && Packet->dts < Next) {
        // Both stamps move by the same amount, so a packet's pts keeps its distance from its dts.
        // With Next at 10240, a packet of dts 9216 and pts 9216 becomes 10240 and 10240.
        Packet->pts += Next - Packet->dts;
        Packet->dts = Next;
      }
      // A packet without a duration counts as one tick, so that the next dts is still larger.
      if (Packet->dts != AV_NOPTS_VALUE)
        Next = Packet->dts + std::max<int64_t>(Packet->duration, 1);
      // Writing the header may have changed the stream's time base from the one Open asked for.
      // One tick of 1/30 s becomes 512 ticks of 1/15360 s.
      av_packet_rescale_ts(Packet.get(), Codec->time_base, Stream->time_base);
      Packet->stream_index = Stream->index;
      // The interleaving call holds packets back to sort the streams by dts, which would undo a
      // deliberate lag of the sound.
      Check(Interleaves ? av_interleaved_write_frame(&container, Packet.get())
                        : av_write_frame(&container, Packet.get()),
            "Cannot write the video");
    }
  }

  CodecContext Codec;
  AVStream* Stream;
  // Else the packets are stored in the order they are written.
  bool Interleaves;
  Kerbside::Packet Packet = NewPacket();
  // Starting at the lowest value leaves an encoder's first packets alone, even those with a
  // negative dts.
  int64_t Next = std::numeric_limits<int64_t>::min();  // the least time stamp for the next packet
};

// Holds a reference to the recipe, which must outlive it. Write is called once, after the
// constructor has added every stream, since the header lists them.
class Writer {
 public:
  // `path` names the container by its extension; the file goes to `file`.
  Writer(const fs::path& path, const fs::path& file, const VideoRecipe& recipe) : _recipe(recipe) {
    QuietVideoLibraries();
    // YUV 4:2:0 stores colour at half the width and half the height, so both must be even.
    if (recipe.Size.x < 2 || recipe.Size.y < 2 || recipe.Size.x % 2 || recipe.Size.y % 2 ||
        recipe.FramesPerSecond < 1 || recipe.FrameCount < 1)
      throw VideoError(
          Format("A video of {0}x{1} pixels and {2} frames at {3} a second cannot be made.",
                 recipe.Size.x, recipe.Size.y, recipe.FrameCount, recipe.FramesPerSecond));

    AVFormatContext* container = nullptr;
    const std::string name = path.string();
    // The final path is used for the guess, as the temporary one ends in ".part". A container
    // named in the recipe overrules the extension.
    Check(avformat_alloc_output_context2(
              &container, nullptr, recipe.Container.empty() ? nullptr : recipe.Container.c_str(),
              name.c_str()),
          Format("No container for '{0}'", name));
    _container.reset(container);
    // Also for the second pass that moves the index to the front.
    av_freep(&container->url);
    // Allocated with the library's own function, because the context frees it.
    container->url = av_strdup(file.c_str());
    const bool isWebM = IsWebM(*container->oformat);
    AddPicture(isWebM);
    if (recipe.Sound) AddSound(isWebM);
  }

  void Write(const FramePainter& paint) {
    AVFormatContext& container = *_container;
    Check(avio_open(&container.pb, container.url, AVIO_FLAG_WRITE),
          Format("Cannot write '{0}'", container.url));
    AVDictionary* options = nullptr;
    // The index goes first, so that the video can play while it downloads.
    if (!IsWebM(*container.oformat)) av_dict_set(&options, "movflags", "+faststart", 0);
    // avformat_write_header also replaces its dictionary, hence the separate copy below.
    const std::unique_ptr<AVDictionary, DictionaryFree> owner(options);
    AVDictionary* unused = nullptr;
    av_dict_copy(&unused, options, 0);
    const int written = avformat_write_header(&container, &unused);
    av_dict_free(&unused);
    Check(written, "Cannot write the video");

    Texture canvas(_recipe.Size);
    for (int index = 0; index < _recipe.FrameCount; ++index) {
      paint(index, canvas);
      EncodePicture(canvas, index);
      // Sound follows each picture up to that picture's end, less the lag. At 30 frames a second
      // and a lag of 0.5, index 14 gives 0 s and stores nothing; index 15 is the first to ask for
      // sound.
      if (_sound)
        EncodeSoundUpTo(static_cast<double>(index + 1) / _recipe.FramesPerSecond -
                        _recipe.SoundLag);
    }
    _picture->Encode(container, nullptr);
    if (_sound) {
      // Far beyond any clip, so that the limit becomes the number of samples and the remainder is
      // written, including what a lag held back.
      EncodeSoundUpTo(1e9);
      _sound->Encode(container, nullptr);
    }
    // The trailer needs the packets of both flushed encoders. Closing is checked as well, since
    // buffered bytes may fail to reach the disk only then.
    Check(av_write_trailer(&container), "Cannot finish the video");
    Check(avio_closep(&container.pb), "Cannot finish the video");
  }

 private:
  void AddPicture(bool isWebM) {
    _picture.emplace(*_container,
                     isWebM ? Encoder({"libvpx-vp9", "libvpx"}) : Encoder({"libx264", "mpeg4"}),
                     Interleaves());
    AVCodecContext& codec = *_picture->Codec;
    codec.width = _recipe.Size.x;
    codec.height = _recipe.Size.y;
    // One tick is one frame, so a picture's index serves as its pts.
    codec.time_base = {1, _recipe.FramesPerSecond};
    codec.framerate = {_recipe.FramesPerSecond, 1};
    // A key frame at least every two seconds: 60 frames apart at 30 a second.
    codec.gop_size = 2 * _recipe.FramesPerSecond;
    codec.pix_fmt = AV_PIX_FMT_YUV420P;
    // The conversion below is the ITU-R 601 one, in the studio range.
    codec.colorspace = AVCOL_SPC_SMPTE170M;
    codec.color_range = AVCOL_RANGE_MPEG;
    codec.color_primaries = AVCOL_PRI_SMPTE170M;
    codec.color_trc = AVCOL_TRC_SMPTE170M;
    codec.thread_count = 4;

    AVDictionary* options = nullptr;
    const std::string name = codec.codec->name;
    // A given bit rate takes the place of constant quality. At 4,000,000 bits the peak is
    // 6,000,000 and the buffer holds one second of the average.
    if (_recipe.PictureBits > 0) {
      codec.bit_rate = _recipe.PictureBits;
      codec.rc_max_rate = _recipe.PictureBits * 3 / 2;
      codec.rc_buffer_size = static_cast<int>(_recipe.PictureBits);
    } else if (name == "libx264") {
      av_dict_set(&options, "crf", "23", 0);
    } else if (name == "mpeg4") {
      codec.flags |= AV_CODEC_FLAG_QSCALE;
      codec.global_quality = FF_QP2LAMBDA * 4;
    } else {
      // In VP9, crf means constant quality when the bit rate is zero; otherwise the rate acts as a
      // ceiling.
      av_dict_set(&options, "crf", "32", 0);
      av_dict_set(&options, "b", "0", 0);
    }
    if (name == "libx264") av_dict_set(&options, "preset", "medium", 0);
    if (name.starts_with("libvpx")) {
      av_dict_set(&options, "deadline", "good", 0);
      av_dict_set(&options, "cpu-used", "4", 0);
    }
    const std::unique_ptr<AVDictionary, DictionaryFree> owner(options);
    _picture->Open(options);

    _frame = NewFrame();
    _frame->format = codec.pix_fmt;
    _frame->width = codec.width;
    _frame->height = codec.height;
    Check(av_frame_get_buffer(_frame.get(), 0), "Out of memory for the video");
    // Source and target sizes are equal, so this converts colours and halves the colour planes
    // without scaling the picture.
    _scaler.reset(sws_getContext(codec.width, codec.height, AV_PIX_FMT_RGBA, codec.width,
                                 codec.height, codec.pix_fmt, SWS_BICUBIC, nullptr, nullptr,
                                 nullptr));
    if (!_scaler) throw VideoError("Cannot convert the pictures");
  }

  // Converts the clip to the encoder's sample format and rate before the first frame. _samples
  // holds one channel even for a stereo encoder; EncodeSoundUpTo copies it into both.
  void AddSound(bool isWebM) {
    const AVCodec* encoder = !_recipe.SoundEncoder.empty() ? Encoder({_recipe.SoundEncoder.c_str()})
                             : isWebM                      ? Encoder({"libopus", "libvorbis"})
                                                           : Encoder({"aac"});
    _sound.emplace(*_container, encoder, Interleaves());
    AVCodecContext& codec = *_sound->Codec;
    SetUpSound(codec, isWebM,
               _recipe.MonoFrom ? AVChannelLayout(AV_CHANNEL_LAYOUT_STEREO)
                                : AVChannelLayout(AV_CHANNEL_LAYOUT_MONO));
    _sound->Open(nullptr);

    // The whole clip, converted once.
    SwrContext* resampler = nullptr;
    AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    Check(swr_alloc_set_opts2(&resampler, &mono, codec.sample_fmt, codec.sample_rate, &mono,
                              AV_SAMPLE_FMT_S16, SoundClip::SampleRate, 0, nullptr),
          "Cannot convert the sound");
    const Resampler owner(resampler);
    Check(swr_init(resampler), "Cannot convert the sound");
    const std::vector<int16_t>& input = _recipe.Sound->Samples();
    const int inputCount = static_cast<int>(input.size());
    const int bytesPerSample = av_get_bytes_per_sample(codec.sample_fmt);
    // swr_get_out_samples gives an upper bound for the output, and both conversions below share
    // this room.
    _samples.resize(static_cast<size_t>(swr_get_out_samples(resampler, inputCount) + 64) *
                    bytesPerSample);
    uint8_t* output[] = {_samples.data()};
    const auto* in = reinterpret_cast<const uint8_t*>(input.data());
    const int capacity = static_cast<int>(_samples.size()) / bytesPerSample;
    int count = Check(swr_convert(resampler, output, capacity, &in, inputCount),
                      "Cannot convert the sound");
    uint8_t* rest[] = {_samples.data() + static_cast<ptrdiff_t>(count) * bytesPerSample};
    // Null input drains the samples that the resampler still holds. They go right behind the first
    // part: after 1000 samples of 4 bytes, at byte 4000.
    count += Check(swr_convert(resampler, rest, capacity - count, nullptr, 0),
                   "Cannot convert the sound");
    // Trimmed to what was produced, as EncodeSoundUpTo takes the sound's length from this size.
    _samples.resize(static_cast<size_t>(count) * bytesPerSample);
    _bytesPerSample = bytesPerSample;
  }

  bool Interleaves() const { return _recipe.SoundLag == 0; }

  void SetUpSound(AVCodecContext& codec, bool isWebM, AVChannelLayout layout) const {
    const AVCodec& encoder = *codec.codec;
    codec.sample_rate = _recipe.SoundRate > 0 ? _recipe.SoundRate
                        : isWebM              ? 48000
                                              : SoundClip::SampleRate;
    // The first format that the encoder lists, or planar float when it lists none.
    codec.sample_fmt = encoder.sample_fmts ? encoder.sample_fmts[0] : AV_SAMPLE_FMT_FLTP;
    codec.ch_layout = layout;
    codec.bit_rate = _recipe.SoundBits;
    // One tick is one sample, so _soundWritten serves as the pts.
    codec.time_base = {1, codec.sample_rate};
  }

  // The same stream, from an encoder of one channel.
  void TurnMono() {
    // Flushed first, so that the old encoder's last packets are stored ahead of the new one's.
    _sound->Encode(*_container, nullptr);
    CodecContext mono = NewCodecContext(_sound->Codec->codec);
    SetUpSound(*mono, IsWebM(*_container->oformat), AV_CHANNEL_LAYOUT_MONO);
    Check(avcodec_open2(mono.get(), mono->codec, nullptr), "Cannot open the sound encoder");
    // Stream and Next stay as they were: the stamps carry on, and the header already written still
    // describes the first encoder.
    _sound->Codec = std::move(mono);
  }

  void EncodePicture(const Texture& canvas, int index) {
    // The encoder may still refer to the last picture's buffer; in that case the frame gets a new
    // one.
    Check(av_frame_make_writable(_frame.get()), "Out of memory for the video");
    const int rowBytes = canvas.Size().x * static_cast<int>(sizeof(PackedColor));
    // Read from the last row up, as the texture has row 0 at the bottom.
    const uint8_t* const rows[] = {reinterpret_cast<const uint8_t*>(canvas.Pixels().data()) +
                                   static_cast<ptrdiff_t>(canvas.Size().y - 1) * rowBytes};
    // A negative stride walks upwards. For 640 by 480 pixels of 4 bytes, reading starts at byte
    // 1,226,240 and steps back 2560 a row.
    const int strides[] = {-rowBytes};
    sws_scale(_scaler.get(), rows, strides, 0, canvas.Size().y, _frame->data, _frame->linesize);
    _frame->pts = index;
    _picture->Encode(*_container, _frame.get());
  }

  // Writes whole encoder frames, so it may run past `seconds` by less than one frame, and the next
  // call goes on from there. With frames of 1024 and a limit of 1600 samples it stops at 2048. A
  // negative limit writes nothing.
  void EncodeSoundUpTo(double seconds) {
    AVCodecContext& codec = *_sound->Codec;
    const int64_t total = static_cast<int64_t>(_samples.size()) / _bytesPerSample;
    const int64_t until =
        std::min<int64_t>(total, static_cast<int64_t>(seconds * codec.sample_rate));
    // Zero means that the encoder takes frames of any length.
    const int frameSize = codec.frame_size > 0 ? codec.frame_size : 1024;
    while (_soundWritten < until) {
      // The switch falls on the first frame boundary at or after MonoFrom: for 1 s at 48000 Hz and
      // frames of 1024, at sample 48128.
      if (_recipe.MonoFrom && codec.ch_layout.nb_channels == 2 &&
          static_cast<double>(_soundWritten) >= *_recipe.MonoFrom * codec.sample_rate) {
        TurnMono();
        // `codec` refers to the encoder that TurnMono has just freed, so the work starts over with
        // the new one. With one channel left, the switch is not taken again.
        EncodeSoundUpTo(seconds);
        return;
      }
      // The clip's last frame may be shorter than the others.
      const int count = static_cast<int>(std::min<int64_t>(frameSize, total - _soundWritten));
      const Frame frame = NewFrame();
      frame->format = codec.sample_fmt;
      frame->sample_rate = codec.sample_rate;
      frame->nb_samples = count;
      Check(av_channel_layout_copy(&frame->ch_layout, &codec.ch_layout),
            "Out of memory for the video");
      Check(av_frame_get_buffer(frame.get(), 0), "Out of memory for the video");
      const auto from = _samples.begin() + static_cast<ptrdiff_t>(_soundWritten) * _bytesPerSample;
      // Planar formats have a buffer for each channel, and a single channel is laid out alike
      // either way. Otherwise the two channels alternate: sample 3 of channel 1 goes to slot 7.
      if (codec.ch_layout.nb_channels == 1 || av_sample_fmt_is_planar(codec.sample_fmt)) {
        for (int channel = 0; channel < codec.ch_layout.nb_channels; ++channel)
          std::copy_n(from, count * _bytesPerSample, frame->extended_data[channel]);
      } else {
        for (int i = 0; i < count; ++i) {
          for (int channel = 0; channel < 2; ++channel)
            std::copy_n(from + static_cast<ptrdiff_t>(i) * _bytesPerSample, _bytesPerSample,
                        frame->data[0] + static_cast<ptrdiff_t>(2 * i + channel) * _bytesPerSample);
        }
      }
      frame->pts = _soundWritten;
      _sound->Encode(*_container, frame.get());
      _soundWritten += count;
    }
  }

  const VideoRecipe& _recipe;
  // Declared before the tracks and so destroyed after them, as their streams belong to it.
  Output _container;
  std::optional<Track> _picture;
  std::optional<Track> _sound;
  Frame _frame;
  Scaler _scaler;
  std::vector<uint8_t> _samples;  // the whole sound, as the encoder takes it
  int _bytesPerSample = 2;
  int64_t _soundWritten = 0;
};

}  // namespace

// The video is written beside its target, "a.mp4" as "a.mp4.part", and renamed once complete, so a
// failed attempt leaves an earlier file at `path` as it was.
void WriteVideo(const fs::path& path, const VideoRecipe& recipe, const FramePainter& paint) {
  const fs::path part = fs::path(path) += ".part";
  try {
    Writer writer(path, part, recipe);
    writer.Write(paint);
  } catch (...) {
    std::error_code ignored;
    // The writer is already destroyed and its file closed here. A failed removal is ignored so
    // that the first error is the one passed on.
    fs::remove(part, ignored);
    throw;
  }
  std::error_code error;
  fs::rename(part, path, error);
  if (error) throw VideoError(Format("Cannot write '{0}': {1}", path.string(), error.message()));
}

}  // namespace Kerbside
