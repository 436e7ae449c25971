#pragma once
// FilePicker: asks the player to choose an image file with the platform's own chooser.
//
// The desktop one runs the XDG desktop portal's file chooser, or zenity where the portal is
// missing, without blocking the frame; Android's picker goes behind the same interface.
// Answers come back on the main thread, from Poll. Tests use RecordingFilePicker.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class FilePicker {
  public:
    // The chosen file's path, or nothing when the player closed the chooser.
    using Answer = std::function<void(std::optional<std::string> path)>;

    virtual ~FilePicker() = default;
    // Opens the chooser for one image file; answer runs later from Poll. When no chooser can
    // be opened the answer is nothing, and one log line says why.
    virtual void PickImage(Answer answer) = 0;
    // Main thread, once a frame: delivers an answer that has arrived.
    virtual void Poll() {}

    // The desktop chooser (portal, else zenity); a headless run only logs and answers
    // nothing.
    static std::unique_ptr<FilePicker> ForDesktop(bool headless);
};

// Answers each request with the next path a test queued (nothing when none is queued), at
// the next Poll, and counts the requests.
class RecordingFilePicker : public FilePicker {
  public:
    void QueueAnswer(std::optional<std::string> path) { queued_.push_back(std::move(path)); }
    int Requests() const { return requests_; }

    void PickImage(Answer answer) override {
        ++requests_;
        pending_ = std::move(answer);
    }
    void Poll() override {
        if (!pending_) return;
        Answer answer = std::move(pending_);
        pending_ = nullptr;
        std::optional<std::string> path;
        if (!queued_.empty()) {
            path = std::move(queued_.front());
            queued_.erase(queued_.begin());
        }
        answer(std::move(path));
    }

  private:
    std::vector<std::optional<std::string>> queued_;
    Answer pending_;
    int requests_ = 0;
};

}  // namespace eng
