#include "app/toolkit_start.h"

#include "app/scale_settings.h"
#include "app/start_failure.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <QGuiApplication>
#include <QList>
#include <string_view>
#include <variant>

namespace tallyvex {

namespace {

constexpr int kFailed = 1;

// A message of the toolkit's with what its handler needs to write it later as it would have.
struct HeldMessage
{
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

// A line of the program's own, written as it is.
using OwnLine = QByteArray;

// A context's texts as the toolkit gave them: none is not the same as an empty one.
const char* OrNone(const QByteArray& text)
{
    return text.isNull() ? nullptr : text.constData();
}

std::mutex heldLock;
QList<std::variant<HeldMessage, OwnLine>> held;
QtMessageHandler toolkitHandler = nullptr;

[[noreturn]] void FailToStart(const QList<std::variant<HeldMessage, OwnLine>>& messages)
{
    QList<ToolkitMessage> toolkitMessages;
    for (const auto& message : messages) {
        if (const auto* toolkit = std::get_if<HeldMessage>(&message))
            toolkitMessages.append(
                { toolkit->type, QString::fromUtf8(toolkit->category), toolkit->text });
    }
    const QByteArray line = StartFailureLine(
        toolkitMessages, CurrentDisplayEnvironment(), QGuiApplication::platformName())
                                .toLocal8Bit();
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    std::fflush(stderr);
    // Now, from within the toolkit's start: what exists has not been made whole, and must not
    // be taken apart.
    std::_Exit(kFailed);
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const std::lock_guard lock(heldLock);
    held.append(
        HeldMessage { type, context.file, context.line, context.function, context.category, text });
    if (type == QtFatalMsg)
        FailToStart(held);
}

} // namespace

DisplayEnvironment CurrentDisplayEnvironment()
{
    return { qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY"),
        qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("XDG_RUNTIME_DIR") };
}

void HoldToolkitMessages()
{
    toolkitHandler = qInstallMessageHandler(Hold);
}

void IgnoreUnusableScales()
{
    for (const ScaleVariable& variable : kScaleVariables) {
        const QByteArray value = qgetenv(variable.name);
        const std::string_view text(value.constData(), static_cast<std::size_t>(value.size()));
        const std::optional<std::string> problem = ScaleProblem(variable.form, text);
        if (!problem)
            continue;
        qunsetenv(variable.name);
        const std::string line = IgnoredScaleLine(variable.name, text, *problem);
        const std::lock_guard lock(heldLock);
        // Made in place: a line moved into the list makes GCC 12 at -O3 warn, falsely, that the
        // variant's other member may be used uninitialised.
        held.emplaceBack(
            std::in_place_type<OwnLine>, line.data(), static_cast<qsizetype>(line.size()));
    }
}

void ReleaseToolkitMessages()
{
    qInstallMessageHandler(toolkitHandler);
    QList<std::variant<HeldMessage, OwnLine>> released;
    {
        const std::lock_guard lock(heldLock);
        released.swap(held);
    }
    for (const auto& message : released) {
        if (const auto* own = std::get_if<OwnLine>(&message)) {
            std::fwrite(own->constData(), 1, static_cast<std::size_t>(own->size()), stderr);
            continue;
        }
        const auto& toolkit = std::get<HeldMessage>(message);
        const QMessageLogContext context(
            OrNone(toolkit.file), toolkit.line, OrNone(toolkit.function), OrNone(toolkit.category));
        qt_message_output(toolkit.type, context, toolkit.text);
    }
}

} // namespace tallyvex
