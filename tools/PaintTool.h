#pragma once
// The common start of the build's painting tools: they need no screen, take
// one argument (the folder to write into, made when missing) and hand it to
// their painting step, whose result is the exit code.
#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <functional>

namespace sv::tools {

inline int runPaintTool(int argc, char** argv, const char* name, const std::function<int(const QDir&)>& paint) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "%s: cannot make %s\n", name, argv[1]);
        return 1;
    }
    return paint(out);
}

}  // namespace sv::tools
