#pragma once
// A picture on the map: a sun, planet, asteroid field, flag or station marker.
#include <QLabel>

#include "core/World.h"

namespace sv {

class MapPicture : public QLabel {
    Q_OBJECT
public:
    MapPicture(QWidget* parent, const QString& name, const QString& accessibleName, QSize size);
    // Moves the picture to a place in twips of the map's client area.
    void moveToTwips(const MapPos& pos);
    MapPos posTwips() const { return pos_; }

signals:
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    MapPos pos_;
    bool pressed_ = false;
};

}  // namespace sv
