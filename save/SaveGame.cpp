#include "save/SaveGame.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

namespace sv::save {

namespace {

const QByteArray kMagic = "Starvault saved game";
// The first line is short; a longer one is not ours.
constexpr int kMaxFirstLine = 200;

// The planet figures besides owner, name, knownBy and the structures.
struct PlanetFigure {
    const char* key;
    int16 Planet::*field;
};
constexpr PlanetFigure kPlanetFigures[] = {
    {"land", &Planet::land},
    {"population", &Planet::population},
    {"foodProduced", &Planet::foodProduced},
    {"foodSurplus", &Planet::foodSurplus},
    {"farmWorkers", &Planet::farmWorkers},
    {"mineWorkers", &Planet::mineWorkers},
    {"factoryWorkers", &Planet::factoryWorkers},
    {"labWorkers", &Planet::labWorkers},
    {"productionPoints", &Planet::productionPoints},
    {"constructionAlloc", &Planet::constructionAlloc},
    {"marketAlloc", &Planet::marketAlloc},
    {"trainingAlloc", &Planet::trainingAlloc},
    {"shipyardAlloc", &Planet::shipyardAlloc},
    {"income", &Planet::income},
};

// Stocks by Structure; each order is the stock's name followed by "Order".
constexpr const char* kStructureKeys[kStructures] = {
    "residences", "farms", "mines", "factories", "labs", "markets", "barracks", "skyDocks",
    "militaryBases", "fleetStations", "intelCentres", "missileSilos"};

QString q(const std::string& s) { return QString::fromStdString(s); }
QString orderKey(int s) { return QLatin1String(kStructureKeys[s]) + QStringLiteral("Order"); }

QJsonArray place(const MapPos& p) { return QJsonArray{p.left, p.top}; }

template <std::size_t N>
QJsonArray places(const std::array<MapPos, N>& ps) {
    QJsonArray a;
    for (const MapPos& p : ps) a.append(place(p));
    return a;
}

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
        for (bool k : p.knownBy) known.append(k);
        po[QStringLiteral("knownBy")] = known;
        for (const PlanetFigure& f : kPlanetFigures) po[QLatin1String(f.key)] = p.*f.field;
        for (int s = 0; s < kStructures; ++s) {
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
    for (const MapPos& s : at.stars) stars.append(place(s));
    o[QStringLiteral("stars")] = stars;
    o[QStringLiteral("suns")] = places(at.suns);
    o[QStringLiteral("asteroidFields")] = places(at.asteroids);
    o[QStringLiteral("stations")] = places(at.stations);
    QJsonArray planets, flags, slotArray;
    for (int i = 0; i < kPlanets; ++i) {
        planets.append(QJsonObject{{QStringLiteral("place"), place(at.planets[i])},
                                   {QStringLiteral("picture"), static_cast<int>(m.planetPicture[i])}});
        flags.append(QJsonObject{{QStringLiteral("place"), place(at.flags[i])},
                                 {QStringLiteral("picture"), static_cast<int>(m.flagPicture[i])},
                                 {QStringLiteral("visible"), m.flagVisible[i]}});
    }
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
    Problem problem = Problem::None;
    QString detail;

    bool ok() const { return problem == Problem::None; }

    void fail(Problem p, const QString& d) {
        if (ok()) {
            problem = p;
            detail = d;
        }
    }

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
        if (ok() && !v.isObject()) fail(Problem::Damaged, join(path, key) + QStringLiteral(" is not a group of fields"));
        return v.toObject();
    }

    // An array of exactly n entries, or of at most n when exact is false.
    QJsonArray array(const QJsonObject& o, const QString& key, const QString& path, int n, bool exact = true) {
        QJsonValue v = value(o, key, path);
        if (!ok()) return {};
        if (!v.isArray()) {
            fail(Problem::Damaged, join(path, key) + QStringLiteral(" is not a list"));
            return {};
        }
        QJsonArray a = v.toArray();
        if (exact ? a.size() != n : a.size() > n) {
            fail(Problem::Damaged, QStringLiteral("%1 holds %2 entries instead of %3%4")
                                       .arg(join(path, key)).arg(a.size()).arg(exact ? QString() : QStringLiteral("at most ")).arg(n));
            return {};
        }
        return a;
    }

    QJsonObject entry(const QJsonArray& a, int i, const QString& path) {
        if (!ok()) return {};
        QJsonValue v = a.at(i);
        if (!v.isObject()) fail(Problem::Damaged, at(path, i) + QStringLiteral(" is not a group of fields"));
        return v.toObject();
    }

