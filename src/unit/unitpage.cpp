#include "unitpage.h"

#include "examinationpages.h"
#include "singlechoicepages.h"
#include "screen.h"

namespace UnitPage {

PageDesign design()
{
    PageDesign design = ExaminationPages::singleChoice(Subject::AccountingPractice);
    design.id = Id;
    design.windowTitle = Screen::ProgramName;
    design.clientWidth = 14685;
    // The band names the unit run and the unit instead of the candidate.
    constexpr quint32 yellow = 0x0000FFFF;
    design.headerLines = {
        {.role = QStringLiteral("unitCaption"), .text = QStringLiteral("通关单元："), .points = 12, .color = yellow},
        {.role = UnitNameRole, .text = QStringLiteral("1111111"), .points = 12, .color = yellow},
        {.role = QStringLiteral("title"), .text = QStringLiteral("2014年度全国会计专业技术资格考试"), .points = 15},
        {.role = QStringLiteral("subjectTitle"), .text = QStringLiteral("初级会计实务单元通关系统"), .points = 15},
    };
    design.places.remove(QStringLiteral("name"));
    design.places.remove(QStringLiteral("ticket"));
    design.places.insert(QStringLiteral("unitCaption"), {480, 1680, 1215, 255});
    // Wide enough for the longest unit name: the band is empty to its right.
    design.places.insert(UnitNameRole, {1680, 1680, 2895, 255});
    design.places.insert(QStringLiteral("subjectTitle"), {5280, 1080, 3735, 375});
    design.places.insert(QStringLiteral("feedback"), {5280, 6960, 4695, 495});
    design.names.insert(QStringLiteral("unitCaption"), QStringLiteral("Label3"));
    design.names.insert(UnitNameRole, QStringLiteral("Label4"));
    // Candidates may mark up the question text as they work on it.
    design.questionText = QuestionArea::TextBox::Editable;
    design.focusOrder = {QStringLiteral("option3"),  QStringLiteral("analysis"), QStringLiteral("next"),
                         QStringLiteral("previous"), QStringLiteral("mark"),     QStringLiteral("option2"),
                         QStringLiteral("option1"),  QStringLiteral("option0"),  QStringLiteral("text"),
                         QStringLiteral("handIn")};
    return design;
}

PageSet pageSet(const QString &leaveTo, const QString &quitTo)
{
    PageSet pages = ExaminationPages::pageSet(Subject::AccountingPractice);
    pages.sections[static_cast<int>(SectionKind::SingleChoice)] = Id;
    pages.leaveTo = leaveTo;
    pages.quitTo = quitTo;
    return pages;
}

} // namespace UnitPage
