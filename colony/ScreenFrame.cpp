/*
 * Implements the base of the colony screens. The constructor makes a frameless modal dialog of
 * fixed twip size, places it with placement(), and stretches the named star field behind the
 * controls. paintEvent fills with background_, which shows only in the margin around that picture.
 * The first show the program makes calls activate() once. Enter is swallowed, and Escape clicks
 * the child named cmdClose; reject() does nothing, so that button is the only way out.
 */
#include "colony/ScreenFrame.h"

#include <QAbstractButton>

#include <QLabel>
#include <QPainter>
#include <QKeyEvent>
#include <QShowEvent>

#include "assets/Pictures.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Fonts.h"
#include "platform/widgets/Twips.h"

namespace sv {

ScreenFrame::ScreenFrame(QWidget* owner, Game& game, MapLink& map, const QString& name, const QString& title,
                         int widthTwips, int heightTwips, QRect starsTwips,
                         const QString& starsName)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint), game_(game), map_(map), background_(kButtonFace) {
    guardModalInput();
    setObjectName(name);
    setWindowTitle(title);
    setModal(true);
    setFont(screenFont(kLabelPoints));
    setFixedSize(twipSize(widthTwips, heightTwips));
    // Load: the screen stands centred over the map area left of the side panel.
    move(placement(map.mapWidthTwips(), map.mapHeightTwips(), map.panelWidthTwips(), widthTwips,
                   heightTwips));
    stretchedPicture(this, starsName, starsTwips, pictures::starFieldFor);
}

QPoint ScreenFrame::placement(int mapW, int mapH, int panelW, int w, int h) {
    // Centred on the map width less the panel. For example, mapW 12000, panelW 2000 and w 9060
    // give left 5000 - 4530 = 470; mapH 9000 and h 6285 give top 1357.5. twipPoint turns these
    // into pixels.
    const double left = (mapW - panelW) / 2.0 - w / 2.0;
    const double top = mapH / 2.0 - h / 2.0;
    return twipPoint(left, top);
}

void ScreenFrame::setBackground(const QColor& c) {
    background_ = c;
    update();
}

void ScreenFrame::showPlayerColour(QLabel* title) {
    setBackground(toQColor(game_.state.current().colour));
    showTitleColour(title);
}

void ScreenFrame::showTitleColour(QLabel* title) {
    if (title) setTextColour(title, toQColor(game_.state.current().colour));
}

int ScreenFrame::openOver(QDialog& screen) { return execOver(screen, *this); }

void ScreenFrame::closeScreen() { done(QDialog::Accepted); }

Planet* ScreenFrame::selectedColony() {
    const int i = game_.state.selectedPlanet;
    // With selectedPlanet still -1, as setWorldDefaults leaves it, debug builds stop here and
    // others return nullptr.
    const bool inTable = i >= 0 && i < kPlanets;
    Q_ASSERT_X(inTable, "ScreenFrame::selectedColony", "selectedPlanet outside the planet table");
    return inTable ? &game_.state.PlanetTable[i] : nullptr;
}

void ScreenFrame::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Spontaneous shows come from the window system, such as a restore, and run nothing. Only the
    // first show the program makes calls activate().
    if (e->spontaneous() || shownOnce_) return;
    shownOnce_ = true;
    activate();
}

void ScreenFrame::keyPressEvent(QKeyEvent* e) {
    // A screen has no default button: Enter presses only a button that has
    // the focus (the button takes that key itself), never one elsewhere.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        return;
    }
    // Escape is the screen's CLOSE or Cancel, questions and all.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        e->accept();
        // With no cmdClose child, Escape is accepted and does nothing.
        if (auto* close = findChild<QAbstractButton*>(QStringLiteral("cmdClose"))) close->click();
        return;
    }
    QDialog::keyPressEvent(e);
}

void ScreenFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), background_);
}

}  // namespace sv
