#pragma once
// A picture on the map: a sun, planet, asteroid field, flag or station marker.
#include <QLabel>

#include "core/World.h"

namespace sv {

class MapPicture : public QLabel {
    Q_OBJECT
public:
    MapPicture(QWidget* parent, const QString& name, QSize size);
    // Moves the picture to a place in twips of the map's client area.
    void moveToTwips(const MapPos& pos);

    // A body a player can pick: a screen reader says `spoken()` of it and
    // can press it (a click). Call before the picture is first shown.
    void makeBody();
    bool isBody() const { return body_; }
    // What a reader says of the body; a change is told to the reader.
    void setSpoken(const QString& spoken);
    QString spoken() const { return spoken_; }
    // What a reader adds when the body takes the keyboard: its kind, as the
    // panel describes it ("Ocean Class Planet").
    void setDescription(const QString& description);
    QString description() const { return description_; }
    // The body carries the selection marker; a reader hears it as selected.
    void setMarked(bool marked);
    bool isMarked() const { return marked_; }

signals:
    // The spoken name changed; a reader was told (QAccessible::NameChanged).
    void spokenChanged();
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    bool pressed_ = false;
    bool body_ = false;
    bool marked_ = false;
    QString spoken_;
    QString description_;
};

}  // namespace sv
