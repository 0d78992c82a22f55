#pragma once

#include <QList>
#include <QPoint>
#include <QString>

#include <functional>

class Campaign;
class QWidget;
class QWindow;

// How the campaign picks and gives the candidate's input: clicks, double and right clicks,
// keys, typing, close boxes and the passing of time, on whatever window is on screen.
class CampaignInput
{
public:
    explicit CampaignInput(Campaign &campaign);

    // One step of input; inside a dialog or menu run modally only that popup takes it.
    void act(bool inside);

    QList<QWidget *> visibleWindows() const;

private:
    void mouseOn(QWidget *widget);
    void keyOn(QWidget *window);
    // Input as the window system hands it over: one event at a time, delivered at once,
    // the event loop left to run whatever follows, nothing sent to a window that has gone.
    void click(QWindow *window, const QPoint &at, Qt::MouseButton button, int clicks);
    void press(QWindow *window, int key, const QString &text, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void typeCharacter(QWindow *window, QChar c);
    bool typeInto(const QList<QWidget *> &windows);
    void closeBox(const QList<QWidget *> &windows);
    void letTimePass();
    void tickTimed(const std::function<void()> &tick);

    QWidget *pickWidget(QWidget *window);
    QWidget *pickAnyWidget(QWidget *window);

    Campaign &m_campaign;
    ulong m_inputTime = 0;
};
