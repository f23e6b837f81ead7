// The menu bar takes the keyboard only when the player asks for it (Alt
// pressed and released alone), and only while it shows the entry it is on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "platform/widgets/MenuBar.h"

using namespace sv;

namespace {

struct Window {
    QMainWindow frame;
    MenuBar* bar = new MenuBar(&frame);
    QLineEdit* edit = nullptr;
    QPushButton* endTurn = nullptr;

    Window() {
        frame.setMenuBar(bar);
        bar->addMenu(QStringLiteral("&Game"))->addAction(QStringLiteral("&New Game"));
        bar->addMenu(QStringLiteral("&Options"))->addAction(QStringLiteral("&Sound"));
        auto* middle = new QWidget(&frame);
        auto* column = new QVBoxLayout(middle);
        edit = new QLineEdit(middle);
        endTurn = new QPushButton(QStringLiteral("END &TURN"), middle);
        column->addWidget(edit);
        column->addWidget(endTurn);
        frame.setCentralWidget(middle);
        frame.show();
        frame.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&frame));
        edit->setFocus();
    }
};

// One key event, with the shortcut check a window does first; Alt as the
// keyboard gives it.
void press(QWidget* at, Qt::Key key, Qt::KeyboardModifiers mods) {
    if (key == Qt::Key_Alt) QTest::keyPress(at, key, mods);
    else QTest::simulateEvent(at, true, key, mods, QStringLiteral("t"), false);
}
void release(QWidget* at, Qt::Key key, Qt::KeyboardModifiers mods) {
    if (key == Qt::Key_Alt) QTest::keyRelease(at, key, mods);
    else QTest::simulateEvent(at, false, key, mods, QStringLiteral("t"), false);
}

}  // namespace

TEST(MenuBar, AltAloneOpensTheBarWithItsEntryShownAndAltUsedForAnAccessKeyLeavesTheFocus) {
    struct Case {
        const char* what;
        void (*keys)(QWidget* at);
        bool barTakesKeyboard;
        int clicks;
    };
    // Each key event as the window gets it, in the order given.
    const Case cases[] = {
        {"Alt alone",
         [](QWidget* at) {
             press(at, Qt::Key_Alt, Qt::AltModifier);
             release(at, Qt::Key_Alt, Qt::NoModifier);
         },
         true, 0},
        {"Alt+T in order",
         [](QWidget* at) {
             press(at, Qt::Key_Alt, Qt::AltModifier);
             press(at, Qt::Key_T, Qt::AltModifier);
             release(at, Qt::Key_T, Qt::AltModifier);
             release(at, Qt::Key_Alt, Qt::NoModifier);
         },
         false, 1},
        // A screen reader holds key presses and hands them back late: the T
        // arrives before the Alt press it came with.
        {"Alt+T with the Alt press handed back after the T",
         [](QWidget* at) {
             press(at, Qt::Key_T, Qt::AltModifier);
             release(at, Qt::Key_T, Qt::AltModifier);
             press(at, Qt::Key_Alt, Qt::AltModifier);
             release(at, Qt::Key_Alt, Qt::NoModifier);
         },
         false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Window w;
        QSignalSpy clicked(w.endTurn, &QPushButton::clicked);
        c.keys(w.edit);
        if (c.clicks) {
            EXPECT_TRUE(clicked.wait(1000));
        }
        EXPECT_EQ(clicked.count(), c.clicks);
        EXPECT_EQ(w.bar->hasFocus(), c.barTakesKeyboard);
        // A bar with the keyboard shows the entry it is on, and a second
        // Alt alone gives the keyboard back.
        if (c.barTakesKeyboard) {
            EXPECT_NE(w.bar->activeAction(), nullptr);
            c.keys(QApplication::focusWidget());
            EXPECT_EQ(QApplication::focusWidget(), w.edit);
        }
    }
}

TEST(MenuBar, AMenuOpenedByItsAccessKeyStaysOpenWhateverOrderTheKeysArriveIn) {
    // A screen reader holds key presses and hands them back late: the Alt
    // press may come after the letter that opened the menu. Alt pressed
    // alone closes an open menu; that one must not.
    struct Case {
        const char* what;
        bool altFirst;
    };
    for (const Case& c : {Case{"in order", true}, Case{"the Alt press handed back after the letter", false}}) {
        SCOPED_TRACE(c.what);
        Window w;
        w.endTurn->setFocus();
        if (c.altFirst) press(w.endTurn, Qt::Key_Alt, Qt::AltModifier);
        QTest::simulateEvent(w.endTurn, true, Qt::Key_G, Qt::AltModifier, QStringLiteral("g"), false);
        QWidget* popup = nullptr;
        QTRY_VERIFY(popup = QApplication::activePopupWidget());
        if (!c.altFirst) press(popup, Qt::Key_Alt, Qt::AltModifier);
        QTest::simulateEvent(popup, false, Qt::Key_G, Qt::AltModifier, QStringLiteral("g"), false);
        release(popup, Qt::Key_Alt, Qt::NoModifier);
        QTest::qWait(20);
        EXPECT_EQ(QApplication::activePopupWidget(), popup);
        ASSERT_NE(w.bar->activeAction(), nullptr);
        EXPECT_EQ(w.bar->activeAction()->text(), QStringLiteral("&Game"));

        // Alt pressed alone now closes it, as everywhere.
        press(popup, Qt::Key_Alt, Qt::AltModifier);
        release(popup, Qt::Key_Alt, Qt::NoModifier);
        QTRY_VERIFY(!popup->isVisible());
    }
}


TEST(MenuBar, FocusWithNoEntryShownGoesBackToTheControlThatHadIt) {
    {
        Window w;
        w.bar->setFocus(Qt::OtherFocusReason);
        EXPECT_EQ(QApplication::focusWidget(), w.edit);
    }
    // Back from another window opened while the bar had the keyboard: the
    // window gives its focus back to the bar, which passes it on to the
    // control the player was on.
    Window w;
    w.endTurn->setFocus();
    press(w.endTurn, Qt::Key_Alt, Qt::AltModifier);
    release(w.endTurn, Qt::Key_Alt, Qt::NoModifier);
    ASSERT_TRUE(w.bar->hasFocus());
    QDialog box;
    auto* entry = new QLineEdit(&box);
    box.show();
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    entry->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), entry);
    box.hide();
    w.frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.frame));
    EXPECT_EQ(QApplication::focusWidget(), w.endTurn);
}
