#include "pagedesign.h"

#include "screen.h"

QRect PageDesign::place(const QString &role) const
{
    const QRect twips = places.value(role);
    return Screen::rect(twips.x(), twips.y(), twips.width(), twips.height());
}

QString PageDesign::name(const QString &role) const
{
    static const QHash<QString, QString> defaults = {
        {QStringLiteral("header"), QStringLiteral("Label1")},
        {QStringLiteral("name"), QStringLiteral("Label3")},
        {QStringLiteral("ticket"), QStringLiteral("Label4")},
        {QStringLiteral("title"), QStringLiteral("Label5")},
        {QStringLiteral("subjectTitle"), QStringLiteral("Label6")},
        {QStringLiteral("clockBox"), QStringLiteral("Label7")},
        {QStringLiteral("clockCaption"), QStringLiteral("Label50")},
        {QStringLiteral("hours"), QStringLiteral("Label53")},
        {QStringLiteral("colon1"), QStringLiteral("Label52")},
        {QStringLiteral("minutes"), QStringLiteral("Label54")},
        {QStringLiteral("colon2"), QStringLiteral("Label55")},
        {QStringLiteral("seconds"), QStringLiteral("Label51")},
        {QStringLiteral("handIn"), QStringLiteral("Command1")},
        {QStringLiteral("background"), QStringLiteral("Label2")},
        {QStringLiteral("reminder"), QStringLiteral("Label56")},
        {QStringLiteral("legend0"), QStringLiteral("Label77")},
        {QStringLiteral("legend1"), QStringLiteral("Label78")},
        {QStringLiteral("legend2"), QStringLiteral("Label79")},
        {QStringLiteral("legend3"), QStringLiteral("Label80")},
        {QStringLiteral("frame"), QStringLiteral("Frame1")},
        {QStringLiteral("frameBar"), QStringLiteral("Label82")},
        {QStringLiteral("frameHeading"), QStringLiteral("Label81")},
        {QStringLiteral("text"), QStringLiteral("Text1")},
        {QStringLiteral("options"), QStringLiteral("options")},
        {QStringLiteral("mark"), QStringLiteral("Check1")},
        {QStringLiteral("previous"), QStringLiteral("Command2_0")},
        {QStringLiteral("next"), QStringLiteral("Command2_1")},
        {QStringLiteral("analysis"), QStringLiteral("Command3")},
        {QStringLiteral("feedback"), QStringLiteral("Label57")},
        {QStringLiteral("photo"), QStringLiteral("Image1")},
        {QStringLiteral("rule"), QStringLiteral("Line1")},
        {QStringLiteral("outerFrame"), QStringLiteral("Frame1")},
    };
    if (names.contains(role))
        return names.value(role);
    // The answer buttons are one control array per page: "Check2" holds the letter sets,
    // "Option1" the single answers, numbered from 0 on the true/false pages and from 1
    // elsewhere; the option letters follow the page's other labels.
    for (int i = 0; i < 4; ++i) {
        if (role == QStringLiteral("option%1").arg(i)) {
            if (kind == SectionKind::MultipleChoice || kind == SectionKind::IndefiniteChoice)
                return QStringLiteral("Check2_%1").arg(i + 1);
            return QStringLiteral("Option1_%1").arg(kind == SectionKind::TrueFalse ? i : i + 1);
        }
        if (role == QStringLiteral("letter%1").arg(i))
            return QStringLiteral("Label%1").arg(83 + i);
    }
    return defaults.value(role, role);
}

QuestionArea::Design PageDesign::areaDesign() const
{
    QuestionArea::Design area;
    area.kind = kind;
    area.textBox = questionText;
    area.feedbackPoints = feedbackPoints;
    area.feedbackBold = feedbackBold;
    for (const QString &role : QuestionArea::roles()) {
        if (places.contains(role))
            area.places.insert(role, places.value(role));
        // The answer buttons and letters are built wherever they stand.
        if (places.contains(role) || role.startsWith(QStringLiteral("option")) || role.startsWith(QStringLiteral("letter")))
            area.names.insert(role, name(role));
    }
    return area;
}

const QStringList &PageDesign::roles()
{
    static const QStringList list = QStringList{
        QStringLiteral("header"), QStringLiteral("name"), QStringLiteral("ticket"), QStringLiteral("title"),
        QStringLiteral("subjectTitle"), QStringLiteral("clockBox"),
        QStringLiteral("clockCaption"), QStringLiteral("hours"), QStringLiteral("colon1"),
        QStringLiteral("minutes"), QStringLiteral("colon2"), QStringLiteral("seconds"), QStringLiteral("handIn"),
        QStringLiteral("background"), QStringLiteral("reminder"), QStringLiteral("legend0"),
        QStringLiteral("legend1"), QStringLiteral("legend2"), QStringLiteral("legend3"), QStringLiteral("frame"),
        QStringLiteral("frameBar"), QStringLiteral("frameHeading"), QStringLiteral("unitCaption"),
        QStringLiteral("unitName"), QStringLiteral("photo"), QStringLiteral("rule"),
        QStringLiteral("outerFrame")} + QuestionArea::roles();
    return list;
}
