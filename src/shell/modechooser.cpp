#include "modechooser.h"

#include "shellcontext.h"
#include "clicklabel.h"
#include "examsubjectchooser.h"
#include "mainmenu.h"
#include "paperchooser.h"
#include "screen.h"
#include "windowregistry.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

ModeChooser::ModeChooser(ShellContext &context)
    : AppWindow(context, Id)
    , m_shell(context)
    , m_training(new QRadioButton(QStringLiteral("训练模式")))
    , m_exam(new QRadioButton(QStringLiteral("考试模式")))
    , m_description(new ClickLabel)
{
    setWindowTitle(QStringLiteral("模拟考试"));
    Screen::setClientSize(this, 7185, 4395);

    auto *panel = new QGroupBox(this);
    panel->setObjectName(QStringLiteral("Frame3"));
    panel->setGeometry(Screen::rect(120, 120, 6945, 3495));

    auto *modes = new QGroupBox(QStringLiteral("请选择练习模式"), panel);
    modes->setObjectName(QStringLiteral("Frame1"));
    modes->setFont(Screen::font(Screen::Kai, 14.25));
    modes->setGeometry(Screen::rect(480, 360, 6015, 1575));

    m_training->setParent(modes);
    m_training->setObjectName(QStringLiteral("Option1_0"));
    m_training->setFont(Screen::font(Screen::Kai, 12));
    m_training->setGeometry(Screen::rect(720, 720, 1935, 495));
    m_exam->setParent(modes);
    m_exam->setObjectName(QStringLiteral("Option1_1"));
    m_exam->setFont(Screen::font(Screen::Kai, 12));
    m_exam->setGeometry(Screen::rect(3480, 720, 1935, 495));
    connect(m_training, &QRadioButton::toggled, this, &ModeChooser::showDescription);

    m_description->setParent(panel);
    m_description->setObjectName(QStringLiteral("Label2"));
    m_description->setGeometry(Screen::rect(480, 2280, 4575, 855));
    m_description->setWordWrap(true);
    m_description->setFont(Screen::font(Screen::Kai, 10.5));
    Screen::setBackground(m_description, 0x0080FFFF);
    m_description->showLinkCursor();
    connect(m_description, &ClickLabel::clicked, this,
            [this] { m_context.openUrl(QUrl(m_shell.settings.webAddress)); });

    auto *ok = Screen::button(panel, QStringLiteral("Command4"), QStringLiteral("确定"),
                              Screen::rect(5295, 2400, 1215, 615), Screen::font(Screen::Kai, 12), 0x00C0FFFF);
    connect(ok, &QPushButton::clicked, this, &ModeChooser::confirm);

    // This chooser's way back keeps the standard face.
    auto *back = Screen::button(this, QStringLiteral("Command1"), QStringLiteral("返回"),
                                Screen::rect(5880, 3780, 1095, 435));
    connect(back, &QPushButton::clicked, this, &ModeChooser::goBack);
}

void ModeChooser::load()
{
    m_training->setChecked(true);
    showDescription();
}

void ModeChooser::showDescription()
{
    if (m_training->isChecked())
        m_description->setText(QStringLiteral("直接进入做题界面，不作时间限制，可随时查看试题评析。"));
    else if (m_exam->isChecked())
        m_description->setText(
            QStringLiteral("完全模拟考试，以考试方式登录，有时间限制，交卷后方可查看得分情况及试题评析。"));
}

void ModeChooser::confirm()
{
    if (m_training->isChecked()) {
        m_shell.mode = PracticeMode::TrainingMode;
        m_context.windows->show(PaperChooser::Id);
    } else if (m_exam->isChecked()) {
        m_shell.mode = PracticeMode::ExamMode;
        m_context.windows->show(ExamSubjectChooser::Id);
    }
    hide();
}

void ModeChooser::goBack()
{
    // The chooser goes, and with it the choice: a later load selects training again, so
    // the roads that start from the main menu give verdicts.
    m_shell.mode = PracticeMode::TrainingMode;
    m_context.windows->show(MainMenu::Id);
    unloadSelf();
}
