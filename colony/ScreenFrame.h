#pragma once
// The frame shared by the colony screens: a borderless modal window centred
// over the part of the map left of its side panel, the star field stretched
// behind the controls, the player's colour showing in the thin margin around
// it, and activation when first shown and after each screen opened from it.
#include <QColor>
#include <QDialog>

#include "colony/MapLink.h"
#include "core/Game.h"
#include "platform/widgets/Controls.h"
#include "platform/windows/ModalGuard.h"

class QLabel;

namespace sv {

class ScreenFrame : public QDialog, public Activatable {
    Q_OBJECT
public:
    // name: the window's name (frmColony); title: its window title; size in
    // twips; stars: the star field's place and size in twips, and its name.
    ScreenFrame(QWidget* owner, Game& game, MapLink& map, const QString& name, const QString& title,
                int widthTwips, int heightTwips, QRect starsTwips,
                const QString& starsName = QStringLiteral("imgStars"));

    // Runs when the screen is first shown and whenever a screen opened from
    // it closes. The colony and production screens refresh here.
    void activate() override {}

    QColor background() const { return background_; }

    // The screen's place on the desktop for a map window of W x H twips with
    // a side panel P wide, for a screen w x h twips: in pixels.
    static QPoint placement(int mapW, int mapH, int panelW, int w, int h);

protected:
    Game& game() { return game_; }
    MapLink& map() { return map_; }
    // The window's background colour (the margin around the star field).
    void setBackground(const QColor& c);
    // The current player's colour on the window's background and the title.
    void showPlayerColour(QLabel* title);
    // The current player's colour on the title only.
    void showTitleColour(QLabel* title);
    // Shows another screen modally over this one; this one activates again
    // when it closes.
    int openOver(QDialog& screen);
    // Closes the screen. Escape presses the screen's CLOSE or Cancel (its
    // button cmdClose); the window system's close does nothing.
    void closeScreen();
    // The planet the screen works on, the game's selected planet. A number
    // outside the planet table is a fault (it stops debug builds); the screen
    // then gets no planet and reads and writes nothing.
    Planet* selectedColony();

    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void reject() override {}
    void keyPressEvent(QKeyEvent* e) override;

private:
    Game& game_;
    MapLink& map_;
    QColor background_;
    bool shownOnce_ = false;
};

}  // namespace sv
