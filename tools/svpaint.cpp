// Paints every built-in picture of the catalogue into a PNG file and writes
// the resource list that embeds them in the program; paints the desktop's
// pictures beside them, for installing. Run by the build:
//
//   svpaint OUT_DIR      -> OUT_DIR/<file>.png ..., OUT_DIR/pictures.qrc
#include <QFile>
#include <QSaveFile>

#include <cstdio>

#include "assets/paint/Catalogue.h"
#include "tools/PaintTool.h"

int main(int argc, char** argv) {
    return sv::tools::runPaintTool(argc, argv, "svpaint", [](const QDir& out) {
        auto paint = [&out](const sv::paint::CatalogueEntry& e) {
            const QImage img = e.paint();
            const QString path = out.filePath(e.file);
            if (!img.isNull() && img.save(path, "PNG")) return true;
            std::fprintf(stderr, "svpaint: could not paint %s\n", qPrintable(path));
            return false;
        };
        QByteArray qrc = "<RCC>\n  <qresource prefix=\"/pictures\">\n";
        for (const sv::paint::CatalogueEntry& e : sv::paint::catalogue()) {
            if (!paint(e)) return 1;
            qrc += "    <file>" + e.file.toUtf8() + "</file>\n";
        }
        for (const sv::paint::CatalogueEntry& e : sv::paint::desktopPictures())
            if (!paint(e)) return 1;
        qrc += "  </qresource>\n</RCC>\n";

        QSaveFile list(out.filePath(QStringLiteral("pictures.qrc")));
        if (!list.open(QIODevice::WriteOnly) || list.write(qrc) != qrc.size() || !list.commit()) {
            std::fprintf(stderr, "svpaint: could not write the resource list\n");
            return 1;
        }
        return 0;
    });
}
