/*
 * Turns a SavedGame into a text file and back: encode writes one first line giving the format, the
 * body's length and its SHA-256, then an indented JSON body; decode checks that line before a
 * Reader walks the JSON field by field, keeping only the first fault. readFile opens only regular
 * files no larger than kMaxFileBytes before decoding. writeFile writes a locked, randomly named
 * temporary beside the target, syncs it and renames it over the file, and removeStaleTemporaries
 * deletes such temporaries no writer holds. Failures come back as Problem codes or reasons in the
 * player's language, which loadMessage and saveFailureMessage turn into sentences.
 */
#include "save/SaveGame.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "platform/system/FileNames.h"

namespace sv::save {

namespace {

// The messages' texts, translated in the player's language.
struct Texts {
    // Gives Texts a static tr with the translation context sv::SaveGame, the same context name()
    // passes to QCoreApplication::translate directly.
    Q_DECLARE_TR_FUNCTIONS(sv::SaveGame)
};

// decode recognises a saved game by these leading bytes; a non-empty file that is only a prefix of
// them counts as cut short.
const QByteArray kMagic = "Starvault saved game";
// The first line is short; a longer one is not ours.
constexpr int kMaxFirstLine = 200;

// The planet figures besides owner, name, knownBy and the structures, with
// the range play gives each: land is set once, when the galaxy is laid out;
// the workers and the shares of production come from sliders that start at
// 0, and the food produced and the production points follow the workers.
// Population, food surplus and income rise and fall without a floor: at the
// ends of the 16-bit range they stay.
struct PlanetFigure {
    const char* key;
    // A pointer to member, so that encodeGame and readGame walk one table instead of naming each
    // figure twice.
    int16 Planet::*field;
    // An entry giving only 0 keeps kInt16Max as its highest; land's equal bounds admit kPlanetLand
    // alone.
    int lowest = kInt16Min, highest = kInt16Max;
};
constexpr PlanetFigure kPlanetFigures[] = {
    {"land", &Planet::land, kPlanetLand, kPlanetLand},
    {"population", &Planet::population},
    {"foodProduced", &Planet::foodProduced, 0},
    {"foodSurplus", &Planet::foodSurplus},
    {"farmWorkers", &Planet::farmWorkers, 0},
    {"mineWorkers", &Planet::mineWorkers, 0},
    {"factoryWorkers", &Planet::factoryWorkers, 0},
    {"labWorkers", &Planet::labWorkers, 0},
    {"productionPoints", &Planet::productionPoints, 0},
    {"constructionAlloc", &Planet::constructionAlloc, 0},
    {"marketAlloc", &Planet::marketAlloc, 0},
    {"trainingAlloc", &Planet::trainingAlloc, 0},
    {"shipyardAlloc", &Planet::shipyardAlloc, 0},
    {"income", &Planet::income},
};

// Stocks by Structure; each order is the stock's name followed by "Order".
constexpr const char* kStructureKeys[kStructures] = {
    "residences", "farms", "mines", "factories", "labs", "markets", "barracks", "skyDocks",
    "militaryBases", "fleetStations", "intelCentres", "missileSilos"};

// fromStdString reads the bytes as UTF-8, which is what name() hands back on loading.
QString q(const std::string& s) { return QString::fromStdString(s); }
// orderKey(1) gives "farmsOrder"; s must lie in 0..kStructures-1.
QString orderKey(int s) { return QLatin1String(kStructureKeys[s]) + QStringLiteral("Order"); }

// A two-number array [left, top], the only shape Reader::place accepts.
QJsonArray place(const MapPos& p) { return QJsonArray{p.left, p.top}; }

// For fixed-size arrays; Reader::places expects exactly N entries back.
template <std::size_t N>
QJsonArray places(const std::array<MapPos, N>& ps) {
    QJsonArray a;
    for (const MapPos& p : ps) a.append(place(p));
    return a;
}

// Every key readGame asks for must be written here, since a missing key refuses the load; keys
// that readGame does not ask for are ignored on loading.
QJsonObject encodeGame(const GameState& g) {
    QJsonObject o;
    o[QStringLiteral("currentPlayer")] = g.currentPlayer;
    o[QStringLiteral("numPlayers")] = g.numPlayers;
    o[QStringLiteral("gameYear")] = g.gameYear;
    o[QStringLiteral("selectedPlanet")] = g.selectedPlanet;
    o[QStringLiteral("mapGenerated")] = g.mapGenerated;

    QJsonArray players;
    for (const Player& p : g.PlayerTable) {
        players.append(QJsonObject{{QStringLiteral("leader"), q(p.leader)},
                                   {QStringLiteral("nation"), q(p.nation)},
                                   {QStringLiteral("colourName"), q(p.colourName)},
                                   {QStringLiteral("colour"), static_cast<qint64>(p.colour)},
                                   {QStringLiteral("money"), p.money},
                                   {QStringLiteral("homeNamed"), p.homeNamed}});
    }
    o[QStringLiteral("players")] = players;

    QJsonArray planets;
    for (const Planet& p : g.PlanetTable) {
        QJsonObject po;
        po[QStringLiteral("owner")] = p.owner;
        po[QStringLiteral("name")] = q(p.name);
        QJsonArray known;
        // readGame expects exactly kMaxPlayers + 1 entries in this list.
        for (bool k : p.knownBy) known.append(k);
        po[QStringLiteral("knownBy")] = known;
        // Each figure is read through its member pointer and written under its key.
        for (const PlanetFigure& f : kPlanetFigures) po[QLatin1String(f.key)] = p.*f.field;
        for (int s = 0; s < kStructures; ++s) {
            // Stock and order go under paired keys, such as "mines" and "minesOrder".
            po[QLatin1String(kStructureKeys[s])] = p.stock[s];
            po[orderKey(s)] = p.order[s];
        }
        planets.append(po);
    }
    o[QStringLiteral("planets")] = planets;

    QJsonArray asteroids;
    for (const AsteroidField& a : g.AsteroidTable) {
        asteroids.append(QJsonObject{{QStringLiteral("owner"), a.owner},
                                     {QStringLiteral("name"), q(a.name)},
                                     {QStringLiteral("known"), a.known}});
    }
    o[QStringLiteral("asteroidFields")] = asteroids;

    QJsonArray suns;
    for (const std::string& s : g.SunNames) suns.append(q(s));
    o[QStringLiteral("sunNames")] = suns;
    return o;
}

QJsonObject encodeMap(const World& m) {
    const MapPlaces& at = m.places;
    QJsonObject o;
    QJsonArray stars;
    // Stars are the one list of varying length; readMap accepts up to kMaxStars of them.
    for (const MapPos& s : at.stars) stars.append(place(s));
    o[QStringLiteral("stars")] = stars;
    o[QStringLiteral("suns")] = places(at.suns);
    o[QStringLiteral("asteroidFields")] = places(at.asteroids);
    o[QStringLiteral("stations")] = places(at.stations);
    QJsonArray planets, flags, slotArray;
    for (int i = 0; i < kPlanets; ++i) {
        // Pictures are stored as their enum's integer; readMap checks them against kPlanetClasses.
        planets.append(QJsonObject{{QStringLiteral("place"), place(at.planets[i])},
                                   {QStringLiteral("picture"), static_cast<int>(m.planetPicture[i])}});
        flags.append(QJsonObject{{QStringLiteral("place"), place(at.flags[i])},
                                 {QStringLiteral("picture"), static_cast<int>(m.flagPicture[i])},
                                 {QStringLiteral("visible"), m.flagVisible[i]}});
    }
    // One flag colour per player slot; readMap expects kPlayerSlots entries.
    for (FlagColour f : m.slotFlag) slotArray.append(static_cast<int>(f));
    o[QStringLiteral("planets")] = planets;
    o[QStringLiteral("flags")] = flags;
    o[QStringLiteral("slotFlags")] = slotArray;
    return o;
}

// Reads the JSON back, field by field. The first fault is kept and every
// later read returns a harmless value, so the caller checks once at the end.
class Reader {
public:
    // None until the first fail; any later fail leaves this and detail as they are.
    Problem problem = Problem::None;
    // A field path such as game.players[2].money or a sentence, depending on problem; loadMessage
    // places it in its message.
    QString detail;

