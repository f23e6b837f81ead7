/*
 * Tests the saved-game format and its files: encode and decode carry a played game across field
 * for field and byte for byte, and bytes that are damaged, cut or describe a game play cannot make
 * are refused with a one-sentence message that names the path and the reason. writeFile and
 * readFile are tested against folders, pipes, oversize files, missing permissions and full or
 * read-only disks. The helpers rebuild a matching first line around an edited JSON body so that
 * such a file gets past the checksum to the field checks. SaveFailure writes an older game in
 * SetUp, and each failing save then checks that this file is unchanged and is the only file in the
 * folder.
 */
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <future>
#include <random>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <sys/stat.h>
#include <unistd.h>

#include "save/PlayedGame.h"
#include "platform/system/FileNames.h"
#include "save/SaveGame.h"
#include "support/FileSizeLimit.h"

using namespace sv;
using namespace sv::save;
using sv::testing::playedGame;
using sv::testing::playTurn;
using sv::testing::ScriptedNames;

namespace {

// Everything after the first newline. With no newline, indexOf gives -1 and mid(0) returns the
// whole input.
QByteArray bodyOf(const QByteArray& file) { return file.mid(file.indexOf('\n') + 1); }

// A whole file around a body, with a first line that fits it.
QByteArray fileAround(const QByteArray& body, int format = kFormat) {
    // The header line reads "format N; SIZE bytes; sha256 HEX", where SIZE and HEX describe the
    // body that follows. Passing kFormat + 1 produces the "newer format" case.
    return "Starvault saved game; format " + QByteArray::number(format) + "; " +
           QByteArray::number(body.size()) + " bytes; sha256 " +
           QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex() + "\n" + body;
}

// The valid file, its JSON changed by edit, with a correct first line, so
// that the reader gets past the checksum to the fields.
QByteArray edited(const std::function<void(QJsonObject&)>& edit) {
    // The default fixture has three players and seven turns. Only the body is parsed, so the
    // header of encode's output is discarded.
    QJsonObject root = QJsonDocument::fromJson(bodyOf(encode(playedGame()))).object();
    // toJson writes indented JSON, so the body differs from encode's bytes. That is harmless,
    // because fileAround computes the size and hash from the body it is given.
    edit(root);
    return fileAround(QJsonDocument(root).toJson());
}

// Sets root[path...] = v along a path of keys and indices.
void put(QJsonValueRef ref, QStringList path, const std::optional<QJsonValue>& v) {
    // Walks one path element per call. A head that parses as an integer indexes an array, and any
    // other head is an object key. Qt JSON containers are values, so each level takes a copy,
    // changes it and assigns it back through ref. Without that assignment the edit would be lost.
    // Example: "planets.3.population" under root["game"] takes the object, then the "planets"
    // array, then entry 3, then sets its "population" key.
    const QString head = path.takeFirst();
    bool isIndex = false;
    const int index = head.toInt(&isIndex);
    if (isIndex) {
        QJsonArray a = ref.toArray();
        // At the last element of the path the array entry itself is replaced.
        if (path.isEmpty()) a[index] = *v;
        else put(a[index], path, v);
        ref = a;
    } else {
        QJsonObject o = ref.toObject();
        if (path.isEmpty()) {
            // An empty optional removes the key, which builds the MissingField cases.
            if (v) o[head] = *v;
            else o.remove(head);
        } else {
            put(o[head], path, v);
        }
        ref = o;
    }
}

// Builds the edit that edited() applies, from a dotted path such as "game.planets.3.population". A
// path of one key is set or removed on the root directly, because put needs the reference of a
// child to write back into.
std::function<void(QJsonObject&)> set(const QString& path, const std::optional<QJsonValue>& v) {
    return [path, v](QJsonObject& root) {
        QStringList parts = path.split(QLatin1Char('.'));
        const QString head = parts.takeFirst();
        if (!parts.isEmpty()) put(root[head], parts, v);
        else if (v) root[head] = *v;
        else root.remove(head);
    };
}

}  // namespace

