#include "sectionpages.h"

#include "paperlayout.h"
#include "screen.h"
#include "singlechoicepages.h"

#include <array>
#include <optional>

namespace {

// A place in twips by role, as the page measures it; the tables give it as role, left,
// top, width and height, the order of every place in a design.
struct Place {
    const char *role;
    int left;
    int top;
    int width;
    int height;
};

struct Name {
    const char *role;
    const char *objectName;
};

// The header of every section page, with an empty photo box; the single-choice pages set
// theirs 120 twips further right and have no photo box.
const Place header[] = {
    {"photo", 120, 600, 1335, 1455},
    {"name", 1680, 600, 1815, 255},
    {"ticket", 1680, 1080, 2295, 255},
    {"title", 4560, 600, 5055, 375},
    {"subjectTitle", 5400, 1080, 3015, 375},
    {"clockBox", 10440, 240, 3735, 615},
    {"handIn", 12960, 1560, 1095, 375},
};

// The clock reads as one row inside its box: the caption, then the figures at fixed steps
// from the caption's left.
const struct {
    const char *role;
    int offset;
    int width;
} clockRow[] = {
    {.role = "clockCaption", .offset = 0, .width = 1095},
    {.role = "hours", .offset = 960, .width = 255},
    {.role = "colon1", .offset = 1200, .width = 255},
    {.role = "minutes", .offset = 1440, .width = 255},
    {.role = "colon2", .offset = 1680, .width = 255},
    {.role = "seconds", .offset = 1920, .width = 375},
};

// How one kind of section page is laid out; both subjects' pages of the kind share it.
struct SectionLayout {
    SectionKind kind;
    int firstLabel; // the number in the name of the label of the section's first question
    int clockLeft;
    int panelHeight; // of the background below the header
    std::array<int, 4> tabTops; // in section order
    int gridTop;
    int reminderLeft;
    std::array<int, 4> legendTops;
    Place frame;
    // Measured from the frame. The options cover the letters and the answer controls
    // from the first one's top to the last one's foot.
    QList<Place> inFrame;
    QList<Name> names;
    qreal feedbackPoints;
    bool feedbackBold = false;
    int tabCaptionLeft = 1200;
};

// The true/false and indefinite-choice pages name their clock alike.
QList<Name> lowerClockNames()
{
    return {{"clockCaption", "Label10"}, {"hours", "Label13"}, {"colon1", "Label14"},
            {"minutes", "Label15"},      {"colon2", "Label12"}, {"seconds", "Label11"}};
}

const QList<SectionLayout> &layouts()
{
    static const QList<SectionLayout> table = {
        {.kind = SectionKind::MultipleChoice,
         .firstLabel = 36,
         .clockLeft = 11280,
         .panelHeight = 8175,
         .tabTops = {2280, 2880, 4440, 5040},
         .gridTop = 3480,
         .reminderLeft = 240,
         .legendTops = {9120, 9360, 9600, 9840},
         .frame = {"frame", 4320, 2160, 10455, 8055},
         .inFrame = {
             {"rule", 2400, 600, 7560, 15},
             {"text", 240, 840, 4335, 4935},
             {"options", 4800, 840, 5295, 3255},
             {"letter0", 4800, 1080, 135, 255},
             {"letter1", 4800, 1920, 135, 255},
             {"letter2", 4800, 2760, 135, 255},
             {"letter3", 4800, 3600, 135, 255},
             {"option0", 5040, 840, 5055, 735},
             {"option1", 5040, 1680, 5055, 735},
             {"option2", 5040, 2520, 5055, 735},
             {"option3", 5040, 3360, 5055, 735},
             {"mark", 240, 6120, 735, 255},
             {"previous", 1200, 6000, 975, 375},
             {"next", 2280, 6000, 975, 375},
             {"analysis", 3360, 6000, 1215, 375},
             {"feedback", 4920, 6000, 5175, 375},
         },
         .names = {{"minutes", "Label10"}, {"colon2", "Label11"}, {"feedback", "Label12"}},
         .feedbackPoints = 15},
        {.kind = SectionKind::TrueFalse,
         .firstLabel = 50,
         .clockLeft = 11280,
         .panelHeight = 8055,
         .tabTops = {2280, 2880, 3480, 4800},
         .gridTop = 4080,
         .reminderLeft = 240,
         .legendTops = {8640, 9000, 9360, 9720},
         .frame = {"frame", 4320, 2280, 10335, 7815},
         .inFrame = {
             {"rule", 2400, 600, 7560, 15},
             {"text", 240, 840, 9375, 2295},
             {"options", 240, 3360, 2655, 855},
             {"option0", 240, 3360, 2655, 375},
             {"option1", 240, 3840, 2655, 375},
             {"mark", 240, 5400, 735, 255},
             {"previous", 1320, 5400, 975, 375},
             {"next", 2520, 5400, 975, 375},
             {"analysis", 3960, 5400, 1215, 375},
             {"feedback", 5640, 5400, 4095, 375},
         },
         // The number labels take Label50 … Label59, where the other pages keep their clock.
         .names = lowerClockNames() + QList<Name>{{"reminder", "Label16"}, {"feedback", "Label17"}},
         .feedbackPoints = 15,
         .feedbackBold = true},
        {.kind = SectionKind::IndefiniteChoice,
         .firstLabel = 62,
         .clockLeft = 11160,
         .panelHeight = 7935,
         .tabTops = {2280, 2880, 3480, 4080},
         .gridTop = 4680,
         .reminderLeft = 360,
         .legendTops = {8640, 8880, 9120, 9360},
         .frame = {"frame", 4320, 2160, 10095, 7815},
         .inFrame = {
             {"rule", 2400, 600, 7560, 15},
             {"text", 240, 840, 4455, 5535},
             {"options", 5160, 960, 4575, 3495},
             {"letter0", 5160, 1200, 135, 255},
             {"letter1", 5160, 2160, 135, 255},
             {"letter2", 5160, 3120, 135, 255},
             {"letter3", 5160, 3960, 135, 255},
             {"option0", 5400, 960, 4335, 735},
             {"option1", 5400, 1920, 4335, 735},
             {"option2", 5400, 2880, 4335, 735},
             {"option3", 5400, 3720, 4335, 735},
             {"mark", 240, 6720, 735, 255},
             {"previous", 1080, 6600, 975, 375},
             {"next", 2280, 6600, 975, 375},
             {"analysis", 3480, 6600, 1215, 375},
             {"feedback", 5040, 6600, 4575, 375},
         },
         .names = lowerClockNames() + QList<Name>{{"feedback", "Label16"}},
         .feedbackPoints = 15,
         .feedbackBold = false,
         .tabCaptionLeft = 1320},
    };
    return table;
}

// What sets one window apart from the other subject's page of its kind.
struct Instance {
    Subject subject;
    SectionKind kind;
    const char *id;
    int clientWidth;
    int clientHeight;
    // Everything but the header band and the frame's content stands this far to the
    // right of the kind's layout (left when negative).
    int shift = 0;
    QList<Place> places = {};
    QList<Name> names = {};
    // Number labels whose names break the run of the section's others.
    QList<QPair<int, const char *>> irregularLabels = {};
    // Where the client area's top left stands on the screen, when the page has a place of
    // its own there.
    std::optional<QPoint> screenPosition = {};
};

const QList<Instance> &instances()
{
    static const QList<Instance> table = {
        {.subject = Subject::AccountingPractice,
         .kind = SectionKind::MultipleChoice,
         .id = "Form67",
         .clientWidth = 14730,
         .clientHeight = 10320,
         .screenPosition = QPoint(255, 540)},
        // Questions 37 to 39, which the first subject's section lacks, end the second row
        // under labels of their own.
        {.subject = Subject::EconomicLaw,
         .kind = SectionKind::MultipleChoice,
         .id = "Form73",
         .clientWidth = 14760,
         .clientHeight = 10335,
         .irregularLabels = {{37, "Label13"}, {38, "Label14"}, {39, "Label15"}}},
        {.subject = Subject::AccountingPractice,
         .kind = SectionKind::TrueFalse,
         .id = "Form68",
         .clientWidth = 14700,
         .clientHeight = 10215},
        {.subject = Subject::EconomicLaw,
         .kind = SectionKind::TrueFalse,
         .id = "Form74",
         .clientWidth = 14760,
         .clientHeight = 10200},
        {.subject = Subject::AccountingPractice,
         .kind = SectionKind::IndefiniteChoice,
         .id = "Form69",
         .clientWidth = 14625,
         .clientHeight = 10050},
        // Laid out inside a frame of its own, the page has its question frame as Frame2.
        {.subject = Subject::EconomicLaw,
         .kind = SectionKind::IndefiniteChoice,
         .id = "Form75",
         .clientWidth = 14340,
         .clientHeight = 9720,
         .shift = -120,
         .places = {{"feedback", 5040, 6600, 4815, 375}, {"outerFrame", 0, 0, 15135, 9735}},
         .names = {{"frame", "Frame2"}}},
    };
    return table;
}

template<typename T, typename Match>
const T &entry(const QList<T> &table, Match match)
{
    for (const T &row : table) {
        if (match(row))
            return row;
    }
    Q_UNREACHABLE();
}

} // namespace