    bool ok() const { return problem == Problem::None; }

    void fail(Problem p, const QString& d) {
        if (ok()) {
            problem = p;
            detail = d;
        }
    }

    // A missing key gives an undefined value and is reported with its full path, e.g.
    // "game.players[0].leader".
    QJsonValue value(const QJsonObject& o, const QString& key, const QString& path) {
        auto it = o.find(key);
        if (it == o.end()) {
            fail(Problem::MissingField, join(path, key));
            return {};
        }
        return *it;
    }

    QJsonObject object(const QJsonObject& o, const QString& key, const QString& path) {
        QJsonValue v = value(o, key, path);
        // The ok() check keeps a field that is missing from also being called damaged; a
        // non-object reads as an empty object, whose later lookups fail quietly.
        if (ok() && !v.isObject()) fail(Problem::Damaged, Texts::tr("%1 is not a group of fields").arg(join(path, key)));
        return v.toObject();
    }

    // An array of exactly n entries, or of at most n when exact is false.
    QJsonArray array(const QJsonObject& o, const QString& key, const QString& path, int n, bool exact = true) {
        QJsonValue v = value(o, key, path);
        if (!ok()) return {};
        if (!v.isArray()) {
            fail(Problem::Damaged, Texts::tr("%1 is not a list").arg(join(path, key)));
            return {};
        }
        QJsonArray a = v.toArray();
        // With exact, n = 3 and four entries the message reads "... holds 4 instead of 3 entries";
        // without exact, fewer than n are fine.
        if (exact ? a.size() != n : a.size() > n) {
            // The count the list should hold chooses the plural form.
            fail(Problem::Damaged, (exact ? Texts::tr("%1 holds %2 instead of %n entries", nullptr, n)
                                          : Texts::tr("%1 holds %2 instead of at most %n entries", nullptr, n))
                                       .arg(join(path, key)).arg(a.size()));
            // An empty list on failure; the callers' loops test ok() before indexing it.
            return {};
        }
        return a;
    }