// The fixture is checked first, so that an equal round trip cannot come from a game in which
// nothing happened.
TEST(SavedGame, RoundTripKeepsEveryFieldAndTheNextTurnAgrees) {
    SavedGame played = playedGame();
    // The fixture must really have played: growth, a named and an unnamed
    // home planet, names with quotes, backslashes, markup, a direction mark and emoji.
    ASSERT_EQ(played.state.gameYear, 2102);
    ASSERT_NE(played.state.PlanetTable[1].residences(), 100);
    // The first scripted answer named player 2's home. The empty second answer is returned as it
    // is, not replaced by the preset, so planet 2 keeps an empty name.
    ASSERT_EQ(played.state.PlanetTable[1].name, "Ærø");
    ASSERT_EQ(played.state.PlanetTable[2].name, "");
    ASSERT_NE(played.state.PlayerTable[2].leader.find("<b>"), std::string::npos);
    ASSERT_NE(played.state.PlayerTable[3].nation.find('\\'), std::string::npos);

    const QByteArray file = encode(played);
    LoadResult loaded = decode(file);
    // On failure the reason is printed, with a placeholder path.
    ASSERT_EQ(loaded.problem, Problem::None) << loadMessage("x.sav", loaded).toStdString();
    ASSERT_TRUE(loaded.game);
    EXPECT_TRUE(*loaded.game == played);

    // The same figures after the next END TURN in both.
    Game a{played.state, played.map, {}}, b{loaded.game->state, loaded.game->map, {}};
    // Each game gets its own script, because ScriptedNames counts its answers as it gives them.
    ScriptedNames na{{"Late"}}, nb{{"Late"}};
    for (int t = 0; t < 4; ++t) {
        playTurn(a, na, t);
        playTurn(b, nb, t);
    }
    EXPECT_TRUE(a.state == b.state);
    EXPECT_TRUE(a.world == b.world);
    // Proves that the four turns really changed the figures, so equal states mean agreement and
    // not two games that stood still.
    EXPECT_NE(a.state.PlayerTable[1].money, played.state.PlayerTable[1].money);

    // Writing what was read gives the same bytes.
    EXPECT_EQ(encode(*loaded.game), file);
}

TEST(SavedGame, NamesKeepAnyCharacterUpTo1000AndReadControlsAsSpaces) {
    SavedGame g = playedGame(2, 2);
    std::string emblems;
    // A name exactly at the limit must still be accepted, and the limit counts characters, not
    // UTF-16 units.
    for (int i = 0; i < kMaxNameLength; ++i) emblems += "🚀";  // 1000 characters, 2000 UTF-16 units
    g.state.PlanetTable[26].name = emblems;
    // Written by hand or by an older game: shown on one line.
    g.state.SunNames[4] = std::string("\t\x01 \\ \" \0 end", 12);
    // The CR LF pair becomes a single space, and the lone LF and U+2028 each become one space,
    // giving "Zoë Ørsted 🚀 !".
    g.state.PlayerTable[2].leader = "Zoë\r\nØrsted\n🚀\u2028!";
    LoadResult r = decode(encode(g));
    ASSERT_TRUE(r.game) << loadMessage("x.sav", r).toStdString();
    EXPECT_EQ(r.game->state.PlanetTable[26].name, emblems);
    EXPECT_EQ(r.game->state.SunNames[4], "   \\ \"   end");
    EXPECT_EQ(r.game->state.PlayerTable[2].leader, "Zoë Ørsted 🚀 !");

    // One character past kMaxNameLength is refused, so the limit is inclusive.
    g.state.PlanetTable[26].name += "x";
    EXPECT_EQ(decode(encode(g)).problem, Problem::NameTooLong);
}

