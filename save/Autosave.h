#pragma once
// The autosave after every END TURN, written off the GUI thread.
//
// The GUI thread hands over a snapshot of the game (a copy: it is small) and
// goes on at once; a writer thread encodes it, writes it and syncs it to the
// disk. A snapshot that arrives while the previous one still waits replaces
// it: only the newest game is worth the disk's time. finish() waits for the
// write under way; the flow calls it before a new or loaded game replaces the
// game, and the destructor at the end of the program.
//
// Every game writes to a file of its own, named by the time its first
// autosave was written: "autosave-2025-03-14-210503.sav" (with "-2", "-3"
// added when two games begin in one second). The file is held by a lock on a
// hidden file beside it (".autosave-2025-03-14-210503.lock") for as long as
// the game runs; the system lets the lock go when the process ends, however
// it ends. A game that ends properly (the program ends, another game replaces
// it) removes its lock file; one whose program died leaves it behind, and
// takeUnfinishedGame finds it at the next start. Of the autosaves of games
// that ended properly, the newest kKeptAutosaves stay; older ones go.
#include <QString>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "save/SaveGame.h"

namespace sv::save {

// The autosaves of ended games kept in the folder, the newest first.
constexpr int kKeptAutosaves = 5;

class Autosave {
public:
    // How a snapshot reaches the disk; writeFile unless a test says otherwise.
    using Writer = std::function<std::optional<QString>(const QString& path, const SavedGame& game)>;
    // Told on the writer thread when the autosave begins to fail (why, in
    // the player's words) and when it works again (nothing): once for each
    // change, never for every write.
    using Listener = std::function<void(const std::optional<QString>& failure)>;

    explicit Autosave(Writer writer = {}, Listener listener = {});
    ~Autosave();
    Autosave(const Autosave&) = delete;
    Autosave& operator=(const Autosave&) = delete;

    // Hands the game over to be written into folder (made when missing) and
    // returns at once.
    void write(const QString& folder, SavedGame snapshot);
    // Returns when everything handed over has been written or has failed.
    void finish();
    // The game ends properly: its writes are finished and its file is let
    // go, kept as an ended game's autosave. The next write begins a new file.
    void endGame();
    // The file this game's autosaves go to; empty until the first write has
    // taken one.
    QString file() const;
    // The last game this game's autosave wrote; nothing before the first.
    std::optional<SavedGame> lastWritten() const;

private:
    struct Job {
        QString folder;
        SavedGame game;
    };
    void run();
    void writeOne(const Job& job);
    bool takeFile(const QString& folder);
    void leaveFile();
    void tell(const std::optional<QString>& failure);

    Writer writer_;
    Listener listener_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<Job> waiting_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
    // Touched by the writer thread only (or with it idle), read under the mutex.
    QString folder_, file_, lastCleaned_;
    int lockFd_ = -1;
    std::optional<SavedGame> lastWritten_;
    bool failing_ = false;
};

// The autosave of the newest game in folder whose program ended without
// ending it (a crash, a kill, a power cut); empty when there is none. The game
// is marked as offered: it is found once, and its autosave is kept as an
// ended game's is. Games running meanwhile are never found.
QString takeUnfinishedGame(const QString& folder);

}  // namespace sv::save
