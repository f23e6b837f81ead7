// The program as a shell starts it: its arguments and a display that does
// not answer. Every case runs the real program. (The game a saved-game
// argument opens: SaveLoadTest and the install check.)
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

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

}  // namespace

TEST(Program, ArgumentsGiveUsageVersionOrARefusal) {
    const QString usage = QStringLiteral(
        "Usage: starvault [SAVED-GAME.sav]\n"
        "       starvault -h | --help | -v | --version\n");
    const QString help =
        QStringLiteral("Starvault: a turn-based space strategy game for one to eight players at one computer.\n") + usage;
    struct Case {
        QStringList args;
        int exitCode;
        QString out, err;
    };
    const Case cases[] = {
        {{"--help"}, 0, help, ""},
        {{"-h"}, 0, help, ""},
        {{"--version"}, 0, "Starvault 0.1.0\n", ""},
        {{"-v"}, 0, "Starvault 0.1.0\n", ""},
        // Qt's own options are arguments like any other: refused, never acted on.
        {{"-reverse"}, 2, "", "starvault: unknown argument '-reverse'\n" + usage},
        {{"-platform", "offscreen"}, 2, "", "starvault: unknown argument '-platform'\n" + usage},
        {{"--help", "extra"}, 2, "", "starvault: unknown argument 'extra'\n" + usage},
        // One saved game at most, and a name that is there.
        {{"first.sav", "second.sav"}, 2, "", "starvault: unknown argument 'second.sav'\n" + usage},
        {{""}, 2, "", "starvault: unknown argument ''\n" + usage},
        {{"-"}, 2, "", "starvault: unknown argument '-'\n" + usage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const ProgramRun r = runProgram(c.args, QProcessEnvironment::systemEnvironment());
        EXPECT_EQ(r.status, QProcess::NormalExit);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_EQ(r.out.toStdString(), c.out.toStdString());
        EXPECT_EQ(r.err.toStdString(), c.err.toStdString());
    }
}

// A saved game's name is taken, and the program goes on to open its window:
// without a display it gets as far as saying so.
TEST(Program, ASavedGameNameIsTakenAndTheGameStarts) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("DISPLAY"));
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
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("DISPLAY"));
        if (c.display) env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(c.display));
        env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        const ProgramRun r = runProgram({}, env);
        EXPECT_EQ(r.status, QProcess::NormalExit);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.contains(c.says)) << r.err.toStdString();
        EXPECT_FALSE(r.err.contains(QStringLiteral("Reinstalling"))) << r.err.toStdString();
    }
}
