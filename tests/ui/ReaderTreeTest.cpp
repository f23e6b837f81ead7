// Every screen as a screen reader finds it: the accessibility interface of
// each window, walked from its top. Whatever a reader announces has a name a
// player would say (never an object name such as "sldWorkers(2)"), a caption
// is not read a second time beside the control it names, and the map's bodies
// say no more than the current player knows.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include "ColonyTestSupport.h"
#include "colony/ConstructionScreen.h"
#include "colony/ForcesScreens.h"
#include "colony/ResearchScreen.h"
#include "intro/AboutScreen.h"
#include "intro/IntroWindow.h"
#include "map/MapWindow.h"
#include "platform/reader/ReaderNames.h"
#include "platform/windows/Dialogs.h"
#include "start/StartMenu.h"
#include "support/ModalResponder.h"
#include "support/QuietStartMenu.h"
#include "support/RecordingMediaControl.h"
#include "support/MapProbe.h"
#include "support/StartedGame.h"

using namespace sv;
using namespace colonytest;

namespace {

// What a reader announces of one node of the tree.
struct Announced {
    QAccessible::Role role;
    QString name;  // a list's caption, found through its label relation (its own name is its choice)
    QString all;   // name, description and value together: everything it may say
    QString path;  // object names from the window down, for failure messages
    bool labels = false;  // a caption that names a control: a reader says it with the control
    int children = 0;
};

// Roles that hold others and are not announced for themselves.
bool holdsOthers(QAccessible::Role r) {
    switch (r) {
        case QAccessible::Client:
        case QAccessible::Grouping:
        case QAccessible::Pane:
        case QAccessible::Application:
        case QAccessible::Border:
        case QAccessible::Separator:
        case QAccessible::ScrollBar:
        case QAccessible::MenuBar:
        case QAccessible::PopupMenu:
        case QAccessible::List:
            return true;
        default:
            return false;
    }
}

void walk(QAccessibleInterface* node, const QString& path, std::vector<Announced>& out, int depth = 0) {
    if (!node || !node->isValid() || depth > 30) return;
    QObject* o = node->object();
    const QString here = path + QLatin1Char('/') +
                         (o && !o->objectName().isEmpty() ? o->objectName() : QString::number(int(node->role())));
    if (!node->state().invisible) {
        QString name = node->text(QAccessible::Name);
        bool labels = false;
        for (const auto& [other, relation] : node->relations(QAccessible::Label | QAccessible::Labelled)) {
            if (!other || other == node) continue;
            if (node->role() == QAccessible::StaticText && other->role() != QAccessible::StaticText) labels = true;
            if (node->role() == QAccessible::ComboBox && other->role() == QAccessible::StaticText)
                name = other->text(QAccessible::Name);
        }
        out.push_back({node->role(), name,
                       name + QLatin1Char('\n') + node->text(QAccessible::Description) + QLatin1Char('\n') +
                           node->text(QAccessible::Value),
                       here, labels, node->childCount()});
    }
    for (int i = 0; i < node->childCount(); ++i) walk(node->child(i), here, out, depth + 1);
}

// Everything a reader announces in a window.
std::vector<Announced> announced(QWidget* window) {
    std::vector<Announced> out;
    walk(QAccessible::queryAccessibleInterface(window), QString(), out);
    return out;
}

// What a reader would say wrongly in a window: a control without a name, an
// object name where a player's word should be, a caption read again beside
// the control it names. One line per fault.
QStringList readerFaults(QWidget* window) {
    static const QRegularExpression objectLike(
        QStringLiteral("^(sld|txt|cbo|lbl|cmd|fra|pic|img|frm|mnu|shp|tmr|dlg|chk|opt|lst|num)[A-Z]"));
    QSet<QString> objectNames{window->objectName()};
    for (const QObject* o : window->findChildren<QObject*>())
        if (!o->objectName().isEmpty()) objectNames.insert(o->objectName());
    const std::vector<Announced> nodes = announced(window);
    // Controls a player sets: two of them with one name cannot be told apart.
    auto isSetting = [](QAccessible::Role r) {
        return r == QAccessible::Slider || r == QAccessible::EditableText || r == QAccessible::SpinBox ||
               r == QAccessible::ComboBox || r == QAccessible::CheckBox || r == QAccessible::RadioButton;
    };
    QMap<QString, int> controlNames;
    // (A notice names nothing: it says again what the screen shows.)
    for (const Announced& n : nodes)
        if (n.role != QAccessible::StaticText && n.role != QAccessible::ComboBox && n.role != QAccessible::Dialog &&
            n.role != QAccessible::Window && n.role != QAccessible::Notification && !holdsOthers(n.role))
            controlNames[n.name] += isSetting(n.role) ? 1 : 0;

    QStringList faults;
    for (const Announced& n : nodes) {
        // A plain area (a picture box, a backdrop) has no words of its own: a
        // name on it was meant for something else.
        if (n.role == QAccessible::Client && !n.name.isEmpty())
            faults << QStringLiteral("an area named \"%1\": %2").arg(n.name, n.path);
        // A frame is a window of its own to a reader.
        if (n.role == QAccessible::Border) faults << QStringLiteral("a frame inside the window: %1").arg(n.path);
        // An area that holds nothing is a picture or a backdrop a reader finds
        // and cannot tell of.
        if (n.role == QAccessible::Client && n.children == 0)
            faults << QStringLiteral("an empty area: %1").arg(n.path);
        if (holdsOthers(n.role)) continue;
        const QString role = QString::number(int(n.role));
        if (n.name.trimmed().isEmpty())
            faults << QStringLiteral("no name (role %1): %2").arg(role, n.path);
        else if (objectNames.contains(n.name) || objectLike.match(n.name).hasMatch())
            faults << QStringLiteral("object name \"%1\" (role %2): %3").arg(n.name, role, n.path);
        else if (n.role == QAccessible::StaticText && !n.labels && controlNames.contains(n.name))
            faults << QStringLiteral("caption read again on its own \"%1\": %2").arg(n.name, n.path);
        else if (isSetting(n.role) && controlNames.value(n.name) > 1)
            faults << QStringLiteral("\"%1\" names %2 controls: %3").arg(n.name).arg(controlNames.value(n.name)).arg(n.path);
    }
    return faults;
}

bool readsText(QWidget* window, const QString& text) {
    for (const Announced& n : announced(window))
        if (n.role == QAccessible::StaticText && n.name == text) return true;
    return false;
}

void expectNamed(QWidget* window, const char* what) {
    const QStringList faults = readerFaults(window);
    EXPECT_TRUE(faults.isEmpty()) << what << ":\n  " << faults.join(QStringLiteral("\n  ")).toStdString();
    EXPECT_FALSE(announced(window).empty()) << what;
}

// The names of the bodies the current player has not explored: a reader on
// the map must never say them.
QStringList unknownNames(const GameState& g) {
    QStringList names;
    for (const Planet& p : g.PlanetTable)
        if (!p.knownBy[g.currentPlayer] && !p.name.empty()) names << QString::fromStdString(p.name);
    for (const AsteroidField& a : g.AsteroidTable)
        if (!a.known && !a.name.empty()) names << QString::fromStdString(a.name);
    return names;
}

// The map as the current player's reader finds it: every control named, no
// unexplored body's name anywhere, each explored planet by its name and
// owner, each unexplored one as such.
void expectMapTellsOnlyWhatIsKnown(MapWindow& map, const GameState& g, const char* what) {
    SCOPED_TRACE(what);
    expectNamed(&map, what);
    const std::vector<Announced> nodes = announced(&map);
    for (const QString& secret : unknownNames(g))
        for (const Announced& n : nodes)
            EXPECT_FALSE(n.all.contains(secret)) << "\"" << secret.toStdString() << "\" in " << n.path.toStdString();
    for (int i = 0; i < kPlanets; ++i) {
        const Planet& p = g.PlanetTable[i];
        QAccessibleInterface* body = QAccessible::queryAccessibleInterface(mapBodies(&map)[i]);
        ASSERT_NE(body, nullptr);
        const QString name = body->text(QAccessible::Name);
        EXPECT_EQ(body->role(), QAccessible::Button) << i;
        EXPECT_TRUE(body->actionInterface() && body->actionInterface()->actionNames().contains(
                                                   QAccessibleActionInterface::pressAction()))
            << i;
        if (!p.knownBy[g.currentPlayer]) {
            EXPECT_EQ(name, "Unexplored planet") << i;
            continue;
        }
        const QString owner = p.owner == g.currentPlayer ? QStringLiteral("your planet")
                              : p.owner == 0             ? QStringLiteral("no owner")
                                                         : QString::fromStdString(g.PlayerTable[p.owner].leader);
        EXPECT_EQ(name, QString::fromStdString(p.name) + QStringLiteral(", ") + owner) << i;
    }
}

// Runs look() on the modal box that call() opens, then closes the box.
void onModal(const std::function<void()>& call, const std::function<void(QDialog*)>& look) {
    ModalResponder responder;
    responder.then([&](QDialog* box) {
        look(box);
        box->reject();
    });
    call();
    EXPECT_TRUE(responder.done());
}

}  // namespace

