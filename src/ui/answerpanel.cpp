#include "answerpanel.h"

#include "answerkeyformat.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>

namespace {

// Clicking an option's text works like clicking its button.
class OptionText : public QLabel
{
public:
    OptionText(QAbstractButton *button, QWidget *parent)
        : QLabel(parent)
        , m_button(button)
    {
        setTextFormat(Qt::PlainText);
        setWordWrap(true);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton)
            m_button->click();
    }

private:
    QAbstractButton *m_button;
};

} // namespace

AnswerPanel::AnswerPanel(SectionKind kind, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
{
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(4);
    layout->setVerticalSpacing(10);

    const bool trueFalse = kind == SectionKind::TrueFalse;
    const bool letterSet = kind == SectionKind::MultipleChoice || kind == SectionKind::IndefiniteChoice;
    const int count = trueFalse ? 2 : 4;
    if (!letterSet) {
        m_group = new QButtonGroup(this);
        m_group->setExclusive(true);
    }
    for (int i = 0; i < count; ++i) {
        QAbstractButton *button;
        if (letterSet) {
            button = new QCheckBox(this);
            button->setObjectName(QStringLiteral("Check2_%1").arg(i + 1));
        } else {
            button = new QRadioButton(this);
            button->setObjectName(QStringLiteral("Option1_%1").arg(trueFalse ? i : i + 1));
            m_group->addButton(button, i);
        }
        connect(button, &QAbstractButton::clicked, this, [this] { Q_EMIT answered(answer()); });
        m_buttons << button;

        auto *text = new OptionText(button, this);
        text->setObjectName(button->objectName() + QStringLiteral("_text"));
        m_texts << text;
        if (trueFalse) {
            text->setText(i == 0 ? AnswerKeyFormat::True : AnswerKeyFormat::False);
        } else {
            auto *letter = new QLabel(QStringLiteral("%1.").arg(QChar(u'A' + i)), this);
            letter->setObjectName(QStringLiteral("Label%1").arg(83 + i));
            layout->addWidget(letter, i, 0, Qt::AlignTop);
            m_letters << letter;
        }
        layout->addWidget(button, i, 1, Qt::AlignTop);
        layout->addWidget(text, i, 2);
    }
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(count, 1);
}

void AnswerPanel::setOptionTexts(const std::array<QString, 4> &texts)
{
    if (m_kind == SectionKind::TrueFalse)
        return;
    for (int i = 0; i < 4; ++i)
        m_texts[i]->setText(texts[i]);
}

void AnswerPanel::setLettersShown(bool shown)
{
    for (QLabel *letter : std::as_const(m_letters))
        letter->setVisible(shown);
}

QString AnswerPanel::valueOf(int index) const
{
    if (m_kind == SectionKind::TrueFalse)
        return index == 0 ? AnswerKeyFormat::True : AnswerKeyFormat::False;
    return QString(QChar(u'A' + index));
}

void AnswerPanel::showAnswer(const QString &answer)
{
    // An exclusive group cannot show "nothing chosen" unless it lets go for a moment.
    if (m_group)
        m_group->setExclusive(false);
    for (int i = 0; i < m_buttons.size(); ++i) {
        const bool chosen = m_kind == SectionKind::TrueFalse || m_kind == SectionKind::SingleChoice
                                ? answer == valueOf(i)
                                : answer.contains(valueOf(i));
        m_buttons[i]->setChecked(chosen);
    }
    if (m_group)
        m_group->setExclusive(true);
}

QString AnswerPanel::answer() const
{
    QString result;
    for (int i = 0; i < m_buttons.size(); ++i) {
        if (m_buttons[i]->isChecked())
            result += valueOf(i);
    }
    return result;
}
