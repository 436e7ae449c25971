/*
 * Builds the two sets of platform services, one for the desktop and one for tests. Make creates
 * the members both share, and each factory then adds its own links, gallery, share sheet, toast
 * and file picker; the test factory also fills in sound and vibration.
 */
#include "engine/platform/Services.h"

#include "engine/platform/RecordingAudio.h"
#include "engine/platform/RecordingVibrator.h"

namespace eng {
namespace {

std::unique_ptr<Services> Make(const std::filesystem::path& resourcesRoot,
                               const std::filesystem::path& dataDir) {
    auto services = std::make_unique<Services>();
    services->jobs = std::make_unique<JobPool>();
    services->resources = std::make_unique<Resources>(resourcesRoot);
    // Made before the settings, which ask it at once whether it is ready and where it lies: with a
    // Path() of "/tmp/d" the store is backed by "/tmp/d/Settings.json".
    services->dataFolder = std::make_unique<DataFolder>(dataDir);
    // Without a data folder the preferences still work for this run, in memory.
    services->settings =
        services->dataFolder->Ready()
            ? std::make_unique<SettingsStore>(services->dataFolder->Path() + "/" +
                                              std::string(Services::kSettingsFileName))
            : std::make_unique<SettingsStore>();
    return services;
}

}  // namespace

std::unique_ptr<Services> Services::ForDesktop(const std::filesystem::path& resourcesRoot,
                                               std::string_view dataDirOverride,
                                               std::string_view picturesDirOverride) {
    // The override and the process environment are boiled down to one folder here, so Make reads
    // neither.
    auto services =
        Make(resourcesRoot, DataFolder::Locate(dataDirOverride, DataFolder::ProcessEnvironment()));
    services->links = Links::ForDesktop();
    services->gallery = std::make_unique<Gallery>(Gallery::LocatePictures(picturesDirOverride));
    services->shareSheet = ShareSheet::ForDesktop();
    services->toast = std::make_unique<Toast>();
    services->filePicker = FilePicker::ForDesktop(false);
    return services;
}

std::unique_ptr<Services> Services::ForTests(const std::filesystem::path& resourcesRoot,
                                             const std::filesystem::path& tempDir) {
    // Data and pictures are siblings: a tempDir of "/tmp/t" gives "/tmp/t/data" and
    // "/tmp/t/pictures".
    auto services = Make(resourcesRoot, tempDir / "data");
    services->audio = std::make_unique<RecordingAudio>();
    services->vibrator = std::make_unique<RecordingVibrator>();
    services->links = std::make_unique<RecordingLinks>();
    services->gallery = std::make_unique<Gallery>(tempDir / "pictures");
    services->shareSheet = std::make_unique<RecordingShareSheet>();
    // Still logs and calls onShow like the plain Toast, besides keeping each text.
    services->toast = std::make_unique<RecordingToast>();
    services->filePicker = std::make_unique<RecordingFilePicker>();
    return services;
}

}  // namespace eng
