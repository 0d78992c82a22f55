#pragma once

#include "numbergrid.h"
#include "questionarea.h"
#include "types.h"

#include <optional>

#include <QHash>
#include <QPoint>
#include <QList>
#include <QRect>
#include <QString>

// What sets one examination page apart from another: the window's id and texts, which
// parts it has, where each control stands and the names the controls carry. Places are
// in twips, keyed by the control's role on the page (see PageDesign::roles()); the
// question area's roles are measured from the frame.
struct PageDesign
{
    // The parts a page can leave out; the question area, the hand-in button and the left
    // column are always there.
    struct Parts {
        bool header = true; // the band with the candidate's and the examination's lines
        bool clock = true;
        bool tabs = true;
        bool grid = true;
    };

    // A line of text on the header band.
    struct HeaderLine {
        QString role;
        QString text;
        qreal points;
        quint32 color = 0x00FFFFFF;
    };

    struct Tab {
        SectionKind section;
        QString barName;
        QString captionName;
        int top; // of the bar; the caption lies 120 lower
    };

    QString id;
    Subject subject = Subject::AccountingPractice;
    SectionKind kind = SectionKind::SingleChoice;
    QString windowTitle;
    Parts parts;
    QList<HeaderLine> headerLines;
    QuestionArea::TextBox questionText = QuestionArea::TextBox::Guarded;
    int clientWidth = 14715;
    int clientHeight = 10065;
    // In twips: where the client area stands on the screen, for a page with a place of its
    // own there; otherwise the window system places it.
    std::optional<QPoint> screenPosition;
    Qt::Alignment minutesAlignment = Qt::AlignRight;

    QHash<QString, QRect> places;
    // Object names that differ from the single-choice page's, by role.
    QHash<QString, QString> names;
    QList<NumberGrid::Cell> cells;
    QList<Tab> tabs;
    int tabBarLeft = 0;
    int tabCaptionLeft = 1200;
    qreal feedbackPoints = 15.75;
    bool feedbackBold = false;
    // Keyboard focus order by role; the first has the focus when the page opens.
    QStringList focusOrder;

    QRect place(const QString &role) const;
    QString name(const QString &role) const;
    // The question area's part of the design.
    QuestionArea::Design areaDesign() const;

    // Every role a page can place.
    static const QStringList &roles();
};
