#pragma once

#include "paper.h"

#include <QByteArray>

#include <optional>

// The form the build gives each shipped paper: its records as a start writes them, shared
// records already taken from their papers, so that a start copies text instead of parsing
// JSON and reads no other paper.
namespace BakedPaper {

inline constexpr char Suffix[] = ".paper";

QByteArray write(const Paper &paper);
// Empty when the bytes are not a paper in this form, or one of another build's form.
std::optional<Paper> read(const QByteArray &bytes);

} // namespace BakedPaper