// Each case decodes its bytes. It must give no game, the expected Problem, and a message
// containing the given text.
TEST(SavedGame, DamagedFilesAreRefusedWithTheirReason) {
    const QByteArray valid = encode(playedGame());
    const QByteArray body = bodyOf(valid);
    QByteArray flipped = valid;
    // A '1' becomes '2' and every other byte becomes '1', so the middle byte always changes and
    // the stored hash no longer matches.
    flipped[valid.size() / 2] = flipped[valid.size() / 2] == '1' ? '2' : '1';
    // kMaxNameLength + 1 characters, one more than a name may hold.
    const QJsonValue tooLong(QString(kMaxNameLength + 1, QLatin1Char('n')));

    struct Case {
        const char* what;
        QByteArray bytes;
        Problem problem;
        const char* inMessage;
    };
    // "cut in the name" keeps only the first nine bytes. Such a cut prefix counts as Truncated,
    // not as NotSavedGame. The owner cases show the range depends on the entry: planet 2 accepts
    // only player 3 and planet 20 only 0, because owners are given once at the start.
    const Case cases[] = {
        {"empty file", QByteArray(), Problem::NotSavedGame, "is not a Starvault saved game."},
        {"a picture", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), Problem::NotSavedGame, "not a Starvault"},
        {"bare JSON", body, Problem::NotSavedGame, "not a Starvault"},
        {"newer format", fileAround(body, kFormat + 1), Problem::NewerFormat, "newer version of Starvault (format 2)"},
        {"cut in the body", valid.left(valid.size() * 2 / 3), Problem::Truncated, "ends early"},
        {"cut in the first line", valid.left(30), Problem::Truncated, "ends early"},
        {"cut in the name", valid.left(9), Problem::Truncated, "ends early"},
        {"one digit changed", flipped, Problem::ChecksumMismatch, "checksum"},
        {"bytes added", valid + "\n", Problem::Damaged, "added after its end"},
        {"first line garbled", QByteArray("Starvault saved game; format one\n") + body, Problem::Damaged, "first line"},
        {"body not JSON", fileAround("{\"game\": [1, 2"), Problem::Damaged, "cannot be read"},
        {"figure above", edited(set("game.planets.3.population", 32768)), Problem::OutOfRange,
         "game.planets[3].population is 32768, outside -32768..32767."},
        {"figure below", edited(set("game.players.2.money", -32769)), Problem::OutOfRange, "game.players[2].money is -32769"},
        {"figure with a fraction", edited(set("game.planets.0.farmsOrder", 2.5)), Problem::OutOfRange, "farmsOrder is 2.5"},
        {"figure as text", edited(set("game.gameYear", QStringLiteral("2100"))), Problem::Damaged, "gameYear is not a number"},
        {"owner 9", edited(set("game.planets.8.owner", 9)), Problem::OutOfRange, "game.planets[8].owner is 9, outside 0..0"},
        {"asteroid owner -1", edited(set("game.asteroidFields.5.owner", -1)), Problem::OutOfRange, "asteroidFields[5].owner"},
        // Games play cannot make: owners are given once, the calendar starts
        // in 2100, land is what the galaxy gave, sliders start at 0, and every
        // body lies on the map.
        {"planet 20 owned by player 8", edited(set("game.planets.20.owner", 8)), Problem::OutOfRange,
         "game.planets[20].owner is 8, outside 0..0"},
        {"home planet of another", edited(set("game.planets.2.owner", 1)), Problem::OutOfRange, "owner is 1, outside 3..3"},
        {"asteroid field owned", edited(set("game.asteroidFields.1.owner", 2)), Problem::OutOfRange, "outside 0..0"},
        {"year -32768", edited(set("game.gameYear", -32768)), Problem::OutOfRange,
         "game.gameYear is -32768, outside 2100..32767"},
        {"year before the first", edited(set("game.gameYear", 2099)), Problem::OutOfRange, "gameYear is 2099"},
        {"land changed", edited(set("game.planets.4.land", 999)), Problem::OutOfRange, "land is 999, outside 1000..1000"},
        {"workers below 0", edited(set("game.planets.0.farmWorkers", -1)), Problem::OutOfRange, "farmWorkers is -1, outside 0..32767"},
        {"share below 0", edited(set("game.planets.6.marketAlloc", -32768)), Problem::OutOfRange, "marketAlloc is -32768"},
        {"production below 0", edited(set("game.planets.1.productionPoints", -3)), Problem::OutOfRange, "productionPoints"},
        {"planet off the map", edited(set("map.planets.3.place", QJsonArray{-1, 100})), Problem::OutOfRange,
         "map.planets[3].place lies -1 twips off the map"},
        {"star above the map", edited(set("map.stars.0", QJsonArray{5, -0.5})), Problem::OutOfRange, "map.stars[0] lies -0.5"},
        {"sun left of the map", edited(set("map.suns.4", QJsonArray{-900, 10})), Problem::OutOfRange, "map.suns[4] lies -900"},
        {"no players", edited(set("game.numPlayers", 0)), Problem::OutOfRange, "numPlayers is 0, outside 1..8"},
        {"nine players", edited(set("game.numPlayers", 9)), Problem::OutOfRange, "numPlayers is 9"},
        {"player beyond the count", edited(set("game.currentPlayer", 4)), Problem::OutOfRange, "currentPlayer is 4, outside 1..3"},
        {"selection beyond the planets", edited(set("game.selectedPlanet", 27)), Problem::OutOfRange, "selectedPlanet is 27"},
        {"colour beyond 24 bits", edited(set("game.players.1.colour", 16777216)), Problem::OutOfRange, "colour"},
        {"flag picture 9", edited(set("map.flags.4.picture", 9)), Problem::OutOfRange, "map.flags[4].picture"},
        {"music track 7", edited(set("music.track", 7)), Problem::OutOfRange, "music.track is 7"},
        {"place far off", edited(set("map.suns.2", QJsonArray{1e9, 0})), Problem::OutOfRange, "map.suns[2] lies"},
        {"order missing", edited(set("game.planets.5.farmsOrder", std::nullopt)), Problem::MissingField,
         "game.planets[5].farmsOrder is missing."},
        {"map missing", edited(set("map", std::nullopt)), Problem::MissingField, ": map is missing."},
        {"music missing", edited(set("music.sound", std::nullopt)), Problem::MissingField, "music.sound is missing"},
        {"26 planets", edited([](QJsonObject& r) {
             // Drops the last planet, leaving 26. The copies are written back inner to outer, for
             // the same reason put does.
             QJsonObject g = r[QStringLiteral("game")].toObject();
             QJsonArray p = g[QStringLiteral("planets")].toArray();
             p.removeLast();
             g[QStringLiteral("planets")] = p;
             r[QStringLiteral("game")] = g;
         }),
         Problem::Damaged, "game.planets holds 26 instead of 27 entries"},
        {"known flag as number", edited(set("game.planets.1.knownBy.2", 1)), Problem::Damaged, "knownBy[2] is neither"},
        {"leader too long", edited(set("game.players.4.leader", tooLong)), Problem::NameTooLong,
         "game.players[4].leader is longer than 1,000 characters."},
        {"sun name too long", edited(set("game.sunNames.0", tooLong)), Problem::NameTooLong, "game.sunNames[0]"},
        {"map never laid out", edited(set("game.mapGenerated", false)), Problem::Damaged, "never laid out"},
        {"more stars than a galaxy has", edited([](QJsonObject& r) {
             // The expected message reports 1001 after one append, so the fixture's map already
             // holds the maximum number of stars.
             QJsonObject m = r[QStringLiteral("map")].toObject();
             QJsonArray stars = m[QStringLiteral("stars")].toArray();
             stars.append(QJsonArray{1, 2});
             m[QStringLiteral("stars")] = stars;
             r[QStringLiteral("map")] = m;
         }),
         Problem::Damaged, "map.stars holds 1001 instead of at most 1000 entries"},
    };
    // SCOPED_TRACE labels every failing expectation with the case name.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LoadResult r = decode(c.bytes);
        EXPECT_FALSE(r.game);
        EXPECT_EQ(r.problem, c.problem);
        // A path with no meaning to the game, to show the message begins with whatever path it is
        // given.
        const QString message = loadMessage(QStringLiteral("/games/evening.sav"), r);
        EXPECT_TRUE(message.startsWith(QStringLiteral("/games/evening.sav "))) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.inMessage))) << message.toStdString();
        EXPECT_TRUE(message.endsWith(QLatin1Char('.')));
        // A message must be a single sentence: no ". " inside it, only the final full stop.
        EXPECT_EQ(message.count(QStringLiteral(". ")), 0) << "one sentence: " << message.toStdString();
    }
}

