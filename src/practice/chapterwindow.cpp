#include "chapterwindow.h"

#include "appcontext.h"
#include "listrows.h"
#include "messageservice.h"
#include "practicecontent.h"
#include "practicepage.h"
#include "practicesubjectchooser.h"
#include "screen.h"
#include "windowregistry.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

QGroupBox *frame(QWidget *parent, const char *name, const QString &title, const QRect &place)
{
    auto *box = new QGroupBox(title, parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(place);
    return box;
}

// A chapter option whose name, where it is longer than its line, goes on to a second
// line after the last enumeration comma that leaves the first line short enough (or, in a
// name without one, after the last character that fits), and is as high as its lines.
class ChapterOption : public QRadioButton
{
public:
    ChapterOption(const QString &name, QWidget *parent)
        : QRadioButton(name, parent)
    {
    }

    QSize sizeHint() const override
    {
        QStyleOptionButton option;
        initStyleOption(&option);
        const QSize text = fontMetrics().size(0, shown());
        return style()->sizeFromContents(QStyle::CT_RadioButton, &option, text, this);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text = shown();
        painter.drawControl(QStyle::CE_RadioButton, option);
    }

private:
    QString shown() const
    {
        const QString name = text();
        QStyleOptionButton option;
        initStyleOption(&option);
        const int room = width() - (style()->sizeFromContents(QStyle::CT_RadioButton, &option, QSize(1, 1), this).width() - 1);
        const QFontMetrics metrics = fontMetrics();
        if (metrics.horizontalAdvance(name) <= room)
            return name;
        int lastFit = 0;
        int lastComma = 0;
        for (int i = 1; i <= name.size() && metrics.horizontalAdvance(name.left(i)) <= room; ++i) {
            lastFit = i;
            if (name.at(i - 1) == QChar(0x3001))
                lastComma = i;
        }
        const int cut = lastComma > 0 ? lastComma : lastFit;
        return cut > 0 ? name.left(cut) + QLatin1Char('\n') + name.mid(cut) : name;
    }
};

} // namespace

QString ChapterWindow::idOf(Subject subject)
{
    return subject == Subject::AccountingPractice ? AccountingId : LawId;
}

ChapterWindow::ChapterWindow(AppContext &context, const PracticeContent &content, Subject subject)
    : AppWindow(context, idOf(subject))
    , m_content(content)
    , m_selection{subject, 0, -1}
    , m_sections(new QListWidget)
    , m_overview(new QPlainTextEdit)
{
    setWindowTitle(QStringLiteral("学习科目"));
    if (subject == Subject::AccountingPractice)
        Screen::setClientSize(this, 11760, 6495);
    else
        Screen::setClientSize(this, 11685, 6450);

    QGroupBox *choice = frame(this, "Frame2", QStringLiteral("选择学习章节"), Screen::rect(120, 120, 6375, 5775));
    choice->setFont(Screen::font(Screen::Song, 12));
    Screen::setForeground(choice, 0x00C00000);
    QGroupBox *chapters = frame(choice, "Frame3", {}, Screen::rect(120, 360, 3135, 5295));
    QGroupBox *sections = frame(choice, "Frame5", {}, Screen::rect(3360, 360, 2895, 5295));
    // The blue is the frame's caption only.
    Screen::setForeground(chapters, 0x00000000);
    Screen::setForeground(sections, 0x00000000);

    const QList<ChapterCatalogue::Chapter> &catalogue = ChapterCatalogue::chapters(subject);
    QList<QRect> places;
    QList<int> needed;
    for (int c = 1; c <= catalogue.size(); ++c) {
        auto *option = new ChapterOption(catalogue.at(c - 1).name, chapters);
        option->setObjectName(QStringLiteral("Optton_%1").arg(c));
        option->setFont(Screen::font(Screen::Song, 9, true));
        places << Screen::rect(120, 240 + (c - 1) * 480, 2955, 375);
        option->setGeometry(places.constLast());
        needed << option->sizeHint().height();
        // A chapter is chosen by the candidate's click; a choice made by code shows the
        // same way through chooseChapter().
        connect(option, &QRadioButton::clicked, this, [this, c] { chooseChapter(c); });
        m_chapters << option;
    }
    // A name on two lines makes its option higher and moves the ones below it down.
    const QList<QRect> grown = Screen::grownPlaces(places, needed);
    for (int i = 0; i < m_chapters.size(); ++i)
        m_chapters.at(i)->setGeometry(grown.at(i));

    m_sections->setParent(sections);
    m_sections->setObjectName(QStringLiteral("List1"));
    m_sections->setGeometry(Screen::rect(0, 240, 2895, 4920));
    m_sections->setFont(Screen::font(Screen::Song, 9));
    m_sections->setSelectionMode(QAbstractItemView::SingleSelection);
    ListRows::install(m_sections);
    connect(m_sections, &QListWidget::currentRowChanged, this, &ChapterWindow::chooseSection);

    QGroupBox *overview = frame(this, "Frame1", QStringLiteral("章节内容概述"), Screen::rect(6600, 120, 4935, 4935));
    overview->setFont(Screen::font(Screen::Song, 12));
    Screen::setForeground(overview, 0x00C00000);
    m_overview->setParent(overview);
    m_overview->setObjectName(QStringLiteral("Text1"));
    m_overview->setGeometry(Screen::rect(120, 360, 4695, 4455));
    m_overview->setFont(Screen::font(Screen::Kai, 14.25));
    m_overview->setReadOnly(true);
    m_overview->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_overview->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    QGroupBox *startFrame = frame(this, "Frame4", {}, Screen::rect(6600, 5040, 4935, 735));
    auto *start = Screen::button(startFrame, QStringLiteral("Command1"), QStringLiteral("本章节同步习题训练"),
                                 Screen::rect(840, 120, 3255, 495), Screen::font(Screen::Song, 15, true));
    connect(start, &QPushButton::clicked, this, &ChapterWindow::startPractice);

    auto *back = Screen::backButton(this, QStringLiteral("Command3"), Screen::rect(10800, 6000, 615, 375),
                                    Screen::font(Screen::Kai, 12));
    connect(back, &QPushButton::clicked, this, &ChapterWindow::goBack);
}

void ChapterWindow::load()
{
    chooseChapter(1);
}

void ChapterWindow::chooseChapter(int chapter)
{
    m_chapters.at(chapter - 1)->setChecked(true);
    m_selection.chapter = chapter;
    m_selection.position = -1;
    const QSignalBlocker quiet(m_sections);
    m_sections->clear();
    m_sections->addItems(ChapterCatalogue::chapters(m_selection.subject).at(chapter - 1).sections);
    m_sections->setCurrentRow(0);
    chooseSection(0);
}

void ChapterWindow::chooseSection(int position)
{
    if (position < 0)
        return;
    m_selection.position = position;
    if (m_sections->currentRow() != position) {
        const QSignalBlocker quiet(m_sections);
        m_sections->setCurrentRow(position);
    }
    // Each section shows its own overview or none: practice never starts under the text
    // of a section chosen before.
    showOverview(m_content.overview(m_selection));
}

void ChapterWindow::showOverview(const QString &text)
{
    m_overviewText = text;
    m_overview->setPlainText(text);
}

void ChapterWindow::startPractice()
{
    if (m_overviewText.isEmpty()) {
        m_context.messages->show(this, {}, QStringLiteral("请先选择学习章节"));
        return;
    }
    PracticePage::open(m_context, SectionKind::SingleChoice, m_selection, id());
    hide();
}

void ChapterWindow::goBack()
{
    unloadSelf();
    m_context.windows->show(PracticeSubjectChooser::Id);
}
