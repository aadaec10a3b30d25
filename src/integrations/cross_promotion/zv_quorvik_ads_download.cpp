#include "engine/core/finally.h"
#include "engine/core/text.h"
#include "engine/io/files.h"
#include "integrations/cross_promotion/spotlight_report.h"
#include "integrations/cross_promotion/video_cache.h"
#include "integrations/cross_promotion/zv_quorvik_ads.h"

// How a campaign video comes into the cache: streamed to a temporary file beside its place, judged
// when the request has ended, and moved into place whole.
namespace Kerbside::QuorvikGames::Zelvora {
namespace {

namespace fs = std::filesystem;

constexpr int MaxVideoMegabytes = VideoCache::MaxVideoBytes >> 20;

bool IsVideoType(std::string_view contentType) {
  const auto startsWith = [&](std::string_view prefix) {
    return SameText(contentType.substr(0, prefix.size()), prefix, LetterCase::Ignored);
  };
  return startsWith("video/") || startsWith("application/octet-stream");
}

uint64_t SizeOf(const fs::path& file) {
  std::error_code error;
  const uintmax_t bytes = fs::file_size(file, error);
  return error ? 0 : bytes;
}

// Why a finished download may not go into the cache; nothing when it may.
std::optional<std::string> FindFault(const WebRequest& request, bool isTooLarge,
                                     uint64_t fileBytes) {
  const std::optional<std::string> contentType = request.Header("Content-Type");
  if (isTooLarge || fileBytes > VideoCache::MaxVideoBytes) {
    return Format("QuorvikAds video exceeded the {0} MB limit.", MaxVideoMegabytes);
  }
  if (contentType && !IsVideoType(*contentType)) {
    return Format("QuorvikAds video response had unsupported content type '{0}'.", *contentType);
  }
  const bool isSuccess = request.Result() == WebResult::Success;
  if (isSuccess && fileBytes > 0) return std::nullopt;
  // A success has no error text of its own.
  return "QuorvikAds video download failed: " +
         (isSuccess ? std::string("The answer is empty") : request.ErrorText());
}

}  // namespace

Routine ZV_QuorvikAds::DownloadFile(CampaignData campaign, fs::path savePath) {
  const fs::path temporaryPath = savePath.string() + std::string(VideoCache::DownloadSuffix);
  VideoCache::TryDeleteFile(temporaryPath);
  _activeDownloadRequest.emplace(WebQuery{.Address = campaign.VideoURL.value_or(""),
                                          .TimeoutSeconds = DownloadTimeoutSeconds,
                                          .DownloadPath = temporaryPath});
  _activeDownloadTemporaryPath = temporaryPath;
  const Finally cleanUp([this, temporaryPath] { EndDownload(temporaryPath); });

  bool isTooLarge = false;
  while (!_activeDownloadRequest->IsDone()) {
    if (!CanServeCrossPromo()) {
      _activeDownloadRequest->Abort();
      QuorvikLog::Info("QuorvikAds download cancelled by current serving policy.");
      co_return;
    }
    // An endless body is stopped here, and never fills the disk.
    if (_activeDownloadRequest->ReceivedBytes() > VideoCache::MaxVideoBytes) {
      isTooLarge = true;
      _activeDownloadRequest->Abort();
    }
    co_await WaitNextFrame();
  }
  if (!CanServeCrossPromo()) co_return;

  const std::optional<std::string> fault =
      FindFault(*_activeDownloadRequest, isTooLarge, SizeOf(temporaryPath));
  if (fault) {
    FailLoad(*fault);
    co_return;
  }
  try {
    MoveFileIntoPlace(temporaryPath, savePath);
    const fs::path kept[] = {savePath, _readyLocalPath, _activeLocalPath};
    VideoCache::EnforceCacheQuota(kept);
    OnSpotlightReady(campaign, savePath);
  } catch (const std::exception& error) {
    VideoCache::TryDeleteFile(temporaryPath);
    FailLoad(Format("Unable to finalize QuorvikAds download: {0}", error.what()));
  }
}

// At the end of every way through a download, and when the component goes.
void ZV_QuorvikAds::EndDownload(const fs::path& temporaryPath) {
  _activeDownloadRequest.reset();  // aborted first, so that nothing more is written
  if (!temporaryPath.empty()) VideoCache::TryDeleteFile(temporaryPath);
  if (temporaryPath == _activeDownloadTemporaryPath) _activeDownloadTemporaryPath.clear();
  _downloadRoutine = {};
  _requestInQueue = false;
}

}  // namespace Kerbside::QuorvikGames::Zelvora
