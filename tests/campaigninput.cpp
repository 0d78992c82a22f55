#include "campaigninput.h"

#include "campaign.h"

#include "appwindow.h"
#include "campaignprogram.h"
#include "candidatenotice.h"
#include "clicklabel.h"
#include "loginwindow.h"
#include "practicepage.h"
#include "questionarea.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace {

QString shortText(QString text)
{
    text = text.simplified();
    return text.size() > 16 ? text.left(16) + QStringLiteral("…") : text;
}

QString describe(const QWidget *widget)
{
    QString text;
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        text = button->text();
    else if (const auto *label = qobject_cast<const QLabel *>(widget))
        text = label->text();
    else if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        text = edit->text();
    text = shortText(text);
    QString name = widget->objectName();
    if (const auto *window = qobject_cast<const AppWindow *>(widget->window()); window && window != widget)
        name = window->id() + QLatin1Char('/') + (name.isEmpty() ? QStringLiteral("-") : name);
    return QStringLiteral("%1 %2%3")
        .arg(QLatin1String(widget->metaObject()->className()), name,
             text.isEmpty() ? QString() : QStringLiteral(" “%1”").arg(text));
}

bool isPopup(const QWidget *window)
{
    return window->windowType() == Qt::Popup;
}

bool canTakeInput(const QWidget *widget)
{
    return widget->isVisible() && widget->isEnabled() && !widget->visibleRegion().isEmpty();
}

bool isInteractive(const QWidget *widget)
{
    return (widget->focusPolicy() & Qt::ClickFocus) || qobject_cast<const QAbstractButton *>(widget)
           || qobject_cast<const ClickLabel *>(widget);
}

} // namespace

CampaignInput::CampaignInput(Campaign &campaign)
    : m_campaign(campaign)
{
}

QList<QWidget *> CampaignInput::visibleWindows() const
{
    QList<QWidget *> result;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && (qobject_cast<AppWindow *>(widget) || isPopup(widget)))
            result << widget;
    }
    // Qt keeps its windows in no particular order; a seed must find them in the same one.
    const auto key = [](const QWidget *w) {
        return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char('/') + w->objectName();
    };
    std::stable_sort(result.begin(), result.end(), [&key](QWidget *a, QWidget *b) { return key(a) < key(b); });
    return result;
}

QWidget *CampaignInput::pickWidget(QWidget *window)
{
    QWidget *picked = pickAnyWidget(window);
    // A candidate seldom leaves the program; a walk that often did would seldom get deep.
    if (auto *menu = qobject_cast<MainMenu *>(window); menu && picked == menu->button(QStringLiteral("Command3"))
                                                         && m_campaign.m_random.bounded(10) > 0)
        picked = pickAnyWidget(window);
    // A candidate at practice works through the set, mostly forwards; a walk that picked
    // among all the page's controls would seldom reach either end of a set.
    if (auto *page = qobject_cast<PracticePage *>(window); page && !page->run().isEmpty() && m_campaign.m_random.bounded(4))
        picked = m_campaign.m_random.bounded(6) ? page->area()->nextButton() : page->area()->previousButton();
    return picked;
}

QWidget *CampaignInput::pickAnyWidget(QWidget *window)
{
    QList<QWidget *> interactive;
    QList<QWidget *> any;
    for (QWidget *widget : QList<QWidget *>{window} + window->findChildren<QWidget *>()) {
        if (!canTakeInput(widget))
            continue;
        any << widget;
        if (isInteractive(widget))
            interactive << widget;
    }
    const QList<QWidget *> &from = !interactive.isEmpty() && m_campaign.m_random.bounded(100) < 85 ? interactive : any;
    return from.isEmpty() ? window : from.at(m_campaign.m_random.bounded(int(from.size())));
}

void CampaignInput::act(bool inside)
{
    const QList<QWidget *> windows = visibleWindows();
    if (windows.isEmpty())
        return m_campaign.log(QStringLiteral("#%1 nothing on screen").arg(m_campaign.m_done));
    QWidget *popup = nullptr;
    for (QWidget *window : windows) {
        if (isPopup(window))
            popup = window;
    }
    if (inside && popup) {
        // A menu run modally takes all input until it closes.
        if (m_campaign.m_random.bounded(100) < 30)
            return keyOn(popup);
        return mouseOn(pickWidget(popup));
    }
    const int roll = m_campaign.m_random.bounded(100);
    if (roll < 6)
        return letTimePass();
    if (roll < 11)
        return closeBox(windows);
    if (roll < 23 && typeInto(windows))
        return;
    // An open popup takes the input, as the window system hands it over; now and then the
    // candidate clicks elsewhere instead.
    QWidget *window = popup && m_campaign.m_random.bounded(100) < 80 ? popup : windows.at(m_campaign.m_random.bounded(int(windows.size())));
    if (roll < 38)
        return keyOn(window);
    mouseOn(pickWidget(window));
}