    // A whole number in lo..hi; anything else is out of range.
    long long integer(const QJsonValue& v, const QString& what, long long lo, long long hi) {
        if (!ok()) return lo < 0 && hi > 0 ? 0 : lo;
        if (!v.isDouble()) {
            fail(Problem::Damaged, what + QStringLiteral(" is not a number"));
            return lo;
        }
        const double d = v.toDouble();
        if (!(std::isfinite(d) && std::floor(d) == d && d >= double(lo) && d <= double(hi))) {
            fail(Problem::OutOfRange, QStringLiteral("%1 is %2, outside %3..%4")
                                          .arg(what, QString::number(d, 'g', 17)).arg(lo).arg(hi));
            return lo;
        }
        return static_cast<long long>(d);
    }

    long long integer(const QJsonObject& o, const QString& key, const QString& path, long long lo, long long hi) {
        QJsonValue v = value(o, key, path);
        return integer(v, join(path, key), lo, hi);
    }

    int16 figure(const QJsonObject& o, const QString& key, const QString& path) {
        return static_cast<int16>(integer(o, key, path, kInt16Min, kInt16Max));
    }

    bool flag(const QJsonValue& v, const QString& what) {
        if (ok() && !v.isBool()) fail(Problem::Damaged, what + QStringLiteral(" is neither true nor false"));
        return v.toBool();
    }

    bool flag(const QJsonObject& o, const QString& key, const QString& path) {
        QJsonValue v = value(o, key, path);
        return flag(v, join(path, key));
    }

    std::string name(const QJsonValue& v, const QString& what) {
        if (!ok()) return {};
        if (!v.isString()) {
            fail(Problem::Damaged, what + QStringLiteral(" is not a text"));
            return {};
        }
        const QString s = v.toString();
        // Characters, not UTF-16 units: a name of emblems counts each once.
        if (s.size() > kMaxNameLength && s.toUcs4().size() > kMaxNameLength) {
            fail(Problem::NameTooLong, what);
            return {};
        }
        return s.toStdString();
    }

    std::string name(const QJsonObject& o, const QString& key, const QString& path) {
        QJsonValue v = value(o, key, path);
        return name(v, join(path, key));
    }

    MapPos place(const QJsonValue& v, const QString& what) {
        if (!ok()) return {};
        if (!v.isArray() || v.toArray().size() != 2) {
            fail(Problem::Damaged, what + QStringLiteral(" is not a place (left, top)"));
            return {};
        }
        const QJsonArray a = v.toArray();
        MapPos p;
        double* coords[2] = {&p.left, &p.top};
        for (int k = 0; k < 2; ++k) {
            if (!a.at(k).isDouble()) {
                fail(Problem::Damaged, what + QStringLiteral(" is not a place (left, top)"));
                return {};
            }
            const double d = a.at(k).toDouble();
            if (!(std::isfinite(d) && std::fabs(d) <= kMaxPlace)) {
                fail(Problem::OutOfRange, QStringLiteral("%1 lies %2 twips off the map").arg(what, QString::number(d, 'g', 17)));
                return {};
            }
            *coords[k] = d;
        }
        return p;
    }

    template <std::size_t N>
    void places(const QJsonObject& o, const QString& key, const QString& path, std::array<MapPos, N>& out) {
        QJsonArray a = array(o, key, path, int(N));
        for (int i = 0; ok() && i < int(N); ++i) out[i] = place(a.at(i), at(join(path, key), i));
    }

