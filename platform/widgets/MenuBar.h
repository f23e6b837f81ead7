#pragma once
// The main window's menu bar. Alt pressed and released alone puts the bar in
// keyboard mode, as everywhere; Alt that served an access key (Alt+T on
// END TURN) leaves the keyboard where the player left it, whatever order the
// key events arrive in (a screen reader holds key presses and hands them back
// later), and a menu opened by its access key (Alt+G) stays open when the
// Alt press comes after the letter. The bar keeps the keyboard only while it
// shows the entry it is on.
#include <QMenuBar>
#include <QPointer>

namespace sv {

class MenuBar : public QMenuBar {
public:
    explicit MenuBar(QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class AltWatch;
    bool altUsed_ = false;  // a key or access key came with Alt since Alt was last released
    QPointer<QWidget> lastControl_;  // the last control of the window with the keyboard
};

}  // namespace sv
