#include "analysiswindow.h"

#include "appcontext.h"
#include "guardedtextbox.h"
#include "screen.h"
#include "windowregistry.h"

AnalysisWindow::AnalysisWindow(AppContext &context)
    : AppWindow(context, Id)
    , m_text(new GuardedTextBox(QStringLiteral("内容不可改动"), this))
{
    setWindowTitle(QStringLiteral("试题评析"));
    Screen::setClientSize(this, 5475, 2955);
    Screen::setBackground(this, 0x0080C0FF);
    m_text->setObjectName(QStringLiteral("Text1"));
    m_text->setGeometry(Screen::rect(120, 120, 5295, 2775));
    m_text->setFont(Screen::font(Screen::Kai, 14.25));
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setPlainText(QStringLiteral("Text1"));
}

QString AnalysisWindow::text() const
{
    return m_text->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

void AnalysisWindow::setText(const QString &text)
{
    m_text->setPlainText(text);
}

void AnalysisWindow::write(AppContext &context, const QString &text)
{
    context.windows->touchAs<AnalysisWindow>(Id)->setText(text);
}

void AnalysisWindow::writeQuestion(AppContext &context, int n)
{
    write(context, context.store.analysisWindowText(n));
}

void AnalysisWindow::open(AppContext &context)
{
    context.windows->show(Id);
}

void AnalysisWindow::close(AppContext &context)
{
    context.windows->unload(Id);
}
