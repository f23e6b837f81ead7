#include "save/Autosave.h"

#include <QDir>
#include <QFile>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace sv::save {

namespace {
// Games running side by side on one account; more than this find no slot.
constexpr int kSlots = 99;

QString slotName(int n, const char* ending) {
    return n == 1 ? QStringLiteral("autosave%1").arg(QLatin1String(ending))
                  : QStringLiteral("autosave-%1%2").arg(n).arg(QLatin1String(ending));
}
}  // namespace

Autosave::Autosave(Writer writer) : writer_(writer ? std::move(writer) : Writer(writeFile)) {}

Autosave::~Autosave() {
    {
        std::unique_lock lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    // The thread writes what is still waiting before it ends.
    if (thread_.joinable()) thread_.join();
    leaveSlot();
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

QString Autosave::file() const {
    std::unique_lock lock(mutex_);
    return file_;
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
    if (job.folder.isEmpty() || !QDir().mkpath(job.folder)) return;
    if (job.folder != slotFolder_) {
        if (!takeSlot(job.folder)) return;
        // What a writer that died left here, once per folder: a game that
        // dies later leaves its temporary to the next game, or to a Save.
        removeStaleTemporaries(job.folder);
    }
    writer_(QDir(job.folder).filePath(file_), job.game);
}

bool Autosave::takeSlot(const QString& folder) {
    leaveSlot();
    const QDir dir(folder);
    for (int n = 1; n <= kSlots; ++n) {
        const QByteArray lockPath = QFile::encodeName(dir.filePath(QLatin1Char('.') + slotName(n, ".lock")));
        const int fd = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0) return false;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            std::unique_lock lock(mutex_);
            lockFd_ = fd;
            slotFolder_ = folder;
            file_ = slotName(n, ".sav");
            return true;
        }
        ::close(fd);
    }
    return false;
}

void Autosave::leaveSlot() {
    std::unique_lock lock(mutex_);
    // The lock file stays: removing it could let two games hold one slot.
    if (lockFd_ >= 0) ::close(lockFd_);
    lockFd_ = -1;
    slotFolder_.clear();
    file_.clear();
}

}  // namespace sv::save
