#include "timenotice.h"

#include "screen.h"

#include <QLabel>
#include <QPushButton>

TimeNotice::TimeNotice(AppContext &context)
    : AppWindow(context, Id)
{
    setWindowTitle(QStringLiteral("报警"));
    Screen::setClientSize(this, 3960, 1980);
    auto *text = Screen::label(this, QStringLiteral("Label1"), QStringLiteral("  考试时间还有最后5分钟！"),
                           Screen::rect(600, 480, 2895, 255));
    text->setFont(Screen::font(Screen::Song, 12));
    auto *close = Screen::button(this, QStringLiteral("Command1"), QStringLiteral("关闭窗口"),
                                 Screen::rect(1200, 1320, 1455, 375));
    connect(close, &QPushButton::clicked, this, [this] { unloadSelf(); });
}
