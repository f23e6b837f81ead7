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
#include "core/World.h"

namespace sv::save {

constexpr int kFormat = 1;
constexpr qint64 kMaxFileBytes = 1024 * 1024;
constexpr int kMaxNameLength = 1000;
constexpr int kMaxStars = 10000;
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

// Reads a file from disk; refuses folders, unreadable and oversized files
// before reading them.
LoadResult readFile(const QString& path);

// What is wrong with a refused file, in one sentence, naming the file.
QString loadMessage(const QString& path, const LoadResult& r);

// Writes the file in one step: the old file stays whole until the new one is
// complete, and a failed write leaves nothing behind. Returns why it failed.
std::optional<QString> writeFile(const QString& path, const SavedGame& g);

// "The game could not be saved to <file>: <reason>"
QString saveFailureMessage(const QString& path, const QString& reason);

// A name without an extension gets ".sav".
QString withSavExtension(const QString& path);

// The name of the file written after every END TURN.
inline const QString kAutosaveName = QStringLiteral("autosave.sav");

}  // namespace sv::save
