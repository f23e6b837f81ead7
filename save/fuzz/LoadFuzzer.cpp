// libFuzzer target for the saved-game reader. Every input must be either
// refused with a message or read into a game that writes back to a file the
// reader accepts again, unchanged. Inputs that carry our first line are also
// read past it without the checksum, so mutations reach the field checks.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdlib>

#include "save/SaveGame.h"

namespace {

void check(const sv::save::LoadResult& r) {
    using namespace sv::save;
    if (!r.game) {
        if (r.problem == Problem::None || loadMessage(QStringLiteral("f.sav"), r).isEmpty()) std::abort();
        return;
    }
    const LoadResult again = decode(encode(*r.game));
    if (!again.game || !(*again.game == *r.game)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    check(sv::save::decode(bytes));
    const qsizetype eol = bytes.indexOf('\n');
    check(sv::save::decodeBody(eol >= 0 ? bytes.mid(eol + 1) : bytes));
    return 0;
}
