#include "candidatenotice.h"

#include "shellcontext.h"
#include "examsubjectchooser.h"
#include "messageservice.h"
#include "mockexamination.h"
#include "papercatalogue.h"
#include "paperchooser.h"
#include "paperstart.h"
#include "screen.h"
#include "windowregistry.h"

#include <QLabel>
#include <QTimer>

namespace {

QString lineNaming(Subject subject)
{
    return QStringLiteral("      考试科目：  ") + subjectName(subject);
}

} // namespace

CandidateNotice::CandidateNotice(ShellContext &context)
    : AppWindow(context, Id)
    , m_shell(context)
    , m_subjectLine(new QLabel(lineNaming(m_subject), this))
    , m_timer(new QTimer(this))
{
    setWindowTitle(Screen::ProgramName);
    Screen::setClientSize(this, 12285, 8130);
    Screen::setBackground(this, 0x00FFC0C0);

    auto *photo = Screen::label(this, QStringLiteral("Image1"), {}, Screen::rect(360, 240, 1500, 1800));
    photo->setPixmap(QPixmap(QStringLiteral(":/data/art/photo.png")));
    photo->setScaledContents(true);

    const struct { const char *name; QString text; int top; } candidate[] = {
        {.name = "Label1", .text = QStringLiteral("考生姓名：XXX"), .top = 360},
        {.name = "Label2", .text = QStringLiteral("性别：X"), .top = 720},
        {.name = "Label3", .text = QStringLiteral("身份证号：") + QString(18, QLatin1Char('X')), .top = 1080},
        {.name = "Label4", .text = QStringLiteral("准考证号：") + context.settings.ticketNumber, .top = 1440},
    };
    for (const auto &c : candidate)
        Screen::label(this, QLatin1String(c.name), c.text, Screen::rect(2160, c.top, 4200, 300));

    // A fixed display: the time before the start never changes.
    const struct { const char *name; const char *text; int left; int width; } clock[] = {
        {.name = "Label7", .text = "离考试开始还有", .left = 8160, .width = 1815},
        {.name = "Label8", .text = "00", .left = 9975, .width = 315},
        {.name = "Label6", .text = ":", .left = 10290, .width = 135},
        {.name = "Label5", .text = "00", .left = 10425, .width = 315},
        {.name = "Label10", .text = ":", .left = 10740, .width = 135},
        {.name = "Label9", .text = "11", .left = 10875, .width = 315},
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

QString CandidateNotice::subjectLine() const
{
    return m_subjectLine->text();
}

void CandidateNotice::setSubject(Subject subject)
{
    m_subject = subject;
    m_subjectLine->setText(lineNaming(subject));
}

void CandidateNotice::tick()
{
    auto *chooser = m_context.windows->touchAs<PaperChooser>(PaperChooser::Id);
    chooser->setPaperName(PaperCatalogue::FirstPaper);
    const Subject subject = m_subject;
    m_timer->stop();
    m_context.windows->show(PaperChooser::Id);
    m_context.windows->hide(PaperChooser::Id);
    ShellContext &context = m_shell;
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