    QJsonObject entry(const QJsonArray& a, int i, const QString& path) {
        // Callers only index arrays whose size array() has already checked.
        if (!ok()) return {};
        QJsonValue v = a.at(i);
        if (!v.isObject()) fail(Problem::Damaged, Texts::tr("%1 is not a group of fields").arg(at(path, i)));
        return v.toObject();
    }

    // A whole number in lo..hi; anything else is out of range.
    long long integer(const QJsonValue& v, const QString& what, long long lo, long long hi) {
        // After an earlier fault: 0 when the range spans zero, otherwise lo, so every later cast
        // gets a value inside its range; with 1..8 this gives 1.
        if (!ok()) return lo < 0 && hi > 0 ? 0 : lo;
        // A string such as "5" is refused, not converted.
        if (!v.isDouble()) {
            fail(Problem::Damaged, Texts::tr("%1 is not a number").arg(what));
            return lo;
        }
        const double d = v.toDouble();
        // Written as a negation so that any test that does not hold refuses: 3.5 is not whole, and
        // 40000 against -32768..32767 is reported as "40000, outside -32768..32767".
        if (!(std::isfinite(d) && std::floor(d) == d && d >= double(lo) && d <= double(hi))) {
            fail(Problem::OutOfRange, Texts::tr("%1 is %2, outside %3..%4")
                                          .arg(what, QString::number(d, 'g', 17)).arg(lo).arg(hi));
            return lo;
        }
        // Exact: d is whole and lies within lo..hi.
        return static_cast<long long>(d);
    }

    long long integer(const QJsonObject& o, const QString& key, const QString& path, long long lo, long long hi) {
        QJsonValue v = value(o, key, path);
        return integer(v, join(path, key), lo, hi);
    }

    int16 figure(const QJsonObject& o, const QString& key, const QString& path) {
        // The int16 bounds make the cast below unable to wrap.
        return static_cast<int16>(integer(o, key, path, kInt16Min, kInt16Max));
    }

    bool flag(const QJsonValue& v, const QString& what) {
        // A non-boolean reads as false once the fault is recorded.
        if (ok() && !v.isBool()) fail(Problem::Damaged, Texts::tr("%1 is neither true nor false").arg(what));
        return v.toBool();
    }

    bool flag(const QJsonObject& o, const QString& key, const QString& path) {
        QJsonValue v = value(o, key, path);
        return flag(v, join(path, key));
    }

    std::string name(const QJsonValue& v, const QString& what) {
        if (!ok()) return {};
        if (!v.isString()) {
            fail(Problem::Damaged, QCoreApplication::translate("sv::SaveGame", "%1 is not a text").arg(what));
            return {};
        }
        const QString s = v.toString();
        // Characters, not UTF-16 units: a name of emblems counts each once.
        if (s.size() > kMaxNameLength && s.toUcs4().size() > kMaxNameLength) {
            fail(Problem::NameTooLong, what);
            return {};
        }
        // A line break or other control character from a file edited by
        // hand shows as a space, as it would have been typed.
        return QString::fromStdU32String(oneLineName(s.toStdU32String())).toStdString();
    }

    std::string name(const QJsonObject& o, const QString& key, const QString& path) {
        QJsonValue v = value(o, key, path);
        return name(v, join(path, key));
    }

    // A place within kMaxPlace of the map's corner; a body's or a star's lies
    // on the map (lowest 0), a flag or a station marker may stand out past
    // its top or left edge beside a body there.
    MapPos place(const QJsonValue& v, const QString& what, double lowest = -kMaxPlace) {
        // Bodies and stars pass lowest 0, so a negative left or top is refused for them; flags and
        // stations may go down to -kMaxPlace.
        if (!ok()) return {};
        if (!v.isArray() || v.toArray().size() != 2) {
            fail(Problem::Damaged, Texts::tr("%1 is not a place (left, top)").arg(what));
            return {};
        }
        const QJsonArray a = v.toArray();
        MapPos p;
        // Pointers to both fields let one loop check left and then top.
        double* coords[2] = {&p.left, &p.top};
        for (int k = 0; k < 2; ++k) {
            if (!a.at(k).isDouble()) {
                fail(Problem::Damaged, Texts::tr("%1 is not a place (left, top)").arg(what));
                return {};
            }
            const double d = a.at(k).toDouble();
            // Infinities and NaN are refused too; e.g. a top of -5 with lowest 0 fails as lying
            // off the map.
            if (!(std::isfinite(d) && d >= lowest && d <= kMaxPlace)) {
                fail(Problem::OutOfRange, Texts::tr("%1 lies %2 twips off the map").arg(what, QString::number(d, 'g', 17)));
                return {};
            }
            *coords[k] = d;
        }
        return p;
    }

