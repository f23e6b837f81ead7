#pragma once
// The player's "&Save Game", written off the GUI thread: the GUI thread
// hands over the chosen file and a snapshot of the game and goes on at once;
// a thread of its own writes the file (in one step, synced: writeFile) and
// says when it is over. One write at a time: the flow keeps Save and Load
// closed while one is under way, and waits for it before the game is
// replaced or the program ends.
#include <QString>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "save/SaveGame.h"

namespace sv::save {

class PlayerSave {
public:
    // How the game reaches the disk; writeFile (after removeStaleTemporaries
    // in its folder) unless a test says otherwise.
    using Writer = std::function<std::optional<QString>(const QString& path, const SavedGame& game)>;
    // Told on the writing thread when the write is over.
    using Done = std::function<void()>;

    struct Outcome {
        QString path;
        SavedGame game;
        std::optional<QString> failure;  // why it failed, in the player's words
    };

    explicit PlayerSave(Writer writer = {});
    // Waits for the write under way: a Save is never lost.
    ~PlayerSave();
    PlayerSave(const PlayerSave&) = delete;
    PlayerSave& operator=(const PlayerSave&) = delete;

    // Begins writing game to path and returns at once; false (and nothing
    // begun) while another write is under way or its outcome not yet taken.
    bool start(const QString& path, SavedGame game, Done done = {});
    // A write begun and its outcome not yet taken.
    bool busy() const;
    // Waits for the write under way and hands over its outcome, once;
    // nothing when no write was begun since the last outcome was taken.
    std::optional<Outcome> finish();

private:
    Writer writer_;
    mutable std::mutex mutex_;
    std::thread thread_;
    std::optional<Outcome> outcome_;
};

}  // namespace sv::save
