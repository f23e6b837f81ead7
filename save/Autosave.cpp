#include "save/Autosave.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace sv::save {

namespace {
// Games that begin in the same second on one account; more than this find no file.
constexpr int kSameSecond = 99;

// An autosave's name without its ending: "autosave-2025-03-14-210503", "…-2".
const QRegularExpression& autosaveName() {
    static const QRegularExpression name(QStringLiteral("^autosave-\\d{4}-\\d{2}-\\d{2}-\\d{6}(-\\d+)?$"));
    return name;
}
QString lockName(const QString& stem) { return QLatin1Char('.') + stem + QStringLiteral(".lock"); }
QString savName(const QString& stem) { return stem + QStringLiteral(".sav"); }
QByteArray bytesOf(const QDir& dir, const QString& name) { return QFile::encodeName(dir.filePath(name)); }
QString stampNow() { return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss")); }

// The stem of every lock file in folder that names an autosave.
QStringList lockedStems(const QDir& dir) {
    QStringList stems;
    for (const QString& name : dir.entryList({QStringLiteral(".autosave-*.lock")}, QDir::Files | QDir::Hidden)) {
        const QString stem = name.mid(1, name.size() - 6);
        if (autosaveName().match(stem).hasMatch()) stems << stem;
    }
    return stems;
}

// The lock held on path's descriptor fd is that of the file path names now
// (its owner may have removed it as it ended).
bool stillThere(int fd, const QByteArray& path) {
    struct stat held {}, now {};
    return ::fstat(fd, &held) == 0 && ::lstat(path.constData(), &now) == 0 && held.st_ino == now.st_ino &&
           held.st_dev == now.st_dev;
}

// Removes the autosaves of ended games beyond the newest kKeptAutosaves.
// Those with a lock file beside them belong to a running game or to one not
// yet offered after a crash, and stay.
void removeOldAutosaves(const QDir& dir) {
    const QStringList locked = lockedStems(dir);
    QFileInfoList ended;
    for (const QFileInfo& f : dir.entryInfoList({QStringLiteral("autosave-*.sav")}, QDir::Files)) {
        const QString stem = f.completeBaseName();
        if (autosaveName().match(stem).hasMatch() && !locked.contains(stem)) ended << f;
    }
    std::sort(ended.begin(), ended.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return a.lastModified() > b.lastModified();
    });
    for (qsizetype i = kKeptAutosaves; i < ended.size(); ++i) QFile::remove(ended[i].absoluteFilePath());
}
}  // namespace

Autosave::Autosave(Writer writer, Listener listener)
    : writer_(writer ? std::move(writer) : Writer(writeFile)), listener_(std::move(listener)) {}

Autosave::~Autosave() {
    {
        std::unique_lock lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    // The thread writes what is still waiting before it ends.
    if (thread_.joinable()) thread_.join();
    leaveFile();
}

void Autosave::write(const QString& folder, SavedGame snapshot) {
    {
        std::unique_lock lock(mutex_);
        waiting_ = Job{folder, std::move(snapshot)};
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    changed_.notify_all();
}

void Autosave::finish() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !waiting_ && !busy_; });
}

void Autosave::endGame() {
    finish();
    // The writer thread is idle until the next write.
    leaveFile();
}

QString Autosave::file() const {
    std::unique_lock lock(mutex_);
    return file_;
}

std::optional<SavedGame> Autosave::lastWritten() const {
    std::unique_lock lock(mutex_);
    return lastWritten_;
}

void Autosave::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return waiting_ || stopping_; });
        if (!waiting_) return;
        const Job job = std::move(*waiting_);
        waiting_.reset();
        busy_ = true;
        lock.unlock();
        writeOne(job);
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}

