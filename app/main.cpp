#include <QApplication>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/GameFlow.h"
#include "assets/DataFolder.h"
#include "assets/Pictures.h"
#include "audio/GameAudio.h"
#include "audio/rules/modSound.h"
#include "platform/CommandLine.h"
#include "platform/Fonts.h"
#include "platform/Language.h"
#include "platform/NextFrame.h"

namespace {

const char* displayName() {
    const char* d = std::getenv("DISPLAY");
    return d && *d ? d : nullptr;
}

// While the application starts, Qt's messages are held back: when the
// display cannot be opened Qt ends with a fatal message that blames the
// installation, so say instead what is wrong and leave with 1, as without a
// display at all. Otherwise the held messages go out as they came.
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
        const char* display = displayName();
        std::fprintf(stderr,
                     "Starvault could not open the display%s%s%s. Check that the X server is running "
                     "and that it lets this user in.\n",
                     display ? " \"" : "", display ? display : "", display ? "\"" : "");
        std::fflush(stderr);
        std::_Exit(1);
    }
    heldMessages().push_back({type, QString::fromLatin1(context.category), text});
}

}  // namespace

int main(int argc, char** argv) {
    const sv::CommandLine commandLine = sv::readCommandLine(argc, argv);
    if (!commandLine.run) {
        std::fputs(commandLine.out.c_str(), stdout);
        std::fputs(commandLine.err.c_str(), stderr);
        return commandLine.exitCode;
    }
    // Without a display Qt would abort; say what is wrong instead.
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if ((!platform || !*platform) && !displayName() && !std::getenv("WAYLAND_DISPLAY")) {
        std::fprintf(stderr,
                     "Starvault needs a graphical display, and none was found (DISPLAY is not set).\n"
                     "Start it from a desktop session, or under Xvfb: xvfb-run -s '-screen 0 800x600x24' ./starvault\n");
        return 1;
    }
    // Qt is given none of the arguments, so none of its own options acts.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    const QtMessageHandler previous = qInstallMessageHandler(startUpMessages);
    QApplication app(qtArgc, qtArgv);
    qInstallMessageHandler(previous);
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
    if (!flow.start(QFile::decodeName(commandLine.savedGame.c_str()))) return 0;
    return app.exec();
}
