#pragma once

#include "types.h"

#include <QStringList>

// The units the unit chooser offers for each subject: the chapters of the syllabus, in
// list order.
namespace UnitCatalogue {

const QStringList &units(Subject subject);

} // namespace UnitCatalogue