TEST(ReaderTree, IntroReadsItsCardsAsText) {
    RecordingMediaControl recorder;
    ScopedMediaControl scoped(recorder);
    Random random(1);
    IntroWindow intro(QSize(800, 600), nullptr, QString(), random, 40);
    intro.showStartMenu = [] {};
    QSet<QString> read, faults;
    QStringList said;  // the cards a reader was told, in order
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!intro.isVisible()) return;
        for (const Announced& n : announced(&intro))
            if (n.role == QAccessible::StaticText) read.insert(n.name);
        for (const QString& f : readerFaults(&intro)) faults.insert(f);
        for (ReaderNotice* n : intro.findChildren<ReaderNotice*>())
            if (n->isVisible() && (said.isEmpty() || said.last() != n->accessibleName())) said << n->accessibleName();
    });
    poll.start();
    intro.run();
    EXPECT_TRUE(faults.isEmpty()) << faults.values().join(QStringLiteral("\n")).toStdString();
    // The title and the story after it, card by card.
    // Each card is said as it comes (a label that changes is read again only
    // when it has the keyboard).
    qsizetype at = -1;
    for (const char* card : {"STARVAULT", "After The Destruction Of Earth", "The Year Is 2100",
                             "Back To Its Former Glory . . ."}) {
        EXPECT_TRUE(read.contains(QLatin1String(card))) << card;
        const qsizetype next = said.indexOf(QLatin1String(card));
        EXPECT_GT(next, at) << card << " in: " << said.join(QStringLiteral(" | ")).toStdString();
        at = next;
    }
}