    template <std::size_t N>
    void places(const QJsonObject& o, const QString& key, const QString& path, std::array<MapPos, N>& out,
                double lowest = -kMaxPlace) {
        QJsonArray a = array(o, key, path, int(N));
        // Entries are named like "map.suns[2]" in messages; the loop stops at the first fault.
        for (int i = 0; ok() && i < int(N); ++i) out[i] = place(a.at(i), at(join(path, key), i), lowest);
    }

    static QString join(const QString& path, const QString& key) {
        // An empty path gives the bare key, so top-level groups read as "game" rather than
        // ".game".
        return path.isEmpty() ? key : path + QLatin1Char('.') + key;
    }
    // at("game.players", 3) gives "game.players[3]".
    static QString at(const QString& path, int i) { return QStringLiteral("%1[%2]").arg(path).arg(i); }
};

void readGame(Reader& r, const QJsonObject& o, GameState& g) {
    const QString path = QStringLiteral("game");
    // Counts first: the player numbers are checked against them.
    g.numPlayers = static_cast<int16>(r.integer(o, QStringLiteral("numPlayers"), path, 1, kMaxPlayers));
    // If numPlayers failed, the upper bound falls to 1, so the range stays valid; with 4 players,
    // 1..4 are accepted.
    g.currentPlayer = static_cast<int16>(r.integer(o, QStringLiteral("currentPlayer"), path, 1, r.ok() ? g.numPlayers : 1));
    // The calendar starts in 2100 and only goes on.
    g.gameYear = static_cast<int16>(r.integer(o, QStringLiteral("gameYear"), path, kFirstYear, kInt16Max));
    // Accepts -1 besides the planet indices 0..kPlanets-1.
    g.selectedPlanet = static_cast<int16>(r.integer(o, QStringLiteral("selectedPlanet"), path, -1, kPlanets - 1));
    g.mapGenerated = r.flag(o, QStringLiteral("mapGenerated"), path);
    // A map never laid out is refused even when every field so far read well.
    if (r.ok() && !g.mapGenerated) r.fail(Problem::Damaged, Texts::tr("its map was never laid out"));

    const QString pp = QStringLiteral("game.players");
    // All kPlayerSlots slots are read, not only the numPlayers in play.
    QJsonArray players = r.array(o, QStringLiteral("players"), path, kPlayerSlots);
    for (int s = 0; r.ok() && s < kPlayerSlots; ++s) {
        QJsonObject po = r.entry(players, s, pp);
        const QString at = Reader::at(pp, s);
        Player& p = g.PlayerTable[s];
        p.leader = r.name(po, QStringLiteral("leader"), at);
        p.nation = r.name(po, QStringLiteral("nation"), at);
        p.colourName = r.name(po, QStringLiteral("colourName"), at);
        // 24 bits: any value above 0xFFFFFF is out of range.
        p.colour = static_cast<Colour>(r.integer(po, QStringLiteral("colour"), at, 0, 0xFFFFFF));
        p.money = r.figure(po, QStringLiteral("money"), at);
        p.homeNamed = r.flag(po, QStringLiteral("homeNamed"), at);
    }

    const QString pl = QStringLiteral("game.planets");
    QJsonArray planets = r.array(o, QStringLiteral("planets"), path, kPlanets);
    for (int i = 0; r.ok() && i < kPlanets; ++i) {
        QJsonObject po = r.entry(planets, i, pl);
        const QString at = Reader::at(pl, i);
        Planet& p = g.PlanetTable[i];
        // Owners are given out once, at start-up, and never change.
        const int owner = startingOwner(i);
        // lo and hi are both the starting owner, so any other owner is refused as out of range.
        p.owner = static_cast<int16>(r.integer(po, QStringLiteral("owner"), at, owner, owner));
        p.name = r.name(po, QStringLiteral("name"), at);
        // Indices 0..kMaxPlayers, which is why the list holds kMaxPlayers + 1 entries.
        QJsonArray known = r.array(po, QStringLiteral("knownBy"), at, kMaxPlayers + 1);
        for (int k = 0; r.ok() && k <= kMaxPlayers; ++k)
            p.knownBy[k] = r.flag(known.at(k), Reader::at(at + QStringLiteral(".knownBy"), k));
        for (const PlanetFigure& f : kPlanetFigures)
            p.*f.field = static_cast<int16>(r.integer(po, QLatin1String(f.key), at, f.lowest, f.highest));
        for (int s = 0; s < kStructures; ++s) {
            // Stocks and orders take any int16; no loop guard is needed, as reads after a fault
            // return harmless values.
            p.stock[s] = r.figure(po, QLatin1String(kStructureKeys[s]), at);
            p.order[s] = r.figure(po, orderKey(s), at);
        }
    }

    const QString al = QStringLiteral("game.asteroidFields");
    QJsonArray asteroids = r.array(o, QStringLiteral("asteroidFields"), path, kAsteroidFields);
    for (int i = 0; r.ok() && i < kAsteroidFields; ++i) {
        QJsonObject ao = r.entry(asteroids, i, al);
        const QString at = Reader::at(al, i);
        AsteroidField& a = g.AsteroidTable[i];
        // Nothing in the game gives an asteroid field an owner.
        a.owner = static_cast<int16>(r.integer(ao, QStringLiteral("owner"), at, 0, 0));
        a.name = r.name(ao, QStringLiteral("name"), at);
        a.known = r.flag(ao, QStringLiteral("known"), at);
    }

    QJsonArray suns = r.array(o, QStringLiteral("sunNames"), path, kSuns);
    for (int i = 0; r.ok() && i < kSuns; ++i)
        g.SunNames[i] = r.name(suns.at(i), Reader::at(QStringLiteral("game.sunNames"), i));
}

void readMap(Reader& r, const QJsonObject& o, World& m) {
    const QString path = QStringLiteral("map");
    MapPlaces& at = m.places;
    // Fewer than kMaxStars entries are fine here, so exact is false.
    QJsonArray stars = r.array(o, QStringLiteral("stars"), path, kMaxStars, false);
    for (int i = 0; r.ok() && i < stars.size(); ++i)
        at.stars.push_back(r.place(stars.at(i), Reader::at(QStringLiteral("map.stars"), i), 0));
    // Suns and asteroid fields lie on the map (lowest 0); station markers keep the default and may
    // stand past an edge.
    r.places(o, QStringLiteral("suns"), path, at.suns, 0);
    r.places(o, QStringLiteral("asteroidFields"), path, at.asteroids, 0);
    r.places(o, QStringLiteral("stations"), path, at.stations);

    QJsonArray planets = r.array(o, QStringLiteral("planets"), path, kPlanets);
    // Both lists are fetched before the loop so that planet i and flag i are read side by side.
    QJsonArray flags = r.array(o, QStringLiteral("flags"), path, kPlanets);
    for (int i = 0; r.ok() && i < kPlanets; ++i) {
        const QString pat = Reader::at(QStringLiteral("map.planets"), i);
        QJsonObject po = r.entry(planets, i, QStringLiteral("map.planets"));
        // Passing pat to value makes a missing place report "map.planets[i].place".
        at.planets[i] = r.place(r.value(po, QStringLiteral("place"), pat), pat + QStringLiteral(".place"), 0);
        m.planetPicture[i] = static_cast<PlanetClass>(r.integer(po, QStringLiteral("picture"), pat, 0, kPlanetClasses - 1));

        const QString fat = Reader::at(QStringLiteral("map.flags"), i);
        QJsonObject fo = r.entry(flags, i, QStringLiteral("map.flags"));
        // Flags keep the default lowest and may stand out past the map's top or left edge.
        at.flags[i] = r.place(r.value(fo, QStringLiteral("place"), fat), fat + QStringLiteral(".place"));
        m.flagPicture[i] = static_cast<FlagColour>(r.integer(fo, QStringLiteral("picture"), fat, 0, kFlagColours - 1));
        m.flagVisible[i] = r.flag(fo, QStringLiteral("visible"), fat);
    }
    QJsonArray slotArray = r.array(o, QStringLiteral("slotFlags"), path, kPlayerSlots);
    for (int s = 0; r.ok() && s < kPlayerSlots; ++s)
        m.slotFlag[s] = static_cast<FlagColour>(
            r.integer(slotArray.at(s), Reader::at(QStringLiteral("map.slotFlags"), s), 0, kFlagColours - 1));
}

// The returned LoadResult keeps its default game; only problem and detail are set.
LoadResult refused(Problem p, const QString& detail = QString()) {
    LoadResult r;
    r.problem = p;
    r.detail = detail;
    return r;
}

// QByteArray::toHex gives lowercase, the only case decode accepts in the first line.
QByteArray sha256(const QByteArray& b) { return QCryptographicHash::hash(b, QCryptographicHash::Sha256).toHex(); }

// The same error reads differently for reading and for writing, e.g. ENOENT.
enum class Access { Read, Write };

// What went wrong, in the player's words, from the system's error number.
QString systemReason(int error, Access access) {
    switch (error) {
    case ENOSPC:
    case EDQUOT: return Texts::tr("the disk is full");
    case EFBIG: return Texts::tr("the file would be larger than this system allows");
    case EROFS: return Texts::tr("the disk is read-only");
    case EACCES:
    case EPERM:
        return access == Access::Read ? Texts::tr("there is no permission to read it")
                                      : Texts::tr("there is no permission to write there");
    case ENOENT:
        return access == Access::Read ? Texts::tr("there is no such file")
                                      : Texts::tr("the folder does not exist");
    case ENOTDIR: return Texts::tr("a part of its path is not a folder");
    case EISDIR: return Texts::tr("it is a folder");
    case ENAMETOOLONG: return Texts::tr("its name is too long");
    case ELOOP: return Texts::tr("it is a symbolic link that leads nowhere");
    case EIO: return Texts::tr("the disk reported a fault");
    case EMFILE:
    case ENFILE: return Texts::tr("too many files are open");
    default: break;
    }
    // Anything rarer in the system's own words, which are thread-safe here.
    QString text = QString::fromStdString(std::generic_category().message(error));
    // Lowercased so that it reads inside "could not be read: %2." and "could not be saved to %1:
    // %2.".
    if (!text.isEmpty()) text[0] = text[0].toLower();
    return text;
}

// Temporaries are named "<file>.<tag>.svpart", the tag random.
constexpr int kTagLength = 6;
// removeStaleTemporaries recognises its names by this suffix and a tag of kTagLength characters.
const QString kPartSuffix = QStringLiteral(".svpart");

QString randomTag() {
    static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString tag;
    for (int i = 0; i < kTagLength; ++i)
        tag += QLatin1Char(kChars[QRandomGenerator::global()->bounded(int(sizeof(kChars) - 1))]);
    return tag;
}

}  // namespace

// For a body of 5000 bytes the first line reads "Starvault saved game; format N; 5000 bytes;
// sha256 " and 64 hex digits, ending in a newline; length and hash cover only the bytes after that
// newline.
QByteArray encode(const SavedGame& g) {
    QJsonObject root;
    root[QStringLiteral("game")] = encodeGame(g.state);
    root[QStringLiteral("map")] = encodeMap(g.map);
    root[QStringLiteral("music")] = QJsonObject{{QStringLiteral("track"), g.music.track},
                                               {QStringLiteral("sound"), g.music.soundOn}};
    const QByteArray body = QJsonDocument(root).toJson(QJsonDocument::Indented);
    QByteArray out = kMagic;
    out += "; format " + QByteArray::number(kFormat) + "; " + QByteArray::number(body.size()) +
           " bytes; sha256 " + sha256(body) + "\n";
    out += body;
    return out;
}

LoadResult decodeBody(const QByteArray& json) {
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &err);
    // Unparsable JSON, or a top level that is an array, is refused as Damaged.
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        return refused(Problem::Damaged, Texts::tr("its contents cannot be read"));