// 400 fixed seeds make the damage reproducible. A failure reports its seed through SCOPED_TRACE.
TEST(SavedGame, RandomFlipsAndCutsAreAllRefused) {
    const QByteArray valid = encode(playedGame());
    for (unsigned seed = 0; seed < 400; ++seed) {
        std::mt19937 rnd(seed);
        QByteArray bytes = valid;
        // Even seeds flip bytes and odd seeds cut the file.
        if (seed % 2 == 0) {
            // One to four bytes changed anywhere, the first line included.
            const int flips = 1 + int(rnd() % 4);
            for (int f = 0; f < flips; ++f) {
                const auto at = rnd() % bytes.size();
                // The XOR mask is 1..255, never zero, so each chosen byte really changes. Two
                // flips can hit the same byte, but the check after decoding still expects a
                // refusal.
                bytes[at] = char(bytes[at] ^ (1 + rnd() % 255));
            }
        } else {
            // The cut length is 0..size-1, so the result is always shorter than the valid file.
            bytes.truncate(int(rnd() % valid.size()));
        }
        const LoadResult r = decode(bytes);
        SCOPED_TRACE(seed);
        EXPECT_FALSE(r.game);
        EXPECT_NE(r.problem, Problem::None);
        EXPECT_FALSE(loadMessage(QStringLiteral("x.sav"), r).isEmpty());
        // A cut that leaves bytes must be reported as Truncated. An empty cut is left to the
        // general checks, since an empty file counts as NotSavedGame.
        if (seed % 2 == 1 && bytes.size() > 0) {
            EXPECT_EQ(r.problem, Problem::Truncated) << bytes.size();
        }
    }
}

