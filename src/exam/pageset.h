#pragma once

#include "types.h"

#include <QString>
#include <QStringList>

#include <array>

// The windows of one run of a paper: which page shows each section, and where the run's
// ways out lead. The start hands it to the session; every move, tab, hand-over, way back,
// time-up and leave asks it, so a road with other pages is one more set, not more code.
struct PageSet
{
    std::array<QString, 4> sections; // by SectionKind
    QString leaveTo; // what "返回" on a page shows
    QString quitTo;  // what "退出考试" on the result window shows

    QString page(SectionKind kind) const { return sections[static_cast<int>(kind)]; }
    // Every page of the run once, in section order.
    QStringList pages() const;
};
