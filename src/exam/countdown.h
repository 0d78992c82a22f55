#pragma once

#include <QObject>

// The two hours of an examination, counted down one tick at a time. A QTimer on the page
// drives tick(); tests call it directly.
class Countdown : public QObject
{
    Q_OBJECT

public:
    static constexpr int Duration = 2 * 60 * 60;
    static constexpr int NoticeAt = 5 * 60;

    explicit Countdown(QObject *parent = nullptr);

    int remaining() const { return m_remaining; }
    int hours() const { return m_remaining / 3600; }
    int minutes() const { return m_remaining / 60 % 60; }
    int seconds() const { return m_remaining % 60; }

    bool isRunning() const { return m_running; }
    void start();
    void stop();
    void reset();

    void tick();

Q_SIGNALS:
    void ticked();
    void fiveMinutesLeft();
    void timeUp();
    void runningChanged(bool running);

private:
    int m_remaining = Duration;
    bool m_running = false;
};
