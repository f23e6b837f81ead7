#pragma once
// Every built-in picture: the file it is kept in among the program's
// resources, and the function that paints it.
#include <QImage>
#include <QString>

#include <functional>
#include <vector>

namespace sv::paint {

struct CatalogueEntry {
    QString file;                  // ":/pictures/<file>" in the program
    std::function<QImage()> paint;
};

const std::vector<CatalogueEntry>& catalogue();

// Pictures for the desktop alone (the saved games' icon): painted by the
// build beside the others and installed with the game, not embedded in it.
const std::vector<CatalogueEntry>& desktopPictures();

}  // namespace sv::paint