void CampaignInput::mouseOn(QWidget *widget)
{
    QWidget *window = widget->window();
    const QRect area = widget->visibleRegion().boundingRect();
    if (!window->windowHandle() || area.isEmpty())
        return m_campaign.log(QStringLiteral("#%1 nothing to click on %2").arg(m_campaign.m_done).arg(describe(widget)));
    const QPoint at = widget->mapTo(window, area.topLeft()
                                               + QPoint(m_campaign.m_random.bounded(area.width()), m_campaign.m_random.bounded(area.height())));
    const int roll = m_campaign.m_random.bounded(100);
    const Qt::MouseButton button = roll < 90 ? Qt::LeftButton : Qt::RightButton;
    const int clicks = roll >= 78 && roll < 90 ? 2 : 1;
    m_campaign.log(QStringLiteral("#%1 %2 %3")
            .arg(m_campaign.m_done)
            .arg(clicks == 2                  ? QStringLiteral("double-click")
                 : button == Qt::LeftButton ? QStringLiteral("click")
                                            : QStringLiteral("right-click"),
                 describe(widget)));
    if (button == Qt::LeftButton)
        m_campaign.notePracticeEndClick(widget);
    click(window->windowHandle(), at, button, clicks);
}

void CampaignInput::click(QWindow *window, const QPoint &at, Qt::MouseButton button, int clicks)
{
    QPointer<QWindow> target(window);
    const QPointF global = window->mapToGlobal(QPointF(at));
    // Far from the last click, so that only a double click is taken for one.
    m_inputTime += 1000;
    for (int i = 0; i < clicks && target; ++i) {
        qt_handleMouseEvent(target, at, global, button, button, QEvent::MouseButtonPress, {}, m_inputTime);
        if (target)
            qt_handleMouseEvent(target, at, global, {}, button, QEvent::MouseButtonRelease, {}, m_inputTime);
        m_inputTime += 20;
    }
}

void CampaignInput::press(QWindow *window, int key, const QString &text, Qt::KeyboardModifiers modifiers)
{
    QPointer<QWindow> target(window);
    const int modifierKey = modifiers & Qt::ControlModifier ? Qt::Key_Control
                            : modifiers & Qt::ShiftModifier ? Qt::Key_Shift
                                                            : 0;
    if (modifierKey)
        qt_handleKeyEvent(target, QEvent::KeyPress, modifierKey, {});
    if (target)
        qt_handleKeyEvent(target, QEvent::KeyPress, key, modifiers, text);
    if (target)
        qt_handleKeyEvent(target, QEvent::KeyRelease, key, modifiers, text);
    if (target && modifierKey)
        qt_handleKeyEvent(target, QEvent::KeyRelease, modifierKey, modifiers);
}

