#include "pagespec.h"

#include "ui.h"

namespace PageSpecs {

QList<NumberGrid::Cell> gridCells(int first, int last, int firstLabel, int left, int top, int columns)
{
    QList<NumberGrid::Cell> cells;
    for (int n = first; n <= last; ++n) {
        const int i = n - first;
        cells.append({n, QStringLiteral("Label%1").arg(firstLabel + i),
                      Ui::rect(left + 480 * (i % columns), top + 480 * (i / columns), 255, 255)});
    }
    return cells;
}

namespace {

QList<PageSpec::Tab> singleChoiceTabs()
{
    return {
        {SectionKind::SingleChoice, QStringLiteral("Label8"), QStringLiteral("Label9"), 2280},
        {SectionKind::MultipleChoice, QStringLiteral("Label34"), QStringLiteral("Label35"), 4320},
        {SectionKind::TrueFalse, QStringLiteral("Label48"), QStringLiteral("Label49"), 4920},
        {SectionKind::IndefiniteChoice, QStringLiteral("Label60"), QStringLiteral("Label61"), 5520},
    };
}

PageSpec singleChoicePage(Subject subject)
{
    const bool accounting = subject == Subject::AccountingPractice;
    PageSpec spec;
    spec.id = accounting ? QStringLiteral("Form16") : QStringLiteral("Form72");
    spec.subject = subject;
    spec.kind = SectionKind::SingleChoice;
    spec.windowTitle = accounting ? QStringLiteral("全国会计专业技术资格考试") : QStringLiteral("diravovoverivezur");
    spec.headerTitle = accounting ? QStringLiteral("deroduvuza") : QStringLiteral("vuvizivov");
    spec.clientWidthTwips = accounting ? 14715 : 14925;
    spec.cells = gridCells(1, 24, 10, 120, 2880, 9);
    spec.tabs = singleChoiceTabs();
    spec.reminderGeometry = Ui::rect(240, 6600, 3495, 1455);
    spec.reminderName = QStringLiteral("Label56");
    spec.feedbackName = QStringLiteral("Label57");
    spec.clockNames = {QStringLiteral("Label53"), QStringLiteral("Label54"), QStringLiteral("Label51")};
    const QStringList forward = {QStringLiteral("Command1"), QStringLiteral("Text1"), QStringLiteral("Option1_1"),
                                 QStringLiteral("Option1_2"), QStringLiteral("Option1_3"), QStringLiteral("Check1"),
                                 QStringLiteral("Command2_0"), QStringLiteral("Command2_1"), QStringLiteral("Command3"),
                                 QStringLiteral("Option1_4")};
    spec.focusOrder = forward;
    if (!accounting)
        std::reverse(spec.focusOrder.begin(), spec.focusOrder.end());
    return spec;
}

} // namespace

const PageSpec &singleChoice(Subject subject)
{
    static const PageSpec accounting = singleChoicePage(Subject::AccountingPractice);
    static const PageSpec law = singleChoicePage(Subject::EconomicLaw);
    return subject == Subject::AccountingPractice ? accounting : law;
}

} // namespace PageSpecs
