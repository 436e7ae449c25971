#include "game/shell/App.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/ControllerRumble.h"
#include "engine/platform/Files.h"
#include "engine/platform/ImageCodec.h"
#include "engine/platform/Input.h"
#include "engine/platform/MixerAudio.h"
#include "engine/platform/Services.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/text/FontLibrary.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UISystem.h"
#include "game/coloring/ColoringController.h"
#include "game/coloring/SoundManager.h"
#include "game/create/CreationController.h"
#include "game/export/ExportManager.h"
#include "game/library/AppContext.h"
#include "game/library/PictureCatalogue.h"
#include "game/screens/ColoringScreen.h"
#include "game/screens/FeedbackLayout.h"
#include "game/screens/LibraryScreen.h"
#include "game/shell/AssetsRoot.h"
#include "game/shell/LogSinks.h"
#include "game/shell/ObjectLocator.h"
#include "game/shell/Options.h"
#include "game/shell/ScriptCommands.h"
#include "game/shell/ScriptRunner.h"
#include "game/shell/ShowcaseScreen.h"
#include "game/storage/OwnPictures.h"

namespace nb {
namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

// The largest side the resize command gives the frame, pixels.
constexpr int kMaxFrameSide = 16384;
// A run with a real-time clock draws at most this often, whatever vsync does.
constexpr double kMinFrameSeconds = 1.0 / 120.0;

std::optional<std::string> Environment(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
}

// Writes the frame just drawn (the current target of renderer) to file as PNG.
eng::Status WriteScreenshot(eng::Renderer& renderer, const std::string& file) {
    const eng::Result<eng::Image> frame = renderer.ReadPixels();
    if (!frame) return eng::Error(frame.kind(), "the frame could not be read: " + frame.error());
    const auto png = eng::EncodePng(*frame);
    if (!png) return eng::Error(png.kind(), "the frame could not be encoded: " + png.error());
    const std::filesystem::path path = eng::AbsoluteOrSame(file);
    if (path.has_parent_path()) {
        if (const eng::Status created = eng::CreateFolder(path.parent_path()); !created)
            return created;
    }
    if (const eng::Status written = eng::WriteFileAtomic(path, *png); !written) return written;
    eng::Log::Info("screenshot: " + file + " (" + std::to_string(frame->width) + "x" +
                   std::to_string(frame->height) + ")");
    return eng::Ok();
}

// Everything one run of the program owns, in the order it is made (and the reverse order
// it goes).
class Program {
  public:
    explicit Program(Options options) : options_(std::move(options)) {}

    int Run(const char* argv0) {
        tapRegion_ = commands_.Register(
            "tap-region", [this](const std::vector<std::string>& args) { return TapRegion(args); });
        appEvent_ = commands_.Register(
            "app-event", [this](const std::vector<std::string>& args) { return AppEvent(args); });
        resize_ = commands_.Register(
            "resize", [this](const std::vector<std::string>& args) { return Resize(args); });
        drop_ = commands_.Register(
            "drop", [this](const std::vector<std::string>& args) { return Drop(args); });
        if (!options_.logFile.empty()) {
            if (const eng::Status opened = log_.OpenFile(options_.logFile); !opened) {
                std::fprintf(stderr, "numbloom: --log: %s\n", opened.error().c_str());
                return kExitUsage;
            }
        }
        if (!options_.scriptFile.empty()) {
            eng::Result<Script> loaded = LoadScript(options_.scriptFile, commands_.Names());
            if (!loaded) {
                eng::Log::Error(loaded.error());
                return kExitFailed;
            }
            script_ = std::move(loaded).value();
        }
        if (!StartServices(argv0) || !OpenDisplay() || !StartEngine() || !OpenFirstScreen())
            return kExitFailed;
        StartScript();
        return Loop();
    }

