// The autosave off the GUI thread: the caller goes on at once, the newest game
// wins over one still waiting, finish() and the end wait for the disk; each
// game its own file, a dead game's found once at the next start, old ones of
// ended games cleared; failing and working again told once each;
// temporaries of a dead writer cleared. The player's Save off the GUI thread.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

#include "save/Autosave.h"
#include "save/PlayerSave.h"
#include "save/PlayedGame.h"
#include "save/SaveGame.h"
#include "support/FileSizeLimit.h"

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

bool isAutosaveName(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral("^autosave-\\d{4}-\\d{2}-\\d{2}-\\d{6}(-\\d+)?\\.sav$"));
    return pattern.match(name).hasMatch();
}

// A game that another process is playing, with its autosave and the lock
// that process holds; kill() ends the process as a crash does.
class OtherGame {
public:
    OtherGame(const QDir& dir, const QString& stem, int year) : sav_(dir.filePath(stem + ".sav")) {
        EXPECT_EQ(writeFile(sav_, inYear(year)), std::nullopt);
        const QString lock = dir.filePath("." + stem + ".lock");
        // The shell takes the lock on its own descriptor and becomes the
        // sleep that keeps it.
        holder_.start(QStringLiteral("sh"),
                      {QStringLiteral("-c"), QStringLiteral("exec 9>>\"$0\" && flock 9 && exec sleep 60"), lock});
        EXPECT_TRUE(holder_.waitForStarted());
        // The lock is taken a moment after the process starts.
        for (int i = 0; i < 200 && !held(lock); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_TRUE(held(lock));
    }
    ~OtherGame() { kill(); }
    void kill() {
        holder_.kill();
        holder_.waitForFinished();
    }
    const QString& sav() const { return sav_; }

private:
    static bool held(const QString& lock) {
        const int fd = ::open(QFile::encodeName(lock).constData(), O_RDONLY);
        const bool h = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0;
        if (fd >= 0) ::close(fd);
        return h;
    }
    QString sav_;
    QProcess holder_;
};

int yearIn(const QString& path) {
    const LoadResult r = readFile(path);
    return r.game ? r.game->state.gameYear : -1;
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
    EXPECT_EQ(gate.paths[1], dir.filePath(autosave.file()));
    EXPECT_TRUE(isAutosaveName(autosave.file())) << autosave.file().toStdString();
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

TEST(Autosave, EveryGameKeepsItsOwnFileAndADeadGameIsOfferedOnce) {
    QTemporaryDir dir;
    const QDir folder(dir.path());
    OtherGame running(folder, QStringLiteral("autosave-2020-01-01-100000"), 2199);
    OtherGame crashing(folder, QStringLiteral("autosave-2020-01-01-110000"), 2198);
    const QByteArray runningGame = contents(running.sav());

    Autosave first, second;
    first.write(dir.path(), inYear(2200));
    first.finish();
    second.write(dir.path(), inYear(2300));
    second.finish();
    first.write(dir.path(), inYear(2201));
    first.finish();
    EXPECT_TRUE(isAutosaveName(first.file())) << first.file().toStdString();
    EXPECT_TRUE(isAutosaveName(second.file())) << second.file().toStdString();
    EXPECT_NE(first.file(), second.file());
    EXPECT_EQ(yearIn(folder.filePath(first.file())), 2201);
    EXPECT_EQ(yearIn(folder.filePath(second.file())), 2300);
    EXPECT_EQ(first.lastWritten()->state.gameYear, 2201);
    // Games running here or elsewhere are never offered.
    EXPECT_EQ(takeUnfinishedGame(dir.path()), QString());

    // A game that ends properly is not offered either; its autosave stays,
    // and the next game writes a file of its own.
    const QString ended = first.file();
    first.endGame();
    EXPECT_EQ(first.file(), QString());
    EXPECT_EQ(first.lastWritten(), std::nullopt);
    first.write(dir.path(), inYear(2500));
    first.finish();
    EXPECT_NE(first.file(), ended);
    EXPECT_EQ(yearIn(folder.filePath(ended)), 2201);
    EXPECT_EQ(takeUnfinishedGame(dir.path()), QString());

    // The other process dies: its game is offered at the next start, once,
    // and no running game ever wrote over it.
    crashing.kill();
    EXPECT_EQ(takeUnfinishedGame(dir.path()), crashing.sav());
    EXPECT_EQ(takeUnfinishedGame(dir.path()), QString());
    EXPECT_EQ(yearIn(crashing.sav()), 2198);
    EXPECT_EQ(contents(running.sav()), runningGame);
}

TEST(Autosave, OfTwoDeadGamesTheNewestIsOfferedFirst) {
    QTemporaryDir dir;
    const QDir folder(dir.path());
    struct Dead { const char* stem; int year; int ageSeconds; bool saved; };
    const Dead dead[] = {{"autosave-2020-01-01-100000", 2101, 300, true},
                         {"autosave-2020-01-01-090000", 2102, 60, true},   // begun earlier, written later
                         {"autosave-2020-01-01-120000", 2103, 0, false}};  // died before its first autosave
    for (const Dead& d : dead) {
        QFile lock(folder.filePath(QStringLiteral(".%1.lock").arg(QLatin1String(d.stem))));
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        if (!d.saved) continue;
        const QString sav = folder.filePath(QStringLiteral("%1.sav").arg(QLatin1String(d.stem)));
        ASSERT_EQ(writeFile(sav, inYear(d.year)), std::nullopt);
        QFile f(sav);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-d.ageSeconds), QFileDevice::FileModificationTime));
    }
    EXPECT_EQ(yearIn(takeUnfinishedGame(dir.path())), 2102);
    EXPECT_EQ(yearIn(takeUnfinishedGame(dir.path())), 2101);
    EXPECT_EQ(takeUnfinishedGame(dir.path()), QString());
    EXPECT_EQ(folder.entryList({QStringLiteral(".*.lock")}, QDir::Files | QDir::Hidden), QStringList());
}