void Autosave::writeOne(const Job& job) {
    if (job.folder.isEmpty()) return;
    QDir().mkpath(job.folder);
    std::optional<QString> failure;
    if (job.folder != folder_ && !takeFile(job.folder)) {
        // No file could be claimed (a read-only folder, a full disk): the
        // game is written all the same, unlocked, under a name of this
        // process, and a failure says why in the system's words.
        const QString stem = QStringLiteral("autosave-%1-%2").arg(stampNow()).arg(::getpid());
        failure = writer_(QDir(job.folder).filePath(savName(stem)), job.game);
    } else {
        // What a writer that died left here, once per file: a game that dies
        // later leaves its temporary to the next game, or to a Save.
        if (job.folder != lastCleaned_) removeStaleTemporaries(job.folder);
        lastCleaned_ = job.folder;
        failure = writer_(QDir(job.folder).filePath(file_), job.game);
    }
    if (!failure) {
        std::unique_lock lock(mutex_);
        lastWritten_ = job.game;
    }
    tell(failure);
}

void Autosave::tell(const std::optional<QString>& failure) {
    if (failure.has_value() == failing_) return;
    failing_ = failure.has_value();
    if (listener_) listener_(failure);
}

bool Autosave::takeFile(const QString& folder) {
    leaveFile();
    const QDir dir(folder);
    // The lock is taken on a file of a name no other game uses, and only then
    // does that file get the autosave's name: no other program ever sees the
    // name unlocked while this game runs.
    QByteArray claim = bytesOf(dir, QStringLiteral(".autosave-claim-XXXXXX"));
    const int fd = ::mkostemp(claim.data(), O_CLOEXEC);
    if (fd < 0) return false;
    ::flock(fd, LOCK_EX);
    const QString stamp = stampNow();
    for (int n = 1; n <= kSameSecond; ++n) {
        const QString stem = QStringLiteral("autosave-") + stamp + (n > 1 ? QStringLiteral("-%1").arg(n) : QString());
        if (QFileInfo::exists(dir.filePath(savName(stem)))) continue;
        if (::link(claim.constData(), bytesOf(dir, lockName(stem)).constData()) != 0) continue;
        ::unlink(claim.constData());
        {
            std::unique_lock lock(mutex_);
            lockFd_ = fd;
            folder_ = folder;
            file_ = savName(stem);
        }
        removeOldAutosaves(dir);
        return true;
    }
    ::unlink(claim.constData());
    ::close(fd);
    return false;
}

void Autosave::leaveFile() {
    std::unique_lock lock(mutex_);
    if (lockFd_ >= 0) {
        // The game ended properly: its lock file goes first, while still held,
        // so that no start-up takes it for a game that died.
        const QString stem = QFileInfo(file_).completeBaseName();
        ::unlink(bytesOf(QDir(folder_), lockName(stem)).constData());
        ::close(lockFd_);
    }
    lockFd_ = -1;
    folder_.clear();
    file_.clear();
    lastWritten_.reset();
}

QString takeUnfinishedGame(const QString& folder) {
    const QDir dir(folder);
    struct Found {
        QString sav;
        QDateTime written;
        QByteArray lock;
    };
    std::vector<Found> found;
    std::vector<int> held;
    for (const QString& stem : lockedStems(dir)) {
        const QByteArray lock = bytesOf(dir, lockName(stem));
        const int fd = ::open(lock.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        held.push_back(fd);
        // A game running now holds its lock.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || !stillThere(fd, lock)) continue;
        const QFileInfo sav(dir.filePath(savName(stem)));
        if (sav.exists())
            found.push_back({sav.absoluteFilePath(), sav.lastModified(), lock});
        else
            ::unlink(lock.constData());  // it died before its first autosave
    }
    QString newest;
    const auto it = std::max_element(found.begin(), found.end(),
                                     [](const Found& a, const Found& b) { return a.written < b.written; });
    if (it != found.end()) {
        ::unlink(it->lock.constData());
        newest = it->sav;
    }
    for (int fd : held) ::close(fd);
    return newest;
}

}  // namespace sv::save