TEST(SavedGameFile, WritesAndReadsBackAndRefusesWhatIsNoSavedGameOnDisk) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const SavedGame played = playedGame();
    const QString path = dir.filePath(QStringLiteral("evening.sav"));
    // A successful write returns no reason.
    ASSERT_EQ(writeFile(path, played), std::nullopt);
    LoadResult r = readFile(path);
    ASSERT_TRUE(r.game);
    EXPECT_TRUE(*r.game == played);
    // Only the file itself is left in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("evening.sav")});

    const QString big = dir.filePath(QStringLiteral("big.sav"));
    {
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(encode(played));
        // A valid game followed by kMaxFileBytes spaces must exceed the limit, whatever the game's
        // size.
        f.write(QByteArray(kMaxFileBytes, ' '));
    }
    // A pipe nobody writes to: opening it to read would wait for a writer.
    const QString pipe = dir.filePath(QStringLiteral("pipe.sav"));
    // The FIFO and the symlink to it check that readFile classifies a path before opening it. A
    // plain blocking open of a FIFO waits for a writer.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString linkToPipe = dir.filePath(QStringLiteral("link.sav"));
    // The link must be judged by what it points to.
    ASSERT_TRUE(QFile::link(pipe, linkToPipe));
    struct Case { QString path; Problem problem; const char* inMessage; };
    const Case cases[] = {
        {dir.path(), Problem::Folder, "is a folder"},
        {big, Problem::TooLarge, "larger than 1 MB"},
        {dir.filePath(QStringLiteral("none.sav")), Problem::Unreadable, "could not be read: there is no such file."},
        {pipe, Problem::NotAFile, "pipe.sav is a special file, not a saved game."},
        {linkToPipe, Problem::NotAFile, "is a special file"},
        {QStringLiteral("/dev/zero"), Problem::NotAFile, "is a special file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // readFile runs on its own thread, so that a read stuck on the pipe fails the test instead
        // of hanging it.
        auto reading = std::async(std::launch::async, [&] { return readFile(c.path); });
        if (reading.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
            ADD_FAILURE() << "reading waits";
            // Let the waiting reader go: a writer comes and goes.
            const int fd = ::open(QFile::encodeName(c.path).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
        }
        // get() can only return once the reader is free, which the write-side open above brings
        // about if it was waiting.
        const LoadResult bad = reading.get();
        EXPECT_FALSE(bad.game);
        EXPECT_EQ(bad.problem, c.problem);
        EXPECT_TRUE(loadMessage(c.path, bad).contains(QLatin1String(c.inMessage))) << loadMessage(c.path, bad).toStdString();
    }

    if (geteuid() != 0) {  // the superuser reads any file
        // Clears every permission bit, so the owner cannot read the file.
        ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions()));
        EXPECT_EQ(readFile(path).problem, Problem::Unreadable);
        EXPECT_TRUE(loadMessage(path, readFile(path)).endsWith(QStringLiteral(": there is no permission to read it.")));
    }
}

// The old file stays whole and no half-written file is left, whatever fails.
class SaveFailure : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // A two-player game of one turn differs from playedGame()'s default, so any overwrite by a
        // failed save would show in the bytes.
        old = encode(playedGame(2, 1));
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    QString path() const { return dir.filePath(QStringLiteral("evening.sav")); }
    void expectOldFileIntact() {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), old);
        // No temporary file, hidden or not, may be left beside the old file.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("evening.sav")});
    }
    QTemporaryDir dir;
    QByteArray old;
};

