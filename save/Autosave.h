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
// Each running game writes to a slot of its own: "autosave.sav" for the first,
// "autosave-2.sav" for a second game running at the same time, and so on. A
// slot is held by a lock on a hidden file beside it (".autosave.lock",
// ".autosave-2.lock") for as long as the game runs; the system lets it go
// when the process ends, however it ends.
#include <QString>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "save/SaveGame.h"

namespace sv::save {

class Autosave {
public:
    // How a snapshot reaches the disk; writeFile unless a test says otherwise.
    using Writer = std::function<std::optional<QString>(const QString& path, const SavedGame& game)>;

    explicit Autosave(Writer writer = {});
    ~Autosave();
    Autosave(const Autosave&) = delete;
    Autosave& operator=(const Autosave&) = delete;

    // Hands the game over to be written into folder (made when missing) and
    // returns at once. Failures are silent: play goes on.
    void write(const QString& folder, SavedGame snapshot);
    // Returns when everything handed over has been written or has failed.
    void finish();
    // The file this game's autosaves go to; empty until the first write has
    // taken a slot.
    QString file() const;

private:
    struct Job {
        QString folder;
        SavedGame game;
    };
    void run();
    void writeOne(const Job& job);
    bool takeSlot(const QString& folder);
    void leaveSlot();

    Writer writer_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<Job> waiting_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
    // Touched by the writer thread only, read under the mutex.
    QString slotFolder_, file_;
    int lockFd_ = -1;
};

}  // namespace sv::save
