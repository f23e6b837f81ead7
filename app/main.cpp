#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <unistd.h>
#include <vector>

#include "app/GameFlow.h"
#include "assets/DataFolder.h"
#include "assets/Pictures.h"
#include "audio/GameAudio.h"
#include "audio/rules/modSound.h"
#include "app/CommandLine.h"
#include "platform/system/FileNames.h"
#include "platform/system/XDisplay.h"
#include "platform/widgets/Fonts.h"
#include "platform/system/Language.h"
#include "platform/timing/NextFrame.h"

namespace {

const char* displayName() {
    const char* d = std::getenv("DISPLAY");
    return d && *d ? d : nullptr;
}

// While the application starts, Qt's messages are held back: when the
// display cannot be opened (or none is set) Qt ends with a fatal message that
// blames the installation, so say instead what is wrong and leave with 1.
// Otherwise the held messages go out as they came.
struct HeldMessage {
    QtMsgType type;
    QString category, text;
};
std::vector<HeldMessage>& heldMessages() {
    static std::vector<HeldMessage> held;
    return held;
}

// The program as it was started, for starting it again when Qt's connection
// to the X display fails after the display answered: between the two, other
// clients may have filled the server. Qt cannot connect twice in one
// process, so the program starts anew, a few times, after growing waits.
struct FirstStart {
    std::vector<char*> arguments;
    bool xDisplay = false;
};
FirstStart& firstStart() {
    static FirstStart start;
    return start;
}
const char* const kStartsVariable = "STARVAULT_DISPLAY_STARTS";
constexpr int kMostStarts = 5;

void startAgainIfTheDisplayMayAnswer() {
    const int starts = qEnvironmentVariableIntValue(kStartsVariable);
    if (!firstStart().xDisplay || starts >= kMostStarts) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(100 << starts));
    qputenv(kStartsVariable, QByteArray::number(starts + 1));
    std::vector<char*> arguments = firstStart().arguments;
    arguments.push_back(nullptr);
    ::execv("/proc/self/exe", arguments.data());
}

// The display named could not be opened: why, when the X server said.
[[noreturn]] void displayFailure(const char* display, const QString& refusal) {
    if (!refusal.isEmpty())
        std::fprintf(stderr,
                     "Starvault could not open the display \"%s\": the X server refused the connection (%s).\n",
                     display, qPrintable(refusal));
    else
        std::fprintf(stderr,
                     "Starvault could not open the display \"%s\". Check that the X server is running "
                     "and that it lets this user in.\n",
                     display);
    std::fflush(stderr);
    std::_Exit(1);
}

void startUpMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        if (const char* display = displayName()) {
            startAgainIfTheDisplayMayAnswer();
            displayFailure(display, QString());
        }
        std::fprintf(stderr,
                     "Starvault needs a graphical display, and none was found (DISPLAY is not set).\n"
                     "Start it from a desktop session, or under Xvfb: "
                     "xvfb-run -s '-screen 0 800x600x24' starvault\n");
        std::fflush(stderr);
        std::_Exit(1);
    }
    heldMessages().push_back({type, QString::fromLatin1(context.category), text});
}

// A file name in what is printed comes out as the bytes it was given as.
void print(const sv::CommandLine& commandLine) {
    std::fputs(sv::fileNameBytes(commandLine.out).constData(), stdout);
    std::fputs(sv::fileNameBytes(commandLine.err).constData(), stderr);
}

}  // namespace

int main(int argc, char** argv) {
    // Help and version first: they need no display. Arguments are read as
    // file names are, every byte kept: a saved game's name that is not UTF-8
    // opens the file of that name.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << sv::fileNameFromBytes(argv[i]);
    if (const sv::CommandLine asked = sv::answerHelpOrVersion(arguments); !asked.run) {
        print(asked);
        return asked.exitCode;
    }
    // Qt takes its own options from the arguments before "--"; the game's
    // are what it leaves, and all that follows "--".
    int qtArgc = sv::qtArgumentCount(argc, argv);
    const QStringList afterQt = arguments.mid(qtArgc);
    // An X server that turns clients away for a moment is waited for.
    if (const QStringList qtArguments = arguments.mid(0, qtArgc); sv::usesXDisplay(qtArguments)) {
        const QString display = sv::xDisplayName(qtArguments);
        if (const sv::DisplayAnswer answer = sv::tryXDisplay(display); !answer.open)
            displayFailure(display.toLocal8Bit().constData(), answer.refusal);
        firstStart().xDisplay = true;
        firstStart().arguments.assign(argv, argv + argc);
    }
    const QtMessageHandler previous = qInstallMessageHandler(startUpMessages);
    QApplication app(qtArgc, argv);
    qInstallMessageHandler(previous);
    qunsetenv(kStartsVariable);
    // What Qt left stands at the front of argv (QCoreApplication::arguments()
    // would give those names changed). A refused command line says why, and
    // nothing of what Qt said meanwhile.
    QStringList leftByQt;
    for (int i = 0; i < qtArgc; ++i) leftByQt << sv::fileNameFromBytes(argv[i]);
    const sv::CommandLine commandLine = sv::readCommandLine(leftByQt + afterQt);
    if (!commandLine.run) {
        print(commandLine);
        return commandLine.exitCode;
    }
    for (const HeldMessage& m : heldMessages()) {
        const QByteArray category = m.category.toLatin1();
        const QMessageLogContext context(nullptr, 0, nullptr, category.constData());
        qt_message_output(m.type, context, m.text);
    }
    heldMessages().clear();

    QApplication::setApplicationName(QStringLiteral("Starvault"));
    sv::useLanguage(sv::desktopLanguage());
    // The game's data: beside the program, or where the package installs it.
    const std::string dataFolder = sv::findDataFolder(QCoreApplication::applicationDirPath().toStdString());
    sv::modSound::setProgramFolder(dataFolder);
    // The first window goes up before anything it does not show: the fonts
    // (read by the first text, or here), the icon and the audio follow it.
    sv::afterNextFrame(&app, [] {
        for (const QString& file : sv::loadGameFonts())
            std::fprintf(stderr, "Starvault could not read the font %s; install the fonts-liberation and "
                                 "fonts-roboto-unhinted packages.\n", qPrintable(file));
        QApplication::setWindowIcon(sv::pictures::named("icon_64.png"));
    });
    sv::installRealAudio();

    sv::GameFlow::Options options;
    options.dataFolder = QString::fromStdString(dataFolder);
    sv::GameFlow flow(std::move(options));
    QObject::connect(&flow, &sv::GameFlow::programEnds, &app, &QApplication::quit, Qt::QueuedConnection);
    if (!flow.start(commandLine.savedGame)) return 0;
    return app.exec();
}
