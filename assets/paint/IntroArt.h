#pragma once
// Painters of the intro's pictures: the three explosion series, the falling
// missiles, the epilogue's ships, the bright star and the world in its seven
// states. Run by the build, never by the game itself.
#include <QImage>
#include <QString>

namespace sv::paint {

// Explosion frame 0..15 of series 'A' (tall column of flame, 100 x 150),
// 'B' (mushroom blast, 100 x 150) or 'C' (squat fireball, 100 x 77).
QImage paintBlast(char series, int frame);
// Missile 0..9, a falling streak of fire at its own size.
QImage paintMissile(int k);
// Ship 0..11, seen from above, nose up, at its own size.
QImage paintShip(int k);
// The bright star with rays, 64 x 32.
QImage paintBrightStar();
// The world, 553 x 435, in state 0..6: clear, bright, wipe, light, dark, ugly, grey.
QImage paintWorld(int state);

namespace introFile {
inline QString blast(char series, int frame) {  // "blastA_00.png"
    return QStringLiteral("blast%1_%2.png").arg(QChar(series)).arg(frame, 2, 10, QLatin1Char('0'));
}
inline QString missile(int k) { return QStringLiteral("missile_%1.png").arg(k); }  // "missile_0.png"
inline QString ship(int k) { return QStringLiteral("ship_%1.png").arg(k, 2, 10, QLatin1Char('0')); }  // "ship_00.png"
inline const QString kBrightStar = QStringLiteral("brightStar.png");
// The world pictures' names beside the program, without folder and extension.
inline QString world(int state) {  // "WorldClear"
    static const char* names[] = {"WorldClear", "WorldBright", "WorldWipe", "WorldLight",
                                  "WorldDark",  "WorldUgly",   "WorldGrey"};
    return QString::fromLatin1(names[state < 0 ? 0 : (state > 6 ? 6 : state)]);
}
}  // namespace introFile

}  // namespace sv::paint
