#include "countdown.h"

Countdown::Countdown(QObject *parent)
    : QObject(parent)
{
}

void Countdown::start()
{
    if (m_running || m_remaining == 0)
        return;
    m_running = true;
    Q_EMIT runningChanged(true);
}

void Countdown::stop()
{
    if (!m_running)
        return;
    m_running = false;
    Q_EMIT runningChanged(false);
}

void Countdown::reset()
{
    stop();
    m_remaining = Duration;
    Q_EMIT ticked();
}

void Countdown::tick()
{
    if (!m_running || m_remaining == 0)
        return;
    --m_remaining;
    if (m_remaining == 0) {
        // The clocks read 0 : 0 : 0 before the time-up steps run.
        stop();
        Q_EMIT ticked();
        Q_EMIT timeUp();
        return;
    }
    Q_EMIT ticked();
    if (m_remaining == NoticeAt)
        Q_EMIT fiveMinutesLeft();
}