TEST(Autosave, OnlyTheNewestAutosavesOfEndedGamesStay) {
    QTemporaryDir dir;
    const QDir folder(dir.path());
    auto make = [&](const QString& name, int ageMinutes) {
        ASSERT_EQ(writeFile(folder.filePath(name), inYear(2100)), std::nullopt);
        QFile f(folder.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-60 * ageMinutes), QFileDevice::FileModificationTime));
    };
    // Seven ended games, the oldest written 70 minutes ago.
    QStringList ended;
    for (int i = 1; i <= 7; ++i) {
        ended << QStringLiteral("autosave-2020-01-0%1-100000.sav").arg(i);
        make(ended.back(), 10 * (8 - i));
    }
    // Older still: a dead game not yet offered, the player's own files and
    // an autosave of an earlier version of the game.
    make(QStringLiteral("autosave-2019-01-01-100000.sav"), 100);
    QFile(folder.filePath(QStringLiteral(".autosave-2019-01-01-100000.lock"))).open(QIODevice::WriteOnly);
    for (const char* name : {"autosave-mine.sav", "autosave.sav", "evening.sav"}) make(QLatin1String(name), 100);

    Autosave autosave;
    autosave.write(dir.path(), inYear(2101));
    autosave.finish();
    QStringList expected = ended.mid(2);
    expected << "autosave-2019-01-01-100000.sav" << "autosave-mine.sav" << "autosave.sav" << "evening.sav"
             << autosave.file();
    expected.sort();
    EXPECT_EQ(folder.entryList(QDir::Files), expected);
}

TEST(Autosave, TellsOnceThatItFailsAndOnceThatItWorksAgain) {
    QTemporaryDir dir;
    std::mutex mutex;
    std::vector<std::optional<QString>> told;
    Autosave autosave({}, [&](const std::optional<QString>& failure) {
        std::unique_lock lock(mutex);
        told.push_back(failure);
    });
    // A file-size limit fails the write part-way, as a full disk does.
    FileSizeLimit limit;
    ASSERT_TRUE(limit.known());
    int year = 2100;
    for (bool fails : {false, true, true, false, false, true}) {
        ASSERT_TRUE(fails ? limit.set(1024) : (limit.lift(), true));
        autosave.write(dir.path(), inYear(year++));
        autosave.finish();
    }
    limit.lift();
    const QString why = QStringLiteral("the file would be larger than this system allows");
    EXPECT_EQ(told, (std::vector<std::optional<QString>>{why, std::nullopt, why}));
    // What failed left the last good game in place.
    EXPECT_EQ(yearIn(QDir(dir.path()).filePath(autosave.file())), 2104);
    EXPECT_EQ(autosave.lastWritten()->state.gameYear, 2104);
}

TEST(PlayerSave, WritesOffTheCallersThreadOneAtATimeAndTellsTheOutcomeOnce) {
    QTemporaryDir dir;
    GatedWriter gate;
    PlayerSave save(gate.writer());
    std::atomic<int> done{0};
    const QString path = QDir(dir.path()).filePath(QStringLiteral("evening.sav"));
    ASSERT_TRUE(save.start(path, inYear(2100), [&] { ++done; }));
    gate.waitUntilStarted();
    EXPECT_TRUE(save.busy());
    EXPECT_FALSE(save.start(path, inYear(2101)));
    gate.open();
    const std::optional<PlayerSave::Outcome> outcome = save.finish();
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->path, path);
    EXPECT_EQ(outcome->game.state.gameYear, 2100);
    EXPECT_EQ(outcome->failure, std::nullopt);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(gate.years, (std::vector<int>{2100}));
    EXPECT_NE(gate.threads[0], std::this_thread::get_id());
    EXPECT_FALSE(save.busy());
    EXPECT_EQ(save.finish(), std::nullopt);

    // The real writer's failure, in the player's words.
    PlayerSave real;
    ASSERT_TRUE(real.start(QDir(dir.path()).filePath(QStringLiteral("missing/evening.sav")), inYear(2100)));
    const std::optional<PlayerSave::Outcome> failed = real.finish();
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->failure, QStringLiteral("the folder does not exist"));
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
    const QString mine = autosave.file();
    QStringList expected{"." + mine.chopped(4) + ".lock", "autosave-2.sav.Busy01.svpart", "autosave-3.sav.Fresh1.svpart",
                         mine, "evening.sav", "evening.sav.backup", "notes.svpart"};
    expected.sort();
    QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    left.sort();
    EXPECT_EQ(left, expected);
}
