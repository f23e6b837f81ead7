/*
 * Reads the game's command line in two passes that share one parser setup. Parser bundles a
 * QCommandLineParser with -h/--help, -v/--version and the optional saved-game argument, and each
 * pass builds a fresh one. answerHelpOrVersion ignores parse errors and only reports help or
 * version text with run false. readCommandLine turns a failed parse, a second name or an empty
 * name into a refusal with exit code 2. qtArgumentCount marks where the arguments Qt may take end.
 */
#include "app/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <cstring>

#ifndef STARVAULT_VERSION
#define STARVAULT_VERSION "0.0.0"
#endif

namespace sv {

namespace {

const QString kUsage = QStringLiteral("Usage: starvault [options] [saved-game]\n");
const QString kMore = QStringLiteral(
    "\n"
    "\"--\" ends the options: \"starvault -- -odd.sav\" opens the file -odd.sav. Qt's own\n"
    "options (-platform, -display, -style, -qwindowtitle, ...) work as in every Qt program.\n"
    "How to play: man 6 starvault\n");

struct Parser {
    QCommandLineParser parser;
    const QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help, then exits.")};
    const QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Prints the version, then exits.")};

    Parser() {
        // "-platform" is one option, as Qt reads it, not "-p -l -a ...".
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(QStringLiteral(
            "Starvault: a turn-based space strategy game for one to eight players at one computer."));
        parser.addOption(help);
        parser.addOption(version);
        parser.addPositionalArgument(QStringLiteral("saved-game"),
                                     QStringLiteral("The saved game to open at once, without the intro."),
                                     QStringLiteral("[saved-game]"));
    }
};

// Qt's help without its first line, the usage, which names no program before
// the application exists.
QString helpText(const QCommandLineParser& parser) {
    const QString text = parser.helpText();
    // indexOf finds the first line break, and mid drops everything up to and including it; with no
    // break, indexOf gives -1 and mid(0) keeps the whole text.
    return kUsage + text.mid(text.indexOf(u'\n') + 1) + kMore;
}

CommandLine refused(const QString& why) {
    CommandLine c;
    c.run = false;
    // Refusals leave with 2, while help and version keep the default exit code 0.
    c.exitCode = 2;
    c.err = QStringLiteral("starvault: ") + why + u'\n' + kUsage;
    return c;
}

}  // namespace

QString versionLine() { return QStringLiteral("Starvault " STARVAULT_VERSION "\n"); }

int qtArgumentCount(int argc, const char* const* argv) {
    // The loop starts at 1, so the program name is never read as "--"; for {"starvault", "-style",
    // "x", "--", "f"} the answer is 3.
    for (int i = 1; i < argc; ++i)
        if (argv[i] && std::strcmp(argv[i], "--") == 0) return i;
    return argc;
}

CommandLine answerHelpOrVersion(const QStringList& arguments) {
    Parser p;
    // Qt's options are unknown here, so the parse "fails"; what it found of
    // ours counts all the same.
    p.parser.parse(arguments);
    CommandLine c;
    // When both options are given, help is answered and version is not.
    if (p.parser.isSet(p.help)) {
        c.run = false;
        c.out = helpText(p.parser);
    } else if (p.parser.isSet(p.version)) {
        c.run = false;
        c.out = versionLine();
    }
    return c;
}

CommandLine readCommandLine(const QStringList& arguments) {
    Parser p;
    if (!p.parser.parse(arguments)) return refused(p.parser.errorText());
    const QStringList names = p.parser.positionalArguments();
    // With "a.sav b.sav", the refusal names b.sav.
    if (names.size() > 1) return refused(QStringLiteral("one saved game at most, not also '%1'").arg(names[1]));
    CommandLine c;
    // With no name, the default CommandLine is returned: the game runs and savedGame stays empty.
    if (names.isEmpty()) return c;
    // An argument of "" is still positional; accepting it would look the same as giving no saved
    // game at all.
    if (names[0].isEmpty()) return refused(QStringLiteral("the saved game's name is empty"));
    c.savedGame = names[0];
    return c;
}

}  // namespace sv
