#pragma once
// Saved games (.sav): everything needed to go on exactly where a player saved,
// the whole game state, the map as it was laid out and the music settings.
//
// A file is one line of text that names the game, the format, the length of
// what follows and its SHA-256, then the game itself as indented JSON:
//
//   Starvault saved game; format 1; 61234 bytes; sha256 3f9a...
//   {
//       "game": { "currentPlayer": 2, ... },
//       "map": { ... },
//       "music": { ... }
//   }
//
// The first line lets a file be recognised and its version read before
// anything else, and tells a file that ends early from one that was changed.
// The reader checks the whole file before anything is replaced, so a refused
// file changes nothing.
#include <QByteArray>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "core/GameState.h"
#include "core/Names.h"
#include "core/World.h"

namespace sv::save {

constexpr int kFormat = 1;
constexpr qint64 kMaxFileBytes = 1024 * 1024;
// Names are read by the rule they are typed by (core/Names.h): one line, at
// most 1,000 characters; a longer one is refused.
using sv::kMaxNameLength;
// The galaxy is laid out with 1,000 stars; a file with more is not one the
// game wrote. (At 10,000, the largest game would have made a file over the
// size limit, one the game could write but not read back.)
constexpr int kMaxStars = 1000;
// Places on the map, in twips; far beyond any screen.
constexpr double kMaxPlace = 1000000;
constexpr int kTracks = 6;

struct MusicSettings {
    int track = 0;  // the track the poll opens next, 0 = none
    bool soundOn = false;
    bool operator==(const MusicSettings&) const = default;
};

struct SavedGame {
    GameState state;
    World map;  // the map as laid out: where every picture stands and which it shows
    MusicSettings music;
    bool operator==(const SavedGame&) const = default;
};

enum class Problem {
    None,
    Folder,
    NotAFile,  // a pipe, device or socket
    Unreadable,
    TooLarge,
    NotSavedGame,
    NewerFormat,
    Truncated,
    ChecksumMismatch,
    Damaged,
    MissingField,
    OutOfRange,
    NameTooLong,
};

struct LoadResult {
    std::optional<SavedGame> game;
    Problem problem = Problem::None;
    QString detail;  // the field or figure at fault, for the message
};

// The whole file as written to disk.
QByteArray encode(const SavedGame& g);

// Reads a whole file's bytes: first line, length, checksum, then the game.
LoadResult decode(const QByteArray& bytes);

// Reads the game part alone (what follows the first line), without the
// checksum: the fuzzer reaches the field checks through it.
LoadResult decodeBody(const QByteArray& json);

// Reads a file from disk; refuses folders, special files (pipes, devices),
// unreadable and oversized files before reading them, and never waits on one.
LoadResult readFile(const QString& path);

// What is wrong with a refused file, in one sentence, naming the file.
QString loadMessage(const QString& path, const LoadResult& r);

// Writes the file in one step: the game goes to a temporary beside the file,
// is synced to the disk, and replaces the file by a rename, so the old file
// stays whole until the new one is complete and a failed write leaves
// nothing behind. A symbolic link keeps its place: the file it names is
// replaced. Returns why it failed, in the player's words ("the disk is
// full"). A write past the process's file-size limit fails the same way.
std::optional<QString> writeFile(const QString& path, const SavedGame& g);

// Removes what writeFile leaves when the process dies before its rename: the
// temporaries "<file>.<6 letters or digits>.svpart" in folder that no running
// writer holds.
void removeStaleTemporaries(const QString& folder);

// "The game could not be saved to <file>: <reason>."
QString saveFailureMessage(const QString& path, const QString& reason);

// A saved game's name ends in ".sav": any other name has it added, by the
// rule the save dialog follows (platform/system/FileNames.h).
QString withSavExtension(const QString& path);

}  // namespace sv::save
