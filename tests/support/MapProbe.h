#pragma once
// The map's widgets as a test reaches them: by their object names, as a
// player's reader finds them.
#include <QWidget>
#include <vector>

#include "core/GameState.h"
#include "map/MapPicture.h"
#include "platform/widgets/Controls.h"

// The bodies a player can pick, in the order the map's keyboard walks them:
// planets, then suns, then asteroid fields.
inline std::vector<sv::MapPicture*> mapBodies(QWidget* map) {
    std::vector<sv::MapPicture*> bodies;
    auto add = [&](const char* kind, int n) {
        for (int i = 0; i < n; ++i) bodies.push_back(map->findChild<sv::MapPicture*>(sv::arrayName(kind, i)));
    };
    add("imgPlanet", sv::kPlanets);
    add("imgSun", sv::kSuns);
    add("imgAsteroid", sv::kAsteroidFields);
    return bodies;
}
