#include <array>
#include <atomic>
#include <csignal>
#include <ctime>
#include <thread>

#include "platform/device/audio_output.hpp"
#include "platform/device/device.hpp"
#include "platform/device/display_watch.hpp"
#include "platform/device/input_translator.hpp"
#include "platform/device/notifier.hpp"
#include "platform/device/window.hpp"

namespace gw::device {
namespace {

using Type = InputEvent::Type;

/// How long a signal, a due reminder or a click on one may go unnoticed in the background.
constexpr double napSeconds = 0.2;

/// Unlike the standard library's steady clock, this one runs on while the machine is suspended.
double SecondsSinceBoot() {
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

void Sleep(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

/// Set by SIGINT and SIGTERM and read in every step: SDL's own handlers are read only at a pump of its events.
std::atomic<bool> quitSignalled = false;

void NoteQuitSignal(int /*signal*/) {
    quitSignalled.store(true, std::memory_order_relaxed);
}

/// Catches SIGINT and SIGTERM while it lives, where they would end the process, and gives them back as they were after.
/// One that is ignored, as a shell ignores SIGINT for what it starts in the background, or that the program around the
/// game handles, is theirs and is left alone.
class QuitSignals {
public:
    QuitSignals() {
        struct sigaction action {};
        action.sa_handler = NoteQuitSignal;
        action.sa_flags = SA_RESTART;
        sigemptyset(&action.sa_mask);
        for (std::size_t i = 0; i < caught.size(); ++i) {
            sigaction(caught[i], nullptr, &before[i]);
            taken[i] = before[i].sa_handler == SIG_DFL;
            if (taken[i]) sigaction(caught[i], &action, nullptr);
        }
    }
    ~QuitSignals() {
        for (std::size_t i = 0; i < caught.size(); ++i) {
            if (taken[i]) sigaction(caught[i], &before[i], nullptr);
        }
    }
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    /// Whether one came since the last call.
    static bool Take() { return quitSignalled.exchange(false, std::memory_order_relaxed); }

private:
    static constexpr std::array caught{SIGINT, SIGTERM};
    std::array<struct sigaction, caught.size()> before{};
    std::array<bool, caught.size()> taken{};
};

class DesktopDevice final : public Device {
public:
    explicit DesktopDevice(const DeviceOptions& options)
        : Device(options, OpenLoudspeaker(options.assetsFolder)),
          window(Adopt(Window::Open(options.title, AssetsFolder() / "icon.png"))),
          notifier(options.title, AssetsFolder() / "icon.png"),
          watch(window.Handle()) {
        SDL_StopTextInput();
    }

    // The display is asked once for each emptying of the queue, that is once a step: each pump of SDL's asks it again.
    // While text is typed, an input method may speak through SDL's pump alone.
    std::optional<InputEvent> PollEvent() override {
        if (events.empty() && !pumped) Pump(textInput || watch.MayHaveNews());
        pumped = !events.empty();
        if (!pumped) return std::nullopt;
        InputEvent event = std::move(events.front());
        events.pop_front();
        return event;
    }

    // SDL's own wait polls every millisecond under some drivers, which costs more than napping.
    void WaitForEvent(double maxSeconds) override {
        const double deadline = Seconds() + maxSeconds;
        for (Pump(true); events.empty() && Seconds() < deadline; Pump(true))
            Sleep(std::min(deadline - Seconds(), napSeconds));
    }

    void WaitForNextFrame() override {
        const double now = Seconds();
        nextFrameAt += frameSeconds;
        if (nextFrameAt < now - frameSeconds) nextFrameAt = now;
        Sleep(nextFrameAt - now);
    }

    double Seconds() const override { return SecondsSinceBoot() - startedAt; }

    void SetTextInput(bool on) override {
        translator.SetTextInput(on);
        textInput = on;
        on ? SDL_StartTextInput() : SDL_StopTextInput();
    }

private:
    bool LaunchBrowser(const std::string& url) override { return SDL_OpenURL(url.c_str()) == 0; }

    /// Events that SDL was given in other ways, such as by another thread, are taken even when the display is not
    /// asked.
    void Pump(bool askDisplay) {
        PumpReminders();
        if (askDisplay) {
            SDL_PumpEvents();
            watch.Pumped();
        }
        for (SDL_Event event; SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;)
            Handle(event);
        if (QuitSignals::Take()) events.push_back({Type::Quit});
    }

    void PumpReminders() {
        const std::vector<Reminder> due = GetReminders().TakeDue();
        if (!inBackground) return;
        if (const auto id = notifier.TakeClick()) {
            events.push_back({.type = Type::ReminderClicked, .reminderId = *id});
            window.Restore();
        } else if (!due.empty()) {
            notifier.Show(due.back());
        }
    }

    void Handle(const SDL_Event& event) {
        if (event.type == SDL_QUIT) events.push_back({Type::Quit});
        if (event.type == SDL_RENDER_DEVICE_RESET) GetRenderer().ReloadAll();
        if (event.type == SDL_WINDOWEVENT) HandleWindow(event.window);
        if (auto input = translator.Translate(event, window.SizeInPoints())) events.push_back(std::move(*input));
    }

    void HandleWindow(const SDL_WindowEvent& event) {
        // Whether it was uncovered, resized, shown again or only focused, the next frame is drawn whole.
        GetRenderer().Invalidate();
        switch (event.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
                SetInBackground(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
                SetInBackground(false);
                break;
            default:
                GetFonts().SetPixelDensity(window.PixelDensity());
        }
    }

    void SetInBackground(bool background) {
        if (background == inBackground) return;
        inBackground = background;
        GetAudio().SetSuspended(background);
        if (!background) notifier.Withdraw();
        events.push_back({background ? Type::Background : Type::Foreground});
    }

    /// Before the window, so that a signal while it opens is caught too.
    QuitSignals quitSignals;
    Window& window;
    Notifier notifier;
    DisplayWatch watch;
    InputTranslator translator;
    std::deque<InputEvent> events;
    double startedAt = SecondsSinceBoot();
    double nextFrameAt = 0;
    /// Whether the queue has held events since the last pump.
    bool pumped = false;
    bool inBackground = false;
    bool textInput = false;
};

}  // namespace

std::unique_ptr<Device> MakeDesktopDevice(const DeviceOptions& options) {
    // Signals are caught here rather than by SDL, which would notice them only at a pump of its events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Before the sound driver is opened, which may have complaints of its own on a machine without a screen.
    Window::RequireDisplay();
    return std::make_unique<DesktopDevice>(options);
}

}  // namespace gw::device