TEST_F(SaveFailure, DiskFullMidWrite) {
    // A file-size limit of 4 KB stops the write part-way, as a full disk does.
    FileSizeLimit limit;
    ASSERT_TRUE(limit.known());
    // 4096 bytes is below the size of the encoded fixture, so the write stops part-way.
    ASSERT_TRUE(limit.set(4096));
    const auto reason = writeFile(path(), playedGame());
    // The limit is lifted before anything is checked, so the checks themselves are not held to it.
    limit.lift();

    ASSERT_TRUE(reason);
    expectOldFileIntact();
    EXPECT_EQ(saveFailureMessage(path(), *reason),
              QStringLiteral("The game could not be saved to %1: the file would be larger than this system allows.")
                  .arg(path()));
}

TEST_F(SaveFailure, AFullOrReadOnlyDiskIsNamed) {
    // A small disk of its own, mounted by a child process in a mount
    // namespace of its own (which takes the superuser): filled to the last
    // block, or read-only.
    struct Case { unsigned long flags; bool fill; const char* reason; };
    // Two disks: one left with no free block by a filler file, and one mounted read-only. The
    // expected reason texts are compared exactly.
    for (const Case c : {Case{0, true, "the disk is full"}, Case{MS_RDONLY, false, "the disk is read-only"}}) {
        SCOPED_TRACE(c.reason);
        const QString disk = dir.filePath(QStringLiteral("disk"));
        ASSERT_TRUE(QDir().mkpath(disk));
        const QByteArray diskName = QFile::encodeName(disk);
        const SavedGame game = playedGame();
        // Only the forked child changes mounts, inside its own namespace. The parent's "disk"
        // folder stays an empty ordinary folder.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Making "/" private recursively stops the tmpfs mount from propagating out of the
            // namespace. Exit code 77 reports that the setup could not be done, for example
            // without the superuser.
            if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                ::mount("tmpfs", diskName.constData(), "tmpfs", c.flags, "size=64k") != 0)
                std::_Exit(77);
            // The filler is written in 1 KB blocks until a write fails, which uses up the 64 KB
            // tmpfs.
            const int fd = c.fill ? ::open((diskName + "/filler").constData(), O_WRONLY | O_CREAT, 0600) : -1;
            const char block[1024] = {};
            while (fd >= 0 && ::write(fd, block, sizeof block) > 0) {
            }
            const auto reason = writeFile(disk + QStringLiteral("/evening.sav"), game);
            // _Exit ends the child without running atexit handlers or static destructors belonging
            // to the test program. 0 means the expected reason, 1 means the save succeeded and 2
            // means another reason was given.
            std::_Exit(!reason ? 1 : *reason == QLatin1String(c.reason) ? 0 : 2);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        // Skips the whole test when the child could not create its disk.
        if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no mount namespace for a small disk here";
        EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the save succeeded; 2: another reason was given";
    }
    // "disk" is a folder, so the file list checked here still holds only evening.sav.
    expectOldFileIntact();
}

// EXPECT_EXIT runs the body in a child process. With SIGXFSZ at its default action, the child
// would end by the signal instead of exiting with code 3, so code 3 proves that writeFile returned
// a reason instead.
TEST_F(SaveFailure, AFileSizeLimitFailsTheWriteInsteadOfEndingTheProgram) {
    // As the program starts: the signal that a write past the limit sends
    // still has its default action, which ends the process.
    EXPECT_EXIT(
        {
            std::signal(SIGXFSZ, SIG_DFL);
            rlimit small{};
            getrlimit(RLIMIT_FSIZE, &small);
            small.rlim_cur = 4096;
            setrlimit(RLIMIT_FSIZE, &small);
            const auto reason = writeFile(path(), playedGame());
            std::_Exit(reason ? 3 : 4);
        },
        ::testing::ExitedWithCode(3), "");
    // Checked in the parent once the child has gone.
    expectOldFileIntact();
}

TEST_F(SaveFailure, ReadOnlyFolder) {
    // Owner read and search only: the folder can be listed but no file can be created in it.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QFile probe(dir.filePath(QStringLiteral("probe")));
    // If a probe file can be created anyway, write permission is not enforced here. The folder is
    // made writable again and the test is skipped.
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        GTEST_SKIP() << "the superuser writes into read-only folders";
    }
    const auto reason = writeFile(path(), playedGame());
    // Permissions are restored before any assertion, so a failing assert cannot leave the folder
    // unwritable.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_TRUE(reason);
    EXPECT_EQ(*reason, "there is no permission to write there");
    expectOldFileIntact();
}

