#include "testcontext.h"

#include "appwindow.h"
#include "mockexamination.h"
#include "paperstart.h"
#include "questionstate.h"
#include "ui.h"

#include <QApplication>
#include <QLabel>

TestContext::TestContext()
{
    // Rows and wrapping depend on the fonts: the program's own, as it runs.
    Ui::installFonts();
    context.papers = PaperLibrary(FixturePapers);
    context.openUrl = [this](const QUrl &url) { openedUrls << url; };
}

bool TestContext::startTraining(Subject subject, const QString &paperName)
{
    return PaperStart::startTraining(context, subject, paperName, mockExaminationPages(subject));
}

bool TestContext::startExamination(Subject subject)
{
    return PaperStart::startExamination(context, subject, mockExaminationPages(subject));
}

TestContext::~TestContext()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<AppWindow *>(widget))
            windows.unload(window->id());
    }
    settle();
}

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

quint32 backOf(const QLabel *cell)
{
    if (!cell)
        return NoCell;
    const QColor c = cell->palette().color(QPalette::Window);
    return quint32(c.red()) | quint32(c.green()) << 8 | quint32(c.blue()) << 16;
}

bool digitsCorrect(const QLabel *cell)
{
    if (!cell)
        return false;
    return cell->palette().color(QPalette::WindowText) == Ui::color(QuestionState::CorrectColor);
}

bool TestContext::isVisible(const char *id) const
{
    const AppWindow *window = windows.find(QLatin1String(id));
    return window && window->isVisible();
}

QStringList TestContext::visibleWindows() const
{
    QStringList ids;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<AppWindow *>(widget); window && window->isVisible())
            ids << window->id();
    }
    ids.sort();
    return ids;
}