void CampaignInput::keyOn(QWidget *window)
{
    static const struct {
        Qt::Key key;
        const char *text;
        const char *name;
    } keys[] = {
        {Qt::Key_Tab, "\t", "Tab"},        {Qt::Key_Backtab, "", "Shift+Tab"}, {Qt::Key_Return, "\r", "Enter"},
        {Qt::Key_Enter, "\r", "Enter (keypad)"}, {Qt::Key_Space, " ", "Space"}, {Qt::Key_Up, "", "Up"},
        {Qt::Key_Down, "", "Down"},         {Qt::Key_Left, "", "Left"},        {Qt::Key_Right, "", "Right"},
        {Qt::Key_Escape, "\x1b", "Escape"},
    };
    QWindow *handle = window->windowHandle();
    if (!handle)
        return;
    const QString target = describe(window);
    const int pick = m_campaign.m_random.bounded(int(std::size(keys)) + 2);
    if (pick < int(std::size(keys))) {
        m_campaign.log(QStringLiteral("#%1 key %2 on %3").arg(m_campaign.m_done).arg(QLatin1String(keys[pick].name), target));
        press(handle, keys[pick].key, QLatin1String(keys[pick].text),
              keys[pick].key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        return;
    }
    const QChar c = pick == int(std::size(keys)) ? QChar(u'a' + m_campaign.m_random.bounded(26)) : QChar(u'0' + m_campaign.m_random.bounded(10));
    m_campaign.log(QStringLiteral("#%1 key %2 on %3").arg(m_campaign.m_done).arg(c).arg(target));
    typeCharacter(handle, c);
}

void CampaignInput::typeCharacter(QWindow *window, QChar c)
{
    int key = Qt::Key_unknown;
    if (c >= u'a' && c <= u'z')
        key = Qt::Key_A + (c.unicode() - u'a');
    else if (c >= u'A' && c <= u'Z')
        key = Qt::Key_A + (c.unicode() - u'A');
    else if (c >= u'0' && c <= u'9')
        key = Qt::Key_0 + (c.unicode() - u'0');
    press(window, key, QString(c));
}

bool CampaignInput::typeInto(const QList<QWidget *> &windows)
{
    QList<QLineEdit *> fields;
    for (QWidget *window : windows) {
        for (QLineEdit *field : window->findChildren<QLineEdit *>()) {
            if (canTakeInput(field) && !field->isReadOnly())
                fields << field;
        }
    }
    if (fields.isEmpty())
        return false;
    QLineEdit *field = fields.at(m_campaign.m_random.bounded(int(fields.size())));
    // What a candidate would type there: an entry of the list it belongs to, mostly the
    // number the login's note gives for the field, or something else.
    const ShellSettings &settings = m_campaign.m_program->context.settings;
    QStringList words{QString::number(m_campaign.m_random.bounded(1000)), QStringLiteral("abc")};
    if (auto *combo = qobject_cast<QComboBox *>(field->parentWidget())) {
        for (int i = 0; i < combo->count(); ++i)
            words << combo->itemText(i);
    } else if (auto *login = qobject_cast<LoginWindow *>(field->window())) {
        const QString asked = field == login->ticketField() ? settings.ticketNumber : settings.idNumber;
        for (int i = 0; i < 16; ++i)
            words << asked;
    } else {
        words << settings.ticketNumber << settings.idNumber;
    }
    const QString word = words.at(m_campaign.m_random.bounded(int(words.size())));
    m_campaign.log(QStringLiteral("#%1 type “%2” into %3").arg(m_campaign.m_done).arg(word, describe(field)));

    QPointer<QWindow> window = field->window()->windowHandle();
    if (!window)
        return true;
    click(window, field->mapTo(field->window(), field->rect().center()), Qt::LeftButton, 1);
    if (window)
        press(window, Qt::Key_A, QStringLiteral("a"), Qt::ControlModifier);
    for (const QChar c : word) {
        if (window)
            typeCharacter(window, c);
    }
    return true;
}

void CampaignInput::closeBox(const QList<QWidget *> &windows)
{
    QWidget *window = windows.at(m_campaign.m_random.bounded(int(windows.size())));
    // The main menu's close box ends the program as "退出" does: as seldom taken.
    if (qobject_cast<MainMenu *>(window) && m_campaign.m_random.bounded(10) > 0)
        window = windows.at(m_campaign.m_random.bounded(int(windows.size())));
    // A popup has no close box: a click elsewhere closes it.
    m_campaign.log(QStringLiteral("#%1 %2 %3").arg(m_campaign.m_done).arg(isPopup(window) ? QStringLiteral("dismiss") : QStringLiteral("close box of"),
                                                describe(window)));
    window->close();
}

void CampaignInput::letTimePass()
{
    auto *notice = m_campaign.m_program->windows.findAs<CandidateNotice>(CandidateNotice::Id);
    if (notice && notice->timer()->isActive() && m_campaign.m_random.bounded(2)) {
        m_campaign.log(QStringLiteral("#%1 a second passes on %2").arg(m_campaign.m_done).arg(CandidateNotice::Id));
        tickTimed([notice] { notice->tick(); });
        return;
    }
    Countdown &countdown = m_campaign.m_program->session.countdown();
    if (!countdown.isRunning()) {
        m_campaign.log(QStringLiteral("#%1 time passes, no clock runs").arg(m_campaign.m_done));
        return;
    }
    const int remaining = countdown.remaining();
    int seconds = 1;
    switch (m_campaign.m_random.bounded(4)) {
    case 1:
        seconds = 1 + m_campaign.m_random.bounded(120);
        break;
    case 2:
        // Up to the five-minute notice, or a second when it is behind.
        seconds = qMax(1, remaining - Countdown::NoticeAt);
        break;
    case 3:
        seconds = remaining;
        break;
    }
    m_campaign.log(QStringLiteral("#%1 %2 s pass on the countdown (%3 s left)").arg(m_campaign.m_done).arg(seconds).arg(remaining));
    for (int i = 0; i < seconds && countdown.isRunning() && !m_campaign.failed(); ++i)
        tickTimed([&countdown] { countdown.tick(); });
}

void CampaignInput::tickTimed(const std::function<void()> &tick)
{
    // Every tick is a timer's own step: each must return in time, not the whole wait.
    m_campaign.m_turnClock.start();
    tick();
    if (m_campaign.m_turnClock.elapsed() > Campaign::StepLimitMs)
        m_campaign.fail(QStringLiteral("a tick took %1 ms").arg(m_campaign.m_turnClock.elapsed()));
    m_campaign.m_turnClock.start();
}