TEST_F(SaveFailure, FolderThatIsAFile) {
    // path() is the old save file, so using it as a folder puts a file in the middle of the path.
    const QString inside = path() + QStringLiteral("/new.sav");
    const auto reason = writeFile(inside, playedGame());
    ASSERT_TRUE(reason);
    EXPECT_EQ(*reason, "a part of its path is not a folder");
    expectOldFileIntact();
    // A folder that does not exist at all gets a reason of its own.
    EXPECT_EQ(writeFile(dir.filePath(QStringLiteral("gone/new.sav")), playedGame()), "the folder does not exist");
    expectOldFileIntact();
}

// The same rule as the save dialog's (FileDialogTest): ".sav" unless the
// name ends in it, in either case, as the Load dialog's filter lists it.
TEST(SavedGameFile, NamesNotEndingInSavGetIt) {
    struct Case { const char* in; const char* out; };
    // The match ignores case ("EVENING.SAV" stays as it is) and looks only at the end of the name.
    // ".sav" inside a folder name or before ".old" does not count.
    for (const Case c : {Case{"/g/evening", "/g/evening.sav"}, {"/g/evening.sav", "/g/evening.sav"},
                         {"/g/Campaign v1.2", "/g/Campaign v1.2.sav"}, {"/g/EVENING.SAV", "/g/EVENING.SAV"},
                         {"/g/evening.txt", "/g/evening.txt.sav"}, {"/g.sav/evening", "/g.sav/evening.sav"},
                         {"/g/evening.sav.old", "/g/evening.sav.old.sav"}}) {
        EXPECT_EQ(withSavExtension(QString::fromUtf8(c.in)), QString::fromUtf8(c.out));
    }
}

