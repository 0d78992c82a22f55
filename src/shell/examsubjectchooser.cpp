#include "examsubjectchooser.h"

#include "appcontext.h"
#include "candidatenotice.h"
#include "clicklabel.h"
#include "loginwindow.h"
#include "modechooser.h"
#include "screen.h"
#include "windowregistry.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

ExamSubjectChooser::ExamSubjectChooser(AppContext &context)
    : AppWindow(context, Id)
{
    setWindowTitle(QStringLiteral("全国会计专业技术资格无纸化考试"));
    Screen::setClientSize(this, 9165, 4140);
    Screen::setBackground(this, 0x00FFFFFF);

    auto *outline = new QFrame(this);
    outline->setObjectName(QStringLiteral("Shape1"));
    outline->setGeometry(Screen::rect(240, 120, 8685, 3900));
    outline->setFrameShape(QFrame::Box);

    auto *title = Screen::label(this, QStringLiteral("Label1"), Screen::ProgramName, Screen::rect(480, 240, 8205, 615));
    title->setFont(Screen::font(Screen::Song, 21.75, true));
    title->setAlignment(Qt::AlignCenter);
    Screen::setForeground(title, 0x00800000);

    auto *hint = Screen::label(this, QStringLiteral("Label2"),
                           QStringLiteral("请您点击下列考试科目名称，进入无纸化考试模拟系统界面！"),
                           Screen::rect(480, 1080, 8205, 375));
    hint->setAlignment(Qt::AlignCenter);
    Screen::setColors(hint, 0x00FF0000, 0x00FFC0C0);

    const struct { const char *name; Subject subject; int left; } buttons[] = {
        {.name = "Command1", .subject = Subject::AccountingPractice, .left = 1440},
        {.name = "Command2", .subject = Subject::EconomicLaw, .left = 5280},
    };
    for (const auto &b : buttons) {
        auto *button = Screen::button(this, QLatin1String(b.name), subjectName(b.subject),
                                      Screen::rect(b.left, 1800, 2415, 735), {}, 0x00FF8080);
        connect(button, &QPushButton::clicked, this, [this, s = b.subject] { choose(s); });
    }

    auto *back = new ClickLabel({}, this);
    back->setObjectName(QStringLiteral("Image2"));
    back->setPixmap(QPixmap(QStringLiteral(":/data/art/back.png")));
    back->setGeometry(Screen::px(9165) / 2 - 32, Screen::px(3000), 64, 32);
    back->setCursor(Qt::PointingHandCursor);
    connect(back, &ClickLabel::clicked, this, &ExamSubjectChooser::goBack);
}

void ExamSubjectChooser::choose(Subject subject)
{
    m_context.windows->show(LoginWindow::Id);
    auto *notice = m_context.windows->touchAs<CandidateNotice>(CandidateNotice::Id);
    notice->setSubject(subject);
    m_context.windows->show(CandidateNotice::Id);
    m_context.windows->hide(CandidateNotice::Id);
    hide();
}

void ExamSubjectChooser::goBack()
{
    unloadSelf();
    m_context.windows->show(ModeChooser::Id);
}
