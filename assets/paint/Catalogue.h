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

}  // namespace sv::paint