    Reader r;
    SavedGame g;
    const QJsonObject root = doc.object();
    // A missing group reads as an empty object, so the reads after it pass harmlessly and only the
    // first fault is kept.
    readGame(r, r.object(root, QStringLiteral("game"), QString()), g.state);
    readMap(r, r.object(root, QStringLiteral("map"), QString()), g.map);
    const QJsonObject music = r.object(root, QStringLiteral("music"), QString());
    g.music.track = int(r.integer(music, QStringLiteral("track"), QStringLiteral("music"), 0, kTracks));
    g.music.soundOn = r.flag(music, QStringLiteral("sound"), QStringLiteral("music"));
    // Checked once, after every read, as Reader's design expects.
    if (!r.ok()) return refused(r.problem, r.detail);

    LoadResult ok;
    ok.game = std::move(g);
    return ok;
}

LoadResult decode(const QByteArray& bytes) {
    // Too short to tell: a file cut off inside its name counts as ours cut short.
    if (!bytes.startsWith(kMagic)) {
        // "Starv" alone counts as truncated; an empty file is not a saved game.
        if (!bytes.isEmpty() && kMagic.startsWith(bytes)) return refused(Problem::Truncated);
        return refused(Problem::NotSavedGame);
    }
    const qsizetype eol = bytes.indexOf('\n');
    // Without a newline, a file shorter than kMaxFirstLine may just have been cut off; a longer
    // one is damaged.
    if (eol < 0 && bytes.size() < kMaxFirstLine) return refused(Problem::Truncated);
    if (eol < 0 || eol > kMaxFirstLine) return refused(Problem::Damaged, Texts::tr("its first line is damaged"));

    // "Starvault saved game; format N; L bytes; sha256 H", exactly so.
    const QByteArray line = bytes.left(eol);
    // The parse resumes right after the leading name, which startsWith has already matched.
    qsizetype at = kMagic.size();
    auto literal = [&](const char* text) {
        const QByteArray t(text);
        // at moves on only when the text matches, so a failed literal leaves the position
        // unchanged.
        if (line.mid(at, t.size()) != t) return false;
        at += t.size();
        return true;
    };
    auto number = [&](qint64& out) {
        const qsizetype from = at;
        while (at < line.size() && line[at] >= '0' && line[at] <= '9' && at - from < 9) ++at;
        // No digits at all, or a leading zero as in "07", makes the line damaged; a lone "0" is
        // allowed.
        if (at == from || (line[from] == '0' && at - from > 1)) return false;
        out = line.mid(from, at - from).toLongLong();
        return true;
    };
    const auto damagedLine = [] { return refused(Problem::Damaged, Texts::tr("its first line is damaged")); };
    qint64 format = 0, length = 0;
    if (!literal("; format ") || !number(format)) return damagedLine();
    // A newer game may write the rest of its first line differently; the
    // version is all that can be read from it.
    if (format > kFormat) return refused(Problem::NewerFormat, QString::number(format));
    // Once the newer case is ruled out, a lower format number is refused as damaged too.
    if (format != kFormat || !literal("; ") || !number(length) || !literal(" bytes; sha256 ")) return damagedLine();
    // The hash runs to the end of the line and must be exactly 64 lowercase hex digits; uppercase
    // is refused.
    const QByteArray hash = line.mid(at);
    if (hash.size() != 64 || !std::all_of(hash.begin(), hash.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        }))
        return damagedLine();

    const QByteArray body = bytes.mid(eol + 1);
    // For a declared 5000 bytes, 4990 present is Truncated and 5010 is Damaged.
    if (body.size() < length) return refused(Problem::Truncated);
    if (body.size() > length) return refused(Problem::Damaged, Texts::tr("something was added after its end"));
    // The checksum is compared only once the length matches.
    if (sha256(body) != hash) return refused(Problem::ChecksumMismatch);
    return decodeBody(body);
}

