/*
 * Runs one save at a time on a thread of its own: start hands the path and a snapshot to a new
 * thread that calls the writer and stores the outcome under the mutex. busy reports a thread not
 * yet collected, and finish joins it and hands the outcome over once.
 */
#include "save/PlayerSave.h"

#include <QFileInfo>

namespace sv::save {

namespace {
// What a writer that died left beside the file goes first.
std::optional<QString> writeBesideStaleTemporaries(const QString& path, const SavedGame& game) {
    // Clears temporaries left in the target's folder by a writer that stopped, then writes.
    removeStaleTemporaries(QFileInfo(path).absolutePath());
    return writeFile(path, game);
}
}  // namespace

// An empty Writer falls back to writeBesideStaleTemporaries.
PlayerSave::PlayerSave(Writer writer) : writer_(writer ? std::move(writer) : Writer(writeBesideStaleTemporaries)) {}

PlayerSave::~PlayerSave() {
    if (thread_.joinable()) thread_.join();
}

bool PlayerSave::start(const QString& path, SavedGame game, Done done) {
    if (busy()) return false;
    // Held while thread_ is assigned, so busy and finish never see it half-set; the worker's own
    // lock before storing outcome_ waits for it too.
    std::unique_lock lock(mutex_);
    thread_ = std::thread([this, path, game = std::move(game), done = std::move(done)]() mutable {
        std::optional<QString> failure = writer_(path, game);
        {
            std::unique_lock lock(mutex_);
            outcome_ = Outcome{path, std::move(game), std::move(failure)};
        }
        if (done) done();
    });
    return true;
}

bool PlayerSave::busy() const {
    std::unique_lock lock(mutex_);
    return thread_.joinable();
}

std::optional<PlayerSave::Outcome> PlayerSave::finish() {
    std::thread writing;
    {
        std::unique_lock lock(mutex_);
        // Moved out and joined without the lock, because the worker needs the lock to store
        // outcome_ and joining under it would never end.
        writing = std::move(thread_);
    }
    // Stays busy after the write ends until this call takes the thread.
    if (!writing.joinable()) return std::nullopt;
    writing.join();
    std::unique_lock lock(mutex_);
    std::optional<Outcome> outcome = std::move(outcome_);
    outcome_.reset();
    return outcome;
}

}  // namespace sv::save
