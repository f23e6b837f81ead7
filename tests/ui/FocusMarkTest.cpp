// The keyboard focus is visible on every control of every screen and box: a
// control grabbed with the keyboard differs from the same control without it
// by a band at least two pixels deep along all four of its edges.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QImage>
#include <QInputDialog>
#include <QPushButton>
#include <QTest>

#include "ColonyTestSupport.h"
#include "colony/ConstructionScreen.h"
#include "colony/ForcesScreens.h"
#include "colony/ResearchScreen.h"
#include "platform/windows/Dialogs.h"
#include "platform/reader/FocusMark.h"
#include "start/StartMenu.h"
#include "support/ModalResponder.h"
#include "support/RecordingMediaControl.h"
#include "support/StartedGame.h"

using namespace sv;

namespace {

// The share of pixels that differ along one line of the two pictures.
double changedShare(const QImage& a, const QImage& b, QPoint from, QPoint step, int count) {
    int changed = 0;
    for (int i = 0; i < count; ++i) {
        const QPoint p = from + step * i;
        if (a.pixel(p) != b.pixel(p)) ++changed;
    }
    return count ? double(changed) / count : 0.0;
}

// The weakest of the eight lines that make the two outermost pixel lines of
// each edge: how much of it the focus changed. A mark two pixels deep all
// round gives about a half or more; a one-pixel border, or nothing, gives 0.
double weakestEdgeLine(const QImage& without, const QImage& with) {
    const int w = without.width(), h = without.height();
    double weakest = 1.0;
    for (int d = 0; d < 2; ++d) {
        weakest = std::min({weakest, changedShare(without, with, {0, d}, {1, 0}, w),
                            changedShare(without, with, {0, h - 1 - d}, {1, 0}, w),
                            changedShare(without, with, {d, 0}, {0, 1}, h),
                            changedShare(without, with, {w - 1 - d, 0}, {0, 1}, h)});
    }
    return weakest;
}

QImage picture(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Every control of the window that the keyboard can reach.
std::vector<QWidget*> keyboardControls(QWidget* window) {
    std::vector<QWidget*> controls;
    for (QWidget* c : window->findChildren<QWidget*>())
        if (c->isVisible() && c->isEnabled() && (c->focusPolicy() & Qt::TabFocus) && c->window() == window &&
            c->width() >= 8 && c->height() >= 8)
            controls.push_back(c);
    return controls;
}

// Grabs each control without and with the keyboard and checks the mark;
// returns the names of the controls checked.
QStringList expectMarkOnEveryControl(QWidget* window) {
    QStringList checked;
    for (QWidget* c : keyboardControls(window)) {
        const QString name = c->objectName().isEmpty() ? QString::fromLatin1(c->metaObject()->className())
                                                       : c->objectName();
        // The window has the keyboard (an activation asked for by a box that
        // closed before may still arrive).
        QCoreApplication::processEvents();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window)) << window->objectName().toStdString();
        c->clearFocus();
        const QImage without = picture(c);
        c->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(markedControl(), c) << name.toStdString();
        const QImage with = picture(c);
        EXPECT_GE(weakestEdgeLine(without, with), 0.4) << window->objectName().toStdString() << " "
                                                       << name.toStdString();
        // The mark leaves with the keyboard.
        c->clearFocus();
        EXPECT_EQ(markedControl(), nullptr) << name.toStdString();
        EXPECT_GE(weakestEdgeLine(picture(c), with), 0.4) << name.toStdString();
        checked << name;
    }
    return checked;
}

class FocusMarkTest : public ::testing::Test {
protected:
    RecordingMediaControl recorder;
    ScopedMediaControl scoped{recorder};
};

}  // namespace

TEST_F(FocusMarkTest, StartMenuAndSetup) {
    Game game;
    Random random;
    StartMenu menu(nullptr, game, random, QSize(800, 600), true);
    menu.show();
    EXPECT_EQ(expectMarkOnEveryControl(&menu),
              (QStringList{"cmdIntro", "cmdNew", "cmdLoad", "cmdAbout", "cmdQuit"}));
    menu.findChild<QPushButton*>(QStringLiteral("cmdNew"))->click();
    EXPECT_EQ(expectMarkOnEveryControl(&menu), (QStringList{"cboPlayer", "txtName", "txtEmpire", "cboColour",
                                                            "cboControl", "cboNumPlay", "cmdStart"}));
}

TEST_F(FocusMarkTest, MapAndItsBoxes) {
    StartedGame started;
    MapWindow& map = started.map();
    EXPECT_EQ(expectMarkOnEveryControl(&map), (QStringList{"cmdEnter", "cmdEndTurn"}));

    // A message box, the input box and the file dialog, each with every control.
    QStringList inBoxes;
    ModalResponder responder;
    auto checkAndClose = [&](QDialog* d) {
        inBoxes << d->objectName() + ":" + expectMarkOnEveryControl(d).join(',');
        d->reject();
    };
    responder.then(checkAndClose).then(checkAndClose).then(checkAndClose);
    messageBox(&map, QStringLiteral("Help Contents Are Currently Not Available."));
    nameInputBox(&map, QStringLiteral("Enter New Planet Name"), QStringLiteral("Name"), QStringLiteral("Home"));
    fileDialog(&map, QStringLiteral("Load Saved Game File"), QStringLiteral("Saved Games (*.sav)|*.sav"), false);
    ASSERT_EQ(inBoxes.size(), 3);
    EXPECT_EQ(inBoxes[0], "messageBox:QPushButton");
    EXPECT_TRUE(inBoxes[1].contains("QLineEdit")) << inBoxes[1].toStdString();
    EXPECT_TRUE(inBoxes[2].contains("fileNameEdit")) << inBoxes[2].toStdString();
    EXPECT_TRUE(inBoxes[2].contains("treeView")) << inBoxes[2].toStdString();
}

TEST_F(FocusMarkTest, ColonyScreens) {
    colonytest::AllColonyScreens screens;
    for (QDialog* screen : screens.all()) {
        screen->show();
        EXPECT_GE(expectMarkOnEveryControl(screen).size(), 2) << screen->objectName().toStdString();
        screen->hide();
    }
}