LoadResult readFile(const QString& path) {
    // By the bytes the name stands for: a name that is not UTF-8 opens too.
    const QByteArray name = fileNameBytes(path);
    struct stat st {};
    // If stat fails, open below reports the system's reason.
    if (::stat(name.constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return refused(Problem::Folder);
        // A pipe, a device or a socket is never a saved game, and opening one
        // can wait for ever: refused before it is opened.
        if (!S_ISREG(st.st_mode)) return refused(Problem::NotAFile);
        // A large file is refused without being read at all.
        if (st.st_size > kMaxFileBytes) return refused(Problem::TooLarge);
    }
    // The name may stand for something else by now: opened without waiting,
    // and looked at again once open.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return refused(Problem::Unreadable, systemReason(errno, Access::Read));
    // fstat on the open descriptor sees what was actually opened, even if the name changed since
    // stat.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return refused(Problem::NotAFile);
    }
    QFile f;
    // With AutoCloseHandle, QFile closes fd itself once it is open; it is closed here only when
    // opening failed.
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return refused(Problem::Unreadable, f.errorString());
    }
    // The size may have changed since it was looked at: read one byte more
    // than allowed to notice.
    const QByteArray bytes = f.read(kMaxFileBytes + 1);
    if (f.error() != QFileDevice::NoError) return refused(Problem::Unreadable, f.errorString());
    // More than kMaxFileBytes bytes means the file grew past the limit after it was looked at.
    if (bytes.size() > kMaxFileBytes) return refused(Problem::TooLarge);
    return decode(bytes);
}

