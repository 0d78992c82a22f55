#include "practicesubjectchooser.h"

#include "appcontext.h"
#include "chapterwindow.h"
#include "screen.h"
#include "windowregistry.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

PracticeSubjectChooser::PracticeSubjectChooser(AppContext &context, const QString &backTo)
    : AppWindow(context, Id)
    , m_backTo(backTo)
    , m_accounting(new QRadioButton(subjectName(Subject::AccountingPractice)))
    , m_law(new QRadioButton(subjectName(Subject::EconomicLaw)))
{
    setWindowTitle(QStringLiteral("考点练习"));
    Screen::setClientSize(this, 5700, 3675);

    auto *subjects = new QGroupBox(QStringLiteral("请选择科目"), this);
    subjects->setObjectName(QStringLiteral("Frame1"));
    subjects->setGeometry(Screen::rect(480, 240, 4695, 2415));
    subjects->setFont(Screen::font(Screen::Kai, 14.25));
    const struct { QRadioButton *option; const char *name; int top; } options[] = {
        {.option = m_accounting, .name = "Option1_0", .top = 600},
        {.option = m_law, .name = "Option1_1", .top = 1440},
    };
    for (const auto &o : options) {
        o.option->setParent(subjects);
        o.option->setObjectName(QLatin1String(o.name));
        o.option->setGeometry(Screen::rect(960, o.top, 2775, 495));
    }

    auto *enterButton = Screen::button(this, QStringLiteral("Command4"), QStringLiteral("进入考点练习系统"),
                                       Screen::rect(1560, 2880, 2535, 375), Screen::font(Screen::Kai, 12), 0x00C0FFFF);
    connect(enterButton, &QPushButton::clicked, this, &PracticeSubjectChooser::enter);

    auto *back = Screen::backButton(this, QStringLiteral("Command3"), Screen::rect(4920, 3240, 615, 375),
                                    Screen::font(Screen::Kai, 12));
    connect(back, &QPushButton::clicked, this, &PracticeSubjectChooser::goBack);
}

void PracticeSubjectChooser::load()
{
    m_accounting->setChecked(true);
}

void PracticeSubjectChooser::enter()
{
    m_context.windows->show(ChapterWindow::idOf(m_accounting->isChecked() ? Subject::AccountingPractice
                                                                          : Subject::EconomicLaw));
    unloadSelf();
}

void PracticeSubjectChooser::goBack()
{
    m_context.windows->show(m_backTo);
    unloadSelf();
}
