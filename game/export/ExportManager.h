#pragma once
// ExportManager: saving a picture to the gallery and handing it to the share sheet.
//
// It moves to the engine's persistent root when it wakes, so it and a share it is waiting on
// outlive screen changes. The program makes one and hands it to the screens (AppContext).
//
// Gallery images go to the album "My Art" as "My Art hh-mm-ss_dd-MM-yy.png" (12-hour clock
// with no morning or afternoon mark); a taken name gets " (2)", " (3)" ... so no image is
// ever replaced. A share first deletes every "*.png" directly in the data folder (the My
// Work artwork files have no extension and stay), writes "dd-MM-yyyy_HH:mm:ss_My Shared
// Art.png" there (":" is a valid file-name character on the desktop), shows the toast
// "Ready to share: <file name>" and hands the file to the share sheet once it is visible;
// after kShareWaitSeconds without the file it gives up.
// Failures log one line and show a toast; the game goes on. Main-thread use only.

#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/platform/Image.h"

namespace nb {

class ExportManager : public eng::Component {
  public:
    static constexpr const char* kAlbum = "My Art";
    static constexpr const char* kChooserTitle = "Select sharing app";
    static constexpr float kShareCheckSeconds = 0.05f;
    static constexpr float kShareWaitSeconds = 3.0f;

    std::optional<eng::Image> sharedTexture;  // what the next share writes out
    // The local time used for file names; replaceable for tests.
    std::function<std::tm()> clock = LocalTime;

    // "My Art hh-mm-ss_dd-MM-yy" (no extension) and "dd-MM-yyyy_HH:mm:ss_My Shared Art.png".
    static std::string GalleryName(const std::tm& time);
    static std::string ShareName(const std::tm& time);
    static std::tm LocalTime();

    void SaveToGallery(const eng::Image& texture);
    // A readable copy of source (our textures keep their pixels, so a plain copy).
    static eng::Image DeCompress(const eng::Image& source);
    // Deletes every "*.png" directly in the data folder.
    void Clear_SavedScreenShots();
    // Writes sharedTexture as the share file and starts the delayed share.
    void Save_Temporarily();
    void ShareYourArt(const eng::Image& texture);
    // The delayed share of file: the share sheet opens once the file exists (checked now and
    // every kShareCheckSeconds); after kShareWaitSeconds without it, the failure toast.
    void WaitForShare(std::filesystem::path file);

    // The share file being waited on, if any.
    const std::optional<std::filesystem::path>& PendingShare() const { return pending_; }

  protected:
    void Awake() override;
    void Update() override;

  private:
    // Opens the share sheet when the pending file exists; true when the wait is over.
    bool TryShare();
    void Fail(const std::string& logLine, const char* toast);
    void Toast(const std::string& text);

    std::optional<std::filesystem::path> pending_;
    float waited_ = 0;
    float sinceCheck_ = 0;
};

}  // namespace nb
