/*
 * Asks the desktop portal for an image file over D-Bus and blocks the calling thread until there
 * is an answer. Choose connects, subscribes to the Response signal, sends OpenFile, then runs a
 * main context of its own until OnResponse fills the Response on its stack or another thread calls
 * Abort. An empty optional means that no path came back, as when the player closes the dialog; an
 * error means the request could not be carried out. The two threads share aborted_, and waiting_
 * under lock_.
 */
#include "engine/platform/PortalChooser.h"

#include <gio/gio.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace eng {

namespace {

constexpr const char* kPortalName = "org.freedesktop.portal.Desktop";
constexpr const char* kPortalPath = "/org/freedesktop/portal/desktop";

struct Unref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
using Connection = std::unique_ptr<GDBusConnection, Unref>;

// Takes ownership of error: the text is copied out before the error is freed, and a null error
// gives "unknown error".
std::string TakeMessage(GError* error) {
    std::string text = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    return text;
}

// Where a session bus would be; none means there is no desktop session to ask.
bool SessionBusLikely() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address)
        return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // With an error_code, exists returns false on a failure instead of throwing.
    std::error_code ec;
    return runtime && *runtime &&
           std::filesystem::exists(std::filesystem::path(runtime) / "bus", ec);
}

// The filter offered and selected: images by name and by type.
GVariant* ImageFilter() {
    GVariantBuilder patterns;
    g_variant_builder_init(&patterns, G_VARIANT_TYPE("a(us)"));
    // Portal globs are case-sensitive, so both spellings are listed. In each pair 0 marks a glob
    // and 1 a MIME type.
    for (const char* glob :
         {"*.png", "*.jpg", "*.jpeg", "*.svg", "*.PNG", "*.JPG", "*.JPEG", "*.SVG"})
        g_variant_builder_add(&patterns, "(us)", 0u, glob);
    for (const char* type : {"image/png", "image/jpeg", "image/svg+xml"})
        g_variant_builder_add(&patterns, "(us)", 1u, type);
    return g_variant_new("(s@a(us))", "Images", g_variant_builder_end(&patterns));
}

GVariant* OpenFileArguments(const std::string& token) {
    // A new variant has a floating reference, which the first container would consume. Sinking it
    // keeps filter valid for both uses, in the list and as current_filter, until the unref below
    // drops this function's own reference.
    GVariant* filter = g_variant_ref_sink(ImageFilter());
    GVariantBuilder filters;
    g_variant_builder_init(&filters, G_VARIANT_TYPE("a(sa(us))"));
    g_variant_builder_add_value(&filters, filter);
    GVariantBuilder options;
    g_variant_builder_init(&options, G_VARIANT_TYPE("a{sv}"));
    g_variant_builder_add(&options, "{sv}", "handle_token", g_variant_new_string(token.c_str()));
    g_variant_builder_add(&options, "{sv}", "modal", g_variant_new_boolean(TRUE));
    g_variant_builder_add(&options, "{sv}", "filters", g_variant_builder_end(&filters));
    g_variant_builder_add(&options, "{sv}", "current_filter", filter);
    g_variant_unref(filter);
    return g_variant_new("(ss@a{sv})", "", "Choose an image", g_variant_builder_end(&options));
}

// What the Response signal said.
struct Response {
    bool arrived = false;
    guint32 code = 2;
    std::optional<std::string> path;
};

void OnResponse(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*,
                GVariant* parameters, gpointer data) {
    auto& response = *static_cast<Response*>(data);
    // A body of another type is ignored: arrived stays false and Choose goes on waiting.
    if (!g_variant_is_of_type(parameters, G_VARIANT_TYPE("(ua{sv})"))) return;
    GVariant* results = nullptr;
    g_variant_get(parameters, "(u@a{sv})", &response.code, &results);
    response.arrived = true;
    const gchar** uris = nullptr;
    // "^a&s" allocates just the array; the strings still belong to results. So the array alone is
    // freed, and the path is copied before results is released.
    if (response.code == 0 && g_variant_lookup(results, "uris", "^a&s", &uris) && uris && uris[0]) {
        if (gchar* file = g_filename_from_uri(uris[0], nullptr, nullptr)) {
            response.path = file;
            g_free(file);
        }
    }
    g_free(uris);
    g_variant_unref(results);
}

}  // namespace

PortalChooser::PortalChooser(std::string busAddress) : busAddress_(std::move(busAddress)) {}

void PortalChooser::Abort() {
    // Set before the lock is taken: if Choose has not published its context yet, its loop will see
    // the flag, and if it has, the wakeup ends the blocking iteration. The flag is not cleared
    // again, so this object shows no dialog afterwards.
    aborted_ = true;
    std::lock_guard guard(lock_);
    if (waiting_) g_main_context_wakeup(waiting_);
}

