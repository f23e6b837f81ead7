#pragma once
// What the colony screens take from the galaxy map: the window's size and
// side panel's width, for placing themselves over the map.

namespace sv {

class MapLink {
public:
    virtual ~MapLink() = default;
    // The map window's outer width and height and the side panel's width, in twips.
    virtual int mapWidthTwips() const = 0;
    virtual int mapHeightTwips() const = 0;
    virtual int panelWidthTwips() const = 0;
};

}  // namespace sv
