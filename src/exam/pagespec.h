#pragma once

#include "numbergrid.h"
#include "types.h"

#include <QList>
#include <QRect>
#include <QString>

// What sets one examination page apart from another of its kind: the window's id and
// texts, where its numbers and tabs stand, and the names its controls carry.
struct PageSpec
{
    struct Tab {
        SectionKind section;
        QString barName;
        QString captionName;
        int top;
    };

    QString id;
    Subject subject;
    SectionKind kind;
    QString windowTitle;
    QString headerTitle;
    int clientWidthTwips = 14715;

    QList<NumberGrid::Cell> cells;
    QList<Tab> tabs;
    QRect reminderGeometry;
    QString reminderName;
    QString feedbackName;
    QStringList clockNames; // hours, minutes, seconds
    // Keyboard focus order by object name; the first has the focus when the page opens.
    QStringList focusOrder;
};

namespace PageSpecs {

// Grid cells in rows: question first + i sits in column i % columns, row i / columns.
QList<NumberGrid::Cell> gridCells(int first, int last, int firstLabel, int left, int top, int columns);

const PageSpec &singleChoice(Subject subject);

} // namespace PageSpecs
