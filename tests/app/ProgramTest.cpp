// The program as a shell starts it: its arguments, Qt's options among them,
// and a display that does not answer. Every case runs the real program. (The
// game a saved-game argument opens: SaveLoadTest and the install check.)
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <thread>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace {

struct ProgramRun {
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QString out, err;
};

ProgramRun runProgram(const QStringList& args, const QProcessEnvironment& env) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(STARVAULT_PROGRAM), args);
    ProgramRun r;
    if (!p.waitForFinished(20000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.exitCode = p.exitCode();
    r.status = p.exitStatus();
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

QProcessEnvironment withoutDisplay() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"}) env.remove(QString::fromLatin1(name));
    return env;
}

// The files opened in a folder, as the kernel tells (inotify).
class OpenWatch {
public:
    explicit OpenWatch(const QString& folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (fd_ >= 0) inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_OPEN);
    }
    ~OpenWatch() {
        if (fd_ >= 0) close(fd_);
    }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    // True once a file of that name is opened, within `ms`, while the
    // program runs.
    bool waitForOpen(const QByteArray& wanted, QProcess& program, int ms) {
        QElapsedTimer clock;
        clock.start();
        while (fd_ >= 0 && clock.elapsed() < ms && !program.waitForFinished(20)) {
            pollfd ready{fd_, POLLIN, 0};
            if (poll(&ready, 1, 80) <= 0) continue;
            alignas(inotify_event) char events[4096];
            const ssize_t n = read(fd_, events, sizeof events);
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(events + at);
                if ((e->mask & IN_OPEN) && e->len > 0 && wanted == e->name) return true;
                at += ssize_t(sizeof(inotify_event) + e->len);
            }
        }
        return false;
    }

private:
    int fd_;
};

// An X server on display :4079 that turns every client away with a reason,
// as a busy one does, and counts them.
class RefusingXServer {
public:
    RefusingXServer() : fd_(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_un at{};
        at.sun_family = AF_UNIX;
        const char name[] = "\0/tmp/.X11-unix/X4079";  // the abstract socket libxcb tries first
        std::memcpy(at.sun_path, name, sizeof name - 1);
        listening_ = fd_ >= 0 && bind(fd_, reinterpret_cast<sockaddr*>(&at), socklen_t(offsetof(sockaddr_un, sun_path) + sizeof name - 1)) == 0 &&
                     listen(fd_, 16) == 0;
        if (listening_) thread_ = std::thread([this] { serve(); });
    }
    ~RefusingXServer() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        if (fd_ >= 0) close(fd_);
    }
    RefusingXServer(const RefusingXServer&) = delete;
    RefusingXServer& operator=(const RefusingXServer&) = delete;

    bool listening() const { return listening_; }
    int clients() const { return clients_; }

private:
    void serve() {
        const QByteArray reason = "Maximum number of clients reached";
        while (!stop_) {
            pollfd ready{fd_, POLLIN, 0};
            if (poll(&ready, 1, 50) <= 0) continue;
            const int client = accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) continue;
            ++clients_;
            char request[512];
            (void)read(client, request, sizeof request);
            // "Failed": reason length, protocol 11.0, the reason in 4-byte units.
            const int padded = int((reason.size() + 3) / 4 * 4);
            QByteArray reply(8, '\0');
            reply[1] = char(reason.size());
            reply[2] = 11;
            reply[6] = char(padded / 4);
            reply += reason + QByteArray(padded - reason.size(), '\0');
            (void)write(client, reply.constData(), size_t(reply.size()));
            close(client);
        }
    }

    int fd_;
    bool listening_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<int> clients_{0};
    std::thread thread_;
};

}  // namespace

