/*
 * Runs blocking file choosers on a background thread and hands the result back on the main thread.
 * PickImage stores the answer in pending_ and starts Ask, which leaves path_ and answered_ under
 * lock_ for a later Poll to collect. pending_ and refused_ stay on the main thread, so they need
 * no lock.
 */
#include "engine/platform/ThreadedFilePicker.h"

#include "engine/core/Log.h"

namespace eng {

ThreadedFilePicker::ThreadedFilePicker(std::vector<std::unique_ptr<FileChooser>> choosers)
    : choosers_(std::move(choosers)) {}

ThreadedFilePicker::~ThreadedFilePicker() {
    // Abort must come before the join, which would otherwise wait until the player closes the
    // dialog.
    for (const auto& chooser : choosers_) chooser->Abort();
    if (thread_.joinable()) thread_.join();
}

void ThreadedFilePicker::PickImage(Answer answer) {
    if (pending_) {
        Log::Info("file picker: a chooser is already open");
        refused_ = std::move(answer);
        return;
    }
    if (thread_.joinable()) thread_.join();  // the last request's thread has answered
    pending_ = std::move(answer);
    {
        std::lock_guard guard(lock_);
        answered_ = false;
        path_.reset();
    }
    thread_ = std::thread([this] { Ask(); });
}

void ThreadedFilePicker::Ask() {
    std::optional<std::string> path;
    bool opened = false;
    for (const auto& chooser : choosers_) {
        Result<std::optional<std::string>> chosen = chooser->Choose();
        if (!chosen) {
            Log::Info("file picker: " + std::string(chooser->Name()) + ": " + chosen.error());
            continue;
        }
        opened = true;
        path = std::move(chosen).value();
        break;
    }
    if (!opened) Log::Info("file picker: no file chooser could be opened");
    // Taken only after the choosers have returned, so Poll never waits on an open dialog.
    std::lock_guard guard(lock_);
    path_ = std::move(path);
    answered_ = true;
}

void ThreadedFilePicker::Poll() {
    if (refused_) {
        Answer refused = std::move(refused_);
        refused_ = nullptr;
        refused(std::nullopt);
    }
    if (!pending_) return;
    std::optional<std::string> path;
    {
        std::lock_guard guard(lock_);
        if (!answered_) return;
        path = std::move(path_);
        answered_ = false;
    }
    // The slot is emptied before the call, so an answer that calls PickImage again starts a new
    // request instead of being refused.
    Answer answer = std::move(pending_);
    pending_ = nullptr;
    answer(std::move(path));
}

}  // namespace eng
