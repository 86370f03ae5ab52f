// Whether a Wayland compositor draws the windows' frames, asked of compositors of the test's
// own: each announces the globals a row gives it and answers round trips, on a socket in a
// runtime folder of the test's own.

#include "app/compositor_frames.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <thread>
#include <wayland-server-core.h>

namespace {

// Only their announcement is asked for: interfaces with no requests and no events.
const wl_interface kDecorationManager { "zxdg_decoration_manager_v1", 1, 0, nullptr, 0, nullptr };
const wl_interface kShell { "xdg_wm_base", 1, 0, nullptr, 0, nullptr };

void BindNothing(wl_client*, void*, std::uint32_t, std::uint32_t) { }

class FakeCompositor
{
public:
    explicit FakeCompositor(std::initializer_list<const wl_interface*> globals)
        : display_(wl_display_create())
    {
        for (const wl_interface* global : globals)
            wl_global_create(display_, global, 1, nullptr, BindNothing);
        // A name of its own: two compositors of one process could not both lock wayland-0.
        static int compositorsMade = 0;
        socketName_ = "compositor-" + std::to_string(++compositorsMade);
        wl_display_add_socket(display_, socketName_.c_str());
        // Not wl_display_run, which a terminate that comes before it would not stop.
        serving_ = std::jthread([this](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                wl_event_loop_dispatch(wl_display_get_event_loop(display_), 20);
                wl_display_flush_clients(display_);
            }
        });
    }
    FakeCompositor(const FakeCompositor&) = delete;
    FakeCompositor& operator=(const FakeCompositor&) = delete;
    ~FakeCompositor()
    {
        serving_.request_stop();
        serving_.join();
        // A client whose leaving the loop has not yet seen would outlive the display.
        wl_display_destroy_clients(display_);
        wl_display_destroy(display_);
    }

    const char* SocketName() const { return socketName_.c_str(); }

private:
    wl_display* display_;
    std::string socketName_;
    std::jthread serving_;
};

class CompositorFrames : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        std::string folder = (std::filesystem::temp_directory_path() / "frames-XXXXXX").string();
        ASSERT_NE(mkdtemp(folder.data()), nullptr);
        runtimeFolder = folder;
        setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(runtimeFolder); }

    void SetUp() override
    {
        for (const char* name : { "WAYLAND_DISPLAY", "WAYLAND_SOCKET",
                 "QT_WAYLAND_DISABLE_WINDOWDECORATION", "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION" })
            unsetenv(name);
    }

    static inline std::string runtimeFolder;
};

TEST_F(CompositorFrames, AreTheCompositorsWhereItAnnouncesTheDecorationProtocol)
{
    const FakeCompositor decorating({ &kShell, &kDecorationManager });
    EXPECT_TRUE(tallyvex::CompositorDrawsFrames(decorating.SocketName()));
    const FakeCompositor leavingFramesToClients({ &kShell });
    EXPECT_FALSE(tallyvex::CompositorDrawsFrames(leavingFramesToClients.SocketName()));
    EXPECT_FALSE(tallyvex::CompositorDrawsFrames("no-compositor-here"));
}

struct FramesCase
{
    const char* name;
    const char* platform;
    bool compositorDecorates;
    const char* usersVariable; // set to "0" by the user, or none
    const char* expectedFrameSetting; // QT_WAYLAND_DISABLE_WINDOWDECORATION after, or none
};

class FramesLeftToTheCompositor : public CompositorFrames,
                                  public testing::WithParamInterface<FramesCase>
{ };

TEST_P(FramesLeftToTheCompositor, WhereItDrawsThemAndTheUserChoseNothing)
{
    const FramesCase& given = GetParam();
    const FakeCompositor decorating({ &kShell, &kDecorationManager });
    const FakeCompositor leavingFramesToClients({ &kShell });
    setenv("WAYLAND_DISPLAY",
        (given.compositorDecorates ? decorating : leavingFramesToClients).SocketName(), 1);
    if (given.usersVariable != nullptr)
        setenv(given.usersVariable, "0", 1);

    tallyvex::LeaveFramesToTheCompositor(QString::fromLatin1(given.platform));

    const char* const setting = std::getenv("QT_WAYLAND_DISABLE_WINDOWDECORATION");
    if (given.expectedFrameSetting == nullptr)
        EXPECT_EQ(setting, nullptr) << setting;
    else
        EXPECT_STREQ(setting, given.expectedFrameSetting);
}

INSTANTIATE_TEST_SUITE_P(, FramesLeftToTheCompositor,
    testing::Values(FramesCase { "wayland_compositor_draws_them", "wayland", true, nullptr, "1" },
        FramesCase { "wayland_egl_compositor_draws_them", "wayland-egl", true, nullptr, "1" },
        FramesCase { "compositor_leaves_them_to_the_window", "wayland", false, nullptr, nullptr },
        FramesCase { "x11_beside_a_compositor_that_draws_them", "xcb", true, nullptr, nullptr },
        FramesCase { "users_own_frame_setting", "wayland", true,
            "QT_WAYLAND_DISABLE_WINDOWDECORATION", "0" },
        FramesCase { "users_own_buffer_integration", "wayland", true,
            "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION", nullptr }),
    [](const testing::TestParamInfo<FramesCase>& info) { return std::string(info.param.name); });

} // namespace
