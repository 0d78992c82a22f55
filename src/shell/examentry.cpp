#include "examentry.h"

#include "appcontext.h"
#include "clicklabel.h"
#include "messageservice.h"
#include "modechooser.h"
#include "papercatalogue.h"
#include "paperchooser.h"
#include "paperstart.h"
#include "mockexamination.h"
#include "screen.h"
#include "windowregistry.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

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
        {"Command1", Subject::AccountingPractice, 1440},
        {"Command2", Subject::EconomicLaw, 5280},
    };
    for (const auto &b : buttons) {
        auto *button = new QPushButton(subjectName(b.subject), this);
        button->setObjectName(QLatin1String(b.name));
        button->setGeometry(Screen::rect(b.left, 1800, 2415, 735));
        Screen::setBackground(button, 0x00FF8080);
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
    notice->setSubjectLine(CandidateNotice::subjectLine(subject));
    m_context.windows->show(CandidateNotice::Id);
    m_context.windows->hide(CandidateNotice::Id);
    hide();
}

void ExamSubjectChooser::goBack()
{
    unloadSelf();
    m_context.windows->show(ModeChooser::Id);
}

LoginWindow::LoginWindow(AppContext &context)
    : AppWindow(context, Id)
    , m_ticket(new QLineEdit)
    , m_id(new QLineEdit)
{
    // The login's title bar carries no text; an empty title would carry the program's name.
    setWindowTitle(QStringLiteral(" "));
    Screen::setClientSize(this, 7785, 5925);
    Screen::setBackground(this, 0x00FFC0C0);

    auto *title = Screen::label(this, QStringLiteral("Label7"),
                            QStringLiteral("全国会计专业技术资格无纸化考试考生答题系统 "),
                            Screen::rect(240, 360, 7305, 495));
    title->setFont(Screen::font(Screen::Hei, 14.25, true));
    title->setAlignment(Qt::AlignCenter);
    Screen::setForeground(title, 0x00FF0000);

    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Shape1"));
    frame->setGeometry(Screen::rect(960, 1320, 5895, 2655));
    frame->setFrameShape(QFrame::Box);

    const struct { const char *name; const char *text; int top; QLineEdit *field; const char *fieldName; } rows[] = {
        {"Label8", "准考证号：", 1800, m_ticket, "Text1"},
        {"Label9", "证件号：", 2520, m_id, "Text2"},
    };
    for (const auto &row : rows) {
        auto *caption = Screen::label(this, QLatin1String(row.name), QString::fromUtf8(row.text),
                                  Screen::rect(1320, row.top + 60, 1335, 315));
        caption->setFont(Screen::font(Screen::Song, 10.5));
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row.field->setParent(this);
        row.field->setObjectName(QLatin1String(row.fieldName));
        row.field->setGeometry(Screen::rect(2760, row.top, 3615, 405));
    }

    auto *login = new QPushButton(QStringLiteral("登 录"), this);
    login->setObjectName(QStringLiteral("Command1"));
    login->setFont(Screen::font(Screen::Kai, 10.5, true));
    login->setGeometry(Screen::rect(2520, 3240, 1215, 495));
    connect(login, &QPushButton::clicked, this, &LoginWindow::logIn);

    auto *resetButton = new QPushButton(QStringLiteral("重置"), this);
    resetButton->setObjectName(QStringLiteral("Command2"));
    resetButton->setFont(Screen::font(Screen::Kai, 10.5, true));
    resetButton->setGeometry(Screen::rect(4200, 3240, 1215, 495));
    connect(resetButton, &QPushButton::clicked, this, &LoginWindow::reset);

    Screen::label(this, QStringLiteral("Label10"),
              QStringLiteral("说明：请使用准考证号：") + context.settings.ticketNumber + QStringLiteral("，证件号：")
                  + context.settings.idNumber,
              Screen::rect(240, 4680, 7305, 375));

    setTabOrder(m_ticket, m_id);
    setTabOrder(m_id, login);
    setTabOrder(login, resetButton);
    m_ticket->setFocus();
}

void LoginWindow::logIn()
{
    if (m_ticket->text() == m_context.settings.ticketNumber && m_id->text() == m_context.settings.idNumber) {
        auto *notice = m_context.windows->touchAs<CandidateNotice>(CandidateNotice::Id);
        notice->timer()->start();
        m_context.windows->show(CandidateNotice::Id);
        unloadSelf();
        return;
    }
    const auto answer = m_context.messages->show(this, Screen::ProgramName,
                                                 QStringLiteral("您输入的准考证号或证件号不正确，请修改或重新输入？"),
                                                 MessageService::Buttons::YesNo, MessageService::Icon::Exclamation);
    if (answer == MessageService::Answer::Yes) {
        m_ticket->clear();
        m_id->clear();
    }
    m_ticket->setFocus();
}

void LoginWindow::reset()
{
    m_ticket->clear();
    m_id->clear();
    m_ticket->setFocus();
}

void LoginWindow::closeByBox()
{
    m_context.windows->unload(CandidateNotice::Id);
    unloadSelf();
    m_context.windows->show(ExamSubjectChooser::Id);
}

