#include "hintwindow.h"

#include "appcontext.h"
#include "screen.h"
#include "windowregistry.h"

#include <QLabel>
#include <QPushButton>

const QString HintWindow::StartHint =
    QStringLiteral("如果想重做本套题，请单击“下一题”按钮。如果有其它套选择题，请单击之进行训练。");
const QString HintWindow::EndHint =
    QStringLiteral("本套选择题已做完！如果想重做，请单击“上一题”按钮。如果有其它套选择题，请单击之进行训练。");

HintWindow::HintWindow(AppContext &context)
    : AppWindow(context, Id)
    , m_label(Screen::label(this, QStringLiteral("Label1"), QStringLiteral("   "), Screen::rect(120, 240, 5175, 495)))
{
    setWindowTitle(QStringLiteral("提示"));
    Screen::setClientSize(this, 8010, 1665);
    Screen::setBackground(this, 0x0080C0FF);
    Screen::setBackground(m_label, 0x0080C0FF);
    m_label->setFont(Screen::font(Screen::Kai, 12));
    m_label->setWordWrap(true);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *close = Screen::button(this, QStringLiteral("Command1"), QStringLiteral("关闭"),
                                 Screen::rect(3600, 1200, 855, 375), Screen::font(Screen::Kai, 12));
    connect(close, &QPushButton::clicked, this, [this] { unloadSelf(); });
}

QString HintWindow::text() const
{
    return m_label->text();
}

void HintWindow::setText(const QString &text)
{
    m_label->setText(text);
    // A hint runs to two or three lines at the label's width: it takes the height it
    // needs above the button rather than being cut off.
    m_label->setFixedHeight(qMax(Screen::px(495), m_label->heightForWidth(m_label->width())));
}

void HintWindow::showHint(AppContext &context, const QString &text)
{
    if (auto *window = context.windows->touchAs<HintWindow>(Id))
        window->setText(text);
    context.windows->show(Id);
}
