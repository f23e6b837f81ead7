#pragma once
// Entry boxes for names (core/Names.h): what the player types or pastes stays
// on one line, and a text longer than a name may be is cut in the box, where
// the player sees it.
class QLineEdit;

namespace sv {

void keepToNameRule(QLineEdit* box);

}  // namespace sv
