#include "syllabuswindow.h"

#include "shelltexts.h"
#include "screen.h"

#include <QPlainTextEdit>

SyllabusWindow::SyllabusWindow(AppContext &context)
    : AppWindow(context, Id)
    , m_text(new QPlainTextEdit(this))
{
    setWindowTitle(QStringLiteral("考试大纲"));
    Screen::setClientSize(this, 9405, 7275);
    m_text->setObjectName(QStringLiteral("Text1"));
    m_text->setGeometry(Screen::rect(120, 120, 9255, 7095));
    m_text->setFont(Screen::font(Screen::Song, 9));
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

void SyllabusWindow::load()
{
    m_text->setPlainText(ShellTexts::syllabusText());
}
