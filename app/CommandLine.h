#pragma once
// The game's command line, read with Qt's parser. Starvault takes one
// argument at most: the saved game to open ("starvault FILE.sav", as the file
// manager starts it). "-h"/"--help" says what the game is, how to start it and
// where the manual is; "-v"/"--version" prints the version. "--" ends the
// options: "starvault -- -odd.sav" opens the file "-odd.sav". Qt's own options
// (-platform, -display, -style, -qwindowtitle, ...) are QApplication's, as in
// every Qt program, but only before "--".
//
// It is read in two steps. Help and version are answered before the
// application exists, since they need no display. What the game takes is read
// once QApplication has taken out its own options: only then can anything
// else be refused.
#include <QString>
#include <QStringList>

namespace sv {

struct CommandLine {
    bool run = true;    // false: print and exit without starting the game
    int exitCode = 0;
    QString out;        // for standard output
    QString err;        // for standard error
    QString savedGame;  // the saved game to open, as given; empty: none
};

// How many of the program's arguments, its name included, come before the
// first "--": the ones QApplication may take as its own options.
int qtArgumentCount(int argc, const char* const* argv);

// Step 1, on the program's arguments: answers --help and --version (run is
// false then). Anything else, Qt's options among it, waits for step 2.
CommandLine answerHelpOrVersion(const QStringList& arguments);

// Step 2, on the arguments QApplication left (QCoreApplication::arguments())
// followed by "--" and what came after it: the saved game, or a refusal of an
// unknown option, an empty name or a second name.
CommandLine readCommandLine(const QStringList& arguments);

// "Starvault 0.1.0\n"
QString versionLine();

}  // namespace sv
