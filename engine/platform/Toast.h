#pragma once
// Toast: a short message shown over whichever screen is open.
//
// The engine's toast logs "toast: <text>" and hands the message to whoever shows it (the
// game's overlay installs Show); tests use RecordingToast. Main-thread use only.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace eng {

class Toast {
  public:
    enum class Length { kShort, kLong };
    // How long each length stays up, in seconds.
    static constexpr float Seconds(Length length) { return length == Length::kShort ? 2.0f : 3.5f; }

    virtual ~Toast() = default;
    virtual void Show(const std::string& text, Length length) {
        Log::Info("toast: " + text);
        if (onShow) onShow(text, Seconds(length));
    }

    std::function<void(const std::string& text, float seconds)> onShow;
};

class RecordingToast : public Toast {
  public:
    const std::vector<std::string>& Shown() const { return shown_; }
    void Show(const std::string& text, Length length) override {
        shown_.push_back(text);
        Toast::Show(text, length);
    }

  private:
    std::vector<std::string> shown_;
};

}  // namespace eng
