#include "syllabuswindow.h"

#include "shelltexts.h"
#include "ui.h"

#include <QPlainTextEdit>

SyllabusWindow::SyllabusWindow(AppContext &context)
    : AppWindow(context, Id)
    , m_text(new QPlainTextEdit(this))
{
    setWindowTitle(QStringLiteral("考试大纲"));
    Ui::setClientSize(this, 9405, 7275);
    m_text->setObjectName(QStringLiteral("Text1"));
    m_text->setGeometry(Ui::rect(120, 120, 9255, 7095));
    m_text->setFont(Ui::font(Ui::Song, 9));
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

void SyllabusWindow::load()
{
    m_text->setPlainText(ShellTexts::syllabusText());
}
