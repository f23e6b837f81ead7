#pragma once
// What the colony screens take from the galaxy map: the window's size and
// side panel for placing themselves, and the selection panel's picture and
// description of the planet they work on.
#include <QPixmap>
#include <QString>

namespace sv {

class MapLink {
public:
    virtual ~MapLink() = default;
    // The map window's outer width and height and the side panel's width, in twips.
    virtual int mapWidthTwips() const = 0;
    virtual int mapHeightTwips() const = 0;
    virtual int panelWidthTwips() const = 0;
    // The picture shown in the selection panel (without its background colour).
    virtual QPixmap selectedPicture() const = 0;
    // The selection panel's description line ("Terran Class Planet").
    virtual QString selectedDescription() const = 0;
};

}  // namespace sv
