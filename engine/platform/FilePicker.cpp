/*
 * Picks the file chooser for this run: a stub without a window, otherwise a threaded picker over a
 * list of choosers. The stub keeps the request until Poll, so its answer also arrives later and
 * never from inside PickImage.
 */
#include "engine/platform/FilePicker.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/ChildProcess.h"
#include "engine/platform/PortalChooser.h"
#include "engine/platform/ThreadedFilePicker.h"
#include "engine/platform/ZenityChooser.h"

namespace eng {

namespace {

// A run without a window has no dialog to show: every request answers nothing.
class HeadlessFilePicker final : public FilePicker {
  public:
    void PickImage(Answer answer) override {
        Log::Info("file picker: no chooser in a headless run");
        pending_ = std::move(answer);
    }
    void Poll() override {
        if (!pending_) return;
        // Moved out and cleared before the call, so an answer that asks for another image leaves
        // its new request pending for the next Poll.
        Answer answer = std::move(pending_);
        pending_ = nullptr;
        answer(std::nullopt);
    }

  private:
    Answer pending_;
};

}  // namespace

std::unique_ptr<FilePicker> FilePicker::ForDesktop(bool headless) {
    if (headless) return std::make_unique<HeadlessFilePicker>();
    std::vector<std::unique_ptr<FileChooser>> choosers;
    choosers.push_back(std::make_unique<PortalChooser>());
    // Zenity joins the list, after the portal, only when PATH has it.
    if (std::optional<std::filesystem::path> zenity = FindProgram("zenity"))
        choosers.push_back(std::make_unique<ZenityChooser>(*zenity));
    return std::make_unique<ThreadedFilePicker>(std::move(choosers));
}

}  // namespace eng