// Help and version need no display: they are answered before Qt opens one,
// whatever Qt options come with them.
TEST(Program, HelpAndVersionAreAnsweredWithoutADisplay) {
    const QProcessEnvironment env = withoutDisplay();
    struct Case {
        QStringList args;
        bool help;  // else the version
    };
    const Case cases[] = {
        {{"--help"}, true},
        {{"-h"}, true},
        {{"-platform", "offscreen", "--help"}, true},
        {{"--version"}, false},
        {{"-v"}, false},
        {{"-style", "Fusion", "--version", "evening.sav"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const ProgramRun r = runProgram(c.args, env);
        EXPECT_EQ(r.status, QProcess::NormalExit);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.err.toStdString(), "");
        if (c.help) {
            EXPECT_TRUE(r.out.startsWith(QStringLiteral("Usage: starvault [options] [saved-game]\n"))) << r.out.toStdString();
            for (const char* part : {"-h, --help", "-v, --version", "saved-game", "\"--\" ends the options",
                                     "man 6 starvault"})
                EXPECT_TRUE(r.out.contains(QString::fromUtf8(part))) << part << " in:\n" << r.out.toStdString();
        } else {
            EXPECT_EQ(r.out.toStdString(), "Starvault 0.1.0\n");
        }
    }
}

// What is neither Qt's nor the game's is refused with the usage, once Qt has
// taken its own options; after "--" nothing is Qt's.
TEST(Program, RefusesWhatNeitherQtNorTheGameTakes) {
    QProcessEnvironment env = withoutDisplay();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    const QString usage = QStringLiteral("Usage: starvault [options] [saved-game]\n");
    struct Case {
        QStringList args;
        QString why;
    };
    const Case cases[] = {
        {{"--bogus"}, "Unknown option 'bogus'."},
        {{"-style", "Fusion", "-x"}, "Unknown option 'x'."},
        {{"first.sav", "second.sav"}, "one saved game at most, not also 'second.sav'"},
        {{"--", "-style", "Fusion"}, "one saved game at most, not also 'Fusion'"},
        {{""}, "the saved game's name is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const ProgramRun r = runProgram(c.args, env);
        EXPECT_EQ(r.status, QProcess::NormalExit);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.out.toStdString(), "");
        EXPECT_EQ(r.err.toStdString(), ("starvault: " + c.why + "\n" + usage).toStdString());
    }
}

// "--" ends the options: a saved game whose name looks like an option, even
// like Qt's or the game's own, is opened. Qt's -platform before it is Qt's:
// the game runs offscreen with no display set.
TEST(Program, OpensTheFileAfterTheEndOfTheOptions) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QProcessEnvironment env = withoutDisplay();
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), folder.filePath(QStringLiteral("data")));
    // An 800 x 600 screen, so that no resolution warning waits for a click.
    QFile screen(folder.filePath(QStringLiteral("screen.json")));
    ASSERT_TRUE(screen.open(QIODevice::WriteOnly));
    screen.write(R"({"screens":[{"name":"s0","x":0,"y":0,"width":800,"height":600,"logicalDpi":96,"dpr":1}]})");
    screen.close();
    const QString platform = QStringLiteral("offscreen:configfile=") + screen.fileName();
    // The last name is not UTF-8 (made on a Latin-1 system): the file of
    // those bytes is opened. A shell passes it, as bytes, to the program.
    for (const QByteArray name : {QByteArray("-odd.sav"), QByteArray("-reverse"), QByteArray("--help"),
                                  QByteArray("caf\xE9 -x.sav")}) {
        SCOPED_TRACE(name.toHex().toStdString());
        const std::filesystem::path file = std::filesystem::path(folder.path().toStdString()) / name.toStdString();
        std::filesystem::copy_file(STARVAULT_SAVED_GAME, file);
        QString octal;
        for (const char c : name) octal += QStringLiteral("\\%1").arg(uint(uchar(c)), 3, 8, QLatin1Char('0'));
        OpenWatch watch(folder.path());
        QProcess p;
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(folder.path());
        p.start(QStringLiteral("/bin/sh"), {"-c", "exec \"$0\" -platform \"$1\" -- \"$(printf \"$2\")\"",
                                            QStringLiteral(STARVAULT_PROGRAM), platform, octal});
        const bool opened = watch.waitForOpen(name, p, 20000);
        const bool ended = p.state() == QProcess::NotRunning;
        p.kill();
        p.waitForFinished();
        EXPECT_TRUE(opened) << "exit " << p.exitCode() << ": " << p.readAllStandardError().toStdString();
        EXPECT_FALSE(ended);
    }
}

// A saved game's name is taken, and the program goes on to open its window:
// without a display it gets as far as saying so.
TEST(Program, ASavedGameNameIsTakenAndTheGameStarts) {
    const QProcessEnvironment env = withoutDisplay();
    for (const char* name : {"evening.sav", "./-dash.sav", "no extension"}) {
        SCOPED_TRACE(name);
        const ProgramRun r = runProgram({QString::fromUtf8(name)}, env);
        EXPECT_EQ(r.status, QProcess::NormalExit);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.contains(QStringLiteral("DISPLAY is not set"))) << r.err.toStdString();
    }
}

TEST(Program, ADisplayThatDoesNotAnswerIsNamedAndEndsWithOne) {
    struct Case {
        const char* what;
        const char* display;  // nullptr: not set
        QString says;
    };
    const Case cases[] = {
        {"no display", nullptr, "DISPLAY is not set"},
        // Nothing listens on display 4077 (no socket, no port).
        {"a display that does not answer", ":4077", "could not open the display \":4077\". Check that the X server"},
        // The server says why: the program tries again for a while first.
        {"a display that turns clients away", ":4079",
         "could not open the display \":4079\": the X server refused the connection (Maximum number of clients "
         "reached)."},
    };
    RefusingXServer refusing;
    ASSERT_TRUE(refusing.listening());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QProcessEnvironment env = withoutDisplay();
        if (c.display) env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(c.display));
        env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        const ProgramRun r = runProgram({}, env);
        EXPECT_EQ(r.status, QProcess::NormalExit);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.contains(c.says)) << r.err.toStdString();
        EXPECT_FALSE(r.err.contains(QStringLiteral("Reinstalling"))) << r.err.toStdString();
    }
    EXPECT_GT(refusing.clients(), 1) << "turned away once, the program did not try again";
}