namespace ExaminationPages {

PageDesign sectionPage(Subject subject, SectionKind kind)
{
    if (kind == SectionKind::SingleChoice)
        return singleChoice(subject);

    const PaperLayout::Section &section = PaperLayout::section(subject, kind);
    const SectionLayout &layout = entry(layouts(), [kind](const SectionLayout &l) { return l.kind == kind; });
    const Instance &instance =
        entry(instances(), [subject, kind](const Instance &i) { return i.subject == subject && i.kind == kind; });

    // The texts, the header band, the frame's heading and the tabs' names are the
    // single-choice page's.
    PageDesign design = singleChoice(subject);
    design.id = QLatin1String(instance.id);
    design.kind = kind;
    design.windowTitle = Screen::ProgramName;
    design.clientWidth = instance.clientWidth;
    design.clientHeight = instance.clientHeight;
    design.screenPosition = instance.screenPosition;
    // These pages show their minutes from the left.
    design.minutesAlignment = Qt::AlignLeft;
    // The answer rows are the section's own.
    for (int i = 0; i < 4; ++i) {
        design.places.remove(QStringLiteral("option%1").arg(i));
        design.places.remove(QStringLiteral("letter%1").arg(i));
    }

    const auto put = [&design](const Place &p, int shift) {
        design.places.insert(QLatin1String(p.role), QRect(p.left + shift, p.top, p.width, p.height));
    };
    const int shift = instance.shift;
    for (const Place &p : header)
        put(p, shift);
    for (const auto &c : clockRow)
        put({.role = c.role, .left = layout.clockLeft + c.offset, .top = 480, .width = c.width, .height = 255}, shift);
    put({.role = "background", .left = 0, .top = 2160, .width = 15135, .height = layout.panelHeight}, shift);
    put({.role = "reminder", .left = layout.reminderLeft, .top = 6360, .width = 3495, .height = 1455}, shift);
    for (int i = 0; i < 4; ++i) {
        const QByteArray role = "legend" + QByteArray::number(i);
        const Place legend = {.role = role.constData(), .left = 120, .top = layout.legendTops[i],
                              .width = i == 0 ? 975 : 2295, .height = 255};
        put(legend, shift);
    }
    put(layout.frame, shift);
    for (const Place &p : layout.inFrame)
        put(p, 0);
    for (const Place &p : instance.places)
        put(p, 0);

    for (const QList<Name> *names : {&layout.names, &instance.names}) {
        for (const Name &n : *names)
            design.names.insert(QLatin1String(n.role), QLatin1String(n.objectName));
    }

    design.cells = gridCells({.first = section.first,
                              .last = section.last,
                              .firstLabel = layout.firstLabel,
                              .left = 120 + shift,
                              .top = layout.gridTop});
    for (NumberGrid::Cell &cell : design.cells) {
        for (const auto &[number, name] : instance.irregularLabels) {
            if (cell.number == number)
                cell.objectName = QLatin1String(name);
        }
    }
    for (PageDesign::Tab &tab : design.tabs)
        tab.top = layout.tabTops[static_cast<int>(tab.section)];

    design.tabBarLeft = shift;
    design.tabCaptionLeft = layout.tabCaptionLeft + shift;
    design.feedbackPoints = layout.feedbackPoints;
    design.feedbackBold = layout.feedbackBold;
    // These pages keep no order of their own: the keys follow the reading order.
    design.focusOrder = {QStringLiteral("handIn"),  QStringLiteral("text"),     QStringLiteral("option0"),
                       QStringLiteral("option1"), QStringLiteral("option2"),  QStringLiteral("option3"),
                       QStringLiteral("mark"),    QStringLiteral("previous"), QStringLiteral("next"),
                       QStringLiteral("analysis")};
    return design;
}

} // namespace ExaminationPages