QString loadMessage(const QString& path, const LoadResult& r) {
    const QString file = QDir::toNativeSeparators(path);
    switch (r.problem) {
    // No problem gives an empty message.
    case Problem::None: return QString();
    case Problem::Folder: return Texts::tr("%1 is a folder, not a saved game.").arg(file);
    case Problem::NotAFile: return Texts::tr("%1 is a special file, not a saved game.").arg(file);
    case Problem::Unreadable: return Texts::tr("%1 could not be read: %2.").arg(file, r.detail);
    case Problem::TooLarge: return Texts::tr("%1 is larger than 1 MB, too large to be a saved game.").arg(file);
    case Problem::NotSavedGame: return Texts::tr("%1 is not a Starvault saved game.").arg(file);
    case Problem::NewerFormat:
        return Texts::tr("%1 was saved by a newer version of Starvault (format %2) and cannot be loaded by this one.")
            .arg(file, r.detail);
    case Problem::Truncated: return Texts::tr("%1 is incomplete: the saved game ends early.").arg(file);
    case Problem::ChecksumMismatch:
        return Texts::tr("%1 is damaged: its contents do not match its checksum.").arg(file);
    case Problem::Damaged: return Texts::tr("%1 is damaged: %2.").arg(file, r.detail);
    case Problem::MissingField: return Texts::tr("%1 is damaged: %2 is missing.").arg(file, r.detail);
    case Problem::OutOfRange: return Texts::tr("%1 is damaged: %2.").arg(file, r.detail);
    case Problem::NameTooLong:
        return Texts::tr("%1 is damaged: %2 is longer than 1,000 characters.").arg(file, r.detail);
    }
    // Reached only for a value that is not among the enumerators.
    return QString();
}

