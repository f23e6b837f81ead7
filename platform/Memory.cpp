/*
 * Hands heap memory that is already freed back to the system, either now or once the event loop
 * runs again.
 */
#include "platform/Memory.h"

#include <QCoreApplication>
#include <QTimer>
#include <malloc.h>

namespace sv {

void returnFreedMemory() { malloc_trim(0); }

void returnFreedMemoryLater() {
    if (QCoreApplication* app = QCoreApplication::instance()) QTimer::singleShot(0, app, returnFreedMemory);
}

}  // namespace sv
