// The autosave off the GUI thread: the caller goes on at once, the newest game
// wins over one still waiting, finish() and the end wait for the disk; each
// running game its own slot; temporaries of a dead writer cleared.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

#include "save/Autosave.h"
#include "save/PlayedGame.h"
#include "save/SaveGame.h"

using namespace sv;
using namespace sv::save;
using sv::testing::playedGame;

namespace {

// A writer that records what it writes and, while closed, holds every write
// until the test opens it.
class GatedWriter {
public:
    Autosave::Writer writer() {
        return [this](const QString& path, const SavedGame& g) {
            std::unique_lock lock(mutex_);
            started_ = true;
            changed_.notify_all();
            // A writer held by the caller's own thread gives up after a while.
            changed_.wait_for(lock, std::chrono::seconds(5), [this] { return open_; });
            years.push_back(g.state.gameYear);
            threads.push_back(std::this_thread::get_id());
            paths.push_back(path);
            return std::optional<QString>();
        };
    }
    void waitUntilStarted() {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, std::chrono::seconds(5), [this] { return started_; });
    }
    void open() {
        std::unique_lock lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    // Read once the autosave has finished.
    std::vector<int> years;
    std::vector<std::thread::id> threads;
    std::vector<QString> paths;

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool started_ = false, open_ = false;
};

SavedGame inYear(int year) {
    SavedGame g = playedGame(2, 1);
    g.state.gameYear = static_cast<int16>(year);
    return g;
}

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST(Autosave, TheCallerGoesOnAndOnlyTheNewestWaitingGameIsWritten) {
    QTemporaryDir dir;
    GatedWriter gate;
    Autosave autosave(gate.writer());
    autosave.write(dir.path(), inYear(2100));
    gate.waitUntilStarted();
    // The disk is stuck on 2100; the caller is not. 2101 waits and is
    // replaced by 2102.
    autosave.write(dir.path(), inYear(2101));
    autosave.write(dir.path(), inYear(2102));
    gate.open();
    autosave.finish();
    EXPECT_EQ(gate.years, (std::vector<int>{2100, 2102}));
    ASSERT_EQ(gate.threads.size(), 2u);
    EXPECT_NE(gate.threads[0], std::this_thread::get_id());
    EXPECT_EQ(gate.paths[1], dir.filePath(QStringLiteral("autosave.sav")));
    EXPECT_EQ(autosave.file(), "autosave.sav");
}

TEST(Autosave, TheEndWaitsForTheWriteUnderWay) {
    QTemporaryDir dir;
    GatedWriter gate;
    std::thread opener;
    {
        Autosave autosave(gate.writer());
        autosave.write(dir.path(), inYear(2105));
        gate.waitUntilStarted();
        opener = std::thread([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            gate.open();
        });
    }
    // Past the end of the autosave's life the game is written, not dropped.
    EXPECT_EQ(gate.years, (std::vector<int>{2105}));
    opener.join();
}

TEST(Autosave, EachRunningGameWritesItsOwnSlot) {
    QTemporaryDir dir;
    // Another game, in another process, holds the first slot.
    const QString other = dir.filePath(QStringLiteral("autosave.sav"));
    ASSERT_EQ(writeFile(other, inYear(1999)), std::nullopt);
    const QByteArray othersGame = contents(other);
    QProcess holder;
    // The shell takes the lock on its own descriptor and becomes the sleep
    // that keeps it: killing that one process ends the game.
    holder.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("exec 9>>\"$0\" && flock 9 && exec sleep 60"),
                                        dir.filePath(QStringLiteral(".autosave.lock"))});
    ASSERT_TRUE(holder.waitForStarted());
    // The lock is taken a moment after the process starts.
    for (int i = 0; i < 200; ++i) {
        const int fd = ::open(QFile::encodeName(dir.filePath(QStringLiteral(".autosave.lock"))).constData(), O_RDONLY);
        const bool held = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0;
        if (fd >= 0) ::close(fd);
        if (held) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    {
        Autosave first, second;
        first.write(dir.path(), inYear(2200));
        first.finish();
        second.write(dir.path(), inYear(2300));
        second.finish();
        first.write(dir.path(), inYear(2201));
        first.finish();
        EXPECT_EQ(first.file(), "autosave-2.sav");
        EXPECT_EQ(second.file(), "autosave-3.sav");
        EXPECT_EQ(contents(other), othersGame);
        struct Slot { const char* file; int year; };
        for (const Slot s : {Slot{"autosave-2.sav", 2201}, Slot{"autosave-3.sav", 2300}}) {
            const LoadResult r = readFile(dir.filePath(QLatin1String(s.file)));
            ASSERT_TRUE(r.game) << s.file;
            EXPECT_EQ(r.game->state.gameYear, s.year) << s.file;
        }
    }

    // The other game ends, however it ends: its slot is free again.
    holder.kill();
    holder.waitForFinished();
    Autosave next;
    next.write(dir.path(), inYear(2400));
    next.finish();
    EXPECT_EQ(next.file(), "autosave.sav");
    const LoadResult mine = readFile(other);
    ASSERT_TRUE(mine.game);
    EXPECT_EQ(mine.game->state.gameYear, 2400);
}

TEST(Autosave, ClearsTheTemporariesADeadWriterLeftAndNothingElse) {
    QTemporaryDir dir;
    auto make = [&](const char* name, const QByteArray& bytes) {
        QFile f(dir.filePath(QLatin1String(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return dir.filePath(QLatin1String(name));
    };
    const QByteArray game = encode(inYear(2100));
    // Left when a process died between writing and renaming.
    make("autosave.sav.Xq3Zt9.svpart", game);
    make("evening.sav.aaaaaa.svpart", game.left(100));
    // Another game writing right now holds its temporary.
    const QString busy = make("autosave-2.sav.Busy01.svpart", game.left(50));
    const int busyFd = ::open(QFile::encodeName(busy).constData(), O_RDONLY);
    ASSERT_EQ(::flock(busyFd, LOCK_EX), 0);
    // The player's own files, one of them only a letter short of ours.
    make("evening.sav", game);
    make("evening.sav.backup", game);
    make("notes.svpart", "notes");
    // Just made by a writer that has not locked it yet.
    make("autosave-3.sav.Fresh1.svpart", QByteArray());

    Autosave autosave;
    autosave.write(dir.path(), inYear(2101));
    autosave.finish();
    ::close(busyFd);
    QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    left.sort();
    EXPECT_EQ(left, (QStringList{".autosave.lock", "autosave-2.sav.Busy01.svpart", "autosave-3.sav.Fresh1.svpart",
                                 "autosave.sav", "evening.sav", "evening.sav.backup", "notes.svpart"}));
}