TEST(ReaderTree, StartMenuAndSetup) {
    QuietStartMenu quiet;
    StartMenu& menu = quiet.menu;
    menu.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    expectNamed(&menu, "start menu");
    auto* newGame = menu.findChild<QPushButton*>(QStringLiteral("cmdNew"));
    ASSERT_NE(newGame, nullptr);
    newGame->click();
    expectNamed(&menu, "new game setup");
    // The setup's boxes by their captions.
    for (const char* box : {"Player Name", "Empire Name", "Number of Players:", "Empire Colour:"}) {
        bool found = false;
        for (const Announced& n : announced(&menu))
            found = found || (n.role != QAccessible::StaticText && n.name == QLatin1String(box));
        EXPECT_TRUE(found) << box;
    }
}

TEST(ReaderTree, MapBodiesSayWhatTheCurrentPlayerKnows) {
    StartedGame started;
    MapWindow& map = started.map();
    GameState& g = started.state();
    ASSERT_EQ(g.currentPlayer, 1);
    // As the game starts: the home planet known, most of the galaxy not.
    ASSERT_GE(unknownNames(g).size(), 20) << unknownNames(g).join(',').toStdString();
    expectMapTellsOnlyWhatIsKnown(map, g, "player 1 as the game starts");

    // Player 1 explores a planet of no one's; selected, the panel shows it too.
    int neutral = -1;
    for (int i = 0; i < kPlanets && neutral < 0; ++i)
        if (g.PlanetTable[i].owner == 0 && !g.PlanetTable[i].knownBy[1]) neutral = i;
    ASSERT_GE(neutral, 0);
    g.PlanetTable[neutral].knownBy[1] = true;
    QTest::keyClick(mapBodies(&map)[neutral], Qt::Key_Space);
    expectMapTellsOnlyWhatIsKnown(map, g, "player 1, a planet of no one's explored");

    // Player 2's turn, with player 1's home selected: player 1's explorations
    // and home planet are not theirs.
    g.currentPlayer = 2;
    ASSERT_TRUE(unknownNames(g).contains(QStringLiteral("New Earth")));
    QTest::keyClick(mapBodies(&map)[0], Qt::Key_Space);
    expectMapTellsOnlyWhatIsKnown(map, g, "player 2");
}

