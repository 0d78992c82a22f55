#pragma once

#include <QStringList>

// The twenty paper names offered for each subject, in the order the chooser lists them.
namespace PaperCatalogue {

const QStringList &names();
// The data file of a catalogue name ("mock-01" … "mock-15", "past-1" … "past-5"), or an
// empty string for a name that is not in the catalogue.
QString fileStem(const QString &name);

inline const QString FirstPaper = QStringLiteral("全真模拟试题（第1套）");

} // namespace PaperCatalogue
