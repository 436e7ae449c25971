/*
 * Saves an image as a gallery PNG, or writes it to a file in the data folder and passes that to
 * the share sheet. A gallery save ends within its call. A share clears old PNG files, encodes and
 * writes the new one, then keeps its path in pending_ until TryShare finds the file; Update
 * repeats that check on a timer and gives up after a limit. One path is held at a time, so a newer
 * share replaces one still waiting.
 */
#include "game/export/ExportManager.h"

#include <cstdio>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/ImageCodec.h"
#include "engine/platform/Services.h"
#include "game/storage/DataFolderOf.h"

namespace nb {

namespace {

std::string Format(const char* pattern, const std::tm& t) {
    char out[64];
    // strftime returns 0 when the result does not fit, which gives an empty string; the patterns
    // used here stay well below 64 characters.
    const std::size_t n = std::strftime(out, sizeof out, pattern, &t);
    return std::string(out, n);
}

}  // namespace

std::string ExportManager::GalleryName(const std::tm& time) {
    return "My Art " + Format("%I-%M-%S_%d-%m-%y", time);
}

std::string ExportManager::ShareName(const std::tm& time) {
    return Format("%d-%m-%Y_%H:%M:%S", time) + "_My Shared Art.png";
}

std::tm ExportManager::LocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

void ExportManager::Awake() {
    gameObject().SetParent(&engine().PersistentRoot());
}

void ExportManager::Toast(const std::string& text) {
    if (engine().HasServices() && engine().services().toast)
        engine().services().toast->Show(text, eng::Toast::Length::kShort);
}

void ExportManager::Fail(const std::string& logLine, const char* toast) {
    eng::Log::Warning("SSManager: " + logLine);
    Toast(toast);
}

void ExportManager::SaveToGallery(const eng::Image& texture) {
    if (!engine().HasServices() || !engine().services().gallery)
        return Fail("no gallery to save to", "Could not save the picture");
    const eng::Gallery& gallery = *engine().services().gallery;
    const std::string name = GalleryName(clock());
    auto saved = gallery.SavePng(texture, kAlbum, name);
    // The second try keeps the same name, and if it fails too, its error is the one logged.
    if (!saved) saved = gallery.SavePng(DeCompress(texture), kAlbum, name);
    if (!saved) return Fail(saved.error(), "Could not save the picture");
    eng::Log::Info("SSManager: saved " + saved->string());
    Toast("Photo Saved");
}

eng::Image ExportManager::DeCompress(const eng::Image& source) {
    return source;
}

void ExportManager::Clear_SavedScreenShots() {
    const std::string* folder = DataFolderOf(engine());
    if (!folder) return;
    std::error_code ec;
    // A folder that cannot be opened sets ec and yields no entries, so nothing is deleted.
    for (const auto& entry : std::filesystem::directory_iterator(*folder, ec)) {
        if (!entry.is_regular_file(ec) || entry.path().extension() != ".png") continue;
        if (eng::Status removed = eng::RemoveFile(entry.path()); !removed)
            eng::Log::Warning("SSManager: " + removed.error());
    }
}

void ExportManager::Save_Temporarily() {
    if (!sharedTexture) {
        eng::Log::Info("Null Share Texture");
        return;
    }
    const std::string* folder = DataFolderOf(engine());
    if (!folder) return Fail("no data folder to share from", "Could not share the picture");
    // Must come before the write: the new share file is itself a .png in this folder and would be
    // deleted.
    Clear_SavedScreenShots();
    const std::filesystem::path file = std::filesystem::path(*folder) / ShareName(clock());
    const eng::Image copy = *sharedTexture;
    auto encoded = eng::EncodePng(copy);
    if (!encoded) return Fail(encoded.error(), "Could not share the picture");
    if (eng::Status written = eng::WriteFileAtomic(file, *encoded); !written)
        return Fail("cannot write " + file.string() + ": " + written.error(),
                    "Could not share the picture");
    // The player learns the file's name; a share sheet that fails after this says so.
    Toast("Ready to share: " + file.filename().string());
    WaitForShare(file);
}

void ExportManager::WaitForShare(std::filesystem::path file) {
    pending_ = std::move(file);
    waited_ = 0;
    sinceCheck_ = 0;
    TryShare();
}

void ExportManager::ShareYourArt(const eng::Image& texture) {
    sharedTexture = texture;
    Save_Temporarily();
}

// False means only that the file is not there yet; true also covers nothing pending and a share
// that failed and was reported.
bool ExportManager::TryShare() {
    if (!pending_) return true;
    if (!eng::IsFile(*pending_)) return false;
    const std::filesystem::path file = *pending_;
    // Cleared before the sheet is called, so Update does not retry a share that fails.
    pending_.reset();
    if (!engine().HasServices() || !engine().services().shareSheet) {
        Fail("no share sheet", "Could not share the picture");
        return true;
    }
    if (eng::Status shared = engine().services().shareSheet->Share(file, kChooserTitle); !shared)
        Fail(shared.error(), "Could not share the picture");
    return true;
}

void ExportManager::Update() {
    if (!pending_) return;
    const float dt = engine().clock().DeltaTime();
    waited_ += dt;
    sinceCheck_ += dt;
    // With frames of 0.02 s the sum passes 0.05 on the third, at 0.06, and restarts from 0.
    if (sinceCheck_ < kShareCheckSeconds) return;
    sinceCheck_ = 0;
    if (TryShare()) return;
    // Tested after a failed check, so the file gets a last look even when one long frame uses up
    // the whole wait.
    if (waited_ >= kShareWaitSeconds) {
        const std::string name = pending_->string();
        pending_.reset();
        Fail("the share file never appeared: " + name, "Could not share the picture");
    }
}

}  // namespace nb
