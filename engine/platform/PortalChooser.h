#pragma once
// PortalChooser: the desktop's own file chooser through the XDG desktop portal, over D-Bus
// (GIO's GDBus): org.freedesktop.portal.FileChooser.OpenFile on the session bus, then the
// Response signal of the request object it names, which arrives once the player has chosen
// a file or closed the dialog.
//
// The request's object path is known before the call (it is built from this connection's
// unique name and the handle_token option), so the signal is listened for before it can be
// sent. Abort closes the dialog through the request's Close method.

#include <atomic>
#include <mutex>
#include <string>

#include "engine/platform/ThreadedFilePicker.h"

typedef struct _GMainContext GMainContext;

namespace eng {

class PortalChooser final : public FileChooser {
  public:
    // busAddress: the D-Bus address to use; empty for the session bus (an error when none
    // is running, without starting one).
    explicit PortalChooser(std::string busAddress = {});

    std::string_view Name() const override { return "desktop portal"; }
    Result<std::optional<std::string>> Choose() override;
    void Abort() override;

  private:
    std::string busAddress_;
    std::atomic<bool> aborted_{false};
    std::mutex lock_;
    GMainContext* waiting_ = nullptr;  // the context Choose waits in, to wake it
};

}  // namespace eng
