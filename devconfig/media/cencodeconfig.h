#ifndef CENCODECONFIG_H
#define CENCODECONFIG_H

#include <QWidget>

// Not built yet: the page stands in the screen with its id, record and links, and
// returns to the panel.
class CEncodeConfig : public QWidget
{
    Q_OBJECT
public:
    explicit CEncodeConfig(QWidget *parent = nullptr);

signals:
    void returnToMainPanel();
    void saveConfig(int configId, char *record, int size);
    void getCodeStearmValue(char *record, int recordChannel, int stream, int *values);
    void getCodeStreamValueByFrameChanged(char *record, int recordChannel, char *previous, int stream,
                                          int *values);
    void updateEncodeBitRateValue(int stream, char *values, int current);
    void updateQualifiedRate(int stream, char *rates);
};

#endif // CENCODECONFIG_H
