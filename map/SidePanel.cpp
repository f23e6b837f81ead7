/*
 * Paints the side panel as a fill in its background colour inside a two-pixel sunken edge, and
 * keeps mouse presses and double clicks from reaching the widgets beneath it.
 */
#include "map/SidePanel.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/widgets/Twips.h"

namespace sv {

SidePanel::SidePanel(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("picTools")); }

void SidePanel::setBackground(const QColor& c) {
    background_ = c;
    update();
}

// A border of kBorderPx on top and bottom is taken off, so a panel 500 pixels high gives
// twips(496).
int SidePanel::innerHeightTwips() const { return twips(height() - 2 * kBorderPx); }

void SidePanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), background_);
    // A sunken edge, two pixels deep.
    const QColor dark(64, 64, 64), darker(0, 0, 0), light(223, 223, 223), lighter(255, 255, 255);
    // The outer ring comes first, then the inner one, with dark top and left edges against light
    // bottom and right edges.
    p.setPen(dark);
    p.drawLine(0, 0, width() - 1, 0);
    p.drawLine(0, 0, 0, height() - 1);
    p.setPen(darker);
    p.drawLine(1, 1, width() - 2, 1);
    p.drawLine(1, 1, 1, height() - 2);
    p.setPen(lighter);
    p.drawLine(width() - 1, 0, width() - 1, height() - 1);
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
    p.setPen(light);
    p.drawLine(width() - 2, 1, width() - 2, height() - 2);
    p.drawLine(1, height() - 2, width() - 2, height() - 2);
}

// Accepting the event stops Qt passing it on to the parent.
void SidePanel::mousePressEvent(QMouseEvent* e) { e->accept(); }
void SidePanel::mouseDoubleClickEvent(QMouseEvent* e) { e->accept(); }

}  // namespace sv