// A name made on a Latin-1 system is bytes that are not UTF-8: kept whole
// through the name the game holds, and opened by them.
TEST(SavedGameFile, ANameThatIsNotUtf8IsReadByItsBytes) {
    // A byte that cannot be read as UTF-8 is kept as the lone surrogate U+DC00 + byte. For
    // example, 0xE9 becomes U+DCE9, from which fileNameBytes recovers the byte.
    const auto kept = [](int byte) { return QString(QChar(char16_t(0xDC00 + byte))); };
    struct Case { QByteArray bytes; QString shown; };
    // The second name mixes a valid two-byte é with a lone 0xE9, a 0xFF and a trailing 0xC3 that
    // has no continuation byte. Each invalid byte is kept as a surrogate.
    const Case names[] = {
        {"caf\xE9.sav", "caf" + kept(0xE9) + ".sav"},  // Latin-1 e acute
        {"\xC3\xA9t\xE9 \xFF\xC3.sav", QString::fromUtf8("\u00E9t") + kept(0xE9) + " " + kept(0xFF) + kept(0xC3) + ".sav"},
        // A surrogate written as UTF-8 is no UTF-8: each byte is kept.
        {"\xED\xB2\x80.sav", kept(0xED) + kept(0xB2) + kept(0x80) + ".sav"},
        {"\xF0\x9F\x9A\x80 ok.sav", QString::fromUtf8("\U0001F680 ok.sav")},  // UTF-8 reads as Qt reads it
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const SavedGame played = playedGame();
    for (const Case& c : names) {
        const QString name = fileNameFromBytes(c.bytes);
        EXPECT_EQ(name, c.shown) << c.bytes.toHex().constData();
        // Going back to bytes must restore the name exactly.
        EXPECT_EQ(fileNameBytes(name), c.bytes);

        const QByteArray path = QFile::encodeName(dir.path()) + '/' + c.bytes;
        // The raw open with O_EXCL creates a file whose name on disk is exactly these bytes,
        // without going through Qt's own name encoding.
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(fd, 0) << c.bytes.toHex().constData();
        const QByteArray file = encode(played);
        ASSERT_EQ(::write(fd, file.constData(), file.size()), file.size());
        ::close(fd);
        // readFile gets the name as the game holds it and must reach the same file on disk.
        const LoadResult r = readFile(fileNameFromBytes(path));
        ASSERT_TRUE(r.game) << loadMessage(fileNameFromBytes(path), r).toStdString();
        EXPECT_TRUE(*r.game == played);
    }
}

// Every field at the far end of what the reader takes: the game writes
// nothing that it cannot read back, the longest names and the largest map
// included, and the file stays within the size the reader allows.
TEST(SavedGame, EveryFieldAtItsExtremeRoundTrips) {
    // Once with every field at its lowest accepted value, and once at its highest.
    for (const bool low : {false, true}) {
        SCOPED_TRACE(low ? "lowest" : "highest");
        SavedGame g = playedGame();
        GameState& s = g.state;
        const int16 figure = low ? kInt16Min : kInt16Max;
        std::string longest;
        // Either choice makes the JSON as long as it can be: U+10FFFD takes four bytes, and a
        // double quote is escaped as two.
        for (int i = 0; i < kMaxNameLength; ++i) longest += low ? "\U0010FFFD" : "\"";  // 4 bytes, or escaped
        s.numPlayers = kMaxPlayers;
        s.currentPlayer = low ? 1 : kMaxPlayers;
        s.gameYear = static_cast<int16>(low ? kFirstYear : kInt16Max);
        // -1 is the lowest value the test sets for the selection, and kPlanets - 1 the highest.
        s.selectedPlanet = low ? -1 : kPlanets - 1;
        for (Player& p : s.PlayerTable) {
            p.leader = p.nation = p.colourName = longest;
            p.colour = low ? 0 : 0xFFFFFF;
            p.money = figure;
            p.homeNamed = !low;
        }
        // What sliders set runs from 0; land is what the galaxy gives.
        const int16 slid = low ? 0 : kInt16Max;
        for (int i = 0; i < kPlanets; ++i) {
            Planet& p = s.PlanetTable[i];
            // Owners must stay those the start gives, as the damaged-file cases require.
            p.owner = static_cast<int16>(startingOwner(i));
            p.name = longest;
            p.knownBy.fill(!low);
            p.land = kPlanetLand;
            p.population = p.foodSurplus = p.income = figure;
            p.foodProduced = p.farmWorkers = p.mineWorkers = p.factoryWorkers = p.labWorkers = slid;
            p.productionPoints = p.constructionAlloc = p.marketAlloc = p.trainingAlloc = p.shipyardAlloc = slid;
            p.stock.fill(figure);
            p.order.fill(figure);
        }
        for (AsteroidField& a : s.AsteroidTable) {
            a.owner = 0;
            a.name = longest;
            a.known = !low;
        }
        s.SunNames.fill(longest);
        // Places with all the digits a double has, at the edges of the map:
        // bodies and stars on it, flags and station markers beside them
        // reaching past its top and left edges.
        const double far = std::nextafter(kMaxPlace, 0.0);
        const double edge = low ? std::nextafter(0.0, 1.0) : far;
        g.map.places.stars.assign(kMaxStars, MapPos{edge, edge});
        g.map.places.planets.fill(MapPos{edge, edge});
        g.map.places.suns.fill(MapPos{edge, edge});
        g.map.places.asteroids.fill(MapPos{edge, edge});
        for (auto* places : {&g.map.places.flags, &g.map.places.stations})
            places->fill(MapPos{low ? -far : far, low ? -far : far});
        g.map.planetPicture.fill(low ? PlanetClass::Terran : PlanetClass::LunarGaseous);
        // The first and last colour values, 0 and kFlagColours - 1.
        g.map.flagPicture.fill(static_cast<FlagColour>(low ? 0 : kFlagColours - 1));
        g.map.flagVisible.fill(!low);
        g.map.slotFlag.fill(static_cast<FlagColour>(low ? 0 : kFlagColours - 1));
        g.music = {low ? 0 : kTracks, !low};

        const QByteArray file = encode(g);
        // Even this largest game must fit within the size that readFile accepts.
        EXPECT_LE(file.size(), kMaxFileBytes);
        const LoadResult r = decode(file);
        ASSERT_TRUE(r.game) << loadMessage("x.sav", r).toStdString();
        EXPECT_TRUE(*r.game == g);
        // Re-encoding the decoded game must repeat every digit of the doubles, byte for byte.
        EXPECT_EQ(encode(*r.game), file);
    }
}
