/*
 * Reads a whole regular file into a byte vector, refusing it on size before any byte is read.
 */
#include "audio/engine/rules/SmallFile.h"

#include <filesystem>
#include <fstream>

namespace sv {

std::vector<std::uint8_t> readSmallFile(const std::string& path, std::uintmax_t largest) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return {};
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    // A failed size query, an empty file or one over the limit all give an empty vector.
    if (ec || size == 0 || size > largest) return {};
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    std::ifstream in(path, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        return {};
    return bytes;
}

}  // namespace sv
