/*
 * Runs blocking file choosers on a worker thread and gives their result to the caller's callback
 * from Poll. PickImage parks the callback in pending_ and starts Ask as a job; pending_ also marks
 * the picker as busy until Poll takes it.
 */
#include "engine/platform/ThreadedFilePicker.h"

#include "engine/core/Log.h"

namespace eng {

ThreadedFilePicker::ThreadedFilePicker(std::vector<std::unique_ptr<FileChooser>> choosers)
    : choosers_(std::move(choosers)) {}

ThreadedFilePicker::~ThreadedFilePicker() {
    if (!asking_.Valid()) return;
    asking_.Cancel();
    // Every chooser is aborted, since Ask may be in one now and move on to the next.
    for (const auto& chooser : choosers_) chooser->Abort();
    asking_.Wait();  // the job uses the choosers
}

void ThreadedFilePicker::PickImage(Answer answer) {
    if (pending_) {
        Log::Info("file picker: a chooser is already open");
        refused_ = std::move(answer);
        return;
    }
    pending_ = std::move(answer);
    asking_ = dialogs_.Start([this](JobContext&) { return Ask(); });
}

std::optional<std::string> ThreadedFilePicker::Ask() {
    for (const auto& chooser : choosers_) {
        Result<std::optional<std::string>> chosen = chooser->Choose();
        if (!chosen) {
            Log::Info("file picker: " + std::string(chooser->Name()) + ": " + chosen.error());
            continue;
        }
        // A dialog closed without a choice is a success holding nothing, so it ends the search
        // too.
        return std::move(chosen).value();
    }
    Log::Info("file picker: no file chooser could be opened");
    return std::nullopt;
}

void ThreadedFilePicker::Poll() {
    if (refused_) {
        Answer refused = std::move(refused_);
        refused_ = nullptr;
        refused(std::nullopt);
    }
    if (!pending_) return;
    std::optional<std::optional<std::string>> path = asking_.Poll();
    if (!path) return;
    Answer answer = std::move(pending_);
    // Emptied before the call, so the callback can itself start a new PickImage.
    pending_ = nullptr;
    answer(std::move(*path));
}

}  // namespace eng
