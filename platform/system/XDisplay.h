#pragma once
// The X display, tried before Qt opens it.
//
// Qt's X plugin connects once, and ends the program when that fails. On a
// busy machine the X server turns a client away for a moment: with as many
// clients as it takes (Xvfb and Xorg: 256 by default) it answers "Maximum
// number of clients reached", and a moment later, when one has left, it lets
// the next in. So the display is tried first, again after short waits, and
// Qt connects once it has answered.
#include <QString>
#include <QStringList>

namespace sv {

struct DisplayAnswer {
    bool open = false;
    QString refusal;  // what the X server said when it turned us away; empty when it said nothing
};

// Whether Qt will take the X display: no other platform is asked for (by
// -platform, QT_QPA_PLATFORM or a Wayland session) and a display is named
// (by -display or DISPLAY). arguments: the program's, before "--".
bool usesXDisplay(const QStringList& arguments);
// The display -display names, or DISPLAY.
QString xDisplayName(const QStringList& arguments);

// Connects to the display and leaves again, trying up to `tries` times,
// waiting 50 ms after the first failure and twice as long after each next.
DisplayAnswer tryXDisplay(const QString& display, int tries = 7);

}  // namespace sv
