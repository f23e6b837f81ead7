// What a screen reader hears at the moments a blind player acts: whose turn
// it is, what was selected, what a list holds and what a slider move did.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ColonyTestSupport.h"
#include "map/MapPicture.h"
#include "platform/reader/ReaderNames.h"
#include "support/MapProbe.h"
#include "support/ModalResponder.h"
#include "support/QuietStartMenu.h"
#include "support/StartedGame.h"

using namespace sv;

namespace {

// The notices a reader is given in a window, in order. (The offscreen
// platform has no bridge to a reader; each notice sends its own signal with
// the reader's event.)
struct HeardNotices {
    explicit HeardNotices(QWidget* window) {
        for (ReaderNotice* n : window->findChildren<ReaderNotice*>())
            QObject::connect(n, &ReaderNotice::said, &listening, [this](const QString& text) { said << text; });
    }
    QStringList said;
    QObject listening;  // the connections end with it
};

// What a window's notice said last; empty when it said nothing yet.
QString lastNotice(QWidget* window) {
    for (ReaderNotice* n : window->findChildren<ReaderNotice*>())
        if (n->isVisible()) return n->accessibleName();
    return QString();
}

QAccessibleInterface* readerOf(QObject* o) { return QAccessible::queryAccessibleInterface(o); }

}  // namespace

TEST(ReaderSpeech, WhoseTurnIsToldWhenPlayStartsAndWhenATurnBeginsAndTheBoxSaysWhoseHomeItNames) {
    StartedGame started;  // two players; player 1 names the home planet
    ASSERT_TRUE(started.named());
    const Player& first = started.state().PlayerTable[1];
    const Player& second = started.state().PlayerTable[2];
    // Told once the new window has settled (a reader drops a notice that
    // comes with a window's whole tree).
    QTRY_VERIFY2(lastNotice(&started.map()).contains(QStringLiteral("Player Name: ") +
                                                      QString::fromStdString(first.leader)),
                 qPrintable(lastNotice(&started.map())));

    // END TURN: player 2 names the home planet while the header still shows
    // player 1; the box says whose it is, then the turn is told.
    QString note;
    ModalResponder responder;
    responder.then([&note](QDialog* box) {
        if (auto* entry = box->findChild<QLineEdit*>()) note = entry->accessibleDescription();
        ModalResponder::answer(QStringLiteral("Far Haven"))(box);
    });
    HeardNotices heard(&started.map());
    started.map().findChild<QPushButton*>(QStringLiteral("cmdEndTurn"))->click();
    ASSERT_TRUE(responder.done());
    EXPECT_EQ(note, QStringLiteral("The home planet of %1, %2")
                        .arg(QString::fromStdString(second.leader), QString::fromStdString(second.nation)));
    ASSERT_EQ(heard.said.size(), 1) << heard.said.join(" | ").toStdString();
    EXPECT_TRUE(heard.said[0].contains(QStringLiteral("Player Name: ") + QString::fromStdString(second.leader)))
        << heard.said[0].toStdString();
}

TEST(ReaderSpeech, SelectingABodyTellsWhatThePanelNowShowsAndMarksItSelected) {
    StartedGame started;
    const std::vector<MapPicture*> bodies = mapBodies(&started.map());
    int home = -1;
    for (int i = 0; i < kPlanets && home < 0; ++i)
        if (started.state().PlanetTable[i].owner == 1) home = i;
    ASSERT_GE(home, 0);
    const int elsewhere = home == 0 ? 1 : 0;
    MapPicture* body = bodies[home];
    MapPicture* other = bodies[elsewhere];
    // The kind of every body is told beside its name, known or not, and
    // where on the map it stands.
    const QWidget* area = other->parentWidget();
    ASSERT_GT(area->width(), 0);
    const QPoint centre = other->geometry().center();
    EXPECT_EQ(readerOf(other)->text(QAccessible::Description),
              QString::fromUtf8(planetClassText(elsewhere)) + QStringLiteral(", ") +
                  QString::fromUtf8(regionText(centre.x(), centre.y(), area->width(), area->height())));

    HeardNotices heard(&started.map());
    body->setFocus();
    QTest::keyClick(body, Qt::Key_Space);
    ASSERT_EQ(heard.said.size(), 1);
    const Player& owner = started.state().PlayerTable[1];
    EXPECT_EQ(heard.said[0], QStringLiteral("Owner: %1, Affiliation: %2, Name: New Earth, Description: %3")
                                 .arg(QString::fromStdString(owner.leader), QString::fromStdString(owner.nation),
                                      QString::fromUtf8(planetClassText(home))));
    EXPECT_TRUE(readerOf(body)->state().selected);
    EXPECT_FALSE(readerOf(other)->state().selected);

    // Another body picked: the mark moves with it.
    QTest::keyClick(other, Qt::Key_Space);
    EXPECT_FALSE(readerOf(body)->state().selected);
    EXPECT_TRUE(readerOf(other)->state().selected);

    // Return on the picked home planet opens its colony screen, and that
    // screen is what the player hears: the panel is not said again first.
    QTest::keyClick(body, Qt::Key_Space);
    heard.said.clear();
    ModalResponder responder;
    responder.then(QStringLiteral("frmColony"), [&heard](QDialog* screen) {
        EXPECT_TRUE(heard.said.isEmpty()) << heard.said.join(" | ").toStdString();
        colonytest::click(screen, QStringLiteral("cmdClose"));
    });
    QTest::keyClick(body, Qt::Key_Return);
    EXPECT_TRUE(responder.done());
    EXPECT_TRUE(heard.said.isEmpty()) << heard.said.join(" | ").toStdString();
}

