#include "answerpanel.h"

#include "answerkeyformat.h"
#include "screen.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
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
        setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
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

AnswerPanel::AnswerPanel(SectionKind kind, const Places &places, const Names &names, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_places(places)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);

    const bool trueFalse = kind == SectionKind::TrueFalse;
    const bool letterSet = kind == SectionKind::MultipleChoice || kind == SectionKind::IndefiniteChoice;
    const int count = trueFalse ? 2 : 4;
    if (!letterSet) {
        m_group = new QButtonGroup(this);
        m_group->setExclusive(true);
    }
    // Without places of their own the rows stack, the letters before them.
    for (int i = m_places.rows.size(); i < count; ++i)
        m_places.rows << QRect(trueFalse ? 0 : 360, 480 * i, 100000, 375);
    for (int i = m_places.letters.size(); i < count && !trueFalse; ++i)
        m_places.letters << QRect(0, 480 * i + 60, 255, 255);

    for (int i = 0; i < count; ++i) {
        auto *row = new QWidget(this);
        QAbstractButton *button;
        if (letterSet) {
            button = new QCheckBox(row);
        } else {
            button = new QRadioButton(row);
            m_group->addButton(button, i);
        }
        button->setObjectName(names.buttons.value(i, QStringLiteral("option%1").arg(i)));
        row->setObjectName(button->objectName() + QStringLiteral("_row"));
        connect(button, &QAbstractButton::clicked, this, [this] { Q_EMIT answered(answer()); });
        m_buttons << button;
        m_rows << row;

        auto *text = new OptionText(button, row);
        text->setObjectName(button->objectName() + QStringLiteral("_text"));
        m_texts << text;
        // The text stands beside its button, both centred on the row as the letter is.
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(4);
        layout->addWidget(button, 0, Qt::AlignVCenter);
        layout->addWidget(text, 1);

        if (trueFalse) {
            // "×" stands alone, beside the middle of its row as "√" does.
            text->setText(i == 0 ? AnswerKeyFormat::True : AnswerKeyFormat::False);
        } else {
            auto *letter = new QLabel(QStringLiteral("%1.").arg(QChar(u'A' + i)), this);
            letter->setObjectName(names.letters.value(i, QStringLiteral("letter%1").arg(i)));
            m_letters << letter;
        }
    }
    sizeSigns();
}

void AnswerPanel::sizeSigns()
{
    // A page may put texts of its own in place of the signs; those keep their fonts.
    for (int i = 0; i < m_texts.size(); ++i) {
        QLabel *text = m_texts.at(i);
        if (m_kind != SectionKind::TrueFalse || text->text() != AnswerKeyFormat::False)
            continue;
        text->setFont(Screen::signFont(font(), text->text()));
        // The larger face brings a taller line with it, but the sign itself fits its row.
        text->setMaximumHeight(Screen::px(m_places.rows.at(i).height()));
    }
}

void AnswerPanel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        sizeSigns();
}

int AnswerPanel::arrange(int width, bool place) const
{
    QList<QRect> places;
    QList<int> needed;
    for (int i = 0; i < m_rows.size(); ++i) {
        const QRect design = m_places.rows.at(i);
        const QRect at = Screen::rect(design.x(), design.y(), design.width(), design.height());
        const int rowWidth = qMax(0, qMin(at.width(), width - at.x()));
        int height = m_rows.at(i)->heightForWidth(rowWidth);
        if (height < 0)
            height = m_rows.at(i)->sizeHint().height();
        places << QRect(at.x(), at.y(), rowWidth, at.height());
        needed << height;
    }
    const QList<QRect> grown = Screen::grownPlaces(places, needed);
    int bottom = 0;
    for (int i = 0; i < m_rows.size(); ++i) {
        if (place) {
            m_rows.at(i)->setGeometry(grown.at(i));
            if (i < m_letters.size()) {
                // A letter keeps its place beside the middle of its row, but is never cut:
                // some places are narrower than "A.".
                const QRect l = m_places.letters.at(i);
                const int shift = grown.at(i).y() - places.at(i).y() + (grown.at(i).height() - places.at(i).height()) / 2;
                QRect letter = Screen::rect(l.x(), l.y(), l.width(), l.height()).translated(0, shift);
                letter.setWidth(qMax(letter.width(), m_letters.at(i)->sizeHint().width()));
                m_letters.at(i)->setGeometry(letter);
            }
        }
        bottom = qMax(bottom, grown.at(i).bottom() + 1);
    }
    return bottom;
}

int AnswerPanel::heightForWidth(int width) const
{
    return arrange(width, false);
}

QSize AnswerPanel::sizeHint() const
{
    return QSize(width(), heightForWidth(width()));
}

void AnswerPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange(width(), true);
}

void AnswerPanel::setOptionTexts(const std::array<QString, 4> &texts)
{
    if (m_kind == SectionKind::TrueFalse)
        return;
    for (int i = 0; i < 4; ++i)
        m_texts[i]->setText(texts[i]);
    // Rows may need more or less room now.
    updateGeometry();
    arrange(width(), true);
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
