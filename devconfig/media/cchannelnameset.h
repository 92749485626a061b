#ifndef CCHANNELNAMESET_H
#define CCHANNELNAMESET_H

#include "widgets/cboxdialog.h"

#include <QList>

class QLineEdit;

// The names of all channels of a device (64 lines of 64 bytes), edited together.
class CChannelNameSet : public CBoxDialog
{
    Q_OBJECT
public:
    static constexpr int Lines = 64;
    static constexpr int LineBytes = 64;

    explicit CChannelNameSet(QWidget *parent = nullptr);

    bool setChannelNames(const char *block, int channelCount);
    bool getChannelNames(char *block);

public slots:
    void onChannelNameChanged(const QString &text);
    void onBtnOk();
    void onBtnCancel();

private:
    char m_names[Lines * LineBytes] = {};
    QList<QLineEdit *> m_edits;
    int m_channelCount = 0;
};

#endif // CCHANNELNAMESET_H
