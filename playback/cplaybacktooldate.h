#ifndef CPLAYBACKTOOLDATE_H
#define CPLAYBACKTOOLDATE_H

#include <QWidget>

class QDateEdit;

// A date edit in a row of its own; kept for the strip's layouts, not placed today.
class CPlaybacktoolDate : public QWidget
{
    Q_OBJECT

public:
    explicit CPlaybacktoolDate(QWidget *parent = nullptr);

private:
    QDateEdit *m_dateEdit = nullptr;
};

#endif // CPLAYBACKTOOLDATE_H
