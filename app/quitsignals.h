#ifndef QUITSIGNALS_H
#define QUITSIGNALS_H

#include <QObject>

class QSocketNotifier;

// SIGINT (Ctrl+C on the terminal) and SIGTERM (the session ending, `kill`) close the program's
// windows as the user's click on the close button does, so the interface is told to stop
// sending and the program ends the ordinary way instead of dying in the middle of a transfer.
class QuitSignals : public QObject
{
    Q_OBJECT

public:
    explicit QuitSignals(QObject *parent = nullptr);
    ~QuitSignals() override;

private:
    void closeWindows();

    QSocketNotifier *m_notifier = nullptr;
};

#endif // QUITSIGNALS_H
