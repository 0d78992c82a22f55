#include "paperchooser.h"

#include "shellcontext.h"
#include "messageservice.h"
#include "modechooser.h"
#include "papercatalogue.h"
#include "paperstart.h"
#include "shelltexts.h"
#include "mockexamination.h"
#include "screen.h"
#include "windowregistry.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

PaperChooser::PaperChooser(ShellContext &context)
    : AppWindow(context, Id)
    , m_shell(context)
    , m_introduction(new QPlainTextEdit(this))
    , m_accounting(new QRadioButton(QStringLiteral("初级会计实务")))
    , m_law(new QRadioButton(QStringLiteral("经济法基础")))
    , m_papers(new QComboBox)
{
    setWindowTitle(QStringLiteral("全国会计专业技术资格无纸化考试"));
    setFont(Screen::font(Screen::Kai, 12));
    Screen::setClientSize(this, 10200, 6600);

    auto *heading = Screen::label(this, QStringLiteral("Label1"),
                              QStringLiteral("全国会计专业技术资格考试（初级职称）考试方式简介"),
                              Screen::rect(120, 120, 9960, 375));
    heading->setFont(Screen::font(Screen::Kai, 15, true));
    heading->setAlignment(Qt::AlignCenter);
    Screen::setForeground(heading, 0x00C00000);

    m_introduction->setObjectName(QStringLiteral("Text1"));
    m_introduction->setGeometry(Screen::rect(120, 600, 9960, 3960));
    m_introduction->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_introduction->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_introduction->setPlainText(QStringLiteral("Text1"));

    auto *panel = new QGroupBox(this);
    panel->setObjectName(QStringLiteral("Frame2"));
    panel->setGeometry(Screen::rect(2640, 4680, 7440, 1815));

    auto *subjects = new QGroupBox(QStringLiteral("考试科目"), panel);
    subjects->setObjectName(QStringLiteral("Frame1"));
    subjects->setGeometry(Screen::rect(120, 120, 2535, 1575));
    m_accounting->setParent(subjects);
    m_accounting->setObjectName(QStringLiteral("Option1_0"));
    m_accounting->setGeometry(Screen::rect(240, 420, 2175, 375));
    m_law->setParent(subjects);
    m_law->setObjectName(QStringLiteral("Option1_1"));
    m_law->setGeometry(Screen::rect(240, 960, 2175, 375));

    auto *papers = new QGroupBox(QStringLiteral("模拟题套数"), panel);
    papers->setObjectName(QStringLiteral("Frame3"));
    papers->setGeometry(Screen::rect(2880, 120, 3255, 1575));
    m_papers->setParent(papers);
    m_papers->setObjectName(QStringLiteral("Combo1"));
    m_papers->setEditable(true);
    m_papers->setInsertPolicy(QComboBox::NoInsert);
    m_papers->setGeometry(Screen::rect(120, 600, 3015, 420));
    m_papers->setEditText(QStringLiteral("Combo1"));

    auto *ok = Screen::button(panel, QStringLiteral("Command2"), QStringLiteral("确定"),
                              Screen::rect(6360, 720, 855, 495), Screen::font(Screen::Song, 9));
    connect(ok, &QPushButton::clicked, this, &PaperChooser::confirm);

    auto *back = Screen::backButton(this, QStringLiteral("Command1"), Screen::rect(9000, 6120, 1095, 375));
    connect(back, &QPushButton::clicked, this, &PaperChooser::goBack);

    const struct { const char *name; const char *text; int top; } decorations[] = {
        {.name = "Label3", .text = "模拟", .top = 4800},
        {.name = "Label4", .text = "考试", .top = 5520},
    };
    for (const auto &d : decorations) {
        auto *word = Screen::label(this, QLatin1String(d.name), QString::fromUtf8(d.text), Screen::rect(600, d.top, 1455, 615));
        word->setFont(Screen::font(Screen::Hei, 21.75));
        Screen::setForeground(word, 0x000000FF);
    }
    auto *box = new QLabel(this);
    box->setObjectName(QStringLiteral("Line1"));
    box->setGeometry(Screen::rect(360, 4680, 1935, 1815));
    box->setFrameShape(QFrame::Box);
}

void PaperChooser::load()
{
    m_introduction->setPlainText(ShellTexts::introductionText());
    m_papers->addItems(PaperCatalogue::names());
    m_papers->setEditText(PaperCatalogue::FirstPaper);
    m_accounting->setChecked(true);
}

QRadioButton *PaperChooser::subjectOption(Subject subject) const
{
    return subject == Subject::AccountingPractice ? m_accounting : m_law;
}

QString PaperChooser::paperName() const
{
    return m_papers->currentText();
}

void PaperChooser::setPaperName(const QString &name)
{
    m_papers->setEditText(name);
}

Subject PaperChooser::subject() const
{
    return m_accounting->isChecked() ? Subject::AccountingPractice : Subject::EconomicLaw;
}

void PaperChooser::confirm()
{
    // Kept beyond the chooser, which unloads on every way back to the main menu. A name
    // that opens nothing is still the candidate's choice: the unit road reads it as set 1.
    m_shell.paperChoice = paperName();
    if (!PaperStart::startTraining(m_shell, subject(), paperName(), mockExaminationPages(subject()))) {
        // The box is editable: a typed name that is no paper must not open a page on an
        // empty or stale store.
        m_context.messages->show(this, QStringLiteral("提示"),
                                 QStringLiteral("没有找到这套试题，请从列表中选择试卷！"));
        return;
    }
    hide();
}

void PaperChooser::goBack()
{
    unloadSelf();
    m_context.windows->show(ModeChooser::Id);
}