Result<std::optional<std::string>> PortalChooser::Choose() {
    if (busAddress_.empty() && !SessionBusLikely()) return Error("no session bus");
    if (aborted_) return Error(ErrorKind::kCancelled, "stopped before it started");

    // Signals for this thread are dispatched in a context of its own.
    GMainContext* context = g_main_context_new();
    // A subscription delivers to the context that is the thread's default when it is made, so this
    // has to come before subscribe.
    g_main_context_push_thread_default(context);
    // Declared before bus, so on each return the connection is released first and the context
    // after it.
    struct PopContext {
        GMainContext* context;
        ~PopContext() {
            g_main_context_pop_thread_default(context);
            g_main_context_unref(context);
        }
    } pop{context};

    GError* error = nullptr;
    // For a given address, the message-bus flag makes the connection register with the bus and
    // receive the unique name that the request path is built from.
    Connection bus(busAddress_.empty() ? g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error)
                                       : g_dbus_connection_new_for_address_sync(
                                             busAddress_.c_str(),
                                             static_cast<GDBusConnectionFlags>(
                                                 G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                 G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
                                             nullptr, nullptr, &error));
    if (!bus) return Error("no session bus: " + TakeMessage(error));

    // ":1.42" -> "1_42": the request object's path is /.../request/<sender>/<token>.
    std::string sender = g_dbus_connection_get_unique_name(bus.get());
    if (!sender.empty() && sender.front() == ':') sender.erase(0, 1);
    for (char& c : sender)
        if (c == '.') c = '_';
    static std::atomic<int> requests{0};
    // The counter is shared by all choosers in the process, so tokens do not repeat: the first
    // request from ":1.42" ends in "/request/1_42/numbloom1".
    const std::string token = "numbloom" + std::to_string(++requests);
    std::string handle = std::string(kPortalPath) + "/request/" + sender + "/" + token;

    Response response;
    auto subscribe = [&](const std::string& path) {
        return g_dbus_connection_signal_subscribe(
            bus.get(), nullptr, "org.freedesktop.portal.Request", "Response", path.c_str(), nullptr,
            G_DBUS_SIGNAL_FLAGS_NONE, OnResponse, &response, nullptr);
    };
    // A signal that arrives during the blocking call below waits in the context until the loop
    // runs it, so response does not change before then.
    guint subscription = subscribe(handle);

    GVariant* reply = g_dbus_connection_call_sync(bus.get(), kPortalName, kPortalPath,
                                                  "org.freedesktop.portal.FileChooser", "OpenFile",
                                                  OpenFileArguments(token), G_VARIANT_TYPE("(o)"),
                                                  G_DBUS_CALL_FLAGS_NONE, -1, nullptr, &error);
    if (!reply) {
        g_dbus_connection_signal_unsubscribe(bus.get(), subscription);
        return Error("no file chooser portal: " + TakeMessage(error));
    }
    const gchar* returned = nullptr;
    // "&o" borrows the string from reply, so handle takes its copy before reply is released.
    g_variant_get(reply, "(&o)", &returned);
    if (handle != returned) {
        // An older portal names the request its own way: listen there instead.
        g_dbus_connection_signal_unsubscribe(bus.get(), subscription);
        handle = returned;
        subscription = subscribe(handle);
    }
    g_variant_unref(reply);

    {
        std::lock_guard guard(lock_);
        waiting_ = context;
    }
    while (!response.arrived && !aborted_) g_main_context_iteration(context, TRUE);
    {
        std::lock_guard guard(lock_);
        // Cleared under the lock, so that Abort cannot wake a context that PopContext has already
        // released.
        waiting_ = nullptr;
    }
    // OnResponse writes through a pointer to the local response, so the subscription must not
    // outlive this call.
    g_dbus_connection_signal_unsubscribe(bus.get(), subscription);

    // An answer that has arrived is used even if Abort came too. Close gets at most 1000 ms, and
    // its failure is ignored.
    if (!response.arrived) {
        // Closing: the dialog goes away with the request.
        GVariant* closed = g_dbus_connection_call_sync(
            bus.get(), kPortalName, handle.c_str(), "org.freedesktop.portal.Request", "Close",
            nullptr, nullptr, G_DBUS_CALL_FLAGS_NONE, 1000, nullptr, nullptr);
        if (closed) g_variant_unref(closed);
        return std::optional<std::string>();
    }
    // 1: the player closed the dialog; 2: the portal ended the request some other way (no
    // chooser behind it, say), which is a failure the next chooser may do better at.
    if (response.code == 2) return Error("the desktop portal could not show a file chooser");
    // Code 1 left path empty, so a closed dialog is a success without a file.
    return response.path;
}

}  // namespace eng
