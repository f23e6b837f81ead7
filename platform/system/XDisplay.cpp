/*
 * Checks whether Qt will use X and probes the display before Qt connects. Platform and display
 * come from the -platform and -display arguments, falling back to the environment. tryXDisplay
 * repeats connectOnce with growing waits until a connection opens, and connectOnce points standard
 * error at an in-memory file during the connection to catch libxcb's refusal, then restores it.
 */
#include "platform/system/XDisplay.h"

#include <sys/mman.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace sv {

namespace {
// The value of a Qt option given as "-name value" (or "--name value").
QString optionValue(const QStringList& arguments, const QString& name) {
    // Index 0 is the program; an option in last place has no value and is ignored.
    for (int i = 1; i + 1 < arguments.size(); ++i)
        if (arguments[i] == QLatin1Char('-') + name || arguments[i] == QStringLiteral("--") + name)
            return arguments[i + 1];
    return QString();
}

QString environment(const char* name) { return QString::fromLocal8Bit(qgetenv(name)); }

// One connection, and what libxcb wrote to standard error meanwhile: the
// server's reason when it refuses a client.
DisplayAnswer connectOnce(const QByteArray& display) {
    DisplayAnswer answer;
    const int said = ::memfd_create("starvault-x-answer", MFD_CLOEXEC);
    // If the memory file cannot be made, standard error stays as it is and the refusal stays
    // empty.
    const int err = said >= 0 ? ::dup(STDERR_FILENO) : -1;
    if (err >= 0) ::dup2(said, STDERR_FILENO);
    xcb_connection_t* c = xcb_connect(display.constData(), nullptr);
    answer.open = xcb_connection_has_error(c) == 0;
    xcb_disconnect(c);
    if (err >= 0) {
        ::dup2(err, STDERR_FILENO);
        ::close(err);
        char text[256];
        // This reads from offset 0 because writing left the file position at the end; only the
        // first 256 bytes are kept.
        const ssize_t n = ::pread(said, text, sizeof text, 0);
        if (n > 0) answer.refusal = QString::fromLocal8Bit(text, int(n)).trimmed();
    }
    if (said >= 0) ::close(said);
    return answer;
}
}  // namespace

bool usesXDisplay(const QStringList& arguments) {
    QString platform = optionValue(arguments, QStringLiteral("platform"));
    if (platform.isEmpty()) platform = environment("QT_QPA_PLATFORM");
    if (platform.isEmpty() && environment("XDG_SESSION_TYPE") == QLatin1String("wayland")) return false;
    return (platform.isEmpty() || platform.startsWith(QLatin1String("xcb"))) && !xDisplayName(arguments).isEmpty();
}

QString xDisplayName(const QStringList& arguments) {
    const QString named = optionValue(arguments, QStringLiteral("display"));
    return named.isEmpty() ? environment("DISPLAY") : named;
}

DisplayAnswer tryXDisplay(const QString& display, int tries) {
    const QByteArray name = display.toLocal8Bit();
    DisplayAnswer answer;
    auto wait = std::chrono::milliseconds(50);
    for (int t = 0; t < tries; ++t, wait *= 2) {
        if (t > 0) std::this_thread::sleep_for(wait);
        answer = connectOnce(name);
        if (answer.open) break;
    }
    return answer;
}

}  // namespace sv