    static QString join(const QString& path, const QString& key) {
        return path.isEmpty() ? key : path + QLatin1Char('.') + key;
    }
    static QString at(const QString& path, int i) { return QStringLiteral("%1[%2]").arg(path).arg(i); }
};

void readGame(Reader& r, const QJsonObject& o, GameState& g) {
    const QString path = QStringLiteral("game");
    // Counts first: the player numbers are checked against them.
    g.numPlayers = static_cast<int16>(r.integer(o, QStringLiteral("numPlayers"), path, 1, kMaxPlayers));
    g.currentPlayer = static_cast<int16>(r.integer(o, QStringLiteral("currentPlayer"), path, 1, r.ok() ? g.numPlayers : 1));
    g.gameYear = r.figure(o, QStringLiteral("gameYear"), path);
    g.selectedPlanet = static_cast<int16>(r.integer(o, QStringLiteral("selectedPlanet"), path, -1, kPlanets - 1));
    g.mapGenerated = r.flag(o, QStringLiteral("mapGenerated"), path);
    if (r.ok() && !g.mapGenerated) r.fail(Problem::Damaged, QStringLiteral("its map was never laid out"));

    const QString pp = QStringLiteral("game.players");
    QJsonArray players = r.array(o, QStringLiteral("players"), path, kPlayerSlots);
    for (int s = 0; r.ok() && s < kPlayerSlots; ++s) {
        QJsonObject po = r.entry(players, s, pp);
        const QString at = Reader::at(pp, s);
        Player& p = g.PlayerTable[s];
        p.leader = r.name(po, QStringLiteral("leader"), at);
        p.nation = r.name(po, QStringLiteral("nation"), at);
        p.colourName = r.name(po, QStringLiteral("colourName"), at);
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
        p.owner = static_cast<int16>(r.integer(po, QStringLiteral("owner"), at, 0, kMaxPlayers));
        p.name = r.name(po, QStringLiteral("name"), at);
        QJsonArray known = r.array(po, QStringLiteral("knownBy"), at, kMaxPlayers + 1);
        for (int k = 0; r.ok() && k <= kMaxPlayers; ++k)
            p.knownBy[k] = r.flag(known.at(k), Reader::at(at + QStringLiteral(".knownBy"), k));
        for (const PlanetFigure& f : kPlanetFigures) p.*f.field = r.figure(po, QLatin1String(f.key), at);
        for (int s = 0; s < kStructures; ++s) {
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
        a.owner = static_cast<int16>(r.integer(ao, QStringLiteral("owner"), at, 0, kMaxPlayers));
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
    QJsonArray stars = r.array(o, QStringLiteral("stars"), path, kMaxStars, false);
    for (int i = 0; r.ok() && i < stars.size(); ++i)
        at.stars.push_back(r.place(stars.at(i), Reader::at(QStringLiteral("map.stars"), i)));
    r.places(o, QStringLiteral("suns"), path, at.suns);
    r.places(o, QStringLiteral("asteroidFields"), path, at.asteroids);
    r.places(o, QStringLiteral("stations"), path, at.stations);

    QJsonArray planets = r.array(o, QStringLiteral("planets"), path, kPlanets);
    QJsonArray flags = r.array(o, QStringLiteral("flags"), path, kPlanets);
    for (int i = 0; r.ok() && i < kPlanets; ++i) {
        const QString pat = Reader::at(QStringLiteral("map.planets"), i);
        QJsonObject po = r.entry(planets, i, QStringLiteral("map.planets"));
        at.planets[i] = r.place(r.value(po, QStringLiteral("place"), pat), pat + QStringLiteral(".place"));
        m.planetPicture[i] = static_cast<PlanetClass>(r.integer(po, QStringLiteral("picture"), pat, 0, kPlanetClasses - 1));

        const QString fat = Reader::at(QStringLiteral("map.flags"), i);
        QJsonObject fo = r.entry(flags, i, QStringLiteral("map.flags"));
        at.flags[i] = r.place(r.value(fo, QStringLiteral("place"), fat), fat + QStringLiteral(".place"));
        m.flagPicture[i] = static_cast<FlagColour>(r.integer(fo, QStringLiteral("picture"), fat, 0, kFlagColours - 1));
        m.flagVisible[i] = r.flag(fo, QStringLiteral("visible"), fat);
    }
    QJsonArray slotArray = r.array(o, QStringLiteral("slotFlags"), path, kPlayerSlots);
    for (int s = 0; r.ok() && s < kPlayerSlots; ++s)
        m.slotFlag[s] = static_cast<FlagColour>(
            r.integer(slotArray.at(s), Reader::at(QStringLiteral("map.slotFlags"), s), 0, kFlagColours - 1));
}

LoadResult refused(Problem p, const QString& detail = QString()) {
    LoadResult r;
    r.problem = p;
    r.detail = detail;
    return r;
}

QByteArray sha256(const QByteArray& b) { return QCryptographicHash::hash(b, QCryptographicHash::Sha256).toHex(); }

}  // namespace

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
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        return refused(Problem::Damaged, QStringLiteral("its contents cannot be read"));

    Reader r;
    SavedGame g;
    const QJsonObject root = doc.object();
    readGame(r, r.object(root, QStringLiteral("game"), QString()), g.state);
    readMap(r, r.object(root, QStringLiteral("map"), QString()), g.map);
    const QJsonObject music = r.object(root, QStringLiteral("music"), QString());
    g.music.track = int(r.integer(music, QStringLiteral("track"), QStringLiteral("music"), 0, kTracks));
    g.music.soundOn = r.flag(music, QStringLiteral("sound"), QStringLiteral("music"));
    if (!r.ok()) return refused(r.problem, r.detail);

    LoadResult ok;
    ok.game = std::move(g);
    return ok;
}

LoadResult decode(const QByteArray& bytes) {
    // Too short to tell: a file cut off inside its name counts as ours cut short.
    if (!bytes.startsWith(kMagic)) {
        if (!bytes.isEmpty() && kMagic.startsWith(bytes)) return refused(Problem::Truncated);
        return refused(Problem::NotSavedGame);
    }
    const qsizetype eol = bytes.indexOf('\n');
    if (eol < 0 && bytes.size() < kMaxFirstLine) return refused(Problem::Truncated);
    if (eol < 0 || eol > kMaxFirstLine) return refused(Problem::Damaged, QStringLiteral("its first line is damaged"));

    // "Starvault saved game; format N; L bytes; sha256 H", exactly so.
    const QByteArray line = bytes.left(eol);
    qsizetype at = kMagic.size();
    auto literal = [&](const char* text) {
        const QByteArray t(text);
        if (line.mid(at, t.size()) != t) return false;
        at += t.size();
        return true;
    };
    auto number = [&](qint64& out) {
        const qsizetype from = at;
        while (at < line.size() && line[at] >= '0' && line[at] <= '9' && at - from < 9) ++at;
        if (at == from || (line[from] == '0' && at - from > 1)) return false;
        out = line.mid(from, at - from).toLongLong();
        return true;
    };
    const auto damagedLine = [] { return refused(Problem::Damaged, QStringLiteral("its first line is damaged")); };
    qint64 format = 0, length = 0;
    if (!literal("; format ") || !number(format)) return damagedLine();
    // A newer game may write the rest of its first line differently; the
    // version is all that can be read from it.
    if (format > kFormat) return refused(Problem::NewerFormat, QString::number(format));
    if (format != kFormat || !literal("; ") || !number(length) || !literal(" bytes; sha256 ")) return damagedLine();
    const QByteArray hash = line.mid(at);
    if (hash.size() != 64 || !std::all_of(hash.begin(), hash.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        }))
        return damagedLine();

