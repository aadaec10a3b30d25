// Writes the cross-promotion clips that the local backend serves: one for each campaign of its
// project record, named as the campaign's video address names it.
//
//   clipmaker [PREVIEW_FOLDER]     also saves a few frames of each as PNG there

#include <filesystem>
#include <iostream>
#include <map>

#include "clipmaker/clip_art.h"
#include "engine/core/format.h"
#include "engine/engine.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "engine/io/url.h"
#include "engine/render/texture.h"
#include "engine/video/video_writer.h"
#include "support/temporary_folder.h"

namespace Kerbside {
namespace {

namespace fs = std::filesystem;

// At 30 frames a second this makes 150 frames. The tune is asked for the same 5 seconds, so
// picture and sound end together.
constexpr double Seconds = 5;
constexpr int FramesPerSecond = 30;
// Each time must lie below Seconds, as it is turned into a frame index: 1.0, 2.5 and 4.5 give
// frames 30, 75 and 135.
constexpr double PreviewSeconds[] = {1.0, 2.5, 4.5};

// A key must match the campaign's ProjectName exactly. Run paints a title without an entry as
// NightMoor.
const std::map<std::string, const ClipLook*> Looks = {{"Harbour Hauler", &HarbourDusk},
                                                      {"Moonlit Moor", &NightMoor}};

// The last segment of the address's path; empty when that could name anything but a file here.
std::string FileName(const std::string& address) {
  // A path of "/videos/moor%20night.mp4" gives "moor night.mp4". Without a slash rfind returns
  // npos, and npos + 1 wraps to 0, so the whole path is taken.
  const std::optional<Url> url = Url::Parse(address);
  if (!url) return "";
  const std::string name = Url::Unescape(url->Path.substr(url->Path.rfind('/') + 1));
  // Tested after unescaping, so that a slash written as %2F is found too. The test for a leading
  // dot also turns away "." and "..".
  const bool isPlain = !name.empty() && name.front() != '.' &&
                       name.find_first_of("/\\") == std::string::npos &&
                       name.find('\0') == std::string::npos;
  return isPlain ? name : "";
}

void WriteClip(const std::string& title, const ClipLook& look, const fs::path& path,
               const fs::path& previews) {
  const VideoRecipe recipe{.FramesPerSecond = FramesPerSecond,
                           .FrameCount = static_cast<int>(Seconds * FramesPerSecond),
                           .Sound = look.Tune(Seconds),
                           .PictureBits = 420'000,
                           .SoundBits = 64'000};
  fs::create_directories(path.parent_path());
  WriteVideo(path, recipe, [&](int index, Texture& picture) {
    LetteredPicture canvas(picture.Size(), Colors::Black);
    // Worked out from the index instead of summed up, so rounding errors do not build up over the
    // frames.
    const double seconds = static_cast<double>(index) / FramesPerSecond;
    look.Paint(canvas, seconds, title);
    canvas.CopyInto(picture);
    for (const double preview : PreviewSeconds) {
      if (!previews.empty() && index == static_cast<int>(preview * FramesPerSecond)) {
        picture.SavePng(previews / Format("{0}-{1:0.0}.png", path.stem().string(), preview));
      }
    }
  });
  std::cout << path.string() << ": " << fs::file_size(path) << " bytes\n";
}

int Run(const fs::path& previews) {
  // Declared before the engine, so it is destroyed after it and the folder outlasts everything the
  // engine does there.
  const TemporaryFolder data;
  EngineOptions options{.FirstScene = "Clips", .DataFolder = data.Path()};
  options.Content.Scenes["Clips"] = [] {};
  // The fonts belong to a running engine.
  const Engine engine(std::move(options));

  const fs::path backend = Folders::Assets() / "backend";
  const Json project = ReadJsonFile(backend / "project.json");
  // A record without CampaignsData counts as an empty list: nothing is written and the run
  // succeeds.
  for (const Json& campaign : project.Find("CampaignsData").value_or(Json::Array({})).Elements()) {
    const std::string title = campaign.Find("ProjectName").value_or("").AsText();
    const std::string file = FileName(campaign.Find("VideoURL").value_or("").AsText());
    // Ends the whole run, though clips of earlier campaigns stay written.
    if (file.empty()) {
      std::cerr << "The campaign '" << title << "' names no video file.\n";
      return 1;
    }
    const auto look = Looks.find(title);
    WriteClip(title, look == Looks.end() ? NightMoor : *look->second, backend / "videos" / file,
              previews);
  }
  return 0;
}

}  // namespace
}  // namespace Kerbside

int main(int argc, char** argv) {
  try {
    return Kerbside::Run(argc > 1 ? argv[1] : "");
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    return 1;
  }
}
