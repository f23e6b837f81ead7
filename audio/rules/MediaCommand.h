#pragma once
// Reading the media command strings the game sends, for the command
// interpreter that stands behind MediaControl.
#include <string>
#include <string_view>

namespace sv {

struct MediaCommand {
    enum class Verb { Unknown, Open, Play, Pause, Resume, Stop, Close, Status };
    Verb verb = Verb::Unknown;
    std::string file;   // open: the file as written, blanks included
    std::string type;   // open: the device type ("sequencer"), lower case; empty if not given
    std::string alias;  // the device alias, lower case; "all" for "close all"
    std::string item;   // status: the item asked for ("mode"), lower case
};

// Splits a command. Keywords and aliases are case-insensitive. The file of an
// "open" is everything between "open " and the last " type " (or, without a
// type, the last " alias "), so a folder with blanks needs no quotes; quotes
// around it are dropped.
MediaCommand parseMediaCommand(std::string_view command);

// A path as the game writes it ('\' separators) in the host's form ('/').
std::string hostPath(std::string_view gamePath);

}  // namespace sv
