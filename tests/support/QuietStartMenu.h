#pragma once
// The start menu with its panel shown at once and its music going nowhere,
// for the tests that look at its controls.
#include <QSize>

#include "audio/rules/MediaControl.h"
#include "core/Game.h"
#include "core/Random.h"
#include "start/StartMenu.h"
#include "support/RecordingMediaControl.h"

struct QuietStartMenu {
    sv::RecordingMediaControl recorder;
    sv::ScopedMediaControl scoped{recorder};
    sv::Game game;
    sv::Random random;
    sv::StartMenu menu{nullptr, game, random, QSize(800, 600), true};
};
