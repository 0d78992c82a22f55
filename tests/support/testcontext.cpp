#include "testcontext.h"

#include "appwindow.h"
#include "mockexamination.h"
#include "paperstart.h"
#include "questionstate.h"
#include "screen.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QStyle>
#include <QHash>
#include <QImage>
#include <QLabel>

TestContext::TestContext(const QString &practiceRoot)
    : parts(messages, practiceRoot)
{
    // Rows and wrapping depend on the fonts: the program's own, as it runs.
    Screen::installFonts();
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

QString examPage(Subject subject, SectionKind kind)
{
    return mockExaminationPages(subject).page(kind);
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

QRect drawnBox(QWidget *widget)
{
    const QImage image = widget->grab().toImage();
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    }
    QRgb background = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > counts.value(background))
            background = it.key();
    }
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const int difference = qAbs(qRed(p) - qRed(background)) + qAbs(qGreen(p) - qGreen(background))
                                   + qAbs(qBlue(p) - qBlue(background));
            if (difference > 150)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

QString rowsCutOff(QAbstractItemView *view)
{
    const QFontMetrics metrics(view->font());
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const QRect inside = view->viewport()->rect();
    int above = -1;
    for (int r = 0; r < view->model()->rowCount(); ++r) {
        const QModelIndex index = view->model()->index(r, 0);
        const QString text = index.data().toString();
        const QRect row = view->visualRect(index);
        const int room = row.width() - 2 * margin;
        const QRect needed = metrics.boundingRect(QRect(0, 0, room, 100000), Qt::TextWordWrap, text);
        if (needed.width() > room || needed.height() + 4 > row.height() || !inside.contains(row) || row.top() <= above)
            return QStringLiteral("%1: needs %2×%3, row %4×%5 at %6")
                .arg(text).arg(needed.width()).arg(needed.height()).arg(row.width()).arg(row.height()).arg(row.top());
        above = row.bottom();
    }
    return {};
}

bool digitsCorrect(const QLabel *cell)
{
    if (!cell)
        return false;
    return cell->palette().color(QPalette::WindowText) == Screen::color(QuestionState::CorrectColor);
}

bool TestContext::isVisible(const QString &id) const
{
    const AppWindow *window = windows.find(id);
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