CandidateNotice::CandidateNotice(AppContext &context)
    : AppWindow(context, Id)
    , m_subjectLine(new QLabel(subjectLine(Subject::AccountingPractice), this))
    , m_timer(new QTimer(this))
{
    setWindowTitle(Screen::ProgramName);
    Screen::setClientSize(this, 12285, 8130);
    Screen::setBackground(this, 0x00FFC0C0);

    auto *photo = Screen::label(this, QStringLiteral("Image1"), {}, Screen::rect(360, 240, 1500, 1800));
    photo->setPixmap(QPixmap(QStringLiteral(":/data/art/photo.png")));
    photo->setScaledContents(true);

    const struct { const char *name; QString text; int top; } candidate[] = {
        {"Label1", QStringLiteral("考生姓名：XXX"), 360},
        {"Label2", QStringLiteral("性别：X"), 720},
        {"Label3", QStringLiteral("身份证号：") + QString(18, QLatin1Char('X')), 1080},
        {"Label4", QStringLiteral("准考证号：") + context.settings.ticketNumber, 1440},
    };
    for (const auto &c : candidate)
        Screen::label(this, QLatin1String(c.name), c.text, Screen::rect(2160, c.top, 4200, 300));

    // A fixed display: the time before the start never changes.
    const struct { const char *name; const char *text; int left; int width; } clock[] = {
        {"Label7", "离考试开始还有", 8160, 1815}, {"Label8", "00", 9975, 315}, {"Label6", ":", 10290, 135},
        {"Label5", "00", 10425, 315},          {"Label10", ":", 10740, 135}, {"Label9", "11", 10875, 315},
    };
    for (const auto &c : clock) {
        auto *l = Screen::label(this, QLatin1String(c.name), QString::fromUtf8(c.text), Screen::rect(c.left, 480, c.width, 375));
        l->setFont(Screen::font(Screen::Song, c.width > 1000 ? 12 : 10.5, c.width > 1000));
        l->setAlignment(Qt::AlignCenter);
        Screen::setColors(l, 0x000000FF, 0x0000FFFF);
    }

    auto *important = Screen::label(this, QStringLiteral("Label11"), QStringLiteral("全国会计专业技术资格无纸化考试重要提示"),
                                Screen::rect(360, 2280, 11565, 495));
    important->setFont(Screen::font(Screen::Song, 15, true));
    important->setAlignment(Qt::AlignCenter);
    Screen::setColors(important, 0x000000FF, 0x00FFC0C0);

    auto *rules = Screen::label(this, QStringLiteral("Label12"), QStringLiteral("考生须知"), Screen::rect(360, 2880, 11565, 375));
    rules->setFont(Screen::font(Screen::Song, 12, true));
    rules->setAlignment(Qt::AlignCenter);

    m_subjectLine->setObjectName(QStringLiteral("Label13"));
    m_subjectLine->setGeometry(Screen::rect(360, 3420, 11565, 315));

    const QString indent(17, QLatin1Char(' '));
    const struct { const char *name; QString text; } lines[] = {
        {"Label14", QStringLiteral("      注意事项：  1.考生进入考场后不得自带文稿、笔记、教材及辅导材料、书包等其它与考试无关的物品。")},
        {"Label15", indent + QStringLiteral("2.如有个人物品请在进入考场之前将其存放在指定的安全的个人物品存放区（除贵重物品）。")},
        {"Label16", indent + QStringLiteral("3.考场内请保持安静，不得讨论考试内容与走动，考场内只允许容纳考生与监考老师。")},
        {"Label17", indent + QStringLiteral("4.不得参阅其他人屏幕上的答案。")},
        {"Label18", indent + QStringLiteral("5.在考试过程中如遇（停电、机器故障）等问题，请立即示意监考老师为其解决。")},
        {"Label19", indent},
        {"Label20", QStringLiteral("      考试时间：    120分钟       总分：100")},
    };
    int top = 3840;
    for (const auto &line : lines) {
        Screen::label(this, QLatin1String(line.name), line.text, Screen::rect(360, top, 11565, 315));
        top += 480;
    }

    m_timer->setObjectName(QStringLiteral("Timer2"));
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &CandidateNotice::tick);
}

QString CandidateNotice::subjectLine(Subject subject)
{
    return QStringLiteral("      考试科目：  ") + subjectName(subject);
}

QString CandidateNotice::subjectLine() const
{
    return m_subjectLine->text();
}

void CandidateNotice::setSubjectLine(const QString &text)
{
    m_subjectLine->setText(text);
}

void CandidateNotice::tick()
{
    auto *chooser = m_context.windows->touchAs<PaperChooser>(PaperChooser::Id);
    chooser->setPaperName(PaperCatalogue::FirstPaper);
    Subject subject;
    if (subjectLine() == subjectLine(Subject::AccountingPractice))
        subject = Subject::AccountingPractice;
    else if (subjectLine() == subjectLine(Subject::EconomicLaw))
        subject = Subject::EconomicLaw;
    else
        return;
    m_timer->stop();
    m_context.windows->show(PaperChooser::Id);
    m_context.windows->hide(PaperChooser::Id);
    AppContext &context = m_context;
    unloadSelf();
    if (!PaperStart::startExamination(context, subject, mockExaminationPages(subject))) {
        context.messages->show(nullptr, QStringLiteral("提示"),
                               QStringLiteral("没有找到这套试题，请从列表中选择试卷！"));
        context.windows->show(ExamSubjectChooser::Id);
    }
}

void CandidateNotice::closeByBox()
{
    m_timer->stop();
    AppContext &context = m_context;
    unloadSelf();
    context.windows->show(ExamSubjectChooser::Id);
}
