#pragma once
// The platform services the engine hands to the game: the worker threads, built-in
// resources, the settings store, the data folder, the low-memory notification, sound effects and
// vibration. The application makes one set at start-up and the engine holds a pointer to it; tests
// make one in a temporary folder.
//
// Sound and vibration reach the platform through SDL, which the window starts: the desktop
// set leaves them empty and the application fills them in once its window is open (an
// empty one means silence, no vibration). The test set has the recording doubles.

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/core/JobPool.h"
#include "engine/platform/Audio.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/FilePicker.h"
#include "engine/platform/Gallery.h"
#include "engine/platform/Links.h"
#include "engine/platform/LowMemory.h"
#include "engine/platform/Resources.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/ShareSheet.h"
#include "engine/platform/Toast.h"
#include "engine/platform/Vibrator.h"

namespace eng {

struct Services {
    // Name of the settings file inside the data folder.
    static constexpr std::string_view kSettingsFileName = "Settings.json";

    // The worker threads for work off the main thread (one per usable core). First, so
    // that it goes last.
    std::unique_ptr<JobPool> jobs;
    std::unique_ptr<Resources> resources;     // the built-in resources (assets folder)
    std::unique_ptr<SettingsStore> settings;  // the player's preferences
    std::unique_ptr<DataFolder> dataFolder;   // the persistent private data folder
    LowMemory lowMemory;                      // the low-memory notification
    std::unique_ptr<Audio> audio;             // sound effects (none: silent)
    std::unique_ptr<Vibrator> vibrator;       // vibration (none: nothing vibrates)
    std::unique_ptr<Links> links;             // opens links (web, store, mail)
    std::unique_ptr<Gallery> gallery;         // the player's picture albums
    std::unique_ptr<ShareSheet> shareSheet;   // hands files to the platform's sharing
    std::unique_ptr<Toast> toast;             // short messages over the open screen
    std::unique_ptr<FilePicker> filePicker;   // the platform's file chooser

    // The desktop set (links open with the system's handler): resources under resourcesRoot, the
    // data folder from dataDirOverride (the --data-dir option; empty for the XDG place) and the
    // settings file inside it, and the gallery in picturesDirOverride (the --pictures-dir
    // option; empty for the desktop's pictures folder).
    static std::unique_ptr<Services> ForDesktop(const std::filesystem::path& resourcesRoot,
                                                std::string_view dataDirOverride,
                                                std::string_view picturesDirOverride = {});

    // A set for tests: resources under resourcesRoot, the data folder tempDir/"data", the
    // settings file inside it, a RecordingAudio, a RecordingVibrator, RecordingLinks, the
    // gallery in tempDir/"pictures", a RecordingShareSheet and a RecordingToast.
    // tempDir must exist; nothing outside it is touched.
    static std::unique_ptr<Services> ForTests(const std::filesystem::path& resourcesRoot,
                                              const std::filesystem::path& tempDir);
};

}  // namespace eng
