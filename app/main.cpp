#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/GameFlow.h"
#include "assets/DataFolder.h"
#include "assets/Pictures.h"
#include "audio/GameAudio.h"
#include "audio/rules/modSound.h"
#include "app/CommandLine.h"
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

void startUpMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        if (const char* display = displayName())
            std::fprintf(stderr,
                         "Starvault could not open the display \"%s\". Check that the X server is running "
                         "and that it lets this user in.\n",
                         display);
        else
            std::fprintf(stderr,
                         "Starvault needs a graphical display, and none was found (DISPLAY is not set).\n"
                         "Start it from a desktop session, or under Xvfb: "
                         "xvfb-run -s '-screen 0 800x600x24' starvault\n");
        std::fflush(stderr);
        std::_Exit(1);
    }
    heldMessages().push_back({type, QString::fromLatin1(context.category), text});
}

void print(const sv::CommandLine& commandLine) {
    std::fputs(commandLine.out.toLocal8Bit().constData(), stdout);
    std::fputs(commandLine.err.toLocal8Bit().constData(), stderr);
}

}  // namespace

int main(int argc, char** argv) {
    // Help and version first: they need no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    if (const sv::CommandLine asked = sv::answerHelpOrVersion(arguments); !asked.run) {
        print(asked);
        return asked.exitCode;
    }
    // Qt takes its own options from the arguments before "--"; the game's
    // are what it leaves, and all that follows "--".
    int qtArgc = sv::qtArgumentCount(argc, argv);
    const QStringList afterQt = arguments.mid(qtArgc);
    const QtMessageHandler previous = qInstallMessageHandler(startUpMessages);
    QApplication app(qtArgc, argv);
    qInstallMessageHandler(previous);
    // A refused command line says why, and nothing of what Qt said meanwhile.
    const sv::CommandLine commandLine = sv::readCommandLine(QCoreApplication::arguments() + afterQt);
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
