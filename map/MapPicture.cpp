#include "map/MapPicture.h"

#include <QMouseEvent>

#include "platform/Twips.h"

namespace sv {

MapPicture::MapPicture(QWidget* parent, const QString& name, const QString& accessibleName, QSize size)
    : QLabel(parent) {
    setObjectName(name);
    setAccessibleName(accessibleName);
    resize(size);
    setAttribute(Qt::WA_TranslucentBackground);
    hide();
}

void MapPicture::moveToTwips(const MapPos& pos) {
    pos_ = pos;
    move(px(pos.left), px(pos.top));
}

void MapPicture::mousePressEvent(QMouseEvent* e) {
    pressed_ = e->button() == Qt::LeftButton;
    e->accept();
}

void MapPicture::mouseReleaseEvent(QMouseEvent* e) {
    if (pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
    pressed_ = false;
    e->accept();
}

void MapPicture::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) emit doubleClicked();
    e->accept();
}

}  // namespace sv
