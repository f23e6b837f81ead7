// Paints every built-in picture of the catalogue into a PNG file and writes
// the resource list that embeds them in the program. Run by the build:
//
//   svpaint OUT_DIR      -> OUT_DIR/<file>.png ..., OUT_DIR/pictures.qrc
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>

#include "assets/paint/Catalogue.h"

int main(int argc, char** argv) {
    // Painting needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "svpaint: cannot make %s\n", argv[1]);
        return 1;
    }

    QByteArray qrc = "<RCC>\n  <qresource prefix=\"/pictures\">\n";
    for (const sv::paint::CatalogueEntry& e : sv::paint::catalogue()) {
        const QImage img = e.paint();
        const QString path = out.filePath(e.file);
        if (img.isNull() || !img.save(path, "PNG")) {
            std::fprintf(stderr, "svpaint: could not paint %s\n", qPrintable(path));
            return 1;
        }
        qrc += "    <file>" + e.file.toUtf8() + "</file>\n";
    }
    qrc += "  </qresource>\n</RCC>\n";

    QSaveFile list(out.filePath(QStringLiteral("pictures.qrc")));
    if (!list.open(QIODevice::WriteOnly) || list.write(qrc) != qrc.size() || !list.commit()) {
        std::fprintf(stderr, "svpaint: could not write the resource list\n");
        return 1;
    }
    return 0;
}
