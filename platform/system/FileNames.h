#pragma once
// File names as the game shows, keeps and opens them.
//
// A file system holds names as bytes. Qt reads them as UTF-8, and a name that
// is not UTF-8 (one made on a Latin-1 system, "caf\xE9.sav") comes out
// changed, or not at all: such a name could be neither listed nor opened. The
// game keeps every name whole instead: each byte that is not part of UTF-8
// stands as one lone surrogate, U+DC80 + its value less 0x80, as Python's
// file functions do. The name shows with a mark where that byte is, and
// gives back its bytes exactly. A UTF-8 name reads as Qt reads it.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace sv {

// The name of these bytes, every byte kept.
QString fileNameFromBytes(const QByteArray& bytes);
// The bytes a name stands for: UTF-8, with the kept bytes given back.
QByteArray fileNameBytes(const QString& name);

// The name as a player sees it: each kept byte as the mark U+FFFD.
QString shownFileName(const QString& name);

// The names of the files in folder (or links to one), read by their bytes,
// that are not UTF-8 and end in "." + extension (either case), as the file
// dialog lists files: no folder, pipe or device, no hidden name. Only the
// folder is read: no file in it is opened. Sorted, upper and lower case
// alike; empty when the folder cannot be read.
QStringList namesNotUtf8(const QString& folder, const QString& extension);

// A name that ends in "." + extension, as the file dialog's filter
// "*.extension" lists it (upper or lower case alike); any other name,
// one with a dot of its own too ("Campaign v1.2"), has it added.
QString withExtension(const QString& path, const QString& extension);

}  // namespace sv