  private:
    // The built-in resources, the settings store and the data folder.
    bool StartServices(const char* argv0) {
        std::error_code ec;
        const eng::Result<AssetsLookup> found =
            FindAssetsRoot(ExecutablePath(argv0), std::filesystem::current_path(ec), Environment);
        if (!found) {
            eng::Log::Error(found.error());
            return false;
        }
        const AssetsLookup& assets = *found;
        if (!assets.root) {
            std::string places;
            for (const auto& c : assets.candidates)
                places += (places.empty() ? "" : ", ") + c.string();
            eng::Log::Warning("no assets folder found (looked in " + places +
                              "); built-in resources are unavailable");
        }
        services_ = eng::Services::ForDesktop(assets.root.value_or(assets.candidates.front()),
                                              options_.dataDir, options_.picturesDir);
        // A run without a window opens no links and no folders: it logs them.
        if (options_.headless) {
            services_->links = eng::Links::ForHeadless();
            services_->shareSheet = eng::ShareSheet::ForHeadless();
            services_->filePicker = eng::FilePicker::ForDesktop(true);
        }
        return true;
    }

    // The window (or the headless frame) and the renderer that draws into it.
    bool OpenDisplay() {
        auto opened = eng::Window::Open({options_.width, options_.height, options_.headless});
        if (!opened) {
            eng::Log::Error("cannot open the window: " + opened.error());
            return false;
        }
        window_ = std::move(opened).value();
        auto created = options_.headless
                           ? eng::Renderer::CreateHeadless(options_.width, options_.height)
                           : eng::Renderer::CreateForWindow(window_->SdlWindow());
        if (!created) {
            eng::Log::Error("cannot draw: " + created.error());
            return false;
        }
        renderer_ = std::move(created).value();
        input_.SetScreenSize(window_->Width(), window_->Height());
        // Sound and vibration go through SDL, which the window has started.
        services_->audio = eng::MixerAudio::Open();
        services_->vibrator = std::make_unique<eng::ControllerRumble>();
        return true;
    }

    // The engine with its clock, the input phase and the interface.
    bool StartEngine() {
        const bool fixed = options_.headless || options_.frameTime;
        engine_ = std::make_unique<eng::Engine>(
            fixed ? eng::FrameClock::Fixed(
                        options_.frameTime.value_or(eng::FrameClock::kDefaultFrameTime))
                  : eng::FrameClock::RealTime());
        engine_->SetServices(services_.get());
        // The file chooser's answer arrives with the frame's input.
        inputHook_ = engine_->AddFrameHook(eng::FramePhase::Input, [this] {
            input_.Update();
            if (services_->filePicker) services_->filePicker->Poll();
        });
        engine_->RegisterSystem<eng::Input>(&input_);
        tweens_ = std::make_unique<eng::TweenSystem>(*engine_);
        // The interface exists before any of its objects wakes.
        ui_ = std::make_unique<eng::UISystem>(*engine_, renderer_.get(), &input_);
        ApplySafeArea();
        resizedConnection_ = window_->resized.Connect([this](int w, int h) { OnResized(w, h); });
        // The platform may end a program in the background without another word.
        backgroundConnection_ =
            window_->enteringBackground.Connect([this] { engine_->applicationPausing.Emit(); });
        eng::Log::Info(std::string("numbloom: ") + (options_.headless ? "headless " : "window ") +
                       std::to_string(window_->Width()) + "x" + std::to_string(window_->Height()) +
                       ", renderer " + renderer_->BackendName() + ", data folder " +
                       services_->dataFolder->Path());
        return true;
    }

    // The screens, and the one shown first.
    bool OpenFirstScreen() {
        // Images dropped onto the window, on whatever screen is open. A picture is made from
        // one image at a time: of several dropped at once, the last is taken.
        dropHook_ = engine_->AddFrameHook(eng::FramePhase::Input, [this] {
            const std::vector<std::string>& dropped = input_.DroppedFiles();
            if (dropped.empty()) return;
            if (dropped.size() > 1)
                eng::Log::Info("create: " + std::to_string(dropped.size()) +
                               " files dropped; making a picture from the last");
            ImportImage(dropped.back());
        });
        showcase_ = std::make_unique<ShowcaseScreen>(fonts_);
        if (const eng::Status loaded = showcase_->LoadFonts(); !loaded) {
            eng::Log::Error(loaded.error());
            return false;
        }
        engine_->RegisterScreen(std::string(ShowcaseScreen::kName),
                                [this](eng::GameObject& root) { showcase_->Build(root); });
        coloring_ = std::make_unique<ColoringScreen>(fonts_);
        if (const eng::Status loaded = coloring_->LoadFonts(); !loaded) {
            eng::Log::Error(loaded.error());
            return false;
        }
        engine_->RegisterScreen(std::string(ColoringScreen::kName), [this](eng::GameObject& root) {
            coloring_->Build(root, context_);
        });
        library_ = std::make_unique<LibraryScreen>(fonts_);
        if (const eng::Status loaded = library_->LoadFonts(); !loaded) {
            eng::Log::Error(loaded.error());
            return false;
        }
        engine_->RegisterScreen(std::string(LibraryScreen::kName),
                                [this](eng::GameObject& root) { library_->Build(root, context_); });
        // Gallery and sharing outlive screen changes, like the catalogue.
        context_.gallery = engine_->CreateObject("SSManager").AddComponent<ExportManager>();
        // The sound player too: it takes the stored "Sound" switch before any screen opens.
        BuildSoundPlayer(engine_->PersistentRoot(), context_);
        if (options_.open) return OpenPicture(*options_.open);
        // The catalogue survives screen changes; the library reads it at every start.
        if (!options_.showcase && !MakeCatalogue()) return false;
        if (!options_.importFile.empty()) ImportImage(options_.importFile);
        if (options_.showcase) return engine_->LoadScreen(std::string(ShowcaseScreen::kName));
        return engine_->LoadScreen(std::string(LibraryScreen::kName));
    }

