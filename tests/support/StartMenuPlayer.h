#pragma once
// Plays the start menu as a player would whenever it comes up: a click on the
// picture shows the menu, "New Game" opens the setup, the number of players is
// chosen, then START. Tests that only need a running game use it.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

class StartMenuPlayer {
public:
    // setup runs on the start menu after "New Game", before START.
    explicit StartMenuPlayer(int players = 2, std::function<void(QDialog*)> setup = {})
        : players_(players), setup_(std::move(setup)) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }

    static void clickOn(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

    int started = 0;  // start menus ended with START

private:
    void poll() {
        auto* menu = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!menu || menu->objectName() != QLatin1String("frmStart") || menu == last_) return;
        last_ = menu;
        QPointer<QDialog> target(menu);
        QTimer::singleShot(0, [this, target] {
            if (!target) return;
            QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(2, 2));
            clickOn(target->findChild<QPushButton*>(QStringLiteral("cmdNew")));
            target->findChild<QComboBox*>(QStringLiteral("cboNumPlay"))->setCurrentIndex(players_ - 1);
            if (setup_) setup_(target);
            ++started;
            clickOn(target->findChild<QPushButton*>(QStringLiteral("cmdStart")));
        });
    }

    int players_;
    std::function<void(QDialog*)> setup_;
    QTimer timer_;
    QPointer<QDialog> last_;
};
