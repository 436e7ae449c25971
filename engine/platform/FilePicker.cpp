#include "engine/platform/FilePicker.h"

#include "engine/core/Log.h"

namespace eng {

namespace {

// Placeholder until the desktop chooser is written: every request answers nothing.
class NoFilePicker : public FilePicker {
  public:
    void PickImage(Answer answer) override {
        Log::Info("file picker: no chooser on this desktop");
        pending_ = std::move(answer);
    }
    void Poll() override {
        if (!pending_) return;
        Answer answer = std::move(pending_);
        pending_ = nullptr;
        answer(std::nullopt);
    }

  private:
    Answer pending_;
};

}  // namespace

std::unique_ptr<FilePicker> FilePicker::ForDesktop(bool) {
    return std::make_unique<NoFilePicker>();
}

}  // namespace eng
