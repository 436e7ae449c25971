// The desktop portal's file chooser against a stand-in portal on a private D-Bus: the
// OpenFile call with its options, the Response signal's file URI turned into a path, a
// dialog closed without a choice, and the hand-over to zenity where no portal answers.

#include <fcntl.h>
#include <gio/gio.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <thread>

#include "engine/platform/ChildProcess.h"
#include "engine/platform/PortalChooser.h"
#include "engine/platform/ThreadedFilePicker.h"
#include "engine/platform/ZenityChooser.h"
#include "tests/engine/platform/TempDir.h"

// POSIX leaves this declaration to the program. It is passed to posix_spawn so that the daemon
// inherits the test's environment.
extern char** environ;

namespace eng {
namespace {

// A bus of the test's own: dbus-daemon, ended when the test ends.
class PrivateBus {
  public:
    // On any failure the address stays empty, which the test takes as its sign to skip.
    PrivateBus() {
        const std::optional<std::filesystem::path> daemon = FindProgram("dbus-daemon");
        if (!daemon) return;
        int fds[2];
        // The flag closes both original ends in the daemon. Only the copy made on its standard
        // output survives there, because dup2 does not carry the flag over.
        if (::pipe2(fds, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        std::string program = daemon->string();
        std::vector<std::string> args = {"dbus-daemon", "--session", "--nofork", "--nopidfile",
                                         "--print-address=1"};
        // The pointers refer to the strings in args, so args must stay unchanged until the spawn.
        // The list has to end with a null pointer.
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (::posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ) != 0)
            pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        // The address is the first line printed, read byte by byte up to the newline. The write
        // end was closed first, so a daemon that dies gives end of file here instead of an endless
        // wait.
        char c;
        while (pid_ > 0 && ::read(fds[0], &c, 1) == 1 && c != '\n') address_ += c;
        ::close(fds[0]);
    }
    ~PrivateBus() {
        // Without a child there is nothing to end, and kill with pid 0 would signal the test's
        // whole process group.
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    const std::string& Address() const { return address_; }

  private:
    pid_t pid_ = 0;
    std::string address_;
};

constexpr const char* kIntrospection =
    "<node><interface name='org.freedesktop.portal.FileChooser'>"
    "<method name='OpenFile'><arg type='s' direction='in'/><arg type='s' direction='in'/>"
    "<arg type='a{sv}' direction='in'/><arg type='o' direction='out'/></method>"
    "</interface></node>";

// A FakePortal's code for a dialog the player leaves open.
constexpr guint32 kNeverAnswers = 99;

// The portal's FileChooser on the private bus, answering every OpenFile with `code` and
// `uri`, on a thread of its own.
class FakePortal {
  public:
    // Returns only once Serve has registered the object, so a chooser started afterwards finds the
    // portal in place. By then context_ is set too, which the destructor needs.
    FakePortal(const std::string& address, guint32 code, std::string uri)
        : code_(code), uri_(std::move(uri)) {
        std::promise<void> ready;
        thread_ = std::thread([&] { Serve(address, ready); });
        ready.get_future().wait();
    }
    ~FakePortal() {
        // The flag is set before the wakeup: the loop in Serve sleeps inside an iteration and
        // tests the flag when that returns. In the other order it could go back to sleep.
        stop_ = true;
        g_main_context_wakeup(context_);
        thread_.join();
    }
    std::string title, token, filterName;  // what the last OpenFile asked for
    // Atomic because the test polls it while the serving thread is running.
    std::atomic<bool> called{false};

  private:
    void Serve(const std::string& address, std::promise<void>& ready) {
        // GIO delivers method calls to the context that is the thread's default at registration.
        // Pushing this one first makes OnCall run in the loop below.
        context_ = g_main_context_new();
        g_main_context_push_thread_default(context_);
        GDBusConnection* bus = g_dbus_connection_new_for_address_sync(
            address.c_str(),
            static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                              G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, nullptr);
        // Takes the portal's well-known name on the bus, which is how a client addresses its calls
        // without knowing this connection.
        GVariant* owned = g_dbus_connection_call_sync(
            bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
            "RequestName", g_variant_new("(su)", "org.freedesktop.portal.Desktop", 0u), nullptr,
            G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
        if (owned) g_variant_unref(owned);
        GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kIntrospection, nullptr);
        static const GDBusInterfaceVTable vtable = {OnCall, nullptr, nullptr, {}};
        const guint id =
            g_dbus_connection_register_object(bus, "/org/freedesktop/portal/desktop",
                                              node->interfaces[0], &vtable, this, nullptr, nullptr);
        ready.set_value();
        while (!stop_) g_main_context_iteration(context_, TRUE);
        g_dbus_connection_unregister_object(bus, id);
        g_dbus_node_info_unref(node);
        g_object_unref(bus);
        g_main_context_pop_thread_default(context_);
        g_main_context_unref(context_);
    }

    // Plays one OpenFile call: records what was asked, returns the request handle, then sends the
    // outcome as a separate Response signal on that handle. The data pointer is the FakePortal
    // given at registration.
    static void OnCall(GDBusConnection* bus, const gchar* sender, const gchar*, const gchar*,
                       const gchar*, GVariant* parameters, GDBusMethodInvocation* invocation,
                       gpointer data) {
        auto& portal = *static_cast<FakePortal*>(data);
        const gchar *parent = nullptr, *title = nullptr;
        GVariant* options = nullptr;
        // The two strings are borrowed from parameters, while options is a new reference that has
        // to be released below.
        g_variant_get(parameters, "(&s&s@a{sv})", &parent, &title, &options);
        portal.title = title;
        const gchar* token = nullptr;
        // The token is borrowed from options, so it is copied before options is released.
        if (g_variant_lookup(options, "handle_token", "&s", &token)) portal.token = token;
        GVariant* filter = g_variant_lookup_value(options, "current_filter", nullptr);
        if (filter) {
            const gchar* name = nullptr;
            g_variant_get_child(filter, 0, "&s", &name);
            portal.filterName = name;
            g_variant_unref(filter);
        }
        // The handle is built from the caller's bus name without its colon and with dots replaced:
        // ":1.42" becomes "1_42". A caller can therefore work out the path from its own name and
        // token.
        std::string who = sender + 1;
        for (char& c : who)
            if (c == '.') c = '_';
        const std::string handle =
            "/org/freedesktop/portal/desktop/request/" + who + "/" + portal.token;
        g_variant_unref(options);
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(o)", handle.c_str()));
        portal.called = true;
        // The call itself has been answered, so the caller holds a handle and goes on waiting for
        // a Response.
        if (portal.code_ == kNeverAnswers) return;
        GVariantBuilder results;
        g_variant_builder_init(&results, G_VARIANT_TYPE("a{sv}"));
        const gchar* uris[] = {portal.uri_.c_str(), nullptr};
        g_variant_builder_add(&results, "{sv}", "uris", g_variant_new_strv(uris, -1));
        // Addressed to the caller alone. The signal carries the code and the results, and building
        // its parameters uses up the builder.
        g_dbus_connection_emit_signal(bus, sender, handle.c_str(), "org.freedesktop.portal.Request",
                                      "Response", g_variant_new("(ua{sv})", portal.code_, &results),
                                      nullptr);
    }

    guint32 code_;
    std::string uri_;
    std::atomic<bool> stop_{false};
    GMainContext* context_ = nullptr;
    std::thread thread_;
};

// The portal first, then a zenity stand-in that answers fallback.
std::unique_ptr<FilePicker> PortalThenZenity(const std::string& address,
                                             const testing::TempDir& dir) {
    const std::filesystem::path zenity =
        dir.Write("zenity", "#!/bin/sh\nprintf '%s\\n' /from/zenity.png\n");
    ::chmod(zenity.c_str(), 0755);
    // The order is the order of preference: zenity is there for when the portal cannot show a
    // chooser.
    std::vector<std::unique_ptr<FileChooser>> choosers;
    choosers.push_back(std::make_unique<PortalChooser>(address));
    choosers.push_back(std::make_unique<ZenityChooser>(zenity));
    return std::make_unique<ThreadedFilePicker>(std::move(choosers));
}

// The outer optional tells whether an answer came within 20 seconds, the inner one whether it
// holds a path. A dialog closed without a choice is thus different from a timeout.
std::optional<std::optional<std::string>> PickAndWait(FilePicker& picker) {
    std::optional<std::optional<std::string>> answer;
    picker.PickImage([&](std::optional<std::string> path) { answer = std::move(path); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!answer && std::chrono::steady_clock::now() < deadline) {
        picker.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return answer;
}

TEST(PortalChooser, ThePortalsAnswerOrZenityWhereThereIsNoPortal) {
    PrivateBus bus;
    if (bus.Address().empty()) GTEST_SKIP() << "no dbus-daemon to run a private bus";
    testing::TempDir dir;
    {
        // The %20 must come back as a space. Each portal lives in its own block, so its connection
        // and name are gone before the next one starts.
        FakePortal portal(bus.Address(), 0, "file:///home/me/My%20Photos/cat.png");
        auto picker = PortalThenZenity(bus.Address(), dir);
        EXPECT_EQ(PickAndWait(*picker), std::optional<std::string>("/home/me/My Photos/cat.png"));
        EXPECT_EQ(portal.title, "Choose an image");
        // Only the start of the token is checked; rfind with position 0 matches nowhere else.
        EXPECT_EQ(portal.token.rfind("numbloom", 0), 0u) << portal.token;
        EXPECT_EQ(portal.filterName, "Images");
    }
    {
        // Closed without a choice: nothing, and zenity is not asked instead.
        FakePortal portal(bus.Address(), 1, "");
        auto picker = PortalThenZenity(bus.Address(), dir);
        // Kept whole so that the assertion can rule out a timeout before the inner value is
        // compared.
        const std::optional<std::optional<std::string>> answer = PickAndWait(*picker);
        ASSERT_TRUE(answer);
        EXPECT_EQ(*answer, std::nullopt);
    }
    {
        // The portal could not show a chooser at all: zenity is asked instead.
        FakePortal portal(bus.Address(), 2, "");
        auto picker = PortalThenZenity(bus.Address(), dir);
        EXPECT_EQ(PickAndWait(*picker), std::optional<std::string>("/from/zenity.png"));
    }
    {
        // The game closing while the dialog is open does not wait for the player (who never
        // answers here: a wait would hang; the bound only turns a hang into a failure).
        FakePortal portal(bus.Address(), kNeverAnswers, "");
        auto picker = PortalThenZenity(bus.Address(), dir);
        bool answered = false;
        picker->PickImage([&](std::optional<std::string>) { answered = true; });
        while (!portal.called) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        const auto before = std::chrono::steady_clock::now();
        picker.reset();
        EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(30));
        EXPECT_FALSE(answered);
    }
    // No portal on the bus: zenity answers.
    auto picker = PortalThenZenity(bus.Address(), dir);
    EXPECT_EQ(PickAndWait(*picker), std::optional<std::string>("/from/zenity.png"));
}

}  // namespace
}  // namespace eng