    const QByteArray body = bytes.mid(eol + 1);
    if (body.size() < length) return refused(Problem::Truncated);
    if (body.size() > length) return refused(Problem::Damaged, QStringLiteral("something was added after its end"));
    if (sha256(body) != hash) return refused(Problem::ChecksumMismatch);
    return decodeBody(body);
}

LoadResult readFile(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir()) return refused(Problem::Folder);
    if (info.exists() && info.size() > kMaxFileBytes) return refused(Problem::TooLarge);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return refused(Problem::Unreadable, f.errorString());
    // The size may have changed since it was looked at: read one byte more
    // than allowed to notice.
    const QByteArray bytes = f.read(kMaxFileBytes + 1);
    if (f.error() != QFileDevice::NoError) return refused(Problem::Unreadable, f.errorString());
    if (bytes.size() > kMaxFileBytes) return refused(Problem::TooLarge);
    return decode(bytes);
}

QString loadMessage(const QString& path, const LoadResult& r) {
    const QString file = QDir::toNativeSeparators(path);
    switch (r.problem) {
    case Problem::None: return QString();
    case Problem::Folder: return QStringLiteral("%1 is a folder, not a saved game.").arg(file);
    case Problem::Unreadable: return QStringLiteral("%1 could not be read: %2.").arg(file, r.detail);
    case Problem::TooLarge: return QStringLiteral("%1 is larger than 1 MB, too large to be a saved game.").arg(file);
    case Problem::NotSavedGame: return QStringLiteral("%1 is not a Starvault saved game.").arg(file);
    case Problem::NewerFormat:
        return QStringLiteral("%1 was saved by a newer version of Starvault (format %2) and cannot be loaded by this one.")
            .arg(file, r.detail);
    case Problem::Truncated: return QStringLiteral("%1 is incomplete: the saved game ends early.").arg(file);
    case Problem::ChecksumMismatch:
        return QStringLiteral("%1 is damaged: its contents do not match its checksum.").arg(file);
    case Problem::Damaged: return QStringLiteral("%1 is damaged: %2.").arg(file, r.detail);
    case Problem::MissingField: return QStringLiteral("%1 is damaged: %2 is missing.").arg(file, r.detail);
    case Problem::OutOfRange: return QStringLiteral("%1 is damaged: %2.").arg(file, r.detail);
    case Problem::NameTooLong:
        return QStringLiteral("%1 is damaged: %2 is longer than 1,000 characters.").arg(file, r.detail);
    }
    return QString();
}

std::optional<QString> writeFile(const QString& path, const SavedGame& g) {
    const QByteArray bytes = encode(g);
    QSaveFile f(path);
    // Never write into the old file directly: it stays whole until the new one is.
    f.setDirectWriteFallback(false);
    if (!f.open(QIODevice::WriteOnly)) return f.errorString();
    if (f.write(bytes) != bytes.size()) {
        const QString reason = f.errorString();
        f.cancelWriting();
        return reason;
    }
    if (!f.commit()) return f.errorString();
    return std::nullopt;
}

QString saveFailureMessage(const QString& path, const QString& reason) {
    return QStringLiteral("The game could not be saved to %1: %2").arg(QDir::toNativeSeparators(path), reason);
}

QString withSavExtension(const QString& path) {
    return QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".sav") : path;
}

}  // namespace sv::save
