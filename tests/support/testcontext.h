#pragma once

#include "fakemessages.h"
#include "papercatalogue.h"
#include "programparts.h"

#include <QList>
#include <QUrl>

#include <memory>

inline const QString FixturePractice = QStringLiteral(":/fixtures/practice");

// A program's shared objects wired to fakes, to the fixture papers and to the fixture
// practice content or the one given.
struct TestContext
{
    explicit TestContext(const QString &practiceRoot = FixturePractice);
    ~TestContext();

    FakeMessages messages;
    ProgramParts parts;
    ShellContext &context = parts.context;
    ExamSession &session = parts.session;
    WindowRegistry &windows = parts.windows;
    QList<QUrl> openedUrls;

    // A mock examination started as the paper chooser and the candidate notice start it.
    bool startTraining(Subject subject, const QString &paperName = PaperCatalogue::FirstPaper);
    bool startExamination(Subject subject);

    template<class T>
    T *window(const QString &id) { return windows.findAs<T>(id); }
    bool isVisible(const QString &id) const;
    // The ids of the windows that are loaded and visible, sorted.
    QStringList visibleWindows() const;
};

// The window id of the mock examination's page of that section of the subject's paper.
QString examPage(Subject subject, SectionKind kind = SectionKind::SingleChoice);

inline const QString FixturePapers = QStringLiteral(":/fixtures/papers");

class QAbstractItemView;
class QLabel;

// Lets windows that were unloaded go.
void settle();
// A number cell's back colour as 0x00BBGGRR (NoCell for a missing one, which no colour
// equals), and whether its digits show a right answer.
inline constexpr quint32 NoCell = 0xFFFFFFFF;
quint32 backOf(const QLabel *cell);
// The box around what is drawn on a widget, as grabbed from the screen: the pixels that
// stand out from its most frequent colour, its background.
QRect drawnBox(QWidget *widget);
// Whether every row of a list shows its text whole, measured in the list's own font at the
// width its row gives it: with room above and below, inside the list's width and height,
// each row below the one before. Empty when all do; else the first row that does not.
QString rowsCutOff(QAbstractItemView *view);
bool digitsCorrect(const QLabel *cell);