TEST(ReaderSpeech, ANoticeIsTheProgramsOwnNotThePartOfADialog) {
    // A reader says a notice inside a dialog after the dialog's whole text:
    // to a reader, the colony screen's notice is the program's.
    colonytest::FakeMap map;
    colonytest::startingColony(map.game);
    std::unique_ptr<ScreenFrame> screen = colonytest::showSliderScreen(false, map);
    const QList<ReaderNotice*> notices = screen->findChildren<ReaderNotice*>();
    ASSERT_FALSE(notices.isEmpty());
    for (ReaderNotice* n : notices) {
        QAccessibleInterface* above = readerOf(n)->parent();
        ASSERT_NE(above, nullptr);
        EXPECT_EQ(above->role(), QAccessible::Application);
    }
}

TEST(ReaderSpeech, SetupListsAreReadByTheirCaptionAndEntryAndAChoiceIsSaid) {
    QuietStartMenu quiet;
    StartMenu& menu = quiet.menu;
    menu.show();
    menu.findChild<QPushButton*>(QStringLiteral("cmdNew"))->click();
    struct Case {
        const char* list;
        const char* name;
        const char* shown;
        const char* next;
    };
    const Case cases[] = {{"cboNumPlay", "Number of Players", "1", "2"},
                          {"cboPlayer", "Select Player", "1", "2"},
                          {"cboColour", "Empire Colour", "RED", "BLUE"}};
    for (const Case& c : cases) {
        auto* list = menu.findChild<QComboBox*>(QLatin1String(c.list));
        ASSERT_NE(list, nullptr) << c.list;
        QAccessibleInterface* reader = readerOf(list);
        ASSERT_EQ(reader->role(), QAccessible::ComboBox) << c.list;
        EXPECT_EQ(reader->text(QAccessible::Name), QLatin1String(c.name));
        EXPECT_EQ(reader->text(QAccessible::Value), QLatin1String(c.shown)) << c.list;
        ASSERT_NE(reader->textInterface(), nullptr) << c.list;
        EXPECT_EQ(reader->textInterface()->text(0, reader->textInterface()->characterCount()), QLatin1String(c.shown));

        HeardNotices heard(&menu);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        EXPECT_EQ(reader->text(QAccessible::Value), QLatin1String(c.next)) << c.list;
        EXPECT_EQ(heard.said, QStringList{QLatin1String(c.next)}) << c.list;
        // Set by the program (another slot shown), a list is not announced.
        heard.said.clear();
        list->setCurrentIndex(0);
        EXPECT_TRUE(heard.said.isEmpty()) << c.list;
    }
}

TEST(ReaderSpeech, ASliderMoveTellsItsOutcomeOnceItSettles) {
    struct Case {
        bool production;
        Qt::Key key;  // pressed three times on the first slider
        const char* outcomeBefore;
        const char* outcomeAfter;
    };
    const Case cases[] = {{false, Qt::Key_Left, "Food Surplus: 0, Unemployed: 0, Employed: 100",
                           "Food Surplus: -6, Unemployed: 3, Employed: 97"},
                          {true, Qt::Key_Right, "Excess: 20, Used: 0", "Excess: 17, Used: 3"}};
    for (const Case& c : cases) {
        colonytest::FakeMap map;
        colonytest::startingColony(map.game).productionPoints = 20;
        std::unique_ptr<ScreenFrame> screen = colonytest::showSliderScreen(c.production, map);
        auto* slider = screen->findChild<QWidget*>(arrayName("sldWorkers", 0));
        ASSERT_NE(slider, nullptr);
        EXPECT_EQ(readerOf(slider)->text(QAccessible::Description), QLatin1String(c.outcomeBefore));

        HeardNotices heard(screen.get());
        slider->setFocus();
        for (int i = 0; i < 3; ++i) QTest::keyClick(slider, c.key);
        // Said once the player stops, not at every step.
        EXPECT_TRUE(heard.said.isEmpty());
        QTRY_COMPARE(heard.said, QStringList{QLatin1String(c.outcomeAfter)});
        EXPECT_EQ(readerOf(slider)->text(QAccessible::Description), QLatin1String(c.outcomeAfter));
    }
}

TEST(ReaderSpeech, MovesUndoneOnTheWayBackFromResearchAreSaid) {
    colonytest::FakeMap map;
    colonytest::startingColony(map.game);
    std::unique_ptr<ScreenFrame> screen = colonytest::showSliderScreen(false, map);
    auto* farms = screen->findChild<QWidget*>(arrayName("sldWorkers", 0));
    ASSERT_NE(farms, nullptr);
    HeardNotices heard(screen.get());
    farms->setFocus();
    for (int i = 0; i < 3; ++i) QTest::keyClick(farms, Qt::Key_Left);
    QTRY_COMPARE(heard.said, QStringList{QStringLiteral("Food Surplus: -6, Unemployed: 3, Employed: 97")});

    heard.said.clear();
    ModalResponder responder;
    responder.then(QStringLiteral("frmResearch"), ModalResponder::click(QStringLiteral("cmdClose")));
    colonytest::click(screen.get(), QStringLiteral("cmdResearch"));
    ASSERT_TRUE(responder.done());
    QTRY_COMPARE(heard.said, QStringList{QStringLiteral("Farms: 50, Food Surplus: 0, Unemployed: 0, Employed: 100")});
}
