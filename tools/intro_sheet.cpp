// A contact sheet of the intro's pictures, for looking them over: the 48
// explosion frames of the three series, the ten missiles, the twelve ships and
// the bright star (enlarged twice over a dark ground), and the seven world
// pictures as the program reads them from Pictures/ beside it.
//
//   QT_QPA_PLATFORM=offscreen intro_sheet sheet.png [PICTURES_DIR]
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

#include "assets/paint/IntroArt.h"
#include "intro/IntroPics.h"

using namespace sv;

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT.png [PICTURES_DIR]\n", argv[0]);
        return 2;
    }
    // World pictures are read from the second argument if given, otherwise from Pictures beside
    // the executable.
    const QString worldDir =
        argc > 2 ? QString::fromLocal8Bit(argv[2]) : QCoreApplication::applicationDirPath() + "/Pictures";
    IntroPics pics;
    // Pictures are drawn at z = 2 times their size. Each blast cell is 100 * 2 + 6 = 206 pixels
    // wide, so a row of 16 frames with margins needs 16 * 206 + 20 = 3316.
    const int z = 2;
    const int cell = 100 * z + 6;
    // The height sums three series rows, two rows sized 79 * z + 30, two world rows of 435 / 2 +
    // 30 = 247 each (integer division), and 60 pixels of margin.
    QImage sheet(16 * cell + 20, 3 * (150 * z + 24) + 2 * (79 * z + 30) + 2 * (435 / 2 + 30) + 60,
                 QImage::Format_RGB32);
    sheet.fill(QColor(24, 26, 34));
    QPainter p(&sheet);
    p.setPen(QColor(200, 200, 200));
    int y = 10;
    const char series[] = {'A', 'B', 'C'};
    for (int s = 0; s < 3; ++s) {
        p.drawText(10, y + 12, QStringLiteral("Series %1").arg(QChar(series[s])));
        // rowH tracks the tallest enlarged frame, so the next series starts 24 pixels below it.
        int rowH = 0;
        for (int f = 0; f < 16; ++f) {
            const QPixmap& pm = pics.blast(intro::Series(s), f);
            // A lighter rectangle behind each frame makes its transparent parts visible.
            p.fillRect(10 + f * cell, y + 16, pm.width() * z, pm.height() * z, QColor(60, 64, 80));
            p.drawPixmap(QRect(10 + f * cell, y + 16, pm.width() * z, pm.height() * z), pm);
            rowH = std::max(rowH, pm.height() * z);
        }
        y += rowH + 24;
    }
    p.drawText(10, y + 12, QStringLiteral("Missiles, bright star"));
    int x = 10;
    for (int k = 0; k < 10; ++k) {
        const QPixmap& pm = pics.missile(k);
        p.drawPixmap(QRect(x, y + 16, pm.width() * z, pm.height() * z), pm);
        x += pm.width() * z + 14;
    }
    p.drawPixmap(QRect(x + 20, y + 16, 64 * z, 32 * z), pics.brightStar());
    y += 79 * z + 30;
    p.drawText(10, y + 12, QStringLiteral("Ships"));
    x = 10;
    for (int k = 0; k < 12; ++k) {
        const QPixmap& pm = pics.ship(k);
        p.drawPixmap(QRect(x, y + 16, pm.width() * z, pm.height() * z), pm);
        x += pm.width() * z + 24;
    }
    y += 46 * z + 30;
    p.drawText(10, y + 12, QStringLiteral("World pictures (%1)").arg(worldDir));
    for (int s = 0; s < 7; ++s) {
        QImage w(worldDir + "/" + paint::introFile::world(s) + ".gif");
        // Four world pictures go in each row. For example, s = 5 gives column 1, row 1, so x = 10
        // + 290 = 300.
        const int col = s % 4, row = s / 4;
        const QRect r(10 + col * 290, y + 16 + row * (435 / 2 + 30), 553 / 2, 435 / 2);
        // The ground alternates between black and grey by the picture's index.
        p.fillRect(r, s % 2 ? QColor(170, 170, 170) : Qt::black);
        // A file that is absent or cannot be read leaves the QImage null, and the cell shows
        // "missing" instead.
        if (w.isNull()) {
            p.drawText(r, Qt::AlignCenter, QStringLiteral("missing"));
        } else {
            p.drawImage(r, w);
        }
    }
    p.end();
    // QImage::save picks the format from the file name's suffix. The exit code is 0 if the sheet
    // was written and 1 if not.
    return sheet.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
