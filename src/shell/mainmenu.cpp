#include "mainmenu.h"

#include "shellcontext.h"
#include "clicklabel.h"
#include "modechooser.h"
#include "practicesubjectchooser.h"
#include "syllabuswindow.h"
#include "screen.h"
#include "unitchooser.h"
#include "windowregistry.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

MainMenu::MainMenu(ShellContext &context)
    : AppWindow(context, Id)
    , m_shell(context)
{
    setWindowTitle(Screen::ProgramName);
    Screen::setClientSize(this, 7215, 7185);

    auto *picture = Screen::label(this, QStringLiteral("Image1"), {}, QRect(0, 0, width(), height()));
    picture->setPixmap(QPixmap(QStringLiteral(":/data/art/menu.png")));
    picture->setScaledContents(true);

    // A frame of lines around the row of four, and one along the top.
    auto *frame = new QLabel(this);
    frame->setObjectName(QStringLiteral("Line2"));
    frame->setGeometry(Screen::rect(480, 5160, 6255, 855));
    frame->setFrameShape(QFrame::Box);
    auto *top = new QLabel(this);
    top->setObjectName(QStringLiteral("Line1"));
    top->setGeometry(0, 0, width(), 1);
    top->setFrameShape(QFrame::HLine);

    // The syllabus opens over the menu; the others lead away from it.
    const struct {
        const char *name;
        const char *caption;
        QString target;
        bool leaves;
    } activityButtons[] = {
        {.name = "Command5", .caption = "考试大纲", .target = SyllabusWindow::Id, .leaves = false},
        {.name = "Command1", .caption = "考点练习", .target = PracticeSubjectChooser::Id, .leaves = true},
        {.name = "Command2", .caption = "单元通关", .target = UnitChooser::Id, .leaves = true},
        {.name = "Command4", .caption = "模拟考试", .target = ModeChooser::Id, .leaves = true},
    };
    int left = 720;
    for (const auto &b : activityButtons) {
        auto *button = Screen::button(this, QLatin1String(b.name), QString::fromUtf8(b.caption),
                                      Screen::rect(left, 5340, 1095, 495), Screen::font(Screen::Kai, 12), 0x00C0FFFF);
        const QString target = b.target;
        if (b.leaves)
            connect(button, &QPushButton::clicked, this, [this, target] { leaveFor(target); });
        else
            connect(button, &QPushButton::clicked, this, [this, target] { m_context.windows->show(target); });
        left += 1560;
    }

    auto *quit = Screen::button(this, QStringLiteral("Command3"), QStringLiteral("退出"),
                                Screen::rect(6135, 6660, 855, 375), Screen::font(Screen::Kai, 9), 0x000080FF);
    connect(quit, &QPushButton::clicked, this, &MainMenu::endProgram);

    auto *web = new ClickLabel(QStringLiteral("Quorvel网址：") + context.settings.webAddress, this);
    web->showLinkCursor();
    web->setObjectName(QStringLiteral("Label2"));
    web->setGeometry(Screen::rect(240, 6240, 3255, 255));
    Screen::setColors(web, 0x00FF0000, 0x00FFC0C0);
    connect(web, &ClickLabel::clicked, this, [this] { m_context.openUrl(QUrl(m_shell.settings.webAddress)); });

    auto *mail = new ClickLabel(QStringLiteral("联系邮箱：") + context.settings.mailAddress, this);
    mail->showLinkCursor();
    mail->setObjectName(QStringLiteral("Label5"));
    mail->setGeometry(Screen::rect(3720, 6240, 3255, 255));
    Screen::setColors(mail, 0x00C00000, 0x00FFC0C0);
    connect(mail, &ClickLabel::clicked, this, [this] {
        m_context.openUrl(QUrl(QStringLiteral("mailto:") + m_shell.settings.mailAddress));
    });
}

QPushButton *MainMenu::button(const QString &objectName) const
{
    return findChild<QPushButton *>(objectName);
}

void MainMenu::leaveFor(const QString &target)
{
    m_context.windows->show(target);
    unloadSelf();
}

void MainMenu::endProgram()
{
    // QApplication::quit() first asks every window to close, and every window answers a
    // close request with its own way back instead; the program must end whatever is open.
    m_context.endProgram();
}

void MainMenu::closeByBox()
{
    endProgram();
}
