// What the built-in pictures cost: decoding every embedded PNG (what the game
// now does, once per picture, as the screens first ask for them) against
// painting them all from code (what start-up used to do).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QImage>
#include <QStringList>

#include "assets/PictureKinds.h"
#include "assets/paint/Catalogue.h"

static void registerPictures() { Q_INIT_RESOURCE(pictures); }

namespace {

QStringList embeddedFiles() {
    registerPictures();
    return QDir(QStringLiteral(":/pictures")).entryList(QDir::Files, QDir::Name);
}

// The pictures the map window shows at start-up.
QStringList mapFiles() {
    QStringList files = {sv::pictureFile::kSun, sv::pictureFile::kAsteroidField, sv::pictureFile::kStation,
                         sv::pictureFile::kSelectionMarker, sv::pictureFile::kStarField};
    for (int i = 0; i < sv::kPlanetClasses; ++i) files << sv::pictureFile::planet(sv::PlanetClass(i));
    for (int i = 0; i < sv::kFlagColours; ++i) files << sv::pictureFile::flag(sv::FlagColour(i));
    return files;
}

}  // namespace

static void BM_DecodeAllPictures(benchmark::State& state) {
    const QStringList files = embeddedFiles();
    qint64 pixels = 0;
    for (auto _ : state) {
        for (const QString& f : files) {
            QImage img(QStringLiteral(":/pictures/") + f);
            pixels += qint64(img.width()) * img.height();
            benchmark::DoNotOptimize(img.constBits());
        }
    }
    state.counters["pictures"] = double(files.size());
    state.counters["pixels/s"] = benchmark::Counter(double(pixels), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DecodeAllPictures)->Unit(benchmark::kMillisecond);

// The map's pictures as the map window asks for them at start-up, decoded
// (the accessors keep them, so this is a first start's cost).
static void BM_DecodeMapPictures(benchmark::State& state) {
    embeddedFiles();
    const QStringList files = mapFiles();
    for (auto _ : state)
        for (const QString& f : files) {
            QImage img(QStringLiteral(":/pictures/") + f);
            benchmark::DoNotOptimize(img.constBits());
        }
}
BENCHMARK(BM_DecodeMapPictures)->Unit(benchmark::kMillisecond);

// Painting the same pictures from code, as start-up used to and the build now does.
static void BM_PaintMapPictures(benchmark::State& state) {
    const QStringList files = mapFiles();
    for (auto _ : state)
        for (const sv::paint::CatalogueEntry& e : sv::paint::catalogue())
            if (files.contains(e.file)) {
                QImage img = e.paint();
                benchmark::DoNotOptimize(img.constBits());
            }
}
BENCHMARK(BM_PaintMapPictures)->Unit(benchmark::kMillisecond)->Iterations(3);
