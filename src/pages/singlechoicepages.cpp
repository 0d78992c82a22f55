#include "singlechoicepages.h"
#include "screen.h"

#include <algorithm>

namespace ExaminationPages {

PageDesign singleChoice(Subject subject)
{
    const bool accounting = subject == Subject::AccountingPractice;
    PageDesign design;
    design.id = accounting ? QStringLiteral("Form16") : QStringLiteral("Form72");
    design.subject = subject;
    design.kind = SectionKind::SingleChoice;
    design.windowTitle = accounting ? QStringLiteral("全国会计专业技术资格考试") : Screen::ProgramName;
    design.headerLines = {
        {.role = QStringLiteral("name"), .text = QStringLiteral("考生姓名：模拟者"), .points = 9},
        {.role = QStringLiteral("ticket"), .text = QStringLiteral("准考证号：11111111111111"), .points = 9},
        {.role = QStringLiteral("title"), .text = QStringLiteral("2015年度全国会计专业技术资格考试"), .points = 15},
        {.role = QStringLiteral("subjectTitle"), .text = subjectName(subject), .points = 15},
    };
    design.clientWidth = accounting ? 14715 : 14925;
    design.places = {
        {QStringLiteral("header"), {0, 0, 15135, 2175}},
        {QStringLiteral("name"), {1800, 600, 1815, 255}},
        {QStringLiteral("ticket"), {1800, 1080, 2295, 255}},
        {QStringLiteral("title"), {4680, 600, 5055, 375}},
        {QStringLiteral("subjectTitle"), {5520, 1080, 3015, 375}},
        {QStringLiteral("clockBox"), {10560, 240, 3735, 615}},
        {QStringLiteral("clockCaption"), {11280, 480, 1095, 255}},
        // A digit wide, so that "2" shows before the first tick; its right edge meets the colon.
        {QStringLiteral("hours"), {12240, 480, 255, 255}},
        {QStringLiteral("colon1"), {12480, 480, 255, 255}},
        {QStringLiteral("minutes"), {12720, 480, 255, 255}},
        {QStringLiteral("colon2"), {12960, 480, 255, 255}},
        {QStringLiteral("seconds"), {13200, 480, 375, 255}},
        {QStringLiteral("handIn"), {13080, 1560, 1095, 375}},
        {QStringLiteral("background"), {0, 2160, 15135, 7935}},
        {QStringLiteral("reminder"), {240, 6600, 3495, 1455}},
        {QStringLiteral("legend0"), {120, 8880, 975, 255}},
        {QStringLiteral("legend1"), {120, 9120, 2295, 255}},
        {QStringLiteral("legend2"), {120, 9360, 2295, 255}},
        {QStringLiteral("legend3"), {120, 9600, 2295, 255}},
        {QStringLiteral("frame"), {4320, 2160, 10335, 7815}},
        {QStringLiteral("frameBar"), {120, 120, 2295, 495}},
        {QStringLiteral("frameHeading"), {480, 240, 1575, 255}},
        {QStringLiteral("text"), {240, 840, 9375, 2175}},
        // The letters "A." … "D." at 240 and the options from 600, Tops 3120 … 5640.
        {QStringLiteral("options"), {240, 3120, 9735, 3735}},
        {QStringLiteral("option0"), {600, 3120, 9255, 735}},
        {QStringLiteral("option1"), {600, 3960, 9135, 735}},
        {QStringLiteral("option2"), {600, 4800, 9015, 735}},
        {QStringLiteral("option3"), {600, 5640, 9135, 735}},
        {QStringLiteral("letter0"), {240, 3360, 255, 255}},
        {QStringLiteral("letter1"), {240, 4200, 255, 255}},
        {QStringLiteral("letter2"), {240, 5040, 255, 255}},
        {QStringLiteral("letter3"), {240, 5880, 255, 255}},
        {QStringLiteral("mark"), {240, 7080, 735, 255}},
        {QStringLiteral("previous"), {1080, 6960, 975, 375}},
        {QStringLiteral("next"), {2400, 6960, 975, 375}},
        {QStringLiteral("analysis"), {3720, 6960, 1215, 375}},
        {QStringLiteral("feedback"), {5280, 6960, 4695, 375}},
    };
    design.cells = gridCells({.first = 1, .last = 24, .firstLabel = 10, .left = 120, .top = 2880});
    design.tabs = {
        {.section = SectionKind::SingleChoice,
         .barName = QStringLiteral("Label8"),
         .captionName = QStringLiteral("Label9"),
         .top = 2280},
        {.section = SectionKind::MultipleChoice,
         .barName = QStringLiteral("Label34"),
         .captionName = QStringLiteral("Label35"),
         .top = 4320},
        {.section = SectionKind::TrueFalse,
         .barName = QStringLiteral("Label48"),
         .captionName = QStringLiteral("Label49"),
         .top = 4920},
        {.section = SectionKind::IndefiniteChoice,
         .barName = QStringLiteral("Label60"),
         .captionName = QStringLiteral("Label61"),
         .top = 5520},
    };
    design.focusOrder = {QStringLiteral("handIn"), QStringLiteral("text"), QStringLiteral("option0"),
                       QStringLiteral("option1"), QStringLiteral("option2"), QStringLiteral("mark"),
                       QStringLiteral("previous"), QStringLiteral("next"), QStringLiteral("analysis"),
                       QStringLiteral("option3")};
    if (!accounting)
        std::reverse(design.focusOrder.begin(), design.focusOrder.end());
    return design;
}

QList<NumberGrid::Cell> gridCells(const GridRun &run)
{
    constexpr int columns = 9;
    QList<NumberGrid::Cell> cells;
    for (int n = run.first; n <= run.last; ++n) {
        const int i = n - run.first;
        cells.append({n, QStringLiteral("Label%1").arg(run.firstLabel + i),
                      Screen::rect(run.left + 480 * (i % columns), run.top + 480 * (i / columns), 255, 255)});
    }
    return cells;
}

} // namespace ExaminationPages
