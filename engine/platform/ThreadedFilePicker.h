#pragma once
// ThreadedFilePicker: a FilePicker over desktop choosers that block while their dialog is
// open (a D-Bus call that waits for its answer, a helper program). Each request runs as a
// job on a one-thread pool of the picker's own: a dialog may stay open for minutes, and a
// thread of the shared pool held that long would be missing from the loads and the
// compile. The answer waits for the next Poll on the main thread.
//
// The choosers are tried in order: one that fails (not installed, no desktop portal
// running) logs one line and hands over to the next; when none can open, the answer is
// nothing. Only one chooser is open at a time: a request while one is open is answered
// nothing at once. Destroying the picker closes an open chooser (Abort) and waits for it.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/JobPool.h"
#include "engine/core/Result.h"
#include "engine/platform/FilePicker.h"

namespace eng {

// One way of asking the desktop for a file.
class FileChooser {
  public:
    virtual ~FileChooser() = default;
    // Shown in log lines ("zenity", "desktop portal").
    virtual std::string_view Name() const = 0;
    // Blocks until the player has chosen (the path) or closed the dialog (nothing); an error
    // when the chooser cannot be opened here.
    virtual Result<std::optional<std::string>> Choose() = 0;
    // From another thread: closes an open dialog (Choose then returns soon), or keeps the
    // next Choose from opening one.
    virtual void Abort() = 0;
};

class ThreadedFilePicker final : public FilePicker {
  public:
    explicit ThreadedFilePicker(std::vector<std::unique_ptr<FileChooser>> choosers);
    ~ThreadedFilePicker() override;
    ThreadedFilePicker(const ThreadedFilePicker&) = delete;
    ThreadedFilePicker& operator=(const ThreadedFilePicker&) = delete;

    void PickImage(Answer answer) override;
    void Poll() override;

  private:
    std::optional<std::string> Ask();  // the request's job

    std::vector<std::unique_ptr<FileChooser>> choosers_;
    JobPool dialogs_{1};
    Job<std::optional<std::string>> asking_;  // the open request
    Answer pending_;                          // its answer
    Answer refused_;                          // a request made while one was open
};

}  // namespace eng