    // --open: reads the catalogue (it survives screen changes, as the library's does), sets
    // the cross-screen state as the library does when a picture that it has not read yet
    // is chosen, and opens the colouring screen.
    bool OpenPicture(const OpenRequest& request) {
        if (!MakeCatalogue()) return false;
        const PictureCatalogue& catalogue = *context_.catalogue;
        // The catalogue's categories, and My Pictures after them.
        // A position one past the catalogue's is My Pictures.
        std::int32_t category =
            IdOf(request.category, catalogue.categoriesList.size() + 1,
                 [&](const std::string& name) { return catalogue.CategoryIdOf(name); });
        if (category == static_cast<std::int32_t>(catalogue.categoriesList.size()))
            category = catalogue.OwnCategoryId();
        std::int32_t image = -1;
        std::string path;
        if (category == catalogue.OwnCategoryId()) {
            image = OwnPicturePath(request.image, path);
        } else if (category >= 0) {
            image = IdOf(
                request.image,
                catalogue.categoriesList[static_cast<std::size_t>(category)].coloringImage.size(),
                [&](const std::string& name) { return catalogue.ImageIdOf(category, name); });
            if (image >= 0) path = catalogue.PicturePath(category, image);
        }
        if (path.empty()) {
            eng::Log::Error("--open " + request.category + " " + request.image +
                            ": the catalogue has no such picture");
            return false;
        }
        context_.choice.categoryId = category;
        context_.choice.imageId = image;
        context_.choice.path = path;
        context_.choice.picture.reset();
        eng::Log::Info("--open: category " + std::to_string(category) + ", image " +
                       std::to_string(image) + ", \"" + path + "\"");
        return engine_->LoadScreen(std::string(ColoringScreen::kName));
    }

    // The catalogue for the run, read from the resources when there is none yet; false when
    // it cannot be read (logged). A catalogue that could not be read is not read again.
    bool MakeCatalogue() {
        if (context_.catalogue) return true;
        auto& catalogue = engine_->CreateObject("Catalogue").AddComponent<PictureCatalogue>();
        context_.catalogue = catalogue;
        return static_cast<bool>(catalogue.Load(*services_->resources));
    }

    // The player's own picture named by its id or its name: its id, and the absolute path of
    // its file in path; -1 (path left empty) when the store lists no such picture.
    std::int32_t OwnPicturePath(const std::string& text, std::string& path) const {
        OwnPictures store(services_->dataFolder->Path());
        if (const eng::Status loaded = store.Load(); !loaded)
            eng::Log::Warning("--open: my pictures: " + loaded.error());
        const std::int32_t id =
            IdOf(text, static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()),
                 [&](const std::string& name) {
                     for (const OwnPicture& p : store.Pictures())
                         if (p.name == name) return p.id;
                     return -1;
                 });
        if (id < 0 || !store.Find(id)) return -1;
        path = eng::AbsoluteOrSame(store.PicturePath(id)).string();
        return id;
    }