namespace {
std::optional<QString> writeBytes(const QString& path, const QByteArray& bytes) {
    // A file past the size limit set on this process (ulimit -f) fails like
    // a full disk, instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    QFileInfo target(path);
    // A folder at the path is refused before anything is created.
    if (target.isDir()) return systemReason(EISDIR, Access::Write);
    // A symbolic link keeps pointing at the file it names: that file is replaced.
    for (int depth = 0; depth < 40 && target.isSymLink(); ++depth) target.setFile(target.symLinkTarget());
    if (target.isSymLink()) return systemReason(ELOOP, Access::Write);
    const QString final = target.absoluteFilePath();
    struct stat old {};
    const QByteArray finalName = QFile::encodeName(final);
    const bool replacing = ::stat(finalName.constData(), &old) == 0;
    // rename needs permission on the folder alone, so a file the player cannot write would
    // otherwise be replaced anyway.
    if (replacing && ::access(finalName.constData(), W_OK) != 0) return systemReason(errno, Access::Write);

    // The temporary stands beside the file, so that one rename replaces it.
    QByteArray tempName;
    int fd = -1;
    // Up to 16 fresh names; a name that exists already is tried again, and any other error ends
    // the save at once.
    for (int tries = 0; fd < 0 && tries < 16; ++tries) {
        tempName = QFile::encodeName(final + QLatin1Char('.') + randomTag() + kPartSuffix);
        fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return systemReason(errno, Access::Write);
    }
    // All 16 names were taken.
    if (fd < 0) return systemReason(EEXIST, Access::Write);
    // Held while it is written: removeStaleTemporaries leaves it alone.
    ::flock(fd, LOCK_EX);
    int error = 0;
    // Short writes continue from where they stopped, and EINTR is retried.
    for (qsizetype done = 0; done < bytes.size() && !error;) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0) done += n;
        else if (n < 0 && errno != EINTR) error = errno;
    }
    // The temporary was made 0666 less the umask; the file it replaces keeps its own permission
    // bits.
    if (!error && replacing && ::fchmod(fd, old.st_mode & 07777) != 0) error = errno;
    // Synced before the rename, so the name never points to contents not yet on disk.
    if (!error && ::fsync(fd) != 0) error = errno;
    // rename replaces the target in one step: readers see either the old file or the new one.
    if (!error && ::rename(tempName.constData(), finalName.constData()) != 0) error = errno;
    // On any failure the temporary is removed and the target stays as it was.
    if (error) {
        ::unlink(tempName.constData());
        ::close(fd);
        return systemReason(error, Access::Write);
    }
    ::close(fd);
    // The rename itself on the disk; a folder that cannot be synced changes nothing.
    const int dir = ::open(QFile::encodeName(target.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return std::nullopt;
}
}  // namespace

// The game is encoded in full before anything is written.
std::optional<QString> writeFile(const QString& path, const SavedGame& g) { return writeBytes(path, encode(g)); }

void removeStaleTemporaries(const QString& folder) {
    // Matches names such as "x.sav.Ab3dE9.svpart": any name, a dot, a six-letter tag and the
    // suffix.
    static const QRegularExpression ours(QStringLiteral("^.+\\.[A-Za-z0-9]{%1}%2$")
                                             .arg(kTagLength)
                                             .arg(QRegularExpression::escape(kPartSuffix)));
    const QDir dir(folder);
    // Hidden names are included, since a target whose name starts with a dot gives a temporary
    // that does too.
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        if (!ours.match(name).hasMatch()) continue;
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        // O_NOFOLLOW leaves a symbolic link of that name alone, and O_NONBLOCK keeps opening from
        // waiting.
        const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {}, now {};
        // Not one being written (locked), nor one just made and not yet
        // locked (empty and new).
        const bool stale = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
                           (st.st_size > 0 || std::time(nullptr) - st.st_mtime > 60);
        // Only the file looked at: the name may have been taken since.
        if (stale && ::lstat(path.constData(), &now) == 0 && now.st_ino == st.st_ino && now.st_dev == st.st_dev)
            ::unlink(path.constData());
        ::close(fd);
    }
}

QString saveFailureMessage(const QString& path, const QString& reason) {
    // reason comes from writeFile's result, such as "the disk is full".
    return Texts::tr("The game could not be saved to %1: %2.").arg(QDir::toNativeSeparators(path), reason);
}

QString withSavExtension(const QString& path) { return withExtension(path, QStringLiteral("sav")); }

}  // namespace sv::save
