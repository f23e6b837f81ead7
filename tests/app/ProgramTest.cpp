// The program as a shell starts it: its arguments, Qt's options among them,
// and a display that does not answer. Every case runs the real program. (The
// game a saved-game argument opens: SaveLoadTest and the install check.)
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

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
    bool waitForOpen(const QString& name, QProcess& program, int ms) {
        const QByteArray wanted = QFile::encodeName(name);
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
    for (const char* name : {"-odd.sav", "-reverse", "--help"}) {
        SCOPED_TRACE(name);
        const QString file = QString::fromUtf8(name);
        ASSERT_TRUE(QFile::copy(QStringLiteral(STARVAULT_SAVED_GAME), folder.filePath(file)));
        OpenWatch watch(folder.path());
        QProcess p;
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(folder.path());
        p.start(QStringLiteral(STARVAULT_PROGRAM), {"-platform", platform, "--", file});
        const bool opened = watch.waitForOpen(file, p, 20000);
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
        {"a display that does not answer", ":4077", "could not open the display \":4077\""},
    };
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
}