TEST(ReaderTree, ColonyScreenAndItsSubScreens) {
    struct Screen {
        const char* what;
        std::function<std::unique_ptr<QWidget>(FakeMap&)> make;
    };
    const Screen screens[] = {
        {"colony", [](FakeMap& m) { return std::make_unique<ColonyScreen>(nullptr, m.game, m); }},
        {"production", [](FakeMap& m) { return std::make_unique<ProductionScreen>(nullptr, m.game, m); }},
        {"construction", [](FakeMap& m) { return std::make_unique<ConstructionScreen>(nullptr, m.game, m); }},
        {"research", [](FakeMap& m) { return std::make_unique<ResearchScreen>(nullptr, m.game, m); }},
        {"army", [](FakeMap& m) { return std::make_unique<ArmyScreen>(nullptr, m.game, m); }},
        {"fleet", [](FakeMap& m) { return std::make_unique<FleetScreen>(nullptr, m.game, m); }},
    };
    for (const Screen& s : screens) {
        FakeMap map;
        startingColony(map.game);
        std::unique_ptr<QWidget> screen = s.make(map);
        screen->show();
        expectNamed(screen.get(), s.what);
    }
    // The research screen's other category.
    FakeMap map;
    startingColony(map.game);
    ResearchScreen research(nullptr, map.game, map);
    research.show();
    for (QPushButton* option : research.findChildren<QPushButton*>())
        if (option->isCheckable() && !option->isChecked()) option->click();
    expectNamed(&research, "research, the other category");
}

TEST(ReaderTree, AboutScreenReadsItsTitle) {
    Random random(1);
    AboutScreen about(nullptr, QSize(800, 600), random);
    about.show();
    expectNamed(&about, "about");
    const QString title = about.findChild<QLabel*>(QStringLiteral("lblTitle"))->text();
    EXPECT_TRUE(readsText(&about, title)) << title.toStdString();
}

TEST(ReaderTree, MessageAndInputBoxes) {
    onModal([] { messageBox(nullptr, QStringLiteral("The game was saved.")); },
            [](QDialog* box) {
                expectNamed(box, "message box");
                EXPECT_TRUE(readsText(box, QStringLiteral("The game was saved.")));
            });
    onModal([] { yesNoWarningBox(nullptr, QStringLiteral("Replace it?")); },
            [](QDialog* box) { expectNamed(box, "yes/no box"); });
    onModal([] { nameInputBox(nullptr, QStringLiteral("Name your home planet"), QString(), QString()); },
            [](QDialog* box) {
                expectNamed(box, "input box");
                // The entry box is read by its prompt.
                QAccessibleInterface* entry = QAccessible::queryAccessibleInterface(box->findChild<QLineEdit*>());
                ASSERT_NE(entry, nullptr);
                EXPECT_EQ(entry->text(QAccessible::Name), "Name your home planet");
            });
}