    // A catalogue position given as a number, or looked up by name; -1 when neither.
    template <class ByName>
    static std::int32_t IdOf(const std::string& text, std::size_t count, ByName byName) {
        if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos &&
            text.size() < 9) {
            const auto id = static_cast<std::size_t>(std::stoi(text));
            return id < count ? static_cast<std::int32_t>(id) : -1;
        }
        return byName(text);
    }

    // An image to make a picture from (dropped onto the window, or --import): the creation
    // sheet opens on it. Any other screen makes way for the library, whose sheet takes it up:
    // the colouring screen leaves as its back button does, saving the work.
    void ImportImage(const std::string& file) {
        const std::string path = eng::AbsoluteOrSame(file).string();
        eng::Log::Info("import: " + path);
        const bool sheetOnShow = CreationController::Import(*engine_, context_, path);
        if (sheetOnShow || !engine_->HasScreen(std::string(LibraryScreen::kName))) return;
        if (ColoringController* coloring = engine_->FindObjectOfType<ColoringController>()) {
            coloring->Back();
            return;
        }
        // Before the first screen (--import) the library is about to open anyway.
        if (engine_->ActiveScreenName().empty()) return;
        if (!MakeCatalogue()) return;
        engine_->LoadScreen(std::string(LibraryScreen::kName));
    }

    // drop FILE: the file is dropped onto the window, as the platform drops one.
    CommandOutcome Drop(const std::vector<std::string>& args) {
        if (args.size() != 1 || args[0].empty()) return eng::Error("expected a file");
        input_.PushDroppedFile(eng::AbsoluteOrSame(args[0]).string());
        return CommandOutcome(std::nullopt);
    }

    // tap-region ID: the screen point of region ID's label on the open colouring screen.
    CommandOutcome TapRegion(const std::vector<std::string>& args) const {
        if (args.size() != 1 || args[0].empty() ||
            args[0].find_first_not_of("0123456789") != std::string::npos || args[0].size() > 9)
            return eng::Error("expected a region id");
        const ColoringController* coloring = engine_->FindObjectOfType<ColoringController>();
        if (!coloring) return eng::Error("the colouring screen is not open");
        eng::Vec2 point;
        if (!coloring->RegionScreenPoint(std::stoi(args[0]), point))
            return eng::Error("the open picture has no region " + args[0]);
        return CommandOutcome(point);
    }

    // app-event close|background|terminate: the platform's event for the window closing,
    // the program going to the background or being ended, queued as the platform queues it.
    CommandOutcome AppEvent(const std::vector<std::string>& args) {
        using E = eng::Window::PlatformEvent;
        const std::string what = args.size() == 1 ? args[0] : std::string();
        if (what == "close")
            window_->PushPlatformEvent(E::Close);
        else if (what == "background")
            window_->PushPlatformEvent(E::Background);
        else if (what == "terminate")
            window_->PushPlatformEvent(E::Terminate);
        else
            return eng::Error("expected close, background or terminate");
        return CommandOutcome(std::nullopt);
    }

    // resize W H: the window (or the headless frame) becomes W x H, through the platform's
    // size-change event as a real resize.
    CommandOutcome Resize(const std::vector<std::string>& args) {
        auto dimension = [](const std::string& text) {
            if (text.empty() || text.size() > 5 ||
                text.find_first_not_of("0123456789") != std::string::npos)
                return 0;
            return std::stoi(text);
        };
        const int w = args.size() == 2 ? dimension(args[0]) : 0;
        const int h = args.size() == 2 ? dimension(args[1]) : 0;
        if (w < 1 || h < 1 || w > kMaxFrameSide || h > kMaxFrameSide)
            return eng::Error("expected a width and a height of 1 to " +
                              std::to_string(kMaxFrameSide));
        window_->RequestSize(w, h);
        return CommandOutcome(std::nullopt);
    }

    // The frame changed size: a headless frame is made anew at the new size (the software
    // renderer draws into a memory frame of fixed size), and the interface and the input
    // follow at once, before the next frame's updates.
    void OnResized(int width, int height) {
        if (renderer_->IsHeadless()) {
            auto created = eng::Renderer::CreateHeadless(width, height);
            if (created) {
                renderer_ = std::move(created).value();
                ui_->SetRenderer(renderer_.get());
            } else {
                eng::Log::Error("cannot resize the headless frame: " + created.error());
            }
        }
        ui_->SetScreenSize(width, height);
        ApplySafeArea();
        eng::Log::Info("window: resized to " + std::to_string(width) + "x" +
                       std::to_string(height));
    }

    // The automation script's runner, when there is a script.
    void StartScript() {
        if (!script_) return;
        ScriptHost host;
        host.engine = engine_.get();
        host.input = &input_;
        host.log = &log_.Memory();
        host.commands = &commands_;
        host.locate = [this](const std::string& path) { return LocateObject(*engine_, path); };
        host.screenshot = [this](const std::string& file) {
            return WriteScreenshot(*renderer_, file);
        };
        runner_.emplace(std::move(*script_), std::move(host));
    }

    int Loop() {
        using Clock = std::chrono::steady_clock;
        // A scripted run with a fixed frame time goes as fast as it can; anything else keeps
        // to real time (a fixed clock at its frame time).
        const eng::FrameClock& clock = engine_->clock();
        const bool limit = !(runner_ && clock.IsFixed());
        const double minSeconds = clock.IsFixed() ? clock.FrameTime() : kMinFrameSeconds;
        auto last = Clock::now();
        for (;;) {
            window_->Pump(input_, services_->lowMemory);
            if (window_->QuitRequested()) break;
            if (runner_) {
                runner_->BeforeFrame();
                if (runner_->Done()) break;
            }
            engine_->Step();
            if (runner_) runner_->AfterDraw();
            renderer_->Present();
            if (limit) {
                const auto next = last + std::chrono::duration<double>(minSeconds);
                if (Clock::now() < next) std::this_thread::sleep_until(next);
                last = Clock::now();
            }
        }
        // Whatever ended the run (the window closed, the platform, the script), the open
        // screen saves what it has not saved yet.
        engine_->applicationQuitting.Emit();
        if (runner_ && runner_->state() == ScriptRunner::State::Failed) {
            eng::Log::Error(runner_->Failure());
            return kExitFailed;
        }
        return kExitOk;
    }

    // The safe area: the one given (pixels, origin bottom-left), kept inside the window as
    // it is resized; else the whole window, whatever its size.
    void ApplySafeArea() {
        if (!options_.safeArea) {
            ui_->ResetSafeArea();
            return;
        }
        const float w = static_cast<float>(window_->Width());
        const float h = static_cast<float>(window_->Height());
        const PixelArea& a = *options_.safeArea;
        const float x = std::min(static_cast<float>(a.x), w);
        const float y = std::min(static_cast<float>(a.y), h);
        ui_->SetSafeArea({x, y, std::min(static_cast<float>(a.width), w - x),
                          std::min(static_cast<float>(a.height), h - y)});
    }

    Options options_;
    LogSinks log_;
    std::optional<Script> script_;
    ScriptCommands commands_;
    std::unique_ptr<eng::Window> window_;      // goes last of the platform: it shuts SDL down
    std::unique_ptr<eng::Services> services_;  // its sound and vibration go before SDL does
    std::unique_ptr<eng::Renderer> renderer_;
    eng::Input input_;
    eng::FontLibrary fonts_;
    // What the screens share; it outlives the engine, whose objects point into it.
    AppContext context_;
    std::unique_ptr<eng::Engine> engine_;
    eng::Connection inputHook_;
    std::unique_ptr<eng::TweenSystem> tweens_;  // goes before the engine
    std::unique_ptr<eng::UISystem> ui_;         // goes before the engine
    eng::Connection resizedConnection_;
    eng::Connection backgroundConnection_;
    std::unique_ptr<ShowcaseScreen> showcase_;
    std::unique_ptr<ColoringScreen> coloring_;
    std::unique_ptr<LibraryScreen> library_;
    eng::Connection tapRegion_;
    eng::Connection appEvent_;
    eng::Connection resize_;
    eng::Connection drop_;
    eng::Connection dropHook_;
    std::optional<ScriptRunner> runner_;
};

}  // namespace

int RunNumbloom(int argc, char** argv) {
    const eng::Result<Options> parsed = ParseOptions(argc, argv);
    if (!parsed) {
        std::fprintf(stderr, "numbloom: %s\n", parsed.error().c_str());
        return kExitUsage;
    }
    if (parsed->help) {
        std::fputs(Usage().c_str(), stdout);
        return kExitOk;
    }
    Program program(*parsed);
    return program.Run(argc > 0 ? argv[0] : nullptr);
}

}  // namespace nb
