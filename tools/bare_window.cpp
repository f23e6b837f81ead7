// The floor for the start-up bench: a bare Qt Widgets program that shows one
// 800 x 600 window and waits, started beside the game by tools/startup-bench.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(800, 600);
    window.show();
    return app.exec();
}
