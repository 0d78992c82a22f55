#include "questionarea.h"

#include "answerpanel.h"
#include "guardedtextbox.h"
#include "screen.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextLayout>
#include <QTextOption>
#include <QtMath>

namespace {

QRect placeOf(const QuestionArea::Design &design, const QString &role)
{
    const QRect twips = design.places.value(role);
    return Screen::rect(twips.x(), twips.y(), twips.width(), twips.height());
}

QString nameOf(const QuestionArea::Design &design, const QString &role)
{
    return design.names.value(role, role);
}

// The answer rows and letters the design places, measured from the options' place.
AnswerPanel::Places answerPlaces(const QuestionArea::Design &design)
{
    const QPoint origin = design.places.value(QStringLiteral("options")).topLeft();
    AnswerPanel::Places places;
    for (int i = 0; i < 4; ++i) {
        const QString row = QStringLiteral("option%1").arg(i);
        if (design.places.contains(row))
            places.rows << design.places.value(row).translated(-origin);
        const QString letter = QStringLiteral("letter%1").arg(i);
        if (design.places.contains(letter))
            places.letters << design.places.value(letter).translated(-origin);
    }
    return places;
}

// The names the design gives the answer buttons and letters, by their roles.
AnswerPanel::Names answerNames(const QuestionArea::Design &design)
{
    AnswerPanel::Names names;
    for (int i = 0; i < 4; ++i) {
        names.buttons << nameOf(design, QStringLiteral("option%1").arg(i));
        names.letters << nameOf(design, QStringLiteral("letter%1").arg(i));
    }
    return names;
}

QPlainTextEdit *makeTextBox(QuestionArea::TextBox kind, QWidget *parent)
{
    if (kind == QuestionArea::TextBox::Guarded)
        return new GuardedTextBox(QStringLiteral("内容不可复制"), parent);
    auto *text = new QPlainTextEdit(parent);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return text;
}

} // namespace

const QStringList &QuestionArea::roles()
{
    static const QStringList list = {QStringLiteral("text"), QStringLiteral("options"), QStringLiteral("mark"),
                                     QStringLiteral("previous"), QStringLiteral("next"), QStringLiteral("analysis"),
                                     QStringLiteral("feedback"), QStringLiteral("option0"), QStringLiteral("option1"),
                                     QStringLiteral("option2"), QStringLiteral("option3"), QStringLiteral("letter0"),
                                     QStringLiteral("letter1"), QStringLiteral("letter2"), QStringLiteral("letter3")};
    return list;
}

QuestionArea::QuestionArea(const Design &design, QWidget *parent)
    : QFrame(parent)
    , m_textGrows(design.textGrows)
    , m_textPlace(placeOf(design, QStringLiteral("text")))
    , m_optionsPlace(placeOf(design, QStringLiteral("options")))
    , m_text(makeTextBox(design.textBox, this))
    , m_answers(new AnswerPanel(design.kind, answerPlaces(design), answerNames(design)))
    , m_options(new QScrollArea(this))
{
    Screen::setBackground(this, 0x00FFFFFF);

    m_text->setObjectName(nameOf(design, QStringLiteral("text")));
    m_text->setGeometry(m_textPlace);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // Options can run to a journal entry of many lines: they scroll rather than clip.
    QScrollArea *scroll = m_options;
    scroll->setObjectName(nameOf(design, QStringLiteral("options")));
    scroll->setGeometry(m_optionsPlace);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_answers->setObjectName(QStringLiteral("answers"));
    scroll->setWidget(m_answers);
    Screen::setBackground(scroll->viewport(), 0x00FFFFFF);
    Screen::setBackground(m_answers, 0x00FFFFFF);
    connect(m_answers, &AnswerPanel::answered, this, &QuestionArea::answered);

    if (design.places.contains(QStringLiteral("mark"))) {
        m_mark = new QCheckBox(QStringLiteral("标记"), this);
        m_mark->setObjectName(nameOf(design, QStringLiteral("mark")));
        m_mark->setGeometry(placeOf(design, QStringLiteral("mark")));
        connect(m_mark, &QCheckBox::clicked, this, &QuestionArea::markClicked);
    }

    m_previous = addButton(design, QStringLiteral("previous"), QStringLiteral("上一题"));
    connect(m_previous, &QPushButton::clicked, this, &QuestionArea::previousClicked);
    m_next = addButton(design, QStringLiteral("next"), QStringLiteral("下一题"));
    connect(m_next, &QPushButton::clicked, this, &QuestionArea::nextClicked);
    if (design.places.contains(QStringLiteral("analysis"))) {
        m_analysis = addButton(design, QStringLiteral("analysis"), QStringLiteral("试题分析"));
        connect(m_analysis, &QPushButton::clicked, this, &QuestionArea::analysisClicked);
    }

    m_feedback = Screen::label(this, nameOf(design, QStringLiteral("feedback")), {},
                           placeOf(design, QStringLiteral("feedback")));
    setFeedbackFont(Screen::font(Screen::Kai, design.feedbackPoints, design.feedbackBold));
    Screen::setForeground(m_feedback, 0x000000FF);
}

QPushButton *QuestionArea::addButton(const Design &design, const QString &role, const QString &text)
{
    return Screen::button(this, nameOf(design, role), text, placeOf(design, role));
}

void QuestionArea::showQuestion(const QString &text, const std::array<QString, 4> &options, const QString &answer,
                                bool marked)
{
    m_text->setPlainText(text);
    m_answers->setOptionTexts(options);
    fitText();
    m_answers->showAnswer(answer);
    // Every question opens at its beginning: option A must not be out of sight.
    m_text->verticalScrollBar()->setValue(0);
    m_options->verticalScrollBar()->setValue(0);
    if (m_mark)
        m_mark->setChecked(marked);
    m_feedback->clear();
}

int QuestionArea::textHeight() const
{
    // Laid out as the text box lays out its lines: wrapped anywhere at the width left
    // beside its scroll bar, inside its margins and frame.
    int width = m_text->contentsRect().width();
    if (m_text->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
        width -= m_text->verticalScrollBar()->sizeHint().width();
    const qreal margin = m_text->document()->documentMargin();
    const qreal lineWidth = qMax<qreal>(1, width - 2 * margin);
    QTextOption option;
    option.setWrapMode(m_text->wordWrapMode());
    qreal height = 0;
    for (const QString &paragraph : m_text->toPlainText().split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, m_text->font());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(lineWidth);
            height += line.height();
        }
        layout.endLayout();
    }
    return qCeil(height + 2 * margin) + 2 * m_text->frameWidth();
}

void QuestionArea::fitText()
{
    if (!m_textGrows)
        return;
    const int answers = m_answers->heightForWidth(m_optionsPlace.width());
    const int room = qMax(0, m_optionsPlace.height() - answers);
    const QList<QRect> grown = Screen::grownPlaces({m_textPlace, m_optionsPlace},
                                               {qMin(textHeight(), m_textPlace.height() + room), answers});
    m_text->setGeometry(grown.at(0));
    // The answers move down into the room they left free; their place ends where it did.
    QRect options = grown.at(1);
    options.setBottom(qMax(m_optionsPlace.bottom(), options.top() + answers - 1));
    m_options->setGeometry(options);
}

void QuestionArea::setVerdict(const QString &verdict)
{
    m_feedback->setFont(Screen::signFont(m_feedbackFont, verdict));
    m_feedback->setText(verdict);
}

void QuestionArea::setFeedbackFont(const QFont &font)
{
    m_feedbackFont = font;
    m_feedback->setFont(Screen::signFont(font, m_feedback->text()));
}
