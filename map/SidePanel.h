#pragma once
// The side panel picTools beside the map: the header and the selection panel
// stand on it.
#include <QColor>
#include <QWidget>

namespace sv {

// A picture box that keeps clicks to itself, with a sunken edge.
class SidePanel : public QWidget {
    Q_OBJECT
public:
    explicit SidePanel(QWidget* parent);
    void setBackground(const QColor& c);
    QColor background() const { return background_; }
    // Height inside the panel's border, in twips.
    int innerHeightTwips() const;
    static constexpr int kBorderPx = 2;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    QColor background_{0, 0, 128};
};

}  // namespace sv
