/*
 * Splits a media command into a verb, file, device type, alias and status item. The first word
 * picks the verb. For an open, parseOpen finds the file by searching backward for a keyword; for
 * other verbs the remainder becomes lowercase words. A mismatched form leaves the verb Unknown,
 * though fields filled before the mismatch stay set.
 */
#include "audio/rules/MediaCommand.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace sv {

namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::vector<std::string> words(std::string_view s) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
        std::size_t j = i;
        while (j < s.size() && !std::isspace(static_cast<unsigned char>(s[j]))) ++j;
        if (j > i) out.emplace_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Position of the last occurrence of `word` (with a blank on either side),
// case-insensitive; npos if none.
std::size_t lastKeyword(const std::string& lowered, std::string_view word) {
    // Because a blank must also follow, a keyword at the very end of the string, with nothing
    // after it, is not found.
    return lowered.rfind(" " + std::string(word) + " ");
}

void parseOpen(std::string_view rest, MediaCommand& cmd) {
    const std::string low = lower(rest);
    // Type is searched first and alias only without it, so for "a b type sequencer alias m" the
    // file is "a b".
    std::size_t cut = lastKeyword(low, "type");
    if (cut == std::string::npos) cut = lastKeyword(low, "alias");
    // low has the same length as rest, so a position found in low indexes rest too. With npos, the
    // whole rest is the file.
    std::string_view file = trim(rest.substr(0, std::min(cut, rest.size())));
    if (file.size() >= 2 && file.front() == '"' && file.back() == '"')
        file = file.substr(1, file.size() - 2);
    cmd.file = std::string(file);
    if (cut == std::string::npos) return;
    const std::vector<std::string> tail = words(low.substr(cut));
    // Each keyword takes the word after it, and a repeated keyword keeps the later value. A
    // keyword left last with no value is ignored.
    for (std::size_t i = 0; i + 1 < tail.size(); ++i) {
        if (tail[i] == "type") cmd.type = tail[++i];
        else if (tail[i] == "alias") cmd.alias = tail[++i];
    }
}

}  // namespace

MediaCommand parseMediaCommand(std::string_view command) {
    MediaCommand cmd;
    command = trim(command);
    const std::size_t space = command.find_first_of(" \t");
    const std::string verb = lower(command.substr(0, space));
    const std::string_view rest =
        space == std::string_view::npos ? std::string_view() : trim(command.substr(space));

    if (verb == "open") {
        parseOpen(rest, cmd);
        if (!cmd.file.empty() && !cmd.alias.empty()) cmd.verb = MediaCommand::Verb::Open;
        return cmd;
    }

    // Outside open, the first lowercase word is always taken as the alias, even when the verb
    // turns out unknown.
    const std::vector<std::string> args = words(lower(rest));
    if (args.empty()) return cmd;
    cmd.alias = args[0];
    if (verb == "status") {
        if (args.size() == 2) {
            cmd.item = args[1];
            cmd.verb = MediaCommand::Verb::Status;
        }
        return cmd;
    }
    if (args.size() != 1) return cmd;  // "from", "to", "wait" and the like are not spoken here
    if (verb == "play") cmd.verb = MediaCommand::Verb::Play;
    else if (verb == "pause") cmd.verb = MediaCommand::Verb::Pause;
    else if (verb == "resume") cmd.verb = MediaCommand::Verb::Resume;
    else if (verb == "stop") cmd.verb = MediaCommand::Verb::Stop;
    else if (verb == "close") cmd.verb = MediaCommand::Verb::Close;
    return cmd;
}

// Only backslashes change; case and everything else stay as written.
std::string hostPath(std::string_view gamePath) {
    std::string out(gamePath);
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

}  // namespace sv
