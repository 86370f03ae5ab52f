#include "app/compositor_frames.h"

#include <cstdint>
#include <cstring>
#include <QByteArray>
#include <wayland-client.h>

namespace tallyvex {

namespace {

constexpr char kFrameVariable[] = "QT_WAYLAND_DISABLE_WINDOWDECORATION";
constexpr char kBufferIntegrationVariable[] = "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION";

void NoteGlobal(void* offered, wl_registry*, std::uint32_t, const char* interface, std::uint32_t)
{
    if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0)
        *static_cast<bool*>(offered) = true;
}

void IgnoreRemovedGlobal(void*, wl_registry*, std::uint32_t) { }

constexpr wl_registry_listener kGlobalsListener { NoteGlobal, IgnoreRemovedGlobal };

} // namespace

bool CompositorDrawsFrames(const char* socketName)
{
    wl_display* const display = wl_display_connect(socketName);
    if (display == nullptr)
        return false;
    bool offered = false;
    wl_registry* const registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kGlobalsListener, &offered);
    // The compositor announces every global before it answers the round trip.
    const bool answered = wl_display_roundtrip(display) >= 0;
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return answered && offered;
}

void LeaveFramesToTheCompositor(const QString& platformName)
{
    // "wayland" and "wayland-egl" alike.
    if (!platformName.startsWith(QStringLiteral("wayland")))
        return;
    if (qEnvironmentVariableIsSet(kFrameVariable)
        || qEnvironmentVariableIsSet(kBufferIntegrationVariable))
        return;
    // The toolkit found its compositor there; a socket handed over in WAYLAND_SOCKET instead
    // was its own and cannot be reached a second time, and then its frames stay the toolkit's.
    const QByteArray socketName = qgetenv("WAYLAND_DISPLAY");
    if (!socketName.isEmpty() && CompositorDrawsFrames(socketName.constData()))
        qputenv(kFrameVariable, "1");
}

} // namespace tallyvex
